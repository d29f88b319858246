#include "base/DecimalReal.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include <locale.h>

namespace {

std::size_t SkipDigits(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at - start;
}

bool Take(std::string_view text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

}  // namespace

TDecimalReal ReadDecimalReal(std::string_view text)
{
    TDecimalReal result;
    std::size_t at = 0;
    if (!Take(text, at, '-'))
        Take(text, at, '+');
    std::size_t mantissaDigits = SkipDigits(text, at);
    if (Take(text, at, '.'))
        mantissaDigits += SkipDigits(text, at);
    if (mantissaDigits == 0) {
        result.Stop = at;
        return result;
    }
    if (Take(text, at, 'e') || Take(text, at, 'E')) {
        if (!Take(text, at, '-'))
            Take(text, at, '+');
        if (SkipDigits(text, at) == 0) {
            result.Stop = at;
            return result;
        }
    }
    if (at != text.size()) {
        result.Stop = at;
        return result;
    }
    // strtold in the "C" locale: a Qt program runs in the user's locale, whose
    // decimal separator may be a comma.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string terminated(text);
    errno = 0;
    const long double value = strtold_l(terminated.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(value))
        return result;  // Stop 0: the number as a whole
    result.Valid = true;
    result.Value = value;
    return result;
}
