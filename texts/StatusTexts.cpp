#include "texts/StatusTexts.h"

#include <cmath>
#include <cstdio>

#include "astro/Calendar.h"
#include "base/Translation.h"
#include "texts/ContactTexts.h"

namespace {

TStatusLine Heading(const std::string& text)
{
    return TStatusLine{text, TStatusRole::Heading, TStatusSample::None, {}};
}

TStatusLine Body(const std::string& text, TStatusSample sample = TStatusSample::None)
{
    return TStatusLine{text, TStatusRole::Body, sample, {}};
}

// A line whose value changes while playing, with the longest text it takes.
TStatusLine Changing(const std::string& text, const std::string& widest)
{
    return TStatusLine{text, TStatusRole::Body, TStatusSample::None, widest};
}

void Add(std::vector<TStatusLine>& to, const std::vector<TStatusLine>& lines)
{
    to.insert(to.end(), lines.begin(), lines.end());
}

// The date and time texts (Animation.h) at their longest in the years with
// four digits, where the transits of the catalogue fall.
constexpr char WidestDateText[] = "30.12.2012";
constexpr char WidestTimeText[] = "23.59 MEZ";

std::string DirectionText(bool backwards)
{
    return backwards ? Tr("StatusTexts", "rückwärts") : Tr("StatusTexts", "vorwärts");
}

std::string ActivityText(TRunActivity activity)
{
    switch (activity) {
    case TRunActivity::WritingFilm:
        return Tr("StatusTexts", "Lauf: Film wird geschrieben");
    case TRunActivity::Pausing:
        return Tr("StatusTexts", "Lauf: Pause, eine Taste setzt fort");
    case TRunActivity::Running:
        break;
    }
    return Tr("StatusTexts", "Lauf: läuft");
}

// The keys that change the local view, each naming what it gives from here.
std::vector<TStatusLine> LocalViewKeyTexts(const TStatusValues& v, TLegendForm form)
{
    if (form == TLegendForm::Short)
        return {Body(v.LocalViewZenithUp ? Tr("StatusTexts", "o: Nord oben, i: 180°, l/w: Globus")
                                         : Tr("StatusTexts", "o: Zenit oben, i: 180°, l/w: Globus"))};
    return {
        Body(v.LocalViewZenithUp ? Tr("StatusTexts", "o: Nord oben") : Tr("StatusTexts", "o: Zenit oben")),
        Body(v.LocalViewInverted ? Tr("StatusTexts", "i: nicht gedreht") : Tr("StatusTexts", "i: um 180° drehen")),
        Body(Tr("StatusTexts", "l, w: zurück zum Globus")),
    };
}

std::vector<TStatusLine> GlobeLegendTexts(const TStatusValues& v, TLegendForm form)
{
    std::vector<TStatusLine> lines = ColourLegendTexts(v.ContactCirclesShown, v.PlacePicked, v.Mercury, form);
    if (!v.PlacePicked)
        lines.push_back(Body(Tr("StatusTexts", "Mausklick auf den Globus: Ort wählen")));
    if (!v.ContactCirclesShown)
        lines.push_back(Body(Tr("StatusTexts", "c: Kontaktkreise zeigen")));
    return lines;
}

}  // namespace

std::string DurationText(int32_t seconds)
{
    const int32_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    std::string text;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about
    // "text" + std::string in a Release build.
    const auto add = [&text](int32_t value, const char* unit) {
        if (value == 0)
            return;
        if (!text.empty())
            text += ' ';
        text += std::to_string(value);
        text += ' ';
        text += unit;
    };
    add(h, "h");
    add(m, "min");
    add(s, "s");
    return text.empty() ? "0 s" : text;
}

