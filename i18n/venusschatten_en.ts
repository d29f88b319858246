<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Animation</name>
    <message>
        <source>%1 MEZ</source>
        <extracomment>MEZ: Central European Time (CET), the clock of the entered and the shown moment.</extracomment>
        <translation>%1 CET</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Merkurtransit: Kontakt %1</source>
        <extracomment>Kontakt I to IV: first to fourth contact of the planet&apos;s disc with the Sun&apos;s.</extracomment>
        <translation>Transit of Mercury: contact %1</translation>
    </message>
    <message>
        <source>Venustransit: Kontakt %1</source>
        <translation>Transit of Venus: contact %1</translation>
    </message>
    <message>
        <source>Merkurtransit: sichtbar, Kontakt %1 bis %2</source>
        <extracomment>The part of the transit seen with the Sun above the horizon, from contact %1 to contact %2.</extracomment>
        <translation>Transit of Mercury: visible, contact %1 to %2</translation>
    </message>
    <message>
        <source>Venustransit: sichtbar, Kontakt %1 bis %2</source>
        <translation>Transit of Venus: visible, contact %1 to %2</translation>
    </message>
    <message>
        <source>Sonnenhöhe %1° (über dem Horizont)</source>
        <translation>Sun&apos;s altitude %1° (above the horizon)</translation>
    </message>
    <message>
        <source>Sonnenhöhe %1° (unter dem Horizont, nicht sichtbar)</source>
        <translation>Sun&apos;s altitude %1° (below the horizon, not visible)</translation>
    </message>
    <message>
        <source>Azimut %1°, Positionswinkel P %2°, Z %3°</source>
        <extracomment>The Sun&apos;s azimuth and the planet&apos;s position angle P (from the Sun&apos;s north point) and zenith angle Z (from its zenith point).</extracomment>
        <translation>Azimuth %1°, position angle P %2°, zenith angle Z %3°</translation>
    </message>
    <message>
        <source>Zu sehen: %1</source>
        <translation>Seen: %1</translation>
    </message>
</context>
<context>
    <name>Cities</name>
    <message>
        <source>Keine Städte: %1 fehlt oder nennt keine Stadt.</source>
        <translation>No cities: %1 is missing or names no city.</translation>
    </message>
</context>
<context>
    <name>ContactTexts</name>
    <message>
        <source>ganz</source>
        <translation>whole</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>beginning</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>end</translation>
    </message>
    <message>
        <source>Beginn+Ende</source>
        <translation>beginning+end</translation>
    </message>
    <message>
        <source>Mitte</source>
        <comment>seen</comment>
        <extracomment>Only the middle of the transit is seen (the Sun rises after contact I and sets before IV).</extracomment>
        <translation>middle</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Mitte</source>
        <comment>event</comment>
        <extracomment>Greatest transit, in a column of the contact names I, II, Mitte, III, IV: keep it short.</extracomment>
        <translation>Mid</translation>
    </message>
    <message>
        <source>%1 MEZ  %2 UT </source>
        <extracomment>MEZ: Central European Time (CET); keep the columns&apos; widths.</extracomment>
        <translation>%1 CET  %2 UT </translation>
    </message>
    <message>
        <source>entfällt (Venus nie ganz vor der Sonne)</source>
        <translation>none (Venus never wholly on the Sun)</translation>
    </message>
    <message>
        <source>nicht sichtbar</source>
        <translation>not visible</translation>
    </message>
    <message>
        <source>entfaellt</source>
        <translation>does not occur</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>Hier kein Transit zu sehen: Merkur zieht neben der Sonne vorbei.</source>
        <translation>No transit seen here: Mercury passes beside the Sun.</translation>
    </message>
    <message>
        <source>Hier kein Transit zu sehen: Venus zieht neben der Sonne vorbei.</source>
        <translation>No transit seen here: Venus passes beside the Sun.</translation>
    </message>
    <message>
        <source>Hier kein Transit zu sehen: die Sonne steht unter dem Horizont.</source>
        <translation>No transit seen here: the Sun is below the horizon.</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The hemisphere letters of a longitude: O (Ost) is east.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>Ort: %1, %2</source>
        <translation>Place: %1, %2</translation>
    </message>
    <message>
        <source>Ort: %1, %2 %3</source>
        <translation>Place: %1, %2 %3</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <extracomment>%1 is the place&apos;s zone, or the mean local time (mittlere Ortszeit) where it has none, each with its offset from UTC.</extracomment>
        <translation>Time zone: %1</translation>
    </message>
    <message>
        <source>Merkurtransit (MEZ, UT, Sonnenhöhe):</source>
        <translation>Transit of Mercury (CET, UT, Sun&apos;s altitude):</translation>
    </message>
    <message>
        <source>Venustransit (MEZ, UT, Sonnenhöhe):</source>
        <translation>Transit of Venus (CET, UT, Sun&apos;s altitude):</translation>
    </message>
    <message>
        <source>Merkurtransit (MEZ, UT, Ortszeit, Sonnenhöhe):</source>
        <translation>Transit of Mercury (CET, UT, local time, Sun&apos;s altitude):</translation>
    </message>
    <message>
        <source>Venustransit (MEZ, UT, Ortszeit, Sonnenhöhe):</source>
        <translation>Transit of Venus (CET, UT, local time, Sun&apos;s altitude):</translation>
    </message>
    <message>
        <source>Zu sehen: %1</source>
        <translation>Seen: %1</translation>
    </message>
    <message>
        <source>Kein Merkurtransit innerhalb von ±12 Stunden.</source>
        <translation>No transit of Mercury within ±12 hours.</translation>
    </message>
    <message>
        <source>Kein Venustransit innerhalb von ±12 Stunden.</source>
        <translation>No transit of Venus within ±12 hours.</translation>
    </message>
    <message>
        <source>entfällt (Merkur nie ganz vor der Sonne)</source>
        <translation>none (Mercury never wholly on the Sun)</translation>
    </message>
</context>
<context>
    <name>DrawingKernel</name>
    <message>
        <source>Für ein Bild von %1 x %2 Pixeln (%3 MB) reicht der Arbeitsspeicher nicht; bitte eine kleinere Bildgröße wählen.</source>
        <translation>Not enough memory for a picture of %1 x %2 pixels (%3 MB); please choose a smaller picture size.</translation>
    </message>
</context>
<context>
    <name>Eingabe</name>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abbruch des Programmes</source>
        <translation>Ends the program</translation>
    </message>
</context>
<context>
    <name>EntryRange</name>
    <message>
        <source>Den Monat %1 gibt es nicht; bitte einen Monat von 1 bis 12 wählen.</source>
        <translation>There is no month %1; please choose a month from 1 to 12.</translation>
    </message>
    <message>
        <source>Der Zeitpunkt liegt außerhalb der Jahre %1 bis %2, für die das Programm die Positionen berechnen kann; bitte Tag, Monat, Jahr und Uhrzeit darin wählen.</source>
        <translation>The moment lies outside the years %1 to %2 for which the program can compute the positions; please choose day, month, year and time within them.</translation>
    </message>
    <message>
        <source>Den Tag %1.%2.%3 gibt es nicht; bitte einen Tag von 1 bis %4 wählen.</source>
        <translation>There is no day %1.%2.%3; please choose a day from 1 to %4.</translation>
    </message>
    <message>
        <source>Der Maßstab muss zwischen 0,01 und 10000 Erdradien liegen; bitte einen Wert darin wählen.</source>
        <translation>The scale must lie between 0.01 and 10000 Earth radii; please choose a value within that range.</translation>
    </message>
</context>
<context>
    <name>ExpeditionsBatch</name>
    <message>
        <source>%1 %2: keine Beobachtungen dieses Jahres in %3 (es gibt 1761, 1769 und 1874)</source>
        <translation>%1 %2: no observations of that year in %3 (there are 1761, 1769 and 1874)</translation>
    </message>
    <message>
        <source>%1 %2: erwartet ein Jahr, z. B. 1769</source>
        <translation>%1 %2: a year is expected, e.g. 1769</translation>
    </message>
</context>
<context>
    <name>FensterGraf</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>GIF</name>
    <message>
        <source>Die GIF-Datei %1 wird nicht geschrieben: das Rechteck ist leer (%2 %3 bis %4)</source>
        <translation>The GIF file %1 is not written: the rectangle is empty (%2 %3 to %4)</translation>
    </message>
    <message>
        <source>Die GIF-Datei %1 wird nicht geschrieben: das Rechteck ist %2 Pixel breit (%3 %4 bis %5), höchstens 65535 sind möglich</source>
        <translation>The GIF file %1 is not written: the rectangle is %2 pixels wide (%3 %4 to %5), at most 65535 are possible</translation>
    </message>
    <message>
        <source>Die GIF-Datei %1 wird nicht geschrieben: das Rechteck ist %2 Pixel hoch (%3 %4 bis %5), höchstens 65535 sind möglich</source>
        <translation>The GIF file %1 is not written: the rectangle is %2 pixels high (%3 %4 to %5), at most 65535 are possible</translation>
    </message>
    <message>
        <source>Die GIF-Datei</source>
        <translation>The GIF file</translation>
    </message>
