#include "views/HelpPage.h"

#include <cstdint>

#include "base/Translation.h"
#include "graphics/DrawingKernel.h"
#include "views/StatusColumn.h"

namespace {

constexpr int32_t PageMargin = 16;

struct TKeptPixels {
    bool Shown = false;
    TPanelBox Box;
    std::vector<uint8_t> Indices;  // colour indices of the box, row by row
};
TKeptPixels Kept;

TPanelLine Heading(const std::string& text)
{
    return TPanelLine{text, ColorYellow, -1};
}

TPanelLine Body(const std::string& text)
{
    return TPanelLine{text, ColorWhite, -1};
}

}  // namespace

std::vector<TPanelLine> HelpPageLines()
{
    std::vector<TPanelLine> lines = {
        Heading(Tr("HelpPage", "Hilfe (die nächste Taste schließt sie)")),
        Body(""),
        Heading(Tr("HelpPage", "Tasten")),
        Body(Tr("HelpPage", "h, F1, ?      diese Hilfe")),
        Body(Tr("HelpPage", "s             Bild als GIF-Datei speichern")),
        Body(Tr("HelpPage", "g             Film des ganzen Durchgangs als GIF-Datei speichern")),
        Body(Tr("HelpPage", "p             Pause (die nächste Taste setzt fort)")),
        Body(Tr("HelpPage", "e             Einzelschritt ein/aus (jede Taste ein Schritt)")),
        Body(Tr("HelpPage", "a             Abspielen ein/aus (10 Bilder je Sekunde)")),
        Body(Tr("HelpPage", "+ / -         vorwärts abspielen / Richtung umkehren")),
        Body(Tr("HelpPage", "Pfeil rechts  gezeigter Zeitpunkt einen Zeitschritt später")),
        Body(Tr("HelpPage", "Pfeil links   gezeigter Zeitpunkt einen Zeitschritt früher")),
        Body(Tr("HelpPage", "Bild auf/ab   Zeitschritt verdoppeln/halbieren (1 min bis 8 h)")),
        Body(Tr("HelpPage", "Pos1          zurück zum eingegebenen Zeitpunkt")),
        Body(Tr("HelpPage", "n / v         zur Mitte des nächsten / vorigen Transits")),
        Body(Tr("HelpPage", "w             Weltkarte des Transits: wo ist was zu sehen / Globus")),
        Body(Tr("HelpPage", "l / o / i     Ansicht vom Ort (zurück: l, w) / Nord oder Zenit oben / um 180° gedreht")),
        Body(Tr("HelpPage", "c             Kontaktkreise ein/aus")),
        Body(Tr("HelpPage", "x             Stationen der Expeditionen (1761, 1769, 1874) ein/aus")),
        Body(Tr("HelpPage", "k             genaue Örter ein/aus (VSOP87, Lichtlaufzeit, TT = UT + Delta T)")),
        Body(Tr("HelpPage", "m             Venus / Merkur: zum nächsten Transit des anderen Planeten")),
        Body(Tr("HelpPage", "Esc           neue Werte, Kontaktkreise und Stationen aus (\"Abbruch\" dort: Ende)")),
        Body(Tr("HelpPage", "Strg+C        Programm beenden")),
        Body(""),
        Heading(Tr("HelpPage", "Maus")),
        Body(Tr("HelpPage", "Klick auf den Globus: Ort wählen, seine Kontaktzeiten stehen rechts")),
        Body(Tr("HelpPage", "Klick auf eine Station (x): ihre beobachteten und vorhergesagten Kontaktzeiten")),
        Body(Tr("HelpPage", "Klick daneben: Wahl aufheben")),
        Body(""),
        Heading(Tr("HelpPage", "Farben und Linien")),
    };
    for (const TPanelLine& line : ColourLegendLines(true, true))
        lines.push_back(line);
    return lines;
}

TPanelBox HelpPageBox()
{
    // Below the shown date and time, which stay readable, as the column does.
    return TPanelBox{PageMargin, 2 * CharHeight + ColumnMargin, MaxX() - PageMargin, MaxY() - PageMargin};
}

bool HelpPageShown()
{
    return Kept.Shown;
}

void ShowHelpPage()
{
    const TPanelBox box = HelpPageBox();
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    Kept.Box = box;
    const auto width = static_cast<size_t>(box.Width());
    Kept.Indices.assign(width * static_cast<size_t>(box.Height()), 0);
    for (int32_t y = box.Top; y <= box.Bottom; ++y)
        PixelColorIndexRow(y, box.Left, box.Width(), Kept.Indices.data() + (y - box.Top) * width);
    Kept.Shown = true;
    DrawTextPanel(box, ArrangePanel(box, HelpPageLines(), HelpPageLargestFontSize), ColumnBackground());
}

void CloseHelpPage()
{
    if (!Kept.Shown)
        return;
    const TPanelBox& box = Kept.Box;
    const auto width = static_cast<size_t>(box.Width());
    SetLineWidth(1);
    // Runs of one colour go back as bars.
    for (int32_t y = box.Top; y <= box.Bottom; ++y) {
        const uint8_t* row = Kept.Indices.data() + (y - box.Top) * width;
        size_t x = 0;
        while (x < width) {
            size_t end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            SetFillStyle(255, row[x], row[x]);
            Bar(box.Left + static_cast<int32_t>(x), y, static_cast<int32_t>(end - x), 1);
            x = end;
        }
    }
    ResetHelpPage();
}

void ResetHelpPage()
{
    Kept = TKeptPixels{};
}