std::vector<TStatusLine> RunStatusTexts(const TStatusValues& v)
{
    std::vector<TStatusLine> lines = {Heading(Tr("StatusTexts", "Status")), Body(ActivityText(v.Activity))};
    if (v.Mercury)
        lines.push_back(Body(Tr("StatusTexts", "Planet: Merkur (m: Venus)")));
    std::string model = v.ModelText;
    if (!v.DeltaTText.empty())
        model += ", " + v.DeltaTText;
    lines.push_back(Body(Filled(Tr("StatusTexts", "Modell: %1"), {model})));
    const std::string moment = Tr("StatusTexts", "Zeitpunkt: %1 %2");
    lines.push_back(
        Changing(Filled(moment, {v.DateText, v.TimeText}), Filled(moment, {WidestDateText, WidestTimeText})));
    const std::string noTransit = Tr("StatusTexts", "Kein Transit in ±12 h; %1");
    lines.push_back(Changing(v.NextTransitNote.empty() ? Tr("StatusTexts", "Transit innerhalb von ±12 h")
                                                       : Filled(noTransit, {v.NextTransitNote}),
                             Filled(noTransit, {NextTransitText(std::string(WidestDateText) + " " + WidestTimeText)})));
    lines.push_back(Body(Filled(Tr("StatusTexts", "Zeitschritt: %1"), {DurationText(v.TimeStepSeconds)})));
    // "ein" and "aus" alike long, so that starting to play moves nothing.
    const std::string playing =
        v.Playing ? Tr("StatusTexts", "Abspielen: ein, %1") : Tr("StatusTexts", "Abspielen: aus, %1");
    lines.push_back(Changing(Filled(playing, {DirectionText(v.PlayingBackwards)}),
                             Filled(Tr("StatusTexts", "Abspielen: aus, %1"), {DirectionText(true)})));
    lines.push_back(Body(v.SingleStep ? Tr("StatusTexts", "Einzelschritt: ein, jede Taste ein Schritt")
                                      : Tr("StatusTexts", "Einzelschritt: aus")));
    Add(lines, ReportTexts(v));
    return lines;
}

std::vector<TStatusLine> ReportTexts(const TStatusValues& v)
{
    std::vector<TStatusLine> lines;
    if (!v.FilmFile.empty())
        lines.push_back(Body(FilmProgressText(v.FilmFile, v.FilmFrame, v.FilmFrames)));
    if (!v.SavedFile.empty())
        lines.push_back(Body(Filled(Tr("StatusTexts", "gespeichert: %1"), {v.SavedFile})));
    if (!v.Error.empty())
        lines.push_back(Heading(Filled(Tr("StatusTexts", "Fehler: %1"), {v.Error})));
    return lines;
}

std::string FilmProgressText(const std::string& file, size_t frame, size_t frames)
{
    return Filled(Tr("StatusTexts", "Film %1: Bild %2 von %3"), {file, std::to_string(frame), std::to_string(frames)});
}

std::string NextTransitText(const std::string& moment)
{
    return Filled(Tr("StatusTexts", "nächster Transit: %1 (Taste n)"), {moment});
}

std::vector<TStatusLine> ColourLegendTexts(bool withContactCircles, bool withPlace, bool mercury, TLegendForm form)
{
    const bool full = form == TLegendForm::Full;
    // Each sentence is written out for both planets: other languages decline
    // the names differently.
    std::vector<TStatusLine> lines = {
        Body(full ? Tr("StatusTexts", "Erde außerhalb des Schattens: dort ist kein Transit zu sehen")
                  : Tr("StatusTexts", "Erde: kein Transit"),
             TStatusSample::Earth),
        //: "Schatten der Venus": the shadow of Venus, the cone of the Sun's light
        //: that Venus keeps from the Earth.
        Body(mercury ? (full ? Tr("StatusTexts",
                                  "Schatten des Merkur, auf der Erde und im Raum: dort steht Merkur vor der Sonne")
                             : Tr("StatusTexts", "Schatten: Merkur vor der Sonne"))
                     : (full ? Tr("StatusTexts",
                                  "Schatten der Venus, auf der Erde und im Raum: dort steht Venus vor der Sonne")
                             : Tr("StatusTexts", "Schatten: Venus vor der Sonne")),
             TStatusSample::Shadow),
        //: Kontakt I–IV: contact I–IV (first to fourth contact) of the planet's
        //: disc with the Sun's limb.
        Body(mercury ? (full ? Tr("StatusTexts",
                                  "Rand des Schattens: Merkurmitte auf dem Sonnenrand, zwischen "
                                  "Kontakt I und II (III und IV)")
                             : Tr("StatusTexts", "Rand: Merkurmitte am Sonnenrand"))
                     : (full ? Tr("StatusTexts",
                                  "Rand des Schattens: Venusmitte auf dem Sonnenrand, zwischen "
                                  "Kontakt I und II (III und IV)")
                             : Tr("StatusTexts", "Rand: Venusmitte am Sonnenrand"))),
    };
    if (withContactCircles) {
        lines.push_back(Body(
            full ? (mercury ? Tr("StatusTexts", "äußerer Kreis: Kontakt I bzw. IV, Merkur berührt die Sonne von außen")
                            : Tr("StatusTexts", "äußerer Kreis: Kontakt I bzw. IV, Venus berührt die Sonne von außen"))
                 : Tr("StatusTexts", "Kontakt I und IV"),
            TStatusSample::ExteriorCircle));
        lines.push_back(
            Body(full ? (mercury ? Tr("StatusTexts", "innerer Kreis: Kontakt II bzw. III, Merkur ganz vor der Sonne")
                                 : Tr("StatusTexts", "innerer Kreis: Kontakt II bzw. III, Venus ganz vor der Sonne"))
                      : Tr("StatusTexts", "Kontakt II und III"),
                 TStatusSample::InteriorCircle));
    }
    lines.push_back(Body(full ? Tr("StatusTexts", "Küsten weiß, Grenzen rot, Gradnetz (30°) und Erdrand schwarz")
                              : Tr("StatusTexts", "Küsten weiß, Grenzen rot, Netz 30°")));
    if (withPlace)
        lines.push_back(Body(full ? Tr("StatusTexts", "gewählter Ort: gelbes Kreuz, schwarz umrandet")
                                  : Tr("StatusTexts", "gewählter Ort"),
                             TStatusSample::Place));
    return lines;
}

