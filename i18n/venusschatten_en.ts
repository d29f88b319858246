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
    <name>Cities</name>
    <message>
        <source>Keine Städte: %1 fehlt oder nennt keine Stadt.</source>
        <translation>No cities: %1 is missing or names no city.</translation>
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
