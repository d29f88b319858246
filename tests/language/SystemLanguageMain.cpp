// Prints the language of the environment's locale ("de" or "en"): the
// locale is read once per process, so each environment gets a process.
#include <iostream>

#include "language/Language.h"

int main()
{
    std::cout << (SystemLanguage() == ELanguage::English ? "en" : "de") << "\n";
    return 0;
}
