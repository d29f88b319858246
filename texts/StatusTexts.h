#pragma once
// The lines of the status column, built from plain values of the run apart
// from any drawing: what the run is doing, the legend of the globe or of the
// local view, the picked place's panel and a station's timings. Each line is
// a heading or a body line, with the colour sample it stands for; the column
// gives them their colours. Texts in Windows-1252, in the language of the
// texts now in use (base/Translation.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "transit/Contacts.h"

enum class TStatusRole { Heading, Body };
// What a line's colour sample shows.
enum class TStatusSample { None, Earth, Shadow, ExteriorCircle, InteriorCircle, Place };

struct TStatusLine {
    std::string Text;
    TStatusRole Role = TStatusRole::Body;
    TStatusSample Sample = TStatusSample::None;
    // The longest text a line with a changing value takes (TextPanel.h).
    std::string Widest;
    bool operator==(const TStatusLine&) const = default;
};

// The legend in full, or in a few words each where a narrow column would
// otherwise need a smaller font.
enum class TLegendForm { Full, Short };

enum class TRunActivity { Running, Pausing, WritingFilm };

// All of the run that the column's status and legend lines say.
struct TStatusValues {
    TRunActivity Activity = TRunActivity::Running;
    bool Mercury = false;
    std::string ModelText;   // "einfach, Zeiten bis 7 min zu fr\xFCh (k: genau)"
    std::string DeltaTText;  // "TT = UT + 67.8 s" in the precise model, else empty
    std::string DateText, TimeText;
    std::string NextTransitNote;  // empty within 12 hours of a transit
    int32_t TimeStepSeconds = 0;
    bool Playing = false, PlayingBackwards = false, SingleStep = false;
    // The run's reports: a film's progress, the last file written, the last error.
    std::string FilmFile;  // empty without a film being written
    size_t FilmFrame = 0, FilmFrames = 0;
    std::string SavedFile, Error;
    bool ContactCirclesShown = false, PlacePicked = false;
    bool LocalViewShown = false, LocalViewZenithUp = false, LocalViewInverted = false;
};

// "10 min", "2 min 30 s", "4 h 16 min": a duration in its units, zero parts
// left off ("0 s" for none).
std::string DurationText(int32_t seconds);

// What the run is doing, ending with its reports.
std::vector<TStatusLine> RunStatusTexts(const TStatusValues& v);
// The reports alone (empty without any).
std::vector<TStatusLine> ReportTexts(const TStatusValues& v);
// "Film venusschatten-film01.gif: Bild 12 von 100", a film's progress.
std::string FilmProgressText(const std::string& file, size_t frame, size_t frames);
// "nächster Transit: 8.12.2125 17.02 MEZ (Taste n)", the next transit's
// moment as the status column gives it.
std::string NextTransitText(const std::string& moment);
// What the globe's colours and lines mean, each with its sample; the
// planet's name is that of the transit shown.
std::vector<TStatusLine> ColourLegendTexts(bool withContactCircles, bool withPlace, bool mercury,
                                           TLegendForm form = TLegendForm::Full);
// The legend under its heading: while the local view is shown, which view
// and orientation it is and the keys that change it; else the globe's
// colours and lines with the keys of what is not shown yet. It ends with
// the keys of help and of the end.
std::vector<TStatusLine> LegendTexts(const TStatusValues& v, TLegendForm form = TLegendForm::Full);
// The local view's name and orientation: "Ansicht vom Ort: Nord oben",
// "Ansicht vom Ort: Zenit oben, um 180\xB0 gedreht".
std::string LocalViewText(bool zenithUp, bool inverted);

// The place's panel (PanelLines, ContactTexts.h) under its heading, with
// how far its times can be trusted after the heading; empty without lines.
std::vector<TStatusLine> PlaceTexts(const std::vector<std::string>& panelLines, const std::string& accuracy);

// One timed contact of an expedition's station, reckoned again.
struct TStationTiming {
    std::string Observer;  // short name
    TDiscContact Contact = ContactOne;
    long double ObservedUT = 0, PredictedUT = 0;  // Julian dates
    long double DifferenceSeconds = 0;
};
// Under each observer's name, per timed contact the contact, the observed
// and the predicted UT and the difference in whole seconds
// ("II 19:27:37 19:27:39 -2 s"); the short form names the columns in
// abbreviations.
std::vector<TStatusLine> StationTimingTexts(int32_t year, const std::string& station,
                                            const std::vector<TStationTiming>& timings,
                                            TLegendForm form = TLegendForm::Full);
