#include "app/Program.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include <QApplication>
#include <QCoreApplication>

#include "astro/PrecisePositions.h"
#include "base/Errors.h"
#include "base/Translation.h"
#include "base/Windows1252.h"
#include "earthmap/MapDrawing.h"
#include "earthmap/MapFiles.h"
#include "exports/Calendar.h"
#include "exports/ExportFile.h"
#include "exports/GeoJson.h"
#include "exports/Kml.h"
#include "files/OutputFile.h"
#include "files/ProgramFolders.h"
#include "gif/Snapshot.h"
#include "graphics/DrawingKernel.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "language/Language.h"
#include "places/Cities.h"
#include "places/LocalClock.h"
#include "simulation/EntryRange.h"
#include "simulation/RunLoop.h"
#include "simulation/RunState.h"
#include "simulation/Scene.h"
#include "simulation/Transit.h"
#include "texts/ContactTexts.h"
#include "transit/Contacts.h"
#include "transit/TransitCatalogue.h"
#include "views/Film.h"
#include "views/LocalView.h"
#include "views/PlacePanel.h"
#include "views/StationMarks.h"
#include "views/StatusColumn.h"
#include "views/WorldMap.h"

namespace {

constexpr char ProgramVersion[] = VENUS_VERSION;

int32_t ParseSizePart(const std::string& option, const std::string& text, const std::string& whole)
{
    size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The GIF format stores sizes in 16 bits.
    if (used != text.size() || value < 1 || value > 65535)
        throw std::invalid_argument(Filled(
            TrUtf8("Program", "%1 %2: erwartet BREITExHÖHE mit ganzen Zahlen von 1 bis 65535"), {option, whole}));
    return static_cast<int32_t>(value);
}

// An IANA name the tz database knows.
std::string ZoneOption(const std::string& name)
{
    if (!IsKnownZone(name))
        throw std::invalid_argument(
            Filled(TrUtf8("Program", "--zone %1: unbekannte Zeitzone (ein IANA-Name wie Europe/Berlin wird erwartet)"),
                   {name}));
    return name;
}

// "LAT,LON" in degrees, north and east positive, read like the dialog's reals.
void ParsePlace(const std::string& text, TProgramOptions& options)
{
    const auto fail = [&text]() {
        throw std::invalid_argument(Filled(
            TrUtf8("Program", "--place %1: erwartet BREITE,LÄNGE in Grad, z. B. 52.52,13.40 (Süd und West negativ)"),
            {text}));
    };
    const size_t comma = text.find(',');
    // The names of CITY.DAT hold no comma.
    if (comma == std::string::npos) {
        if (text.find_first_not_of(' ') == std::string::npos)
            fail();
        options.PlaceCity = text;
        return;
    }
    long double latitude = 0, longitude = 0;
    if (ParseReal(text.substr(0, comma), latitude) != 0 || ParseReal(text.substr(comma + 1), longitude) != 0)
        fail();
    if (std::fabs(latitude) > 90 || std::fabs(longitude) > 360)
        fail();
    options.PlaceGiven = true;
    options.PlaceLatitude = latitude;
    options.PlaceLongitude = longitude;
}

// "VON BIS": two whole years, read like the dialog's reals, in order and
// within the catalogue's range.
void ParseTransitYears(const std::string& from, const std::string& to, TProgramOptions& options)
{
    long double years[2] = {0, 0};
    const std::string texts[2] = {from, to};
    bool good = true;
    for (int i = 0; i < 2; ++i)
        good = good && ParseReal(texts[i], years[i]) == 0 && years[i] == std::floor(years[i]) &&
               years[i] >= FirstCatalogueYear && years[i] <= LastCatalogueYear;
    if (!good || years[0] > years[1])
        throw std::invalid_argument(Filled(
            TrUtf8("Program", "--transits %1 %2: erwartet VON BIS, ganze Jahre von %3 bis %4, VON nicht nach BIS"),
            {from, to, std::to_string(FirstCatalogueYear), std::to_string(LastCatalogueYear)}));
    options.Transits = true;
    options.TransitsFrom = static_cast<int32_t>(years[0]);
    options.TransitsTo = static_cast<int32_t>(years[1]);
}

// "venus" or "merkur", as the texts name the planets.
TPlanet ParsePlanet(const std::string& name)
{
    if (name == "venus")
        return TPlanet::Venus;
    if (name == "merkur")
        return TPlanet::Mercury;
    throw std::invalid_argument(
        Filled(TrUtf8("Program", "--planet %1: unbekannter Planet, erwartet venus oder merkur"), {name}));
}

// "BxH" of --size and --window.
void ParseSize(const std::string& option, const std::string& text, int32_t& width, int32_t& height)
{
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        throw std::invalid_argument(
            Filled(TrUtf8("Program", "%1 %2: erwartet BREITExHÖHE, z. B. 1280x1024"), {option, text}));
    width = ParseSizePart(option, text.substr(0, x), text);
    height = ParseSizePart(option, text.substr(x + 1), text);
}

// The optional value of --window: the next argument when it starts with a
// digit (no option, no date text does), so "--window --day 6" keeps the size.
bool TakesWindowSize(const std::vector<std::string>& arguments, size_t next)
{
    return next < arguments.size() && !arguments[next].empty() &&
           std::isdigit(static_cast<unsigned char>(arguments[next][0]));
}

// The values that follow the option at arguments[at] (or are attached to it
// with "="), as its table entry says; "at" moves past those taken.
std::vector<std::string> TakeOptionValues(const TOptionDescription& option, const std::string& name,
                                          const std::optional<std::string>& attached,
                                          const std::vector<std::string>& arguments, size_t& at)
{
    const auto takeNext = [&]() -> std::string {
        if (at + 1 >= arguments.size())
            throw std::invalid_argument(Filled(TrUtf8("Program", "%1: der Wert fehlt"), {name}));
        // "--day --batch" would swallow the next option; a negative
        // number such as "-500" starts with one dash only.
        if (arguments[at + 1].starts_with("--"))
            throw std::invalid_argument(Filled(
                TrUtf8("Program", "%1: der Wert fehlt (\"%2\" ist eine Option; ein Name, der so beginnt, als ./%2)"),
                {name, arguments[at + 1]}));
        return arguments[++at];
    };
    if (attached && (option.Values == EOptionValues::None || option.Values == EOptionValues::Two))
        throw std::invalid_argument(Filled(TrUtf8("Program", "%1 nimmt keinen Wert"), {name}));
    switch (option.Values) {
    case EOptionValues::None:
        return {};
    case EOptionValues::One:
        return {attached ? *attached : takeNext()};
    case EOptionValues::Optional:
        if (attached)
            return {*attached};
        if (TakesWindowSize(arguments, at + 1))
            return {takeNext()};
        return {};
    case EOptionValues::Two:
        if (at + 2 >= arguments.size())
            throw std::invalid_argument(
                Filled(TrUtf8("Program", "%1: erwartet %2, z. B. %1 1600 2200"), {name, OptionArgument(option)}));
        at += 2;
        return {arguments[at - 1], arguments[at]};
    }
    return {};
}

// A file name of --snapshot, --film and --map.
std::string FileName(const std::string& name, const std::string& file)
{
    if (file.empty())
        throw std::invalid_argument(Filled(TrUtf8("Program", "%1: der Dateiname ist leer"), {name}));
    return file;
}

// ---- the exports: GeoJSON, KML, iCalendar ----

// What the messages about an output call it (Windows-1252, translated where used).
constexpr char GeoJsonWhat[] = QT_TRANSLATE_NOOP("Program", "Die GeoJSON-Datei");
constexpr char KmlWhat[] = QT_TRANSLATE_NOOP("Program", "Die KML-Datei");
constexpr char IcsWhat[] = QT_TRANSLATE_NOOP("Program", "Die Kalenderdatei");
constexpr char GifWhat[] = QT_TRANSLATE_NOOP("Program", "Die GIF-Datei");
constexpr char FilmWhat[] = QT_TRANSLATE_NOOP("Program", "Der Film");

// The first export asked for, as a picture of the batch run; nullptr for none.
const char* ExportOption(const TProgramOptions& options)
{
    return !options.GeoJsonFile.empty() ? "--geojson"
           : !options.KmlFile.empty()   ? "--kml"
           : !options.IcsFile.empty()   ? "--ics"
                                        : nullptr;
}

// "--film: nur zusammen mit --batch" (UTF-8).
std::string OnlyWith(const std::string& option, const std::string& other)
{
    return Filled(TrUtf8("Program", "%1: nur zusammen mit %2"), {option, other});
}

void RefuseExportsWithoutBatch(const TProgramOptions& options)
{
    if (const char* const option = ExportOption(options); option && !options.Batch)
        throw std::invalid_argument(OnlyWith(option, "--batch"));
}

// The map's colours, from the palette the map on the screen draws with.
TMapColours WorldMapColours()
{
    DefineWorldMapColours();
    const auto rgb = [](int32_t index) {
        const TPaletteEntry& p = PaletteRGB[static_cast<size_t>(index)];
        return TRgbColour{p.Red, p.Green, p.Blue};
    };
    TMapColours colours;
    for (int k = 0; k < VisibilityCount; ++k)
        colours.Classes[static_cast<size_t>(k)] = rgb(VisibilityColor(static_cast<TVisibility>(k)));
    colours.OuterLimit = rgb(OuterLimitColor());
    colours.InnerLimit = rgb(InnerLimitColor());
    return colours;
}

// The moment the file is made, as DTSTAMP wants it.
std::string UtcNowStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The place's circumstances for --ics, refused before anything is written
// when the place has no contact of a transit near the moment.
TLocalCircumstances CalendarPlace(const TProgramOptions& options)
{
    TLocalCircumstances c =
        ComputeLocalCircumstances(CurrentRun().PickedPlace, TransitDate, TransitTime, ModelInUse(), PlanetInUse());
    if (!HasContacts(c)) {
        char place[64];
        std::snprintf(place, sizeof place, "%.4Lf,%.4Lf", options.PlaceLatitude, options.PlaceLongitude);
        const std::string name = options.PlaceCity.empty() ? place : Windows1252FromUtf8(options.PlaceCity);
        throw std::runtime_error(Filled(Tr("Program",
                                           "--ics: am Ort %1 gibt es nahe dem Zeitpunkt keinen Kontakt "
                                           "eines Transits; keine Kalenderdatei geschrieben"),
                                        {name}));
    }
    c.PlaceName = Utf8FromWindows1252(NearestCityName(CurrentRun().PickedPlace));
    return c;
}

// Writes the exports asked for, after the pictures.
void WriteExports(const TProgramOptions& options, const TLocalCircumstances* calendarPlace)
{
    if (!options.GeoJsonFile.empty() || !options.KmlFile.empty()) {
        const TTransitMap map = TransitMapOf(TransitDate, TransitTime, ModelInUse(), PlanetInUse());
        if (!options.GeoJsonFile.empty())
            WriteExportFile(options.GeoJsonFile, Tr("Program", GeoJsonWhat), GeoJsonOf(map));
        if (!options.KmlFile.empty())
            WriteExportFile(options.KmlFile, Tr("Program", KmlWhat), KmlOf(map, WorldMapColours()));
    }
    if (calendarPlace)
        WriteExportFile(options.IcsFile, Tr("Program", IcsWhat),
                        CalendarOf(*calendarPlace, PlanetInUse(), {TerminalModelLine()}, UtcNowStamp()));
}

// What the option (used under the given name) sets, from its values.
void SetOption(EProgramOption option, const std::string& name, const std::vector<std::string>& values,
               TProgramOptions& options)
{
    switch (option) {
    case EProgramOption::Day:
        options.Texts.Day = Windows1252FromUtf8(values[0]);
        break;
    case EProgramOption::Month:
        options.Texts.Month = Windows1252FromUtf8(values[0]);
        break;
    case EProgramOption::Year:
        options.Texts.Year = Windows1252FromUtf8(values[0]);
        break;
    case EProgramOption::Time:
        options.Texts.Time = Windows1252FromUtf8(values[0]);
        break;
    case EProgramOption::Scale:
        options.Texts.Scale = Windows1252FromUtf8(values[0]);
        break;
    case EProgramOption::Window:
        options.Windowed = true;
        if (!values.empty())
            ParseSize(name, values[0], options.WindowWidth, options.WindowHeight);
        break;
    case EProgramOption::Batch:
        options.Batch = true;
        break;
    case EProgramOption::Size:
        ParseSize(name, values[0], options.Width, options.Height);
        break;
    case EProgramOption::Snapshot:
        options.SnapshotFile = FileName(name, values[0]);
        break;
    case EProgramOption::Film:
        options.FilmFile = FileName(name, values[0]);
        break;
    case EProgramOption::Map:
        options.MapFile = FileName(name, values[0]);
        break;
    case EProgramOption::View:
        options.ViewFile = FileName(name, values[0]);
        break;
    case EProgramOption::ZenithUp:
        options.ViewZenithUp = true;
        break;
    case EProgramOption::Inverted:
        options.ViewInverted = true;
        break;
    case EProgramOption::Precise:
        options.Apparent = true;
        break;
    case EProgramOption::Planet:
        options.Planet = ParsePlanet(values[0]);
        break;
    case EProgramOption::Place:
        ParsePlace(values[0], options);
        break;
    case EProgramOption::Zone:
        options.Zone = ZoneOption(values[0]);
        break;
    case EProgramOption::Cities:
        options.Cities = true;
        break;
    case EProgramOption::Transits:
        ParseTransitYears(values[0], values[1], options);
        break;
    case EProgramOption::StationMarks:
        options.StationMarks = true;
        break;
    case EProgramOption::Replay:
    case EProgramOption::Parallax:
        options.Expeditions = TExpeditionsRequest{name, values[0]};
        break;
    case EProgramOption::Help:
        options.Help = true;
        break;
    case EProgramOption::Version:
        options.Version = true;
        break;
    case EProgramOption::Language:
        // Chosen before the other options are read (LanguageAsked), so that
        // their messages speak it too.
        if (!LanguageNamed(values[0]))
            throw std::invalid_argument(
                Filled(TrUtf8("Program", "%1 %2: unbekannte Sprache, erwartet de oder en"), {name, values[0]}));
        options.Language = values[0];
        break;
    case EProgramOption::GeoJson:
        options.GeoJsonFile = FileName(name, values[0]);
        break;
    case EProgramOption::Kml:
        options.KmlFile = FileName(name, values[0]);
        break;
    case EProgramOption::Calendar:
        options.IcsFile = FileName(name, values[0]);
        break;
    }
}

// No output may replace what the program reads or could read: every data
// file in every folder it is looked for in, used or not (a copy in the
// current folder hides the installed one only until it is removed), the
// title files of every language (named after the program, so after the
// kernel's start) and the program itself.
void ProtectProgramInputs(const std::string& executablePath)
{
    std::vector<std::string> inputs{executablePath};
    std::vector<std::string> names{std::string(CompactCoastFile), std::string(CoastBinaryFile),
                                   std::string(CoastTextFile),    std::string(BorderFile),
                                   std::string(CityFile),         std::string(CityNameFile),
                                   std::string(ExpeditionsFile),  std::string(ZoneFile)};
    for (const std::string& title : TitleFileNames())
        names.push_back(title);
    for (const std::string& name : names)
        for (const std::string& candidate : DataFileCandidates(name))
            inputs.push_back(candidate);
    ProtectInputFiles(inputs);
}

// Two outputs that would land on the same file would replace each other
// (the report included), and no output may touch what the program reads:
// both are refused before anything is written.
void RefuseSharedOutputs(const TProgramOptions& options)
{
    const std::pair<const std::string*, const char*> written[] = {
        {&options.SnapshotFile, GifWhat}, {&options.FilmFile, FilmWhat},       {&options.MapFile, GifWhat},
        {&options.ViewFile, GifWhat},     {&options.GeoJsonFile, GeoJsonWhat}, {&options.KmlFile, KmlWhat},
        {&options.IcsFile, IcsWhat}};
    for (const auto& [name, what] : written)
        if (!name->empty())
            RefuseProtectedInput(*name, Tr("Program", what));
    const std::pair<std::string, std::string> outputs[] = {{Tr("Program", "das Protokoll"), OutputPath(ReportFileName)},
                                                           {"--snapshot", options.SnapshotFile},
                                                           {"--film", options.FilmFile},
                                                           {"--map", options.MapFile},
                                                           {"--view", options.ViewFile},
                                                           {"--geojson", options.GeoJsonFile},
                                                           {"--kml", options.KmlFile},
                                                           {"--ics", options.IcsFile}};
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        for (std::size_t j = i + 1; j < std::size(outputs); ++j)
            if (!outputs[i].second.empty() && !outputs[j].second.empty() &&
                SameOutputFile(outputs[i].second, outputs[j].second))
                throw std::invalid_argument(
                    Filled(Tr("Program", "%1 und %2 nennen dieselbe Datei %3; bitte verschiedene Namen wählen"),
                           {outputs[i].first, outputs[j].first, QuotedFileName(outputs[j].second)}));
}

// What drawing and saving the world map takes beyond the screen, measured:
// about 7 bytes a pixel (the classes, the lattice, a copy of the picture).
constexpr std::size_t WorldMapBytesPerPixel = 8;

// The world map is the largest allocation of a batch run and comes last;
// when its memory cannot be had, nothing is written at all.
void RequireWorldMapMemory(const TProgramOptions& options)
{
    if (options.MapFile.empty())
        return;
    const std::size_t bytes =
        static_cast<std::size_t>(options.Width) * static_cast<std::size_t>(options.Height) * WorldMapBytesPerPixel;
    const std::unique_ptr<char[]> probe(new (std::nothrow) char[bytes]);
    // Touched once, so that the compiler cannot leave the allocation out.
    if (probe)
        static_cast<volatile char*>(probe.get())[0] = 0;
    else
        throw std::runtime_error(
            Filled(Tr("Program",
                      "Für die Weltkarte von %1 x %2 Pixeln (%3 MB) reicht der "
                      "Arbeitsspeicher nicht; bitte eine kleinere Bildgröße wählen."),
                   {std::to_string(options.Width), std::to_string(options.Height), std::to_string(bytes >> 20)}));
}

// The installed data beside the executable and the folder for the output.
void FindProgramFolders(const std::string& executablePath)
{
    SetInstalledDataFolder(InstalledDataFolderFor(executablePath));
    ChooseOutputFolder();
}

// In a batch run the missing-map-data message ends the run with an error
// instead of waiting for a confirmation on a screen nobody sees.
void RaiseMapFatalEnd(const std::string& message)
{
    throw IoError(message);
}

// A batch run answers with one line on standard error; the window system's
// notes (such as a missing XDG_RUNTIME_DIR) would only bury it.
void KeepOnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

// The precise model's years (Windows-1252 message); empty when the entered
// moment lies within them or the default model is asked for.
std::string RefusedPreciseYear(bool precise)
{
    if (!precise || (TransitDate.Year >= FirstPreciseYear && TransitDate.Year <= LastPreciseYear))
        return {};
    return Filled(
        Tr("Program", "--precise: genaue Örter (VSOP87) gibt es nur für die Jahre %1 bis %2, nicht für %3"),
        {std::to_string(FirstPreciseYear), std::to_string(LastPreciseYear), std::to_string(TransitDate.Year)});
}

// "\"x\" ist keine gültige Zahl" for the entered text (Windows-1252).
std::string NotANumber(const std::string& text)
{
    return Filled(Tr("Program", "\"%1\" ist keine gültige Zahl"), {text});
}

// --cities: the table for the moment of the date options, in the model asked for.
int PrintCityTable(const TProgramOptions& options)
{
    DayText = options.Texts.Day;
    MonthText = options.Texts.Month;
    YearText = options.Texts.Year;
    TimeText = options.Texts.Time;
    ScaleText = options.Texts.Scale;
    std::string failed;
    if (!ParseEnteredTexts(failed))
        throw std::invalid_argument(Utf8FromWindows1252(NotANumber(failed)));
    if (const std::string refusal = RefusedPreciseYear(
            ModelFor(options.Apparent ? TModel::Precise : TModel::Series, options.Planet) == TModel::Precise);
        !refusal.empty())
        throw std::invalid_argument(Utf8FromWindows1252(refusal));
    SetModelInUse(options.Apparent ? TModel::Precise : TModel::Series);
    SetPlanetInUse(options.Planet);
    // A failure to write is reported once, when standard output is closed.
    for (const std::string& line : CityTable(TransitDate, TransitTime, ModelInUse(), PlanetInUse(), options.Zone))
        std::cout << line << "\n";
    return 0;
}

}  // namespace

