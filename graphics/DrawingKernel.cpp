#include "graphics/DrawingKernel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "base/Translation.h"
#include "base/Windows1252.h"
#include "graphics/LineRaster.h"

std::array<uint32_t, 256> ColorTable{};
std::array<TPaletteEntry, 256> PaletteRGB{};

int32_t ColorBlack = 0, ColorBlue = 0, ColorGreen = 0, ColorCyan = 0, ColorRed = 0, ColorMagenta = 0, ColorBrown = 0,
        ColorLightGray = 0, ColorDarkGray = 0, ColorLightBlue = 0, ColorLightGreen = 0, ColorLightCyan = 0,
        ColorLightRed = 0, ColorLightMagenta = 0, ColorYellow = 0, ColorWhite = 0;

uint8_t HorizontalJustify = 0;
uint8_t VerticalJustify = 0;
int32_t TextBackground = 0;
int32_t CharWidth = 0, CharHeight = 0;
int32_t ScreenWidth = 0, ScreenHeight = 0;
std::string StatusText;

namespace {

TShownSize ShownSize = nullptr;

// ---- the standard palette ----------------------------------------------------
// Red, green, blue in 6-bit steps (0..63); InitPalette multiplies them by 4.
struct TPaletteColor {
    uint8_t Red, Green, Blue;
};
const TPaletteColor StandardPalette[] = {
    // clang-format off
    {0, 0, 0},    {0, 0, 40},   {0, 40, 0},   {0, 40, 40},   // black, blue, green, cyan
    {40, 7, 7},   {40, 0, 40},  {40, 30, 0},  {49, 49, 49},  // red, magenta, brown, light grey
    {26, 26, 26}, {0, 0, 63},   {9, 63, 9},   {0, 63, 63},   // dark grey, light blue, light green, light cyan
    {63, 10, 10}, {44, 0, 63},  {63, 63, 18}, {63, 63, 63},  // light red, light magenta, yellow, white
    // clang-format on
};
constexpr int32_t PaletteFactor = 4;
constexpr int32_t PaletteSize = static_cast<int32_t>(std::size(StandardPalette));
int32_t* const StandardColorIndex[] = {
    &ColorBlack,    &ColorBlue,         &ColorGreen,    &ColorCyan,      &ColorRed,        &ColorMagenta,
    &ColorBrown,    &ColorLightGray,    &ColorDarkGray, &ColorLightBlue, &ColorLightGreen, &ColorLightCyan,
    &ColorLightRed, &ColorLightMagenta, &ColorYellow,   &ColorWhite,
};
static_assert(std::size(StandardColorIndex) == std::size(StandardPalette));

constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Black = 0xFF000000u;
// SetFillStyle scales the table colour by intensity × 1.15 (in percent here);
// 222 and more give the full colour.
constexpr int64_t FillIntensityPercent = 115;
// The initial font of the surface; InitGraphics replaces it before any text is written.
const char* const InitialFontName = "MS Sans Serif";
constexpr int32_t InitialFontSize = 8;
// A surface's resolution for point sizes: 96 dots per inch, like a usual screen.
constexpr int DotsPerMeter = 3780;

// ---- fonts -------------------------------------------------------------------
// The families a requested name stands for. Pinned to the Liberation fonts
// (Debian: fonts-liberation) so that every machine measures and draws the same
// glyphs; fontconfig's own choice depends on which font packages are installed.
struct TFontAlias {
    const char* Requested;
    const char* Installed;
};
const TFontAlias FontAliases[] = {
    // clang-format off
    {"Courier", "Liberation Mono"},      {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},     {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    // clang-format on
};

// ---- the picture and the surface's pen, brush and font ------------------------
struct TDirtyArea {
    bool Any = false;
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A white picture whose point sizes mean the same on every machine. Its
// format is what SetPaletteEntry relies on.
QImage NewPicture(int32_t width, int32_t height)
{
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture.setDotsPerMeterX(DotsPerMeter);
    picture.setDotsPerMeterY(DotsPerMeter);
    picture.fill(White);
    return picture;
}

struct TSurfaceState {
    QImage Picture = NewPicture(1, 1);  // until CreateSurface: fonts can be measured, nothing crashes
    // Kept active between primitives (a painter per line costs twice as much);
    // ended before the picture is handed out, so nobody can copy it while it paints.
    std::unique_ptr<QPainter> Painter;
    TDirtyArea Dirty;

    QRgb PenColor = Black;
    int32_t PenWidth = 1;
    bool PenSolid = true;
    QRgb BrushColor = White;
    QFont Font;
    QRgb FontColor = Black;
    bool TextTransparent = false;

    QRgb FillColor = White;
    bool FillBorder = true;
    int32_t BorderColor = 0;
};

TSurfaceState& State()
{
    static TSurfaceState state;
    return state;
}

void EndPainting()
{
    auto& painter = State().Painter;
    if (painter) {
        painter->end();
        painter.reset();
    }
}

QPainter& Painter()
{
    auto& s = State();
    if (!s.Painter) {
        s.Painter = std::make_unique<QPainter>(&s.Picture);
        s.Painter->setRenderHint(QPainter::Antialiasing, false);
        s.Painter->setRenderHint(QPainter::TextAntialiasing, false);
        s.Painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    return *s.Painter;
}

// Colour indices outside 0..255 are the caller's error; they are clamped
// instead of reading past the table.
QRgb TableColor(int32_t index)
{
    return ColorTable[static_cast<std::size_t>(std::clamp(index, 0, 255))];
}

// Records that pixels from (left, top) to (right, bottom), inclusive, may have changed.
void MarkDirty(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    auto& s = State();
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, s.Picture.width() - 1);
    bottom = std::min<int64_t>(bottom, s.Picture.height() - 1);
    if (left > right || top > bottom)
        return;
    auto& d = s.Dirty;
    if (!d.Any) {
        d = {true, static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
             static_cast<int32_t>(bottom)};
        return;
    }
    d.Left = std::min(d.Left, static_cast<int32_t>(left));
    d.Top = std::min(d.Top, static_cast<int32_t>(top));
    d.Right = std::max(d.Right, static_cast<int32_t>(right));
    d.Bottom = std::max(d.Bottom, static_cast<int32_t>(bottom));
}

void MarkDirtyAround(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t margin)
{
    MarkDirty(std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin,
              std::max(y1, y2) + margin);
}

bool OnPicture(int64_t x, int64_t y)
{
    const auto& p = State().Picture;
    return x >= 0 && y >= 0 && x < p.width() && y < p.height();
}

QRgb& PixelAt(int64_t x, int64_t y)
{
    return reinterpret_cast<QRgb*>(State().Picture.scanLine(static_cast<int>(y)))[x];
}

QRgb ReadPixel(int64_t x, int64_t y)
{
    return reinterpret_cast<const QRgb*>(State().Picture.constScanLine(static_cast<int>(y)))[x];
}

void WritePixel(int64_t x, int64_t y, QRgb color)
{
    if (!OnPicture(x, y))
        return;
    PixelAt(x, y) = color;
    MarkDirty(x, y, x, y);
}

// numerator / denominator to the nearest integer, halves to the even one. The
// quotient of two integers is exact in 80 bits whenever it is a half, so
// nearbyint sees true halves (1.15 itself would have no exact binary form).
int64_t RoundedQuotient(int64_t numerator, int64_t denominator)
{
    return static_cast<int64_t>(
        std::nearbyint(static_cast<long double>(numerator) / static_cast<long double>(denominator)));
}

// The lowest index whose table colour is `color`, else 255.
int32_t IndexOfColor(QRgb color)
{
    for (int32_t i = 0; i < 256; ++i)
        if (ColorTable[static_cast<std::size_t>(i)] == color)
            return i;
    return 255;
}

// A pen wider than one pixel has round ends and joins, as a wide pen of the
// classic window system has.
QPen CurrentPen()
{
    const auto& s = State();
    if (!s.PenSolid)
        return QPen(Qt::NoPen);
    QPen pen(QColor::fromRgb(s.PenColor), std::max(s.PenWidth, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

int64_t PenMargin()
{
    return std::max(State().PenWidth, 1) / 2 + 1;
}

void FillRectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2, QRgb color)
{
    // (x1, y1) included, (x2, y2) excluded; cut to the picture so that no
    // coordinate leaves the 32-bit range of QRect.
    const auto& p = State().Picture;
    const int64_t left = std::max<int64_t>(std::min(x1, x2), 0);
    const int64_t top = std::max<int64_t>(std::min(y1, y2), 0);
    const int64_t right = std::min<int64_t>(std::max(x1, x2), p.width());
    const int64_t bottom = std::min<int64_t>(std::max(y1, y2), p.height());
    if (left >= right || top >= bottom)
        return;
    Painter().fillRect(QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                             static_cast<int>(bottom - top)),
                       QColor::fromRgb(color));
    MarkDirty(left, top, right - 1, bottom - 1);
}

// A round-capped line of a pen too wide to rasterise here.
void PaintLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    QPainter& painter = Painter();
    painter.setPen(CurrentPen());
    painter.drawLine(
        QLineF(static_cast<qreal>(x1), static_cast<qreal>(y1), static_cast<qreal>(x2), static_cast<qreal>(y2)));
    MarkDirtyAround(x1, y1, x2, y2, PenMargin());
}

// A line in the current pen; a one-pixel line leaves its end point as it was.
void StrokeLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    auto& s = State();
    if (!s.PenSolid || (x1 == x2 && y1 == y2))
        return;
    const int64_t width = std::max(s.PenWidth, 1);
    if (width > MaxRasterPenWidth) {
        PaintLine(x1, y1, x2, y2);
        return;
    }
    const TRasterBox set = RasterizeLine(s.Picture, s.PenColor, x1, y1, x2, y2, width);
    if (set.Any)
        MarkDirty(set.Left, set.Top, set.Right, set.Bottom);
}

// The box from (left, top) to (right, bottom), right and bottom excluded, as
// QPainter's ellipse rectangle: with a one-pixel pen drawEllipse covers
// exactly that box.
QRectF EllipseBox(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return QRectF(static_cast<qreal>(left), static_cast<qreal>(top), static_cast<qreal>(right - left - 1),
                  static_cast<qreal>(bottom - top - 1));
}

// Measured on the picture itself, so that measuring and drawing agree.
QFontMetrics CurrentMetrics()
{
    return QFontMetrics(State().Font, &State().Picture);
}

QFont MakeFont(const std::string& name, int32_t size, bool bold)
{
    QFont font(QString::fromStdString(InstalledFontFamily(name)));
    font.setPointSize(std::max(size, 1));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void UseFont(const QFont& font)
{
    State().Font = font;
    const QFontMetrics metrics = CurrentMetrics();
    CharWidth = metrics.horizontalAdvance(QStringLiteral("T"));
    CharHeight = metrics.height();
}

// The text with its cell's top-left corner at (left, top) in the font colour;
// the cell is first filled with `background` unless that is null.
void DrawTextCell(int64_t left, int64_t top, const QString& text, const QRgb* background)
{
    const auto& s = State();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = CurrentMetrics();
    const int64_t width = metrics.horizontalAdvance(text);
    const int64_t height = metrics.height();
    if (background)
        FillRectangle(left, top, left + width, top + height, *background);
    // Glyphs may reach out of their cell (overhangs, accents); a cell far off
    // the picture is skipped before QPainter sees its coordinates.
    const QRect ink = metrics.boundingRect(text);
    const int64_t inkLeft = left + std::min(ink.left(), 0);
    const int64_t inkTop = top + std::min<int64_t>(metrics.ascent() + ink.top(), 0);
    const int64_t inkRight = left + std::max<int64_t>(ink.right(), width);
    const int64_t inkBottom = top + std::max<int64_t>(metrics.ascent() + ink.bottom(), height);
    if (inkRight < 0 || inkBottom < 0 || inkLeft >= s.Picture.width() || inkTop >= s.Picture.height())
        return;
    QPainter& painter = Painter();
    painter.setFont(s.Font);
    painter.setPen(QColor::fromRgb(s.FontColor));
    painter.drawText(QPointF(static_cast<qreal>(left), static_cast<qreal>(top + metrics.ascent())), text);
    MarkDirty(inkLeft, inkTop, inkRight, inkBottom);
}

}  // namespace

// ---- picture ---------------------------------------------------------------

void CreateSurface(int32_t width, int32_t height)
{
    EndPainting();
    auto& s = State();
    QImage picture = NewPicture(width, height);
    // Qt answers a picture it cannot allocate with a null image, which no
    // drawing may touch; the old picture stays.
    if (picture.isNull())
        throw std::runtime_error(Filled(
            Tr("DrawingKernel",
               "Für ein Bild von %1 x %2 Pixeln (%3 MB) reicht der "
               "Arbeitsspeicher nicht; bitte eine kleinere Bildgröße wählen."),
            {std::to_string(width), std::to_string(height), std::to_string(int64_t{width} * height * 4 / (1 << 20))}));
    s.Picture = std::move(picture);
    s.Dirty = {};
    ScreenWidth = s.Picture.width();
    ScreenHeight = s.Picture.height();
    MarkDirty(0, 0, ScreenWidth - 1, ScreenHeight - 1);
}

QImage& Surface()
{
    EndPainting();
    return State().Picture;
}

bool TakeDirtyRect(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom)
{
    auto& d = State().Dirty;
    if (!d.Any)
        return false;
    left = d.Left;
    top = d.Top;
    right = d.Right;
    bottom = d.Bottom;
    d.Any = false;
    return true;
}

void ResetDrawingState()
{
    auto& s = State();
    ColorTable.fill(0);
    PaletteRGB.fill(TPaletteEntry{});
    for (int32_t* index : StandardColorIndex)
        *index = 0;
    HorizontalJustify = VerticalJustify = 0;
    TextBackground = 0;
    CharWidth = CharHeight = 0;
    s.PenColor = Black;
    s.PenWidth = 1;
    s.PenSolid = true;
    s.BrushColor = White;
    s.FontColor = Black;
    s.TextTransparent = false;
    s.FillColor = White;
    s.FillBorder = true;
    s.BorderColor = 0;
    s.Font = MakeFont(InitialFontName, InitialFontSize, false);
    ViewportLeft = ViewportRight = ViewportTop = ViewportBottom = 0;
    WindowXMin = WindowXMax = WindowYMin = WindowYMax = 0;
    ScaleX = ScaleY = 0;
    CurrentX = CurrentY = 0;
    TextCursorX = TextCursorY = 0;
}

void MeasureCurrentFont()
{
    UseFont(State().Font);
}

std::string InstalledFontFamily(const std::string& name)
{
    for (const auto& alias : FontAliases)
        if (QString::fromLatin1(alias.Requested).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            return alias.Installed;
    return name;
}

// ---- colour table ----------------------------------------------------------

void SetPaletteEntry(int32_t index, int32_t factor, int32_t red, int32_t green, int32_t blue)
{
    if (index < 0 || index > 255)
        return;
    // Products beyond a byte are the caller's error; they saturate instead of
    // spilling into the neighbouring channel.
    const auto channel = [factor](int32_t v) {
        return static_cast<uint8_t>(std::clamp<int64_t>(int64_t{factor} * v, 0, 255));
    };
    const uint8_t r = channel(red), g = channel(green), b = channel(blue);
    // The picture is always Format_RGB32 (NewPicture), which stores every
    // 8-bit colour exactly, opaque: the value qRgb gives.
    ColorTable[static_cast<std::size_t>(index)] = qRgb(r, g, b);
    PaletteRGB[static_cast<std::size_t>(index)] = TPaletteEntry{b, g, r, 0};
}

void InitPalette()
{
    for (int32_t i = 0; i < 256; ++i) {
        const auto& c = StandardPalette[i % PaletteSize];
        SetPaletteEntry(i, PaletteFactor, c.Red, c.Green, c.Blue);
    }
    for (int32_t i = 0; i < PaletteSize; ++i)
        *StandardColorIndex[i] = i;
    SetPaletteEntry(ColorWhite, 1, 255, 255, 255);
    SetTextBackground(ColorWhite);
}

// ---- primitives ------------------------------------------------------------

void PutPixel(int32_t x, int32_t y, int32_t index)
{
    WritePixel(x, y, TableColor(index));
}

int32_t PixelColorIndex(int32_t x, int32_t y)
{
    return OnPicture(x, y) ? IndexOfColor(ReadPixel(x, y)) : 255;
}

void PixelColorIndexRow(int32_t y, int32_t x1, int32_t count, uint8_t* out)
{
    if (count <= 0)
        return;
    std::fill(out, out + count, uint8_t{255});
    const QImage& picture = State().Picture;
    if (y < 0 || y >= picture.height())
        return;
    const int64_t from = std::max<int64_t>(x1, 0);
    const int64_t to = std::min<int64_t>(int64_t{x1} + count, picture.width());
    const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    // Neighbouring pixels mostly share their colour: one search per run.
    QRgb runColor = 0;
    uint8_t runIndex = 0;
    bool inRun = false;
    for (int64_t x = from; x < to; ++x) {
        if (!inRun || row[x] != runColor) {
            runColor = row[x];
            runIndex = static_cast<uint8_t>(IndexOfColor(runColor));
            inRun = true;
        }
        out[x - x1] = runIndex;
    }
}

void SetColor(int32_t index)
{
    State().PenColor = TableColor(index);
}

void SetLineWidth(int32_t width)
{
    State().PenWidth = width;
}

void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t index)
{
    State().PenColor = TableColor(index);
    StrokeLine(x1, y1, x2, y2);
}

void SetTextJustify(uint8_t horizontal, uint8_t vertical)
{
    HorizontalJustify = horizontal;
    VerticalJustify = vertical;
}

void SetTextBackground(int32_t index)
{
    TextBackground = index;
}

void OutTextXY(int32_t x, int32_t y, const std::string& text, int32_t index)
{
    const QString unicode = QStringFromWindows1252(text);
    const QFontMetrics metrics = CurrentMetrics();
    const int64_t width = metrics.horizontalAdvance(unicode);
    const int64_t height = metrics.height();
    State().FontColor = TableColor(index);
    int64_t left = x;
    if (HorizontalJustify == 1)
        left -= width / 2;
    else if (HorizontalJustify == 2)
        left -= width;
    int64_t top = y;
    if (VerticalJustify == 0)
        top -= height;
    else if (VerticalJustify == 1)
        top -= height / 2;
    const QRgb background = TableColor(TextBackground);
    DrawTextCell(left, top, unicode, TextBackground == -1 ? nullptr : &background);
}

int32_t TextWidth(const std::string& text)
{
    return CurrentMetrics().horizontalAdvance(QStringFromWindows1252(text));
}

void SetFillStyle(int32_t intensity, int32_t index, int32_t border)
{
    auto& s = State();
    const int64_t k = std::min<int64_t>(RoundedQuotient(int64_t{intensity} * FillIntensityPercent, 100), 255);
    const QRgb full = TableColor(index);
    const auto scaled = [k](int channel) {
        return static_cast<int>(std::clamp<int64_t>(RoundedQuotient(channel * k, 255), 0, 255));
    };
    s.FillColor = qRgb(scaled(qRed(full)), scaled(qGreen(full)), scaled(qBlue(full)));
    s.BrushColor = s.FillColor;
    s.FillBorder = border != index;
    s.BorderColor = border;
}

void Bar(int32_t x, int32_t y, int32_t width, int32_t height)
{
    auto& s = State();
    const int64_t left = x, top = y, right = int64_t{x} + width, bottom = int64_t{y} + height;
    FillRectangle(left, top, right, bottom, s.FillColor);
    if (!s.FillBorder)
        return;
    const bool penSolid = s.PenSolid;
    s.PenSolid = true;
    s.PenColor = TableColor(s.BorderColor);
    StrokeLine(left, top, right, top);
    StrokeLine(right, top, right, bottom);
    StrokeLine(right, bottom, left, bottom);
    StrokeLine(left, bottom, left, top);
    s.PenSolid = penSolid;
}

void FillPolygon(int32_t count, const TScreenPoint* points)
{
    auto& s = State();
    if (count <= 0 || !points)
        return;
    QPolygonF polygon;
    polygon.reserve(count);
    int64_t left = points[0].X, right = points[0].X, top = points[0].Y, bottom = points[0].Y;
    for (int32_t i = 0; i < count; ++i) {
        polygon << QPointF(points[i].X, points[i].Y);
        left = std::min<int64_t>(left, points[i].X);
        right = std::max<int64_t>(right, points[i].X);
        top = std::min<int64_t>(top, points[i].Y);
        bottom = std::max<int64_t>(bottom, points[i].Y);
    }
    QPainter& painter = Painter();
    painter.setPen(s.FillBorder ? CurrentPen() : QPen(Qt::NoPen));
    painter.setBrush(QColor::fromRgb(s.FillColor));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    MarkDirty(left - PenMargin(), top - PenMargin(), right + PenMargin(), bottom + PenMargin());
}

void DrawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry)
{
    auto& s = State();
    const int64_t ax = std::abs(int64_t{rx}), ay = std::abs(int64_t{ry});
    if (ax == 0 || ay == 0)
        return;
    const int64_t left = cx - ax, top = cy - ay, right = cx + ax, bottom = cy + ay;
    QPainter& painter = Painter();
    QPen pen = CurrentPen();
    if (s.PenSolid)
        pen.setColor(QColor::fromRgb(TableColor(s.BorderColor)));
    painter.setPen(pen);
    painter.setBrush(QColor::fromRgb(s.BrushColor));
    painter.drawEllipse(EllipseBox(left, top, right, bottom));
    MarkDirty(left - PenMargin(), top - PenMargin(), right + PenMargin(), bottom + PenMargin());
}

void DrawArc(int32_t cx, int32_t cy, int32_t r, long double startAngle, long double endAngle)
{
    const int64_t radius = std::abs(int64_t{r});
    if (radius == 0 || !State().PenSolid)
        return;
    // The rays run through points 100 pixels from the centre, rounded to
    // whole pixels; the arc's angles are those of the rounded points.
    constexpr long double RayLength = 100.0L;
    constexpr long double Degree = std::numbers::pi_v<long double> / 180.0L;
    const auto rayAngle = [&](long double angle) {
        const long double dx = std::nearbyint(RayLength * std::cos(angle * Degree));
        const long double dy = std::nearbyint(RayLength * std::sin(angle * Degree));
        return std::atan2(dy, dx) / Degree;
    };
    const long double from = rayAngle(startAngle);
    long double span = rayAngle(endAngle) - from;
    if (!std::isfinite(span))
        return;  // an angle that is no number has no ray
    if (span <= 0)
        span += 360.0L;

    const int64_t left = cx - radius, top = cy - radius, right = cx + radius, bottom = cy + radius;
    QPainter& painter = Painter();
    painter.setPen(CurrentPen());
    painter.setBrush(Qt::NoBrush);
    // The arc is the circle's outline seen through a wedge, so that an arc and
    // the full circle hit the same pixels (QPainter::drawArc rasterises a
    // slightly different curve). Coinciding rays give the whole circle.
    const bool fullCircle = span >= 360.0L;
    if (!fullCircle) {
        const long double reach = 2.0L * static_cast<long double>(radius + PenMargin() + 2);
        QPolygonF wedge;
        wedge << QPointF(cx, cy);
        constexpr int Steps = 8;  // at most 45 degrees apart: the wedge covers the circle
        for (int i = 0; i <= Steps; ++i) {
            const long double a = (from + span * i / Steps) * Degree;
            wedge << QPointF(static_cast<qreal>(cx + reach * std::cos(a)),
                             static_cast<qreal>(cy - reach * std::sin(a)));
        }
        QPainterPath clip;
        clip.addPolygon(wedge);
        painter.setClipPath(clip);
    }
    painter.drawEllipse(EllipseBox(left, top, right, bottom));
    if (!fullCircle)
        painter.setClipping(false);
    MarkDirty(left - PenMargin(), top - PenMargin(), right + PenMargin(), bottom + PenMargin());
}

namespace {

// How far the chords of a large disc or circle may stray from it, in pixels.
constexpr long double ChordTolerancePixels = 1.0L / 16;
// Beyond the picture by this many pixels, so that no cut edge shows.
constexpr long double CutMarginPixels = 2;

long double ScreenXOf(long double x)
{
    return (x - WindowXMin) * ScaleX + ViewportLeft;
}

long double ScreenYOf(long double y)
{
    return (WindowYMax - y) * ScaleY + ViewportTop;
}

// The picture with its margin, in world coordinates.
TWorldRect PictureInWorld()
{
    const auto& p = State().Picture;
    const long double first = -0.5L - CutMarginPixels;
    const long double lastX = p.width() - 0.5L + CutMarginPixels, lastY = p.height() - 0.5L + CutMarginPixels;
    const auto worldX = [](long double sx) { return (sx - ViewportLeft) / ScaleX + WindowXMin; };
    const auto worldY = [](long double sy) { return WindowYMax - (sy - ViewportTop) / ScaleY; };
    const long double x1 = worldX(first), x2 = worldX(lastX), y1 = worldY(first), y2 = worldY(lastY);
    return TWorldRect{std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

// The radius in whole pixels as DrawEllipse and DrawArc take it. A window far
// off the picture saturates WorldToScreenX; the difference is then cut to
// the range of the small discs.
int32_t EllipseRadius(long double radius)
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{WorldToScreenX(radius)} - WorldToScreenX(0),
                                                    -LargestEllipseRadius - 1, LargestEllipseRadius + 1));
}

bool DrawnAsEllipse(long double radius)
{
    return std::fabs(radius * ScaleX) <= LargestEllipseRadius;
}

}  // namespace

