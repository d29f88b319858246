/*
 * Holds the program's tables of options, keys, files and examples and turns them into the terminal
 * help text and a roff manual page. Each entry keeps its German text as a literal marked with
 * QT_TRANSLATE_NOOP, so the table can be built at compile time; the text is looked up in the
 * "Usage" catalog context only when it is printed, through Translated. The argument parser reads
 * the same Options table through ProgramOptionTable and FindProgramOption that HelpText and
 * ManualPage print, so an entry added there is accepted, listed in the help and documented in the
 * manual page. Roff and Heading escape the translated texts for roff.
 */
#include "app/Usage.h"

#include <cctype>
#include <sstream>

#include "base/Translation.h"

namespace {

// Entries appear in this order in both the help and the manual page. FindProgramOption returns the
// first entry whose Name or Alias matches, so a name used twice would hide the later entry. An
// empty Alias or Argument means none, and the code tests only its first character. Argument names
// wrapped in QT_TRANSLATE_NOOP are marked for the catalog, but OptionArgument passes every
// non-empty one through Translated.
const TOptionDescription Options[] = {
    {EProgramOption::Day, "--day", "", EOptionValues::One, "TEXT", QT_TRANSLATE_NOOP("Usage", "Tag (Vorgabe 5)")},
    {EProgramOption::Month, "--month", "", EOptionValues::One, "TEXT", QT_TRANSLATE_NOOP("Usage", "Monat (Vorgabe 6)")},
    {EProgramOption::Year, "--year", "", EOptionValues::One, "TEXT", QT_TRANSLATE_NOOP("Usage", "Jahr (Vorgabe 2012)")},
    {EProgramOption::Time, "--time", "", EOptionValues::One, "TEXT",
     QT_TRANSLATE_NOOP("Usage", "Uhrzeit in MEZ als Stunden.Minuten (Vorgabe 23.14)")},
    {EProgramOption::Scale, "--scale", "", EOptionValues::One, "TEXT",
     //: Erdradien = Earth radii (rE), the unit of the drawing's scale.
     QT_TRANSLATE_NOOP("Usage", "Maßstab der Zeichnung in Erdradien (Vorgabe 1),\n0,01 bis 10000")},
    {EProgramOption::Window, "--window", "", EOptionValues::Optional, QT_TRANSLATE_NOOP("Usage", "[BxH]"),
     QT_TRANSLATE_NOOP("Usage",
                       "ein gewöhnliches Fenster mit Rahmen statt des ganzen\n"
                       "Bildschirms (Vorgabe 1280x1024, höchstens so groß wie\n"
                       "der Bildschirm)")},
    {EProgramOption::Batch, "--batch", "", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage",
                       "ohne Fenster: Szene zeichnen, Transitprotokoll.txt\n"
                       "und das Bild schreiben, beenden")},
    {EProgramOption::Size, "--size", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "BxH"),
     QT_TRANSLATE_NOOP("Usage",
                       "Bildschirmgröße im Batch-Betrieb (Vorgabe 1280x1024),\n"
                       "je Seite 1 bis 65535; das Bild braucht 4 Byte je Pixel\n"
                       "Arbeitsspeicher (8000x8000: 244 MB, 65535x65535: 16 GB),\n"
                       "was nicht zu bekommen ist, wird abgelehnt. Gezeichnet\n"
                       "wird ein Quadrat so groß wie die kürzere Seite.")},
    {EProgramOption::Snapshot, "--snapshot", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "DATEI"),
     QT_TRANSLATE_NOOP("Usage",
                       "Name des Bildes im Batch-Betrieb (Vorgabe: die nächste\n"
                       "freie Nummer, venusschatten01.gif, 02, ..., 100, ...,\n"
                       "wie mit der Taste s; nach 2079 ist Schluss: dann ein\n"
                       "Fehler, bis die Bilder in ein anderes Verzeichnis\n"
                       "verschoben sind)")},
    {EProgramOption::Film, "--film", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "DATEI"),
     QT_TRANSLATE_NOOP("Usage",
                       "im Batch-Betrieb zusätzlich den Film des Durchgangs\n"
                       "als animiertes GIF schreiben")},
    {EProgramOption::Precise, "--precise", "--apparent", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage",
                       "genaue Örter (VSOP87): das volle VSOP87 zur Zeit\n"
                       "UT + Delta T, Lichtzeit, Aberration, Präzession und\n"
                       "Nutation, WGS84 (Taste k); nur für die Jahre\n"
                       "-2000 bis 6000")},
    {EProgramOption::Planet, "--planet", "", EOptionValues::One, "venus|merkur",
     QT_TRANSLATE_NOOP("Usage",
                       "der Planet vor der Sonne: venus (Vorgabe) oder merkur\n"
                       "(Taste m); Merkur stets mit genauen Örtern, in jeder\n"
                       "Verwendung: Bild, Film, --map, --place, --cities,\n"
                       "--transits")},
    {EProgramOption::Place, "--place", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "B,L"),
     //: The words in brackets (ganz ... keiner) are printed as they are in every
     //: language: programs read them. Keep them German.
     QT_TRANSLATE_NOOP("Usage",
                       "Ort in Grad (Nord und Ost positiv), z. B. 52.52,13.40,\n"
                       "oder der Name einer Stadt aus CITY.DAT, auch deutsch\n"
                       "oder in der Landessprache (München, Moskau, Warszawa;\n"
                       "CITYNAME.DAT); im Batch-Betrieb werden seine\n"
                       "Kontaktzeiten und was vom Transit zu sehen ist (ganz,\n"
                       "Beginn, Ende, Beginn+Ende, Mitte, keiner) ausgegeben")},
    {EProgramOption::Zone, "--zone", "", EOptionValues::One, "ZONE",
     //: mittlere Ortszeit = mean local time (of the place's longitude).
     QT_TRANSLATE_NOOP("Usage",
                       "Zeitzone (IANA-Name wie Europe/Berlin oder Asia/Kolkata)\n"
                       "für die Ortszeiten von --place, --cities und des\n"
                       "gewählten Orts statt der Zone, in der der Ort liegt\n"
                       "(ZONES.BIN); vor 1970 gilt stets die mittlere Ortszeit")},
    {EProgramOption::Map, "--map", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "DATEI"),
     QT_TRANSLATE_NOOP("Usage",
                       "im Batch-Betrieb die Weltkarte des Transits als GIF:\n"
                       "wo er ganz, nur zu Beginn, nur am Ende ... zu sehen ist")},
    {EProgramOption::GeoJson, "--geojson", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "DATEI"),
     QT_TRANSLATE_NOOP("Usage",
                       "im Batch-Betrieb die Weltkarte des Transits als GeoJSON\n"
                       "(RFC 7946) für Web-Karten und QGIS: je Klasse ein\n"
                       "MultiPolygon (klasse), die Grenzlinien der Kontakte bei\n"
                       "Sonnenaufgang und -untergang (linie), Datum, Planet,\n"
                       "Modell und die Kontakte vom Erdmittelpunkt (UT)")},
    {EProgramOption::Kml, "--kml", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "DATEI"),
     QT_TRANSLATE_NOOP("Usage",
                       "im Batch-Betrieb dieselbe Weltkarte als KML für Google\n"
                       "Earth und Marble, in den Farben der Karte")},
    {EProgramOption::Calendar, "--ics", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "DATEI"),
     QT_TRANSLATE_NOOP("Usage",
                       "im Batch-Betrieb mit --place die Kontakte des Ortes als\n"
                       "iCalendar-Datei (RFC 5545): ein Termin je Kontakt und\n"
                       "einer für den sichtbaren Teil, Zeiten in UTC, mit\n"
                       "Sonnenhöhe; ein Ort ohne Kontakt ist ein Fehler")},
    {EProgramOption::View, "--view", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "DATEI"),
     QT_TRANSLATE_NOOP("Usage",
                       "im Batch-Betrieb mit --place die Sonne, wie der Ort sie\n"
                       "sieht (Taste l), als GIF: Venus' Bahn von I bis IV,\n"
                       "Nord oben; unter dem Horizont gestrichelt")},
    {EProgramOption::ZenithUp, "--zenit", "", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage", "die Ansicht vom Ort mit dem Zenit oben (Taste o)")},
    {EProgramOption::Inverted, "--umgekehrt", "", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage",
                       "die Ansicht vom Ort um 180 Grad gedreht, wie im\n"
                       "astronomischen Fernrohr (Taste i)")},
    {EProgramOption::StationMarks, "--stationen", "", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage",
                       "die Stationen der Expeditionen des Transits zeigen\n"
                       "(wie mit der Taste x), auch im Bild, Film und in der\n"
                       "Weltkarte von --batch")},
    {EProgramOption::Cities, "--cities", "", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage",
                       "ohne Fenster für jede Stadt aus CITY.DAT die Kontakte\n"
                       "(UT), die Sonnenhöhen und was zu sehen ist, als CSV")},
    {EProgramOption::Transits, "--transits", "", EOptionValues::Two, QT_TRANSLATE_NOOP("Usage", "VON BIS"),
     QT_TRANSLATE_NOOP("Usage",
                       "ohne Fenster die Transite der Jahre VON bis BIS\n"
                       "(der Venus, mit --planet merkur des Merkur)\n"
                       "(-1999 bis 4000, astronomisch gezählt) als CSV\n"
                       "ausgeben, stets mit genauen Örtern: Kontakte vom\n"
                       "Erdmittelpunkt aus (UT), kleinster Abstand in\n"
                       "Bogensekunden, Delta T in Sekunden; so weit suchen\n"
                       "auch die Tasten n und v. Nicht zusammen mit --batch\n"
                       "und seinen Bildern")},
    {EProgramOption::Replay, "--expeditionen", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "JAHR"),
     QT_TRANSLATE_NOOP("Usage",
                       "ohne Fenster die Kontaktzeiten der Expeditionen von\n"
                       "JAHR (1761, 1769, 1874; EXPEDITIONEN.csv) gegen die\n"
                       "genauen Örter als CSV: beobachtet und vorhergesagt\n"
                       "(UT), Differenz in Sekunden. Steht allein")},
    {EProgramOption::Parallax, "--parallaxe", "", EOptionValues::One, QT_TRANSLATE_NOOP("Usage", "JAHR|DATEI"),
     //: Kontakt I bis IV = contact I to IV; the CSV header (name,breite,...)
     //: is read by the program and stays as it is.
     QT_TRANSLATE_NOOP("Usage",
                       "ohne Fenster die Sonnenparallaxe aus den Kontaktzeiten\n"
                       "von JAHR oder aus eigenen Zeiten in DATEI (CSV mit\n"
                       "name,breite,laenge,kontakt,ut; Grad, Ost positiv,\n"
                       "Kontakt I bis IV, UT als JJJJ-MM-TTTHH:MM:SS), mit\n"
                       "Astronomischer Einheit und Restfehlern. Steht allein")},
    {EProgramOption::Language, "--sprache", "--lang", EOptionValues::One, "de|en",
     QT_TRANSLATE_NOOP("Usage",
                       "Sprache der Texte: de (deutsch) oder en (englisch);\n"
                       "ohne die Option die der Umgebung (LC_ALL,\n"
                       "LC_MESSAGES, LANG): deutsch für deutsche und die\n"
                       "C-Umgebung, sonst englisch. Das Protokoll und die\n"
                       "Exporte bleiben, wie sie sind")},
    {EProgramOption::Help, "--help", "-h", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage", "gibt diese Übersicht der Optionen aus und endet")},
    {EProgramOption::Version, "--version", "", EOptionValues::None, "",
     QT_TRANSLATE_NOOP("Usage", "gibt die Programmversion aus und endet")},
};