TProgramOptions ParseCommandLine(const std::vector<std::string>& arguments)
{
    TProgramOptions options;
    size_t languageWords = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> attached;
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            attached = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const TOptionDescription* const option = FindProgramOption(name);
        if (!option)
            throw std::invalid_argument(Filled(TrUtf8("Program", "%1: unbekannte Option (--help zeigt alle)"), {name}));
        const size_t first = i;
        SetOption(option->Option, name, TakeOptionValues(*option, name, attached, arguments, i), options);
        if (option->Option == EProgramOption::Language)
            languageWords += i - first + 1;
    }
    // The language is no output of its own: it may go with any request.
    if (options.Expeditions && arguments.size() - languageWords > 2)
        throw std::invalid_argument(
            Filled(TrUtf8("Program", "%1: steht allein, ohne weitere Optionen"), {options.Expeditions->Option}));
    // A list is printed instead of a picture: both together would leave one
    // of them undone.
    if (options.Transits && options.Cities)
        throw std::invalid_argument(
            TrUtf8("Program", "--transits und --cities schließen sich aus: bitte eine Liste nach der anderen"));
    const char* const list = options.Transits ? "--transits" : options.Cities ? "--cities" : nullptr;
    const char* const picture = options.Batch                   ? "--batch"
                                : !options.SnapshotFile.empty() ? "--snapshot"
                                : !options.FilmFile.empty()     ? "--film"
                                : !options.MapFile.empty()      ? "--map"
                                : !options.ViewFile.empty()     ? "--view"
                                                                : ExportOption(options);
    if (list && picture)
        throw std::invalid_argument(
            Filled(TrUtf8("Program", "%1 und %2 schließen sich aus: die Liste entsteht ohne Bilder und Protokoll"),
                   {list, picture}));
    // The interactive program writes its films with the key "g".
    if (!options.FilmFile.empty() && !options.Batch)
        throw std::invalid_argument(OnlyWith("--film", "--batch"));
    if (!options.MapFile.empty() && !options.Batch)
        throw std::invalid_argument(OnlyWith("--map", "--batch"));
    if (!options.ViewFile.empty() && !options.Batch)
        throw std::invalid_argument(OnlyWith("--view", "--batch"));

    RefuseExportsWithoutBatch(options);
    // A batch run opens no window; its screen is --size.
    if (options.Windowed && options.Batch)
        throw std::invalid_argument(TrUtf8("Program", "--window: nicht zusammen mit --batch (dort gilt --size)"));
    return options;
}