</context>
<context>
    <name>GifFilm</name>
    <message>
        <source>Der Film %1 wird nicht geschrieben: ein Bild von %2 x %3 Pixeln hat in einer GIF-Datei keinen Platz</source>
        <translation>The film %1 is not written: a picture of %2 x %3 pixels does not fit into a GIF file</translation>
    </message>
    <message>
        <source>Der Film</source>
        <translation>The film</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Hilfe (die nächste Taste schließt sie)</source>
        <translation>Help (the next key closes it)</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>h, F1, ?      diese Hilfe</source>
        <translation>h, F1, ?      this help</translation>
    </message>
    <message>
        <source>s             Bild als GIF-Datei speichern</source>
        <translation>s             save the picture as a GIF file</translation>
    </message>
    <message>
        <source>g             Film des ganzen Durchgangs als GIF-Datei speichern</source>
        <translation>g             save a film of the whole passage as a GIF file</translation>
    </message>
    <message>
        <source>p             Pause (die nächste Taste setzt fort)</source>
        <translation>p             pause (the next key continues)</translation>
    </message>
    <message>
        <source>e             Einzelschritt ein/aus (jede Taste ein Schritt)</source>
        <translation>e             single step on/off (each key one step)</translation>
    </message>
    <message>
        <source>a             Abspielen ein/aus (10 Bilder je Sekunde)</source>
        <translation>a             play on/off (10 frames a second)</translation>
    </message>
    <message>
        <source>+ / -         vorwärts abspielen / Richtung umkehren</source>
        <translation>+ / -         play forwards / reverse the direction</translation>
    </message>
    <message>
        <source>Pfeil rechts  gezeigter Zeitpunkt einen Zeitschritt später</source>
        <translation>Right arrow   shown moment one time step later</translation>
    </message>
    <message>
        <source>Pfeil links   gezeigter Zeitpunkt einen Zeitschritt früher</source>
        <translation>Left arrow    shown moment one time step earlier</translation>
    </message>
    <message>
        <source>Bild auf/ab   Zeitschritt verdoppeln/halbieren (1 min bis 8 h)</source>
        <translation>Page Up/Down  double/halve the time step (1 min to 8 h)</translation>
    </message>
    <message>
        <source>Pos1          zurück zum eingegebenen Zeitpunkt</source>
        <translation>Home          back to the entered moment</translation>
    </message>
    <message>
        <source>n / v         zur Mitte des nächsten / vorigen Transits</source>
        <translation>n / v         to greatest transit of the next / previous transit</translation>
    </message>
    <message>
        <source>w             Weltkarte des Transits: wo ist was zu sehen / Globus</source>
        <translation>w             world map of the transit: what is seen where / globe</translation>
    </message>
    <message>
        <source>l / o / i     Ansicht vom Ort (zurück: l, w) / Nord oder Zenit oben / um 180° gedreht</source>
        <translation>l / o / i     view from the place (back: l, w) / north or zenith up / turned by 180°</translation>
    </message>
    <message>
        <source>c             Kontaktkreise ein/aus</source>
        <translation>c             contact circles on/off</translation>
    </message>
    <message>
        <source>x             Stationen der Expeditionen (1761, 1769, 1874) ein/aus</source>
        <translation>x             stations of the expeditions (1761, 1769, 1874) on/off</translation>
    </message>
    <message>
        <source>k             genaue Örter ein/aus (VSOP87, Lichtlaufzeit, TT = UT + Delta T)</source>
        <translation>k             precise positions on/off (VSOP87, light time, TT = UT + Delta T)</translation>
    </message>
    <message>
        <source>m             Venus / Merkur: zum nächsten Transit des anderen Planeten</source>
        <translation>m             Venus / Mercury: to the nearest transit of the other planet</translation>
    </message>
    <message>
        <source>Esc           neue Werte, Kontaktkreise und Stationen aus (&quot;Abbruch&quot; dort: Ende)</source>
        <translation>Esc           new values, contact circles and stations off (&quot;Cancel&quot; there: quit)</translation>
    </message>
    <message>
        <source>Strg+C        Programm beenden</source>
        <translation>Ctrl+C        end the program</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Klick auf den Globus: Ort wählen, seine Kontaktzeiten stehen rechts</source>
        <translation>Click on the globe: pick a place, its contact times appear on the right</translation>
    </message>
    <message>
        <source>Klick auf eine Station (x): ihre beobachteten und vorhergesagten Kontaktzeiten</source>
        <translation>Click on a station (x): its observed and predicted contact times</translation>
    </message>
    <message>
        <source>Klick daneben: Wahl aufheben</source>
        <translation>Click elsewhere: clear the choice</translation>
    </message>
    <message>
        <source>Farben und Linien</source>
        <translation>Colours and lines</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>de</source>
        <extracomment>The ISO 639-1 code of the language of this catalogue.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>LocalClock</name>
    <message>
        <source>keine Zeitzonentabelle</source>
        <translation>not a time zone table</translation>
    </message>
    <message>
        <source>vorzeitig zu Ende</source>
        <translation>ends too early</translation>
    </message>
    <message>
        <source>Zahl zu lang</source>
        <translation>number too long</translation>
    </message>
    <message>
        <source>%1: %2 (Byte %3)</source>
        <translation>%1: %2 (byte %3)</translation>
    </message>
    <message>
        <source>Lauf in Zeile %1 falsch</source>
        <translation>wrong run in row %1</translation>
    </message>
    <message>
        <source>Zeile %1 fehlt</source>
        <translation>row %1 is missing</translation>
    </message>
    <message>
        <source>%1: Zeitzonentabelle fehlt oder ist keine Datei bis %2 Byte</source>
        <translation>%1: the time zone table is missing or is no file of up to %2 bytes</translation>
    </message>
    <message>
        <source>Raster nicht 0,1 Grad</source>
        <translation>grid not 0.1 degrees</translation>
    </message>
    <message>
        <source>mittlere Ortszeit (%1)</source>
        <extracomment>mittlere Ortszeit = mean local time: the clock of the place&apos;s longitude, 4 minutes per degree east of Greenwich; %1 is its offset from UTC, e.g. UTC+00:53:28.</extracomment>
        <translation>mean local time (%1)</translation>
    </message>
</context>
<context>
    <name>LocalView</name>
    <message>
        <source>Ansicht vom Ort: Merkur zieht von hier gesehen neben der Sonne vorbei.</source>
        <translation>View from the place: seen from here, Mercury passes beside the Sun.</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: Venus zieht von hier gesehen neben der Sonne vorbei.</source>
        <translation>View from the place: seen from here, Venus passes beside the Sun.</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: kein Merkurtransit innerhalb von ±12 Stunden.</source>
        <translation>View from the place: no transit of Mercury within ±12 hours.</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: kein Venustransit innerhalb von ±12 Stunden.</source>
        <translation>View from the place: no transit of Venus within ±12 hours.</translation>
    </message>
    <message>
        <source>%1, %2 Ortszeit</source>
        <translation>%1, local %2</translation>
    </message>
    <message>
        <source>Sonnenaufgang %1</source>
        <translation>Sunrise %1</translation>
    </message>
    <message>
        <source>Sonnenuntergang %1</source>
        <translation>Sunset %1</translation>
    </message>
    <message>
        <source>Zenit</source>
        <translation>Zenith</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>O (Ost): east on the Sun&apos;s rim.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>Ortszeit: %1</source>
        <extracomment>Ortszeit: the place&apos;s local time; %1 is its zone, or &quot;mittlere Ortszeit&quot; (mean local time) where it has none.</extracomment>
        <translation>Local time: %1</translation>
    </message>
    <message>
        <source>Ortszeit</source>
        <extracomment>The table&apos;s column headings: local time (8 characters at most), altitude and azimuth (6 characters at most each).</extracomment>
        <translation>Local</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Az</translation>
    </message>
    <message>
        <source>nicht zu sehen</source>
        <translation>not seen</translation>
    </message>
    <message>
        <source>zu sehen %1-%2 Ortszeit, %3</source>
        <translation>seen %1-%2 local time, %3</translation>
    </message>
    <message>
        <source>zu sehen %1 UT, %2</source>
        <translation>seen %1 UT, %2</translation>
    </message>
    <message>
        <source>Zenit oben, um 180° gedreht</source>
        <translation>Zenith up, turned by 180°</translation>
    </message>
    <message>
        <source>Nord oben, um 180° gedreht</source>
        <translation>North up, turned by 180°</translation>
    </message>
    <message>
        <source>Zenit oben</source>
        <translation>Zenith up</translation>
    </message>
    <message>
        <source>Nord oben</source>
        <translation>North up</translation>
    </message>
    <message>
        <source>Modell: genau</source>
        <translation>Model: precise</translation>
    </message>
    <message>
        <source>Modell: einfach</source>
        <translation>Model: default</translation>
    </message>
    <message>
        <source>Sonnenhöhe %1°, Azimut %2°</source>
        <translation>Sun&apos;s alt. %1°, azimuth %2°</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: bitte erst einen Ort anklicken.</source>
        <translation>View from the place: please click on a place first.</translation>
    </message>
    <message>
        <source>Der ganze Transit steht hier unter dem Horizont.</source>
        <translation>The whole transit is below the horizon here.</translation>
    </message>
</context>
<context>
    <name>MapDrawing</name>
    <message>
        <source> %1 nicht gefunden ! </source>
        <translation> %1 not found ! </translation>
    </message>
