<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AddValueDialog</name>
    <message>
        <source>Add values to the watch list</source>
        <translation>Werte zur Beobachtungsliste hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No values are known yet. Close this, and learn what the vehicle sends or open its data sheets; or name an object below.</source>
        <translation>Noch sind keine Werte bekannt. Schließen Sie dies und lernen Sie, was das Fahrzeug sendet, oder öffnen Sie seine Datenblätter; oder nennen Sie unten ein Objekt.</translation>
    </message>
    <message>
        <source>Or as&amp;k for (node:index:sub-index)</source>
        <translation>Oder &amp;abfragen (Knoten:Index:Subindex)</translation>
    </message>
    <message>
        <source>every %1 ms</source>
        <translation>alle %1 ms</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Node (1 to 127), index (hexadecimal) and sub-index: 2:6040:1</source>
        <translation>Knoten (1 bis 127), Index (hexadezimal) und Subindex: 2:6040:1</translation>
    </message>
    <message>
        <source>An object that the node is asked for by SDO uploads</source>
        <translation>Ein Objekt, das vom Knoten mit SDO-Uploads abgefragt wird</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The snapshot is too large for the archive, or holds what no file can. Save it as a file.</source>
        <translation>Der Schnappschuss ist zu groß für das Archiv oder enthält etwas, was keine Datei enthalten kann. Speichern Sie ihn als Datei.</translation>
    </message>
</context>
<context>
    <name>ArchiveAddress</name>
    <message>
        <source>An archive is a file or begins with &quot;postgresql://&quot;, not with &quot;%1&quot;.</source>
        <translation>Ein Archiv ist eine Datei oder beginnt mit „postgresql://“, nicht mit „%1“.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; of the archive&apos;s address is not known, or its value is no good.</source>
        <translation>Die Option „%1“ in der Adresse des Archivs ist unbekannt, oder ihr Wert ist unbrauchbar.</translation>
    </message>
    <message>
        <source>The archive&apos;s address is no good. It looks like this: postgresql://user:password@host/database. Write special characters of the password as %40 and the like.</source>
        <translation>Die Adresse des Archivs ist unbrauchbar. So sieht sie aus: postgresql://Benutzer:Kennwort@Rechner/Datenbank. Schreiben Sie Sonderzeichen des Kennworts als %40 und dergleichen.</translation>
    </message>
</context>
<context>
    <name>ArchiveAddressDialog</name>
    <message>
        <source>Where the archive is</source>
        <translation>Wo das Archiv ist</translation>
    </message>
    <message>
        <source>On this &amp;computer</source>
        <translation>Auf diesem &amp;Computer</translation>
    </message>
    <message>
        <source>&amp;Elsewhere</source>
        <translation>&amp;Anderswo</translation>
    </message>
    <message>
        <source>Another file, or a database that several desks share:</source>
        <translation>Eine andere Datei oder eine Datenbank, die mehrere Arbeitsplätze teilen:</translation>
    </message>
</context>
<context>
    <name>ArchiveBrowser</name>
    <message>
        <source>This is the first visit of the vehicle.</source>
        <translation>Das ist der erste Besuch des Fahrzeugs.</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) deleted.</source>
        <translation>
            <numerusform>%n Besuch gelöscht.</numerusform>
            <numerusform>%n Besuche gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>The archive has all of it already.</source>
        <translation>Das Archiv hat das alles schon.</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) added.</source>
        <translation>
            <numerusform>%n Besuch hinzugefügt.</numerusform>
            <numerusform>%n Besuche hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArchiveDatabase</name>
    <message>
        <source>Qt&apos;s driver %1 for the archive is missing. Install it, for example the package %2.</source>
        <translation>Qts Treiber %1 für das Archiv fehlt. Installieren Sie ihn, zum Beispiel das Paket %2.</translation>
    </message>
    <message>
        <source>There is no archive %1. Look whether the name is right and its folder is there.</source>
        <translation>Es gibt kein Archiv %1. Prüfen Sie, ob der Name stimmt und der Ordner da ist.</translation>
    </message>
    <message>
        <source>%1 is a folder and no archive. Choose a file.</source>
        <translation>%1 ist ein Ordner und kein Archiv. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>Die Datei %1 ist kein Archiv. Wählen Sie eine andere.</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Search: serial number, vehicle, customer, note, date ...</source>
        <translation>Suchen: Seriennummer, Fahrzeug, Kunde, Notiz, Datum ...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Where it is...</source>
        <translation>&amp;Wo es ist...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>With the visit before, or the two that are chosen with each other</source>
        <translation>Mit dem Besuch davor, oder die beiden gewählten miteinander</translation>
    </message>
    <message>
        <source>Re&amp;port...</source>
        <translation>Be&amp;richt...</translation>
    </message>
    <message>
        <source>&amp;Notes...</source>
        <translation>&amp;Notizen...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Na&amp;me vehicle...</source>
        <translation>Fahrze&amp;ug benennen...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Over &amp;time:</source>
        <translation>Im Lauf der &amp;Zeit:</translation>
    </message>
    <message>
        <source>No visit of this vehicle has this value.</source>
        <translation>Kein Besuch dieses Fahrzeugs hat diesen Wert.</translation>
    </message>
    <message>
        <source>The archive is being asked ...</source>
        <translation>Das Archiv wird gefragt ...</translation>
    </message>
    <message>
        <source>Nothing is kept yet. Every check-up and every read comes in here by itself.</source>
        <translation>Noch ist nichts aufbewahrt. Jede Prüfung und jedes Lesen kommt von selbst hierher.</translation>
    </message>
    <message>
        <source>Nothing is found. All words have to be there: serial number, customer, date ...</source>
        <translation>Nichts gefunden. Alle Wörter müssen vorkommen: Seriennummer, Kunde, Datum ...</translation>
    </message>
    <message>
        <source>The archive is %1</source>
        <translation>Das Archiv ist %1</translation>
    </message>
    <message>
        <source>Export visit</source>
        <translation>Besuch exportieren</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>Prüfung (*.dxsnap)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n visit(s) for good?</source>
        <translation>
            <numerusform>%n Besuch endgültig löschen?</numerusform>
            <numerusform>%n Besuche endgültig löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>What was read then is gone. Export it first if it may be needed.</source>
        <translation>Was damals gelesen wurde, ist dann weg. Exportieren Sie es vorher, wenn es noch gebraucht werden kann.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name vehicle</source>
        <translation>Fahrzeug benennen</translation>
    </message>
    <message>
        <source>Name; empty for the serial number:</source>
        <translation>Name; leer für die Seriennummer:</translation>
    </message>
    <message>
        <source>Import into the archive</source>
        <translation>In das Archiv importieren</translation>
    </message>
    <message>
        <source>Vehicles and archives (*.dxsnap *.dxxml *.dxarchive)</source>
        <translation>Fahrzeuge und Archive (*.dxsnap *.dxxml *.dxarchive)</translation>
    </message>
    <message>
        <source>Mo&amp;re</source>
        <translation>Me&amp;hr</translation>
    </message>
</context>
<context>
    <name>ArchiveSchema</name>
    <message>
        <source>The archive %1 was made by a newer program. It takes at least the version of the program that made it.</source>
        <translation>Das Archiv %1 stammt von einem neueren Programm. Es braucht mindestens dessen Version.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program and is no archive. Choose another one.</source>
        <translation>Die Datei %1 gehört zu einem anderen Programm und ist kein Archiv. Wählen Sie eine andere.</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfer</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>BackgroundRecording</name>
    <message>
        <source>The disk of %1 has taken nothing for too long: recording has ended.</source>
        <translation>Der Datenträger von %1 hat zu lange nichts angenommen: Die Aufzeichnung ist beendet.</translation>
    </message>
</context>
<context>
    <name>BatteryOffer</name>
    <message>
        <source>Ask node %1 for its cells</source>
        <translation>Zellen von Knoten %1 abfragen</translation>
    </message>
    <message>
        <source>Node %1 is asked for its cells ...</source>
        <translation>Knoten %1 wird nach seinen Zellen gefragt ...</translation>
    </message>
    <message>
        <source>No cell of node %1 has answered yet.</source>
        <translation>Noch hat keine Zelle von Knoten %1 geantwortet.</translation>
    </message>
</context>
<context>
    <name>BatteryQuestions</name>
    <message>
        <source>It is not known whether node %1 has cells.</source>
        <translation>Es ist nicht bekannt, ob Knoten %1 Zellen hat.</translation>
    </message>
    <message>
        <source>Node %1 tells of no cells.</source>
        <translation>Knoten %1 nennt keine Zellen.</translation>
    </message>
    <message>
        <source>Battery of node %1: %2 cells are asked for, every %3 s.</source>
        <translation>Akku von Knoten %1: %2 Zellen werden alle %3 s abgefragt.</translation>
    </message>
    <message>
        <source>Node %1, object %2: %3</source>
        <translation>Knoten %1, Objekt %2: %3</translation>
    </message>
    <message>
        <source>Node %1 tells of %2 cells. Only the first %3 are asked for.</source>
        <translation>Knoten %1 nennt %2 Zellen. Nur die ersten %3 werden abgefragt.</translation>
    </message>
</context>
<context>
    <name>BatteryView</name>
    <message>
        <source>Battery of node %1, cells %2</source>
        <translation>Akku von Knoten %1, Zellen %2</translation>
    </message>
    <message>
        <source>Cells: %1 (cell %2) to %3 (cell %4), spread %5</source>
        <translation>Zellen: %1 (Nr. %2) bis %3 (Nr. %4), Spanne %5</translation>
    </message>
    <message>
        <source>%1; %2 of %3 have answered</source>
        <translation>%1; %2 von %3 haben geantwortet</translation>
    </message>
</context>
<context>
    <name>BundleDialog</name>
    <message>
        <source>&amp;Mask serial numbers, names, notes and paths</source>
        <translation>Seriennummern, Namen, Notizen und Pfade &amp;unkenntlich machen</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>Support-Paket speichern</translation>
    </message>
    <message>
        <source>The same one everywhere by the same stand-in, within the frames too. Nobody can tell what it stood for.</source>
        <translation>Dasselbe wird überall durch denselben Ersatz ersetzt, auch in den Frames. Niemand kann erkennen, wofür er stand.</translation>
    </message>
    <message>
        <source>One file for who is to help: the check-up that is shown with all its values, the frames of the last minutes, events, messages, and what this computer is.</source>
        <translation>Eine Datei für alle, die helfen sollen: die angezeigte Prüfung mit allen Werten, die Frames der letzten Minuten, Ereignisse, Meldungen und Angaben zu diesem Computer.</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BundleFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a support bundle.</source>
        <translation>Die Datei %1 ist viel zu groß für ein Support-Paket.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The support bundle %1 cannot be opened: %2.</source>
        <translation>Das Support-Paket %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The support bundle %1 has no trace.</source>
        <translation>Das Support-Paket %1 enthält keine Aufzeichnung.</translation>
    </message>
</context>
<context>
    <name>BundleFiles</name>
    <message>
        <source>The support bundle %1 has no snapshot that can be used.</source>
        <translation>Das Support-Paket %1 enthält keinen brauchbaren Schnappschuss.</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>Support-Paket speichern</translation>
    </message>
    <message>
        <source>Support bundle (*.zip)</source>
        <translation>Support-Paket (*.zip)</translation>
    </message>
    <message>
        <source>support bundle</source>
        <translation>Support-Paket</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>BundleManifest</name>
    <message>
        <source>it is no support bundle</source>
        <translation>sie ist kein Support-Paket</translation>
    </message>
    <message>
        <source>it was made by a newer version of the program (format %1)</source>
        <translation>sie stammt von einer neueren Version des Programms (Format %1)</translation>
    </message>
</context>
<context>
    <name>BundleReading</name>
    <message>
        <source>it is no support bundle: it has no manifest.json</source>
        <translation>es ist kein Support-Paket: manifest.json fehlt darin</translation>
    </message>
    <message>
        <source>its manifest.json cannot be used: %1</source>
        <translation>seine manifest.json ist nicht zu gebrauchen: %1</translation>
    </message>
    <message>
        <source>%1 of the bundle was not opened: %2</source>
        <translation>%1 aus dem Paket wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>It is missing.</source>
        <translation>Die Datei fehlt.</translation>
    </message>
    <message>
        <source>It is not the file that was put in: somebody has changed it.</source>
        <translation>Es ist nicht die Datei, die hineingelegt wurde: Jemand hat sie geändert.</translation>
    </message>
    <message>
        <source>It is far too large.</source>
        <translation>Die Datei ist viel zu groß.</translation>
    </message>
</context>
<context>
    <name>BundleWriting</name>
    <message>
        <source>This is a support bundle: what %1 knew of a vehicle on %2.</source>
        <translation>Dies ist ein Support-Paket: was %1 am %2 von einem Fahrzeug wusste.</translation>
    </message>
    <message>
        <source>Open it with &quot;draxel %1&quot;, or read its files one by one:</source>
        <translation>Öffnen Sie es mit &quot;draxel %1&quot;, oder lesen Sie die Dateien einzeln:</translation>
    </message>
    <message>
        <source>bundle.zip</source>
        <translation>paket.zip</translation>
    </message>
    <message>
        <source>manifest.json    which files there are, with their SHA-256</source>
        <translation>manifest.json    welche Dateien es gibt, mit SHA-256</translation>
    </message>
    <message>
        <source>snapshot.dxsnap  what every device answered, with what could not be read and why</source>
        <translation>snapshot.dxsnap  was jedes Gerät geantwortet hat, und was warum nicht gelesen werden konnte</translation>
    </message>
    <message>
        <source>checkup.json     what is wrong with the vehicle, and what to do</source>
        <translation>checkup.json     was dem Fahrzeug fehlt, und was zu tun ist</translation>
    </message>
    <message>
        <source>trace.log.gz     the frames of the bus, as candump writes them</source>
        <translation>trace.log.gz     die Frames des Busses, wie candump sie schreibt</translation>
    </message>
    <message>
        <source>events.json      what happened on the bus</source>
        <translation>events.json      was auf dem Bus geschah</translation>
    </message>
    <message>
        <source>messages.txt     what the program told its user</source>
        <translation>messages.txt     was das Programm gemeldet hat</translation>
    </message>
    <message>
        <source>system.json      the program, the computer and the adapter</source>
        <translation>system.json      das Programm, der Computer und der Adapter</translation>
    </message>
    <message>
        <source>Serial numbers, names, notes and paths are masked: the same one everywhere by the same word or number. Nobody can tell what it was.</source>
        <translation>Seriennummern, Namen, Notizen und Pfade sind unkenntlich gemacht: dasselbe überall durch dasselbe Wort oder dieselbe Zahl. Niemand kann erkennen, was es war.</translation>
    </message>
    <message>
        <source>Nothing is masked: serial numbers and notes stand in it as they are.</source>
        <translation>Nichts ist unkenntlich gemacht: Seriennummern und Notizen stehen darin, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>BusAddress</name>
    <message>
        <source>&quot;%1&quot; names no bus. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>„%1“ nennt keinen Bus. Schreiben Sie ihn als PLUGIN:INTERFACE, zum Beispiel socketcan:can0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no back end before the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>„%1“ nennt vor dem Doppelpunkt keinen Treiber. Schreiben Sie den Bus als PLUGIN:INTERFACE, zum Beispiel socketcan:can0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface after the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>„%1“ nennt nach dem Doppelpunkt keine Schnittstelle. Schreiben Sie den Bus als PLUGIN:INTERFACE, zum Beispiel socketcan:can0.</translation>
    </message>
</context>
<context>
    <name>BusConnection</name>
    <message>
        <source>The attempt to connect was ended by another one.</source>
        <translation>Der Verbindungsversuch wurde durch einen anderen beendet.</translation>
    </message>
    <message>
        <source>The bus %1 cannot be used. %2</source>
        <translation>Der Bus %1 kann nicht benutzt werden. %2</translation>
    </message>
</context>
<context>
    <name>BusOpener</name>
    <message>
        <source>The interface %1 does not take the bit rate %2. Setting it needs the library libsocketcan and the right to configure interfaces. By hand: run &quot;%3&quot; and &quot;%4&quot;, then connect without a bit rate.</source>
        <translation>Die Schnittstelle %1 nimmt die Bitrate %2 nicht an. Zum Einstellen sind die Bibliothek libsocketcan und das Recht zum Konfigurieren von Schnittstellen nötig. Von Hand: Führen Sie „%3“ und „%4“ aus, danach ohne Bitrate verbinden.</translation>
    </message>
</context>
<context>
    <name>BusReport</name>
    <message>
        <source>starting</source>
        <translation>startet</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operational</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>Pre-operational</translation>
    </message>
    <message>
        <source>Node 1, the bus controller, was not heard. Without it nothing is read. Is the vehicle switched on, and does node 1 send a heartbeat?</source>
        <translation>Knoten 1, das Bus-Steuergerät, war nicht zu hören. Ohne ihn wird nichts gelesen. Ist das Fahrzeug eingeschaltet, und sendet Knoten 1 einen Heartbeat?</translation>
    </message>
    <message>
        <source>Stopped, so that they answer no SDO: node %1. The read ends at the first of them; restart the vehicle, or start these nodes by NMT.</source>
        <translation>Im Zustand Stopped und daher ohne Antwort auf SDO: Knoten %1. Das Lesen endet beim ersten davon; starten Sie das Fahrzeug neu oder diese Knoten über NMT.</translation>
    </message>
    <message>
        <source>Heard, %1: node %2</source>
        <translation>Gehört, %1: Knoten %2</translation>
    </message>
    <message>
        <source>Started again (boot-up message): node %1</source>
        <translation>Neu gestartet (Boot-up-Nachricht): Knoten %1</translation>
    </message>
    <message>
        <source>Now %1: node %2</source>
        <translation>Jetzt %1: Knoten %2</translation>
    </message>
    <message>
        <source>Not heard any more: node %1</source>
        <translation>Nicht mehr zu hören: Knoten %1</translation>
    </message>
    <message>
        <source>Connected to %1 again.</source>
        <translation>Wieder verbunden mit %1.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. %2 It is made again as soon as the interface is back.</source>
        <translation>Die Verbindung zu %1 ist verloren. %2 Sie wird wiederhergestellt, sobald die Schnittstelle wieder da ist.</translation>
    </message>
    <message>
        <source>Disconnected from %1.</source>
        <translation>Getrennt von %1.</translation>
    </message>
    <message>
        <source>Read started: looking for nodes.</source>
        <translation>Lesen begonnen: Knoten werden gesucht.</translation>
    </message>
    <message>
        <source>The CAN interface %1 works without errors again.</source>
        <translation>Die CAN-Schnittstelle %1 arbeitet wieder fehlerfrei.</translation>
    </message>
    <message>
        <source>The CAN interface %1 has dropped received frames (overrun).</source>
        <translation>Die CAN-Schnittstelle %1 hat empfangene Frames verloren (Überlauf).</translation>
    </message>
    <message>
        <source>Started, but no heartbeat has followed (is object 1017h zero?): node %1</source>
        <translation>Gestartet, aber ohne folgenden Heartbeat (ist Objekt 1017h null?): Knoten %1</translation>
    </message>
</context>
<context>
    <name>BusSettings</name>
    <message>
        <source>&quot;%1&quot; is no bit rate. Give it in bit/s, for example 250000.</source>
        <translation>„%1“ ist keine Bitrate. Geben Sie sie in bit/s an, zum Beispiel 250000.</translation>
    </message>