std::string LocalViewText(bool zenithUp, bool inverted)
{
    if (zenithUp)
        return inverted ? Tr("StatusTexts", "Ansicht vom Ort: Zenit oben, um 180° gedreht")
                        : Tr("StatusTexts", "Ansicht vom Ort: Zenit oben");
    return inverted ? Tr("StatusTexts", "Ansicht vom Ort: Nord oben, um 180° gedreht")
                    : Tr("StatusTexts", "Ansicht vom Ort: Nord oben");
}

std::vector<TStatusLine> LegendTexts(const TStatusValues& v, TLegendForm form)
{
    std::vector<TStatusLine> lines = {Heading(Tr("StatusTexts", "Legende"))};
    if (v.LocalViewShown) {
        lines.push_back(Body(LocalViewText(v.LocalViewZenithUp, v.LocalViewInverted)));
        Add(lines, LocalViewKeyTexts(v, form));
    } else {
        Add(lines, GlobeLegendTexts(v, form));
    }
    lines.push_back(Body(Tr("StatusTexts", "h: Hilfe, Strg+C: Ende")));
    return lines;
}

std::vector<TStatusLine> PlaceTexts(const std::vector<std::string>& panelLines, const std::string& accuracy)
{
    std::vector<TStatusLine> lines;
    for (const std::string& text : panelLines)
        lines.push_back(lines.empty() ? Heading(text) : Body(text));
    // The times are the model's: said where they are read.
    if (!lines.empty())
        lines.insert(lines.begin() + 1, Body(Filled(Tr("StatusTexts", "Zeiten: %1"), {accuracy})));
    return lines;
}

std::vector<TStatusLine> StationTimingTexts(int32_t year, const std::string& station,
                                            const std::vector<TStationTiming>& timings, TLegendForm form)
{
    const std::string heading =
        form == TLegendForm::Full
            ? Tr("StatusTexts", "%1 %2, Kontakte in UT: beobachtet, vorhergesagt (genau), Differenz")
            : Tr("StatusTexts", "%1 %2 (UT): beob., vorh., Diff.");
    std::vector<TStatusLine> lines = {Heading(Filled(heading, {station, std::to_string(year)}))};
    // One observer's timings under his name, single blanks between the
    // fields: a line each fits the column without wrapping.
    std::string observer;
    for (const TStationTiming& t : timings) {
        if (lines.size() == 1 || t.Observer != observer) {
            observer = t.Observer;
            lines.push_back(Body(observer + ":"));
        }
        char difference[32];
        std::snprintf(difference, sizeof difference, "%+ld s", std::lround(t.DifferenceSeconds));
        lines.push_back(Body(std::string(ContactName(t.Contact)) + " " + FormatClockTime(ClockTimeOf(t.ObservedUT, 0)) +
                             " " + FormatClockTime(ClockTimeOf(t.PredictedUT, 0)) + " " + difference));
    }
    if (timings.empty())
        lines.push_back(Body(Tr("StatusTexts", "keine nachrechenbaren Zeiten")));
    return lines;
}