// Only ManualPage prints this table here; ProgramKeyTable hands it to other code. ManualPage
// translates the key column as well, so named keys such as arrows and mouse buttons are marked for
// the catalog, while plain letters are not.
const TKeyDescription Keys[] = {
    {"h, F1, ?", QT_TRANSLATE_NOOP("Usage", "Hilfeseite über dem Bild bis zur nächsten Taste")},
    {"s", QT_TRANSLATE_NOOP("Usage", "Zeichnung als nächstes freies venusschattenNN.gif speichern")},
    {"g", QT_TRANSLATE_NOOP("Usage", "Film des ganzen Durchgangs als venusschatten-filmNN.gif speichern")},
    {"p", QT_TRANSLATE_NOOP("Usage", "Pause; die nächste Taste setzt fort")},
    {"e", QT_TRANSLATE_NOOP("Usage", "Einzelschritt ein/aus (jede Taste ein Bild)")},
    {"a", QT_TRANSLATE_NOOP("Usage", "Abspielen ein/aus, ein Zeitschritt je Bild, 10 Bilder je Sekunde")},
    {"+ / -", QT_TRANSLATE_NOOP("Usage", "vorwärts abspielen / rückwärts abspielen")},
    {QT_TRANSLATE_NOOP("Usage", "Pfeil rechts"),
     QT_TRANSLATE_NOOP("Usage", "gezeigter Zeitpunkt einen Zeitschritt später")},
    {QT_TRANSLATE_NOOP("Usage", "Pfeil links"),
     QT_TRANSLATE_NOOP("Usage", "gezeigter Zeitpunkt einen Zeitschritt früher")},
    {QT_TRANSLATE_NOOP("Usage", "Bild auf/ab"),
     QT_TRANSLATE_NOOP("Usage", "Zeitschritt verdoppeln / halbieren (1 min bis 8 h, anfangs 10 min)")},
    {QT_TRANSLATE_NOOP("Usage", "Pos1"), QT_TRANSLATE_NOOP("Usage", "zurück zum eingegebenen Zeitpunkt")},
    //: Mitte des Transits = greatest transit.
    {"n / v", QT_TRANSLATE_NOOP("Usage", "zur Mitte des nächsten / vorigen Transits")},
    {"w", QT_TRANSLATE_NOOP("Usage", "Weltkarte des Transits (wo ist was zu sehen) und zurück zum Globus")},
    {"l / o / i",
     QT_TRANSLATE_NOOP("Usage",
                       "Ansicht vom gewählten Ort: die Sonne mit Venus' Bahn (zurück zum Globus: l oder w) / "
                       "Nord oder Zenit oben / um 180 Grad gedreht wie im astronomischen Fernrohr")},
    {"c", QT_TRANSLATE_NOOP("Usage", "Kontaktkreise ein/aus")},
    {"x", QT_TRANSLATE_NOOP(
              "Usage",
              "Stationen der Expeditionen des gezeigten Transits (1761, 1769, 1874) auf Globus und Weltkarte ein/aus")},
    {"k", QT_TRANSLATE_NOOP("Usage", "genaue Örter (VSOP87) ein/aus")},
    {"m",
     QT_TRANSLATE_NOOP(
         "Usage", "Venus oder Merkur: zum nächsten Transit des anderen Planeten (Merkur stets mit genauen Örtern)")},
    {"Esc",
     QT_TRANSLATE_NOOP(
         "Usage", "Neustart mit neuen Werten (die letzten werden vorgeschlagen); Kontaktkreise und Stationen aus")},
    {QT_TRANSLATE_NOOP("Usage", "Strg+C"), QT_TRANSLATE_NOOP("Usage", "Programmende")},
    {QT_TRANSLATE_NOOP("Usage", "linke Maustaste"),
     QT_TRANSLATE_NOOP("Usage", "auf dem Globus: Ort wählen, seine Kontakte stehen rechts; daneben: Wahl aufheben")},
};

