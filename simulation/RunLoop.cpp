#include "simulation/RunLoop.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Translation.h"
#include "files/OutputFile.h"
#include "files/ProgramFolders.h"
#include "gif/Snapshot.h"
#include "graphics/DrawingKernel.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "simulation/Animation.h"
#include "simulation/EntryRange.h"
#include "simulation/Scene.h"
#include "transit/TransitSearch.h"
#include "views/ContactCircles.h"
#include "views/Film.h"
#include "views/HelpPage.h"
#include "views/LocalView.h"
#include "views/PlacePanel.h"
#include "views/StationMarks.h"
#include "views/StatusColumn.h"
#include "views/TransitList.h"
#include "views/WorldMap.h"

namespace {

// Key codes of the command table, and of the keys it leaves free that move
// the shown moment.
enum : int32_t {
    KeyF1 = 1,
    KeyLeft = 13,
    KeyRight = 14,
    KeyUp = 15,
    KeyDown = 16,
    KeyHome = 17,
    KeyPageUp = 19,
    KeyPageDown = 20,
    KeyEsc = 27,
    KeyPlus = 43,
    KeyMinus = 45,
    KeyHelpSign = '?',
    KeyPlay = 'a',
    KeyContactCircles = 'c',
    KeySingleStep = 'e',
    KeyFilm = 'g',
    KeyHelp = 'h',
    KeyInvertLocalView = 'i',
    KeyApparent = 'k',
    KeyLocalView = 'l',
    KeyPlanet = 'm',
    KeyNextTransit = 'n',
    KeyLocalViewZenithUp = 'o',
    KeyPause = 'p',
    KeySnapshot = 's',
    KeyPreviousTransit = 'v',
    KeyWorldMap = 'w',
    KeyStationMarks = 'x',
};

// A film started from the world map draws the globe; the map comes back
// when it is done.
bool FilmFromWorldMap = false;

void ReturnToWorldMapAfterFilm()
{
    if (!FilmFromWorldMap || FilmInProgress())
        return;
    FilmFromWorldMap = false;
    ChangeRun().WorldMapShown = true;
    RedrawWorldMap();
}

// A start asks for input in modal dialogs, whose nested loops keep ticking;
// this keeps a tick from entering a start that is still running.
bool StartInProgress = false;

// The five prompts, also the names of the texts in messages.
std::string DayPrompt()
{
    return Tr("RunLoop", "Tag");
}

std::string MonthPrompt()
{
    return Tr("RunLoop", "Monat");
}

std::string YearPrompt()
{
    return Tr("RunLoop", "Jahr");
}

std::string TimePrompt()
{
    //: MEZ: Central European Time (CET), the clock of every entered moment.
    return Tr("RunLoop", "Uhrzeit (MEZ)");
}

std::string ScalePrompt()
{
    //: rE: Earth radii; 1 shows the whole Earth, 0.1 a part of it.
    return Tr("RunLoop", "Maßstab der Zeichnung in rE");
}

// A moment or scale outside what the program supports is refused like a
// text that does not parse, and all five are asked again with the texts
// just entered.
void AskForParameters()
{
    for (;;) {
        InputInteger(DayPrompt(), DayText, TransitDate.Day);
        InputInteger(MonthPrompt(), MonthText, TransitDate.Month);
        InputInteger(YearPrompt(), YearText, TransitDate.Year);
        InputReal(TimePrompt(), TimeText, TransitTime);
        InputReal(ScalePrompt(), ScaleText, Scale);
        const std::string refusal = RefusedEntry(TransitDate, TransitTime, Scale);
        if (refusal.empty())
            return;
        RejectEntry(refusal);
    }
}

void SetRunStatus(const std::string& status)
{
    RunStatus = status;
    ShowRunStatus();
}

// A restart begins with the picture a start draws: the contact circles and
// the station marks go off, as the help page says at Esc.
void Restart()
{
    ChangeRun().ContactCirclesShown = false;
    ShowStationMarks(false);
    Aborted = true;
    SetRunStatus(Tr("RunState", AbortStatus));
    StartHook();
}

// The map, while it is shown, shows the transit and the model of the shown moment.
void FollowOnWorldMap()
{
    if (CurrentRun().WorldMapShown)
        DrawWorldMap(ShownCetMoment());
}

void ActOnKey(int32_t key)
{
    switch (key) {
    case KeyUp:
        if (Step > 2)
            Step /= 2;
        break;
    case KeyDown:
        Step *= 2;
        break;
    case KeyEsc:
        Restart();
        break;
    case KeyPlus:
        Direction = 1;
        PlayForwards();
        break;
    case KeyMinus:
        Direction = -Direction;
        ReversePlaying();
        break;
    case KeySingleStep:
        SingleStep = !SingleStep;
        break;
    case KeyPause:
        PauseRun();
        break;
    case KeySnapshot:
        TakeSnapshot();
        break;
    case KeyRight:
        StepShownMoment(+1);
        FollowOnWorldMap();
        break;
    case KeyLeft:
        StepShownMoment(-1);
        FollowOnWorldMap();
        break;
    case KeyPageUp:
        DoubleTimeStep();
        break;
    case KeyPageDown:
        HalveTimeStep();
        break;
    case KeyHome:
        ReturnToEnteredMoment();
        FollowOnWorldMap();
        break;
    case KeyPlay:
        TogglePlaying();
        break;
    case KeyFilm:
        TakeFilm();
        break;
    case KeyApparent:
        ToggleApparentPositions();
        ShowRunStatus();
        FollowOnWorldMap();
        break;
    case KeyPlanet:
        SwitchTransitPlanet();
        ForgetDrawnMoment();
        ShowRunStatus();
        FollowOnWorldMap();
        break;
    case KeyContactCircles:
        ToggleContactCircles();
        ForgetDrawnMoment();
        break;
    case KeyHelp:
    case KeyF1:
    case KeyHelpSign:
        ShowHelpPage();
        break;
    case KeyWorldMap:
        // From the local view w goes back to the globe, as from the map.
        if (CurrentRun().LocalViewShown && ToggleLocalView())
            DrawShownScene();
        else
            ToggleWorldMap();
        break;
    case KeyLocalView:
        if (ToggleLocalView())
            DrawShownScene();
        break;
    case KeyLocalViewZenithUp:
        if (ToggleLocalViewZenithUp())
            DrawShownScene();
        break;
    case KeyInvertLocalView:
        if (ToggleLocalViewInverted())
            DrawShownScene();
        break;
    case KeyStationMarks:
        ToggleStationMarks();
        ForgetDrawnMoment();
        if (CurrentRun().WorldMapShown)
            RedrawWorldMap();
        break;
    case KeyNextTransit:
    case KeyPreviousTransit:
        if (JumpToNeighbouringTransit(key == KeyNextTransit ? 1 : -1))
            FollowOnWorldMap();
        break;
    default:
        break;
    }
}

// The steps of a tick once a start has completed.
void RunStartedTick()
{
    // A film takes its frames one per tick; keys wait until it is done.
    if (FilmInProgress()) {
        try {
            ContinueFilm();
        } catch (...) {
            ReturnToWorldMapAfterFilm();
            throw;
        }
        ReturnToWorldMapAfterFilm();
        return;
    }
    // The help page stays until a key comes, which only closes it.
    if (HelpPageShown()) {
        if (KeyPressed()) {
            LastKey = ReadKey();
            CloseHelpPage();
        }
        return;
    }
    // A click picks or clears a place at once, also while paused.
    if (CurrentRun().WorldMapShown || CurrentRun().LocalViewShown)
        ClearMouseClicks();  // the map's and the Sun's pixels are no places on the globe
    else if (TakeClicks())
        DrawShownScene();
    if (KeyPressed() && Paused) {
        ResumeRun();
        LastKey = ReadKey();
    }
    if (Paused)
        return;
    if (SingleStep && !KeyPressed())
        return;
    LastKey = ReadKey();
    ActOnKey(LastKey);
    // Nothing is drawn over the help page, not even a frame of playing; the
    // world map stands still until it is switched off.
    if (HelpPageShown() || CurrentRun().WorldMapShown)
        return;
    AdvancePlaying(SingleStep);
    AnimationStep();
}

// Whether a tick without a key or a click can change anything: a start that
// has not completed is tried again, a film takes its next frame, and playing
// steps by the wall clock; everything else waits for input.
bool RunMovesOnItsOwn()
{
    if (!ProgramStarted || Aborted || StartInProgress || FilmInProgress())
        return true;
    if (Paused || SingleStep || HelpPageShown() || CurrentRun().WorldMapShown)
        return false;
    return CurrentRun().Playing;
}

// The status column for the shown moment, unless a restart or the help page
// has the screen.
void RefreshColumn()
{
    if (!ProgramStarted || Aborted || HelpPageShown())
        return;
    if (CurrentRun().WorldMapShown) {
        RefreshWorldMapStrip();
        return;
    }
    const TSceneMoment shown = ShownSceneMoment();
    RefreshStatusColumn(TColumnMoment{shown.Moment, shown.DateText, shown.TimeText});
}

}  // namespace