std::string VersionLine()
{
    return std::string("venusschatten ") + ProgramVersion + " (Version: " + VersionText + ")\n";
}

std::string ExecutablePath(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0 ? argv0 : "venusschatten") : self.string();
}

void StartProgram(const std::string& executablePath, const TEnteredTexts& texts, int32_t windowWidth,
                  int32_t windowHeight)
{
    StartGraphicsKernel(executablePath);
    ReleaseMapData();
    ResetRunState();
    ProposeTexts(texts);
    ProtectProgramInputs(executablePath);
    Grundfenster = new TGrundfenster(QSize(windowWidth, windowHeight));
    EingabeDialog = new TEingabeDialog;
    InitGraphics("Courier", 10, 0);
    StartHook = StartRun;
    TimerHook = RunTick;
}

void ResolvePlaceCity(TProgramOptions& options)
{
    if (options.PlaceCity.empty())
        return;
    TCity city;
    if (!FindCity(Windows1252FromUtf8(options.PlaceCity), city)) {
        std::string names;
        for (const std::string& name : CloseCityNames(Windows1252FromUtf8(options.PlaceCity)))
            names += (names.empty() ? "" : ", ") + Utf8FromWindows1252(name);
        throw std::invalid_argument(
            names.empty()
                ? Filled(TrUtf8("Program", "--place %1: keine Stadt dieses Namens in CITY.DAT oder CITYNAME.DAT"),
                         {options.PlaceCity})
                : Filled(TrUtf8("Program",
                                "--place %1: keine Stadt dieses Namens in CITY.DAT oder CITYNAME.DAT; ähnlich: %2"),
                         {options.PlaceCity, names}));
    }
    options.PlaceGiven = true;
    options.PlaceLatitude = city.Place.Latitude * 180 / Pi;
    options.PlaceLongitude = city.Place.Longitude * 180 / Pi;
}