</context>
<context>
    <name>MapFiles</name>
    <message>
        <source> Weder &quot;ECLGRAPH.DAT&quot; noch &quot;ERDE.BIN&quot; noch &quot;ERDE_0.BIN&quot; gefunden ! </source>
        <translation> Neither &quot;ECLGRAPH.DAT&quot; nor &quot;ERDE.BIN&quot; nor &quot;ERDE_0.BIN&quot; found ! </translation>
    </message>
    <message>
        <source>Kartendatei %1, %2: %3</source>
        <translation>Map file %1, %2: %3</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>Breite %1 liegt nicht zwischen -90° und 90°</source>
        <translation>latitude %1 does not lie between -90° and 90°</translation>
    </message>
    <message>
        <source>Die Kartendatei %1 kann nicht gelesen werden: %2</source>
        <translation>The map file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Kartendatei %1 kann nicht gelesen werden: zu groß (mehr als %2 Bytes)</source>
        <translation>The map file %1 cannot be read: too large (more than %2 bytes)</translation>
    </message>
    <message>
        <source>Die Kartendatei %1 kann nicht gelesen werden: das ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)</source>
        <translation>The map file %1 cannot be read: it is not a regular file (a device, a pipe or a socket)</translation>
    </message>
    <message>
        <source>Die Kartendatei</source>
        <translation>The map file</translation>
    </message>
    <message>
        <source>mehr als 701 Küstenlinien-Segmente</source>
        <translation>more than 701 coastline segments</translation>
    </message>
    <message>
        <source>der Text endet ohne das Endepaar mit 999</source>
        <translation>the text ends without the closing pair with 999</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 ist zu groß</source>
        <translation>%1 is too large</translation>
    </message>
    <message>
        <source>Datensatz %1 (ab Byte %2)</source>
        <translation>record %1 (from byte %2)</translation>
    </message>
    <message>
        <source>Paar %1 (ab Byte %2)</source>
        <translation>pair %1 (from byte %2)</translation>
    </message>
    <message>
        <source>das Paar endet nach %1 von 8 Bytes</source>
        <translation>the pair ends after %1 of 8 bytes</translation>
    </message>
    <message>
        <source>der erste Wert ist keine endliche Zahl</source>
        <translation>the first value is not a finite number</translation>
    </message>
    <message>
        <source>Paar %1</source>
        <translation>pair %1</translation>
    </message>
    <message>
        <source>die Datei endet mitten in einem Segment; sie ist abgeschnitten</source>
        <translation>the file ends inside a segment; it is truncated</translation>
    </message>
    <message>
        <source>ein Punkt mit x &lt;= -539 läge in &quot;ERDE.BIN&quot; im Bereich der Trennmarken</source>
        <translation>a point with x &lt;= -539 would lie among the separator marks in &quot;ERDE.BIN&quot;</translation>
    </message>
    <message>
        <source>Datensatz %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>der Kopf endet nach %1 von 5 Bytes</source>
        <translation>the header ends after %1 of 5 bytes</translation>
    </message>
    <message>
        <source>die Datei endet nach %1 von %2 Schritten; sie ist abgeschnitten</source>
        <translation>the file ends after %1 of %2 steps; it is truncated</translation>
    </message>
    <message>
        <source>%1, Punkt %2</source>
        <translation>%1, point %2</translation>
    </message>
    <message>
        <source>die Zeile endet ohne Zeilenumbruch; die Datei ist abgeschnitten</source>
        <translation>the line ends without a line break; the file is truncated</translation>
    </message>
    <message>
        <source>die Breite %1 ist keine Zahl</source>
        <translation>the latitude %1 is not a number</translation>
    </message>
    <message>
        <source>die Länge %1 ist keine Zahl</source>
        <translation>the longitude %1 is not a number</translation>
    </message>
    <message>
        <source>die Länge ist zu groß</source>
        <translation>the longitude is too large</translation>
    </message>
</context>
<context>
    <name>MapGeometry</name>
    <message>
        <source>Gradnetz: der Linienabstand %1° ist zu klein: die Linien passen nicht in 701 Einträge</source>
        <translation>Graticule: the line spacing %1° is too small: the lines do not fit into 701 entries</translation>
    </message>
    <message>
        <source>Gradnetz: der Linienabstand %1° muss größer als 0° und höchstens 360° sein</source>
        <translation>Graticule: the line spacing %1° must be greater than 0° and at most 360°</translation>
    </message>
</context>
<context>
    <name>Observations</name>
    <message>
        <source>Datei %1 kann nicht gelesen werden</source>
        <translation>File %1 cannot be read</translation>
    </message>
    <message>
        <source>Datei %1, Zeile %2: %3</source>
        <translation>File %1, line %2: %3</translation>
    </message>
    <message>
        <source>Anführungszeichen nicht geschlossen</source>
        <translation>quotation mark not closed</translation>
    </message>
    <message>
        <source>%1 Felder statt %2</source>
        <translation>%1 fields instead of %2</translation>
    </message>
    <message>
        <source>die Kopfzeile fehlt</source>
        <translation>the header line is missing</translation>
    </message>
    <message>
        <source>unbekannte Spalte &quot;%1&quot;</source>
        <translation>unknown column &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Spalte &quot;%1&quot; fehlt</source>
        <translation>the column &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>Breite &quot;%1&quot; ist keine Breite wie 51:28:37 N</source>
        <translation>latitude &quot;%1&quot; is not a latitude like 51:28:37 N</translation>
    </message>
    <message>
        <source>Länge &quot;%1&quot; ist keine Länge in Zeit wie 0:04:01 W</source>
        <translation>longitude &quot;%1&quot; is not a longitude in time like 0:04:01 W</translation>
    </message>
    <message>
        <source>Datum &quot;%1&quot; ist kein Datum wie 1769-06-02</source>
        <translation>date &quot;%1&quot; is not a date like 1769-06-02</translation>
    </message>
    <message>
        <source>Zeit &quot;%1&quot; ist keine Zeit wie 21:43:15</source>
        <translation>time &quot;%1&quot; is not a time like 21:43:15</translation>
    </message>
    <message>
        <source>Zeitart &quot;%1&quot; ist weder wahr noch mittel</source>
        <translation>zeitart &quot;%1&quot; is neither wahr (apparent) nor mittel (mean)</translation>
    </message>
    <message>
        <source>Tageszählung &quot;%1&quot; ist weder astronomisch noch buergerlich</source>
        <translation>tageszaehlung &quot;%1&quot; is neither astronomisch (astronomical) nor buergerlich (civil)</translation>
    </message>
    <message>
        <source>Jahr &quot;%1&quot; ist keine Zahl</source>
        <translation>year &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>UT &quot;%1&quot; ist keine Zeit wie %2</source>
        <translation>UT &quot;%1&quot; is not a time like %2</translation>
    </message>
    <message>
        <source>UT %1 weicht von der umgerechneten gedruckten Zeit %2 ab</source>
        <translation>UT %1 differs from the converted printed time %2</translation>
    </message>
    <message>
        <source>nutzbar &quot;%1&quot; ist weder ja noch nein</source>
        <translation>nutzbar &quot;%1&quot; is neither ja (yes) nor nein (no)</translation>
    </message>
    <message>
        <source>Breite &quot;%1&quot; ist keine Zahl von -90 bis 90</source>
        <translation>latitude &quot;%1&quot; is not a number from -90 to 90</translation>
    </message>
    <message>
        <source>Länge &quot;%1&quot; ist keine Zahl von -180 bis 180</source>
        <translation>longitude &quot;%1&quot; is not a number from -180 to 180</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 %2 wird nicht geschrieben: das ist eine Eingabedatei des Programms; bitte einen anderen Namen wählen</source>
        <translation>%1 %2 is not written: it is an input file of the program; please choose another name</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger; bitte Platz schaffen oder ein anderes Ziel wählen</source>
        <translation>no space left on the device; please make room or choose another destination</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft; bitte Platz schaffen</source>
        <translation>the disk quota is exhausted; please make room</translation>
    </message>
    <message>
        <source>die Datei würde größer als erlaubt (Grenze des Systems oder ulimit -f)</source>
        <translation>the file would grow larger than allowed (a limit of the system or ulimit -f)</translation>
    </message>
    <message>
        <source>keine Berechtigung; bitte die Zugriffsrechte prüfen oder ein anderes Ziel wählen</source>
        <translation>permission denied; please check the access rights or choose another destination</translation>
    </message>
    <message>
        <source>das Dateisystem ist nur lesbar; bitte ein anderes Ziel wählen</source>
        <translation>the file system is read-only; please choose another destination</translation>
    </message>
    <message>
        <source>die Datei oder ihr Verzeichnis gibt es nicht</source>
        <translation>the file or its folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Verzeichnis</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Verzeichnis</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zu viele symbolische Verweise (ein Kreis?)</source>
        <translation>too many symbolic links (a loop?)</translation>
    </message>
    <message>
        <source>niemand liest aus dieser Pipe oder dieses Gerät fehlt</source>
        <translation>nobody reads from this pipe, or this device is missing</translation>
    </message>
    <message>
        <source>eine Datei dieses Namens gibt es schon</source>
        <translation>a file of this name exists already</translation>
    </message>
    <message>
        <source>dieser Datei-Deskriptor ist nicht zum Schreiben geöffnet</source>
        <translation>this file descriptor is not open for writing</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation>input/output error of the device</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>die Datei wird gerade als Programm ausgeführt</source>
        <translation>the file is being run as a program</translation>
    </message>
    <message>
        <source>die Datei ist belegt</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>der Leser der Pipe hat sich beendet</source>
        <translation>the reader of the pipe has ended</translation>
    </message>
    <message>
        <source>Ziel und Zwischendatei liegen auf verschiedenen Dateisystemen</source>
        <translation>the destination and the temporary file lie on different file systems</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2 kann nicht angelegt werden: %3</source>
        <translation>%1 %2 cannot be created: %3</translation>
    </message>
    <message>
        <source>%1 %2 kann nicht geschrieben werden: %3</source>
        <translation>%1 %2 cannot be written: %3</translation>
    </message>
    <message>
        <source>%1 %2 kann nicht gespeichert werden: %3</source>
        <translation>%1 %2 cannot be saved: %3</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1 %2: erwartet BREITExHÖHE mit ganzen Zahlen von 1 bis 65535</source>
        <translation>%1 %2: WIDTHxHEIGHT expected, whole numbers from 1 to 65535</translation>
    </message>
    <message>
        <source>--zone %1: unbekannte Zeitzone (ein IANA-Name wie Europe/Berlin wird erwartet)</source>
        <translation>--zone %1: unknown time zone (an IANA name such as Europe/Berlin is expected)</translation>
    </message>
    <message>
        <source>--place %1: erwartet BREITE,LÄNGE in Grad, z. B. 52.52,13.40 (Süd und West negativ)</source>
        <translation>--place %1: LATITUDE,LONGITUDE in degrees expected, e.g. 52.52,13.40 (south and west negative)</translation>
    </message>
    <message>
        <source>--transits %1 %2: erwartet VON BIS, ganze Jahre von %3 bis %4, VON nicht nach BIS</source>
        <translation>--transits %1 %2: FROM TO expected, whole years from %3 to %4, FROM not after TO</translation>
    </message>
    <message>
        <source>--planet %1: unbekannter Planet, erwartet venus oder merkur</source>
        <translation>--planet %1: unknown planet, venus or merkur expected</translation>
    </message>
    <message>
        <source>%1 %2: erwartet BREITExHÖHE, z. B. 1280x1024</source>
        <translation>%1 %2: WIDTHxHEIGHT expected, e.g. 1280x1024</translation>
    </message>
    <message>
        <source>%1: der Wert fehlt</source>
        <translation>%1: the value is missing</translation>
    </message>
    <message>
        <source>%1: der Wert fehlt (&quot;%2&quot; ist eine Option; ein Name, der so beginnt, als ./%2)</source>
        <translation>%1: the value is missing (&quot;%2&quot; is an option; a name that begins so, as ./%2)</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1: erwartet %2, z. B. %1 1600 2200</source>
        <translation>%1: %2 expected, e.g. %1 1600 2200</translation>
    </message>
    <message>
        <source>%1: der Dateiname ist leer</source>
        <translation>%1: the file name is empty</translation>
    </message>
    <message>
        <source>Die GeoJSON-Datei</source>
        <translation>The GeoJSON file</translation>
    </message>
    <message>
        <source>Die KML-Datei</source>
        <translation>The KML file</translation>
    </message>
    <message>
        <source>Die Kalenderdatei</source>
        <translation>The calendar file</translation>
    </message>
    <message>
        <source>Die GIF-Datei</source>
        <translation>The GIF file</translation>
    </message>
    <message>
        <source>Der Film</source>
        <translation>The film</translation>
    </message>
    <message>
        <source>%1: nur zusammen mit %2</source>
        <translation>%1: only together with %2</translation>
    </message>
    <message>
        <source>--ics: am Ort %1 gibt es nahe dem Zeitpunkt keinen Kontakt eines Transits; keine Kalenderdatei geschrieben</source>
        <translation>--ics: the place %1 sees no contact of a transit near the moment; no calendar file written</translation>
    </message>
    <message>
        <source>%1 %2: unbekannte Sprache, erwartet de oder en</source>
        <translation>%1 %2: unknown language, de or en expected</translation>
    </message>
    <message>
        <source>das Protokoll</source>
        <translation>the report</translation>
    </message>
    <message>
        <source>%1 und %2 nennen dieselbe Datei %3; bitte verschiedene Namen wählen</source>
        <translation>%1 and %2 name the same file %3; please choose different names</translation>
    </message>
    <message>
        <source>Für die Weltkarte von %1 x %2 Pixeln (%3 MB) reicht der Arbeitsspeicher nicht; bitte eine kleinere Bildgröße wählen.</source>
        <translation>The memory is not enough for the world map of %1 x %2 pixels (%3 MB); please choose a smaller picture size.</translation>
    </message>
    <message>
        <source>--precise: genaue Örter (VSOP87) gibt es nur für die Jahre %1 bis %2, nicht für %3</source>
        <translation>--precise: precise positions (VSOP87) exist only for the years %1 to %2, not for %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl</source>
        <translation>&quot;%1&quot; is not a valid number</translation>
    </message>
    <message>
        <source>%1: unbekannte Option (--help zeigt alle)</source>
        <translation>%1: unknown option (--help shows them all)</translation>
    </message>
    <message>
        <source>%1: steht allein, ohne weitere Optionen</source>
        <translation>%1: stands alone, without other options</translation>
    </message>
    <message>
        <source>--transits und --cities schließen sich aus: bitte eine Liste nach der anderen</source>
        <translation>--transits and --cities exclude each other: please one list after the other</translation>
    </message>
    <message>
        <source>%1 und %2 schließen sich aus: die Liste entsteht ohne Bilder und Protokoll</source>
        <translation>%1 and %2 exclude each other: the list is made without pictures and report</translation>
    </message>
    <message>
        <source>--window: nicht zusammen mit --batch (dort gilt --size)</source>
        <translation>--window: not together with --batch (there --size applies)</translation>
    </message>
    <message>
        <source>--place %1: keine Stadt dieses Namens in CITY.DAT oder CITYNAME.DAT</source>
        <translation>--place %1: no city of that name in CITY.DAT or CITYNAME.DAT</translation>
    </message>
    <message>
        <source>--place %1: keine Stadt dieses Namens in CITY.DAT oder CITYNAME.DAT; ähnlich: %2</source>
        <translation>--place %1: no city of that name in CITY.DAT or CITYNAME.DAT; similar: %2</translation>
    </message>
    <message>
        <source>--ics: nur zusammen mit --place (der Ort des Kalenders)</source>
        <translation>--ics: only together with --place (the place of the calendar)</translation>
    </message>
    <message>
        <source>--view: nur zusammen mit --place (die Ansicht zeigt die Sonne von einem Ort aus)</source>
        <translation>--view: only together with --place (the view shows the Sun as seen from a place)</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Report: %1</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Picture: %1</translation>
    </message>
    <message>
        <source>Film: %1 (%2 Bilder)</source>
        <translation>Film: %1 (%2 frames)</translation>
    </message>
    <message>
        <source>Karte: %1</source>
        <translation>Map: %1</translation>
    </message>
    <message>
        <source>Ansicht: %1</source>
        <translation>View: %1</translation>
    </message>
    <message>
        <source>GeoJSON: %1</source>
        <translation>GeoJSON: %1</translation>
    </message>
    <message>
        <source>KML: %1</source>
        <translation>KML: %1</translation>
    </message>
    <message>
        <source>Kalender: %1</source>
        <translation>Calendar: %1</translation>
    </message>
    <message>
        <source>der Arbeitsspeicher reicht nicht; bitte eine kleinere Bildgröße (--size) wählen oder Programme beenden</source>
        <translation>not enough memory; please choose a smaller picture size (--size) or close programs</translation>
    </message>
    <message>
        <source>kein Bildschirm erreichbar; bitte --batch verwenden (Bilder ohne Fenster) oder DISPLAY setzen</source>
        <translation>no display reachable; please use --batch (pictures without a window) or set DISPLAY</translation>
    </message>
    <message>
        <source>Die Standardausgabe kann nicht geschrieben werden: %1</source>
        <translation>The standard output cannot be written: %1</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>Protokoll und Bilder in %1</source>
        <translation>Report and pictures in %1</translation>
    </message>