void ResetRunState()
{
    ResetEnteredParameters();
    StartInProgress = false;
    ResetAnimationState();
    CancelFilm();
    FilmFromWorldMap = false;
    ResetPickedPlace();
    ResetStatusColumn();
    ResetHelpPage();
    ChangeRun().ContactCirclesShown = false;
    ResetWorldMap();
    ResetLocalView();
    ResetTransitSearch();
}

void SetDefaults()
{
    InitPalette();
    DefaultsSet = true;
    SnapshotCount = 0;
    ChangeRun().FilmCount = 0;
    DayText = CurrentRun().DefaultTexts.Day;
    MonthText = CurrentRun().DefaultTexts.Month;
    YearText = CurrentRun().DefaultTexts.Year;
    TimeText = CurrentRun().DefaultTexts.Time;
    ScaleText = CurrentRun().DefaultTexts.Scale;
}

bool ParseEnteredTexts(std::string& failed)
{
    const auto fail = [&failed](const std::string& name) {
        failed = name;
        return false;
    };
    if (ParseInteger(DayText, TransitDate.Day) != 0)
        return fail(DayPrompt());
    if (ParseInteger(MonthText, TransitDate.Month) != 0)
        return fail(MonthPrompt());
    if (ParseInteger(YearText, TransitDate.Year) != 0)
        return fail(YearPrompt());
    if (ParseEnteredReal(TimeText, TransitTime) != 0)
        return fail(TimePrompt());
    if (ParseEnteredReal(ScaleText, Scale) != 0)
        return fail(ScalePrompt());
    return true;
}