// A caption and a command line for the manual page's examples; both go through Translated.
struct TExample {
    const char* Text;
    const char* Command;
};

// Commands that contain German file names or city names are marked for translation so that a
// catalog can give them other names. Plain commands stay unmarked. HelpText does not print this
// table.
const TExample Examples[] = {
    {QT_TRANSLATE_NOOP("Usage", "Den Transit vom 6. Juni 2012 zur Mitte (2:29 MEZ) im Fenster zeigen:"),
     "venusschatten --day 6 --month 6 --year 2012 --time 2.29 --window"},
    {QT_TRANSLATE_NOOP("Usage", "Dasselbe ohne Fenster als Bild und Protokoll:"),
     "venusschatten --batch --day 6 --month 6 --year 2012 --time 2.29 --snapshot transit2012.gif"},
    {QT_TRANSLATE_NOOP("Usage", "Die Kontaktzeiten in München, mit genauen Örtern:"),
     "venusschatten --batch --precise --place München --day 6 --month 6 --year 2012 --time 2.29"},
    {QT_TRANSLATE_NOOP("Usage", "Die Kontakte aller Städte als Tabelle:"),
     QT_TRANSLATE_NOOP("Usage", "venusschatten --cities --day 6 --month 6 --year 2012 --time 2.29 > staedte.csv")},
    {QT_TRANSLATE_NOOP("Usage", "Die Weltkarte des Transits:"),
     QT_TRANSLATE_NOOP("Usage", "venusschatten --batch --map karte2012.gif --day 6 --month 6 --year 2012 --time 2.29")},
    {QT_TRANSLATE_NOOP("Usage", "Den Film des ganzen Durchgangs:"),
     "venusschatten --batch --film film2012.gif --day 6 --month 6 --year 2012 --time 2.29"},
    {QT_TRANSLATE_NOOP("Usage", "Die Weltkarte als GeoJSON und KML, die Kontakte in Berlin als Kalender:"),
     QT_TRANSLATE_NOOP(
         "Usage",
         "venusschatten --batch --geojson karte2012.geojson --kml karte2012.kml --place Berlin --ics berlin.ics "
         "--day 6 --month 6 --year 2012 --time 2.29")},
    {QT_TRANSLATE_NOOP("Usage", "Die Transite der Jahre 2000 bis 2200:"), "venusschatten --transits 2000 2200"},
    {QT_TRANSLATE_NOOP("Usage", "Die Sonnenparallaxe aus den Beobachtungen von 1769:"),
     "venusschatten --parallaxe 1769"},
};

