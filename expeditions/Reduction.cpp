/*
 * Tests timed contacts against the precise transit model and fits the solar parallax to them. Only
 * usable rows are used, and the transit is located from the first of them. Every row must pass
 * CheckedContact: the contact happens at the place, lies within half an hour of the prediction,
 * and has the Sun above the horizon. Replay reports each row's difference from the prediction.
 * ReduceParallax turns the rows into Halley durations and single instants and fits the parallax
 * with one offset per contact kind. It drops the worst equation while it lies beyond 5 sigma, then
 * converts the parallax to an astronomical unit; the Text and Lines functions only format.
 */
#include "expeditions/Reduction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <numeric>

#include "astro/Calendar.h"
#include "base/Errors.h"
#include "base/Translation.h"
#include "expeditions/PrintedTime.h"

namespace {

constexpr long double Degree = Pi / 180;
// Beyond half an hour a timing belongs to no contact the model knows.
constexpr long double OutsideSeconds = 1800;
// The Sun's centre at -1.5 degrees (geometric) is still seen rising or
// setting through refraction; lower, nobody timed it.
constexpr long double LowestSunAltitude = -1.5L * Degree;
// Half the step of the central difference in the parallax, arcseconds;
// contacts move by a few minutes per arcsecond, almost linearly.
constexpr long double ParallaxStep = 0.05L;
// The fit stops once a parallax step falls below 1e-7 arcseconds, or after 8 passes, whichever
// comes first.
constexpr long double Converged = 1e-7L;  // arcseconds
constexpr int MaxIterations = 8;
constexpr long double RejectSigmas = 5;
// Timings are printed to a tenth of a second at best: a residual below that
// is never an outlier, however small the scatter of the others.
constexpr long double SmallestOutlierSeconds = 0.1L;
// Unknowns: the parallax's correction, then one offset per contact kind.
constexpr int Unknowns = 1 + DiscContactCount;
// Relative test: a pivot counts as vanished below 1e-10 of max(1, the unreduced diagonal); for a
// diagonal of 4e6, that means below 4e-4.
constexpr long double DroppedPivot = 1e-10L;

[[noreturn]] void Fail(const TObservation& o, const std::string& what)
{
    // The message reads "Zeile <line> (<station>): <what>", so every failure names the row that
    // caused it.
    throw DataFormatError(Filled(TrUtf8("Reduction", "Zeile %1 (%2): %3"), {std::to_string(o.Line), o.Station, what}));
}

// sin(pi) / sin(pi0): the factor on the places' geocentric vectors.
long double ScaleOf(long double parallax)
{
    // Equals 1 at the modern parallax; for 8.5 arcseconds it is about 8.5 / 8.794 = 0.967, since
    // both angles are small.
    return std::sin(parallax * ArcsecondInRadians) / std::sin(ModernSolarParallax() * ArcsecondInRadians);
}

TEllipsoidPlace ScaledPlace(const TObservation& o, long double parallax)
{
    // Only the geocentric vector is scaled: a larger parallax makes the Earth larger against the
    // Sun's distance, which spreads the contact times of distant stations further apart.
    TEllipsoidPlace place = EllipsoidPlace(o.Latitude, o.Longitude);
    ScaleVector(place.Position, ScaleOf(parallax));
    return place;
}

TTransitNear TransitOf(const std::vector<TObservation>& usable)
{
    // Checked before front() is used; fewer than two rows cannot determine anything.
    if (usable.size() < 2)
        throw DataFormatError(TrUtf8("Reduction", "weniger als zwei brauchbare Beobachtungen"));
    // The search starts from the first usable timing only. A row from another transit then fails
    // CheckedContact by the half-hour limit.
    TTransitNear near(usable.front().ObservedUT, 0.5L);
    if (!near.Found())
        Fail(usable.front(), TrUtf8("Reduction", "zu dieser Zeit gibt es keinen Venusdurchgang"));
    return near;
}

std::vector<TObservation> UsableOf(const std::vector<TObservation>& observations)
{
    std::vector<TObservation> usable;
    std::copy_if(observations.begin(), observations.end(), std::back_inserter(usable),
                 [](const TObservation& o) { return o.Usable; });
    return usable;
}

// The contact at the observation's place, checked to be the one timed.
long double CheckedContact(const TTransitNear& near, const TObservation& o)
{
    // Checked at the unscaled place, i.e. at the modern parallax, before any fitting.
    const TEllipsoidPlace place = EllipsoidPlace(o.Latitude, o.Longitude);
    const TContactTimes c = near.At(place);
    const bool exterior = o.Contact == ContactOne || o.Contact == ContactFour;
    if (!(exterior ? c.ExteriorContacts : c.InteriorContacts))
        //: Kontakt I-IV: contact I-IV (I and IV exterior, II and III interior).
        Fail(o, Filled(TrUtf8("Reduction", "Kontakt %1 findet an diesem Ort nicht statt"), {ContactName(o.Contact)}));
    const long double predicted = c.Contacts[o.Contact];
    // For example, a timing 1200 s from the prediction passes, and one 2000 s away fails.
    if (std::fabs(o.ObservedUT - predicted) * SecondsPerDay > OutsideSeconds)
        Fail(o, Filled(TrUtf8("Reduction", "Kontakt %1 um %2 liegt außerhalb des Durchgangs (vorhergesagt %3)"),
                       {ContactName(o.Contact), IsoTimeOf(o.ObservedUT), IsoTimeOf(predicted)}));
    // The altitude is taken at the predicted instant, not the observed one.
    if (near.DiscsAt(place, predicted).SunAltitude < LowestSunAltitude)
        Fail(o, Filled(TrUtf8("Reduction", "bei Kontakt %1 steht die Sonne dort unter dem Horizont"),
                       {ContactName(o.Contact)}));
    return predicted;
}

// One equation: an instant (First alone) or a duration Second - First.
struct TEquation {
    // Pointers into the usable vector of ReduceParallax, which must stay alive and unresized while
    // the equations are used.
    const TObservation* First = nullptr;
    const TObservation* Second = nullptr;
    std::string Name;
    long double Observed = 0;  // seconds: UT from the transit's greatest moment, or the duration
};

std::string NameOf(const TObservation& o)
{
    return o.Observer.empty() ? o.Station : o.Station + " (" + o.Observer + ")";
}

// Halley: an observer who timed both contacts of a pair at one place gives
// their duration, free of the clock's and the longitude's errors.
std::vector<TEquation> EquationsOf(const std::vector<TObservation>& usable, long double origin)
{
    // Marks each timing once it has entered an equation, so no timing is counted twice.
    std::vector<bool> paired(usable.size(), false);
    std::vector<TEquation> equations;
    const auto samePlace = [](const TObservation& a, const TObservation& b) {
        return a.Station == b.Station && a.Observer == b.Observer && a.Latitude == b.Latitude &&
               a.Longitude == b.Longitude;
    };
    for (size_t i = 0; i < usable.size(); ++i) {
        const TDiscContact partner = usable[i].Contact == ContactTwo   ? ContactThree
                                     : usable[i].Contact == ContactOne ? ContactFour
                                                                       : DiscContactCount;
        if (paired[i] || partner == DiscContactCount)
            continue;
        // Takes the first unpaired partner in file order; the place must match exactly, including
        // an equal latitude and longitude.
        for (size_t j = 0; j < usable.size(); ++j)
            if (!paired[j] && usable[j].Contact == partner && samePlace(usable[i], usable[j])) {
                paired[i] = paired[j] = true;
                // The observed duration is the later contact less the earlier one, in seconds.
                equations.push_back(
                    {&usable[i], &usable[j],
                     NameOf(usable[i]) + " " + ContactName(usable[i].Contact) + "-" + ContactName(partner),
                     (usable[j].ObservedUT - usable[i].ObservedUT) * SecondsPerDay});
                break;
            }
    }
    // Everything left becomes an instant from origin: unpaired contacts, and a second timing of
    // the same kind at one place.
    for (size_t i = 0; i < usable.size(); ++i)
        if (!paired[i])
            equations.push_back({&usable[i], nullptr, NameOf(usable[i]) + " " + ContactName(usable[i].Contact),
                                 (usable[i].ObservedUT - origin) * SecondsPerDay});
    return equations;
}

long double PredictedSeconds(const TTransitNear& near, const TEquation& e, long double parallax, long double origin)
{
    const auto at = [&](const TObservation& o) { return near.At(ScaledPlace(o, parallax)).Contacts[o.Contact]; };
    // For a duration the origin cancels out; only the two contacts at the scaled places count.
    if (e.Second)
        return (at(*e.Second) - at(*e.First)) * SecondsPerDay;
    return (at(*e.First) - origin) * SecondsPerDay;
}

struct TRowOfA {
    long double A[Unknowns] = {};
};

// The coefficient of the parallax is the slope in seconds per arcsecond. An instant adds its own
// contact's offset; a duration adds the later offset and subtracts the earlier one, so it only
// sees their difference.
TRowOfA RowOf(const TEquation& e, long double slope)
{
    TRowOfA row;
    row.A[0] = slope;
    row.A[1 + e.First->Contact] += e.Second ? -1 : 1;
    if (e.Second)
        row.A[1 + e.Second->Contact] += 1;
    return row;
}

// Solves the normal equations n x = b by elimination in the order of the
// unknowns; an unknown whose pivot vanishes (an offset the equations cannot
// tell apart from the others) is held at 0. Returns the unknowns solved.
int SolveNormal(long double n[Unknowns][Unknowns], long double b[Unknowns], long double x[Unknowns],
                bool solved[Unknowns])
{
    // Works on an augmented copy, so n stays intact for the second solve in Fit, which uses the
    // same matrix.
    long double m[Unknowns][Unknowns + 1];
    for (int i = 0; i < Unknowns; ++i) {
        std::copy(n[i], n[i] + Unknowns, m[i]);
        m[i][Unknowns] = b[i];
    }
    int count = 0;
    for (int k = 0; k < Unknowns; ++k) {
        // With unknown 0 eliminated first, its pivot is n[0][0], the sum of squared slopes.
        solved[k] = std::fabs(m[k][k]) > DroppedPivot * std::max(1.0L, std::fabs(n[k][k]));
        if (!solved[k])
            continue;
        ++count;
        // Gaussian elimination without row exchanges. A skipped unknown keeps its column in the
        // rows below, which is harmless because back substitution sets it to 0.
        for (int i = k + 1; i < Unknowns; ++i) {
            const long double f = m[i][k] / m[k][k];
            for (int j = k; j <= Unknowns; ++j)
                m[i][j] -= f * m[k][j];
        }
    }
    for (int k = Unknowns - 1; k >= 0; --k) {
        x[k] = 0;
        if (!solved[k])
            continue;
        long double s = m[k][Unknowns];
        for (int j = k + 1; j < Unknowns; ++j)
            s -= m[k][j] * x[j];
        x[k] = s / m[k][k];
    }
    return count;
}

struct TFit {
    long double Parallax = 0, ParallaxVariance = 0, Sigma = 0;
    long double Offsets[DiscContactCount] = {};
    std::vector<long double> Residuals;
};

// Gauss-Newton on the parallax: the contacts are linearised about the
// current value with slopes from the model itself, the offsets solved along.
TFit Fit(const TTransitNear& near, const std::vector<TEquation>& equations, long double origin)
{
    TFit fit;
    // Starts from the modern parallax; the model's slopes are taken about each new value.
    fit.Parallax = ModernSolarParallax();
    std::vector<long double> misfit(equations.size());
    std::vector<TRowOfA> rows(equations.size());
    long double n[Unknowns][Unknowns] = {}, x[Unknowns] = {};
    bool solved[Unknowns] = {};
    int unknowns = 0;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        long double b[Unknowns] = {};
        // The normal equations are rebuilt each pass from fresh slopes and misfits.
        std::fill(&n[0][0], &n[0][0] + Unknowns * Unknowns, 0.0L);
        for (size_t i = 0; i < equations.size(); ++i) {
            const TEquation& e = equations[i];
            // Central difference over ±0.05 arcseconds: three model evaluations per equation per
            // pass.
            const long double slope = (PredictedSeconds(near, e, fit.Parallax + ParallaxStep, origin) -
                                       PredictedSeconds(near, e, fit.Parallax - ParallaxStep, origin)) /
                                      (2 * ParallaxStep);
            // The misfit contains no offsets, so each pass solves for the full offsets anew; only
            // the parallax accumulates.
            misfit[i] = e.Observed - PredictedSeconds(near, e, fit.Parallax, origin);
            rows[i] = RowOf(e, slope);
            for (int r = 0; r < Unknowns; ++r) {
                b[r] += rows[i].A[r] * misfit[i];
                for (int c = 0; c < Unknowns; ++c)
                    n[r][c] += rows[i].A[r] * rows[i].A[c];
            }
        }
        unknowns = SolveNormal(n, b, x, solved);
        // This fails only when every slope is almost zero, since the parallax's pivot is then the
        // sum of their squares.
        if (!solved[0])
            throw DataFormatError(TrUtf8("Reduction", "aus diesen Beobachtungen ist die Parallaxe nicht bestimmbar"));
        fit.Parallax += x[0];
        // The step is applied before the test, so a converged parallax includes its last small
        // correction.
        if (std::fabs(x[0]) < Converged)
            break;
    }
    // Offsets come from the last pass, so they belong to the parallax before its final step.
    std::copy(x + 1, x + Unknowns, fit.Offsets);
    long double sum = 0;
    fit.Residuals.resize(equations.size());
    // Residuals are the last pass's misfits less the linearised model at its solution, x.
    for (size_t i = 0; i < equations.size(); ++i) {
        long double modelled = rows[i].A[0] * x[0];
        for (int k = 0; k < DiscContactCount; ++k)
            modelled += rows[i].A[1 + k] * x[1 + k];
        fit.Residuals[i] = misfit[i] - modelled;
        sum += fit.Residuals[i] * fit.Residuals[i];
    }
    // Degrees of freedom count only the unknowns actually solved: 5 equations, with the parallax
    // and two offsets solved, leave 2.
    const long double freedom = static_cast<long double>(equations.size()) - unknowns;
    // With no freedom left, sigma is NaN, and so is the variance; ReduceParallax then rejects
    // nothing.
    fit.Sigma = freedom > 0 ? std::sqrt(sum / freedom) : std::numeric_limits<long double>::quiet_NaN();
    long double unit[Unknowns] = {1}, column[Unknowns] = {};
    // Solving n c = (1,0,…) gives the first column of the inverse; c[0] times sigma squared is the
    // parallax's variance.
    SolveNormal(n, unit, column, solved);
    fit.ParallaxVariance = column[0] * fit.Sigma * fit.Sigma;
    return fit;
}