void FillWorldDisc(long double x, long double y, long double radius)
{
    if (DrawnAsEllipse(radius)) {
        const int32_t r = EllipseRadius(radius);
        DrawEllipse(WorldToScreenX(x), WorldToScreenY(y), r, r);
        return;
    }
    auto& s = State();
    const std::vector<TWorldPoint> corners =
        DiscInRectangle({x, y}, radius, PictureInWorld(), ChordTolerancePixels * WorldPixelWidth());
    if (corners.empty())
        return;
    // In the painter's coordinates a pixel's centre lies half a pixel right
    // of and below its corner.
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(corners.size()));
    for (const TWorldPoint& c : corners)
        polygon << QPointF(static_cast<qreal>(ScreenXOf(c.X) + 0.5L), static_cast<qreal>(ScreenYOf(c.Y) + 0.5L));
    QPainter& painter = Painter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(s.BrushColor));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    const QRectF box = polygon.boundingRect();
    MarkDirty(static_cast<int64_t>(std::floor(box.left())), static_cast<int64_t>(std::floor(box.top())),
              static_cast<int64_t>(std::ceil(box.right())), static_cast<int64_t>(std::ceil(box.bottom())));
    if (!s.PenSolid || !s.FillBorder)
        return;
    const QRgb pen = s.PenColor;
    s.PenColor = TableColor(s.BorderColor);
    DrawWorldCircle(x, y, radius);
    s.PenColor = pen;
}