// A file name or pattern and its meaning. The name is translated too, so entries such as "DATEI
// von --map" can read in the language in use.
struct TFileDescription {
    const char* Name;
    const char* Text;
};

// Printed only in the manual page's files section, after FilesNote, in this order.
const TFileDescription Files[] = {
    {"Transitprotokoll.txt", QT_TRANSLATE_NOOP("Usage", "Protokoll des eingegebenen Zeitpunkts")},
    {"venusschatten01.gif, venusschatten02.gif, ...", QT_TRANSLATE_NOOP("Usage", "Schnappschüsse (Taste s, --batch)")},
    {"venusschatten-film01.gif, venusschatten-film02.gif, ...",
     QT_TRANSLATE_NOOP("Usage", "Filme (Taste g); mit --film der angegebene Name")},
    {QT_TRANSLATE_NOOP("Usage", "DATEI von --map"), QT_TRANSLATE_NOOP("Usage", "Weltkarte des Transits")},
    {QT_TRANSLATE_NOOP("Usage", "DATEI von --geojson, --kml"),
     QT_TRANSLATE_NOOP("Usage", "Weltkarte des Transits als GeoJSON und KML")},
    {QT_TRANSLATE_NOOP("Usage", "DATEI von --ics"),
     QT_TRANSLATE_NOOP("Usage", "Kontakte des Ortes von --place als Kalender")},
    {"ERDE_0.BIN", QT_TRANSLATE_NOOP("Usage", "Küstenlinien")},
    {"grenze_1.bin", QT_TRANSLATE_NOOP("Usage", "Landesgrenzen")},
    {"CITY.DAT", QT_TRANSLATE_NOOP("Usage", "Städte (Windows-1252)")},
    {"CITYNAME.DAT",
     QT_TRANSLATE_NOOP(
         "Usage", "deutsche und andere Namen der Städte (Windows-1252); fehlt sie, gelten nur die Namen aus CITY.DAT")},
    {"venusschatten.txt", QT_TRANSLATE_NOOP("Usage", "Titelbild (Windows-1252)")},
    {"venusschatten_en.txt",
     QT_TRANSLATE_NOOP("Usage", "englisches Titelbild (Windows-1252); fehlt es, gilt venusschatten.txt")},
    {"venusschatten_en.qm", QT_TRANSLATE_NOOP("Usage",
                                              "die englischen Texte des Programms (Qt-Katalog); nur im installierten "
                                              "Datenverzeichnis gesucht, nicht im aktuellen Verzeichnis")},
    {"EXPEDITIONEN.csv",
     QT_TRANSLATE_NOOP(
         "Usage",
         "Kontaktzeiten der Expeditionen von 1761, 1769 und 1874, wie gedruckt und in UT, mit Ort und Quelle (UTF-8)")},
    {"/usr/share/venusschatten/", QT_TRANSLATE_NOOP("Usage",
                                                    "das installierte Datenverzeichnis (share/venusschatten neben dem "
                                                    "bin-Verzeichnis des Programms), mit NOTICE, den "
                                                    "Quellen und Lizenzen der Kartendaten")},
};