</context>
<context>
    <name>Reduction</name>
    <message>
        <source>Zeile %1 (%2): %3</source>
        <translation>Line %1 (%2): %3</translation>
    </message>
    <message>
        <source>weniger als zwei brauchbare Beobachtungen</source>
        <translation>fewer than two usable observations</translation>
    </message>
    <message>
        <source>zu dieser Zeit gibt es keinen Venusdurchgang</source>
        <translation>there is no transit of Venus at that time</translation>
    </message>
    <message>
        <source>Kontakt %1 findet an diesem Ort nicht statt</source>
        <extracomment>Kontakt I-IV: contact I-IV (I and IV exterior, II and III interior).</extracomment>
        <translation>contact %1 does not happen at this place</translation>
    </message>
    <message>
        <source>Kontakt %1 um %2 liegt außerhalb des Durchgangs (vorhergesagt %3)</source>
        <translation>contact %1 at %2 lies outside the transit (predicted %3)</translation>
    </message>
    <message>
        <source>bei Kontakt %1 steht die Sonne dort unter dem Horizont</source>
        <translation>at contact %1 the Sun is below the horizon there</translation>
    </message>
    <message>
        <source>aus diesen Beobachtungen ist die Parallaxe nicht bestimmbar</source>
        <translation>the parallax cannot be determined from these observations</translation>
    </message>
    <message>
        <source>weniger als zwei brauchbare Beobachtungen nach dem Verwerfen</source>
        <translation>fewer than two usable observations after the rejections</translation>
    </message>
    <message>
        <source>Sonnenparallaxe %1 ± %2 Bogensekunden (mittlere Entfernung)</source>
        <translation>Solar parallax %1 ± %2 arcseconds (mean distance)</translation>
    </message>
    <message>
        <source>Astronomische Einheit %1 ± %2 Mio. km</source>
        <extracomment>The astronomical unit in millions of kilometres.</extracomment>
        <translation>Astronomical unit %1 ± %2 million km</translation>
    </message>
    <message>
        <source>Sonnenparallaxe %1 Bogensekunden (mittlere Entfernung), ohne Fehler: so viele Unbekannte wie Gleichungen</source>
        <translation>Solar parallax %1 arcseconds (mean distance), without error: as many unknowns as equations</translation>
    </message>
    <message>
        <source>Astronomische Einheit %1 Mio. km</source>
        <translation>Astronomical unit %1 million km</translation>
    </message>
    <message>
        <source>Beobachtungen: %1 benutzt, %2 verworfen (Abweichung über 5 Sigma)</source>
        <translation>Observations: %1 used, %2 rejected (deviation above 5 sigma)</translation>
    </message>
    <message>
        <source>verworfen: %1, Abweichung %2 s</source>
        <translation>rejected: %1, deviation %2 s</translation>
    </message>
    <message>
        <source>Kontakt %1: Auffassung der Beobachter %2 s</source>
        <extracomment>The observers&apos; common offset at this contact, their personal equation.</extracomment>
        <translation>Contact %1: personal equation of the observers %2 s</translation>
    </message>
    <message>
        <source>Restfehler (s):</source>
        <translation>Residuals (s):</translation>
    </message>
</context>
<context>
    <name>RunLoop</name>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Uhrzeit (MEZ)</source>
        <extracomment>MEZ: Central European Time (CET), the clock of every entered moment.</extracomment>
        <translation>Time (CET)</translation>
    </message>
    <message>
        <source>Maßstab der Zeichnung in rE</source>
        <extracomment>rE: Earth radii; 1 shows the whole Earth, 0.1 a part of it.</extracomment>
        <translation>Drawing scale in Earth radii</translation>
    </message>
    <message>
        <source>Die Filmnummern sind bis %1 vergeben; bitte die Filme in ein anderes Verzeichnis verschieben.</source>
        <translation>The film numbers up to %1 are taken; please move the films into another folder.</translation>
    </message>
