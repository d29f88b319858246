#pragma once
// Reading a decimal real in extended precision, in the same notation whatever
// the locale: the one grammar of reals that the input dialog, the command line
// and the map files share.

#include <cstddef>
#include <string_view>

struct TDecimalReal {
    bool Valid = false;
    long double Value = 0;  // set when Valid
    // When not Valid: the index of the first character that cannot be used
    // (the text's size when it ends too early), 0 for a value beyond the range.
    std::size_t Stop = 0;
};

// The whole text as a real: an optional sign, digits with an optional "." (at
// least one digit before or after it: ".5" and "5." are reals, "." is not),
// an optional exponent "e" or "E" with an optional sign and at least one
// digit; nothing else, no blanks. A value beyond the 80-bit range ("1e5000")
// is not valid, never infinite; one below its smallest step goes to the
// nearest value it holds ("1e-5000" gives 0).
TDecimalReal ReadDecimalReal(std::string_view text);