void ApplyViewOptions(const TProgramOptions& options)
{
    SetModelInUse(options.Apparent ? TModel::Precise : TModel::Series);
    SetPlanetInUse(options.Planet);
    ShowStationMarks(options.StationMarks);
    SetLocalViewOrientation(options.ViewZenithUp, options.ViewInverted);
    if (options.PlaceGiven)
        PickPlace(TGeoPlace{options.PlaceLatitude * Pi / 180, options.PlaceLongitude * Pi / 180});
    else
        ResetPickedPlace();
    SetPlaceZone(options.Zone);
}

void RunBatch(const std::string& executablePath, const TProgramOptions& options)
{
    StartGraphicsKernel(executablePath);
    ReleaseMapData();
    ResetRunState();
    ProposeTexts(options.Texts);
    ScreenWidth = options.Width;
    ScreenHeight = options.Height;
    CreateSurface(options.Width, options.Height);
    ProtectProgramInputs(executablePath);
    InitGraphics("Courier", 10, 0);
    SetTextCursor(CharWidth, CharHeight);
    SetMapFatalEnd(RaiseMapFatalEnd);
    ApplyViewOptions(options);
    RefuseSharedOutputs(options);
    RequireWorldMapMemory(options);
    if (!options.IcsFile.empty() && !options.PlaceGiven)
        throw std::invalid_argument(Tr("Program", "--ics: nur zusammen mit --place (der Ort des Kalenders)"));

    ShowStartScreen();
    std::string failed;
    if (!ParseEnteredTexts(failed))
        throw std::invalid_argument(NotANumber(failed));
    if (const std::string refusal = RefusedEntry(TransitDate, TransitTime, Scale); !refusal.empty())
        throw std::invalid_argument(refusal);
    if (const std::string refusal = RefusedPreciseYear(
            ModelFor(options.Apparent ? TModel::Precise : TModel::Series, options.Planet) == TModel::Precise);
        !refusal.empty())
        throw std::invalid_argument(refusal);
    // A view that cannot be drawn is refused before anything is written.
    if (!options.ViewFile.empty() && !options.PlaceGiven)
        throw std::invalid_argument(
            Tr("Program", "--view: nur zusammen mit --place (die Ansicht zeigt die Sonne von einem Ort aus)"));
    if (!options.ViewFile.empty())
        if (const std::string refusal = LocalViewRefusal({TransitDate, TransitTime}); !refusal.empty())
            throw std::invalid_argument(refusal);
    std::optional<TLocalCircumstances> calendarPlace;
    if (!options.IcsFile.empty())
        calendarPlace = CalendarPlace(options);
    ComputeAndDrawScene();
    // The film first: one that fails leaves no picture either. Afterwards the
    // screen shows the entered moment's scene again, as it was drawn.
    // With --view the film shows the place's Sun, as g does in the local view.
    SetLocalViewShown(!options.ViewFile.empty() && !options.FilmFile.empty());
    const int32_t frames = options.FilmFile.empty() ? 0 : WriteFilm(options.FilmFile);
    if (CurrentRun().LocalViewShown) {
        SetLocalViewShown(false);
        DrawShownScene();
    }
    // A name given is written as asked; the program's own numbered name
    // never replaces an older snapshot and goes to the output folder.
    std::string picture = options.SnapshotFile;
    if (picture.empty())
        picture = SnapshotPath(SaveNextSnapshot(SquareMax(), SquareMax()));
    else
        SaveSnapshotGif(picture, 0, 0, SquareMax(), SquareMax());
    if (!options.ViewFile.empty())
        SaveLocalViewGif(options.ViewFile, EnteredSceneMoment().Moment, SquareMax());
    if (!options.MapFile.empty()) {
        DrawWorldMap(EnteredSceneMoment().Moment);
        SaveWorldMapGif(options.MapFile);
    }
    WriteExports(options, calendarPlace ? &*calendarPlace : nullptr);
    // File names are the terminal's own text (UTF-8).
    std::cout << Filled(TrUtf8("Program", "Protokoll: %1"), {OutputPath(ReportFileName)}) << "\n"
              << Filled(TrUtf8("Program", "Bild: %1"), {picture}) << "\n";
    if (frames > 0)
        std::cout << Filled(TrUtf8("Program", "Film: %1 (%2 Bilder)"), {options.FilmFile, std::to_string(frames)})
                  << "\n";
    const std::pair<const char*, const std::string*> written[] = {
        {QT_TRANSLATE_NOOP("Program", "Karte: %1"), &options.MapFile},
        {QT_TRANSLATE_NOOP("Program", "Ansicht: %1"), &options.ViewFile},
        {QT_TRANSLATE_NOOP("Program", "GeoJSON: %1"), &options.GeoJsonFile},
        {QT_TRANSLATE_NOOP("Program", "KML: %1"), &options.KmlFile},
        {QT_TRANSLATE_NOOP("Program", "Kalender: %1"), &options.IcsFile}};
    for (const auto& [line, file] : written)
        if (!file->empty())
            std::cout << Filled(TrUtf8("Program", line), {*file}) << "\n";
    if (options.PlaceGiven) {
        TLocalCircumstances c =
            ComputeLocalCircumstances(CurrentRun().PickedPlace, TransitDate, TransitTime, ModelInUse(), PlanetInUse());
        c.PlaceName = NearestCityName(CurrentRun().PickedPlace);
        std::cout << TerminalModelLine() << "\n";
        for (const std::string& line :
             TerminalLines(c, LocalTimesOf(c, JulianDate(TransitDate, TransitTime), CurrentRun().PlaceZone)))
            std::cout << line << "\n";
    }
}