void ShowStartScreen()
{
    if (!DefaultsSet)
        SetDefaults();
    ClearScreen();
    const std::string titleFile = TitleFilePath(LanguageCode());
    // A title file that exists but cannot be read (no permission, a folder of
    // that name) is treated like a missing one instead of failing every start.
    if (FileExists(titleFile))
        ShowHeader(titleFile, "Courier", Tr("RunState", VersionText), ColorBlack);
    // Right below the title, above the input dialog.
    if (const std::string note = OutputFolderNote(); !note.empty())
        WriteTextLine(note);
    // Below the input dialog, where the title leaves the screen free.
    DrawTitleTransitList();
}

void StartRun()
{
    if (!MainWindowActive() || StartInProgress)
        return;
    StartInProgress = true;
    struct TEndOfStart {
        ~TEndOfStart() { StartInProgress = false; }
    } endOfStart;

    ShowStartScreen();
    StatusText = Tr("RunState", InputStatus);
    AskForParameters();
    ResetShownMoment();
    ChangeRun().WorldMapShown = false;
    ChangeRun().LocalViewShown = false;
    ComputeAndDrawScene();
    ProgramStarted = true;
    Aborted = false;
    Paused = false;
    // An error of the run before stays no longer than its picture.
    ClearReportedError();
    SetRunStatus(RunningStatus);
}