// QT_TRANSLATE_NOOP yields its literal, so these notes can initialise constexpr char arrays and
// still be found by the catalog tools. HelpText and ManualPage both print Summary, Introduction,
// NumberNote and ExitNote. FilesNote is printed by both, but the Files table that follows it only
// in the manual page.
constexpr char Summary[] =
    QT_TRANSLATE_NOOP("Usage", "Zeigt, wo auf der Erde ein Venustransit zu einem Zeitpunkt zu sehen ist.");
constexpr char Introduction[] =
    QT_TRANSLATE_NOOP("Usage",
                      "Ohne --batch öffnet das Programm sein Fenster und fragt die Werte ab;\n"
                      "die Optionen --day bis --scale geben dann die vorgeschlagenen Texte vor.");
constexpr char NumberNote[] =
    QT_TRANSLATE_NOOP("Usage",
                      "Zahlen werden wie im Eingabefenster gelesen: ein Komma gilt als Punkt,\n"
                      "ganze Zahlen auch hexadezimal ($7DC, 0x7DC). Zeitpunkte gehen von\n"
                      "Jahr -4000 bis 8000.");
constexpr char FilesNote[] =
    QT_TRANSLATE_NOOP("Usage",
                      "Die Kartendaten und die Titeldatei werden zuerst im aktuellen Verzeichnis\n"
                      "gesucht, dann im installierten Datenverzeichnis. Das Protokoll und die\n"
                      "Bilder entstehen im aktuellen Verzeichnis; ist es schreibgeschützt, im\n"
                      "Ordner venusschatten des Bilderordners. Eine Datei wird erst unter ihrem\n"
                      "Namen gespeichert, wenn sie vollständig ist; bis dahin heißt sie\n"
                      "NAME.venusschatten-XXXXXX.");
