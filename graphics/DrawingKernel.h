#pragma once
// The drawing kernel: the colour table and its 16-colour palette, the drawing
// primitives in screen pixels (origin top left, y down), the world-to-screen
// mapping, running text output through a text cursor, the title screen and the
// file test. The kernel owns the picture (an off-screen QImage of the screen's
// size); the main window only shows it. Every drawn pixel carries exactly a
// colour of the table: nothing is anti-aliased. Texts are Windows-1252 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "graphics/DiscClip.h"

class QImage;

// ---- picture ---------------------------------------------------------------
// Creates the picture (white) of the given size; the main window does this at
// creation with the screen's size, batch runs and tests with any size.
// ScreenWidth and ScreenHeight become the picture's size. A picture that
// cannot be allocated raises std::runtime_error (German) and keeps the old one.
void CreateSurface(int32_t width, int32_t height);
extern int32_t ScreenWidth, ScreenHeight;
// The size of the window that shows the picture, when one does; MaxX and MaxY
// stay within it. The main window sets it while it exists; null otherwise.
using TShownSize = bool (*)(int32_t& width, int32_t& height);
void SetShownSize(TShownSize shownSize);
// The status text that the main window's caption shows after ": "; ClearScreen
// empties it.
extern std::string StatusText;
// The picture, for reading (snapshots, tests). Drawing goes through the
// primitives, which record the changed area for the window.
QImage& Surface();
// The region touched since the last call (for the window's repaint), as
// left, top, right, bottom inclusive; false when nothing changed.
bool TakeDirtyRect(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);
// Back to the values at kernel start (tests, batch runs): empty colour table,
// colour variables 0, initial font, zero mapping and cursors. The picture stays.
void ResetDrawingState();
// CharWidth and CharHeight from the current font (window creation).
void MeasureCurrentFont();
// The installed font family drawn for a requested name: "Courier" is always
// Liberation Mono, "MS Sans Serif" and "Arial" Liberation Sans, "Times New
// Roman" Liberation Serif; other names are passed to the font system as they are.
std::string InstalledFontFamily(const std::string& name);

// ---- colour table ----------------------------------------------------------
struct TPaletteEntry {
    uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;
};
extern std::array<uint32_t, 256> ColorTable;       // QRgb the picture stores per index
extern std::array<TPaletteEntry, 256> PaletteRGB;  // nominal colour per index

extern int32_t ColorBlack, ColorBlue, ColorGreen, ColorCyan, ColorRed, ColorMagenta, ColorBrown, ColorLightGray,
    ColorDarkGray, ColorLightBlue, ColorLightGreen, ColorLightCyan, ColorLightRed, ColorLightMagenta, ColorYellow,
    ColorWhite;

extern uint8_t HorizontalJustify;      // 0 left, 1 centre, 2 right
extern uint8_t VerticalJustify;        // 0 bottom, 1 centre, 2 top
extern int32_t TextBackground;         // colour index behind text, -1 transparent
extern int32_t CharWidth, CharHeight;  // size of "T" in the current font

void SetPaletteEntry(int32_t index, int32_t factor, int32_t red, int32_t green, int32_t blue);
void InitPalette();

// ---- primitives ------------------------------------------------------------
struct TScreenPoint {
    int32_t X = 0, Y = 0;
};