</context>
<context>
    <name>RunState</name>
    <message>
        <source>29. Februar 2012</source>
        <translation>29 February 2012</translation>
    </message>
    <message>
        <source>  Eingabe der Parameter</source>
        <translation>  Entering the parameters</translation>
    </message>
    <message>
        <source>Pausenanfang</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Aborted</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Die Schnappschussnummern sind bis %1 vergeben; bitte die Bilder in ein anderes Verzeichnis verschieben.</source>
        <translation>The snapshot numbers up to %1 are taken; please move the pictures into another folder.</translation>
    </message>
</context>
<context>
    <name>StatusColumn</name>
    <message>
        <source>auf wenige Sekunden genau</source>
        <translation>accurate to a few seconds</translation>
    </message>
    <message>
        <source>bis %1 min zu früh (k: genau)</source>
        <translation>up to %1 min early (k: precise)</translation>
    </message>
    <message>
        <source>genaue Örter (VSOP87)</source>
        <translation>precise positions (VSOP87)</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>default</translation>
    </message>
    <message>
        <source>%1 (für Merkur stets), Zeiten %2</source>
        <translation>%1 (always for Mercury), times %2</translation>
    </message>
    <message>
        <source>%1, Zeiten %2</source>
        <translation>%1, times %2</translation>
    </message>
    <message>
        <source>Modell: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Modell: einfach, Zeiten bis %1 min zu früh (--precise: genau)</source>
        <translation>Model: default, times up to %1 min early (--precise: precise)</translation>
    </message>
    <message>
        <source>Merkurtransit</source>
        <translation>transit of Mercury</translation>
    </message>
    <message>
        <source>&quot;p&quot;: Pause, &quot;Esc&quot;: neue Werte, &quot;Strg+C&quot;: Ende</source>
        <translation>&quot;p&quot;: pause, &quot;Esc&quot;: new values, &quot;Ctrl+C&quot;: quit</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>rückwärts</source>
        <translation>backwards</translation>
    </message>
    <message>
        <source>vorwärts</source>
        <translation>forwards</translation>
    </message>
    <message>
        <source>Lauf: Film wird geschrieben</source>
        <translation>Run: writing a film</translation>
    </message>
    <message>
        <source>Lauf: Pause, eine Taste setzt fort</source>
        <translation>Run: paused, any key continues</translation>
    </message>
    <message>
        <source>Lauf: läuft</source>
        <translation>Run: running</translation>
    </message>
    <message>
        <source>o: Nord oben, i: 180°, l/w: Globus</source>
        <translation>o: north up, i: 180°, l/w: globe</translation>
    </message>
    <message>
        <source>o: Zenit oben, i: 180°, l/w: Globus</source>
        <translation>o: zenith up, i: 180°, l/w: globe</translation>
    </message>
    <message>
        <source>o: Nord oben</source>
        <translation>o: north up</translation>
    </message>
    <message>
        <source>o: Zenit oben</source>
        <translation>o: zenith up</translation>
    </message>
    <message>
        <source>i: nicht gedreht</source>
        <translation>i: not turned</translation>
    </message>
    <message>
        <source>i: um 180° drehen</source>
        <translation>i: turn by 180°</translation>
    </message>
    <message>
        <source>l, w: zurück zum Globus</source>
        <translation>l, w: back to the globe</translation>
    </message>
    <message>
        <source>Mausklick auf den Globus: Ort wählen</source>
        <translation>Click on the globe: pick a place</translation>
    </message>
    <message>
        <source>c: Kontaktkreise zeigen</source>
        <translation>c: show the contact circles</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Planet: Merkur (m: Venus)</source>
        <translation>Planet: Mercury (m: Venus)</translation>
    </message>
    <message>
        <source>Modell: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Zeitpunkt: %1 %2</source>
        <translation>Moment: %1 %2</translation>
    </message>
    <message>
        <source>Kein Transit in ±12 h; %1</source>
        <translation>No transit in ±12 h; %1</translation>
    </message>
    <message>
        <source>Transit innerhalb von ±12 h</source>
        <translation>Transit within ±12 h</translation>
    </message>
    <message>
        <source>Zeitschritt: %1</source>
        <translation>Time step: %1</translation>
    </message>
    <message>
        <source>Abspielen: ein, %1</source>
        <translation>Playing: on, %1</translation>
    </message>
    <message>
        <source>Abspielen: aus, %1</source>
        <translation>Playing: off, %1</translation>
    </message>
    <message>
        <source>Einzelschritt: ein, jede Taste ein Schritt</source>
        <translation>Single step: on, each key one step</translation>
    </message>
    <message>
        <source>Einzelschritt: aus</source>
        <translation>Single step: off</translation>
    </message>
    <message>
        <source>gespeichert: %1</source>
        <translation>saved: %1</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Film %1: Bild %2 von %3</source>
        <translation>Film %1: frame %2 of %3</translation>
    </message>
    <message>
        <source>nächster Transit: %1 (Taste n)</source>
        <translation>next transit: %1 (key n)</translation>
    </message>
    <message>
        <source>Erde außerhalb des Schattens: dort ist kein Transit zu sehen</source>
        <translation>Earth outside the shadow: no transit is seen there</translation>
    </message>
    <message>
        <source>Erde: kein Transit</source>
        <translation>Earth: no transit</translation>
    </message>
    <message>
        <source>Schatten des Merkur, auf der Erde und im Raum: dort steht Merkur vor der Sonne</source>
        <extracomment>&quot;Schatten der Venus&quot;: the shadow of Venus, the cone of the Sun&apos;s light that Venus keeps from the Earth.</extracomment>
        <translation>shadow of Mercury, on the Earth and in space: from there Mercury is seen on the Sun</translation>
    </message>
    <message>
        <source>Schatten: Merkur vor der Sonne</source>
        <translation>shadow: Mercury on the Sun</translation>
    </message>
    <message>
        <source>Schatten der Venus, auf der Erde und im Raum: dort steht Venus vor der Sonne</source>
        <translation>shadow of Venus, on the Earth and in space: from there Venus is seen on the Sun</translation>
    </message>
    <message>
        <source>Schatten: Venus vor der Sonne</source>
        <translation>shadow: Venus on the Sun</translation>
    </message>
    <message>
        <source>Rand des Schattens: Merkurmitte auf dem Sonnenrand, zwischen Kontakt I und II (III und IV)</source>
        <extracomment>Kontakt I–IV: contact I–IV (first to fourth contact) of the planet&apos;s disc with the Sun&apos;s limb.</extracomment>
        <translation>edge of the shadow: Mercury&apos;s centre on the Sun&apos;s limb, between contact I and II (III and IV)</translation>
    </message>
    <message>
        <source>Rand: Merkurmitte am Sonnenrand</source>
        <translation>edge: Mercury&apos;s centre on the limb</translation>
    </message>
    <message>
        <source>Rand des Schattens: Venusmitte auf dem Sonnenrand, zwischen Kontakt I und II (III und IV)</source>
        <translation>edge of the shadow: Venus&apos;s centre on the Sun&apos;s limb, between contact I and II (III and IV)</translation>
    </message>
    <message>
        <source>Rand: Venusmitte am Sonnenrand</source>
        <translation>edge: Venus&apos;s centre on the limb</translation>
    </message>
    <message>
        <source>äußerer Kreis: Kontakt I bzw. IV, Merkur berührt die Sonne von außen</source>
        <translation>outer circle: contact I or IV, Mercury touches the Sun from outside</translation>
    </message>
    <message>
        <source>äußerer Kreis: Kontakt I bzw. IV, Venus berührt die Sonne von außen</source>
        <translation>outer circle: contact I or IV, Venus touches the Sun from outside</translation>
    </message>
    <message>
        <source>Kontakt I und IV</source>
        <translation>contact I and IV</translation>
    </message>
    <message>
        <source>innerer Kreis: Kontakt II bzw. III, Merkur ganz vor der Sonne</source>
        <translation>inner circle: contact II or III, Mercury wholly on the Sun</translation>
    </message>
    <message>
        <source>innerer Kreis: Kontakt II bzw. III, Venus ganz vor der Sonne</source>
        <translation>inner circle: contact II or III, Venus wholly on the Sun</translation>
    </message>
    <message>
        <source>Kontakt II und III</source>
        <translation>contact II and III</translation>
    </message>
    <message>
        <source>Küsten weiß, Grenzen rot, Gradnetz (30°) und Erdrand schwarz</source>
        <translation>coasts white, borders red, graticule (30°) and Earth&apos;s limb black</translation>
    </message>
    <message>
        <source>Küsten weiß, Grenzen rot, Netz 30°</source>
        <translation>coasts white, borders red, grid 30°</translation>
    </message>
    <message>
        <source>gewählter Ort: gelbes Kreuz, schwarz umrandet</source>
        <translation>picked place: yellow cross, black rim</translation>
    </message>
    <message>
        <source>gewählter Ort</source>
        <translation>picked place</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: Zenit oben, um 180° gedreht</source>
        <translation>View from the place: zenith up, turned by 180°</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: Zenit oben</source>
        <translation>View from the place: zenith up</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: Nord oben, um 180° gedreht</source>
        <translation>View from the place: north up, turned by 180°</translation>
    </message>
    <message>
        <source>Ansicht vom Ort: Nord oben</source>
        <translation>View from the place: north up</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>h: Hilfe, Strg+C: Ende</source>
        <translation>h: help, Ctrl+C: quit</translation>
    </message>
    <message>
        <source>Zeiten: %1</source>
        <translation>Times: %1</translation>
    </message>
    <message>
        <source>%1 %2, Kontakte in UT: beobachtet, vorhergesagt (genau), Differenz</source>
        <translation>%1 %2, contacts in UT: observed, predicted (precise), difference</translation>
    </message>
    <message>
        <source>%1 %2 (UT): beob., vorh., Diff.</source>
        <translation>%1 %2 (UT): obs., pred., diff.</translation>
    </message>
    <message>
        <source>keine nachrechenbaren Zeiten</source>
        <translation>no timings that can be reckoned again</translation>
    </message>