constexpr char ExitNote[] = QT_TRANSLATE_NOOP("Usage",
                                              "0 Erfolg, 1 Fehler beim Rechnen oder bei einer Datei,\n"
                                              "2 ungültige Option oder ungültiger Wert.");

// The column where the option texts start in HelpText. For "  --day TEXT" (2+5+1+4 = 12
// characters), 8 spaces pad the head to column 20.
constexpr std::size_t HelpColumn = 20;

// The table's texts in the language in use (UTF-8).
std::string Translated(const char* german)
{
    // Uses the same "Usage" context as the QT_TRANSLATE_NOOP marks, so the lookup finds the
    // catalog entries made from them.
    return TrUtf8("Usage", german);
}

// Builds the plain help head, e.g. "--precise, --apparent" or "--window" followed by the
// translated "[BxH]". ManualPage builds its own head with roff font changes instead.
std::string OptionHead(const TOptionDescription& option)
{
    std::string head = option.Name;
    // An empty alias (first character zero) adds nothing, so no stray ", " appears.
    if (*option.Alias)
        head += std::string(", ") + option.Alias;
    if (*option.Argument)
        head += " " + OptionArgument(option);
    return head;
}

// roff reads a leading "." or "'" as a request and "-" as a hyphen; the
// dashes of options ("--day", not inside a word) must stay minus signs so
// that the page can be searched and copied.
std::string Roff(const std::string& text)
{
    // previous starts as a newline, so the text's first character is checked like the start of any
    // later line. Translated texts contain their own line breaks, and each of those is checked as
    // well.
    std::string out;
    char previous = '\n';
    for (const char c : text) {
        // "\&" is a zero-width character. It keeps a line such as "-2000 bis 6000" safe, and it
        // keeps a line starting with "." from being read as a request.
        if (previous == '\n' && (c == '.' || c == '\''))
            out += "\\&";
        // A dash after a non-alphanumeric character becomes "\-". For "--day", the first dash
        // follows a space or a line start, and the second follows a dash, so both are escaped. The
        // dash in "Exit-Code" follows a letter and stays a hyphen. A backslash gets a second
        // backslash in front of it.
        if ((c == '-' && !std::isalnum(static_cast<unsigned char>(previous))) || c == '\\')
            out += '\\';
        out += c;
        // previous is updated after the checks, so each test above looks at the character before
        // c.
        previous = c;
    }
    return out;
}