namespace {

constexpr char OutOfMemoryMessage[] = QT_TRANSLATE_NOOP(
    "Program",
    "der Arbeitsspeicher reicht nicht; bitte eine kleinere Bildgröße (--size) wählen oder Programme beenden");

// The program's own messages are Windows-1252; the terminal gets them once
// converted, file names in their own characters.
void PrintError(const std::string& windows1252)
{
    std::cerr << "venusschatten: " << TerminalText(windows1252) << "\n";
}

// True while the window system is being connected to: a failure there is
// Qt's fatal message, which would abort the program with a core dump.
bool StartingWindowSystem = true;
QtMessageHandler QtDefaultHandler = nullptr;
// The message in the language of the run, made while the command line is
// read: the window system fails inside QApplication's constructor, before
// its translators can be installed.
std::string NoDisplayText;

constexpr char NoDisplayMessage[] = QT_TRANSLATE_NOOP(
    "Program", "kein Bildschirm erreichbar; bitte --batch verwenden (Bilder ohne Fenster) oder DISPLAY setzen");

void EndOnFatalWindowSystemMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt's notes on the way to that end would only bury the one line.
    if (StartingWindowSystem) {
        if (type == QtFatalMsg) {
            std::cerr << "venusschatten: " << NoDisplayText
                      << " (DISPLAY=" << qEnvironmentVariable("DISPLAY").toStdString() << ")\n";
            std::_Exit(1);
        }
        return;
    }
    if (QtDefaultHandler)
        QtDefaultHandler(type, context, message);
}

