#include "simulation/EntryRange.h"

#include <cmath>

namespace {

// A clock time beyond this many hours lies millions of years away whatever
// the date; it is refused before the calendar arithmetic could overflow.
constexpr long double LargestTime = 1e12L;

// The Julian Date of New Year's midnight (CET) of the year.
long double NewYear(int32_t year)
{
    return JulianDate(TCalendarDate{1, 1, year}, 0);
}

bool MomentSupported(const TCalendarDate& date, long double time)
{
    if (!(std::fabs(time) <= LargestTime))
        return false;
    const long double jd = JulianDate(date, time);
    return jd >= NewYear(FirstSupportedYear) && jd < NewYear(LastSupportedYear + 1);
}

// The date noon of that day names, read back: a day beyond its month (or one
// of the ten days the Gregorian reform left out) comes back as another one.
bool DayExists(const TCalendarDate& date)
{
    const TCalendarDate read = CalendarDateOfDayNumber(JulianDate(date, 12 + CetMinusUtHours));
    return read.Day == date.Day && read.Month == date.Month && read.Year == date.Year;
}

int32_t DaysInMonth(int32_t month, int32_t year)
{
    int32_t days = 31;
    while (days > 28 && !DayExists(TCalendarDate{days, month, year}))
        --days;
    return days;
}

}  // namespace

std::string RefusedEntry(const TCalendarDate& date, long double time, long double scale)
{
    if (date.Month < 1 || date.Month > 12)
        return "Den Monat " + std::to_string(date.Month) + " gibt es nicht; bitte einen Monat von 1 bis 12 w\xE4hlen.";
    if (!MomentSupported(date, time))
        return "Der Zeitpunkt liegt au\xDF"
               "erhalb der Jahre " +
               std::to_string(FirstSupportedYear) + " bis " + std::to_string(LastSupportedYear) +
               ", f\xFCr die das Programm die Positionen berechnen kann; bitte Tag, Monat, Jahr und "
               "Uhrzeit darin w\xE4hlen.";
    if (!DayExists(date))
        return "Den Tag " + std::to_string(date.Day) + "." + std::to_string(date.Month) + "." +
               std::to_string(date.Year) + " gibt es nicht; bitte einen Tag von 1 bis " +
               std::to_string(DaysInMonth(date.Month, date.Year)) + " w\xE4hlen.";
    if (!(scale >= SmallestScale && scale <= LargestScale))
        return "Der Ma\xDF"
               "stab muss zwischen 0,01 und 10000 Erdradien liegen; bitte einen Wert darin w\xE4hlen.";
    return {};
}