// A heading's hyphens are roff's minus signs, so that the heading is not
// broken there.
std::string Heading(const std::string& text)
{
    // Unlike Roff, every '-' becomes "\-" whatever comes before it. Leading dots and backslashes
    // are not touched, so this is for headings only.
    std::string out;
    for (const char c : text)
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

}  // namespace

// The span points into the static table, so it stays valid for the program's whole run.
std::span<const TOptionDescription> ProgramOptionTable()
{
    return Options;
}

// Exact, linear match with no abbreviations: "--da" finds nothing and "-h" finds the help entry.
// An empty alias is skipped, so an empty name never matches it. The result points into the static
// table, or is nullptr when nothing matches.
const TOptionDescription* FindProgramOption(std::string_view name)
{
    for (const TOptionDescription& option : Options)
        if (name == option.Name || (*option.Alias && name == option.Alias))
            return &option;
    return nullptr;
}

std::span<const TKeyDescription> ProgramKeyTable()
{
    return Keys;
}

// An empty Argument returns an empty string without a catalog lookup.
std::string OptionArgument(const TOptionDescription& option)
{
    return *option.Argument ? Translated(option.Argument) : std::string();
}

// Lays out the usage line, the summary and the options in two columns, then the notes and exit
// codes. The Keys, Files and Examples tables are left to the manual page.
std::string HelpText()
{
    std::ostringstream out;
    out << TrUtf8("Usage", "Aufruf: venusschatten [Optionen]") << "\n\n"
        << Translated(Summary) << "\n"
        << Translated(Introduction) << "\n\n"
        << TrUtf8("Usage", "Optionen:") << "\n";
    for (const TOptionDescription& option : Options) {
        // A head too long for the column puts the text on the next line.
        const std::string head = "  " + OptionHead(option);
        // Heads up to 18 characters are padded to column 20, which always leaves at least two
        // spaces. Longer heads end their line, and the text starts at column 20 on the next line.
        if (head.size() < HelpColumn - 1)
            out << head << std::string(HelpColumn - head.size(), ' ');
        else
            out << head << "\n" << std::string(HelpColumn, ' ');
        // Every line break inside a translated text is followed by HelpColumn spaces, so
        // continuation lines align under the text's first line.
        for (const char c : Translated(option.Text)) {
            out << c;
            if (c == '\n')
                out << std::string(HelpColumn, ' ');
        }
        // Ends the text's last line, which carries no newline of its own in the table.
        out << "\n";
    }
    out << "\n"
        << Translated(NumberNote) << "\n"
        << Translated(FilesNote) << "\n\n"
        << TrUtf8("Usage", "Exit-Code:") << " " << Translated(ExitNote) << "\n";
    return out.str();
}

