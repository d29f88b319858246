<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <extracomment>%1 is the place&apos;s zone, or &quot;mittlere Ortszeit&quot; (mean local time) where it has none.</extracomment>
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
        <source>Ortszeit %1</source>
        <extracomment>Ortszeit: the place&apos;s local time; %1 is its zone, or &quot;mittlere Ortszeit&quot; (mean local time) where it has none.</extracomment>
        <translation>Local time %1</translation>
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
    <name>TransitList</name>
    <message>
        <source>kein Transit bis %1 (Taste v: voriger)</source>
        <translation>no transit until %1 (key v: previous)</translation>
    </message>
    <message>
        <source>Merkurtransite %1-%2: Tag und Mitte (MEZ) zum Eingeben, dann Taste m</source>
        <translation>Transits of Mercury %1-%2: day and greatest transit (CET) to type in, then key m</translation>
    </message>
    <message>
        <source>Venustransite %1-%2: Tag und Mitte (MEZ) zum Eingeben</source>
        <translation>Transits of Venus %1-%2: day and greatest transit (CET) to type in</translation>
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
</context>
</TS>