</context>
<context>
    <name>Transit</name>
    <message>
        <source>Division durch null: der Schatten bewegt sich nicht quer zur Erde</source>
        <translation>Division by zero: the shadow does not move across the Earth</translation>
    </message>
    <message>
        <source>Das Protokoll</source>
        <translation>The report</translation>
    </message>
</context>
<context>
    <name>TransitList</name>
    <message>
        <source>kein Transit bis %1 (Taste v: voriger)</source>
        <translation>no transit until %1 (key v: previous)</translation>
    </message>
    <message>
        <source>Merkurtransite %1-%2: Tag und Mitte (MEZ) zum Eingeben, dann Taste m</source>
        <translation>Transits of Mercury %1-%2: day and greatest transit (CET), then key m</translation>
    </message>
    <message>
        <source>Venustransite %1-%2: Tag und Mitte (MEZ) zum Eingeben</source>
        <translation>Transits of Venus %1-%2: day and greatest transit (CET) to type in</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Tag (Vorgabe 5)</source>
        <translation>day (default 5)</translation>
    </message>
    <message>
        <source>Monat (Vorgabe 6)</source>
        <translation>month (default 6)</translation>
    </message>
    <message>
        <source>Jahr (Vorgabe 2012)</source>
        <translation>year (default 2012)</translation>
    </message>
    <message>
        <source>Uhrzeit in MEZ als Stunden.Minuten (Vorgabe 23.14)</source>
        <translation>clock time in CET as hours.minutes (default 23.14)</translation>
    </message>
    <message>
        <source>Maßstab der Zeichnung in Erdradien (Vorgabe 1),
0,01 bis 10000</source>
        <extracomment>Erdradien = Earth radii (rE), the unit of the drawing&apos;s scale.</extracomment>
        <translation>scale of the drawing in Earth radii (default 1),
0.01 to 10000</translation>
    </message>
    <message>
        <source>[BxH]</source>
        <translation>[WxH]</translation>
    </message>
    <message>
        <source>ein gewöhnliches Fenster mit Rahmen statt des ganzen
Bildschirms (Vorgabe 1280x1024, höchstens so groß wie
der Bildschirm)</source>
        <translation>an ordinary framed window instead of the whole
screen (default 1280x1024, at most as large as
the screen)</translation>
    </message>
    <message>
        <source>ohne Fenster: Szene zeichnen, Transitprotokoll.txt
und das Bild schreiben, beenden</source>
        <translation>without a window: draw the scene, write
Transitprotokoll.txt and the picture, end</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Bildschirmgröße im Batch-Betrieb (Vorgabe 1280x1024),
je Seite 1 bis 65535; das Bild braucht 4 Byte je Pixel
Arbeitsspeicher (8000x8000: 244 MB, 65535x65535: 16 GB),
was nicht zu bekommen ist, wird abgelehnt. Gezeichnet
wird ein Quadrat so groß wie die kürzere Seite.</source>
        <translation>screen size of a batch run (default 1280x1024),
1 to 65535 a side; the picture needs 4 bytes of memory
a pixel (8000x8000: 244 MB, 65535x65535: 16 GB), and
what cannot be had is refused. The drawing is a
square as large as the shorter side.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Name des Bildes im Batch-Betrieb (Vorgabe: die nächste
freie Nummer, venusschatten01.gif, 02, ..., 100, ...,
wie mit der Taste s; nach 2079 ist Schluss: dann ein
Fehler, bis die Bilder in ein anderes Verzeichnis
verschoben sind)</source>
        <translation>name of the picture of a batch run (default: the next
free number, venusschatten01.gif, 02, ..., 100, ...,
as with the key s; after 2079 they end: then an
error, until the pictures are moved to another
folder)</translation>
    </message>
    <message>
        <source>im Batch-Betrieb zusätzlich den Film des Durchgangs
als animiertes GIF schreiben</source>
        <translation>in a batch run, also write the film of the passage
as an animated GIF</translation>
    </message>
    <message>
        <source>genaue Örter (VSOP87): das volle VSOP87 zur Zeit
UT + Delta T, Lichtzeit, Aberration, Präzession und
Nutation, WGS84 (Taste k); nur für die Jahre
-2000 bis 6000</source>
        <translation>precise positions (VSOP87): the full VSOP87 at
UT + Delta T, light time, aberration, precession and
nutation, WGS84 (key k); only for the years
-2000 to 6000</translation>
    </message>
    <message>
        <source>der Planet vor der Sonne: venus (Vorgabe) oder merkur
(Taste m); Merkur stets mit genauen Örtern, in jeder
Verwendung: Bild, Film, --map, --place, --cities,
--transits</source>
        <translation>the planet in front of the Sun: venus (default) or
merkur (Mercury, key m); Mercury always with precise
positions, in every use: picture, film, --map,
--place, --cities, --transits</translation>
    </message>
    <message>
        <source>B,L</source>
        <translation>LAT,LON</translation>
    </message>
    <message>
        <source>Ort in Grad (Nord und Ost positiv), z. B. 52.52,13.40,
oder der Name einer Stadt aus CITY.DAT, auch deutsch
oder in der Landessprache (München, Moskau, Warszawa;
CITYNAME.DAT); im Batch-Betrieb werden seine
Kontaktzeiten und was vom Transit zu sehen ist (ganz,
Beginn, Ende, Beginn+Ende, Mitte, keiner) ausgegeben</source>
        <extracomment>The words in brackets (ganz ... keiner) are printed as they are in every language: programs read them. Keep them German.</extracomment>
        <translation>place in degrees (north and east positive), e.g.
52.52,13.40, or the name of a city of CITY.DAT, also in
German or in the country&apos;s language (München, Moskau,
Warszawa; CITYNAME.DAT); a batch run prints its
contact times and what of the transit is seen there
(ganz, Beginn, Ende, Beginn+Ende, Mitte, keiner)</translation>
    </message>
    <message>
        <source>Zeitzone (IANA-Name wie Europe/Berlin oder Asia/Kolkata)
für die Ortszeiten von --place, --cities und des
gewählten Orts statt der Zone, in der der Ort liegt
(ZONES.BIN); vor 1970 gilt stets die mittlere Ortszeit</source>
        <extracomment>mittlere Ortszeit = mean local time (of the place&apos;s longitude).</extracomment>
        <translation>time zone (IANA name such as Europe/Berlin or
Asia/Kolkata) for the local times of --place, --cities
and the picked place instead of the zone the place
lies in (ZONES.BIN); before 1970 mean local time
always applies</translation>
    </message>
    <message>
        <source>im Batch-Betrieb die Weltkarte des Transits als GIF:
wo er ganz, nur zu Beginn, nur am Ende ... zu sehen ist</source>
        <translation>in a batch run, the world map of the transit as a GIF:
where all of it, only the beginning, only the end ...
is seen</translation>
    </message>
    <message>
        <source>im Batch-Betrieb die Weltkarte des Transits als GeoJSON
(RFC 7946) für Web-Karten und QGIS: je Klasse ein
MultiPolygon (klasse), die Grenzlinien der Kontakte bei
Sonnenaufgang und -untergang (linie), Datum, Planet,
Modell und die Kontakte vom Erdmittelpunkt (UT)</source>
        <translation>in a batch run, the world map of the transit as GeoJSON
(RFC 7946) for web maps and QGIS: a MultiPolygon per
class (klasse), the limit lines of the contacts at
sunrise and sunset (linie), date, planet, model and
the contacts seen from the Earth&apos;s centre (UT)</translation>
    </message>
    <message>
        <source>im Batch-Betrieb dieselbe Weltkarte als KML für Google
Earth und Marble, in den Farben der Karte</source>
        <translation>in a batch run, the same world map as KML for Google
Earth and Marble, in the colours of the map</translation>
    </message>
    <message>
        <source>im Batch-Betrieb mit --place die Kontakte des Ortes als
iCalendar-Datei (RFC 5545): ein Termin je Kontakt und
einer für den sichtbaren Teil, Zeiten in UTC, mit
Sonnenhöhe; ein Ort ohne Kontakt ist ein Fehler</source>
        <translation>in a batch run with --place, the place&apos;s contacts as
an iCalendar file (RFC 5545): one event per contact and
one for the visible part, times in UTC, with the
Sun&apos;s altitude; a place without contacts is an error</translation>
    </message>
    <message>
        <source>im Batch-Betrieb mit --place die Sonne, wie der Ort sie
sieht (Taste l), als GIF: Venus&apos; Bahn von I bis IV,
Nord oben; unter dem Horizont gestrichelt</source>
        <translation>in a batch run with --place, the Sun as the place
sees it (key l), as a GIF: Venus&apos;s track from I to IV,
north up; dashed below the horizon</translation>
    </message>
    <message>
        <source>die Ansicht vom Ort mit dem Zenit oben (Taste o)</source>
        <translation>the view from the place with the zenith up (key o)</translation>
    </message>
    <message>
        <source>die Ansicht vom Ort um 180 Grad gedreht, wie im
astronomischen Fernrohr (Taste i)</source>
        <translation>the view from the place turned by 180 degrees, as in
an astronomical telescope (key i)</translation>
    </message>
    <message>
        <source>die Stationen der Expeditionen des Transits zeigen
(wie mit der Taste x), auch im Bild, Film und in der
Weltkarte von --batch</source>
        <translation>show the stations of the transit&apos;s expeditions (as
with the key x), also in the picture, the film and
the world map of --batch</translation>
    </message>
    <message>
        <source>ohne Fenster für jede Stadt aus CITY.DAT die Kontakte
(UT), die Sonnenhöhen und was zu sehen ist, als CSV</source>
        <translation>without a window, for every city of CITY.DAT the