int32_t TimingsOf(const TEquation& e)
{
    return e.Second ? 2 : 1;
}

int32_t TimingsIn(const std::vector<TResidual>& equations)
{
    // Counts timings, not equations: a duration counts as two.
    return std::accumulate(equations.begin(), equations.end(), 0,
                           [](int32_t sum, const TResidual& e) { return sum + e.Timings; });
}

std::string Quoted(const std::string& field)
{
    // CSV quoting: a field containing a comma or a quote is enclosed in quotes with inner quotes
    // doubled, so a"b becomes "a""b".
    if (field.find_first_of(",\"") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Format(const char* format, long double a, long double b = 0)
{
    char text[160];
    // Both values are passed as double; b is ignored when the format has one conversion.
    std::snprintf(text, sizeof text, format, static_cast<double>(a), static_cast<double>(b));
    return text;
}

}  // namespace

long double ModernSolarParallax()
{
    // The arcsine gives radians, which are converted to arcseconds.
    return std::asin(EarthEquatorialRadiusKm / AstronomicalUnitKm) / ArcsecondInRadians;
}

std::vector<TReplayed> Replay(const std::vector<TObservation>& observations)
{
    const std::vector<TObservation> usable = UsableOf(observations);
    const TTransitNear near = TransitOf(usable);
    std::vector<TReplayed> replayed;
    for (const TObservation& o : usable) {
        // The first row that fails its check throws, so Replay returns all rows or nothing.
        const long double predicted = CheckedContact(near, o);
        // Positive when the observer timed the contact later than the model.
        replayed.push_back({o, predicted, (o.ObservedUT - predicted) * SecondsPerDay});
    }
    return replayed;
}

std::vector<std::string> ReplayLines(const std::vector<TReplayed>& replayed)
{
    std::vector<std::string> lines = {
        "station,beobachter,breite,laenge,kontakt,beobachtet_ut,vorhergesagt_ut,differenz_s,quelle"};
    for (const TReplayed& r : replayed) {
        const TObservation& o = r.Observation;
        lines.push_back(Quoted(o.Station) + "," + Quoted(o.Observer) + "," +
                        Format("%.4f,%.4f", o.Latitude / Degree, o.Longitude / Degree) + "," + ContactName(o.Contact) +
                        "," + IsoTimeOf(o.ObservedUT) + "," + IsoTimeOf(r.PredictedUT) + "," +
                        Format("%.1f", r.DifferenceSeconds) + "," + Quoted(o.Source));
    }
    return lines;
}

TReduction ReduceParallax(const std::vector<TObservation>& observations)
{
    const std::vector<TObservation> usable = UsableOf(observations);
    const TTransitNear near = TransitOf(usable);
    // The same checks as in Replay run before any fitting, so both fail on the same row.
    for (const TObservation& o : usable)
        CheckedContact(near, o);
    // Instants are measured from the geocentric greatest moment, keeping them to small numbers of
    // seconds instead of whole Julian Dates.
    const long double origin = near.Geocentric().Greatest;
    std::vector<TEquation> equations = EquationsOf(usable, origin);
    TReduction reduction;
    // Refits after each rejection, one equation at a time; the loop ends because equations shrink
    // and fewer than two throws.
    for (;;) {
        if (equations.size() < 2)
            throw DataFormatError(TrUtf8("Reduction", "weniger als zwei brauchbare Beobachtungen nach dem Verwerfen"));
        const TFit fit = Fit(near, equations, origin);
        // On ties, the first largest absolute residual is taken.
        size_t worst = 0;
        for (size_t i = 1; i < equations.size(); ++i)
            if (std::fabs(fit.Residuals[i]) > std::fabs(fit.Residuals[worst]))
                worst = i;
        const long double worstSeconds = std::fabs(fit.Residuals[worst]);
        // For example, with sigma 10 s a residual of 60 s is rejected; with sigma 0.01 s a
        // residual of 0.08 s is kept by the 0.1 s floor.
        if (std::isfinite(fit.Sigma) && worstSeconds > RejectSigmas * fit.Sigma &&
            worstSeconds > SmallestOutlierSeconds) {
            reduction.Rejected.push_back({equations[worst].Name, fit.Residuals[worst], TimingsOf(equations[worst])});
            // Erasing is possible because the equations point into usable, not into each other.
            equations.erase(equations.begin() + static_cast<std::ptrdiff_t>(worst));
            continue;
        }
        reduction.Parallax = fit.Parallax;
        reduction.ParallaxSigma = std::sqrt(fit.ParallaxVariance);
        std::copy(fit.Offsets, fit.Offsets + DiscContactCount, reduction.OffsetSeconds);
        for (size_t i = 0; i < equations.size(); ++i)
            reduction.Residuals.push_back({equations[i].Name, fit.Residuals[i], TimingsOf(equations[i])});
        break;
    }
    reduction.UnitKm = EarthEquatorialRadiusKm / std::sin(reduction.Parallax * ArcsecondInRadians);
    // For small angles, the relative error of the unit equals that of the parallax: 8.8 ± 0.05
    // arcseconds gives about 0.57 %.
    reduction.UnitSigmaKm = reduction.UnitKm * reduction.ParallaxSigma / reduction.Parallax;
    return reduction;
}

std::vector<std::string> ReductionText(const TReduction& r)
{
    std::vector<std::string> lines;
    // The sigma is NaN when there are as many unknowns as equations, and the text then omits the
    // errors.
    if (std::isfinite(r.ParallaxSigma)) {
        lines.push_back(Filled(TrUtf8("Reduction", "Sonnenparallaxe %1 ± %2 Bogensekunden (mittlere Entfernung)"),
                               {Format("%.3f", r.Parallax), Format("%.3f", r.ParallaxSigma)}));
        //: The astronomical unit in millions of kilometres.
        lines.push_back(Filled(TrUtf8("Reduction", "Astronomische Einheit %1 ± %2 Mio. km"),
                               {Format("%.3f", r.UnitKm / 1e6L), Format("%.3f", r.UnitSigmaKm / 1e6L)}));
    } else {
        lines.push_back(Filled(TrUtf8("Reduction",
                                      "Sonnenparallaxe %1 Bogensekunden (mittlere Entfernung), ohne "
                                      "Fehler: so viele Unbekannte wie Gleichungen"),
                               {Format("%.3f", r.Parallax)}));
        lines.push_back(
            Filled(TrUtf8("Reduction", "Astronomische Einheit %1 Mio. km"), {Format("%.3f", r.UnitKm / 1e6L)}));
    }
    lines.push_back(Filled(TrUtf8("Reduction", "Beobachtungen: %1 benutzt, %2 verworfen (Abweichung über 5 Sigma)"),
                           {Format("%.0f", TimingsIn(r.Residuals)), Format("%.0f", TimingsIn(r.Rejected))}));
    for (const TResidual& e : r.Rejected)
        lines.push_back(
            Filled(TrUtf8("Reduction", "verworfen: %1, Abweichung %2 s"), {e.Name, Format("%.1f", e.Seconds)}));
    // Offsets held at 0 are left out, including those of contact kinds no equation contains, whose
    // pivot vanishes.
    for (int k = ContactOne; k < DiscContactCount; ++k)
        if (r.OffsetSeconds[k] != 0)
            //: The observers' common offset at this contact, their personal equation.
            lines.push_back(Filled(TrUtf8("Reduction", "Kontakt %1: Auffassung der Beobachter %2 s"),
                                   {ContactName(static_cast<TDiscContact>(k)), Format("%+.1f", r.OffsetSeconds[k])}));
    lines.push_back(TrUtf8("Reduction", "Restfehler (s):"));
    for (const TResidual& e : r.Residuals)
        lines.push_back(Format("%8.1f  ", e.Seconds) + e.Name);
    return lines;
}