// Whether a window can be opened: the platform Qt is asked for (by
// QT_QPA_PLATFORM, else the session's) needs its display. A display that is
// named but does not answer is caught when Qt connects to it.
bool DisplayReachable()
{
    QtDefaultHandler = qInstallMessageHandler(EndOnFatalWindowSystemMessage);
    const std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool reachable = platform.starts_with("xcb")       ? x11
                           : platform.starts_with("wayland") ? wayland
                           : platform.empty()                ? x11 || wayland
                                                             : true;
    if (!reachable)
        std::cerr << "venusschatten: " << NoDisplayText << "\n";
    return reachable;
}

// The language of --sprache (or --lang; the last one given), read before the
// other options so that their messages, --help included, speak it; else the
// locale's. An unknown value is left to the parser, which names it.
ELanguage LanguageAsked(const std::vector<std::string>& arguments)
{
    std::optional<ELanguage> asked;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const size_t eq = arguments[i].find('=');
        const TOptionDescription* const option = FindProgramOption(arguments[i].substr(0, eq));
        if (!option || option->Option != EProgramOption::Language)
            continue;
        const std::string value = eq != std::string::npos    ? arguments[i].substr(eq + 1)
                                  : i + 1 < arguments.size() ? arguments[i + 1]
                                                             : "";
        if (const std::optional<ELanguage> language = LanguageNamed(value))
            asked = language;
    }
    return asked.value_or(SystemLanguage());
}

