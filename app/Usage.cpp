#include "app/Usage.h"

#include <cctype>
#include <sstream>

namespace {

const TOptionDescription Options[] = {
    {"--day", "TEXT", "Tag (Vorgabe 5)"},
    {"--month", "TEXT", "Monat (Vorgabe 6)"},
    {"--year", "TEXT", "Jahr (Vorgabe 2012)"},
    {"--time", "TEXT", "Uhrzeit in MEZ als Stunden.Minuten (Vorgabe 23.14)"},
    {"--scale", "TEXT", "Maßstab der Zeichnung in Erdradien (Vorgabe 1),\n0,01 bis 10000"},
    {"--window", "[BxH]",
     "ein gewöhnliches Fenster mit Rahmen statt des ganzen\n"
     "Bildschirms (Vorgabe 1280x1024, höchstens so groß wie\n"
     "der Bildschirm)"},
    {"--batch", "",
     "ohne Fenster: Szene zeichnen, Transitprotokoll.txt\n"
     "und das Bild schreiben, beenden"},
    {"--size", "BxH",
     "Bildschirmgröße im Batch-Betrieb (Vorgabe 1280x1024),\n"
     "je Seite 1 bis 65535; das Bild braucht 4 Byte je Pixel\n"
     "Arbeitsspeicher (8000x8000: 244 MB, 65535x65535: 16 GB),\n"
     "was nicht zu bekommen ist, wird abgelehnt. Gezeichnet\n"
     "wird ein Quadrat so groß wie die kürzere Seite."},
    {"--snapshot", "DATEI",
     "Name des Bildes im Batch-Betrieb (Vorgabe: die nächste\n"
     "freie Nummer, venusschatten01.gif, 02, ..., 100, ...,\n"
     "wie mit der Taste s; nach 2079 ist Schluss: dann ein\n"
     "Fehler, bis die Bilder in ein anderes Verzeichnis\n"
     "verschoben sind)"},
    {"--film", "DATEI",
     "im Batch-Betrieb zusätzlich den Film des Durchgangs\n"
     "als animiertes GIF schreiben"},
    {"--precise", "",
     "genaue Örter (VSOP87): das volle VSOP87 zur Zeit\n"
     "UT + Delta T, Lichtzeit, Aberration, Präzession und\n"
     "Nutation, WGS84 (Taste k; auch --apparent); nur für\n"
     "die Jahre -2000 bis 6000"},
    {"--place", "B,L",
     "Ort in Grad (Nord und Ost positiv), z. B. 52.52,13.40,\n"
     "oder der Name einer Stadt aus CITY.DAT; im Batch-Betrieb\n"
     "werden seine Kontaktzeiten und was vom Transit zu sehen\n"
     "ist (ganz, Beginn, Ende, Beginn+Ende, Mitte, keiner)\n"
     "ausgegeben"},
    {"--map", "DATEI",
     "im Batch-Betrieb die Weltkarte des Transits als GIF:\n"
     "wo er ganz, nur zu Beginn, nur am Ende ... zu sehen ist"},
    {"--cities", "",
     "ohne Fenster für jede Stadt aus CITY.DAT die Kontakte\n"
     "(UT), die Sonnenhöhen und was zu sehen ist, als CSV"},
    {"--transits", "VON BIS",
     "ohne Fenster die Venustransite der Jahre VON bis BIS\n"
     "(-1999 bis 4000, astronomisch gezählt) als CSV\n"
     "ausgeben, stets mit genauen Örtern: Kontakte vom\n"
     "Erdmittelpunkt aus (UT), kleinster Abstand in\n"
     "Bogensekunden, Delta T in Sekunden; so weit suchen\n"
     "auch die Tasten n und v. Nicht zusammen mit --batch\n"
     "und seinen Bildern"},
    {"--help", "", "diese Hilfe"},
    {"--version", "", "Programmversion"},
};

constexpr char Summary[] = "Zeigt, wo auf der Erde ein Venustransit zu einem Zeitpunkt zu sehen ist.";
constexpr char Introduction[] =
    "Ohne --batch öffnet das Programm sein Fenster und fragt die Werte ab;\n"
    "die Optionen --day bis --scale geben dann die vorgeschlagenen Texte vor.";
constexpr char NumberNote[] =
    "Zahlen werden wie im Eingabefenster gelesen: ein Komma gilt als Punkt,\n"
    "ganze Zahlen auch hexadezimal ($7DC, 0x7DC). Zeitpunkte gehen von\n"
    "Jahr -4000 bis 8000.";
constexpr char FilesNote[] =
    "Die Kartendaten und die Titeldatei werden zuerst im aktuellen Verzeichnis\n"
    "gesucht, dann im installierten Datenverzeichnis. Das Protokoll und die\n"
    "Bilder entstehen im aktuellen Verzeichnis; ist es schreibgeschützt, im\n"
    "Ordner venusschatten des Bilderordners. Eine Datei wird erst unter ihrem\n"
    "Namen gespeichert, wenn sie vollständig ist; bis dahin heißt sie\n"
    "NAME.venusschatten-XXXXXX.";
constexpr char ExitNote[] =
    "0 Erfolg, 1 Fehler beim Rechnen oder bei einer Datei,\n"
    "2 ungültige Option oder ungültiger Wert.";

constexpr std::size_t HelpColumn = 20;

std::string OptionHead(const TOptionDescription& option)
{
    std::string head = option.Name;
    if (*option.Argument)
        head += std::string(" ") + option.Argument;
    return head;
}

// roff reads a leading "." or "'" as a request and "-" as a hyphen; the
// dashes of options ("--day", not inside a word) must stay minus signs so
// that the page can be searched and copied.
std::string Roff(const std::string& text)
{
    std::string out;
    char previous = '\n';
    for (const char c : text) {
        if (previous == '\n' && (c == '.' || c == '\''))
            out += "\\&";
        if ((c == '-' && !std::isalnum(static_cast<unsigned char>(previous))) || c == '\\')
            out += '\\';
        out += c;
        previous = c;
    }
    return out;
}

}  // namespace

