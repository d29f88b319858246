#include "base/Windows1252.h"

#include <array>

#include <QList>

namespace {

// Unicode of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
const std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr unsigned char FirstSpecialByte = 0x80;
constexpr unsigned char LastSpecialByte = 0x9F;

}  // namespace

char16_t Windows1252ToUnicode(unsigned char byte)
{
    if (byte >= FirstSpecialByte && byte <= LastSpecialByte)
        return HighControlBlock[byte - FirstSpecialByte];
    return byte;
}

int UnicodeToWindows1252(char32_t character)
{
    if (character < FirstSpecialByte || (character > LastSpecialByte && character <= 0xFF))
        return static_cast<int>(character);
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i)
        if (HighControlBlock[i] == character)
            return static_cast<int>(FirstSpecialByte + i);
    return -1;
}

QString QStringFromWindows1252(const std::string& text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        result.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(c))));
    return result;
}

std::string Windows1252FromQString(const QString& text)
{
    std::string result;
    for (char32_t c : text.toUcs4()) {
        const int byte = UnicodeToWindows1252(c);
        result += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return result;
}

std::string Windows1252FromUtf8(const std::string& utf8)
{
    return Windows1252FromQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string Utf8FromWindows1252(const std::string& windows1252)
{
    return QStringFromWindows1252(windows1252).toUtf8().toStdString();
}