// Reads the command line and answers what needs no window (--help, the
// lists, option errors); the exit code when that was all, else nothing and
// the options of the run.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, const std::string& path,
                                     TProgramOptions& options)
{
    try {
        options = ParseCommandLine(arguments);
    } catch (const std::invalid_argument& e) {
        std::cerr << "venusschatten: " << e.what() << "\n";
        return 2;
    }
    if (options.Help) {
        std::cout << HelpText();
        return 0;
    }
    if (options.Version) {
        std::cout << VersionLine();
        return 0;
    }
    if (options.Expeditions)
        return RunExpeditionsRequest(*options.Expeditions, path);
    if (options.Transits) {
        // A failure to write is reported once, when standard output is closed.
        for (const std::string& line : TransitCatalogue(options.TransitsFrom, options.TransitsTo, options.Planet))
            std::cout << line << "\n";
        return 0;
    }
    // Every data file is looked for in the same folders in every mode, the
    // city of --place and the table of --cities too.
    SetInstalledDataFolder(InstalledDataFolderFor(path));
    try {
        ResolvePlaceCity(options);
        // The place's clock needs the zone grid: found unreadable before
        // anything is written.
        if (options.Batch && options.PlaceGiven && options.Zone.empty())
            ZoneNameAt(TGeoPlace{options.PlaceLatitude * Pi / 180, options.PlaceLongitude * Pi / 180});
        if (options.Cities)
            return PrintCityTable(options);
    } catch (const std::invalid_argument& e) {
        std::cerr << "venusschatten: " << e.what() << "\n";
        return 2;
    } catch (const std::bad_alloc&) {
        PrintError(Tr("Program", OutOfMemoryMessage));
        return 1;
    } catch (const std::exception& e) {
        PrintError(e.what());
        return 1;
    }
    NoDisplayText = TrUtf8("Program", NoDisplayMessage);
    return std::nullopt;
}