std::span<const TOptionDescription> ProgramOptionTable()
{
    return Options;
}

std::string HelpText()
{
    std::ostringstream out;
    out << "Aufruf: venusschatten [Optionen]\n\n" << Summary << "\n" << Introduction << "\n\nOptionen:\n";
    for (const TOptionDescription& option : Options) {
        // A head too long for the column puts the text on the next line.
        const std::string head = "  " + OptionHead(option);
        if (head.size() < HelpColumn - 1)
            out << head << std::string(HelpColumn - head.size(), ' ');
        else
            out << head << "\n" << std::string(HelpColumn, ' ');
        for (const char c : std::string(option.Text)) {
            out << c;
            if (c == '\n')
                out << std::string(HelpColumn, ' ');
        }
        out << "\n";
    }
    out << "\n" << NumberNote << "\n" << FilesNote << "\n\nExit-Code: " << ExitNote << "\n";
    return out.str();
}

std::string ManualPage(const std::string& version)
{
    std::ostringstream out;
    out << ".TH VENUSSCHATTEN 1 \"\" \"venusschatten " << version << "\" \"Benutzerbefehle\"\n"
        << ".SH NAME\nvenusschatten \\- " << Roff("zeigt, wo auf der Erde ein Venustransit zu sehen ist") << "\n"
        << ".SH ÜBERSICHT\n.B venusschatten\n[\\fIOptionen\\fR]\n"
        << ".SH BESCHREIBUNG\n"
        << Roff(Summary) << "\n"
        << Roff(Introduction) << "\n"
        << ".PP\n"
        << Roff(NumberNote) << "\n"
        << ".SH OPTIONEN\n";
    for (const TOptionDescription& option : Options) {
        out << ".TP\n.B " << Roff(option.Name);
        if (*option.Argument)
            out << " \\fI" << Roff(option.Argument) << "\\fR";
        out << "\n" << Roff(option.Text) << "\n";
    }
    out << ".SH DATEIEN\n"
        << Roff(FilesNote) << "\n"
        << ".TP\n.I ERDE_0.BIN\nKüstenlinien\n"
        << ".TP\n.I grenze_1.bin\nLandesgrenzen\n"
        << ".TP\n.I CITY.DAT\nStädte\n"
        << ".TP\n.I venusschatten.txt\nTitelbild (Windows\\-1252)\n"
        << ".TP\n.I Transitprotokoll.txt\nProtokoll des eingegebenen Zeitpunkts\n"
        << ".TP\n.IR venusschatten01.gif \", \" venusschatten02.gif \", ...\"\n"
        << "Schnappschüsse (Taste s)\n"
        << ".SH EXIT\\-STATUS\n"
        << Roff(ExitNote) << "\n";
    return out.str();
}
