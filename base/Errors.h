#pragma once
// The three kinds of failure the program raises. Each carries a message a user
// can act on: which file, which record, which operation went wrong.

#include <stdexcept>
#include <string>

// An invalid floating-point operation, a division by zero or an overflow
// (ArcCos outside [-1, 1], a world window of zero width, ...).
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened, created, read or written; the message names it.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file whose content breaks its format; the message names the file and record.
class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
