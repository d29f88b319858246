#include "views/TextPanel.h"

#include <algorithm>

#include "graphics/DrawingKernel.h"

namespace {

// Text columns a sample takes in front of its line: the square and a blank.
constexpr size_t SwatchColumns = 2;

// The lines set at the kernel's current font in a box of the given inner size.
TPanelLayout SetLines(const std::vector<TPanelLine>& lines, int32_t innerWidth, int32_t innerHeight)
{
    TPanelLayout layout;
    const size_t columns = CharWidth > 0 ? static_cast<size_t>(std::max(innerWidth, 0) / CharWidth) : 0;
    const size_t rows = CharHeight > 0 ? static_cast<size_t>(std::max(innerHeight, 0) / CharHeight) : 0;
    for (const TPanelLine& line : lines) {
        const bool sample = line.Swatch >= 0;
        const size_t room = sample && columns > SwatchColumns ? columns - SwatchColumns : columns;
        const size_t indent = sample ? 0 : 2;
        std::vector<std::string> pieces = WrapLine(line.Text, room, indent);
        if (!line.Widest.empty())
            pieces.resize(std::max(pieces.size(), WrapLine(line.Widest, room, indent).size()));
        bool first = true;
        for (const std::string& piece : pieces) {
            TPanelLine set{piece, line.Color, first ? line.Swatch : -1};
            layout.Lines.push_back({set, sample});
            first = false;
        }
        if (line.Text.empty())
            layout.Lines.push_back({TPanelLine{"", line.Color, line.Swatch}, sample});
    }
    if (layout.Lines.size() > rows) {
        layout.Lines.resize(rows);
        layout.Complete = false;
    }
    return layout;
}

}  // namespace

std::vector<std::string> WrapLine(const std::string& line, size_t columns, size_t indentation)
{
    std::vector<std::string> out;
    std::string rest = line;
    bool first = true;
    if (columns == 0)
        return out;
    while (!rest.empty()) {
        const std::string indent = first ? "" : std::string(indentation, ' ');
        const size_t room = columns > indent.size() ? columns - indent.size() : 1;
        if (rest.size() <= room) {
            out.push_back(indent + rest);
            break;
        }
        size_t cut = rest.rfind(' ', room);
        if (cut == std::string::npos || cut == 0)
            cut = room;
        out.push_back(indent + rest.substr(0, cut));
        rest = rest.substr(cut);
        rest.erase(0, rest.find_first_not_of(' '));
        first = false;
    }
    return out;
}

TPanelLayout ArrangePanel(const TPanelBox& box, const std::vector<TPanelLine>& lines, int32_t largestSize)
{
    const TTextStateKeeper keep;
    const int32_t innerWidth = box.Width() - 2 * PanelPadding;
    const int32_t innerHeight = box.Height() - 2 * PanelPadding;
    TPanelLayout layout;
    for (int32_t size = std::max(largestSize, SmallestPanelFontSize); size >= SmallestPanelFontSize; --size) {
        SetFont(PanelFontName, size, 0);
        layout = SetLines(lines, innerWidth, innerHeight);
        layout.FontSize = size;
        if (layout.Complete)
            break;
    }
    return layout;
}

void DrawTextPanel(const TPanelBox& box, const TPanelLayout& layout, int32_t background)
{
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    const TTextStateKeeper keep;
    SetLineWidth(1);
    SetFillStyle(255, background, background);
    Bar(box.Left, box.Top, box.Width(), box.Height());
    if (layout.FontSize <= 0)
        return;
    SetFont(PanelFontName, layout.FontSize, 0);
    SetTextJustify(0, 2);
    SetTextBackground(-1);
    const int32_t left = box.Left + PanelPadding;
    const int32_t textAfterSwatch = left + static_cast<int32_t>(SwatchColumns) * CharWidth;
    // The sample: a square a little smaller than a line, centred in it.
    const int32_t side = std::max(CharHeight - 6, 3);
    int32_t row = box.Top + PanelPadding;
    for (const auto& set : layout.Lines) {
        if (set.Line.Swatch >= 0) {
            SetFillStyle(255, set.Line.Swatch, set.Line.Swatch);
            Bar(left, row + (CharHeight - side) / 2, side, side);
        }
        OutTextXY(set.AfterSwatch ? textAfterSwatch : left, row, set.Line.Text, set.Line.Color);
        row += CharHeight;
    }
}
