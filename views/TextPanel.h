#pragma once
// A panel of text lines on a dark background, as the status column and the
// help page show them: the lines wrapped to the panel's width, in the largest
// font size that lets them all fit, each line in its own colour and with an
// optional colour sample (a small square) in front of it. Drawing a panel
// leaves the font, the text justification and the text background as it
// found them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "graphics/DrawingKernel.h"

struct TPanelLine {
    TPanelLine() = default;
    TPanelLine(std::string text, int32_t color, int32_t swatch = -1, std::string widest = {})
        : Text(std::move(text)), Color(color), Swatch(swatch), Widest(std::move(widest))
    {
    }
    std::string Text;     // Windows-1252
    int32_t Color = 0;    // colour index of the text
    int32_t Swatch = -1;  // colour index of the sample in front, -1 for none
    // The longest text a line with a changing value can take: the line keeps
    // the rows that one needs, so that the lines below do not move.
    std::string Widest;
};

// A rectangle of the screen, edges included.
struct TPanelBox {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Width() const { return Right - Left + 1; }
    int32_t Height() const { return Bottom - Top + 1; }
};

// Font, justification and text background as they were, put back on leaving.
class TTextStateKeeper {
public:
    TTextStateKeeper()
        : font_(CurrentFontSetting()),
          horizontal_(HorizontalJustify),
          vertical_(VerticalJustify),
          background_(TextBackground)
    {
    }
    ~TTextStateKeeper()
    {
        SetFont(font_.Name, font_.Size, font_.Bold);
        SetTextJustify(horizontal_, vertical_);
        SetTextBackground(background_);
    }
    TTextStateKeeper(const TTextStateKeeper&) = delete;
    TTextStateKeeper& operator=(const TTextStateKeeper&) = delete;

private:
    TFontSetting font_;
    uint8_t horizontal_, vertical_;
    int32_t background_;
};

inline constexpr char PanelFontName[] = "Courier";
inline constexpr int32_t PanelPadding = 6;  // pixels between the box's edge and the text
inline constexpr int32_t SmallestPanelFontSize = 7;

// Breaks a line at blanks so that no piece is longer than `columns` (a word
// longer than that is cut); continuation pieces are indented by `indent` blanks.
std::vector<std::string> WrapLine(const std::string& line, size_t columns, size_t indent = 2);

// How the lines are set in a box: the font size and the wrapped lines with
// their colours (a sample only in front of a line's first piece; the pieces
// of a line with a sample all start where its text starts).
struct TPanelLayout {
    struct TSetLine {
        TPanelLine Line;
        bool AfterSwatch = false;  // starts where the text of a line with a sample starts
    };
    int32_t FontSize = 0;
    std::vector<TSetLine> Lines;
    bool Complete = true;  // false when lines were left off
};
// The largest size from largestSize down to SmallestPanelFontSize at which the
// wrapped lines fit the box (inside the padding); the smallest when none does,
// with the lines that do not fit left off. Measures with the kernel's font.
TPanelLayout ArrangePanel(const TPanelBox& box, const std::vector<TPanelLine>& lines, int32_t largestSize);
// Fills the box with the background colour and writes the arranged lines.
void DrawTextPanel(const TPanelBox& box, const TPanelLayout& layout, int32_t background);