</context>
<context>
    <name>BusWords</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Verbinde mit %1 ...</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 kbit/s.</source>
        <translation>Verbunden mit %1 bei %2 kbit/s.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>The bus %1 cannot be opened: %2</source>
        <translation>Der Bus %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The interface %1 is there.</source>
        <translation>Die Schnittstelle %1 ist da.</translation>
    </message>
    <message>
        <source>%1 is down: run &quot;%2&quot;.</source>
        <translation>%1 ist abgeschaltet: Führen Sie „%2“ aus.</translation>
    </message>
    <message>
        <source>There is no interface %1. Check that the adapter is plugged in.</source>
        <translation>Es gibt keine Schnittstelle %1. Prüfen Sie, ob der Adapter eingesteckt ist.</translation>
    </message>
    <message>
        <source>The interface %1 was removed and came back.</source>
        <translation>Die Schnittstelle %1 wurde entfernt und ist wieder da.</translation>
    </message>
    <message>
        <source>The CAN interface %1 counts many bus errors.</source>
        <translation>Die CAN-Schnittstelle %1 zählt viele Busfehler.</translation>
    </message>
    <message>
        <source>The CAN interface %1 is error-passive: nobody acknowledges its frames, or they arrive broken. Check bit rate, wiring and termination.</source>
        <translation>Die CAN-Schnittstelle %1 ist error-passive: Niemand bestätigt ihre Frames, oder sie kommen gestört an. Prüfen Sie Bitrate, Verkabelung und Abschlusswiderstände.</translation>
    </message>
    <message>
        <source>The CAN interface %1 is bus-off: it has left the bus after too many errors. Check bit rate, wiring and termination, then restart the interface, or disconnect and connect.</source>
        <translation>Die CAN-Schnittstelle %1 ist bus-off: Sie hat den Bus nach zu vielen Fehlern verlassen. Prüfen Sie Bitrate, Verkabelung und Abschlusswiderstände, dann starten Sie die Schnittstelle neu, oder trennen und verbinden Sie.</translation>
    </message>
</context>
<context>
    <name>CanOpen</name>
    <message>
        <source>The toggle bit did not alternate</source>
        <translation>Das Toggle-Bit wechselte nicht</translation>
    </message>
    <message>
        <source>The SDO protocol timed out</source>
        <translation>Zeitüberschreitung im SDO-Protokoll</translation>
    </message>
    <message>
        <source>The command specifier is not valid or unknown</source>
        <translation>Das Kommando ist ungültig oder unbekannt</translation>
    </message>
    <message>
        <source>The block size is not valid</source>
        <translation>Die Blockgröße ist ungültig</translation>
    </message>
    <message>
        <source>The sequence number is not valid</source>
        <translation>Die Sequenznummer ist ungültig</translation>
    </message>
    <message>
        <source>The checksum is wrong</source>
        <translation>Die Prüfsumme ist falsch</translation>
    </message>
    <message>
        <source>The device is out of memory</source>
        <translation>Das Gerät hat keinen freien Speicher mehr</translation>
    </message>
    <message>
        <source>The access to the object is not supported</source>
        <translation>Der Zugriff auf das Objekt wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The object can only be written</source>
        <translation>Das Objekt kann nur geschrieben werden</translation>
    </message>
    <message>
        <source>The object can only be read</source>
        <translation>Das Objekt kann nur gelesen werden</translation>
    </message>
    <message>
        <source>The object does not exist</source>
        <translation>Das Objekt gibt es nicht</translation>
    </message>
    <message>
        <source>The object cannot be mapped to a PDO</source>
        <translation>Das Objekt kann nicht auf ein PDO abgebildet werden</translation>
    </message>
    <message>
        <source>The mapped objects exceed the length of a PDO</source>
        <translation>Die abgebildeten Objekte sind länger als ein PDO</translation>
    </message>
    <message>
        <source>The parameter is incompatible</source>
        <translation>Der Parameter passt nicht</translation>
    </message>
    <message>
        <source>The device has an internal incompatibility</source>
        <translation>Im Gerät passt etwas nicht zusammen</translation>
    </message>
    <message>
        <source>The access failed because of a hardware error</source>
        <translation>Der Zugriff scheiterte an einem Hardwarefehler</translation>
    </message>
    <message>
        <source>The length does not match the data type</source>
        <translation>Die Länge passt nicht zum Datentyp</translation>
    </message>
    <message>
        <source>There are more bytes than the data type has</source>
        <translation>Es sind mehr Bytes, als der Datentyp hat</translation>
    </message>
    <message>
        <source>There are fewer bytes than the data type has</source>
        <translation>Es sind weniger Bytes, als der Datentyp hat</translation>
    </message>
    <message>
        <source>The sub-index does not exist</source>
        <translation>Den Subindex gibt es nicht</translation>
    </message>
    <message>
        <source>The value is not valid</source>
        <translation>Der Wert ist ungültig</translation>
    </message>
    <message>
        <source>The value is too high</source>
        <translation>Der Wert ist zu hoch</translation>
    </message>
    <message>
        <source>The value is too low</source>
        <translation>Der Wert ist zu niedrig</translation>
    </message>
    <message>
        <source>The maximum is less than the minimum</source>
        <translation>Das Maximum ist kleiner als das Minimum</translation>
    </message>
    <message>
        <source>The resource is not available</source>
        <translation>Die Ressource ist nicht verfügbar</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>Allgemeiner Fehler</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored</source>
        <translation>Die Daten können nicht übertragen oder gespeichert werden</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored because of local control</source>
        <translation>Die Daten können wegen lokaler Steuerung nicht übertragen oder gespeichert werden</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored in the present state of the device</source>
        <translation>Die Daten können im jetzigen Gerätezustand nicht übertragen oder gespeichert werden</translation>
    </message>
    <message>
        <source>There is no object dictionary</source>
        <translation>Es gibt kein Objektverzeichnis</translation>
    </message>
    <message>
        <source>No data is available</source>
        <translation>Es sind keine Daten vorhanden</translation>
    </message>
    <message>
        <source>Abort code %1</source>
        <translation>Abbruchcode %1</translation>
    </message>
    <message>
        <source>CAN overrun (messages lost)</source>
        <translation>CAN-Überlauf (Nachrichten verloren)</translation>
    </message>
    <message>
        <source>CAN in error passive mode</source>
        <translation>CAN im Zustand Error-Passive</translation>
    </message>
    <message>
        <source>life guard or heartbeat error</source>
        <translation>Fehler bei Life-Guarding oder Heartbeat</translation>
    </message>
    <message>
        <source>recovered from bus off</source>
        <translation>von Bus-Off erholt</translation>
    </message>
    <message>
        <source>CAN-ID collision</source>
        <translation>Kollision von CAN-IDs</translation>
    </message>
    <message>
        <source>PDO not processed: wrong length</source>
        <translation>PDO nicht verarbeitet: falsche Länge</translation>
    </message>
    <message>
        <source>PDO too long</source>
        <translation>PDO zu lang</translation>
    </message>
    <message>
        <source>MPDO not processed: destination not available</source>
        <translation>MPDO nicht verarbeitet: Ziel nicht vorhanden</translation>
    </message>
    <message>
        <source>unexpected SYNC length</source>
        <translation>unerwartete SYNC-Länge</translation>
    </message>
    <message>
        <source>RPDO time-out</source>
        <translation>RPDO-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>error reset or no error</source>
        <translation>Fehler zurückgesetzt oder kein Fehler</translation>
    </message>
    <message>
        <source>generic error</source>
        <translation>allgemeiner Fehler</translation>
    </message>
    <message>
        <source>current, input side</source>
        <translation>Strom, Eingangsseite</translation>
    </message>
    <message>
        <source>current inside the device</source>
        <translation>Strom im Gerät</translation>
    </message>
    <message>
        <source>current, output side</source>
        <translation>Strom, Ausgangsseite</translation>
    </message>
    <message>
        <source>current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>mains voltage</source>
        <translation>Netzspannung</translation>
    </message>
    <message>
        <source>voltage inside the device</source>
        <translation>Spannung im Gerät</translation>
    </message>
    <message>
        <source>output voltage</source>
        <translation>Ausgangsspannung</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>ambient temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>device temperature</source>
        <translation>Gerätetemperatur</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>internal software</source>
        <translation>interne Software</translation>
    </message>
    <message>
        <source>user software</source>
        <translation>Anwendersoftware</translation>
    </message>
    <message>
        <source>data set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>additional modules</source>
        <translation>Zusatzmodule</translation>
    </message>
    <message>
        <source>communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>protocol error</source>
        <translation>Protokollfehler</translation>
    </message>
    <message>
        <source>monitoring</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>externer Fehler</translation>
    </message>
    <message>
        <source>additional functions</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>specific to the device</source>
        <translation>gerätespezifisch</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>device profile</source>
        <translation>Geräteprofil</translation>
    </message>
    <message>
        <source>reserved bit 6</source>
        <translation>reserviertes Bit 6</translation>
    </message>
    <message>
        <source>specific to the manufacturer</source>
        <translation>herstellerspezifisch</translation>
    </message>
    <message>
        <source>The trace holds no answer of the device to this</source>
        <translation>Die Aufzeichnung enthält keine Antwort des Geräts darauf</translation>
    </message>
    <message>
        <source>The device answers this only later in the trace</source>
        <translation>Das Gerät antwortet darauf erst später in der Aufzeichnung</translation>
    </message>
</context>
<context>
    <name>CanOpen::CanPort</name>
    <message>
        <source>The CAN interface did not connect within %1 seconds.</source>
        <translation>Die CAN-Schnittstelle hat sich innerhalb von %1 Sekunden nicht verbunden.</translation>
    </message>
    <message>
        <source>The CAN interface was disconnected.</source>
        <translation>Die CAN-Schnittstelle wurde getrennt.</translation>
    </message>
    <message>
        <source>The CAN interface failed: %1.</source>
        <translation>Die CAN-Schnittstelle fiel aus: %1.</translation>
    </message>
    <message>
        <source>The CAN interface does not send any more: %1.</source>
        <translation>Die CAN-Schnittstelle sendet nicht mehr: %1.</translation>
    </message>
</context>
<context>
    <name>CellBars</name>
    <message>
        <source>Cell %1: %2</source>
        <translation>Zelle %1: %2</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Knoten %1</translation>
    </message>
</context>
<context>
    <name>ChangeModel</name>
    <message>
        <source>New device</source>
        <translation>Neues Gerät</translation>
    </message>
    <message>
        <source>Device gone</source>
        <translation>Gerät weg</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Anderer Knoten</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>Feste Daten</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>What has changed</source>
        <translation>Was sich geändert hat</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n Wert</numerusform>
            <numerusform>%n Werte</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read any more: %1 of %2. %3</source>
        <translation>Nicht mehr gelesen: %1 von %2. %3</translation>
    </message>
    <message>
        <source>Read this time: %1 of %2. Before: %3</source>
        <translation>Diesmal gelesen: %1 von %2. Zuvor: %3</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>There are no rules.</source>
        <translation>Es gibt keine Regeln.</translation>
    </message>
    <message>
        <source>The rules take too long; not all of them were applied.</source>
        <translation>Die Regeln dauern zu lange; nicht alle wurden angewandt.</translation>
    </message>
    <message>
        <source>There are more findings than are kept.</source>
        <translation>Es gibt mehr Befunde, als behalten werden.</translation>
    </message>
</context>
<context>
    <name>CheckupFiles</name>
    <message>
        <source>Save check-up</source>
        <translation>Prüfung speichern</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>Prüfung (*.dxsnap)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Compare with a saved vehicle</source>
        <translation>Mit einem gespeicherten Fahrzeug vergleichen</translation>
    </message>
</context>
<context>
    <name>CheckupPage</name>
    <message>
        <source>Chec&amp;k-up</source>
        <translation>Prü&amp;fung</translation>
    </message>
    <message>
        <source>&amp;Quick check-up: the most important values</source>
        <translation>&amp;Schnelle Prüfung: die wichtigsten Werte</translation>
    </message>
    <message>
        <source>&amp;Go on where it ended</source>
        <translation>Fortse&amp;tzen, wo sie endete</translation>
    </message>
    <message>
        <source>Also &amp;look for devices without a heartbeat</source>
        <translation>Auch Geräte &amp;ohne Heartbeat suchen</translation>
    </message>
    <message>
        <source>A&amp;bout this visit...</source>
        <translation>&amp;Zu diesem Besuch...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save check-up...</source>
        <translation>Prüfung speiche&amp;rn...</translation>
    </message>
    <message>
        <source>Service &amp;report...</source>
        <translation>Servi&amp;cebericht...</translation>
    </message>
    <message>
        <source>With the &amp;last visit</source>
        <translation>Mit dem &amp;letzten Besuch</translation>
    </message>
    <message>
        <source>With a &amp;file...</source>
        <translation>Mit einer &amp;Datei...</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Open a saved vehicle...</source>
        <translation>Gespeichertes Fahrzeug ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Keep in the arch&amp;ive</source>
        <translation>I&amp;m Archiv aufbewahren</translation>
    </message>
    <message>
        <source>Reads all devices and judges what they say</source>
        <translation>Liest alle Geräte und beurteilt, was sie sagen</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. The check-up goes on when it is back.</source>
        <translation>Die Verbindung zum Bus ist verloren. Die Prüfung geht weiter, wenn sie wieder da ist.</translation>
    </message>
    <message>
        <source>The vehicle is being read ...</source>
        <translation>Das Fahrzeug wird gelesen ...</translation>
    </message>
    <message>
        <source>Is being kept ...</source>
        <translation>Wird aufbewahrt ...</translation>
    </message>
    <message>
        <source>Kept in the archive ✓</source>
        <translation>Im Archiv aufbewahrt ✓</translation>
    </message>
    <message>
        <source>▲ The archive cannot be reached: it waits on this computer.</source>
        <translation>▲ Das Archiv ist nicht erreichbar: Es wartet auf diesem Computer.</translation>
    </message>
    <message>
        <source>▲ It could not be kept. Save it as a file.</source>
        <translation>▲ Sie konnte nicht aufbewahrt werden. Speichern Sie sie als Datei.</translation>
    </message>
    <message>
        <source>The bus is connected. Press &quot;Check-up&quot;: all devices are read and judged, which takes some minutes. Nothing is changed in them.</source>
        <translation>Der Bus ist verbunden. Drücken Sie „Prüfung“: Alle Geräte werden gelesen und beurteilt, das dauert einige Minuten. In ihnen wird nichts geändert.</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K) and press &quot;Check-up&quot;, or open a saved vehicle.</source>
        <translation>Verbinden Sie einen Bus (Strg+K) und drücken Sie „Prüfung“, oder öffnen Sie ein gespeichertes Fahrzeug.</translation>
    </message>
    <message>
        <source>&amp;Share of the bus...</source>
        <translation>A&amp;nteil am Bus...</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>A check-up is running.</source>
        <translation>Eine Prüfung läuft.</translation>
    </message>
    <message>
        <source>Connect a bus first.</source>
        <translation>Verbinden Sie zuerst einen Bus.</translation>
    </message>
    <message>
        <source>The bus is being connected.</source>
        <translation>Der Bus wird verbunden.</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. It is made again as soon as the interface is back.</source>
        <translation>Die Verbindung zum Bus ist verloren. Sie wird wieder hergestellt, sobald die Schnittstelle zurück ist.</translation>
    </message>
    <message>
        <source>The overview is reading. Wait for its end or cancel it (Esc).</source>
        <translation>Die Übersicht liest gerade. Warten Sie das Ende ab oder brechen Sie ab (Esc).</translation>
    </message>
</context>
<context>
    <name>CheckupWords</name>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No heartbeat</source>
        <translation>Kein Heartbeat</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Startet</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>In Betrieb</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>In order.</source>
        <translation>In Ordnung.</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>noch %1 s</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>noch %1 min</translation>
    </message>
    <message>
        <source>Looking for devices ...</source>
        <translation>Geräte werden gesucht ...</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) found, still looking</source>
        <translation>
            <numerusform>%n Gerät gefunden, Suche läuft</numerusform>
            <numerusform>%n Geräte gefunden, Suche läuft</numerusform>
        </translation>
    </message>
    <message>
        <source>device %1 of %2</source>
        <translation>Gerät %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Waits for its turn</source>
        <translation>Wartet, bis es an der Reihe ist</translation>
    </message>
    <message>
        <source>Is being read: %1 of %2</source>
        <translation>Wird gelesen: %1 von %2</translation>
    </message>
    <message>
        <source>No device was heard. Is the vehicle switched on?</source>
        <translation>Kein Gerät wurde gehört. Ist das Fahrzeug eingeschaltet?</translation>
    </message>
    <message>
        <source>There is no device in it.</source>
        <translation>Es ist kein Gerät darin.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Verdict, and what was found in numbers: &quot;Faults were found: 2 faults, 1 warning&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>Fahrzeug ohne Seriennummer</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
    <message>
        <source>from the file %1</source>
        <translation>aus der Datei %1</translation>
    </message>
    <message>
        <source>from the archive</source>
        <translation>aus dem Archiv</translation>
    </message>
    <message>
        <source>last visit %1</source>
        <translation>letzter Besuch %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not checked</source>
        <translation>
            <numerusform>%n Komponente nicht geprüft</numerusform>
            <numerusform>%n Komponenten nicht geprüft</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommunicationNames</name>
    <message>
        <source>Manufacturer status register</source>
        <translation>Statusregister des Herstellers</translation>
    </message>
    <message>
        <source>SYNC message identifier</source>
        <translation>Kennung der SYNC-Nachricht</translation>
    </message>
    <message>
        <source>SYNC period</source>
        <translation>SYNC-Periode</translation>
    </message>
    <message>
        <source>Synchronous window length</source>
        <translation>Länge des synchronen Fensters</translation>
    </message>
    <message>
        <source>Manufacturer device name</source>
        <translation>Gerätename des Herstellers</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Guard time</source>
        <translation>Überwachungszeit</translation>
    </message>
    <message>
        <source>Life time factor</source>
        <translation>Lebenszeitfaktor</translation>
    </message>
    <message>
        <source>Store parameters</source>
        <translation>Parameter speichern</translation>
    </message>
    <message>
        <source>Restore default parameters</source>
        <translation>Standardparameter wiederherstellen</translation>
    </message>
    <message>
        <source>TIME message identifier</source>
        <translation>Kennung der TIME-Nachricht</translation>
    </message>
    <message>
        <source>Emergency message identifier</source>
        <translation>Kennung der Notfallnachricht</translation>
    </message>
    <message>
        <source>Emergency inhibit time</source>
        <translation>Sperrzeit der Notfallnachricht</translation>
    </message>
    <message>
        <source>Heartbeats that are watched</source>
        <translation>Überwachte Heartbeats</translation>
    </message>
    <message>
        <source>Heartbeat period</source>
        <translation>Heartbeat-Periode</translation>
    </message>
    <message>
        <source>SYNC counter</source>
        <translation>SYNC-Zähler</translation>
    </message>
    <message>
        <source>Date of the configuration</source>
        <translation>Datum der Konfiguration</translation>
    </message>
    <message>
        <source>Behaviour on errors</source>
        <translation>Verhalten bei Fehlern</translation>
    </message>
    <message>
        <source>SDO server %1</source>
        <translation>SDO-Server %1</translation>
    </message>
    <message>
        <source>SDO client %1</source>
        <translation>SDO-Client %1</translation>
    </message>
    <message>
        <source>Received PDO %1</source>
        <translation>Empfangenes PDO %1</translation>
    </message>
    <message>
        <source>Received PDO %1, mapping</source>
        <translation>Empfangenes PDO %1, Zuordnung</translation>
    </message>
    <message>
        <source>Sent PDO %1</source>
        <translation>Gesendetes PDO %1</translation>
    </message>
    <message>
        <source>Sent PDO %1, mapping</source>
        <translation>Gesendetes PDO %1, Zuordnung</translation>
    </message>
    <message>
        <source>Received PDO %1, identifier</source>
        <translation>Empfangenes PDO %1, Kennung</translation>
    </message>
    <message>
        <source>Received PDO %1, transmission type</source>
        <translation>Empfangenes PDO %1, Übertragungsart</translation>
    </message>
    <message>
        <source>Received PDO %1, inhibit time</source>
        <translation>Empfangenes PDO %1, Sperrzeit</translation>
    </message>
    <message>
        <source>Received PDO %1, event timer</source>
        <translation>Empfangenes PDO %1, Ereigniszeitgeber</translation>
    </message>
    <message>
        <source>Sent PDO %1, identifier</source>
        <translation>Gesendetes PDO %1, Kennung</translation>
    </message>
    <message>
        <source>Sent PDO %1, transmission type</source>
        <translation>Gesendetes PDO %1, Übertragungsart</translation>
    </message>
    <message>
        <source>Sent PDO %1, inhibit time</source>
        <translation>Gesendetes PDO %1, Sperrzeit</translation>
    </message>
    <message>
        <source>Sent PDO %1, event timer</source>
        <translation>Gesendetes PDO %1, Ereigniszeitgeber</translation>
    </message>
    <message>
        <source>Sent PDO %1, SYNC start value</source>
        <translation>Gesendetes PDO %1, SYNC-Startwert</translation>
    </message>
