// World-to-screen mapping, lines from a current point, the running text
// output through the text cursor, the title screen and the file test.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>

#include "base/Errors.h"
#include "base/Translation.h"
#include "files/OutputFile.h"
#include "graphics/DrawingKernel.h"

int32_t ViewportLeft = 0, ViewportRight = 0, ViewportTop = 0, ViewportBottom = 0;
long double WindowXMin = 0, WindowXMax = 0, WindowYMin = 0, WindowYMax = 0;
long double ScaleX = 0, ScaleY = 0;
int32_t CurrentX = 0, CurrentY = 0;
int32_t TextCursorX = 0, TextCursorY = 0;

namespace {

// Screen coordinates beyond this magnitude (also NaN) come back as this value.
constexpr long double ScreenLimit = 2147483647.0L;
constexpr int32_t ScreenLimitPixel = std::numeric_limits<int32_t>::max();

// Title screen fonts: the title and subtitle 16-point bold, the rest 12-point.
constexpr int32_t TitleFontSize = 16;
constexpr int32_t BodyFontSize = 12;

int32_t ToScreen(long double v)
{
    if (!(std::fabs(v) < ScreenLimit))
        return ScreenLimitPixel;
    // Halves to even. rint rounds as nearbyint does; it only may raise the
    // inexact flag, which nothing reads, and spares glibc's save and restore
    // of the floating-point environment on every map point.
    return static_cast<int32_t>(std::rint(v));
}

std::string FormatReal(long double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%Lg", v);
    return text;
}

void StripCarriageReturn(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

}  // namespace

void SetViewport(int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    ViewportLeft = left;
    ViewportRight = right;
    ViewportTop = top;
    ViewportBottom = bottom;
}

void SetWindow(long double xmin, long double xmax, long double ymin, long double ymax)
{
    // The division by zero would go unnoticed in C++; the mapping is left as it was.
    if (xmin == xmax || ymin == ymax)
        throw ArithmeticError(Filled(Tr("WorldText",
                                        "Division durch null: das Weltfenster x %1 bis %2, y %3 bis %4 "
                                        "hat keine Breite oder keine Höhe."),
                                     {FormatReal(xmin), FormatReal(xmax), FormatReal(ymin), FormatReal(ymax)}));
    WindowXMin = xmin;
    WindowXMax = xmax;
    WindowYMin = ymin;
    WindowYMax = ymax;
    ScaleX = static_cast<long double>(int64_t{ViewportRight} - ViewportLeft) / (xmax - xmin);
    ScaleY = static_cast<long double>(int64_t{ViewportBottom} - ViewportTop) / (ymax - ymin);
}

int32_t WorldToScreenX(long double x)
{
    return ToScreen((x - WindowXMin) * ScaleX + ViewportLeft);
}

int32_t WorldToScreenY(long double y)
{
    return ToScreen((WindowYMax - y) * ScaleY + ViewportTop);
}

TWorldPoint ScreenToWorld(int32_t x, int32_t y)
{
    return TWorldPoint{(x - static_cast<long double>(ViewportLeft)) / ScaleX + WindowXMin,
                       WindowYMax - (y - static_cast<long double>(ViewportTop)) / ScaleY};
}

long double WorldPixelWidth()
{
    return 1 / std::fabs(ScaleX);
}

void MoveTo(int32_t x, int32_t y)
{
    CurrentX = x;
    CurrentY = y;
}

void LineTo(int32_t x, int32_t y, int32_t index)
{
    DrawLine(CurrentX, CurrentY, x, y, index);
    MoveTo(x, y);
}

void SetTextCursor(int32_t x, int32_t y)
{
    TextCursorX = x;
    TextCursorY = y;
}

void WriteText(const std::string& text)
{
    const int32_t width = TextWidth(text);
    if (int64_t{TextCursorX} + width > MaxX()) {
        TextCursorX = CharWidth;
        TextCursorY += CharHeight;
    }
    OutTextXY(TextCursorX, TextCursorY + CharHeight, text, 0);
    TextCursorX += width;
}

void WriteTextLine(const std::string& text)
{
    OutTextXY(TextCursorX, TextCursorY, text, 0);
    TextCursorX = CharWidth;
    if (TextCursorY < ScreenHeight)
        TextCursorY += CharHeight;
}

void ShowHeader(const std::string& file, const std::string& font, const std::string& version, int32_t index)
{
    if (!FileExists(file))
        return;
    SetTextCursor(0, 2 * CharHeight);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw IoError(Filled(Tr("WorldText", "Die Titeldatei %1 kann nicht gelesen werden: %2"),
                             {QuotedFileName(file), FileErrorReason(errno)}));
    const std::vector<std::string> lines = ReadVisibleTitleLines(in, TitleScreenCapacity());
    if (in.bad())
        throw IoError(
            Filled(Tr("WorldText", "Die Titeldatei %1 ließ sich nicht zu Ende lesen."), {QuotedFileName(file)}));
    const int32_t middle = MaxX() / 2;
    int32_t y = 0;
    int32_t lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        if (lineNumber == 1) {
            SetFont(font, TitleFontSize, 1);
            SetTextJustify(1, 0);
            y = 2 * CharHeight;
            OutTextXY(middle, y, line, index);
        } else if (lineNumber == 2) {
            y += CharHeight;
            OutTextXY(middle, y, line, index);
            SetFont(font, BodyFontSize, 0);
            y += CharHeight;
            OutTextXY(middle, y, Filled(Tr("WorldText", "(Version: %1)"), {version}), index);
            SetTextCursor(0, y + CharHeight);
            SetTextJustify(0, 0);
        } else {
            y += CharHeight;
            OutTextXY(0, y, line, index);
            SetTextCursor(0, y + CharHeight);
        }
    }
}

TTitleCapacity TitleScreenCapacity()
{
    // A character is at least one pixel wide and a line at least one high.
    TTitleCapacity c;
    c.Lines = static_cast<std::size_t>(ScreenHeight / std::max(1, CharHeight)) + 3;
    c.LineBytes = static_cast<std::size_t>(std::max(1, ScreenWidth));
    return c;
}

std::vector<std::string> ReadVisibleTitleLines(std::istream& in, const TTitleCapacity& capacity)
{
    // Everything the screen could show, line ends included; never more.
    const std::size_t budget = capacity.Lines * (capacity.LineBytes + 2);
    std::string bytes(budget, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(budget));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::vector<std::string> lines;
    std::string_view rest = bytes;
    while (!rest.empty() && lines.size() < capacity.Lines) {
        const std::size_t end = rest.find('\n');
        std::string line(rest.substr(0, std::min(end, capacity.LineBytes)));
        StripCarriageReturn(line);
        lines.push_back(std::move(line));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return lines;
}

void InitGraphics(const std::string& font, int32_t size, int32_t bold)
{
    SetFont(font, size, bold);
    ClearScreen();
}

bool FileExists(const std::string& name)
{
    // Only a regular file: a folder opens on Linux too but cannot be read as a
    // file, and opening a named pipe would wait for a writer.
    std::error_code error;
    if (name.empty() || !std::filesystem::is_regular_file(name, error))
        return false;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}