void PutPixel(int32_t x, int32_t y, int32_t index);  // index clamped to 0..255
int32_t PixelColorIndex(int32_t x, int32_t y);       // lowest matching index, else 255
// PixelColorIndex of the `count` pixels from (x1, y) rightwards into out[0..count-1],
// several times faster over a whole row (snapshots).
void PixelColorIndexRow(int32_t y, int32_t x1, int32_t count, uint8_t* out);
void SetColor(int32_t index);
// Lines (DrawLine, LineTo, outlines of Bar) with pen width 1 or less set one
// pixel per column, per row when steeper than 45 degrees, from the start
// towards the end point, which keeps its colour. A wider pen w sets every
// pixel whose centre lies within w / 2 of the segment (for an even w, of the
// segment moved half a pixel up and left): round ends covering both end
// points, so that a polyline has no gaps.
void SetLineWidth(int32_t width);
void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t index);  // end point not set
void SetTextJustify(uint8_t horizontal, uint8_t vertical);
void SetTextBackground(int32_t index);
void OutTextXY(int32_t x, int32_t y, const std::string& text, int32_t index);
int32_t TextWidth(const std::string& text);  // in the current font, pixels
void SetFillStyle(int32_t intensity, int32_t index, int32_t border);
void Bar(int32_t x, int32_t y, int32_t width, int32_t height);
void FillPolygon(int32_t count, const TScreenPoint* points);
void DrawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry);
// Counter-clockwise from start to end angle (degrees); equal rays draw the full circle.
void DrawArc(int32_t cx, int32_t cy, int32_t r, long double startAngle, long double endAngle);
void ClearScreen();
int32_t MaxX();
int32_t MaxY();
void SetFont(const std::string& name, int32_t size, int32_t bold);
// The current font as SetFont takes it, to be put back after a passage drawn
// in another one.
struct TFontSetting {
    std::string Name;
    int32_t Size = 0, Bold = 0;
};
TFontSetting CurrentFontSetting();

// Text straight on the surface, as the map's city names need it: the text
// cell's top-left corner at (left, top), in the current font and font colour,
// the cell filled with the text brush unless it is transparent.
void SetFontColor(int32_t index);
void SetTextTransparent(bool transparent);
void DrawTextAt(int32_t left, int32_t top, const std::string& text);

// ---- world coordinates -----------------------------------------------------
extern int32_t ViewportLeft, ViewportRight, ViewportTop, ViewportBottom;
extern long double WindowXMin, WindowXMax, WindowYMin, WindowYMax;
extern long double ScaleX, ScaleY;
extern int32_t CurrentX, CurrentY;
extern int32_t TextCursorX, TextCursorY;

void SetViewport(int32_t left, int32_t right, int32_t top, int32_t bottom);
// A window of zero width or height raises ArithmeticError.
void SetWindow(long double xmin, long double xmax, long double ymin, long double ymax);
int32_t WorldToScreenX(long double x);  // halves to even; beyond 32 bits: 2147483647
int32_t WorldToScreenY(long double y);
// The inverse of WorldToScreenX and WorldToScreenY: the world point at the
// centre of the pixel (x, y).
TWorldPoint ScreenToWorld(int32_t x, int32_t y);
// The width of one pixel in world units, positive.
long double WorldPixelWidth();
void MoveTo(int32_t x, int32_t y);
void LineTo(int32_t x, int32_t y, int32_t index);

// A disc and a circle about the world point (x, y) with the radius in world
// units, for a window of equal scales on both axes. Up to
// LargestEllipseRadius pixels they are DrawEllipse and DrawArc about the
// rounded centre with the rounded radius. Larger ones are cut to the picture
// in extended precision first (DiscClip.h): the raster engine draws a circle
// as four curves up to 0.03 % of its radius off, and beyond some 65,000
// pixels it fills the wrong side. FillWorldDisc fills in the fill colour of
// SetFillStyle and outlines in its border colour, as DrawEllipse does (a
// large disc only when the border colour differs from the fill);
// DrawWorldCircle draws in the pen's colour and width.
inline constexpr int32_t LargestEllipseRadius = 1024;
void FillWorldDisc(long double x, long double y, long double radius);
void DrawWorldCircle(long double x, long double y, long double radius);

// ---- text output -----------------------------------------------------------
void SetTextCursor(int32_t x, int32_t y);
void WriteText(const std::string& text);
void WriteTextLine(const std::string& text);
// The title screen from the file: at most what the screen can show is read
// (TitleScreenCapacity), so a huge file starts as fast as a small one.
void ShowHeader(const std::string& file, const std::string& font, const std::string& version, int32_t index);
// How many lines of how many bytes the screen can show at most.
struct TTitleCapacity {
    std::size_t Lines = 0, LineBytes = 0;
};
TTitleCapacity TitleScreenCapacity();
// The first capacity.Lines lines, each cut to capacity.LineBytes bytes (a
// CR before the line end dropped), reading at most Lines x (LineBytes + 2)
// bytes of the stream.
std::vector<std::string> ReadVisibleTitleLines(std::istream& in, const TTitleCapacity& capacity);
void InitGraphics(const std::string& font, int32_t size, int32_t bold);
bool FileExists(const std::string& name);