void RunTick()
{
    // A restart that did not complete (the window was not active, or an error
    // ended it) is tried again like a failed first start.
    if (!ProgramStarted || Aborted)
        StartHook();
    if (Aborted || !ProgramStarted)
        return;
    // The column tells what went wrong, besides the message box.
    try {
        RunStartedTick();
    } catch (const std::exception& error) {
        ReportError(error.what());
        // The tick's own error is the one the message box shows.
        try {
            RefreshColumn();
        } catch (const std::exception&) {
        }
        throw;
    }
    RefreshColumn();
    if (!RunMovesOnItsOwn())
        RestTicksUntilInput();
}

void PauseRun()
{
    Paused = true;
    SetRunStatus(Tr("RunState", PauseStatus));
}

void ResumeRun()
{
    Paused = false;
    SetRunStatus(RunningStatus);
}

std::string TitleFileName(const std::string& language)
{
    return ProgramBaseName + (language == "de" ? "" : "_" + language) + ".txt";
}

std::string TitleFilePath(const std::string& language)
{
    const std::string translated = DataFilePath(TitleFileName(language));
    return FileExists(translated) ? translated : DataFilePath(TitleFileName("de"));
}

std::vector<std::string> TitleFileNames()
{
    return {TitleFileName("de"), TitleFileName("en")};
}

std::string SnapshotFileName(int64_t count)
{
    return NumberedFileName(ProgramBaseName, count, ".gif");
}

int64_t NextSnapshotNumber()
{
    return std::max<int64_t>(SnapshotCount, HighestFileNumber(OutputPath(ProgramBaseName), ".gif")) + 1;
}

void TakeSnapshot()
{
    // While the map is shown, the map with its legend, as --map writes it.
    if (CurrentRun().WorldMapShown)
        SnapshotCount = static_cast<int32_t>(SaveNextSnapshot(MaxX(), WorldMapPictureBottom()));
    else
        SnapshotCount = static_cast<int32_t>(SaveNextSnapshot(SquareMax(), SquareMax()));
    ReportSavedFile(SnapshotPath(SnapshotCount));
}

std::string SnapshotPath(int64_t number)
{
    return OutputPath(SnapshotFileName(number));
}

int64_t SaveNextSnapshot(int32_t right, int32_t bottom)
{
    return SaveNumberedSnapshotGif(SnapshotPath, NextSnapshotNumber(), LastSnapshotCount, 0, 0, right, bottom);
}

void TakeFilm()
{
    const int64_t next = std::max<int64_t>(CurrentRun().FilmCount, HighestFilmNumber()) + 1;
    if (next > LastSnapshotCount)
        throw IoError(Filled(Tr("RunLoop",
                                "Die Filmnummern sind bis %1 vergeben; bitte die Filme in ein anderes "
                                "Verzeichnis verschieben."),
                             {std::to_string(LastSnapshotCount)}));
    ChangeRun().FilmCount = static_cast<int32_t>(next);
    // Another run may take the number while the film is written: the film
    // then takes the next free one, as a snapshot does.
    StartFilm(OutputPath(FilmFileName(CurrentRun().FilmCount)), TReplace::Never, [] {
        if (CurrentRun().FilmCount >= LastSnapshotCount)
            return std::string();
        ++ChangeRun().FilmCount;
        return OutputPath(FilmFileName(CurrentRun().FilmCount));
    });
    // The film's frames are the globe's: the globe stands on the screen,
    // with its column, until the film is written.
    if (CurrentRun().WorldMapShown) {
        FilmFromWorldMap = true;
        ChangeRun().WorldMapShown = false;
        DrawShownScene();
    }
}
