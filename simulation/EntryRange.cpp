#include "simulation/EntryRange.h"

#include <cmath>

#include "base/Translation.h"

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
    using std::to_string;
    if (date.Month < 1 || date.Month > 12)
        return Filled(Tr("EntryRange", "Den Monat %1 gibt es nicht; bitte einen Monat von 1 bis 12 wählen."),
                      {to_string(date.Month)});
    if (!MomentSupported(date, time))
        return Filled(Tr("EntryRange",
                         "Der Zeitpunkt liegt außerhalb der Jahre %1 bis %2, für die das Programm die "
                         "Positionen berechnen kann; bitte Tag, Monat, Jahr und Uhrzeit darin wählen."),
                      {to_string(FirstSupportedYear), to_string(LastSupportedYear)});
    if (!DayExists(date))
        return Filled(Tr("EntryRange", "Den Tag %1.%2.%3 gibt es nicht; bitte einen Tag von 1 bis %4 wählen."),
                      {to_string(date.Day), to_string(date.Month), to_string(date.Year),
                       to_string(DaysInMonth(date.Month, date.Year))});
    if (!(scale >= SmallestScale && scale <= LargestScale))
        return Tr("EntryRange",
                  "Der Maßstab muss zwischen 0,01 und 10000 Erdradien liegen; bitte einen Wert darin wählen.");
    return {};
}
