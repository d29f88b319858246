#include "base/Translation.h"

#include <vector>

#include <QCoreApplication>

#include "base/Windows1252.h"

std::string Tr(const char* context, const char* sourceUtf8)
{
    return Windows1252FromQString(QCoreApplication::translate(context, sourceUtf8));
}

std::string TrUtf8(const char* context, const char* sourceUtf8)
{
    return QCoreApplication::translate(context, sourceUtf8).toStdString();
}

std::string LanguageCode()
{
    //: The ISO 639-1 code of the language of this catalogue.
    return TrUtf8("Language", "de");
}

std::string Filled(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> values(arguments);
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (index < values.size()) {
            result += values[index];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}