int RunProgram(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string path = ExecutablePath(argc > 0 ? argv[0] : nullptr);
    TLanguageCatalogues catalogues;
    TProgramOptions options;
    {
        // The command line is answered in the run's language before any
        // window: a plain application object carries the translators until
        // the run makes its graphical one.
        QCoreApplication commandLine(argc, argv);
        // Qt takes the C library's locale from the environment; the numbers
        // of the lists, the report and the exports are read by programs and
        // keep their decimal point in every locale.
        std::setlocale(LC_NUMERIC, "C");
        catalogues.Load(LanguageAsked(arguments), path);
        catalogues.Install();
        if (const std::optional<int> code = AnswerCommandLine(arguments, path, options))
            return *code;
    }
    if (options.Batch) {
        // Headless whatever the environment says: no window, no dialog.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepOnlyCriticalQtMessages);
        QApplication app(argc, argv);
        catalogues.Install();
        FindProgramFolders(path);
        try {
            RunBatch(path, options);
        } catch (const std::invalid_argument& e) {
            PrintError(e.what());
            return 2;
        } catch (const std::bad_alloc&) {
            PrintError(Tr("Program", OutOfMemoryMessage));
            return 1;
        } catch (const std::exception& e) {
            PrintError(e.what());
            return 1;
        }
        ReleaseMapData();
        return 0;
    }
    if (!DisplayReachable())
        return 1;
    QApplication app(argc, argv);
    StartingWindowSystem = false;
    catalogues.Install();
    FindProgramFolders(path);
    if (options.Windowed)
        StartProgram(path, options.Texts, options.WindowWidth, options.WindowHeight);
    else
        StartProgram(path, options.Texts);
    ApplyViewOptions(options);
    const int code = app.exec();
    ReleaseMapData();
    return code;
}

// Output that could not be written is a failure, not a success: the last
// buffered bytes are written and the stream closed here, and an error on the
// way is one line on standard error.
int CloseStandardOutput(int code)
{
    std::cout.flush();
    const bool written = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int error = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed)
        return code;
    PrintError(Filled(Tr("Program", "Die Standardausgabe kann nicht geschrieben werden: %1"),
                      {FileErrorReason(written ? errno : error)}));
    return code == 0 ? 1 : code;
}

}  // namespace

int ProgramMain(int argc, char** argv)
{
    return CloseStandardOutput(RunProgram(argc, argv));
}