// Builds a man-format page (section 1) whose sections mirror the tables in order: options, keys,
// files, examples and exit status. The version string appears in the .TH line's source field as it
// is given.
std::string ManualPage(const std::string& version)
{
    std::ostringstream out;
    // German compounds and the program's name are not to be split at a line's
    // end: roff's hyphenation patterns are English. The man macros switch
    // hyphenation on again at every paragraph unless HY is 0.
    out << ".nr HY 0\n"
        << ".TH VENUSSCHATTEN 1 \"\" \"venusschatten " << version << "\" \"" << TrUtf8("Usage", "Benutzerbefehle")
        << "\"\n"
        << ".nh\n"
        << ".SH " << TrUtf8("Usage", "NAME") << "\nvenusschatten \\- "
        << Roff(TrUtf8("Usage", "zeigt, wo auf der Erde ein Venustransit zu sehen ist")) << "\n"
        << ".SH " << TrUtf8("Usage", "ÜBERSICHT") << "\n.B venusschatten\n[\\fI" << TrUtf8("Usage", "Optionen")
        << "\\fR]\n"
        << ".SH " << TrUtf8("Usage", "BESCHREIBUNG") << "\n"
        << Roff(Translated(Summary)) << "\n"
        << Roff(Translated(Introduction)) << "\n"
        << ".PP\n"
        << Roff(Translated(NumberNote)) << "\n"
        << ".SH " << TrUtf8("Usage", "OPTIONEN") << "\n";
    for (const TOptionDescription& option : Options) {
        // Each option is a tagged paragraph: the name and alias in bold, the argument in italics
        // via \fI ... \fR. Roff turns "--day" into "\-\-day", so the page shows minus signs.
        out << ".TP\n.B " << Roff(option.Name);
        if (*option.Alias)
            out << ", " << Roff(option.Alias);
        if (*option.Argument)
            out << " \\fI" << Roff(OptionArgument(option)) << "\\fR";
        out << "\n" << Roff(Translated(option.Text)) << "\n";
    }
    out << ".SH " << TrUtf8("Usage", "TASTEN") << "\n";
    // The key names are translated before escaping, because some are words rather than key
    // letters.
    for (const TKeyDescription& key : Keys)
        out << ".TP\n.B " << Roff(Translated(key.Keys)) << "\n" << Roff(Translated(key.Text)) << "\n";
    // The file names are set in italics. Their patterns, such as "venusschatten01.gif, ...", pass
    // through Roff like any other text.
    out << ".SH " << TrUtf8("Usage", "DATEIEN") << "\n" << Roff(Translated(FilesNote)) << "\n";
    for (const TFileDescription& file : Files)
        out << ".TP\n.I " << Roff(Translated(file.Name)) << "\n" << Roff(Translated(file.Text)) << "\n";
    out << ".SH " << TrUtf8("Usage", "BEISPIELE") << "\n";
    // Each caption is a paragraph, followed by the command in an indented .EX/.EE block, which
    // shows it unfilled in a fixed-width font.
    for (const TExample& example : Examples)
        out << ".PP\n"
            << Roff(Translated(example.Text)) << "\n.IP\n.EX\n"
            << Roff(Translated(example.Command)) << "\n.EE\n";
    // Heading rather than Roff: Roff would keep the dash in "EXIT-STATUS" a hyphen, because the
    // letter 'T' comes before it.
    out << ".SH " << Heading(TrUtf8("Usage", "EXIT-STATUS")) << "\n" << Roff(Translated(ExitNote)) << "\n";
    return out.str();
}