contacts (UT), the Sun&apos;s altitudes and what is seen,
as CSV</translation>
    </message>
    <message>
        <source>VON BIS</source>
        <translation>FROM TO</translation>
    </message>
    <message>
        <source>ohne Fenster die Transite der Jahre VON bis BIS
(der Venus, mit --planet merkur des Merkur)
(-1999 bis 4000, astronomisch gezählt) als CSV
ausgeben, stets mit genauen Örtern: Kontakte vom
Erdmittelpunkt aus (UT), kleinster Abstand in
Bogensekunden, Delta T in Sekunden; so weit suchen
auch die Tasten n und v. Nicht zusammen mit --batch
und seinen Bildern</source>
        <translation>without a window, print the transits of the years
FROM to TO (of Venus; with --planet merkur of Mercury)
(-1999 to 4000, counted astronomically) as CSV,
always with precise positions: contacts seen from
the Earth&apos;s centre (UT), least separation in
arcseconds, Delta T in seconds; the keys n and v
search as far. Not together with --batch and its
pictures</translation>
    </message>
    <message>
        <source>JAHR</source>
        <translation>YEAR</translation>
    </message>
    <message>
        <source>ohne Fenster die Kontaktzeiten der Expeditionen von
JAHR (1761, 1769, 1874; EXPEDITIONEN.csv) gegen die
genauen Örter als CSV: beobachtet und vorhergesagt
(UT), Differenz in Sekunden. Steht allein</source>
        <translation>without a window, the contact times of the
expeditions of YEAR (1761, 1769, 1874;
EXPEDITIONEN.csv) against the precise positions as
CSV: observed and predicted (UT), difference in
seconds. Stands alone</translation>
    </message>
    <message>
        <source>JAHR|DATEI</source>
        <translation>YEAR|FILE</translation>
    </message>
    <message>
        <source>ohne Fenster die Sonnenparallaxe aus den Kontaktzeiten
von JAHR oder aus eigenen Zeiten in DATEI (CSV mit
name,breite,laenge,kontakt,ut; Grad, Ost positiv,
Kontakt I bis IV, UT als JJJJ-MM-TTTHH:MM:SS), mit
Astronomischer Einheit und Restfehlern. Steht allein</source>
        <extracomment>Kontakt I bis IV = contact I to IV; the CSV header (name,breite,...) is read by the program and stays as it is.</extracomment>
        <translation>without a window, the solar parallax from the contact
times of YEAR or from your own times in FILE (CSV with
name,breite,laenge,kontakt,ut; degrees, east positive,
contact I to IV, UT as YYYY-MM-DDTHH:MM:SS), with the
astronomical unit and the residuals. Stands alone</translation>
    </message>
    <message>
        <source>Sprache der Texte: de (deutsch) oder en (englisch);
ohne die Option die der Umgebung (LC_ALL,
LC_MESSAGES, LANG): deutsch für deutsche und die
C-Umgebung, sonst englisch. Das Protokoll und die
Exporte bleiben, wie sie sind</source>
        <translation>language of the texts: de (German) or en (English);
without the option the environment&apos;s (LC_ALL,
LC_MESSAGES, LANG): German for German locales and
the C locale, else English. The report and the
exports stay as they are</translation>
    </message>
    <message>
        <source>gibt diese Übersicht der Optionen aus und endet</source>
        <translation>prints this overview of the options and ends</translation>
    </message>
    <message>
        <source>gibt die Programmversion aus und endet</source>
        <translation>prints the program&apos;s version and ends</translation>
    </message>
    <message>
        <source>Hilfeseite über dem Bild bis zur nächsten Taste</source>
        <translation>help page over the picture until the next key</translation>
    </message>
    <message>
        <source>Zeichnung als nächstes freies venusschattenNN.gif speichern</source>
        <translation>save the drawing as the next free venusschattenNN.gif</translation>
    </message>
    <message>
        <source>Film des ganzen Durchgangs als venusschatten-filmNN.gif speichern</source>
        <translation>save the film of the whole passage as venusschatten-filmNN.gif</translation>
    </message>
    <message>
        <source>Pause; die nächste Taste setzt fort</source>
        <translation>pause; the next key continues</translation>
    </message>
    <message>
        <source>Einzelschritt ein/aus (jede Taste ein Bild)</source>
        <translation>single step on/off (each key one frame)</translation>
    </message>
    <message>
        <source>Abspielen ein/aus, ein Zeitschritt je Bild, 10 Bilder je Sekunde</source>
        <translation>play on/off, one time step per frame, 10 frames a second</translation>
    </message>
    <message>
        <source>vorwärts abspielen / rückwärts abspielen</source>
        <translation>play forwards / play backwards</translation>
    </message>
    <message>
        <source>Pfeil rechts</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>gezeigter Zeitpunkt einen Zeitschritt später</source>
        <translation>shown moment one time step later</translation>
    </message>
    <message>
        <source>Pfeil links</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>gezeigter Zeitpunkt einen Zeitschritt früher</source>
        <translation>shown moment one time step earlier</translation>
    </message>
    <message>
        <source>Bild auf/ab</source>
        <translation>Page Up/Down</translation>
    </message>
    <message>
        <source>Zeitschritt verdoppeln / halbieren (1 min bis 8 h, anfangs 10 min)</source>
        <translation>double / halve the time step (1 min to 8 h, 10 min at first)</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>zurück zum eingegebenen Zeitpunkt</source>
        <translation>back to the entered moment</translation>
    </message>
    <message>
        <source>zur Mitte des nächsten / vorigen Transits</source>
        <extracomment>Mitte des Transits = greatest transit.</extracomment>
        <translation>to greatest transit of the next / previous transit</translation>
    </message>
    <message>
        <source>Weltkarte des Transits (wo ist was zu sehen) und zurück zum Globus</source>
        <translation>world map of the transit (what is seen where) and back to the globe</translation>
    </message>
    <message>
        <source>Ansicht vom gewählten Ort: die Sonne mit Venus&apos; Bahn (zurück zum Globus: l oder w) / Nord oder Zenit oben / um 180 Grad gedreht wie im astronomischen Fernrohr</source>
        <translation>view from the picked place: the Sun with Venus&apos;s track (back to the globe: l or w) / north or zenith up / turned by 180 degrees as in an astronomical telescope</translation>
    </message>
    <message>
        <source>Kontaktkreise ein/aus</source>
        <translation>contact circles on/off</translation>
    </message>
    <message>
        <source>Stationen der Expeditionen des gezeigten Transits (1761, 1769, 1874) auf Globus und Weltkarte ein/aus</source>
        <translation>stations of the expeditions of the shown transit (1761, 1769, 1874) on the globe and the world map on/off</translation>
    </message>
    <message>
        <source>genaue Örter (VSOP87) ein/aus</source>
        <translation>precise positions (VSOP87) on/off</translation>
    </message>
    <message>
        <source>Venus oder Merkur: zum nächsten Transit des anderen Planeten (Merkur stets mit genauen Örtern)</source>
        <translation>Venus or Mercury: to the nearest transit of the other planet (Mercury always with precise positions)</translation>
    </message>
    <message>
        <source>Neustart mit neuen Werten (die letzten werden vorgeschlagen); Kontaktkreise und Stationen aus</source>
        <translation>restart with new values (the last ones are proposed); contact circles and stations off</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Programmende</source>
        <translation>end the program</translation>
    </message>
    <message>
        <source>linke Maustaste</source>
        <translation>left mouse button</translation>
    </message>
    <message>
        <source>auf dem Globus: Ort wählen, seine Kontakte stehen rechts; daneben: Wahl aufheben</source>
        <translation>on the globe: pick a place, its contacts are listed on the right; beside it: clear the pick</translation>
    </message>
    <message>
        <source>Den Transit vom 6. Juni 2012 zur Mitte (2:29 MEZ) im Fenster zeigen:</source>
        <translation>Show the transit of 6 June 2012 at greatest transit (2:29 CET) in the window:</translation>
    </message>
    <message>
        <source>Dasselbe ohne Fenster als Bild und Protokoll:</source>
        <translation>The same without a window, as a picture and a report:</translation>
    </message>
    <message>
        <source>Die Kontaktzeiten in München, mit genauen Örtern:</source>
        <translation>The contact times in Munich, with precise positions:</translation>
    </message>
    <message>
        <source>Die Kontakte aller Städte als Tabelle:</source>
        <translation>The contacts of all cities as a table:</translation>
    </message>
    <message>
        <source>venusschatten --cities --day 6 --month 6 --year 2012 --time 2.29 &gt; staedte.csv</source>
        <translation>venusschatten --cities --day 6 --month 6 --year 2012 --time 2.29 &gt; cities.csv</translation>
    </message>
    <message>
        <source>Die Weltkarte des Transits:</source>
        <translation>The world map of the transit:</translation>
    </message>
    <message>
        <source>venusschatten --batch --map karte2012.gif --day 6 --month 6 --year 2012 --time 2.29</source>
        <translation>venusschatten --batch --map map2012.gif --day 6 --month 6 --year 2012 --time 2.29</translation>
    </message>
    <message>
        <source>Den Film des ganzen Durchgangs:</source>
        <translation>The film of the whole passage:</translation>
    </message>
    <message>
        <source>Die Weltkarte als GeoJSON und KML, die Kontakte in Berlin als Kalender:</source>
        <translation>The world map as GeoJSON and KML, the contacts in Berlin as a calendar:</translation>
    </message>
    <message>
        <source>venusschatten --batch --geojson karte2012.geojson --kml karte2012.kml --place Berlin --ics berlin.ics --day 6 --month 6 --year 2012 --time 2.29</source>
        <translation>venusschatten --batch --geojson map2012.geojson --kml map2012.kml --place Berlin --ics berlin.ics --day 6 --month 6 --year 2012 --time 2.29</translation>
    </message>
    <message>
        <source>Die Transite der Jahre 2000 bis 2200:</source>
        <translation>The transits of the years 2000 to 2200:</translation>
    </message>
    <message>
        <source>Die Sonnenparallaxe aus den Beobachtungen von 1769:</source>
        <translation>The solar parallax from the observations of 1769:</translation>
    </message>
    <message>
        <source>Protokoll des eingegebenen Zeitpunkts</source>
        <translation>report of the entered moment</translation>
    </message>
    <message>
        <source>Schnappschüsse (Taste s, --batch)</source>
        <translation>snapshots (key s, --batch)</translation>
    </message>
    <message>
        <source>Filme (Taste g); mit --film der angegebene Name</source>
        <translation>films (key g); with --film the name given</translation>
    </message>
    <message>
        <source>DATEI von --map</source>
        <translation>FILE of --map</translation>
    </message>
    <message>
        <source>Weltkarte des Transits</source>
        <translation>world map of the transit</translation>
    </message>
    <message>
        <source>DATEI von --geojson, --kml</source>
        <translation>FILE of --geojson, --kml</translation>
    </message>
    <message>
        <source>Weltkarte des Transits als GeoJSON und KML</source>
        <translation>world map of the transit as GeoJSON and KML</translation>
    </message>
    <message>
        <source>DATEI von --ics</source>
        <translation>FILE of --ics</translation>
    </message>
    <message>
        <source>Kontakte des Ortes von --place als Kalender</source>
        <translation>contacts of the place of --place as a calendar</translation>
    </message>
    <message>
        <source>Küstenlinien</source>
        <translation>coastlines</translation>
    </message>
    <message>
        <source>Landesgrenzen</source>
        <translation>borders</translation>
    </message>
    <message>
        <source>Städte (Windows-1252)</source>
        <translation>cities (Windows-1252)</translation>
    </message>
    <message>
        <source>deutsche und andere Namen der Städte (Windows-1252); fehlt sie, gelten nur die Namen aus CITY.DAT</source>
        <translation>German and other names of the cities (Windows-1252); without it only the names of CITY.DAT work</translation>
    </message>
    <message>
        <source>Titelbild (Windows-1252)</source>
        <translation>title screen (Windows-1252)</translation>
    </message>
    <message>
        <source>Kontaktzeiten der Expeditionen von 1761, 1769 und 1874, wie gedruckt und in UT, mit Ort und Quelle (UTF-8)</source>
        <translation>contact times of the expeditions of 1761, 1769 and 1874, as printed and in UT, with place and source (UTF-8)</translation>
    </message>
    <message>
        <source>das installierte Datenverzeichnis (share/venusschatten neben dem bin-Verzeichnis des Programms), mit NOTICE, den Quellen und Lizenzen der Kartendaten</source>
        <translation>the installed data folder (share/venusschatten beside the program&apos;s bin folder), with NOTICE, the sources and licences of the map data</translation>
    </message>
    <message>
        <source>Zeigt, wo auf der Erde ein Venustransit zu einem Zeitpunkt zu sehen ist.</source>
        <translation>Shows where on the Earth a transit of Venus can be seen at a given moment.</translation>
    </message>
    <message>
        <source>Ohne --batch öffnet das Programm sein Fenster und fragt die Werte ab;