</context>
<context>
    <name>CommunicationValues</name>
    <message>
        <source>%1 (not used)</source>
        <translation>%1 (nicht benutzt)</translation>
    </message>
    <message>
        <source>%1 (%2 bit)</source>
        <translation>%1 (%2 Bit)</translation>
    </message>
    <message>
        <source>node %1, %2 ms</source>
        <translation>Knoten %1, %2 ms</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>What has changed</source>
        <translation>Was sich geändert hat</translation>
    </message>
    <message>
        <source>Before: %1
Now: %2</source>
        <translation>Vorher: %1
Jetzt: %2</translation>
    </message>
    <message>
        <source>Nothing has changed that goes beyond the usual variation.</source>
        <translation>Nichts hat sich über das übliche Schwanken hinaus geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>ComponentDetails</name>
    <message>
        <source>Fin&amp;dings</source>
        <translation>Bef&amp;unde</translation>
    </message>
    <message>
        <source>&amp;All values (%1)</source>
        <translation>Alle &amp;Werte (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (%1)</source>
        <translation>&amp;Nicht gelesen (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (all)</source>
        <translation>&amp;Nicht gelesen (alles)</translation>
    </message>
</context>
<context>
    <name>ComponentGaps</name>
    <message>
        <source>What the device answers is no number.</source>
        <translation>Was das Gerät antwortet, ist keine Zahl.</translation>
    </message>
    <message>
        <source>The file does not tell how the device behaves on the bus.</source>
        <translation>Die Datei sagt nicht, wie sich das Gerät auf dem Bus verhält.</translation>
    </message>
    <message>
        <source>A quick snapshot does not ask for everything.</source>
        <translation>Ein schneller Schnappschuss fragt nicht nach allem.</translation>
    </message>
    <message>
        <source>The file does not hold everything.</source>
        <translation>Die Datei enthält nicht alles.</translation>
    </message>
    <message>
        <source>The snapshot does not hold everything.</source>
        <translation>Der Schnappschuss enthält nicht alles.</translation>
    </message>
    <message>
        <source>%1 and others, %2 objects in all</source>
        <translation>%1 und andere, insgesamt %2 Objekte</translation>
    </message>
    <message>
        <source>Nobody has read everything in the trace.</source>
        <translation>In der Aufzeichnung hat niemand alles gelesen.</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; cannot be calculated: it divides by zero, or a number becomes too large.</source>
        <translation>Die Regel „%1“ kann nicht berechnet werden: Sie teilt durch null, oder eine Zahl wird zu groß.</translation>
    </message>
</context>
<context>
    <name>ComponentModel</name>
    <message>
        <source>The vehicle as a whole</source>
        <translation>Das Fahrzeug als Ganzes</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
</context>
<context>
    <name>ComponentText</name>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>software %1</source>
        <translation>Software %1</translation>
    </message>
    <message>
        <source>revision %1.%2</source>
        <translation>Revision %1.%2</translation>
    </message>
    <message>
        <source>%1, node %2</source>
        <translation>%1, Knoten %2</translation>
    </message>
    <message>
        <source>In order: all rules that concern it were checked.</source>
        <translation>In Ordnung: Alle Regeln, die sie betreffen, wurden geprüft.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Cell voltages, pack %1</source>
        <translation>Spannungen der Zellen, Pack %1</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>Spannungen der Zellen</translation>
    </message>
    <message>
        <source>Since the visit of %1</source>
        <translation>Seit dem Besuch vom %1</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nichts hat sich geändert.</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>%1 bit/s</source>
        <translation>%1 bit/s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Open this bus</source>
        <translation>Diesen Bus öffnen</translation>
    </message>
    <message>
        <source>Close the bus</source>
        <translation>Den Bus schließen</translation>
    </message>
    <message>
        <source>&amp;Back end:</source>
        <translation>&amp;Treiber:</translation>
    </message>
    <message>
        <source>The kind of CAN adapter</source>
        <translation>Die Art des CAN-Adapters</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>&amp;Schnittstelle:</translation>
    </message>
    <message>
        <source>One of the adapters found; others can be typed in</source>
        <translation>Einer der gefundenen Adapter; andere können eingetippt werden</translation>
    </message>
    <message>
        <source>none found: type a name</source>
        <translation>keine gefunden: Namen eintippen</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>Erneut nach Adaptern suchen</translation>
    </message>
    <message>
        <source>Bit &amp;rate:</source>
        <translation>Bit&amp;rate:</translation>
    </message>
    <message>
        <source>Set on the adapter before connecting</source>
        <translation>Wird vor dem Verbinden am Adapter eingestellt</translation>
    </message>
    <message>
        <source>as configured</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>CopyTable</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>DatabaseWords</name>
    <message>
        <source>The archive %1 is in use by another program. Try again when it is done.</source>
        <translation>Das Archiv %1 wird gerade von einem anderen Programm benutzt. Versuchen Sie es wieder, wenn dieses fertig ist.</translation>
    </message>
    <message>
        <source>The archive %1 may only be read. Change the permissions of the file, or choose another archive.</source>
        <translation>Das Archiv %1 darf nur gelesen werden. Ändern Sie die Rechte der Datei, oder wählen Sie ein anderes Archiv.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written: the medium failed or is full. Nothing that was kept before is lost.</source>
        <translation>Das Archiv %1 konnte nicht gelesen oder geschrieben werden: Der Datenträger hat versagt oder ist voll. Nichts, was vorher aufgehoben wurde, ist verloren.</translation>
    </message>
    <message>
        <source>The archive %1 is damaged. Take the last backup of it, or choose another archive.</source>
        <translation>Das Archiv %1 ist beschädigt. Nehmen Sie die letzte Sicherung davon, oder wählen Sie ein anderes Archiv.</translation>
    </message>
    <message>
        <source>There is no space left for the archive %1. Free some and try again; nothing that was kept before is lost.</source>
        <translation>Für das Archiv %1 ist kein Platz mehr. Schaffen Sie welchen, und versuchen Sie es wieder; nichts, was vorher aufgehoben wurde, ist verloren.</translation>
    </message>
    <message>
        <source>The archive %1 could not be opened. Look whether its folder is there and may be written.</source>
        <translation>Das Archiv %1 konnte nicht geöffnet werden. Prüfen Sie, ob sein Ordner da ist und beschrieben werden darf.</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>Die Datei %1 ist kein Archiv. Wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>The database %1 does not let this user in. Check user and password.</source>
        <translation>Die Datenbank %1 lässt diesen Benutzer nicht ein. Prüfen Sie Benutzer und Kennwort.</translation>
    </message>
    <message>
        <source>The server has no database for %1. Create it, or check the name.</source>
        <translation>Der Server hat keine Datenbank für %1. Legen Sie sie an, oder prüfen Sie den Namen.</translation>
    </message>
    <message>
        <source>The user of %1 may not do this. Let the database&apos;s administrator grant the rights.</source>
        <translation>Der Benutzer von %1 darf das nicht. Lassen Sie sich die Rechte vom Verwalter der Datenbank geben.</translation>
    </message>
    <message>
        <source>The database %1 may only be read. Choose another archive.</source>
        <translation>Die Datenbank %1 darf nur gelesen werden. Wählen Sie ein anderes Archiv.</translation>
    </message>
    <message>
        <source>There is no space left on the server of %1. Nothing that was kept before is lost.</source>
        <translation>Auf dem Server von %1 ist kein Platz mehr. Nichts, was vorher aufgehoben wurde, ist verloren.</translation>
    </message>
    <message>
        <source>The server of %1 has too many connections. Try again in a while.</source>
        <translation>Der Server von %1 hat zu viele Verbindungen. Versuchen Sie es in einer Weile wieder.</translation>
    </message>
    <message>
        <source>Another program changed the archive %1 at the same time. Try again.</source>
        <translation>Ein anderes Programm hat das Archiv %1 gleichzeitig geändert. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The archive %1 was moved or deleted while it was open. Put it back, or choose another archive.</source>
        <translation>Das Archiv %1 wurde verschoben oder gelöscht, während es offen war. Stellen Sie es zurück, oder wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>The database %1 does not answer. Look whether the server runs and the network is there, and try again; nothing that was kept before is lost.</source>
        <translation>Die Datenbank %1 antwortet nicht. Prüfen Sie, ob der Server läuft und das Netz da ist, und versuchen Sie es wieder; nichts, was vorher aufgehoben wurde, ist verloren.</translation>
    </message>
    <message>
        <source>The server refused the connection to %1. Check user, password and the name of the database, or ask its administrator.</source>
        <translation>Der Server hat die Verbindung zu %1 abgelehnt. Prüfen Sie Benutzer, Kennwort und Namen der Datenbank, oder fragen Sie deren Verwalter.</translation>
    </message>
    <message>
        <source>The archive %1 failed with error %2. Nothing that was kept before is lost.</source>
        <translation>Das Archiv %1 versagte mit Fehler %2. Nichts, was vorher aufgehoben wurde, ist verloren.</translation>
    </message>
</context>
<context>
    <name>DeviceFiles</name>
    <message>
        <source>Open what is known of the devices</source>
        <translation>Öffnen, was über die Geräte bekannt ist</translation>
    </message>
    <message>
        <source>Snapshots and data sheets (%1)</source>
        <translation>Schnappschüsse und Datenblätter (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Node %1 of the trace is known from %2 now.</source>
        <translation>Knoten %1 der Aufzeichnung ist jetzt aus %2 bekannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s) of the trace are known from %1 now.</source>
        <translation>
            <numerusform>%n Knoten der Aufzeichnung ist jetzt aus %1 bekannt.</numerusform>
            <numerusform>%n Knoten der Aufzeichnung sind jetzt aus %1 bekannt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceIdentity</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>DraxelHost</name>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>Blickt in den CANopen-Bus von Leichtelektrofahrzeugen.</translation>
    </message>
    <message>
        <source>Choose this bus, for example socketcan:can0 or simulated:pedelec.</source>
        <translation>Diesen Bus wählen, zum Beispiel socketcan:can0 oder simulated:pedelec.</translation>
    </message>
    <message>
        <source>Set this bit rate (bit/s) when connecting.</source>
        <translation>Diese Bitrate (bit/s) beim Verbinden einstellen.</translation>
    </message>
    <message>
        <source>Connect to the bus at once.</source>
        <translation>Sofort mit dem Bus verbinden.</translation>
    </message>
    <message>
        <source>The language, for example de.</source>
        <translation>Die Sprache, zum Beispiel de.</translation>
    </message>
    <message>
        <source>Load the plug-ins of this folder.</source>
        <translation>Die Plug-ins dieses Ordners laden.</translation>
    </message>
    <message>
        <source>--bitrate needs --bus.</source>
        <translation>--bitrate braucht --bus.</translation>
    </message>
    <message>
        <source>Write the debug lines of plug-ins to the terminal.</source>
        <translation>Die Debug-Zeilen der Plug-ins ins Terminal schreiben.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>What is &quot;%1&quot; for? One file can be shown.</source>
        <translation>Wofür ist „%1“? Eine Datei kann gezeigt werden.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;. There are: %2.</source>
        <translation>Die Sprache „%1“ gibt es nicht. Es gibt: %2.</translation>
    </message>
    <message>
        <source>Show this file: a vehicle (.dxsnap, .dxxml), a support bundle (.zip) or a trace (.log, .asc, .trc, .pcap, .pcapng).</source>
        <translation>Diese Datei anzeigen: ein Fahrzeug (.dxsnap, .dxxml), ein Support-Paket (.zip) oder eine Aufzeichnung (.log, .asc, .trc, .pcap, .pcapng).</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Why not</source>
        <translation>Warum nicht</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
</context>
<context>
    <name>EventMessages</name>
    <message>
        <source>%1 more events: the page Live has all of them.</source>
        <translation>%1 weitere Ereignisse: Die Seite „Live“ hat alle.</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was geschah</translation>
    </message>
</context>
<context>
    <name>EventReading</name>
    <message>
        <source>&quot;%1&quot; is no kind of event</source>
        <translation>&quot;%1&quot; ist keine Art von Ereignis</translation>
    </message>
    <message>
        <source>the time cannot be read</source>
        <translation>die Zeit ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>EventView</name>
    <message>
        <source>Save events</source>
        <translation>Ereignisse speichern</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Warnings and faults</source>
        <translation>Warnungen und Fehler</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Which events are shown</source>
        <translation>Welche Ereignisse gezeigt werden</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Words of an event, or the number of a node</source>
        <translation>Wörter eines Ereignisses oder die Nummer eines Knotens</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected events, or all that are shown</source>
        <translation>Die gewählten Ereignisse kopieren, oder alle gezeigten</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Save the events that are shown as a table (CSV) or as JSON</source>
        <translation>Die gezeigten Ereignisse als Tabelle (CSV) oder als JSON speichern</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Show in the &amp;trace</source>
        <translation>In der &amp;Aufzeichnung zeigen</translation>
    </message>
</context>
<context>
    <name>EventWords</name>
    <message>
        <source>It is heard: %1.</source>
        <translation>Es ist zu hören: %1.</translation>
    </message>
    <message>
        <source>It is now %1.</source>
        <translation>Es ist jetzt %1.</translation>
    </message>
    <message>
        <source>It has restarted.</source>
        <translation>Es ist neu gestartet.</translation>
    </message>
    <message>
        <source>It is silent: its heartbeat has stopped.</source>
        <translation>Es schweigt: Sein Heartbeat ist ausgeblieben.</translation>
    </message>
    <message>
        <source>It is back: %1.</source>
        <translation>Es ist wieder da: %1.</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1.</source>
        <translation>NMT-Befehl an alle Knoten: %1.</translation>
    </message>
    <message>
        <source>NMT command: %1.</source>
        <translation>NMT-Befehl: %1.</translation>
    </message>
    <message>
        <source>SDO transfers are aborted one after the other: %1.</source>
        <translation>SDO-Übertragungen werden eine nach der anderen abgebrochen: %1.</translation>
    </message>
    <message>
        <source>More events than can be listed one by one.</source>
        <translation>Mehr Ereignisse, als einzeln aufgeführt werden können.</translation>
    </message>
    <message>
        <source>The adapter sees no more errors.</source>
        <translation>Der Adapter sieht keine Fehler mehr.</translation>
    </message>
    <message>
        <source>The adapter sees errors (warning limit).</source>
        <translation>Der Adapter sieht Fehler (Warngrenze).</translation>
    </message>
    <message>
        <source>The adapter sees many errors (error-passive).</source>
        <translation>Der Adapter sieht viele Fehler (error-passive).</translation>
    </message>
    <message>
        <source>The adapter has switched itself off the bus (bus-off).</source>
        <translation>Der Adapter hat sich vom Bus abgeschaltet (Bus-off).</translation>
    </message>
    <message>
        <source>Frames were lost: the computer was too slow.</source>
        <translation>Frames gingen verloren: Der Rechner war zu langsam.</translation>
    </message>
    <message>
        <source>The adapter is gone.</source>
        <translation>Der Adapter ist weg.</translation>
    </message>
    <message>
        <source>The adapter is gone: %1</source>
        <translation>Der Adapter ist weg: %1</translation>
    </message>
    <message>
        <source>The adapter is back.</source>
        <translation>Der Adapter ist wieder da.</translation>
    </message>
    <message>
        <source>Emergency %1h: %2.</source>
        <translation>Emergency %1h: %2.</translation>
    </message>
    <message>
        <source>Emergency %1h: an error is gone.</source>
        <translation>Emergency %1h: Ein Fehler ist behoben.</translation>
    </message>
    <message>
        <source>Error register: %1.</source>
        <translation>Fehlerregister: %1.</translation>
    </message>
    <message>
        <source>The manufacturer&apos;s bytes: %1.</source>
        <translation>Bytes des Herstellers: %1.</translation>
    </message>
    <message>
        <source>starting (NMT state Boot-up)</source>
        <translation>beim Starten (NMT-Status Boot-up)</translation>
    </message>
    <message>
        <source>stopped (NMT state Stopped)</source>
        <translation>angehalten (NMT-Status Stopped)</translation>
    </message>
    <message>
        <source>working (NMT state Operational)</source>
        <translation>in Betrieb (NMT-Status Operational)</translation>
    </message>
    <message>
        <source>waiting (NMT state Pre-operational)</source>
        <translation>in Bereitschaft (NMT-Status Pre-operational)</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>anhalten</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>in Pre-operational gehen</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>Gerät zurücksetzen</translation>
    </message>
    <message>
        <source>reset its communication</source>
        <translation>Kommunikation zurücksetzen</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>unbekannter Befehl %1h</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>Knoten %1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>&quot;%1&quot; was not expected</source>
        <translation>„%1“ wird hier nicht erwartet</translation>
    </message>
    <message>
        <source>A formula has at most %1 characters</source>
        <translation>Eine Formel hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>%1, at character %2</source>
        <translation>%1, bei Zeichen %2</translation>
    </message>
    <message>
        <source>There are too many parentheses</source>
        <translation>Es sind zu viele Klammern</translation>
    </message>
    <message>
        <source>Something is missing</source>
        <translation>Hier fehlt etwas</translation>
    </message>
    <message>
        <source>A closing parenthesis is missing</source>
        <translation>Eine schließende Klammer fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no object; one is written like 6040h or 6040h.1</source>
        <translation>„%1“ ist kein Objekt; eines schreibt man 6040h oder 6040h.1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no sub-index; it is a number up to 255, or the name of a loop</source>
        <translation>„%1“ ist kein Subindex; das ist eine Zahl bis 255 oder der Name einer Schleife</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>„%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>There is no function &quot;%1&quot;</source>
        <translation>Es gibt keine Funktion „%1“</translation>
    </message>
    <message>
        <source>An object alone is wanted, of which all sub-indices are taken</source>
        <translation>Verlangt ist ein Objekt allein, von dem alle Subindizes genommen werden</translation>
    </message>
    <message>
        <source>These are too few or too many arguments</source>
        <translation>Das sind zu wenige oder zu viele Argumente</translation>
    </message>
</context>
<context>
    <name>FailedObject</name>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>The request could not be sent</source>
        <translation>Die Anfrage konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Node %1, object %2 sub-index %3: %4</source>
        <translation>Knoten %1, Objekt %2 Subindex %3: %4</translation>
    </message>
    <message>
        <source>Another client was using the node</source>
        <translation>Ein anderer Client benutzte den Knoten</translation>
    </message>
    <message>
        <source>The answers could not be told from late or foreign ones</source>
        <translation>Die Antworten waren nicht von verspäteten oder fremden zu unterscheiden</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Only lines of these nodes: &quot;2, 5-7&quot;</source>
        <translation>Nur Zeilen dieser Knoten: „2, 5-7“</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Only lines that carry these objects: &quot;6164h.2, 1018h&quot;</source>
        <translation>Nur Zeilen mit diesen Objekten: „6164h.2, 1018h“</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Only lines with these words</source>
        <translation>Nur Zeilen mit diesen Wörtern</translation>
    </message>
    <message>
        <source>Only what is &amp;wrong</source>
        <translation>Nur &amp;was nicht stimmt</translation>
    </message>
    <message>
        <source>Only warnings and faults</source>
        <translation>Nur Warnungen und Fehler</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Shows all lines again</source>
        <translation>Zeigt wieder alle Zeilen</translation>
    </message>
</context>
<context>
    <name>FilterInput</name>
    <message>
        <source>Nodes are numbers from 1 to 127: &quot;2, 5-7&quot;.</source>
        <translation>Knoten sind Zahlen von 1 bis 127: „2, 5-7“.</translation>
    </message>
    <message>
        <source>Objects are an index in hexadecimal, and a sub-index behind a dot: &quot;6164h.2&quot;.</source>
        <translation>Objekte sind ein Index in hexadezimal und hinter einem Punkt ein Subindex: „6164h.2“.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Searching</source>
        <translation>Sucht</translation>
    </message>
    <message>
        <source>Went on from the other end</source>
        <translation>Am anderen Ende fortgesetzt</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Words of a line that is shown</source>
        <translation>Wörter einer Zeile, die gezeigt wird</translation>
    </message>
    <message>
        <source>Find the one before (Shift+F3)</source>
        <translation>Vorherige suchen (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Find the one before</source>
        <translation>Vorherige suchen</translation>
    </message>
    <message>
        <source>Find the next one (F3)</source>
        <translation>Nächste suchen (F3)</translation>
    </message>
    <message>
        <source>Find the next one</source>
        <translation>Nächste suchen</translation>
    </message>
</context>
<context>
    <name>FrameDetails</name>
    <message numerus="yes">
        <source>and %n more frame(s)</source>
        <translation>
            <numerusform>und %n weiterer Frame</numerusform>
            <numerusform>und %n weitere Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Frame %1</translation>
    </message>
    <message>
        <source>sent by this computer</source>
        <translation>von diesem Computer gesendet</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>Bytes %1 bis %2</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
</context>
<context>
    <name>FrameParts</name>
    <message>
        <source>SDO</source>
        <translation>SDO</translation>
    </message>
    <message>
        <source>request to read</source>
        <translation>Anfrage zum Lesen</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>Antwort auf ein Lesen</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>Anfrage nach einem Segment</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>Segment eines Lesens</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>Anfrage zum Schreiben</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>Antwort auf ein Schreiben</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>Segment eines Schreibens</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>Antwort auf ein Segment eines Schreibens</translation>
    </message>
    <message>
        <source>request to read in blocks</source>
        <translation>Anfrage zum Lesen in Blöcken</translation>
    </message>
    <message>
        <source>answer to a read in blocks</source>
        <translation>Antwort auf ein Lesen in Blöcken</translation>
    </message>
    <message>
        <source>start of the blocks</source>
        <translation>Beginn der Blöcke</translation>
    </message>
    <message>
        <source>acknowledge of a block</source>
        <translation>Bestätigung eines Blocks</translation>
    </message>
    <message>
        <source>end of the blocks</source>
        <translation>Ende der Blöcke</translation>
    </message>
    <message>
        <source>end of the blocks confirmed</source>
        <translation>Ende der Blöcke bestätigt</translation>
    </message>
    <message>
        <source>request to write in blocks</source>
        <translation>Anfrage zum Schreiben in Blöcken</translation>
    </message>
    <message>
        <source>answer to a write in blocks</source>
        <translation>Antwort auf ein Schreiben in Blöcken</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>Abbruch durch den Client</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>Abbruch durch den Server</translation>
    </message>
    <message>
        <source>data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>counter %1</source>
        <translation>Zähler %1</translation>
    </message>
    <message>
        <source>command: %1</source>
        <translation>Kommando: %1</translation>
    </message>
    <message>
        <source>all nodes</source>
        <translation>alle Knoten</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>time of day: %1</source>
        <translation>Uhrzeit: %1</translation>
    </message>
    <message>
        <source>day: %1</source>
        <translation>Tag: %1</translation>
    </message>
    <message>
        <source>error code %1h: %2</source>
        <translation>Fehlercode %1h: %2</translation>
    </message>
    <message>
        <source>error register: %1</source>
        <translation>Fehlerregister: %1</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>the device&apos;s own</source>
        <translation>Eigenes des Geräts</translation>
    </message>
    <message>
        <source>the beginning of what is missing</source>
        <translation>Anfang dessen, was fehlt</translation>
    </message>
    <message>
        <source>fills a place</source>
        <translation>füllt einen Platz</translation>
    </message>
    <message>
        <source>bits %1 to %2: %3</source>
        <translation>Bits %1 bis %2: %3</translation>
    </message>
    <message>
        <source>not mapped</source>
        <translation>nicht zugeordnet</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>unbenutzt</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>object %1: %2</source>
        <translation>Objekt %1: %2</translation>
    </message>
    <message>
        <source>sub-index %1</source>
        <translation>Subindex %1</translation>
    </message>
    <message>
        <source>%1 segments in a block</source>
        <translation>%1 Segmente in einem Block</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>Wert: %1</translation>
    </message>
    <message>
        <source>%1 bytes follow</source>
        <translation>%1 Bytes folgen</translation>
    </message>
    <message>
        <source>does not say how many bytes follow</source>
        <translation>sagt nicht, wie viele Bytes folgen</translation>
    </message>
    <message>
        <source>%1, toggle bit %2, the last one</source>
        <translation>%1, Toggle-Bit %2, das letzte</translation>
    </message>
    <message>
        <source>%1, toggle bit %2</source>
        <translation>%1, Toggle-Bit %2</translation>
    </message>
    <message>
        <source>segment %1, the last one</source>
        <translation>Segment %1, das letzte</translation>
    </message>
    <message>
        <source>segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>has come up to segment %1</source>
        <translation>angekommen bis Segment %1</translation>
    </message>
    <message>
        <source>next block: %1 segments</source>
        <translation>nächster Block: %1 Segmente</translation>
    </message>
    <message>
        <source>end of the blocks, %1 bytes of the last segment do not count</source>
        <translation>Ende der Blöcke, %1 Bytes des letzten Segments zählen nicht</translation>
    </message>
    <message>
        <source>checksum %1h</source>
        <translation>Prüfsumme %1h</translation>
    </message>
</context>
<context>
    <name>FrameWords</name>
    <message>
        <source>a frame could not be sent in time</source>
        <translation>ein Frame konnte nicht rechtzeitig gesendet werden</translation>
    </message>
    <message>
        <source>arbitration lost</source>
        <translation>Arbitrierung verloren</translation>
    </message>
    <message>
        <source>the CAN chip has trouble</source>
        <translation>der CAN-Baustein hat Schwierigkeiten</translation>
    </message>
    <message>
        <source>protocol violated</source>
        <translation>Protokoll verletzt</translation>
    </message>
    <message>
        <source>the transceiver has trouble</source>
        <translation>der Transceiver hat Schwierigkeiten</translation>
    </message>
    <message>
        <source>nobody acknowledged a frame</source>
        <translation>niemand hat einen Frame bestätigt</translation>
    </message>
    <message>
        <source>bus-off: the CAN chip has left the bus</source>
        <translation>Bus-off: der CAN-Baustein hat den Bus verlassen</translation>
    </message>
    <message>
        <source>bus error</source>
        <translation>Busfehler</translation>
    </message>
    <message>
        <source>the CAN chip was started again</source>
        <translation>der CAN-Baustein wurde neu gestartet</translation>
    </message>
    <message>
        <source>received frames were lost</source>
        <translation>empfangene Frames gingen verloren</translation>
    </message>
    <message>
        <source>frames to send were lost</source>
        <translation>zu sendende Frames gingen verloren</translation>
    </message>
    <message>
        <source>many errors in receiving</source>
        <translation>viele Fehler beim Empfangen</translation>
    </message>
    <message>
        <source>many errors in sending</source>
        <translation>viele Fehler beim Senden</translation>
    </message>
    <message>
        <source>error-passive in receiving</source>
        <translation>fehlerpassiv beim Empfangen</translation>
    </message>
    <message>
        <source>error-passive in sending</source>
        <translation>fehlerpassiv beim Senden</translation>
    </message>
    <message>
        <source>error-active again</source>
        <translation>wieder fehleraktiv</translation>
    </message>
    <message>
        <source>a single bit</source>
        <translation>ein einzelnes Bit</translation>
    </message>
    <message>
        <source>the form of a frame</source>
        <translation>die Form eines Frames</translation>
    </message>
    <message>
        <source>bit stuffing</source>
        <translation>Bit-Stuffing</translation>
    </message>
    <message>
        <source>a dominant bit could not be sent</source>
        <translation>ein dominantes Bit ließ sich nicht senden</translation>
    </message>
    <message>
        <source>a recessive bit could not be sent</source>
        <translation>ein rezessives Bit ließ sich nicht senden</translation>
    </message>
    <message>
        <source>overload of the bus</source>
        <translation>Überlast des Busses</translation>
    </message>
    <message>
        <source>this node announced an error</source>
        <translation>dieser Knoten hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>in sending</source>
        <translation>beim Senden</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>Segment eines Schreibens</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>Anfrage zum Schreiben</translation>
    </message>
    <message>
        <source>request to read</source>
        <translation>Anfrage zum Lesen</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>Anfrage nach einem Segment</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>Abbruch durch den Client</translation>
    </message>
    <message>
        <source>request of a block upload</source>
        <translation>Anfrage eines Block-Uploads</translation>
    </message>
    <message>
        <source>request of a block download</source>
        <translation>Anfrage eines Block-Downloads</translation>
    </message>
    <message>
        <source>unknown request</source>
        <translation>unbekannte Anfrage</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>Segment eines Lesens</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>Antwort auf ein Segment eines Schreibens</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>Antwort auf ein Lesen</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>Antwort auf ein Schreiben</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>Abbruch durch den Server</translation>
    </message>
    <message>
        <source>answer of a block download</source>
        <translation>Antwort eines Block-Downloads</translation>
    </message>
    <message>
        <source>answer of a block upload</source>
        <translation>Antwort eines Block-Uploads</translation>
    </message>
    <message>
        <source>unknown answer</source>
        <translation>unbekannte Antwort</translation>
    </message>
    <message>
        <source>remote, %1 bytes</source>
        <translation>Remote, %1 Bytes</translation>
    </message>
    <message>
        <source>error frame: %1</source>
        <translation>Error-Frame: %1</translation>
    </message>
    <message>
        <source>%1 without any bytes</source>
        <translation>%1 ohne Bytes</translation>
    </message>
    <message>
        <source>%1 of a wrong length: %2</source>
        <translation>%1 von falscher Länge: %2</translation>
    </message>
    <message>
        <source>is asked for its state (node guarding)</source>
        <translation>wird nach seinem Zustand gefragt (Knotenüberwachung)</translation>
    </message>
    <message>
        <source>PDO %1 is asked for (remote frame)</source>
        <translation>PDO %1 wird angefordert (Remote-Frame)</translation>
    </message>
    <message>
        <source>frame %1 is asked for (remote frame)</source>
        <translation>Frame %1 wird angefordert (Remote-Frame)</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>anhalten</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>nach Pre-operational wechseln</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>das Gerät zurücksetzen</translation>
    </message>
    <message>
        <source>reset the communication</source>
        <translation>die Kommunikation zurücksetzen</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>unbekanntes Kommando %1h</translation>
    </message>
    <message>
        <source>Boot-up</source>
        <translation>Boot-up</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operational</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>Pre-operational</translation>
    </message>
    <message>
        <source>unknown state %1h</source>
        <translation>unbekannter Zustand %1h</translation>
    </message>
    <message>
        <source>NMT command</source>
        <translation>NMT-Kommando</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1</source>
        <translation>NMT-Kommando an alle Knoten: %1</translation>
    </message>
    <message>
        <source>NMT command to node %1: %2</source>
        <translation>NMT-Kommando an Knoten %1: %2</translation>
    </message>
    <message>
        <source>SYNC</source>
        <translation>SYNC</translation>
    </message>
    <message>
        <source>SYNC %1</source>
        <translation>SYNC %1</translation>
    </message>
    <message>
        <source>time that is none: %1</source>
        <translation>Uhrzeit, die keine ist: %1</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>time: %1</source>
        <translation>Uhrzeit: %1</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>Emergency</translation>
    </message>
    <message>
        <source>emergency %1h: %2</source>
        <translation>Emergency %1h: %2</translation>
    </message>
    <message>
        <source>error register %1h</source>
        <translation>Fehlerregister %1h</translation>
    </message>
    <message>
        <source>error register %1h (%2)</source>
        <translation>Fehlerregister %1h (%2)</translation>
    </message>
    <message>
        <source>the device&apos;s own bytes %1</source>
        <translation>eigene Bytes des Geräts %1</translation>
    </message>
    <message>
        <source>no bytes</source>
        <translation>keine Bytes</translation>
    </message>
    <message>
        <source>PDO %1 to the node, its mapping is not known: %2</source>
        <translation>PDO %1 an den Knoten, seine Zuordnung ist nicht bekannt: %2</translation>
    </message>
    <message>
        <source>PDO %1, its mapping is not known: %2</source>
        <translation>PDO %1, seine Zuordnung ist nicht bekannt: %2</translation>
    </message>
    <message>
        <source>SDO</source>
        <translation>SDO</translation>
    </message>
    <message>
        <source>SDO, %1, of no transfer that begins in the trace: %2</source>
        <translation>SDO, %1, keiner Übertragung, die in der Aufzeichnung beginnt: %2</translation>
    </message>
    <message>
        <source>heartbeat</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>boot-up: the device has started</source>
        <translation>Boot-up: das Gerät ist gestartet</translation>
    </message>
    <message>
        <source>heartbeat: %1</source>
        <translation>Heartbeat: %1</translation>
    </message>
    <message>
        <source>error counters: sending %1, receiving %2</source>
        <translation>Fehlerzähler: Senden %1, Empfangen %2</translation>
    </message>
    <message>
        <source>no reason told</source>
        <translation>kein Grund genannt</translation>
    </message>
    <message>
        <source>LSS request: %1</source>
        <translation>LSS-Anfrage: %1</translation>
    </message>
    <message>
        <source>LSS answer: %1</source>
        <translation>LSS-Antwort: %1</translation>
    </message>
    <message>
        <source>frame %1 without any bytes</source>
        <translation>Frame %1 ohne Bytes</translation>
    </message>
    <message>
        <source>frame %1: %2</source>
        <translation>Frame %1: %2</translation>
    </message>
</context>
<context>
    <name>HealthJudgement</name>
    <message>
        <source>Node %1: %2</source>
        <translation>Knoten %1: %2</translation>
    </message>
    <message>
        <source>%1 And %2 more.</source>
        <translation>%1 Und %2 weitere.</translation>
    </message>
    <message>
        <source>The bus is used to %1 %, at most to %2 %.</source>
        <translation>Der Bus ist zu %1 % belegt, höchstens zu %2 %.</translation>
    </message>
    <message numerus="yes">
        <source>%n devices are heard, and nothing is wrong with them.</source>
        <translation>
            <numerusform>%n Gerät ist zu hören, und es fehlt ihm nichts.</numerusform>
            <numerusform>%n Geräte sind zu hören, und es fehlt ihnen nichts.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no errors on the bus.</source>
        <translation>Auf dem Bus gibt es keine Fehler.</translation>
    </message>
    <message>
        <source>How much the bus is used is not known, because its bit rate is not.</source>
        <translation>Wie stark der Bus belegt ist, ist nicht bekannt, weil seine Bitrate es nicht ist.</translation>
    </message>
    <message>
        <source>Not everything could be judged.</source>
        <translation>Nicht alles konnte beurteilt werden.</translation>
    </message>
    <message>
        <source>Nobody here can tell of errors.</source>
        <translation>Fehler kann hier niemand melden.</translation>
    </message>
</context>
<context>
    <name>HealthRows</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 a second, now %2</source>
        <translation>%1 je Sekunde, jetzt %2</translation>
    </message>
    <message>
        <source>%1 a second</source>
        <translation>%1 je Sekunde</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Startet</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operational</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>Pre-operational</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>many errors (warning limit)</source>
        <translation>viele Fehler (Warngrenze)</translation>
    </message>
    <message>
        <source>too many errors (error-passive)</source>
        <translation>zu viele Fehler (error-passive)</translation>
    </message>
    <message>
        <source>off the bus (bus-off)</source>
        <translation>vom Bus getrennt (bus-off)</translation>
    </message>
    <message>
        <source>not told by the driver</source>
        <translation>vom Treiber nicht mitgeteilt</translation>
    </message>
    <message>
        <source>NMT commands</source>
        <translation>NMT-Befehle</translation>
    </message>
    <message>
        <source>SYNC</source>
        <translation>SYNC</translation>
    </message>
    <message>
        <source>Time stamps</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Emergencies</source>
        <translation>Emergency-Meldungen</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>Prozessdaten (PDO)</translation>
    </message>
    <message>
        <source>Questions and answers (SDO)</source>
        <translation>Fragen und Antworten (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>Heartbeats</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>Andere Frames</translation>
    </message>
    <message>
        <source>Error frames</source>
        <translation>Fehler-Frames</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Listened for</source>
        <translation>Zugehört seit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>nicht bekannt</translation>
    </message>
    <message>
        <source>Load, now</source>
        <translation>Last, jetzt</translation>
    </message>
    <message>
        <source>Load, mean</source>
        <translation>Last, im Mittel</translation>
    </message>
    <message>
        <source>Load, busiest second</source>
        <translation>Last, vollste Sekunde</translation>
    </message>
    <message>
        <source>Asked by other tools</source>
        <translation>Von anderen Werkzeugen gefragt</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>Frames je Sekunde</translation>
    </message>
    <message>
        <source>Longest row of frames without a gap</source>
        <translation>Längste Folge von Frames ohne Lücke</translation>
    </message>
    <message>
        <source>State of the adapter</source>
        <translation>Zustand des Adapters</translation>
    </message>
    <message>
        <source>Transmit errors (counter)</source>
        <translation>Sendefehler (Zähler)</translation>
    </message>
    <message>
        <source>Receive errors (counter)</source>
        <translation>Empfangsfehler (Zähler)</translation>
    </message>
    <message>
        <source>Reports of lost frames</source>
        <translation>Meldungen verlorener Frames</translation>
    </message>
    <message>
        <source>Errors on the bus</source>
        <translation>Fehler auf dem Bus</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Schwankung</translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Längste Lücke</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Verspätet</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ausgeblieben</translation>
    </message>
    <message>
        <source>Restarts</source>
        <translation>Neustarts</translation>
    </message>
    <message>
        <source>Last emergency</source>
        <translation>Letzte Emergency</translation>
    </message>
    <message>
        <source>SDO requests</source>
        <translation>SDO-Anfragen</translation>
    </message>
    <message>
        <source>SDO fastest</source>
        <translation>SDO schnellste</translation>
    </message>
    <message>
        <source>SDO median</source>
        <translation>SDO Median</translation>
    </message>
    <message>
        <source>SDO 95 %</source>
        <translation>SDO 95 %</translation>
    </message>
    <message>
        <source>SDO slowest</source>
        <translation>SDO langsamste</translation>
    </message>
    <message>
        <source>SDO unanswered</source>
        <translation>SDO unbeantwortet</translation>
    </message>
    <message>
        <source>SDO aborts</source>
        <translation>SDO-Abbrüche</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>stumm</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>About Draxel</source>
        <translation>Über Draxel</translation>
    </message>
    <message>
        <source>Draxel %1</source>
        <translation>Draxel %1</translation>
    </message>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>Blickt in den CANopen-Bus von Leichtelektrofahrzeugen.</translation>
    </message>
    <message>
        <source>Licence: MIT. You may use, change and pass it on freely; it comes without warranty.</source>
        <translation>Lizenz: MIT. Sie dürfen das Programm frei benutzen, ändern und weitergeben; es kommt ohne Gewährleistung.</translation>
    </message>
    <message>
        <source>Qt version: %1</source>
        <translation>Qt-Version: %1</translation>
    </message>
    <message>
        <source>Plug-ins: %1</source>
        <translation>Plug-ins: %1</translation>
    </message>
    <message>
        <source>Key list</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>HostMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open saved file...</source>
        <translation>&amp;Gespeicherte Datei öffnen...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>B&amp;us</source>
        <translation>&amp;Bus</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Re&amp;fresh interfaces</source>
        <translation>&amp;Schnittstellen neu suchen</translation>
    </message>
    <message>
        <source>&amp;Read all data</source>
        <translation>Alle &amp;Daten lesen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel read</source>
        <translation>Lesen &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Patience with slow nodes...</source>
        <translation>&amp;Geduld mit langsamen Knoten...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>Anordnung &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Key list</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Draxel</source>
        <translation>&amp;Über Draxel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>%1 (no font for it is installed)</source>
        <translation>%1 (keine Schrift dafür installiert)</translation>
    </message>
    <message>
        <source>Open re&amp;cent file</source>
        <translation>&amp;Zuletzt benutzte Datei öffnen</translation>
    </message>
    <message>
        <source>Save &amp;PDF report</source>
        <translation>&amp;PDF-Bericht speichern</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>&amp;Check-up page</source>
        <translation>Seite &amp;Prüfung</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archiv</translation>
    </message>
    <message>
        <source>&amp;Live</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>Au&amp;fzeichnung</translation>
    </message>
    <message>
        <source>Save support &amp;bundle...</source>
        <translation>Support-Pa&amp;ket speichern...</translation>
    </message>
</context>
<context>
    <name>JsonDocument</name>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>More than %1 MB: far too much.</source>
        <translation>Mehr als %1 MB: viel zu viel.</translation>
    </message>
</context>
<context>
    <name>JsonObject</name>
    <message>
        <source>An object, {...}, is wanted.</source>
        <translation>Erwartet wird ein Objekt, {...}.</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2 is wanted.</source>
        <translation>Erwartet wird eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>A number is wanted.</source>
        <translation>Erwartet wird eine Zahl.</translation>
    </message>
    <message>
        <source>A text is wanted.</source>
        <translation>Erwartet wird ein Text.</translation>
    </message>
    <message>
        <source>This text is too long.</source>
        <translation>Dieser Text ist zu lang.</translation>
    </message>
    <message>
        <source>true or false is wanted.</source>
        <translation>Erwartet wird true oder false.</translation>
    </message>
    <message>
        <source>This is missing.</source>
        <translation>Das fehlt.</translation>
    </message>
    <message>
        <source>A list, [...], is wanted.</source>
        <translation>Erwartet wird eine Liste, [...].</translation>
    </message>
</context>
<context>
    <name>KindMenu</name>
    <message>
        <source>Commands (NMT)</source>
        <translation>Befehle (NMT)</translation>
    </message>
    <message>
        <source>Synchronisation (SYNC)</source>
        <translation>Synchronisation (SYNC)</translation>
    </message>
    <message>
        <source>Time (TIME)</source>
        <translation>Zeit (TIME)</translation>
    </message>
    <message>
        <source>Emergencies (EMCY)</source>
        <translation>Notfallmeldungen (EMCY)</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>Prozessdaten (PDO)</translation>
    </message>
    <message>
        <source>Objects read and written (SDO)</source>
        <translation>Gelesene und geschriebene Objekte (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>Heartbeats</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>Andere Frames</translation>
    </message>
    <message>
        <source>Errors of the bus</source>
        <translation>Fehler des Busses</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message numerus="yes">
        <source>%n kind(s)</source>
        <translation>
            <numerusform>%n Art</numerusform>
            <numerusform>%n Arten</numerusform>
        </translation>
    </message>
    <message>
        <source>Which kinds of frames are shown</source>
        <translation>Welche Arten von Frames gezeigt werden</translation>
    </message>
</context>
<context>
    <name>LightStrip</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing was heard yet.</source>
        <translation>Noch war nichts zu hören.</translation>
    </message>
    <message>
        <source>Bus load</source>
        <translation>Buslast</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>Knoten %1: %2</translation>
    </message>
</context>
<context>
    <name>LiveFile</name>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>All &amp;numbers...</source>
        <translation>Alle Zahle&amp;n...</translation>
    </message>
    <message>
        <source>Loads, frames, heartbeats and answering times of the bus and each device</source>
        <translation>Last, Frames, Heartbeats und Antwortzeiten des Busses und jedes Geräts</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is heard on it is shown here. Listening sends nothing.</source>
        <translation>Verbinden Sie einen Bus (Strg+K): Hier erscheint, was auf ihm zu hören ist. Zuhören sendet nichts.</translation>
    </message>
</context>
<context>
    <name>LiveQuestions</name>
    <message>
        <source>Connect a bus first.</source>
        <translation>Verbinden Sie zuerst einen Bus.</translation>
    </message>
    <message>
        <source>A check-up is running.</source>
        <translation>Eine Prüfung läuft.</translation>
    </message>
    <message>
        <source>The overview is reading.</source>
        <translation>Die Übersicht liest gerade.</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>Noch war kein Gerät zu hören.</translation>
    </message>
    <message>
        <source>%1 devices were asked, %2 values are known now.</source>
        <translation>%1 Geräte wurden gefragt, %2 Werte sind jetzt bekannt.</translation>
    </message>
    <message>
        <source>Could not be asked: node %1.</source>
        <translation>Nicht gefragt werden konnten: Knoten %1.</translation>
    </message>
    <message>
        <source>No device answers.</source>
        <translation>Kein Gerät antwortet.</translation>
    </message>
    <message>
        <source>These devices answer: node %1.</source>
        <translation>Diese Geräte antworten: Knoten %1.</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>Node %1, PDO %2: %3</source>
        <translation>Knoten %1, PDO %2: %3</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: PDO %3 of node %4 has the same identifier.</source>
        <translation>Knoten %1, PDO %2: PDO %3 von Knoten %4 hat denselben Identifier.</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: frames that are shorter than its mapping: %3.</source>
        <translation>Knoten %1, PDO %2: Frames, die kürzer sind als sein Mapping: %3.</translation>
    </message>
    <message>
        <source>its mapping is not known.</source>
        <translation>Sein Mapping ist nicht bekannt.</translation>
    </message>
    <message>
        <source>it tells its object in each frame (MPDO), which is not decoded.</source>
        <translation>Es nennt sein Objekt in jedem Frame (MPDO), was nicht entschlüsselt wird.</translation>
    </message>
    <message>
        <source>its mapping tells more than 64 objects.</source>
        <translation>Sein Mapping nennt mehr als 64 Objekte.</translation>
    </message>
    <message>
        <source>its mapping tells more objects than there are.</source>
        <translation>Sein Mapping nennt mehr Objekte, als da sind.</translation>
    </message>
    <message>
        <source>its mapping has an object without a length.</source>
        <translation>Sein Mapping hat ein Objekt ohne Länge.</translation>
    </message>
    <message>
        <source>its mapping is longer than a frame.</source>
        <translation>Sein Mapping ist länger als ein Frame.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 has no window.</source>
        <translation>%1 hat kein Fenster.</translation>
    </message>
    <message>
        <source>No plug-in is loaded. Put one into the folder &quot;plugins&quot; beside the program and start it again.</source>
        <translation>Kein Plug-in ist geladen. Legen Sie eines in den Ordner „plugins“ neben dem Programm und starten Sie es neu.</translation>
    </message>
    <message>
        <source>Which interface is meant? Choose one, or type its name, and connect again.</source>
        <translation>Welche Schnittstelle ist gemeint? Wählen Sie eine oder tippen Sie ihren Namen ein, und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Meldungen</translation>
    </message>
    <message>
        <source>The settings cannot be kept: the file %1 cannot be written.</source>
        <translation>Die Einstellungen können nicht behalten werden: Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&amp;Read anyway</source>
        <translation>&amp;Trotzdem lesen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the file.</source>
        <translation>Eine Prüfung läuft. Warten Sie das Ende ab oder brechen Sie ab (Esc), dann öffnen Sie die Datei.</translation>
    </message>
    <message>
        <source>Check-up finished. %1</source>
        <translation>Prüfung beendet. %1</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the visit.</source>
        <translation>Eine Prüfung läuft. Warten Sie das Ende ab oder brechen Sie ab (Esc), dann öffnen Sie den Besuch.</translation>
    </message>
    <message>
        <source>The read waits on this computer for the archive: %1</source>
        <translation>Das Gelesene wartet auf diesem Computer auf das Archiv: %1</translation>
    </message>
    <message>
        <source>The read could not be kept, save it as a file: %1</source>
        <translation>Das Gelesene konnte nicht aufbewahrt werden, speichern Sie es als Datei: %1</translation>
    </message>
    <message>
        <source>The archive cannot be opened: %1</source>
        <translation>Das Archiv kann nicht geöffnet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) that had waited are in the archive now.</source>
        <translation>
            <numerusform>%n Besuch, der gewartet hatte, ist jetzt im Archiv.</numerusform>
            <numerusform>%n Besuche, die gewartet hatten, sind jetzt im Archiv.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check-up (%1 %)</source>
        <translation>Prüfung (%1 %)</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>A check-up is using the bus. Wait for its end or cancel it (Esc), then read again.</source>
        <translation>Eine Prüfung benutzt den Bus. Warten Sie das Ende ab oder brechen Sie ab (Esc), dann lesen Sie noch einmal.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>All that can be opened (%1)</source>
        <translation>Alles, was sich öffnen lässt (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The events of the bundle are not shown while a bus is connected. Disconnect it and open the bundle again.</source>
        <translation>Die Ereignisse des Pakets werden nicht gezeigt, solange ein Bus verbunden ist. Trennen Sie ihn und öffnen Sie das Paket noch einmal.</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>einem unbekannten Programm</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2. Serial numbers and names are masked.</source>
        <translation>Dies ist ein Support-Paket von %1, erstellt %2. Seriennummern und Namen sind unkenntlich gemacht.</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2.</source>
        <translation>Dies ist ein Support-Paket von %1, erstellt %2.</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>Aufzeichnung %1</translation>
    </message>
    <message>
        <source>Another vehicle is connected than the one that was shown (node %1). The check-up has begun anew.</source>
        <translation>Ein anderes Fahrzeug als das gezeigte ist verbunden (Knoten %1). Die Prüfung hat neu begonnen.</translation>
    </message>
    <message>
        <source>There is another device than before on node %1; it was read anew.</source>
        <translation>Auf Knoten %1 ist ein anderes Gerät als vorher; es wurde neu gelesen.</translation>
    </message>
    <message>
        <source>Visits that wait on this computer cannot be delivered to the archive: %1</source>
        <translation>Besuche, die auf diesem Computer warten, können nicht ins Archiv übertragen werden: %1</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected messages, or all of them</source>
        <translation>Die ausgewählten oder alle Meldungen kopieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove all messages</source>
        <translation>Alle Meldungen entfernen</translation>
    </message>
</context>
<context>
    <name>NotesDialog</name>
    <message>
        <source>About this visit</source>
        <translation>Zu diesem Besuch</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Fahrzeug:</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>&amp;Kunde:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Techniker:</translation>
    </message>
    <message>
        <source>&amp;Odometer:</source>
        <translation>Kilometer&amp;stand:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
</context>
<context>
    <name>NumbersDialog</name>
    <message>
        <source>All numbers of the bus</source>
        <translation>Alle Zahlen des Busses</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>Was gefunden wurde</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
</context>
<context>
    <name>ObjectChange</name>
    <message>
        <source>%1: %2 was %3, is %4: the software was changed.</source>
        <translation>%1: %2 war %3, ist %4: Die Software wurde geändert.</translation>
    </message>
    <message>
        <source>%1: %2 fell from %3 to %4: it was reset, or the device repaired.</source>
        <translation>%1: %2 fiel von %3 auf %4: Es wurde zurückgesetzt oder das Gerät repariert.</translation>
    </message>
    <message>
        <source>%1: %2 rose from %3 to %4.</source>
        <translation>%1: %2 stieg von %3 auf %4.</translation>
    </message>
    <message>
        <source>%1: %2 was %3, is %4.</source>
        <translation>%1: %2 war %3, ist %4.</translation>
    </message>
    <message>
        <source>%1: %2 could not be read this time. %3</source>
        <translation>%1: %2 konnte diesmal nicht gelesen werden. %3</translation>
    </message>
    <message>
        <source>%1: %2 could be read this time. Before: %3</source>
        <translation>%1: %2 konnte diesmal gelesen werden. Zuvor: %3</translation>
    </message>
    <message>
        <source>%1: %2 is new.</source>
        <translation>%1: %2 ist neu.</translation>
    </message>
    <message>
        <source>%1: %2 is not there any more.</source>
        <translation>%1: %2 ist nicht mehr da.</translation>
    </message>
</context>
<context>
    <name>OrdinaryFile</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
</context>
<context>
    <name>PatienceDialog</name>
    <message>
        <source>Patience with slow nodes</source>
        <translation>Geduld mit langsamen Knoten</translation>
    </message>
    <message>
        <source>How long to wait for a node&apos;s answer before it counts as silent. Every repeat waits twice as long as the try before it.</source>
        <translation>Wie lange auf die Antwort eines Knotens gewartet wird, bevor er als stumm gilt. Jede Wiederholung wartet doppelt so lange wie der Versuch davor.</translation>
    </message>
    <message>
        <source>&amp;Time-out:</source>
        <translation>&amp;Wartezeit:</translation>
    </message>
    <message>
        <source>&amp;Repeats:</source>
        <translation>Wieder&amp;holungen:</translation>
    </message>
    <message>
        <source>Nodes with a patience of their &amp;own:</source>
        <translation>Knoten mit &amp;eigener Geduld:</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>&amp;Add node</source>
        <translation>&amp;Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move node</source>
        <translation>Knoten ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standardwerte</translation>
    </message>
</context>
<context>
    <name>PdoWords</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>PDO %1, too short for its mapping: %2</source>
        <translation>PDO %1, zu kurz für seine Zuordnung: %2</translation>
    </message>
    <message>
        <source>PDO %1: %2</source>
        <translation>PDO %1: %2</translation>
    </message>
    <message>
        <source>PDO %1 to the node: %2</source>
        <translation>PDO %1 an den Knoten: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackAddress</name>
    <message>
        <source>a number from 0.01 to 1000, &quot;max&quot; or &quot;step&quot;</source>
        <translation>eine Zahl von 0.01 bis 1000, „max“ oder „step“</translation>
    </message>
    <message>
        <source>&quot;nearest&quot; or &quot;past&quot;</source>
        <translation>„nearest“ oder „past“</translation>
    </message>
    <message>
        <source>the name of a channel of the trace</source>
        <translation>den Namen eines Kanals der Aufzeichnung</translation>
    </message>
    <message>
        <source>&quot;yes&quot; or &quot;no&quot;</source>
        <translation>„yes“ oder „no“</translation>
    </message>
    <message>
        <source>Playing back has no setting &quot;%1&quot;. There are: %2.</source>
        <translation>Das Abspielen hat keine Einstellung „%1“. Es gibt: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes %2, not &quot;%3&quot;.</source>
        <translation>„%1“ nimmt %2, nicht „%3“.</translation>
    </message>
</context>
<context>
    <name>PlaybackBar</name>
    <message>
        <source>Next frame</source>
        <translation>Nächster Frame</translation>
    </message>
    <message>
        <source>Play one frame and pause</source>
        <translation>Einen Frame abspielen und anhalten</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Play the trace from the beginning when it is over</source>
        <translation>Die Aufzeichnung von vorn abspielen, wenn sie zu Ende ist</translation>
    </message>
    <message>
        <source>without pauses</source>
        <translation>ohne Pausen</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Noch einmal abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <translation>%1, Frame %2 von %3</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>Angehalten bei %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>The trace is over. Play it again to read its devices.</source>
        <translation>Zu Ende. Um Geräte zu lesen, noch einmal abspielen.</translation>
    </message>
    <message>
        <source>So many times as fast as it was recorded</source>
        <translation>So viele Male so schnell, wie aufgezeichnet wurde</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>How much of the time is shown</source>
        <translation>Wie viel von der Zeit gezeigt wird</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Holds the plot; the values are still collected. Drag to see a part, turn the wheel to see more or less, double-click to follow again.</source>
        <translation>Hält das Diagramm an; die Werte werden weiter gesammelt. Ziehen zeigt einen Teil, das Rad mehr oder weniger, ein Doppelklick folgt wieder.</translation>
    </message>
    <message>
        <source>Tick values in the watch list: they are plotted here.</source>
        <translation>Haken Sie Werte in der Beobachtungsliste an: Sie werden hier gezeichnet.</translation>
    </message>
</context>
<context>
    <name>PluginLibrary</name>
    <message>
        <source>The file %1 is no plug-in: %2</source>
        <translation>Die Datei %1 ist kein Plug-in: %2</translation>
    </message>
    <message>
        <source>The library %1 is a plug-in for another program.</source>
        <translation>Die Bibliothek %1 ist ein Plug-in für ein anderes Programm.</translation>
    </message>
    <message>
        <source>The plug-in %1 cannot be loaded: %2</source>
        <translation>Das Plug-in %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The plug-in %1 was made for another version of this program (it does not know the interface %2).</source>
        <translation>Das Plug-in %1 ist für eine andere Version dieses Programms gemacht (es kennt die Schnittstelle %2 nicht).</translation>
    </message>
</context>
<context>
    <name>PluginSession</name>
    <message>
        <source>There is no plug-in in the folder %1.</source>
        <translation>Im Ordner %1 ist kein Plug-in.</translation>
    </message>
</context>
<context>
    <name>ReadWords</name>
    <message>
        <source>Read finished. Nodes: %1, %2.</source>
        <translation>Lesen beendet. Knoten: %1, %2.</translation>
    </message>
    <message>
        <source>values: %1, objects not there: %2, failed: %3</source>
        <translation>Werte: %1, nicht vorhandene Objekte: %2, fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Nothing was read, because the bus was lost: %1</source>
        <translation>Nichts wurde gelesen, weil der Bus verloren ging: %1</translation>
    </message>
    <message>
        <source>Nothing was read, because you disconnected.</source>
        <translation>Nichts wurde gelesen, weil Sie getrennt haben.</translation>
    </message>
    <message>
        <source>The read was cancelled by the user.</source>
        <translation>Das Lesen wurde vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard. Is the vehicle switched on, and does node 1 send a heartbeat?</source>
        <translation>Nichts wurde gelesen, weil Knoten 1, das Bus-Steuergerät, nicht zu hören war. Ist das Fahrzeug eingeschaltet, und sendet Knoten 1 einen Heartbeat?</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus was lost: %5 Values read until then: %4.</source>
        <translation>Das Lesen endete bei Knoten %1, Objekt %2 Subindex %3, weil der Bus verloren ging: %5 Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because you disconnected. Values read until then: %4.</source>
        <translation>Das Lesen endete bei Knoten %1, Objekt %2 Subindex %3, weil Sie getrennt haben. Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>The read was cancelled by the user at node %1, object %2 sub-index %3. Values read until then: %4.</source>
        <translation>Das Lesen wurde vom Benutzer bei Knoten %1, Objekt %2 Subindex %3 abgebrochen. Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the request could not be sent: the bus is overloaded, or nobody acknowledges. Values read until then: %4.</source>
        <translation>Das Lesen endete bei Knoten %1, Objekt %2 Subindex %3, weil die Anfrage nicht gesendet werden konnte: Der Bus ist überlastet, oder niemand bestätigt. Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node is in the state Stopped and answers no SDO. Values read until then: %4.</source>
        <translation>Das Lesen endete bei Knoten %1, Objekt %2 Subindex %3, weil der Knoten im Zustand Stopped ist und kein SDO beantwortet. Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node keeps restarting. Look at its supply. Values read until then: %4.</source>
        <translation>Das Lesen endete bei Knoten %1, Objekt %2 Subindex %3, weil der Knoten immer wieder neu startet. Prüfen Sie seine Versorgung. Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because it did not answer. Values read until then: %4.</source>
        <translation>Das Lesen endete bei Knoten %1, Objekt %2 Subindex %3, weil er nicht antwortete. Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>Another client is reading node %1. Objects of it may take long or fail; end the other program, or take its adapter off the bus.</source>
        <translation>Ein anderer Client liest Knoten %1. Dessen Objekte können lange dauern oder fehlschlagen; beenden Sie das andere Programm, oder nehmen Sie seinen Adapter vom Bus.</translation>
    </message>
    <message>
        <source>Reading node %1 (%2 of %3), object %4 ...</source>
        <translation>Lese Knoten %1 (%2 von %3), Objekt %4 ...</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>noch %1 s</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>noch %1 min</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Not read from node %1: %2. %3.</source>
        <translation>Nicht gelesen von Knoten %1: %2. %3.</translation>
    </message>
    <message>
        <source>The bus was full while nodes were looked for, so nodes may be missing. Find out who sends so much, and read again.</source>
        <translation>Der Bus war voll, während Knoten gesucht wurden; deshalb können Knoten fehlen. Stellen Sie fest, wer so viel sendet, und lesen Sie erneut.</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard: the bus is full, and the node&apos;s heartbeat may find no room on it. Find out who sends so much, and read again.</source>
        <translation>Nichts wurde gelesen, weil Knoten 1, das Bus-Steuergerät, nicht zu hören war: Der Bus ist voll, und der Heartbeat des Knotens findet womöglich keinen Platz darauf. Stellen Sie fest, wer so viel sendet, und lesen Sie erneut.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus is full, and the node&apos;s answer may find no room on it. Find out who sends so much, and read again. Values read until then: %4.</source>
        <translation>Das Lesen endete bei Knoten %1, Objekt %2 Subindex %3, weil der Bus voll ist und die Antwort des Knotens womöglich keinen Platz darauf findet. Stellen Sie fest, wer so viel sendet, und lesen Sie erneut. Bis dahin gelesene Werte: %4.</translation>
    </message>
    <message>
        <source>Nothing was read, because a check-up is using the bus. Wait for its end or cancel it, then read again.</source>
        <translation>Nichts wurde gelesen, weil eine Prüfung den Bus benutzt. Warten Sie das Ende ab oder brechen Sie sie ab, dann lesen Sie noch einmal.</translation>
    </message>
    <message>
        <source>Nothing is known of node %1: requests or answers found no room on the bus. It is overloaded, or nobody acknowledges; scan again when it is quieter.</source>
        <translation>Über Knoten %1 ist nichts bekannt: Anfragen oder Antworten fanden keinen Platz auf dem Bus. Er ist überlastet, oder niemand bestätigt; suchen Sie noch einmal, wenn er ruhiger ist.</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <source>No new report was written over it.</source>
        <translation>Es wurde kein neuer Bericht darüber geschrieben.</translation>
    </message>
    <message>
        <source>No report was written to %1.</source>
        <translation>Nach %1 wurde kein Bericht geschrieben.</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translation>Bericht gespeichert: %1</translation>
    </message>
    <message>
        <source>Report saved: %1. The earlier one is kept as &quot;%2&quot;.</source>
        <translation>Bericht gespeichert: %1. Der frühere ist als „%2“ aufgehoben.</translation>
    </message>
    <message>
        <source>The earlier report could not be kept: %1 cannot be written (%2).</source>
        <translation>Der frühere Bericht konnte nicht aufgehoben werden: %1 kann nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>RuleReading</name>
    <message>
        <source>These are no rules.</source>
        <translation>Das sind keine Regeln.</translation>
    </message>
    <message>
        <source>These rules are for a newer program.</source>
        <translation>Diese Regeln sind für ein neueres Programm.</translation>
    </message>
    <message>
        <source>%1 (rule &quot;%2&quot;)</source>
        <translation>%1 (Regel „%2“)</translation>
    </message>
    <message>
        <source>A table has at most %1 words.</source>
        <translation>Eine Tabelle hat höchstens %1 Wörter.</translation>
    </message>
    <message>
        <source>Noise cannot be negative.</source>
        <translation>Rauschen kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>This is lower than the first one.</source>
        <translation>Das ist kleiner als das erste.</translation>
    </message>
    <message>
        <source>A number, or one like &quot;2310h&quot;, is wanted.</source>
        <translation>Verlangt ist eine Zahl oder etwas wie &quot;2310h&quot;.</translation>
    </message>
    <message>
        <source>One of these words is wanted: %1.</source>
        <translation>Verlangt ist eines dieser Wörter: %1.</translation>
    </message>
    <message>
        <source>A name of small letters, digits and - is wanted.</source>
        <translation>Verlangt ist ein Name aus Kleinbuchstaben, Ziffern und -.</translation>
    </message>
    <message>
        <source>A rule has at most two loops.</source>
        <translation>Eine Regel hat höchstens zwei Schleifen.</translation>
    </message>
    <message>
        <source>A loop runs from a lower to a higher number, %1 at most.</source>
        <translation>Eine Schleife läuft von einer kleineren zu einer größeren Zahl, höchstens %1.</translation>
    </message>
    <message>
        <source>A loop is written &quot;s in 6040h&quot;, &quot;b in 0 to 15&quot; or &quot;p in 6165h to 6174h&quot;.</source>
        <translation>Eine Schleife schreibt man &quot;s in 6040h&quot;, &quot;b in 0 to 15&quot; oder &quot;p in 6165h to 6174h&quot;.</translation>
    </message>
    <message>
        <source>A severity is missing.</source>
        <translation>Der Schweregrad fehlt.</translation>
    </message>
    <message>
        <source>1 to %1 cases are wanted.</source>
        <translation>Verlangt sind 1 bis %1 Fälle.</translation>
    </message>
    <message>
        <source>The sentence that says what was found is missing.</source>
        <translation>Der Satz fehlt, der sagt, was gefunden wurde.</translation>
    </message>
    <message>
        <source>The condition is missing.</source>
        <translation>Die Bedingung fehlt.</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>Ein Text ist keine Zahl</translation>
    </message>
    <message>
        <source>The English text, &quot;en&quot;, is missing.</source>
        <translation>Der englische Text, &quot;en&quot;, fehlt.</translation>
    </message>
    <message>
        <source>There is no rule of this name before it, to be switched off.</source>
        <translation>Davor gibt es keine Regel dieses Namens, die abgeschaltet werden könnte.</translation>
    </message>
    <message>
        <source>A rule of the vehicle has no objects.</source>
        <translation>Eine Regel des Fahrzeugs hat keine Objekte.</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Es gibt keinen Ordner %1.</translation>
    </message>
    <message>
        <source>The folder %1 has more than %2 files; the others are left out.</source>
        <translation>Der Ordner %1 hat mehr als %2 Dateien; die übrigen werden ausgelassen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation>Die Datei ist größer als %1 Byte.</translation>
    </message>
    <message>
        <source>%1: There are more than %2 rules; this file&apos;s others are left out.</source>
        <translation>%1: Es gibt mehr als %2 Regeln; die übrigen dieser Datei werden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>SavedVehicle</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a vehicle.</source>
        <translation>Die Datei %1 ist viel zu groß für ein Fahrzeug.</translation>
    </message>
    <message>
        <source>no good snapshot: %1</source>
        <translation>kein brauchbarer Schnappschuss: %1</translation>
    </message>
    <message>
        <source>neither a snapshot nor an exchange file: %1</source>
        <translation>weder ein Schnappschuss noch eine Austauschdatei: %1</translation>
    </message>
    <message>
        <source>The file %1 is %2</source>
        <translation>Die Datei %1 ist %2</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Lowest %1 (cell %2), highest %3 (cell %4), difference %5 mV.</source>
        <translation>Niedrigste %1 (Zelle %2), höchste %3 (Zelle %4), Unterschied %5 mV.</translation>
    </message>
    <message>
        <source>The battery allows %1 to %2 (dashed lines).</source>
        <translation>Der Akku erlaubt %1 bis %2 (gestrichelte Linien).</translation>
    </message>
    <message>
        <source>The battery allows up to %1 (dashed line).</source>
        <translation>Der Akku erlaubt bis zu %1 (gestrichelte Linie).</translation>
    </message>
    <message>
        <source>The battery allows no less than %1 (dashed line).</source>
        <translation>Der Akku erlaubt nicht weniger als %1 (gestrichelte Linie).</translation>
    </message>
    <message>
        <source>The battery names no limits.</source>
        <translation>Der Akku nennt keine Grenzen.</translation>
    </message>
    <message>
        <source>Outside of that: cell %1.</source>
        <translation>Außerhalb davon: Zelle %1.</translation>
    </message>
    <message>
        <source>Not read: cell %1.</source>
        <translation>Nicht gelesen: Zelle %1.</translation>
    </message>
    <message>
        <source>%1 on %2, %3 on %4.</source>
        <translation>%1 am %2, %3 am %4.</translation>
    </message>
    <message>
        <source>What to do:</source>
        <translation>Was zu tun ist:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>revision %1</source>
        <translation>Revision %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>less than 1 ms</source>
        <translation>weniger als 1 ms</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Teilenummer</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Answers after</source>
        <translation>Antwortet nach</translation>
    </message>
    <message>
        <source>Data sheet</source>
        <translation>Datenblatt</translation>
    </message>
    <message>
        <source>%1, pack %2</source>
        <translation>%1, Pack %2</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>Spannungen der Zellen</translation>
    </message>
    <message>
        <source>State of health over the visits</source>
        <translation>Gesundheitszustand über die Besuche</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>The device does not say who it is.</source>
        <translation>Das Gerät sagt nicht, wer es ist.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>No component was heard.</source>
        <translation>Es meldete sich keine Komponente.</translation>
    </message>
    <message>
        <source>Component by component</source>
        <translation>Die Komponenten im Einzelnen</translation>
    </message>
    <message>
        <source>Everything that the devices have</source>
        <translation>Alles, was die Geräte haben</translation>
    </message>
    <message>
        <source>Quick: the most important values</source>
        <translation>Schnell: die wichtigsten Werte</translation>
    </message>
    <message>
        <source>Taken from an exchange file</source>
        <translation>Aus einer Austauschdatei</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not fully checked</source>
        <translation>
            <numerusform>%n Komponente nicht vollständig geprüft</numerusform>
            <numerusform>%n Komponenten nicht vollständig geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>Was gelesen wurde</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Read with</source>
        <translation>Gelesen mit</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>In order, with notes</source>
        <translation>In Ordnung, mit Hinweisen</translation>
    </message>
    <message>
        <source>Not everything could be checked</source>
        <translation>Nicht alles konnte geprüft werden</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Faults were found</source>
        <translation>Es wurden Fehler gefunden</translation>
    </message>
    <message>
        <source>Nothing was found, and all components were checked.</source>
        <translation>Nichts wurde gefunden, und alle Komponenten wurden geprüft.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugekommen</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Umgezogen</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>Feste Daten</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>What was found, and what to do</source>
        <translation>Was gefunden wurde und was zu tun ist</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>Nichts wurde gefunden.</translation>
    </message>
    <message>
        <source>It could not be checked.</source>
        <translation>Es konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>What could not be checked</source>
        <translation>Was nicht geprüft werden konnte</translation>
    </message>
    <message>
        <source>What has changed since %1</source>
        <translation>Was sich geändert hat seit: %1</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nichts hat sich geändert.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more change(s).</source>
        <translation>
            <numerusform>Und %n weitere Änderung.</numerusform>
            <numerusform>Und %n weitere Änderungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Welche</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>What was not read</source>
        <translation>Was nicht gelesen wurde</translation>
    </message>
    <message>
        <source>Everything that was asked for was answered.</source>
        <translation>Auf alles, was gefragt wurde, kam eine Antwort.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Der Nachweis</translation>
    </message>
    <message>
        <source>This report was made from a snapshot, a file that holds everything that the devices answered. Its fingerprint (SHA-256) is:</source>
        <translation>Dieser Bericht entstand aus einem Schnappschuss, einer Datei mit allem, was die Geräte geantwortet haben. Ihr Fingerabdruck (SHA-256) ist:</translation>
    </message>
    <message>
        <source>To see whether a snapshot is the one of this report, compare: &quot;sha256sum FILE.dxsnap&quot; on Linux, &quot;certutil -hashfile FILE.dxsnap SHA256&quot; on Windows.</source>
        <translation>Ob ein Schnappschuss der dieses Berichts ist, zeigt der Vergleich: „sha256sum DATEI.dxsnap“ unter Linux, „certutil -hashfile DATEI.dxsnap SHA256“ unter Windows.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a date is written, with the letters of QLocale::toString(): 3 September 2026</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <extracomment>Date, time of the day, time zone</extracomment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (node %2)</source>
        <translation>%1 (Knoten %2)</translation>
    </message>
    <message>
        <source>State of charge</source>
        <translation>Ladezustand</translation>
    </message>
    <message>
        <source>State of health</source>
        <translation>Gesundheitszustand</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Temperature of the electronics</source>
        <translation>Temperatur der Elektronik</translation>
    </message>
    <message>
        <source>Temperature of the battery</source>
        <translation>Temperatur des Akkus</translation>
    </message>
    <message>
        <source>Temperature around</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Verbleibende Energie</translation>
    </message>
    <message>
        <source>Energy when full</source>
        <translation>Energie bei voller Ladung</translation>
    </message>
    <message>
        <source>Energy when new</source>
        <translation>Energie im Neuzustand</translation>
    </message>
    <message>
        <source>Number of cells</source>
        <translation>Anzahl der Zellen</translation>
    </message>
    <message>
        <source>Cycles of its lifetime</source>
        <translation>Zyklen der Lebensdauer</translation>
    </message>
    <message>
        <source>Discharges so far</source>
        <translation>Entladungen bisher</translation>
    </message>
    <message>
        <source>Charges so far</source>
        <translation>Ladungen bisher</translation>
    </message>
    <message>
        <source>Deep discharges</source>
        <translation>Tiefentladungen</translation>
    </message>
    <message>
        <source>Short circuits</source>
        <translation>Kurzschlüsse</translation>
    </message>
    <message>
        <source>Over-temperatures</source>
        <translation>Übertemperaturen</translation>
    </message>
    <message>
        <source>Rated voltage</source>
        <translation>Nennspannung</translation>
    </message>
    <message>
        <source>Greatest continuous input current</source>
        <translation>Größter Dauereingangsstrom</translation>
    </message>
    <message>
        <source>Greatest continuous output current</source>
        <translation>Größter Dauerausgangsstrom</translation>
    </message>
    <message>
        <source>Time switched on</source>
        <translation>Einschaltdauer</translation>
    </message>
    <message>
        <source>Time in standby</source>
        <translation>Zeit im Standby</translation>
    </message>
    <message>
        <source>Times switched on</source>
        <translation>Einschaltvorgänge</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message numerus="yes">
        <source>%n more object(s)</source>
        <translation>
            <numerusform>%n weiteres Objekt</numerusform>
            <numerusform>%n weitere Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>not read this time</source>
        <translation>diesmal nicht gelesen</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>not read this time; the name is from an earlier visit</source>
        <translation>diesmal nicht gelesen; der Name ist von einem früheren Besuch</translation>
    </message>
    <message>
        <source>None of its values could be read.</source>
        <translation>Keiner seiner Werte konnte gelesen werden.</translation>
    </message>
    <message>
        <source>Taken from a trace: what others read in it</source>
        <translation>Aus einer Aufzeichnung: was andere darin gelesen haben</translation>
    </message>
    <message>
        <source>That is the snapshot as the archive keeps it. Saved with the notes that were entered since, its file has the fingerprint:</source>
        <translation>Das ist der Schnappschuss, wie das Archiv ihn aufbewahrt. Mit den seither eingetragenen Notizen gespeichert, hat seine Datei den Fingerabdruck:</translation>
    </message>
    <message>
        <source>External voltage</source>
        <translation>Externe Spannung</translation>
    </message>
    <message>
        <source>Peak input current</source>
        <translation>Spitzenstrom am Eingang</translation>
    </message>
    <message>
        <source>Duration of the peak input current</source>
        <translation>Dauer des Spitzenstroms am Eingang</translation>
    </message>
    <message>
        <source>Peak output current</source>
        <translation>Spitzenstrom am Ausgang</translation>
    </message>
    <message>
        <source>Duration of the peak output current</source>
        <translation>Dauer des Spitzenstroms am Ausgang</translation>
    </message>
    <message>
        <source>Current on side B</source>
        <translation>Strom auf Seite B</translation>
    </message>
    <message>
        <source>AC voltage</source>
        <translation>Wechselspannung</translation>
    </message>
    <message>
        <source>AC current</source>
        <translation>Wechselstrom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Insulation resistance</source>
        <translation>Isolationswiderstand</translation>
    </message>
    <message>
        <source>Auxiliary current</source>
        <translation>Strom der Hilfsversorgung</translation>
    </message>
    <message>
        <source>Auxiliary voltage</source>
        <translation>Spannung der Hilfsversorgung</translation>
    </message>
    <message>
        <source>Time of discharging so far</source>
        <translation>Entladezeit bisher</translation>
    </message>
    <message>
        <source>Time of charging so far</source>
        <translation>Ladezeit bisher</translation>
    </message>
    <message>
        <source>Charge given so far</source>
        <translation>Abgegebene Ladung bisher</translation>
    </message>
    <message>
        <source>Charge taken so far</source>
        <translation>Aufgenommene Ladung bisher</translation>
    </message>
    <message>
        <source>Energy given so far</source>
        <translation>Abgegebene Energie bisher</translation>
    </message>
    <message>
        <source>Energy taken so far</source>
        <translation>Aufgenommene Energie bisher</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Operating time since the last start</source>
        <translation>Betriebszeit seit dem letzten Start</translation>
    </message>
    <message>
        <source>Accelerator position</source>
        <translation>Stellung des Gasgriffs</translation>
    </message>
    <message>
        <source>Electric brake position</source>
        <translation>Stellung der elektrischen Bremse</translation>
    </message>
    <message>
        <source>Earlier visits may be missing, as the archive could not be read.</source>
        <translation>Frühere Besuche fehlen möglicherweise, da das Archiv nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Number of visits that are missing, as they are damaged in the archive: %1.</source>
        <translation>Anzahl der Besuche, die fehlen, weil sie im Archiv beschädigt sind: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ServiceReportDialog</name>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>With what has &amp;changed since the last visit</source>
        <translation>Mit dem, was sich seit dem &amp;letzten Besuch geändert hat</translation>
    </message>
    <message>
        <source>&amp;Open it then</source>
        <translation>Danach ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>&amp;Workshop:</source>
        <translation>&amp;Werkstatt:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Write &amp;report</source>
        <translation>&amp;Bericht schreiben</translation>
    </message>
    <message>
        <source>Folder for reports</source>
        <translation>Ordner für Berichte</translation>
    </message>
    <message>
        <source>Service report: %1 and %2</source>
        <translation>Servicebericht: %1 und %2</translation>
    </message>
    <message>
        <source>Lo&amp;go:</source>
        <translation>Lo&amp;go:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Logo of the workshop</source>
        <translation>Logo der Werkstatt</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ServiceReportFiles</name>
    <message>
        <source>There are %1 reports named %2 in the folder; please move some away.</source>
        <translation>Im Ordner sind %1 Berichte namens %2; bitte legen Sie einige woanders ab.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>ShareSetting</name>
    <message>
        <source>Share of the bus</source>
        <translation>Anteil am Bus</translation>
    </message>
    <message>
        <source>How much of the bus a check-up may use, in percent. Less takes longer and leaves the vehicle more room for its own messages.</source>
        <translation>Wie viel Prozent des Busses eine Prüfung nutzen darf. Weniger dauert länger und lässt dem Fahrzeug mehr Platz für seine eigenen Nachrichten.</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Which node is it the data sheet of?</source>
        <translation>Von welchem Knoten ist das Datenblatt?</translation>
    </message>
</context>
<context>
    <name>ShownVehicle</name>
    <message>
        <source>Values from a file, not of now.</source>
        <translation>Werte aus einer Datei, nicht von jetzt.</translation>
    </message>
    <message>
        <source>Values from a file, not of now: it was saved on %1.</source>
        <translation>Werte aus einer Datei, nicht von jetzt: Sie wurde am %1 gespeichert.</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>Fahrzeug ohne Seriennummer</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
    <message>
        <source>%1, is being read</source>
        <translation>%1, wird gelesen</translation>
    </message>
    <message>
        <source>%1, read on %2</source>
        <translation>%1, gelesen am %2</translation>
    </message>
    <message>
        <source>%1, not complete</source>
        <translation>%1, nicht vollständig</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus is not connected now.</source>
        <translation>Alte Werte, gelesen am %1: Der Bus ist jetzt nicht verbunden.</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus was disconnected since. Read again (F5).</source>
        <translation>Alte Werte, gelesen am %1: Der Bus war seitdem getrennt. Lesen Sie erneut (F5).</translation>
    </message>
    <message>
        <source>Old values, read on %1: no longer heard is node %2.</source>
        <translation>Alte Werte, gelesen am %1: Nicht mehr zu hören: Knoten %2.</translation>
    </message>
    <message>
        <source>Not complete: the read of %1 ended early. What is missing was not read.</source>
        <translation>Nicht vollständig: Das Lesen am %1 endete vorzeitig. Was fehlt, wurde nicht gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>Not complete: %n value(s) could not be read on %1. The messages name them.</source>
        <translation>
            <numerusform>Nicht vollständig: %n Wert konnte am %1 nicht gelesen werden. Die Meldungen nennen ihn.</numerusform>
            <numerusform>Nicht vollständig: %n Werte konnten am %1 nicht gelesen werden. Die Meldungen nennen sie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimulatedBus</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>Der simulierte Bus ist abgeschaltet</translation>
    </message>
    <message>
        <source>The simulated bus runs at %1 bit/s already, not at %2</source>
        <translation>Der simulierte Bus läuft schon mit %1 bit/s, nicht mit %2</translation>
    </message>
</context>
<context>
    <name>Simulator::SimulatedCanDevice</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>Der simulierte Bus ist abgeschaltet</translation>
    </message>
    <message>
        <source>%1 bit/s is no bit rate of CAN; possible are 10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000 and 1000000, or 0 for as fast as possible</source>
        <translation>%1 bit/s ist keine CAN-Bitrate; möglich sind 10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000 und 1000000 oder 0 für so schnell wie möglich</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>Diese Art von Frame kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Kein solches Gerät oder keine solche Adresse</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Kein Pufferplatz frei</translation>
    </message>
    <message>
        <source>The simulated bus is gone</source>
        <translation>Der simulierte Bus ist nicht mehr da</translation>
    </message>
    <message>
        <source>There is no node %1 for the fault &quot;%2&quot;</source>
        <translation>Für die Störung „%2“ gibt es keinen Knoten %1</translation>
    </message>
</context>
<context>
    <name>SnapshotComparison</name>
    <message>
        <source>%1 is new.</source>
        <translation>%1 ist neu.</translation>
    </message>
    <message>
        <source>%1 is gone.</source>
        <translation>%1 ist nicht mehr da.</translation>
    </message>
    <message>
        <source>%1 was on node %2 before.</source>
        <translation>%1 war zuvor auf Knoten %2.</translation>
    </message>
    <message>
        <source>%1 was replaced: serial number %2 before, %3 now.</source>
        <translation>%1 wurde ersetzt: Seriennummer zuvor %2, jetzt %3.</translation>
    </message>
    <message>
        <source>%1 could be read this time. Before: %2</source>
        <translation>%1 konnte diesmal gelesen werden. Zuvor: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to its end this time. %2</source>
        <translation>%1 konnte diesmal nicht bis zum Ende gelesen werden. %2</translation>
    </message>
    <message>
        <source>The vehicle</source>
        <translation>Das Fahrzeug</translation>
    </message>
    <message>
        <source>%1: new: %2</source>
        <translation>%1: neu: %2</translation>
    </message>
    <message>
        <source>%1: worse: %2</source>
        <translation>%1: schlechter: %2</translation>
    </message>
    <message>
        <source>%1: better: %2</source>
        <translation>%1: besser: %2</translation>
    </message>
    <message>
        <source>%1: not any more: %2</source>
        <translation>%1: nicht mehr: %2</translation>
    </message>
    <message>
        <source>%1: not found, but not everything was checked: %2</source>
        <translation>%1: nicht gefunden, aber nicht alles wurde geprüft: %2</translation>
    </message>
    <message>
        <source>%1 (node %2)</source>
        <comment>a device</comment>
        <translation>%1 (Knoten %2)</translation>
    </message>
    <message>
        <source>%1: found, but not everything was checked before: %2</source>
        <translation>%1: gefunden, aber vorher wurde nicht alles geprüft: %2</translation>
    </message>
</context>
<context>
    <name>SnapshotFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>SnapshotReading</name>
    <message>
        <source>The nodes do not stand in the order of their IDs.</source>
        <translation>Die Knoten stehen nicht in der Reihenfolge ihrer IDs.</translation>
    </message>
    <message>
        <source>This is no snapshot.</source>
        <translation>Das ist kein Schnappschuss.</translation>
    </message>
    <message>
        <source>This snapshot was made by a newer program. It takes at least the program&apos;s version that made it.</source>
        <translation>Dieser Schnappschuss stammt von einem neueren Programm. Es braucht mindestens dessen Version.</translation>
    </message>
    <message>
        <source>A date and time as in ISO 8601 is wanted.</source>
        <translation>Erwartet werden Datum und Uhrzeit nach ISO 8601.</translation>
    </message>
    <message>
        <source>This word is not known.</source>
        <translation>Dieses Wort ist unbekannt.</translation>
    </message>
    <message>
        <source>The entries do not stand in the order of index and sub-index.</source>
        <translation>Die Einträge stehen nicht in der Reihenfolge von Index und Subindex.</translation>
    </message>
    <message>
        <source>This is no data type of CiA 301.</source>
        <translation>Das ist kein Datentyp von CiA 301.</translation>
    </message>
    <message>
        <source>Bytes are wanted, two hexadecimal digits each, in lower case.</source>
        <translation>Erwartet werden Bytes, je zwei hexadezimale Ziffern in Kleinschreibung.</translation>
    </message>
    <message>
        <source>There is a value as well as a reason why there is none.</source>
        <translation>Da ist ein Wert und zugleich ein Grund, warum es keinen gibt.</translation>
    </message>
    <message>
        <source>A number or a text is wanted.</source>
        <translation>Erwartet wird eine Zahl oder ein Text.</translation>
    </message>
    <message>
        <source>There is neither a value nor a reason why there is none.</source>
        <translation>Da ist weder ein Wert noch ein Grund, warum es keinen gibt.</translation>
    </message>
    <message>
        <source>The bytes do not fit the data type.</source>
        <translation>Die Bytes passen nicht zum Datentyp.</translation>
    </message>
    <message>
        <source>The value is not that of the bytes.</source>
        <translation>Der Wert ist nicht der der Bytes.</translation>
    </message>
</context>
<context>
    <name>SnapshotWords</name>
    <message>
        <source>The device does not have it.</source>
        <translation>Das Gerät hat es nicht.</translation>
    </message>
    <message>
        <source>The device refused it: %1.</source>
        <translation>Das Gerät hat es verweigert: %1.</translation>
    </message>
    <message>
        <source>The device did not answer.</source>
        <translation>Das Gerät hat nicht geantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>The answer has %n byte(s), which does not fit the object.</source>
        <translation>
            <numerusform>Die Antwort hat %n Byte, was nicht zum Objekt passt.</numerusform>
            <numerusform>Die Antwort hat %n Bytes, was nicht zum Objekt passt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer failed: %1.</source>
        <translation>Die Übertragung ist gescheitert: %1.</translation>
    </message>
    <message>
        <source>The device is stopped and answers nothing.</source>
        <translation>Das Gerät ist gestoppt und antwortet nicht.</translation>
    </message>
    <message>
        <source>It was not asked any more.</source>
        <translation>Danach wurde nicht mehr gefragt.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Das Gerät antwortet nicht.</translation>
    </message>
    <message>
        <source>The reading was ended before all was asked.</source>
        <translation>Das Lesen wurde beendet, bevor alles gefragt war.</translation>
    </message>
    <message>
        <source>Not recorded: %1.</source>
        <translation>Nicht aufgezeichnet: %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Frames: %1/s</source>
        <translation>Frames: %1/s</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>Connection lost: %1 Trying to connect again ...</source>
        <translation>Verbindung verloren: %1 Neuer Verbindungsversuch läuft ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End the read; what was read stays (Esc)</source>
        <translation>Das Lesen beenden; das Gelesene bleibt (Esc)</translation>
    </message>
    <message>
        <source>Nodes: %1</source>
        <translation>Knoten: %1</translation>
    </message>
    <message>
        <source>Ending the read ...</source>
        <translation>Das Lesen wird beendet ...</translation>
    </message>
    <message>
        <source>Looking for nodes ...</source>
        <translation>Knoten werden gesucht ...</translation>
    </message>
    <message>
        <source>Objects of this read, or of the last one. Since the bus was connected: requests repeated: %1, frames sent again: %2, overruns: %3</source>
        <translation>Objekte dieses oder des letzten Lesens. Seit dem Verbinden des Busses: wiederholte Anfragen: %1, erneut gesendete Frames: %2, Überläufe: %3</translation>
    </message>
    <message>
        <source>SDO: %1 read, %2 not there, %3 failed</source>
        <translation>SDO: %1 gelesen, %2 nicht vorhanden, %3 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>not permitted</source>
        <translation>nicht erlaubt</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>the medium or device failed</source>
        <translation>das Medium oder Gerät ist gestört</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>a part of the path is no folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>no space is left</source>
        <translation>kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>das Medium ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the interface is down</source>
        <translation>die Schnittstelle ist abgeschaltet</translation>
    </message>
    <message>
        <source>no buffer is free</source>
        <translation>kein Puffer ist frei</translation>
    </message>
</context>
<context>
    <name>TextTemplate</name>
    <message>
        <source>A text has at most %1 characters</source>
        <translation>Ein Text hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>A brace is opened and not closed, at character %1</source>
        <translation>Eine Klammer wird geöffnet und nicht geschlossen, bei Zeichen %1</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>Ein Text ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>TraceCanDevice</name>
    <message>
        <source>The trace %1 has no channel &quot;%2&quot;. There are: %3.</source>
        <translation>Die Aufzeichnung %1 hat keinen Kanal „%2“. Es gibt: %3.</translation>
    </message>
    <message>
        <source>The trace %1 has no frames.</source>
        <translation>Die Aufzeichnung %1 hat keine Frames.</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>Diese Art von Frame kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Aufzeichnung vom %1</translation>
    </message>
</context>
<context>
    <name>TraceExport</name>
    <message>
        <source>This format cannot hold: %1.</source>
        <translation>Dieses Format kann nicht enthalten: %1.</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the oldest are missing.</source>
        <translation>Es waren mehr Frames, als behalten werden: Die ältesten fehlen.</translation>
    </message>
    <message>
        <source>candump log (*.log)</source>
        <translation>candump-Log (*.log)</translation>
    </message>
    <message>
        <source>candump log, compressed (*.log.gz)</source>
        <translation>candump-Log, komprimiert (*.log.gz)</translation>
    </message>
    <message>
        <source>asc trace (*.asc)</source>
        <translation>asc-Aufzeichnung (*.asc)</translation>
    </message>
    <message>
        <source>trc trace (*.trc)</source>
        <translation>trc-Aufzeichnung (*.trc)</translation>
    </message>
    <message>
        <source>pcap capture (*.pcap)</source>
        <translation>pcap-Mitschnitt (*.pcap)</translation>
    </message>
    <message>
        <source>pcapng capture (*.pcapng)</source>
        <translation>pcapng-Mitschnitt (*.pcapng)</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the newest are missing.</source>
        <translation>Es waren mehr Frames, als behalten werden: Die neuesten fehlen.</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>This date is not understood, so times begin with the trace: &quot;%1&quot;.</source>
        <translation>Dieses Datum wird nicht verstanden, daher beginnen die Zeiten mit der Aufzeichnung: „%1“.</translation>
    </message>
    <message>
        <source>A CAN FD frame; only classic frames are read.</source>
        <translation>Ein CAN-FD-Frame; nur klassische Frames werden gelesen.</translation>
    </message>
    <message>
        <source>The packet is no frame of a CAN bus.</source>
        <translation>Das Paket ist kein Frame eines CAN-Busses.</translation>
    </message>
    <message>
        <source>The file is cut: its end is missing.</source>
        <translation>Die Datei ist abgeschnitten: Ihr Ende fehlt.</translation>
    </message>
    <message>
        <source>A length of %1 bytes cannot be: the rest is not read.</source>
        <translation>Eine Länge von %1 Byte kann nicht sein: Der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>There are more than %1 channels.</source>
        <translation>Es sind mehr als %1 Kanäle.</translation>
    </message>
    <message>
        <source>The packets are not of a CAN bus (link type %1).</source>
        <translation>Die Pakete sind nicht von einem CAN-Bus (Verbindungstyp %1).</translation>
    </message>
    <message>
        <source>The packets of interface %1 are not of a CAN bus (link type %2).</source>
        <translation>Die Pakete der Schnittstelle %1 sind nicht von einem CAN-Bus (Verbindungstyp %2).</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Reading failed: %1.</source>
        <translation>Lesen fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Compressing failed.</source>
        <translation>Komprimieren fehlgeschlagen.</translation>
    </message>
    <message>
        <source>A section begins without its magic number: the rest is not read.</source>
        <translation>Ein Abschnitt beginnt ohne seine Kennzahl: Der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>An interface is not described as one can be: the rest is not read.</source>
        <translation>Eine Schnittstelle ist nicht so beschrieben, wie es sein kann: Der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>A packet is not described as one can be.</source>
        <translation>Ein Paket ist nicht so beschrieben, wie es sein kann.</translation>
    </message>
    <message>
        <source>The times of its interface cannot be read.</source>
        <translation>Die Zeiten seiner Schnittstelle können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The line has more than %1 characters.</source>
        <translation>Die Zeile hat mehr als %1 Zeichen.</translation>
    </message>
    <message>
        <source>This is no frame: &quot;%1&quot;.</source>
        <translation>Dies ist kein Frame: „%1“.</translation>
    </message>
    <message>
        <source>The identifier is larger than one can be.</source>
        <translation>Der Identifier ist größer, als einer sein kann.</translation>
    </message>
    <message>
        <source>The input</source>
        <translation>Die Eingabe</translation>
    </message>
    <message>
        <source>%1 cannot be read. %2</source>
        <translation>%1 kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>%1 is no trace that is known: a log of candump, asc, trc, pcap or pcapng, also compressed with gzip or zstd.</source>
        <translation>%1 ist keine bekannte Aufzeichnung: ein Protokoll von candump, asc, trc, pcap oder pcapng, auch mit gzip oder zstd komprimiert.</translation>
    </message>
    <message>
        <source>The name %1 tells no format: it must end with .log, .asc, .trc, .pcap or .pcapng; .gz or .zst may follow.</source>
        <translation>Der Name %1 sagt kein Format: Er muss auf .log, .asc, .trc, .pcap oder .pcapng enden; .gz oder .zst darf folgen.</translation>
    </message>
    <message>
        <source>the names of channels</source>
        <translation>die Namen der Kanäle</translation>
    </message>
    <message>
        <source>which channel a frame is of</source>
        <translation>von welchem Kanal ein Frame ist</translation>
    </message>
    <message>
        <source>what error frames say</source>
        <translation>was Fehlerframes sagen</translation>
    </message>
    <message>
        <source>who sent a frame</source>
        <translation>wer ein Frame gesendet hat</translation>
    </message>
    <message>
        <source>times finer than 100 µs</source>
        <translation>Zeiten genauer als 100 µs</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 times its size, which no trace does: the rest is not read.</source>
        <translation>Sie wird beim Entpacken mehr als %1-mal so groß, was keine Aufzeichnung tut: Der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The compressed data are cut: their end is missing.</source>
        <translation>Die komprimierten Daten sind abgeschnitten: Ihr Ende fehlt.</translation>
    </message>
    <message>
        <source>The compressed data are broken: the rest is not read.</source>
        <translation>Die komprimierten Daten sind beschädigt: Der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Die Standardausgabe</translation>
    </message>
    <message>
        <source>times before 1970</source>
        <translation>Zeiten vor 1970</translation>
    </message>
    <message>
        <source>times after 2106</source>
        <translation>Zeiten nach 2106</translation>
    </message>
</context>
<context>
    <name>TraceFolder</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Less than %1 MB are left on the disk of %2.</source>
        <translation>Auf dem Datenträger von %2 sind weniger als %1 MB frei.</translation>
    </message>
    <message>
        <source>The folder %1 takes more than %2 MB: %3 cannot be removed.</source>
        <translation>Der Ordner %1 belegt mehr als %2 MB: %3 kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>TraceLines</name>
    <message>
        <source>%1, under way</source>
        <translation>%1, noch im Gang</translation>
    </message>
</context>
<context>
    <name>TraceModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was geschah</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>The file is too long: only its first %1 frames are shown.</source>
        <translation>Die Datei ist zu lang: Nur ihre ersten %1 Frames werden gezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read.</source>
        <translation>
            <numerusform>%n Zeile konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Zeilen konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first one: line %1. %2</source>
        <translation>Die erste: Zeile %1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 lines, %3 % looked at</source>
        <translation>%1 von %2 Zeilen, %3 % angesehen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 from the first selected line to the last one</source>
        <translation>%1 von der ersten gewählten Zeile bis zur letzten</translation>
    </message>
    <message>
        <source>Export the lines that are shown</source>
        <translation>Die gezeigten Zeilen exportieren</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is on it is shown here line by line. Or open a trace (Open...). Listening sends nothing.</source>
        <translation>Verbinden Sie einen Bus (Strg+K): Was darauf ist, erscheint hier Zeile für Zeile. Oder öffnen Sie eine Aufzeichnung (Öffnen...). Zuhören sendet nichts.</translation>
    </message>
    <message>
        <source>What was on the bus</source>
        <translation>Was auf dem Bus war</translation>
    </message>
    <message>
        <source>The frames of the chosen line</source>
        <translation>Die Frames der gewählten Zeile</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected lines, or all that are shown (at most %1)</source>
        <translation>Kopiert die gewählten Zeilen oder alle, die gezeigt werden (höchstens %1)</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Saves the frames of the lines that are shown; the name tells the format</source>
        <translation>Speichert die Frames der gezeigten Zeilen; der Name sagt das Format</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>Ere&amp;ignisse</translation>
    </message>
    <message>
        <source>Shows the events around the selected line</source>
        <translation>Zeigt die Ereignisse um die gewählte Zeile</translation>
    </message>
    <message>
        <source>F&amp;ollow</source>
        <translation>&amp;Mitlaufen</translation>
    </message>
    <message>
        <source>Keeps the newest line in sight</source>
        <translation>Hält die neueste Zeile im Blick</translation>
    </message>
    <message>
        <source>Only the first %1 lines were copied; &quot;Export&quot; saves all.</source>
        <translation>Nur die ersten %1 Zeilen wurden kopiert; „Exportieren“ speichert alle.</translation>
    </message>
    <message>
        <source>There is not one frame in this file.</source>
        <translation>In dieser Datei ist kein einziger Frame.</translation>
    </message>
    <message>
        <source>What was on the bus then is no longer in this list.</source>
        <translation>Was damals auf dem Bus war, ist nicht mehr in dieser Liste.</translation>
    </message>
    <message>
        <source>Nothing has been heard yet.</source>
        <translation>Noch wurde nichts gehört.</translation>
    </message>
    <message>
        <source>No line fits the filter.</source>
        <translation>Keine Zeile passt zum Filter.</translation>
    </message>
    <message>
        <source>The frames of the line that is chosen above stand here, byte by byte.</source>
        <translation>Hier stehen die Frames der oben gewählten Zeile, Byte für Byte.</translation>
    </message>
    <message>
        <source>Find in the trace</source>
        <translation>In der Aufzeichnung suchen</translation>
    </message>
    <message>
        <source>Find the next line</source>
        <translation>Nächste Zeile suchen</translation>
    </message>
    <message>
        <source>Find the line before</source>
        <translation>Vorige Zeile suchen</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: other lines are shown by now.</source>
        <translation>%1 wurde nicht gespeichert: Inzwischen werden andere Zeilen gezeigt.</translation>
    </message>
</context>
<context>
    <name>TraceRecorder</name>
    <message>
        <source>What was on the bus before a fault could not be saved. %1</source>
        <translation>Was vor einem Fehler auf dem Bus war, konnte nicht gespeichert werden. %1</translation>
    </message>
    <message>
        <source>What was on the bus before a fault is saved: %1</source>
        <translation>Was vor einem Fehler auf dem Bus war, ist gespeichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recorded: %1, %n frame(s)</source>
        <translation>
            <numerusform>Aufgezeichnet: %1, %n Frame</numerusform>
            <numerusform>Aufgezeichnet: %1, %n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording %1 has ended. %2</source>
        <translation>Die Aufzeichnung %1 hat geendet. %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 is still being written. Choose another name.</source>
        <translation>%1 wird noch geschrieben. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>TraceRecording</name>
    <message>
        <source>Less than %1 MB are left on the disk of %2: recording has ended.</source>
        <translation>Auf dem Datenträger von %2 sind weniger als %1 MB frei: Die Aufnahme ist beendet.</translation>
    </message>
</context>
<context>
    <name>TraceSession</name>
    <message>
        <source>Names that begin with &quot;trace &quot; are for what is saved by itself in this folder, and removed again. Choose another one.</source>
        <translation>Namen, die mit „trace “ beginnen, sind in diesem Ordner für das, was von selbst gespeichert und wieder gelöscht wird. Wählen Sie einen anderen.</translation>
    </message>
    <message numerus="yes">
        <source>Saved: %1, %n frame(s)</source>
        <translation>
            <numerusform>Gespeichert: %1, %n Frame</numerusform>
            <numerusform>Gespeichert: %1, %n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Another trace is shown by now: what was told of the devices of the one before is not used.</source>
        <translation>Inzwischen wird eine andere Aufzeichnung gezeigt: Was über die Geräte der vorigen mitgeteilt wurde, wird nicht verwendet.</translation>
    </message>
</context>
<context>
    <name>TraceTimes</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 k</source>
        <translation>%1 Tsd.</translation>
    </message>
    <message>
        <source>%1 M</source>
        <translation>%1 Mio.</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 Frame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 Frames</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
</context>
<context>
    <name>TraceToolbar</name>
    <message>
        <source>Record to a file</source>
        <translation>In eine Datei aufzeichnen</translation>
    </message>
    <message>
        <source>Save the last 10 minutes</source>
        <translation>Die letzten 10 Minuten speichern</translation>
    </message>
    <message>
        <source>Open a trace</source>
        <translation>Eine Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>Liest %1: %2</translation>
    </message>
    <message>
        <source>Recording %1: %2, %3</source>
        <translation>Zeichnet auf in %1: %2, %3</translation>
    </message>
    <message>
        <source>■ Stop recor&amp;ding</source>
        <translation>■ Auf&amp;zeichnung beenden</translation>
    </message>
    <message>
        <source>● Recor&amp;d...</source>
        <translation>● Auf&amp;zeichnen...</translation>
    </message>
    <message>
        <source>Writes all that is heard from now on into a file</source>
        <translation>Schreibt alles, was von jetzt an gehört wird, in eine Datei</translation>
    </message>
    <message>
        <source>&amp;Save last 10 min...</source>
        <translation>Letzte 10 min spei&amp;chern...</translation>
    </message>
    <message>
        <source>Saves what was heard in the last ten minutes; it is kept all the time</source>
        <translation>Speichert, was in den letzten zehn Minuten gehört wurde; es wird ständig behalten</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>Öff&amp;nen...</translation>
    </message>
    <message>
        <source>Opens a trace: a log of candump, asc, trc, pcap or pcapng, also compressed</source>
        <translation>Öffnet eine Aufzeichnung: ein Log von candump, asc, trc, pcap oder pcapng, auch komprimiert</translation>
    </message>
    <message>
        <source>Liv&amp;e</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>Shows what is heard instead of the file</source>
        <translation>Zeigt statt der Datei, was gehört wird</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Traces (%1)</source>
        <translation>Aufzeichnungen (%1)</translation>
    </message>
    <message>
        <source>Record to one &amp;file</source>
        <translation>In eine &amp;Datei aufzeichnen</translation>
    </message>
    <message>
        <source>A new file every %1 &amp;MB</source>
        <translation>Alle %1 &amp;MB eine neue Datei</translation>
    </message>
    <message numerus="yes">
        <source>A new file every %n m&amp;inute(s)</source>
        <translation>
            <numerusform>Alle %n M&amp;inute eine neue Datei</numerusform>
            <numerusform>Alle %n M&amp;inuten eine neue Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>The files get numbers: ride-0001.log, ride-0002.log</source>
        <translation>Die Dateien werden nummeriert: ride-0001.log, ride-0002.log</translation>
    </message>
    <message>
        <source>De&amp;vices...</source>
        <translation>&amp;Geräte...</translation>
    </message>
    <message>
        <source>Opens a snapshot of this vehicle or the data sheet of a device: then the trace says what PDOs carry and what objects are called</source>
        <translation>Öffnet einen Schnappschuss dieses Fahrzeugs oder das Datenblatt eines Geräts: Dann sagt die Aufzeichnung, was PDOs enthalten und wie Objekte heißen</translation>
    </message>
</context>
<context>
    <name>TransferWords</name>
    <message>
        <source>the toggle bit did not alternate</source>
        <translation>das Toggle-Bit hat nicht gewechselt</translation>
    </message>
    <message>
        <source>frames of it are missing in the trace</source>
        <translation>in der Aufzeichnung fehlen Frames davon</translation>
    </message>
    <message>
        <source>not as many bytes came as were announced</source>
        <translation>es kamen nicht so viele Bytes wie angekündigt</translation>
    </message>
    <message>
        <source>the checksum is wrong</source>
        <translation>die Prüfsumme ist falsch</translation>
    </message>
    <message>
        <source>another client used the device meanwhile</source>
        <translation>ein anderer Client hat das Gerät gleichzeitig benutzt</translation>
    </message>
    <message>
        <source>another request came before it was at its end</source>
        <translation>eine andere Anfrage kam, bevor sie zu Ende war</translation>
    </message>
    <message>
        <source>a part of it came twice</source>
        <translation>ein Teil davon kam doppelt</translation>
    </message>
    <message>
        <source>too long to be kept</source>
        <translation>zu lang, um aufbewahrt zu werden</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>ended by the client: %1</source>
        <translation>vom Client beendet: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>its frames make no whole value</source>
        <translation>seine Frames ergeben keinen ganzen Wert</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 Frame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 Frames</translation>
    </message>
    <message>
        <source>%1 in segments, %2</source>
        <translation>%1 in Segmenten, %2</translation>
    </message>
    <message>
        <source>%1 in blocks, %2</source>
        <translation>%1 in Blöcken, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>read %1: %2</source>
        <translation>gelesen %1: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>geschrieben %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes and more</source>
        <translation>%1 Bytes und mehr</translation>
    </message>
    <message>
        <source>read %1 = %2</source>
        <translation>gelesen %1 = %2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>geschrieben %1 = %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>TrendValues</name>
    <message>
        <source>Battery: state of health (%)</source>
        <translation>Akku: Gesundheitszustand (%)</translation>
    </message>
    <message>
        <source>Battery: charge cycles</source>
        <translation>Akku: Ladezyklen</translation>
    </message>
    <message>
        <source>Battery: energy in it (Wh)</source>
        <translation>Akku: Energie darin (Wh)</translation>
    </message>
    <message>
        <source>Battery: deep discharges</source>
        <translation>Akku: Tiefentladungen</translation>
    </message>
    <message>
        <source>Battery: short circuits</source>
        <translation>Akku: Kurzschlüsse</translation>
    </message>
    <message>
        <source>Battery: over-temperatures</source>
        <translation>Akku: Übertemperaturen</translation>
    </message>
    <message>
        <source>Display: distance</source>
        <translation>Display: Strecke</translation>
    </message>
    <message>
        <source>Time switched on (h)</source>
        <translation>Einschaltzeit (h)</translation>
    </message>
</context>
<context>
    <name>ValueAsking</name>
    <message>
        <source>Its value is no number.</source>
        <translation>Sein Wert ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>%1 ... (%2 bytes)</source>
        <translation>%1 ... (%2 Bytes)</translation>
    </message>
    <message>
        <source>nothing (0 bytes)</source>
        <translation>nichts (0 Bytes)</translation>
    </message>
</context>
<context>
    <name>VehicleFiles</name>
    <message>
        <source>Vehicle data (*.dxxml)</source>
        <translation>Fahrzeugdaten (*.dxxml)</translation>
    </message>
    <message>
        <source>Save vehicle data</source>
        <translation>Fahrzeugdaten speichern</translation>
    </message>
    <message>
        <source>The values that were read are in no file. Save them before they go?</source>
        <translation>Die gelesenen Werte stehen in keiner Datei. Sollen sie gespeichert werden, bevor sie verloren gehen?</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Do not save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>A file cannot be opened now. Is a read running?</source>
        <translation>Jetzt kann keine Datei geöffnet werden. Wird gerade gelesen?</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Geöffnet: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>What was shown before is still shown.</source>
        <translation>Was vorher zu sehen war, ist weiter zu sehen.</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Vehicle data (*.dxsnap *.dxxml *.zip)</source>
        <translation>Fahrzeugdaten (*.dxsnap *.dxxml *.zip)</translation>
    </message>
</context>
<context>
    <name>VehicleModel</name>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Besuche</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Letzter Besuch</translation>
    </message>
</context>
<context>
    <name>VehicleTable</name>
    <message>
        <source>The archive has no vehicle %1.</source>
        <translation>Das Archiv hat kein Fahrzeug %1.</translation>
    </message>
</context>
<context>
    <name>VisitModel</name>
    <message>
        <source>Not judged</source>
        <translation>Nicht beurteilt</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Check-up, with gaps</source>
        <translation>Prüfung, mit Lücken</translation>
    </message>
    <message>
        <source>Quick check-up</source>
        <translation>Schnelle Prüfung</translation>
    </message>
    <message>
        <source>Quick check-up, with gaps</source>
        <translation>Schnelle Prüfung, mit Lücken</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>keine Seriennummer</translation>
    </message>
    <message>
        <source>%1 (node %2): %3</source>
        <translation>%1 (Knoten %2): %3</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuch</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Was getan wurde</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>From a trace</source>
        <translation>Aus einer Aufzeichnung</translation>
    </message>
</context>
<context>
    <name>VisitRows</name>
    <message>
        <source>Vehicle %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
</context>
<context>
    <name>VisitTable</name>
    <message>
        <source>The archive has no visit %1.</source>
        <translation>Das Archiv hat keinen Besuch %1.</translation>
    </message>
    <message>
        <source>Visit %1 is damaged in the archive and cannot be shown. Take the last backup of the archive; the other visits are not affected.</source>
        <translation>Besuch %1 ist im Archiv beschädigt und kann nicht gezeigt werden. Nehmen Sie die letzte Sicherung des Archivs; die anderen Besuche sind nicht betroffen.</translation>
    </message>
</context>
<context>
    <name>WaitingVisits</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>WatchModel</name>
    <message>
        <source>It has not come since %1.</source>
        <translation>Er ist seit %1 nicht gekommen.</translation>
    </message>
    <message>
        <source>%1, node %2, object %3</source>
        <translation>%1, Knoten %2, Objekt %3</translation>
    </message>
    <message>
        <source>It is asked for every %1 ms.</source>
        <translation>Er wird alle %1 ms abgefragt.</translation>
    </message>
    <message>
        <source>It is listened to.</source>
        <translation>Auf ihn wird gehört.</translation>
    </message>
    <message>
        <source>It was not heard yet.</source>
        <translation>Er war noch nicht zu hören.</translation>
    </message>
    <message>
        <source>Smallest %1, largest %2, mean %3</source>
        <translation>Kleinster %1, größter %2, Mittel %3</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Beobachtungsliste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Kleinster</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Größter</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
</context>
<context>
    <name>WatchView</name>
    <message>
        <source>The watch list is full.</source>
        <translation>Die Beobachtungsliste ist voll.</translation>
    </message>
    <message>
        <source>Open a data sheet</source>
        <translation>Datenblatt öffnen</translation>
    </message>
    <message>
        <source>%1 tells the values of node %2; %3 values are known now.</source>
        <translation>%1 nennt die Werte von Knoten %2; %3 Werte sind jetzt bekannt.</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>Werte speichern</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Stop learning</source>
        <translation>Lernen beenden</translation>
    </message>
    <message>
        <source>L&amp;earn values</source>
        <translation>Werte &amp;lernen</translation>
    </message>
    <message>
        <source>Asks the devices once what they send. Nothing is changed in them.</source>
        <translation>Fragt die Geräte einmal, was sie senden. In ihnen wird nichts verändert.</translation>
    </message>
    <message>
        <source>Is looking for devices ...</source>
        <translation>Sucht nach Geräten ...</translation>
    </message>
    <message>
        <source>Look for &amp;devices without a heartbeat</source>
        <translation>Geräte ohne &amp;Heartbeat suchen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>Watch values that are known, or ask for an object</source>
        <translation>Bekannte Werte beobachten oder ein Objekt abfragen</translation>
    </message>
    <message>
        <source>As&amp;k</source>
        <translation>Ab&amp;fragen</translation>
    </message>
    <message>
        <source>Asks the devices again and again for the values that they do not send</source>
        <translation>Fragt die Geräte immer wieder nach den Werten, die sie nicht senden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Open data sheet (EDS, DCF)...</source>
        <translation>&amp;Datenblatt (EDS, DCF) öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save values...</source>
        <translation>Werte &amp;speichern...</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Beobachtungsliste</translation>
    </message>
    <message>
        <source>Learn what the vehicle sends, then add values.</source>
        <translation>Lernen Sie, was das Fahrzeug sendet, und fügen Sie dann Werte hinzu.</translation>
    </message>
    <message>
        <source>Node %1, a battery</source>
        <translation>Knoten %1, ein Akku</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>Noch war kein Gerät zu hören.</translation>
    </message>
    <message>
        <source>Ask a battery</source>
        <translation>Akku abfragen</translation>
    </message>
    <message>
        <source>Which node is to be asked for its cells, again and again?</source>
        <translation>Welcher Knoten soll immer wieder nach seinen Zellen gefragt werden?</translation>
    </message>
    <message>
        <source>Ask a &amp;battery for its cells...</source>
        <translation>Zellen eines Akkus a&amp;bfragen...</translation>
    </message>
    <message>
        <source>Data sheets (%1)</source>
        <translation>Datenblätter (%1)</translation>
    </message>
</context>
<context>
    <name>WorkshopSettings</name>
    <message>
        <source>The logo %1 cannot be read: %2.</source>
        <translation>Das Logo %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The logo %1 is no picture that can be used: PNG or JPEG, at most 8 MB and 8000 pixels.</source>
        <translation>Das Logo %1 ist kein brauchbares Bild: PNG oder JPEG, höchstens 8 MB und 8000 Pixel.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>it holds a file in a folder, or of a name that none may have</source>
        <translation>es enthält eine Datei in einem Ordner oder mit einem unzulässigen Namen</translation>
    </message>
    <message>
        <source>it is no zip file</source>
        <translation>es ist keine ZIP-Datei</translation>
    </message>
    <message>
        <source>it holds two files of the same name</source>
        <translation>es enthält zwei Dateien gleichen Namens</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>es ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it holds too many files</source>
        <translation>es enthält zu viele Dateien</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>es ist verschlüsselt</translation>
    </message>
    <message>
        <source>the file %1 in it is far too large</source>
        <translation>die Datei %1 darin ist viel zu groß</translation>
    </message>
    <message>
        <source>the file %1 in it is damaged</source>
        <translation>die Datei %1 darin ist beschädigt</translation>
    </message>
</context>
</TS>