void DrawWorldCircle(long double x, long double y, long double radius)
{
    if (DrawnAsEllipse(radius)) {
        DrawArc(WorldToScreenX(x), WorldToScreenY(y), EllipseRadius(radius), 0, 360);
        return;
    }
    const std::vector<TWorldPoint> ends =
        CircleInRectangle({x, y}, radius, PictureInWorld(), ChordTolerancePixels * WorldPixelWidth());
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        StrokeLine(WorldToScreenX(ends[i].X), WorldToScreenY(ends[i].Y), WorldToScreenX(ends[i + 1].X),
                   WorldToScreenY(ends[i + 1].Y));
}

void ClearScreen()
{
    StatusText.clear();
    const auto& p = State().Picture;
    FillRectangle(0, 0, p.width(), p.height(), White);
}

int32_t MaxX()
{
    const int32_t width = State().Picture.width();
    int32_t shownWidth = 0, shownHeight = 0;
    if (ShownSize && ShownSize(shownWidth, shownHeight))
        return std::min(shownWidth, width) - 1;
    return width - 1;
}

int32_t MaxY()
{
    const int32_t height = State().Picture.height();
    int32_t shownWidth = 0, shownHeight = 0;
    if (ShownSize && ShownSize(shownWidth, shownHeight))
        return std::min(shownHeight, height) - 1;
    return height - 1;
}

void SetFont(const std::string& name, int32_t size, int32_t bold)
{
    UseFont(MakeFont(name, size, bold == 1));
}

TFontSetting CurrentFontSetting()
{
    const QFont& font = State().Font;
    return TFontSetting{font.family().toStdString(), font.pointSize(), font.bold() ? 1 : 0};
}

void SetFontColor(int32_t index)
{
    State().FontColor = TableColor(index);
}

void SetTextTransparent(bool transparent)
{
    State().TextTransparent = transparent;
}

void DrawTextAt(int32_t left, int32_t top, const std::string& text)
{
    const auto& s = State();
    DrawTextCell(left, top, QStringFromWindows1252(text), s.TextTransparent ? nullptr : &s.BrushColor);
}

void SetShownSize(TShownSize shownSize)
{
    ShownSize = shownSize;
}