die Optionen --day bis --scale geben dann die vorgeschlagenen Texte vor.</source>
        <translation>Without --batch the program opens its window and asks for the values;
the options --day to --scale then give the proposed texts.</translation>
    </message>
    <message>
        <source>Zahlen werden wie im Eingabefenster gelesen: ein Komma gilt als Punkt,
ganze Zahlen auch hexadezimal ($7DC, 0x7DC). Zeitpunkte gehen von
Jahr -4000 bis 8000.</source>
        <translation>Numbers are read as in the input dialog: a comma counts as a point,
whole numbers also hexadecimal ($7DC, 0x7DC). Moments go from the
year -4000 to 8000.</translation>
    </message>
    <message>
        <source>Die Kartendaten und die Titeldatei werden zuerst im aktuellen Verzeichnis
gesucht, dann im installierten Datenverzeichnis. Das Protokoll und die
Bilder entstehen im aktuellen Verzeichnis; ist es schreibgeschützt, im
Ordner venusschatten des Bilderordners. Eine Datei wird erst unter ihrem
Namen gespeichert, wenn sie vollständig ist; bis dahin heißt sie
NAME.venusschatten-XXXXXX.</source>
        <translation>The map data and the title file are looked for in the current folder
first, then in the installed data folder. The report and the pictures
are written into the current folder; when it is read-only, into the
folder venusschatten of the pictures folder. A file gets its name only
when it is complete; until then it is called NAME.venusschatten-XXXXXX.</translation>
    </message>
    <message>
        <source>0 Erfolg, 1 Fehler beim Rechnen oder bei einer Datei,
2 ungültige Option oder ungültiger Wert.</source>
        <translation>0 success, 1 error in a computation or with a file,
2 invalid option or invalid value.</translation>
    </message>
    <message>
        <source>Aufruf: venusschatten [Optionen]</source>
        <translation>Usage: venusschatten [options]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Exit-Code:</source>
        <translation>Exit code:</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <translation>User Commands</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>zeigt, wo auf der Erde ein Venustransit zu sehen ist</source>
        <translation>shows where on the Earth a transit of Venus can be seen</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>options</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>TASTEN</source>
        <translation>KEYS</translation>
    </message>
    <message>
        <source>DATEIEN</source>
        <translation>FILES</translation>
    </message>
    <message>
        <source>BEISPIELE</source>
        <translation>EXAMPLES</translation>
    </message>
    <message>
        <source>EXIT-STATUS</source>
        <translation>EXIT STATUS</translation>
    </message>
    <message>
        <source>englisches Titelbild (Windows-1252); fehlt es, gilt venusschatten.txt</source>
        <translation>title screen in English (Windows-1252); without it, venusschatten.txt is shown</translation>
    </message>
    <message>
        <source>die englischen Texte des Programms (Qt-Katalog); nur im installierten Datenverzeichnis gesucht, nicht im aktuellen Verzeichnis</source>
        <translation>the program&apos;s English texts (a Qt catalogue); looked for in the installed data folder only, not in the current directory</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>Kontakte vom Erdmittelpunkt (UT):</source>
        <translation>Geocentric contacts (UT):</translation>
    </message>
    <message>
        <source>ganzer Transit</source>
        <translation>whole transit</translation>
    </message>
    <message>
        <source>nur Beginn (Sonne geht vor IV unter)</source>
        <translation>beginning only (the Sun sets before IV)</translation>
    </message>
    <message>
        <source>nur Ende (Sonne geht nach I auf)</source>
        <translation>end only (the Sun rises after I)</translation>
    </message>
    <message>
        <source>Beginn und Ende (Sonne geht unter und auf)</source>
        <translation>beginning and end (the Sun sets and rises)</translation>
    </message>
    <message>
        <source>nur Mitte (Sonne geht auf und unter)</source>
        <translation>middle only (the Sun rises and sets)</translation>
    </message>
    <message>
        <source>nichts zu sehen</source>
        <translation>nothing seen</translation>
    </message>
    <message>
        <source>nur Beginn</source>
        <translation>beginning only</translation>
    </message>
    <message>
        <source>nur Ende</source>
        <translation>end only</translation>
    </message>
    <message>
        <source>Beginn und Ende</source>
        <translation>beginning and end</translation>
    </message>
    <message>
        <source>nur Mitte</source>
        <translation>middle only</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Sonnenauf-/untergang bei I bzw. IV</source>
        <translation>sunrise/sunset at I or IV</translation>
    </message>
    <message>
        <source>Sonnenauf-/untergang bei II bzw. III</source>
        <translation>sunrise/sunset at II or III</translation>
    </message>
    <message>
        <source>gewählter Ort; Küsten schwarz, Grenzen grau, Gradnetz punktiert (30°), Punkte: Städte</source>
        <translation>picked place; coasts black, borders grey, graticule dotted (30°), dots: cities</translation>
    </message>
    <message>
        <source>Küsten schwarz, Grenzen grau, Gradnetz punktiert (30°), Punkte: Städte</source>
        <translation>coasts black, borders grey, graticule dotted (30°), dots: cities</translation>
    </message>
    <message>
        <source>Merkurtransit vom %1, Modell: %2</source>
        <translation>Transit of Mercury, %1, model: %2</translation>
    </message>
    <message>
        <source>Venustransit vom %1, Modell: %2</source>
        <translation>Transit of Venus, %1, model: %2</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>entfällt</source>
        <extracomment>A contact that does not happen; at most eight characters.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Kein Merkurtransit innerhalb von ±12 Stunden: nirgends etwas zu sehen.</source>
        <translation>No transit of Mercury within ±12 hours: nothing to see anywhere.</translation>
    </message>
    <message>
        <source>Kein Venustransit innerhalb von ±12 Stunden: nirgends etwas zu sehen.</source>
        <translation>No transit of Venus within ±12 hours: nothing to see anywhere.</translation>
    </message>
    <message>
        <source>Modell: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>w: zurück zum Globus   s: Karte speichern   g: Film   h: Hilfe</source>
        <translation>w: back to the globe   s: save the map   g: film   h: help</translation>
    </message>
    <message>
        <source>Merkurtransit vom %1</source>
        <translation>Transit of Mercury, %1</translation>
    </message>
    <message>
        <source>Venustransit vom %1</source>
        <translation>Transit of Venus, %1</translation>
    </message>
</context>
<context>
    <name>WorldText</name>
    <message>
        <source>Division durch null: das Weltfenster x %1 bis %2, y %3 bis %4 hat keine Breite oder keine Höhe.</source>
        <translation>Division by zero: the world window x %1 to %2, y %3 to %4 has no width or no height.</translation>
    </message>
    <message>
        <source>Die Titeldatei %1 kann nicht gelesen werden: %2</source>
        <translation>The title file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Titeldatei %1 ließ sich nicht zu Ende lesen.</source>
        <translation>The title file %1 could not be read to its end.</translation>
    </message>
    <message>
        <source>(Version: %1)</source>
        <translation>(Version: %1)</translation>
    </message>
</context>
</TS>
