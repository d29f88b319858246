#pragma once
// The status column right of the drawing square, below the date and time
// texts: on a dark panel with a margin, what the run is doing (the model, the
// shown moment and the time step, playing and its direction, pause, single
// step, a film's progress, the last file written and the last error), a
// legend of the picture's colours and lines (while the local view is shown,
// its orientation and the keys that change it), and the picked place's panel.
// The caption shows the run status and the model as well.
//
// The scene clears the strip right of the square whenever it draws; the run
// loop then has the column drawn again. Between scenes the column is redrawn
// only when one of its texts changes.

#include <cstdint>
#include <string>
#include <vector>

#include <QtGlobal>

#include "simulation/Animation.h"
#include "texts/StatusTexts.h"
#include "views/TextPanel.h"

// The name of the model of positions in use ("einfach" or the mode of key k).
std::string ModelName();
// How far the default model's contact times lie before the precise ones, at
// most, in whole minutes: its series put Venus where it stands, not where it
// was seen, and run on UT instead of TT.
inline constexpr int DefaultModelLeadMinutes = 7;
// The model in use and how far its times can be trusted, for every place
// where contact times are read (Windows-1252): "einfach, Zeiten bis 7 min zu
// fr\xFCh (k: genau)" or the precise model's name with its accuracy.
std::string ModelText();
// The same for the terminal (UTF-8), naming the option of the precise model.
std::string TerminalModelLine();

// What the caption says while the run is running: which keys pause, ask for
// new values and end the program.
inline constexpr char RunningCaption[] =
    QT_TRANSLATE_NOOP("StatusColumn", "\"p\": Pause, \"Esc\": neue Werte, \"Strg+C\": Ende");
// The caption's status: the run status (the keys while running), and the
// model with Delta T of the shown moment when it is not the default.
std::string CaptionStatus(const std::string& runStatus);
// Puts the run's status into the caption; ends the display of a film's progress.
void ShowRunStatus();

// Reports to the column (and, for a film, to the caption).
void ShowFilmProgress(const std::string& fileName, size_t frame, size_t frames);
void ReportSavedFile(const std::string& fileName);
void ReportError(const std::string& text);  // Windows-1252
void ClearReportedError();
// Back to the state at program start: nothing saved, no error, no film.
void ResetStatusColumn();

// The moment the column names: the shown one with its date and time texts.
struct TColumnMoment {
    TCetMoment Moment;
    std::string DateText, TimeText;
};

// The column's parts as lines (texts/StatusTexts.h builds them from the
// run): what the run is doing, the legend (of the local view while it is
// shown, else of the globe with the contact circles when they are shown) and
// the picked place's panel (empty without a place).
std::vector<TPanelLine> RunStatusLines(const TColumnMoment& moment);
// The run's reports alone, the last lines of RunStatusLines: a film's
// progress, the last file written and the last error (empty without any),
// for screens that show them without the column.
std::vector<TPanelLine> ReportLines();
std::vector<TPanelLine> LegendLines(const TColumnMoment& moment, TLegendForm form = TLegendForm::Full);
// What the colours and lines of the picture mean, each with its colour's
// sample: the legend's core, which the help page shows too.
std::vector<TPanelLine> ColourLegendLines(bool withContactCircles, bool withPlace,
                                          TLegendForm form = TLegendForm::Full);
std::vector<TPanelLine> PlaceLines(const TCetMoment& moment);
// A station's timings of the year (StationMarks.h, StationTimingTexts); they
// follow the place lines when a station is picked.
std::vector<TPanelLine> StationTimingLines(int32_t year, const std::string& station,
                                           TLegendForm form = TLegendForm::Full);
// The three parts one below the other, a blank line between them; a picked
// station's timings after the place.
std::vector<TPanelLine> StatusColumnLines(const TColumnMoment& moment, TLegendForm form = TLegendForm::Full);
// The largest font size of the column's text.
inline constexpr int32_t ColumnLargestFontSize = 10;

// The column's panel on the screen: from the margin below the date and time
// texts (in the current font) to the margin above the screen's last row;
// false when the screen leaves no room right of the drawing square.
inline constexpr int32_t ColumnMargin = 8;
bool StatusColumnBox(TPanelBox& box);
// The column set in the box: with the full legend, unless the short one
// lets the texts take a larger font.
TPanelLayout ArrangeStatusColumn(const TPanelBox& box, const TColumnMoment& moment);
// The panel's background and the colours of its texts.
int32_t ColumnBackground();
std::vector<int32_t> ColumnTextColors();

// The scene has cleared the strip right of the square.
void ForgetStatusColumn();
// Draws the column when it was cleared or a text changed.
void RefreshStatusColumn(const TColumnMoment& moment);
