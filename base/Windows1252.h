#pragma once
// The program's texts are single-byte Windows-1252 strings; Qt speaks Unicode.
// These two conversions sit at every border between them (drawing, caption,
// dialog, typed keys). The five bytes Windows-1252 leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control characters of the same
// number, as on Windows itself, so every byte string survives a round trip.

#include <string>

#include <QString>

// Unicode of one Windows-1252 byte.
char16_t Windows1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a Unicode character, or -1 when the code page has
// none (e.g. U+011B "ě"; its low byte 0x1B would be Esc).
int UnicodeToWindows1252(char32_t character);

QString QStringFromWindows1252(const std::string& text);
// Characters the code page lacks become "?".
std::string Windows1252FromQString(const QString& text);

// The border to the rest of the system: names of files and the terminal speak
// UTF-8 on this platform, the program's texts Windows-1252. Every text
// crosses it once, through one of these two.
// UTF-8 into Windows-1252: characters the code page lacks and bytes that are
// no UTF-8 become "?".
std::string Windows1252FromUtf8(const std::string& utf8);
std::string Utf8FromWindows1252(const std::string& windows1252);
