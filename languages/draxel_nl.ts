<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AddValueDialog</name>
    <message>
        <source>Add values to the watch list</source>
        <translation>Waarden aan de volglijst toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No values are known yet. Close this, and learn what the vehicle sends or open its data sheets; or name an object below.</source>
        <translation>Er zijn nog geen waarden bekend. Sluit dit en leer wat het voertuig verzendt, of open de gegevensbladen ervan; of noem hieronder een object.</translation>
    </message>
    <message>
        <source>Or as&amp;k for (node:index:sub-index)</source>
        <translation>Of o&amp;pvragen (node:index:subindex)</translation>
    </message>
    <message>
        <source>every %1 ms</source>
        <translation>om de %1 ms</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Node (1 to 127), index (hexadecimal) and sub-index: 2:6040:1</source>
        <translation>Node (1 tot 127), index (hexadecimaal) en subindex: 2:6040:1</translation>
    </message>
    <message>
        <source>An object that the node is asked for by SDO uploads</source>
        <translation>Een object dat met SDO-uploads aan de node wordt gevraagd</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The snapshot is too large for the archive, or holds what no file can. Save it as a file.</source>
        <translation>De momentopname is te groot voor het archief, of bevat iets wat geen bestand kan bevatten. Bewaar hem als bestand.</translation>
    </message>
</context>
<context>
    <name>ArchiveAddress</name>
    <message>
        <source>An archive is a file or begins with &quot;postgresql://&quot;, not with &quot;%1&quot;.</source>
        <translation>Een archief is een bestand of begint met ‘postgresql://’, niet met ‘%1’.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; of the archive&apos;s address is not known, or its value is no good.</source>
        <translation>De optie ‘%1’ in het adres van het archief is onbekend, of haar waarde deugt niet.</translation>
    </message>
    <message>
        <source>The archive&apos;s address is no good. It looks like this: postgresql://user:password@host/database. Write special characters of the password as %40 and the like.</source>
        <translation>Het adres van het archief deugt niet. Zo ziet het eruit: postgresql://gebruiker:wachtwoord@computer/database. Schrijf bijzondere tekens van het wachtwoord als %40 en dergelijke.</translation>
    </message>
</context>
<context>
    <name>ArchiveAddressDialog</name>
    <message>
        <source>Where the archive is</source>
        <translation>Waar het archief is</translation>
    </message>
    <message>
        <source>On this &amp;computer</source>
        <translation>Op deze &amp;computer</translation>
    </message>
    <message>
        <source>&amp;Elsewhere</source>
        <translation>&amp;Elders</translation>
    </message>
    <message>
        <source>Another file, or a database that several desks share:</source>
        <translation>Een ander bestand, of een database die meerdere werkplekken delen:</translation>
    </message>
</context>
<context>
    <name>ArchiveBrowser</name>
    <message>
        <source>This is the first visit of the vehicle.</source>
        <translation>Dit is het eerste bezoek van het voertuig.</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) deleted.</source>
        <translation>
            <numerusform>%n bezoek verwijderd.</numerusform>
            <numerusform>%n bezoeken verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>The archive has all of it already.</source>
        <translation>Het archief heeft dit alles al.</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) added.</source>
        <translation>
            <numerusform>%n bezoek toegevoegd.</numerusform>
            <numerusform>%n bezoeken toegevoegd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArchiveDatabase</name>
    <message>
        <source>Qt&apos;s driver %1 for the archive is missing. Install it, for example the package %2.</source>
        <translation>Qt’s stuurprogramma %1 voor het archief ontbreekt. Installeer het, bijvoorbeeld het pakket %2.</translation>
    </message>
    <message>
        <source>There is no archive %1. Look whether the name is right and its folder is there.</source>
        <translation>Er is geen archief %1. Kijk of de naam klopt en de map er is.</translation>
    </message>
    <message>
        <source>%1 is a folder and no archive. Choose a file.</source>
        <translation>%1 is een map en geen archief. Kies een bestand.</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>Het bestand %1 is geen archief. Kies een ander.</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Search: serial number, vehicle, customer, note, date ...</source>
        <translation>Zoeken: serienummer, voertuig, klant, notitie, datum ...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>&amp;Where it is...</source>
        <translation>&amp;Waar het is...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergelijken</translation>
    </message>
    <message>
        <source>With the visit before, or the two that are chosen with each other</source>
        <translation>Met het bezoek ervoor, of de twee gekozen bezoeken met elkaar</translation>
    </message>
    <message>
        <source>Re&amp;port...</source>
        <translation>&amp;Rapport...</translation>
    </message>
    <message>
        <source>&amp;Notes...</source>
        <translation>&amp;Notities...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Na&amp;me vehicle...</source>
        <translation>Voertuig een naa&amp;m geven...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>Verwi&amp;jderen...</translation>
    </message>
    <message>
        <source>Over &amp;time:</source>
        <translation>Verloo&amp;p:</translation>
    </message>
    <message>
        <source>No visit of this vehicle has this value.</source>
        <translation>Geen bezoek van dit voertuig heeft deze waarde.</translation>
    </message>
    <message>
        <source>The archive is being asked ...</source>
        <translation>Het archief wordt geraadpleegd ...</translation>
    </message>
    <message>
        <source>Nothing is kept yet. Every check-up and every read comes in here by itself.</source>
        <translation>Er is nog niets bewaard. Elke controle en elke leesbeurt komt hier vanzelf.</translation>
    </message>
    <message>
        <source>Nothing is found. All words have to be there: serial number, customer, date ...</source>
        <translation>Niets gevonden. Alle woorden moeten voorkomen: serienummer, klant, datum ...</translation>
    </message>
    <message>
        <source>The archive is %1</source>
        <translation>Het archief is %1</translation>
    </message>
    <message>
        <source>Export visit</source>
        <translation>Bezoek exporteren</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>Controle (*.dxsnap)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n visit(s) for good?</source>
        <translation>
            <numerusform>%n bezoek voorgoed verwijderen?</numerusform>
            <numerusform>%n bezoeken voorgoed verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>What was read then is gone. Export it first if it may be needed.</source>
        <translation>Wat toen gelezen is, is dan weg. Exporteer het eerst als het nog nodig kan zijn.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwi&amp;jderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Name vehicle</source>
        <translation>Voertuig een naam geven</translation>
    </message>
    <message>
        <source>Name; empty for the serial number:</source>
        <translation>Naam; leeg voor het serienummer:</translation>
    </message>
    <message>
        <source>Import into the archive</source>
        <translation>In het archief importeren</translation>
    </message>
    <message>
        <source>Vehicles and archives (*.dxsnap *.dxxml *.dxarchive)</source>
        <translation>Voertuigen en archieven (*.dxsnap *.dxxml *.dxarchive)</translation>
    </message>
    <message>
        <source>Mo&amp;re</source>
        <translation>Me&amp;er</translation>
    </message>
</context>
<context>
    <name>ArchiveSchema</name>
    <message>
        <source>The archive %1 was made by a newer program. It takes at least the version of the program that made it.</source>
        <translation>Het archief %1 komt van een nieuwer programma. Het heeft minstens die versie nodig.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program and is no archive. Choose another one.</source>
        <translation>Het bestand %1 hoort bij een ander programma en is geen archief. Kies een ander.</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfer</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>De map %1 kon niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>BackgroundRecording</name>
    <message>
        <source>The disk of %1 has taken nothing for too long: recording has ended.</source>
        <translation>De schijf van %1 heeft te lang niets aangenomen: de opname is beëindigd.</translation>
    </message>
</context>
<context>
    <name>BatteryOffer</name>
    <message>
        <source>Ask node %1 for its cells</source>
        <translation>Node %1 om zijn cellen vragen</translation>
    </message>
    <message>
        <source>Node %1 is asked for its cells ...</source>
        <translation>Node %1 wordt om zijn cellen gevraagd ...</translation>
    </message>
    <message>
        <source>No cell of node %1 has answered yet.</source>
        <translation>Er heeft nog geen cel van node %1 geantwoord.</translation>
    </message>
</context>
<context>
    <name>BatteryQuestions</name>
    <message>
        <source>It is not known whether node %1 has cells.</source>
        <translation>Het is niet bekend of node %1 cellen heeft.</translation>
    </message>
    <message>
        <source>Node %1 tells of no cells.</source>
        <translation>Node %1 noemt geen cellen.</translation>
    </message>
    <message>
        <source>Battery of node %1: %2 cells are asked for, every %3 s.</source>
        <translation>Accu van node %1: %2 cellen worden elke %3 s gevraagd.</translation>
    </message>
    <message>
        <source>Node %1, object %2: %3</source>
        <translation>Node %1, object %2: %3</translation>
    </message>
    <message>
        <source>Node %1 tells of %2 cells. Only the first %3 are asked for.</source>
        <translation>Node %1 noemt %2 cellen. Alleen de eerste %3 worden gevraagd.</translation>
    </message>
</context>
<context>
    <name>BatteryView</name>
    <message>
        <source>Battery of node %1, cells %2</source>
        <translation>Accu van node %1, cellen %2</translation>
    </message>
    <message>
        <source>Cells: %1 (cell %2) to %3 (cell %4), spread %5</source>
        <translation>Cellen: %1 (nr. %2) tot %3 (nr. %4), spreiding %5</translation>
    </message>
    <message>
        <source>%1; %2 of %3 have answered</source>
        <translation>%1; %2 van %3 hebben geantwoord</translation>
    </message>
</context>
<context>
    <name>BundleDialog</name>
    <message>
        <source>&amp;Mask serial numbers, names, notes and paths</source>
        <translation>Serienummers, namen, notities en paden &amp;maskeren</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>Supportpakket opslaan</translation>
    </message>
    <message>
        <source>The same one everywhere by the same stand-in, within the frames too. Nobody can tell what it stood for.</source>
        <translation>Hetzelfde wordt overal door dezelfde vervanger vervangen, ook in de frames. Niemand kan zien waarvoor hij stond.</translation>
    </message>
    <message>
        <source>One file for who is to help: the check-up that is shown with all its values, the frames of the last minutes, events, messages, and what this computer is.</source>
        <translation>Eén bestand voor wie moet helpen: de getoonde controle met alle waarden, de frames van de laatste minuten, gebeurtenissen, meldingen en wat deze computer is.</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>O&amp;pslaan...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>BundleFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a support bundle.</source>
        <translation>Het bestand %1 is veel te groot voor een supportpakket.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The support bundle %1 cannot be opened: %2.</source>
        <translation>Het supportpakket %1 kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The support bundle %1 has no trace.</source>
        <translation>Het supportpakket %1 bevat geen trace.</translation>
    </message>
</context>
<context>
    <name>BundleFiles</name>
    <message>
        <source>The support bundle %1 has no snapshot that can be used.</source>
        <translation>Het supportpakket %1 bevat geen bruikbare momentopname.</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>Supportpakket opslaan</translation>
    </message>
    <message>
        <source>Support bundle (*.zip)</source>
        <translation>Supportpakket (*.zip)</translation>
    </message>
    <message>
        <source>support bundle</source>
        <translation>supportpakket</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>BundleManifest</name>
    <message>
        <source>it is no support bundle</source>
        <translation>het is geen supportpakket</translation>
    </message>
    <message>
        <source>it was made by a newer version of the program (format %1)</source>
        <translation>het is gemaakt door een nieuwere versie van het programma (formaat %1)</translation>
    </message>
</context>
<context>
    <name>BundleReading</name>
    <message>
        <source>it is no support bundle: it has no manifest.json</source>
        <translation>het is geen supportpakket: manifest.json ontbreekt</translation>
    </message>
    <message>
        <source>its manifest.json cannot be used: %1</source>
        <translation>de manifest.json ervan is onbruikbaar: %1</translation>
    </message>
    <message>
        <source>%1 of the bundle was not opened: %2</source>
        <translation>%1 van het pakket is niet geopend: %2</translation>
    </message>
    <message>
        <source>It is missing.</source>
        <translation>Het ontbreekt.</translation>
    </message>
    <message>
        <source>It is not the file that was put in: somebody has changed it.</source>
        <translation>Het is niet het bestand dat erin is gedaan: iemand heeft het veranderd.</translation>
    </message>
    <message>
        <source>It is far too large.</source>
        <translation>Het is veel te groot.</translation>
    </message>
</context>
<context>
    <name>BundleWriting</name>
    <message>
        <source>This is a support bundle: what %1 knew of a vehicle on %2.</source>
        <translation>Dit is een supportpakket: wat %1 op %2 van een voertuig wist.</translation>
    </message>
    <message>
        <source>Open it with &quot;draxel %1&quot;, or read its files one by one:</source>
        <translation>Open het met &quot;draxel %1&quot;, of lees de bestanden een voor een:</translation>
    </message>
    <message>
        <source>bundle.zip</source>
        <translation>pakket.zip</translation>
    </message>
    <message>
        <source>manifest.json    which files there are, with their SHA-256</source>
        <translation>manifest.json    welke bestanden er zijn, met hun SHA-256</translation>
    </message>
    <message>
        <source>snapshot.dxsnap  what every device answered, with what could not be read and why</source>
        <translation>snapshot.dxsnap  wat elk apparaat heeft geantwoord, en wat waarom niet kon worden gelezen</translation>
    </message>
    <message>
        <source>checkup.json     what is wrong with the vehicle, and what to do</source>
        <translation>checkup.json     wat er mis is met het voertuig, en wat te doen</translation>
    </message>
    <message>
        <source>trace.log.gz     the frames of the bus, as candump writes them</source>
        <translation>trace.log.gz     de frames van de bus, zoals candump ze schrijft</translation>
    </message>
    <message>
        <source>events.json      what happened on the bus</source>
        <translation>events.json      wat er op de bus is gebeurd</translation>
    </message>
    <message>
        <source>messages.txt     what the program told its user</source>
        <translation>messages.txt     wat het programma heeft gemeld</translation>
    </message>
    <message>
        <source>system.json      the program, the computer and the adapter</source>
        <translation>system.json      het programma, de computer en de adapter</translation>
    </message>
    <message>
        <source>Serial numbers, names, notes and paths are masked: the same one everywhere by the same word or number. Nobody can tell what it was.</source>
        <translation>Serienummers, namen, notities en paden zijn gemaskeerd: hetzelfde overal door hetzelfde woord of getal. Niemand kan zien wat het was.</translation>
    </message>
    <message>
        <source>Nothing is masked: serial numbers and notes stand in it as they are.</source>
        <translation>Er is niets gemaskeerd: serienummers en notities staan erin zoals ze zijn.</translation>
    </message>
</context>
<context>
    <name>BusAddress</name>
    <message>
        <source>&quot;%1&quot; names no bus. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>“%1” is geen bus. Schrijf hem als PLUGIN:INTERFACE, bijvoorbeeld socketcan:can0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no back end before the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>“%1” noemt geen stuurprogramma vóór de dubbele punt. Schrijf de bus als PLUGIN:INTERFACE, bijvoorbeeld socketcan:can0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface after the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>“%1” noemt geen interface na de dubbele punt. Schrijf de bus als PLUGIN:INTERFACE, bijvoorbeeld socketcan:can0.</translation>
    </message>
</context>
<context>
    <name>BusConnection</name>
    <message>
        <source>The attempt to connect was ended by another one.</source>
        <translation>De verbindingspoging is door een andere beëindigd.</translation>
    </message>
    <message>
        <source>The bus %1 cannot be used. %2</source>
        <translation>De bus %1 kan niet worden gebruikt. %2</translation>
    </message>
</context>
<context>
    <name>BusOpener</name>
    <message>
        <source>The interface %1 does not take the bit rate %2. Setting it needs the library libsocketcan and the right to configure interfaces. By hand: run &quot;%3&quot; and &quot;%4&quot;, then connect without a bit rate.</source>
        <translation>De interface %1 neemt de bitsnelheid %2 niet aan. Het instellen vereist de bibliotheek libsocketcan en het recht om interfaces te configureren. Handmatig: voer “%3” en “%4” uit en maak daarna verbinding zonder bitsnelheid.</translation>
    </message>
</context>
<context>
    <name>BusReport</name>
    <message>
        <source>starting</source>
        <translation>start op</translation>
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
        <translation>Node 1, de buscontroller, is niet gehoord. Zonder deze node wordt niets gelezen. Staat het voertuig aan, en verzendt node 1 een heartbeat?</translation>
    </message>
    <message>
        <source>Stopped, so that they answer no SDO: node %1. The read ends at the first of them; restart the vehicle, or start these nodes by NMT.</source>
        <translation>In toestand Stopped en dus zonder antwoord op SDO: node %1. Het lezen eindigt bij de eerste daarvan; start het voertuig opnieuw, of start deze nodes via NMT.</translation>
    </message>
    <message>
        <source>Heard, %1: node %2</source>
        <translation>Gehoord, %1: node %2</translation>
    </message>
    <message>
        <source>Started again (boot-up message): node %1</source>
        <translation>Opnieuw gestart (boot-up-bericht): node %1</translation>
    </message>
    <message>
        <source>Now %1: node %2</source>
        <translation>Nu %1: node %2</translation>
    </message>
    <message>
        <source>Not heard any more: node %1</source>
        <translation>Niet meer gehoord: node %1</translation>
    </message>
    <message>
        <source>Connected to %1 again.</source>
        <translation>Opnieuw verbonden met %1.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. %2 It is made again as soon as the interface is back.</source>
        <translation>De verbinding met %1 is verbroken. %2 Ze wordt hersteld zodra de interface terug is.</translation>
    </message>
    <message>
        <source>Disconnected from %1.</source>
        <translation>Verbinding met %1 verbroken.</translation>
    </message>
    <message>
        <source>Read started: looking for nodes.</source>
        <translation>Lezen begonnen: nodes worden gezocht.</translation>
    </message>
    <message>
        <source>The CAN interface %1 works without errors again.</source>
        <translation>De CAN-interface %1 werkt weer zonder fouten.</translation>
    </message>
    <message>
        <source>The CAN interface %1 has dropped received frames (overrun).</source>
        <translation>De CAN-interface %1 heeft ontvangen frames verloren (overloop).</translation>
    </message>
    <message>
        <source>Started, but no heartbeat has followed (is object 1017h zero?): node %1</source>
        <translation>Gestart, maar zonder heartbeat daarna (is object 1017h nul?): node %1</translation>
    </message>
</context>
<context>
    <name>BusSettings</name>
    <message>
        <source>&quot;%1&quot; is no bit rate. Give it in bit/s, for example 250000.</source>
        <translation>“%1” is geen bitsnelheid. Geef deze op in bit/s, bijvoorbeeld 250000.</translation>
    </message>
</context>
<context>
    <name>BusWords</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Verbinden met %1 ...</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 kbit/s.</source>
        <translation>Verbonden met %1 op %2 kbit/s.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Verbonden met %1.</translation>
    </message>
    <message>
        <source>The bus %1 cannot be opened: %2</source>
        <translation>De bus %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The interface %1 is there.</source>
        <translation>De interface %1 is er.</translation>
    </message>
    <message>
        <source>%1 is down: run &quot;%2&quot;.</source>
        <translation>%1 staat uit: voer “%2” uit.</translation>
    </message>
    <message>
        <source>There is no interface %1. Check that the adapter is plugged in.</source>
        <translation>Er is geen interface %1. Controleer of de adapter is aangesloten.</translation>
    </message>
    <message>
        <source>The interface %1 was removed and came back.</source>
        <translation>De interface %1 is verwijderd en weer teruggekomen.</translation>
    </message>
    <message>
        <source>The CAN interface %1 counts many bus errors.</source>
        <translation>De CAN-interface %1 telt veel busfouten.</translation>
    </message>
    <message>
        <source>The CAN interface %1 is error-passive: nobody acknowledges its frames, or they arrive broken. Check bit rate, wiring and termination.</source>
        <translation>De CAN-interface %1 is error-passive: niemand bevestigt haar frames, of ze komen beschadigd aan. Controleer bitsnelheid, bekabeling en afsluitweerstanden.</translation>
    </message>
    <message>
        <source>The CAN interface %1 is bus-off: it has left the bus after too many errors. Check bit rate, wiring and termination, then restart the interface, or disconnect and connect.</source>
        <translation>De CAN-interface %1 is bus-off: ze heeft de bus verlaten na te veel fouten. Controleer bitsnelheid, bekabeling en afsluitweerstanden, start daarna de interface opnieuw, of verbreek de verbinding en maak haar opnieuw.</translation>
    </message>
</context>
<context>
    <name>CanOpen</name>
    <message>
        <source>The toggle bit did not alternate</source>
        <translation>De toggle-bit wisselde niet</translation>
    </message>
    <message>
        <source>The SDO protocol timed out</source>
        <translation>Time-out van het SDO-protocol</translation>
    </message>
    <message>
        <source>The command specifier is not valid or unknown</source>
        <translation>De commandocode is ongeldig of onbekend</translation>
    </message>
    <message>
        <source>The block size is not valid</source>
        <translation>De blokgrootte is ongeldig</translation>
    </message>
    <message>
        <source>The sequence number is not valid</source>
        <translation>Het volgnummer is ongeldig</translation>
    </message>
    <message>
        <source>The checksum is wrong</source>
        <translation>De controlesom is onjuist</translation>
    </message>
    <message>
        <source>The device is out of memory</source>
        <translation>Het apparaat heeft geen vrij geheugen meer</translation>
    </message>
    <message>
        <source>The access to the object is not supported</source>
        <translation>De toegang tot het object wordt niet ondersteund</translation>
    </message>
    <message>
        <source>The object can only be written</source>
        <translation>Het object kan alleen worden geschreven</translation>
    </message>
    <message>
        <source>The object can only be read</source>
        <translation>Het object kan alleen worden gelezen</translation>
    </message>
    <message>
        <source>The object does not exist</source>
        <translation>Het object bestaat niet</translation>
    </message>
    <message>
        <source>The object cannot be mapped to a PDO</source>
        <translation>Het object kan niet in een PDO worden opgenomen</translation>
    </message>
    <message>
        <source>The mapped objects exceed the length of a PDO</source>
        <translation>De opgenomen objecten zijn langer dan een PDO</translation>
    </message>
    <message>
        <source>The parameter is incompatible</source>
        <translation>De parameter is niet compatibel</translation>
    </message>
    <message>
        <source>The device has an internal incompatibility</source>
        <translation>Het apparaat heeft een interne incompatibiliteit</translation>
    </message>
    <message>
        <source>The access failed because of a hardware error</source>
        <translation>De toegang is mislukt door een hardwarefout</translation>
    </message>
    <message>
        <source>The length does not match the data type</source>
        <translation>De lengte past niet bij het gegevenstype</translation>
    </message>
    <message>
        <source>There are more bytes than the data type has</source>
        <translation>Er zijn meer bytes dan het gegevenstype heeft</translation>
    </message>
    <message>
        <source>There are fewer bytes than the data type has</source>
        <translation>Er zijn minder bytes dan het gegevenstype heeft</translation>
    </message>
    <message>
        <source>The sub-index does not exist</source>
        <translation>De subindex bestaat niet</translation>
    </message>
    <message>
        <source>The value is not valid</source>
        <translation>De waarde is ongeldig</translation>
    </message>
    <message>
        <source>The value is too high</source>
        <translation>De waarde is te hoog</translation>
    </message>
    <message>
        <source>The value is too low</source>
        <translation>De waarde is te laag</translation>
    </message>
    <message>
        <source>The maximum is less than the minimum</source>
        <translation>Het maximum is kleiner dan het minimum</translation>
    </message>
    <message>
        <source>The resource is not available</source>
        <translation>De bron is niet beschikbaar</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>Algemene fout</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored</source>
        <translation>De gegevens kunnen niet worden overgedragen of opgeslagen</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored because of local control</source>
        <translation>De gegevens kunnen wegens lokale besturing niet worden overgedragen of opgeslagen</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored in the present state of the device</source>
        <translation>De gegevens kunnen in de huidige toestand van het apparaat niet worden overgedragen of opgeslagen</translation>
    </message>
    <message>
        <source>There is no object dictionary</source>
        <translation>Er is geen object dictionary</translation>
    </message>
    <message>
        <source>No data is available</source>
        <translation>Er zijn geen gegevens beschikbaar</translation>
    </message>
    <message>
        <source>Abort code %1</source>
        <translation>Afbreekcode %1</translation>
    </message>
    <message>
        <source>CAN overrun (messages lost)</source>
        <translation>CAN-overloop (berichten verloren)</translation>
    </message>
    <message>
        <source>CAN in error passive mode</source>
        <translation>CAN in de toestand error passive</translation>
    </message>
    <message>
        <source>life guard or heartbeat error</source>
        <translation>fout bij life guarding of heartbeat</translation>
    </message>
    <message>
        <source>recovered from bus off</source>
        <translation>hersteld na bus-off</translation>
    </message>
    <message>
        <source>CAN-ID collision</source>
        <translation>botsing van CAN-ID’s</translation>
    </message>
    <message>
        <source>PDO not processed: wrong length</source>
        <translation>PDO niet verwerkt: verkeerde lengte</translation>
    </message>
    <message>
        <source>PDO too long</source>
        <translation>PDO te lang</translation>
    </message>
    <message>
        <source>MPDO not processed: destination not available</source>
        <translation>MPDO niet verwerkt: bestemming niet beschikbaar</translation>
    </message>
    <message>
        <source>unexpected SYNC length</source>
        <translation>onverwachte SYNC-lengte</translation>
    </message>
    <message>
        <source>RPDO time-out</source>
        <translation>RPDO-time-out</translation>
    </message>
    <message>
        <source>error reset or no error</source>
        <translation>fout gereset of geen fout</translation>
    </message>
    <message>
        <source>generic error</source>
        <translation>algemene fout</translation>
    </message>
    <message>
        <source>current, input side</source>
        <translation>stroom, ingangszijde</translation>
    </message>
    <message>
        <source>current inside the device</source>
        <translation>stroom in het apparaat</translation>
    </message>
    <message>
        <source>current, output side</source>
        <translation>stroom, uitgangszijde</translation>
    </message>
    <message>
        <source>current</source>
        <translation>stroom</translation>
    </message>
    <message>
        <source>mains voltage</source>
        <translation>netspanning</translation>
    </message>
    <message>
        <source>voltage inside the device</source>
        <translation>spanning in het apparaat</translation>
    </message>
    <message>
        <source>output voltage</source>
        <translation>uitgangsspanning</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>spanning</translation>
    </message>
    <message>
        <source>ambient temperature</source>
        <translation>omgevingstemperatuur</translation>
    </message>
    <message>
        <source>device temperature</source>
        <translation>apparaattemperatuur</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatuur</translation>
    </message>
    <message>
        <source>hardware</source>
        <translation>hardware</translation>
    </message>
    <message>
        <source>internal software</source>
        <translation>interne software</translation>
    </message>
    <message>
        <source>user software</source>
        <translation>gebruikerssoftware</translation>
    </message>
    <message>
        <source>data set</source>
        <translation>gegevensset</translation>
    </message>
    <message>
        <source>software</source>
        <translation>software</translation>
    </message>
    <message>
        <source>additional modules</source>
        <translation>aanvullende modules</translation>
    </message>
    <message>
        <source>communication</source>
        <translation>communicatie</translation>
    </message>
    <message>
        <source>protocol error</source>
        <translation>protocolfout</translation>
    </message>
    <message>
        <source>monitoring</source>
        <translation>bewaking</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>externe fout</translation>
    </message>
    <message>
        <source>additional functions</source>
        <translation>aanvullende functies</translation>
    </message>
    <message>
        <source>specific to the device</source>
        <translation>apparaatspecifiek</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>device profile</source>
        <translation>apparaatprofiel</translation>
    </message>
    <message>
        <source>reserved bit 6</source>
        <translation>gereserveerde bit 6</translation>
    </message>
    <message>
        <source>specific to the manufacturer</source>
        <translation>fabrikantspecifiek</translation>
    </message>
    <message>
        <source>The trace holds no answer of the device to this</source>
        <translation>De opname bevat geen antwoord van het apparaat hierop</translation>
    </message>
    <message>
        <source>The device answers this only later in the trace</source>
        <translation>Het apparaat antwoordt hier pas later in de opname op</translation>
    </message>
</context>
<context>
    <name>CanOpen::CanPort</name>
    <message>
        <source>The CAN interface did not connect within %1 seconds.</source>
        <translation>De CAN-interface heeft binnen %1 seconden geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The CAN interface was disconnected.</source>
        <translation>De verbinding met de CAN-interface is verbroken.</translation>
    </message>
    <message>
        <source>The CAN interface failed: %1.</source>
        <translation>De CAN-interface is uitgevallen: %1.</translation>
    </message>
    <message>
        <source>The CAN interface does not send any more: %1.</source>
        <translation>De CAN-interface verzendt niet meer: %1.</translation>
    </message>
</context>
<context>
    <name>CellBars</name>
    <message>
        <source>Cell %1: %2</source>
        <translation>Cel %1: %2</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Node %1</translation>
    </message>
</context>
<context>
    <name>ChangeModel</name>
    <message>
        <source>New device</source>
        <translation>Nieuw apparaat</translation>
    </message>
    <message>
        <source>Device gone</source>
        <translation>Apparaat weg</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verplaatst</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>Vaste gegevens</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Bevinding</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Niet gelezen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>What has changed</source>
        <translation>Wat er veranderd is</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Ervoor</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n waarde</numerusform>
            <numerusform>%n waarden</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read any more: %1 of %2. %3</source>
        <translation>Niet meer gelezen: %1 van %2. %3</translation>
    </message>
    <message>
        <source>Read this time: %1 of %2. Before: %3</source>
        <translation>Deze keer gelezen: %1 van %2. Eerder: %3</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>There are no rules.</source>
        <translation>Er zijn geen regels.</translation>
    </message>
    <message>
        <source>The rules take too long; not all of them were applied.</source>
        <translation>De regels duren te lang; niet alle zijn toegepast.</translation>
    </message>
    <message>
        <source>There are more findings than are kept.</source>
        <translation>Er zijn meer bevindingen dan er worden bewaard.</translation>
    </message>
</context>
<context>
    <name>CheckupFiles</name>
    <message>
        <source>Save check-up</source>
        <translation>Controle opslaan</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>Controle (*.dxsnap)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>Compare with a saved vehicle</source>
        <translation>Vergelijken met een opgeslagen voertuig</translation>
    </message>
</context>
<context>
    <name>CheckupPage</name>
    <message>
        <source>Chec&amp;k-up</source>
        <translation>&amp;Controle</translation>
    </message>
    <message>
        <source>&amp;Quick check-up: the most important values</source>
        <translation>&amp;Snelle controle: de belangrijkste waarden</translation>
    </message>
    <message>
        <source>&amp;Go on where it ended</source>
        <translation>&amp;Verdergaan waar hij ophield</translation>
    </message>
    <message>
        <source>Also &amp;look for devices without a heartbeat</source>
        <translation>Ook apparaten &amp;zonder heartbeat zoeken</translation>
    </message>
    <message>
        <source>A&amp;bout this visit...</source>
        <translation>Over dit bezoe&amp;k...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Save check-up...</source>
        <translation>Controle op&amp;slaan...</translation>
    </message>
    <message>
        <source>Service &amp;report...</source>
        <translation>Service&amp;rapport...</translation>
    </message>
    <message>
        <source>With the &amp;last visit</source>
        <translation>Met het &amp;laatste bezoek</translation>
    </message>
    <message>
        <source>With a &amp;file...</source>
        <translation>Met een &amp;bestand...</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergelijken</translation>
    </message>
    <message>
        <source>&amp;Open a saved vehicle...</source>
        <translation>Een opgeslagen voertuig &amp;openen...</translation>
    </message>
    <message>
        <source>Keep in the arch&amp;ive</source>
        <translation>In h&amp;et archief bewaren</translation>
    </message>
    <message>
        <source>Reads all devices and judges what they say</source>
        <translation>Leest alle apparaten en beoordeelt wat ze zeggen</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. The check-up goes on when it is back.</source>
        <translation>De verbinding met de bus is verloren. De controle gaat verder als ze terug is.</translation>
    </message>
    <message>
        <source>The vehicle is being read ...</source>
        <translation>Het voertuig wordt gelezen ...</translation>
    </message>
    <message>
        <source>Is being kept ...</source>
        <translation>Wordt bewaard ...</translation>
    </message>
    <message>
        <source>Kept in the archive ✓</source>
        <translation>In het archief bewaard ✓</translation>
    </message>
    <message>
        <source>▲ The archive cannot be reached: it waits on this computer.</source>
        <translation>▲ Het archief is niet bereikbaar: hij wacht op deze computer.</translation>
    </message>
    <message>
        <source>▲ It could not be kept. Save it as a file.</source>
        <translation>▲ Hij kon niet worden bewaard. Sla hem op als bestand.</translation>
    </message>
    <message>
        <source>The bus is connected. Press &quot;Check-up&quot;: all devices are read and judged, which takes some minutes. Nothing is changed in them.</source>
        <translation>De bus is verbonden. Druk op &quot;Controle&quot;: alle apparaten worden gelezen en beoordeeld, dat duurt enkele minuten. Er wordt niets in veranderd.</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K) and press &quot;Check-up&quot;, or open a saved vehicle.</source>
        <translation>Verbind een bus (Ctrl+K) en druk op &quot;Controle&quot;, of open een opgeslagen voertuig.</translation>
    </message>
    <message>
        <source>&amp;Share of the bus...</source>
        <translation>A&amp;andeel van de bus...</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>A check-up is running.</source>
        <translation>Er loopt een controle.</translation>
    </message>
    <message>
        <source>Connect a bus first.</source>
        <translation>Verbind eerst een bus.</translation>
    </message>
    <message>
        <source>The bus is being connected.</source>
        <translation>De bus wordt verbonden.</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. It is made again as soon as the interface is back.</source>
        <translation>De verbinding met de bus is verloren. Ze wordt hersteld zodra de interface terug is.</translation>
    </message>
    <message>
        <source>The overview is reading. Wait for its end or cancel it (Esc).</source>
        <translation>Het overzicht is aan het lezen. Wacht op het einde of breek af (Esc).</translation>
    </message>
</context>
<context>
    <name>CheckupWords</name>
    <message>
        <source>No answer</source>
        <translation>Geen antwoord</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>No heartbeat</source>
        <translation>Geen heartbeat</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>In bedrijf</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wacht</translation>
    </message>
    <message>
        <source>In order.</source>
        <translation>In orde.</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>nog %1 s</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>nog %1 min</translation>
    </message>
    <message>
        <source>Looking for devices ...</source>
        <translation>Apparaten worden gezocht ...</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) found, still looking</source>
        <translation>
            <numerusform>%n apparaat gevonden, er wordt nog gezocht</numerusform>
            <numerusform>%n apparaten gevonden, er wordt nog gezocht</numerusform>
        </translation>
    </message>
    <message>
        <source>device %1 of %2</source>
        <translation>apparaat %1 van %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Waits for its turn</source>
        <translation>Wacht op zijn beurt</translation>
    </message>
    <message>
        <source>Is being read: %1 of %2</source>
        <translation>Wordt gelezen: %1 van %2</translation>
    </message>
    <message>
        <source>No device was heard. Is the vehicle switched on?</source>
        <translation>Er is geen apparaat gehoord. Staat het voertuig aan?</translation>
    </message>
    <message>
        <source>There is no device in it.</source>
        <translation>Er staat geen apparaat in.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Verdict, and what was found in numbers: &quot;Faults were found: 2 faults, 1 warning&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>Voertuig zonder serienummer</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Voertuig %1</translation>
    </message>
    <message>
        <source>from the file %1</source>
        <translation>uit het bestand %1</translation>
    </message>
    <message>
        <source>from the archive</source>
        <translation>uit het archief</translation>
    </message>
    <message>
        <source>last visit %1</source>
        <translation>laatste bezoek %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fouten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n waarschuwing</numerusform>
            <numerusform>%n waarschuwingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n opmerking</numerusform>
            <numerusform>%n opmerkingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not checked</source>
        <translation>
            <numerusform>%n component niet gecontroleerd</numerusform>
            <numerusform>%n componenten niet gecontroleerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommunicationNames</name>
    <message>
        <source>Manufacturer status register</source>
        <translation>Statusregister van de fabrikant</translation>
    </message>
    <message>
        <source>SYNC message identifier</source>
        <translation>Identificatie van het SYNC-bericht</translation>
    </message>
    <message>
        <source>SYNC period</source>
        <translation>SYNC-periode</translation>
    </message>
    <message>
        <source>Synchronous window length</source>
        <translation>Lengte van het synchrone venster</translation>
    </message>
    <message>
        <source>Manufacturer device name</source>
        <translation>Apparaatnaam van de fabrikant</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversie</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Guard time</source>
        <translation>Bewakingstijd</translation>
    </message>
    <message>
        <source>Life time factor</source>
        <translation>Levensduurfactor</translation>
    </message>
    <message>
        <source>Store parameters</source>
        <translation>Parameters opslaan</translation>
    </message>
    <message>
        <source>Restore default parameters</source>
        <translation>Standaardparameters herstellen</translation>
    </message>
    <message>
        <source>TIME message identifier</source>
        <translation>Identificatie van het TIME-bericht</translation>
    </message>
    <message>
        <source>Emergency message identifier</source>
        <translation>Identificatie van het noodbericht</translation>
    </message>
    <message>
        <source>Emergency inhibit time</source>
        <translation>Sperperiode van het noodbericht</translation>
    </message>
    <message>
        <source>Heartbeats that are watched</source>
        <translation>Bewaakte heartbeats</translation>
    </message>
    <message>
        <source>Heartbeat period</source>
        <translation>Heartbeatperiode</translation>
    </message>
    <message>
        <source>SYNC counter</source>
        <translation>SYNC-teller</translation>
    </message>
    <message>
        <source>Date of the configuration</source>
        <translation>Datum van de configuratie</translation>
    </message>
    <message>
        <source>Behaviour on errors</source>
        <translation>Gedrag bij fouten</translation>
    </message>
    <message>
        <source>SDO server %1</source>
        <translation>SDO-server %1</translation>
    </message>
    <message>
        <source>SDO client %1</source>
        <translation>SDO-client %1</translation>
    </message>
    <message>
        <source>Received PDO %1</source>
        <translation>Ontvangen PDO %1</translation>
    </message>
    <message>
        <source>Received PDO %1, mapping</source>
        <translation>Ontvangen PDO %1, toewijzing</translation>
    </message>
    <message>
        <source>Sent PDO %1</source>
        <translation>Verzonden PDO %1</translation>
    </message>
    <message>
        <source>Sent PDO %1, mapping</source>
        <translation>Verzonden PDO %1, toewijzing</translation>
    </message>
    <message>
        <source>Received PDO %1, identifier</source>
        <translation>Ontvangen PDO %1, identifier</translation>
    </message>
    <message>
        <source>Received PDO %1, transmission type</source>
        <translation>Ontvangen PDO %1, transmissietype</translation>
    </message>
    <message>
        <source>Received PDO %1, inhibit time</source>
        <translation>Ontvangen PDO %1, blokkeertijd</translation>
    </message>
    <message>
        <source>Received PDO %1, event timer</source>
        <translation>Ontvangen PDO %1, gebeurtenistimer</translation>
    </message>
    <message>
        <source>Sent PDO %1, identifier</source>
        <translation>Verzonden PDO %1, identifier</translation>
    </message>
    <message>
        <source>Sent PDO %1, transmission type</source>
        <translation>Verzonden PDO %1, transmissietype</translation>
    </message>
    <message>
        <source>Sent PDO %1, inhibit time</source>
        <translation>Verzonden PDO %1, blokkeertijd</translation>
    </message>
    <message>
        <source>Sent PDO %1, event timer</source>
        <translation>Verzonden PDO %1, gebeurtenistimer</translation>
    </message>
    <message>
        <source>Sent PDO %1, SYNC start value</source>
        <translation>Verzonden PDO %1, SYNC-startwaarde</translation>
    </message>
</context>
<context>
    <name>CommunicationValues</name>
    <message>
        <source>%1 (not used)</source>
        <translation>%1 (niet gebruikt)</translation>
    </message>
    <message>
        <source>%1 (%2 bit)</source>
        <translation>%1 (%2 bits)</translation>
    </message>
    <message>
        <source>node %1, %2 ms</source>
        <translation>node %1, %2 ms</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>What has changed</source>
        <translation>Wat er veranderd is</translation>
    </message>
    <message>
        <source>Before: %1
Now: %2</source>
        <translation>Ervoor: %1
Nu: %2</translation>
    </message>
    <message>
        <source>Nothing has changed that goes beyond the usual variation.</source>
        <translation>Er is niets veranderd buiten de gewone schommelingen.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n verandering</numerusform>
            <numerusform>%n veranderingen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
</context>
<context>
    <name>ComponentDetails</name>
    <message>
        <source>Fin&amp;dings</source>
        <translation>Bev&amp;indingen</translation>
    </message>
    <message>
        <source>&amp;All values (%1)</source>
        <translation>Alle &amp;waarden (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (%1)</source>
        <translation>&amp;Niet gelezen (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (all)</source>
        <translation>&amp;Niet gelezen (alles)</translation>
    </message>
</context>
<context>
    <name>ComponentGaps</name>
    <message>
        <source>What the device answers is no number.</source>
        <translation>Wat het apparaat antwoordt, is geen getal.</translation>
    </message>
    <message>
        <source>The file does not tell how the device behaves on the bus.</source>
        <translation>Het bestand zegt niet hoe het apparaat zich op de bus gedraagt.</translation>
    </message>
    <message>
        <source>A quick snapshot does not ask for everything.</source>
        <translation>Een snelle momentopname vraagt niet naar alles.</translation>
    </message>
    <message>
        <source>The file does not hold everything.</source>
        <translation>Het bestand bevat niet alles.</translation>
    </message>
    <message>
        <source>The snapshot does not hold everything.</source>
        <translation>De momentopname bevat niet alles.</translation>
    </message>
    <message>
        <source>%1 and others, %2 objects in all</source>
        <translation>%1 en andere, in totaal %2 objecten</translation>
    </message>
    <message>
        <source>Nobody has read everything in the trace.</source>
        <translation>Niemand heeft in de opname alles gelezen.</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; cannot be calculated: it divides by zero, or a number becomes too large.</source>
        <translation>De regel “%1” kan niet worden berekend: hij deelt door nul, of een getal wordt te groot.</translation>
    </message>
</context>
<context>
    <name>ComponentModel</name>
    <message>
        <source>The vehicle as a whole</source>
        <translation>Het voertuig als geheel</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Veranderingen</translation>
    </message>
</context>
<context>
    <name>ComponentText</name>
    <message>
        <source>serial number %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message>
        <source>software %1</source>
        <translation>software %1</translation>
    </message>
    <message>
        <source>revision %1.%2</source>
        <translation>revisie %1.%2</translation>
    </message>
    <message>
        <source>%1, node %2</source>
        <translation>%1, node %2</translation>
    </message>
    <message>
        <source>In order: all rules that concern it were checked.</source>
        <translation>In orde: alle regels die erop van toepassing zijn, zijn gecontroleerd.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>Cell voltages, pack %1</source>
        <translation>Celspanningen, pack %1</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>Celspanningen</translation>
    </message>
    <message>
        <source>Since the visit of %1</source>
        <translation>Sinds het bezoek van %1</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Er is niets veranderd.</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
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
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Open this bus</source>
        <translation>Deze bus openen</translation>
    </message>
    <message>
        <source>Close the bus</source>
        <translation>De bus sluiten</translation>
    </message>
    <message>
        <source>&amp;Back end:</source>
        <translation>&amp;Stuurprogramma:</translation>
    </message>
    <message>
        <source>The kind of CAN adapter</source>
        <translation>Het soort CAN-adapter</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>&amp;Interface:</translation>
    </message>
    <message>
        <source>One of the adapters found; others can be typed in</source>
        <translation>Een van de gevonden adapters; andere kunt u intypen</translation>
    </message>
    <message>
        <source>none found: type a name</source>
        <translation>geen gevonden: typ een naam</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>Opnieuw naar adapters zoeken</translation>
    </message>
    <message>
        <source>Bit &amp;rate:</source>
        <translation>Bits&amp;nelheid:</translation>
    </message>
    <message>
        <source>Set on the adapter before connecting</source>
        <translation>Wordt vóór het verbinden op de adapter ingesteld</translation>
    </message>
    <message>
        <source>as configured</source>
        <translation>ongewijzigd</translation>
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
        <translation>&amp;Kopiëren</translation>
    </message>
</context>
<context>
    <name>DatabaseWords</name>
    <message>
        <source>The archive %1 is in use by another program. Try again when it is done.</source>
        <translation>Het archief %1 wordt door een ander programma gebruikt. Probeer het opnieuw als dat klaar is.</translation>
    </message>
    <message>
        <source>The archive %1 may only be read. Change the permissions of the file, or choose another archive.</source>
        <translation>Het archief %1 mag alleen worden gelezen. Wijzig de rechten van het bestand, of kies een ander archief.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written: the medium failed or is full. Nothing that was kept before is lost.</source>
        <translation>Het archief %1 kon niet worden gelezen of geschreven: de gegevensdrager faalde of is vol. Niets van wat eerder is bewaard, is verloren.</translation>
    </message>
    <message>
        <source>The archive %1 is damaged. Take the last backup of it, or choose another archive.</source>
        <translation>Het archief %1 is beschadigd. Neem de laatste reservekopie ervan, of kies een ander archief.</translation>
    </message>
    <message>
        <source>There is no space left for the archive %1. Free some and try again; nothing that was kept before is lost.</source>
        <translation>Er is geen ruimte meer voor het archief %1. Maak ruimte en probeer het opnieuw; niets van wat eerder is bewaard, is verloren.</translation>
    </message>
    <message>
        <source>The archive %1 could not be opened. Look whether its folder is there and may be written.</source>
        <translation>Het archief %1 kon niet worden geopend. Kijk of de map er is en beschreven mag worden.</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>Het bestand %1 is geen archief. Kies een ander.</translation>
    </message>
    <message>
        <source>The database %1 does not let this user in. Check user and password.</source>
        <translation>De database %1 laat deze gebruiker niet toe. Controleer gebruiker en wachtwoord.</translation>
    </message>
    <message>
        <source>The server has no database for %1. Create it, or check the name.</source>
        <translation>De server heeft geen database voor %1. Maak die aan, of controleer de naam.</translation>
    </message>
    <message>
        <source>The user of %1 may not do this. Let the database&apos;s administrator grant the rights.</source>
        <translation>De gebruiker van %1 mag dit niet. Laat de beheerder van de database de rechten geven.</translation>
    </message>
    <message>
        <source>The database %1 may only be read. Choose another archive.</source>
        <translation>De database %1 mag alleen worden gelezen. Kies een ander archief.</translation>
    </message>
    <message>
        <source>There is no space left on the server of %1. Nothing that was kept before is lost.</source>
        <translation>Op de server van %1 is geen ruimte meer. Niets van wat eerder is bewaard, is verloren.</translation>
    </message>
    <message>
        <source>The server of %1 has too many connections. Try again in a while.</source>
        <translation>De server van %1 heeft te veel verbindingen. Probeer het over een tijdje opnieuw.</translation>
    </message>
    <message>
        <source>Another program changed the archive %1 at the same time. Try again.</source>
        <translation>Een ander programma wijzigde het archief %1 tegelijk. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The archive %1 was moved or deleted while it was open. Put it back, or choose another archive.</source>
        <translation>Het archief %1 is verplaatst of gewist terwijl het open was. Zet het terug, of kies een ander archief.</translation>
    </message>
    <message>
        <source>The database %1 does not answer. Look whether the server runs and the network is there, and try again; nothing that was kept before is lost.</source>
        <translation>De database %1 antwoordt niet. Kijk of de server draait en het netwerk er is, en probeer het opnieuw; niets van wat eerder is bewaard, is verloren.</translation>
    </message>
    <message>
        <source>The server refused the connection to %1. Check user, password and the name of the database, or ask its administrator.</source>
        <translation>De server weigerde de verbinding met %1. Controleer gebruiker, wachtwoord en naam van de database, of vraag de beheerder.</translation>
    </message>
    <message>
        <source>The archive %1 failed with error %2. Nothing that was kept before is lost.</source>
        <translation>Het archief %1 faalde met fout %2. Niets van wat eerder is bewaard, is verloren.</translation>
    </message>
</context>
<context>
    <name>DeviceFiles</name>
    <message>
        <source>Open what is known of the devices</source>
        <translation>Openen wat over de apparaten bekend is</translation>
    </message>
    <message>
        <source>Snapshots and data sheets (%1)</source>
        <translation>Momentopnamen en gegevensbladen (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Node %1 of the trace is known from %2 now.</source>
        <translation>Node %1 van de opname is nu bekend uit %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s) of the trace are known from %1 now.</source>
        <translation>
            <numerusform>%n node van de opname is nu bekend uit %1.</numerusform>
            <numerusform>%n nodes van de opname zijn nu bekend uit %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceIdentity</name>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
</context>
<context>
    <name>DraxelHost</name>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>Kijkt in de CANopen-bus van lichte elektrische voertuigen.</translation>
    </message>
    <message>
        <source>Choose this bus, for example socketcan:can0 or simulated:pedelec.</source>
        <translation>Deze bus kiezen, bijvoorbeeld socketcan:can0 of simulated:pedelec.</translation>
    </message>
    <message>
        <source>Set this bit rate (bit/s) when connecting.</source>
        <translation>Deze bitsnelheid (bit/s) bij het verbinden instellen.</translation>
    </message>
    <message>
        <source>Connect to the bus at once.</source>
        <translation>Meteen met de bus verbinden.</translation>
    </message>
    <message>
        <source>The language, for example de.</source>
        <translation>De taal, bijvoorbeeld nl.</translation>
    </message>
    <message>
        <source>Load the plug-ins of this folder.</source>
        <translation>De plug-ins van deze map laden.</translation>
    </message>
    <message>
        <source>--bitrate needs --bus.</source>
        <translation>--bitrate vereist --bus.</translation>
    </message>
    <message>
        <source>Write the debug lines of plug-ins to the terminal.</source>
        <translation>De debugregels van plug-ins naar de terminal schrijven.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Toont de versie.</translation>
    </message>
    <message>
        <source>What is &quot;%1&quot; for? One file can be shown.</source>
        <translation>Waar is “%1” voor? Er kan één bestand worden getoond.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;. There are: %2.</source>
        <translation>De taal “%1” is er niet. Er zijn: %2.</translation>
    </message>
    <message>
        <source>Show this file: a vehicle (.dxsnap, .dxxml), a support bundle (.zip) or a trace (.log, .asc, .trc, .pcap, .pcapng).</source>
        <translation>Dit bestand tonen: een voertuig (.dxsnap, .dxxml), een supportpakket (.zip) of een opname (.log, .asc, .trc, .pcap, .pcapng).</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <source>What</source>
        <translation>Wat</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Why not</source>
        <translation>Waarom niet</translation>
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
        <translation>Nog %1 gebeurtenissen: de pagina Live heeft ze allemaal.</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 keer)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Wat er gebeurde</translation>
    </message>
</context>
<context>
    <name>EventReading</name>
    <message>
        <source>&quot;%1&quot; is no kind of event</source>
        <translation>&quot;%1&quot; is geen soort gebeurtenis</translation>
    </message>
    <message>
        <source>the time cannot be read</source>
        <translation>de tijd kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>EventView</name>
    <message>
        <source>Save events</source>
        <translation>Gebeurtenissen opslaan</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>Tabel (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle gebeurtenissen</translation>
    </message>
    <message>
        <source>Warnings and faults</source>
        <translation>Waarschuwingen en fouten</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Which events are shown</source>
        <translation>Welke gebeurtenissen worden getoond</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Words of an event, or the number of a node</source>
        <translation>Woorden van een gebeurtenis, of het nummer van een node</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy the selected events, or all that are shown</source>
        <translation>De gekozen gebeurtenissen kopiëren, of alle getoonde</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Save the events that are shown as a table (CSV) or as JSON</source>
        <translation>De getoonde gebeurtenissen als tabel (CSV) of als JSON opslaan</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Show in the &amp;trace</source>
        <translation>In de &amp;opname tonen</translation>
    </message>
</context>
<context>
    <name>EventWords</name>
    <message>
        <source>It is heard: %1.</source>
        <translation>Het is te horen: %1.</translation>
    </message>
    <message>
        <source>It is now %1.</source>
        <translation>Het is nu %1.</translation>
    </message>
    <message>
        <source>It has restarted.</source>
        <translation>Het is opnieuw gestart.</translation>
    </message>
    <message>
        <source>It is silent: its heartbeat has stopped.</source>
        <translation>Het zwijgt: zijn heartbeat is gestopt.</translation>
    </message>
    <message>
        <source>It is back: %1.</source>
        <translation>Het is terug: %1.</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1.</source>
        <translation>NMT-opdracht aan alle nodes: %1.</translation>
    </message>
    <message>
        <source>NMT command: %1.</source>
        <translation>NMT-opdracht: %1.</translation>
    </message>
    <message>
        <source>SDO transfers are aborted one after the other: %1.</source>
        <translation>SDO-overdrachten worden de een na de ander afgebroken: %1.</translation>
    </message>
    <message>
        <source>More events than can be listed one by one.</source>
        <translation>Meer gebeurtenissen dan een voor een kunnen worden vermeld.</translation>
    </message>
    <message>
        <source>The adapter sees no more errors.</source>
        <translation>De adapter ziet geen fouten meer.</translation>
    </message>
    <message>
        <source>The adapter sees errors (warning limit).</source>
        <translation>De adapter ziet fouten (waarschuwingsgrens).</translation>
    </message>
    <message>
        <source>The adapter sees many errors (error-passive).</source>
        <translation>De adapter ziet veel fouten (error-passive).</translation>
    </message>
    <message>
        <source>The adapter has switched itself off the bus (bus-off).</source>
        <translation>De adapter heeft zich van de bus afgeschakeld (bus-off).</translation>
    </message>
    <message>
        <source>Frames were lost: the computer was too slow.</source>
        <translation>Er zijn frames verloren gegaan: de computer was te traag.</translation>
    </message>
    <message>
        <source>The adapter is gone.</source>
        <translation>De adapter is weg.</translation>
    </message>
    <message>
        <source>The adapter is gone: %1</source>
        <translation>De adapter is weg: %1</translation>
    </message>
    <message>
        <source>The adapter is back.</source>
        <translation>De adapter is terug.</translation>
    </message>
    <message>
        <source>Emergency %1h: %2.</source>
        <translation>Emergency %1h: %2.</translation>
    </message>
    <message>
        <source>Emergency %1h: an error is gone.</source>
        <translation>Emergency %1h: een fout is voorbij.</translation>
    </message>
    <message>
        <source>Error register: %1.</source>
        <translation>Foutregister: %1.</translation>
    </message>
    <message>
        <source>The manufacturer&apos;s bytes: %1.</source>
        <translation>Bytes van de fabrikant: %1.</translation>
    </message>
    <message>
        <source>starting (NMT state Boot-up)</source>
        <translation>aan het starten (NMT-status Boot-up)</translation>
    </message>
    <message>
        <source>stopped (NMT state Stopped)</source>
        <translation>stilgezet (NMT-status Stopped)</translation>
    </message>
    <message>
        <source>working (NMT state Operational)</source>
        <translation>in bedrijf (NMT-status Operational)</translation>
    </message>
    <message>
        <source>waiting (NMT state Pre-operational)</source>
        <translation>in afwachting (NMT-status Pre-operational)</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stilzetten</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>naar Pre-operational gaan</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>apparaat resetten</translation>
    </message>
    <message>
        <source>reset its communication</source>
        <translation>communicatie resetten</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>onbekende opdracht %1h</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>Node %1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 keer)</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
    <message>
        <source>note</source>
        <translation>opmerking</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>&quot;%1&quot; was not expected</source>
        <translation>‘%1’ wordt hier niet verwacht</translation>
    </message>
    <message>
        <source>A formula has at most %1 characters</source>
        <translation>Een formule heeft hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>%1, at character %2</source>
        <translation>%1, bij teken %2</translation>
    </message>
    <message>
        <source>There are too many parentheses</source>
        <translation>Er zijn te veel haakjes</translation>
    </message>
    <message>
        <source>Something is missing</source>
        <translation>Er ontbreekt iets</translation>
    </message>
    <message>
        <source>A closing parenthesis is missing</source>
        <translation>Er ontbreekt een sluithaakje</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>‘%1’ is geen getal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no object; one is written like 6040h or 6040h.1</source>
        <translation>‘%1’ is geen object; dat schrijft men als 6040h of 6040h.1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no sub-index; it is a number up to 255, or the name of a loop</source>
        <translation>‘%1’ is geen subindex; dat is een getal tot 255 of de naam van een lus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>‘%1’ is onbekend</translation>
    </message>
    <message>
        <source>There is no function &quot;%1&quot;</source>
        <translation>Er is geen functie ‘%1’</translation>
    </message>
    <message>
        <source>An object alone is wanted, of which all sub-indices are taken</source>
        <translation>Er wordt alleen een object verwacht, waarvan alle subindexen worden genomen</translation>
    </message>
    <message>
        <source>These are too few or too many arguments</source>
        <translation>Dit zijn te weinig of te veel argumenten</translation>
    </message>
</context>
<context>
    <name>FailedObject</name>
    <message>
        <source>No answer</source>
        <translation>Geen antwoord</translation>
    </message>
    <message>
        <source>The request could not be sent</source>
        <translation>Het verzoek kon niet worden verzonden</translation>
    </message>
    <message>
        <source>Node %1, object %2 sub-index %3: %4</source>
        <translation>Node %1, object %2 subindex %3: %4</translation>
    </message>
    <message>
        <source>Another client was using the node</source>
        <translation>Een andere client gebruikte de node</translation>
    </message>
    <message>
        <source>The answers could not be told from late or foreign ones</source>
        <translation>De antwoorden waren niet te onderscheiden van late of vreemde</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Nodes</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Only lines of these nodes: &quot;2, 5-7&quot;</source>
        <translation>Alleen regels van deze nodes: “2, 5-7”</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objecten</translation>
    </message>
    <message>
        <source>Only lines that carry these objects: &quot;6164h.2, 1018h&quot;</source>
        <translation>Alleen regels met deze objecten: “6164h.2, 1018h”</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>Only lines with these words</source>
        <translation>Alleen regels met deze woorden</translation>
    </message>
    <message>
        <source>Only what is &amp;wrong</source>
        <translation>Alleen &amp;wat fout is</translation>
    </message>
    <message>
        <source>Only warnings and faults</source>
        <translation>Alleen waarschuwingen en storingen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>Shows all lines again</source>
        <translation>Toont weer alle regels</translation>
    </message>
</context>
<context>
    <name>FilterInput</name>
    <message>
        <source>Nodes are numbers from 1 to 127: &quot;2, 5-7&quot;.</source>
        <translation>Nodes zijn getallen van 1 tot 127: “2, 5-7”.</translation>
    </message>
    <message>
        <source>Objects are an index in hexadecimal, and a sub-index behind a dot: &quot;6164h.2&quot;.</source>
        <translation>Objecten zijn een index in hexadecimaal, en een subindex achter een punt: “6164h.2”.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Searching</source>
        <translation>Zoekt</translation>
    </message>
    <message>
        <source>Went on from the other end</source>
        <translation>Verdergegaan vanaf het andere einde</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Zoeken (Ctrl+F)</translation>
    </message>
    <message>
        <source>Words of a line that is shown</source>
        <translation>Woorden van een regel die getoond wordt</translation>
    </message>
    <message>
        <source>Find the one before (Shift+F3)</source>
        <translation>Vorige zoeken (Shift+F3)</translation>
    </message>
    <message>
        <source>Find the one before</source>
        <translation>Vorige zoeken</translation>
    </message>
    <message>
        <source>Find the next one (F3)</source>
        <translation>Volgende zoeken (F3)</translation>
    </message>
    <message>
        <source>Find the next one</source>
        <translation>Volgende zoeken</translation>
    </message>
</context>
<context>
    <name>FrameDetails</name>
    <message numerus="yes">
        <source>and %n more frame(s)</source>
        <translation>
            <numerusform>en nog %n frame</numerusform>
            <numerusform>en nog %n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Frame %1</translation>
    </message>
    <message>
        <source>sent by this computer</source>
        <translation>door deze computer verzonden</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>bytes %1 tot %2</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Waar</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Betekenis</translation>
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
        <translation>verzoek om te lezen</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>antwoord op een leesverzoek</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>verzoek om een segment</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>segment van een leesactie</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>verzoek om te schrijven</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>antwoord op een schrijfverzoek</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>segment van een schrijfactie</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>antwoord op een segment van een schrijfactie</translation>
    </message>
    <message>
        <source>request to read in blocks</source>
        <translation>verzoek om in blokken te lezen</translation>
    </message>
    <message>
        <source>answer to a read in blocks</source>
        <translation>antwoord op lezen in blokken</translation>
    </message>
    <message>
        <source>start of the blocks</source>
        <translation>begin van de blokken</translation>
    </message>
    <message>
        <source>acknowledge of a block</source>
        <translation>bevestiging van een blok</translation>
    </message>
    <message>
        <source>end of the blocks</source>
        <translation>einde van de blokken</translation>
    </message>
    <message>
        <source>end of the blocks confirmed</source>
        <translation>einde van de blokken bevestigd</translation>
    </message>
    <message>
        <source>request to write in blocks</source>
        <translation>verzoek om in blokken te schrijven</translation>
    </message>
    <message>
        <source>answer to a write in blocks</source>
        <translation>antwoord op schrijven in blokken</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>afgebroken door de client</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>afgebroken door de server</translation>
    </message>
    <message>
        <source>data</source>
        <translation>gegevens</translation>
    </message>
    <message>
        <source>counter %1</source>
        <translation>teller %1</translation>
    </message>
    <message>
        <source>command: %1</source>
        <translation>commando: %1</translation>
    </message>
    <message>
        <source>all nodes</source>
        <translation>alle nodes</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>time of day: %1</source>
        <translation>tijd: %1</translation>
    </message>
    <message>
        <source>day: %1</source>
        <translation>dag: %1</translation>
    </message>
    <message>
        <source>error code %1h: %2</source>
        <translation>foutcode %1h: %2</translation>
    </message>
    <message>
        <source>error register: %1</source>
        <translation>foutregister: %1</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>geen fout</translation>
    </message>
    <message>
        <source>the device&apos;s own</source>
        <translation>van het apparaat zelf</translation>
    </message>
    <message>
        <source>the beginning of what is missing</source>
        <translation>begin van wat ontbreekt</translation>
    </message>
    <message>
        <source>fills a place</source>
        <translation>vult een plaats</translation>
    </message>
    <message>
        <source>bits %1 to %2: %3</source>
        <translation>bits %1 tot en met %2: %3</translation>
    </message>
    <message>
        <source>not mapped</source>
        <translation>niet toegewezen</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>niet gebruikt</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>object %1</translation>
    </message>
    <message>
        <source>object %1: %2</source>
        <translation>object %1: %2</translation>
    </message>
    <message>
        <source>sub-index %1</source>
        <translation>subindex %1</translation>
    </message>
    <message>
        <source>%1 segments in a block</source>
        <translation>%1 segmenten in een blok</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>waarde: %1</translation>
    </message>
    <message>
        <source>%1 bytes follow</source>
        <translation>%1 bytes volgen</translation>
    </message>
    <message>
        <source>does not say how many bytes follow</source>
        <translation>zegt niet hoeveel bytes volgen</translation>
    </message>
    <message>
        <source>%1, toggle bit %2, the last one</source>
        <translation>%1, toggle-bit %2, het laatste</translation>
    </message>
    <message>
        <source>%1, toggle bit %2</source>
        <translation>%1, toggle-bit %2</translation>
    </message>
    <message>
        <source>segment %1, the last one</source>
        <translation>segment %1, het laatste</translation>
    </message>
    <message>
        <source>segment %1</source>
        <translation>segment %1</translation>
    </message>
    <message>
        <source>has come up to segment %1</source>
        <translation>aangekomen tot en met segment %1</translation>
    </message>
    <message>
        <source>next block: %1 segments</source>
        <translation>volgend blok: %1 segmenten</translation>
    </message>
    <message>
        <source>end of the blocks, %1 bytes of the last segment do not count</source>
        <translation>einde van de blokken, %1 bytes van het laatste segment tellen niet</translation>
    </message>
    <message>
        <source>checksum %1h</source>
        <translation>controlesom %1h</translation>
    </message>
</context>
<context>
    <name>FrameWords</name>
    <message>
        <source>a frame could not be sent in time</source>
        <translation>een frame kon niet op tijd worden verzonden</translation>
    </message>
    <message>
        <source>arbitration lost</source>
        <translation>arbitrage verloren</translation>
    </message>
    <message>
        <source>the CAN chip has trouble</source>
        <translation>de CAN-chip heeft problemen</translation>
    </message>
    <message>
        <source>protocol violated</source>
        <translation>protocol geschonden</translation>
    </message>
    <message>
        <source>the transceiver has trouble</source>
        <translation>de transceiver heeft problemen</translation>
    </message>
    <message>
        <source>nobody acknowledged a frame</source>
        <translation>niemand heeft een frame bevestigd</translation>
    </message>
    <message>
        <source>bus-off: the CAN chip has left the bus</source>
        <translation>bus-off: de CAN-chip heeft de bus verlaten</translation>
    </message>
    <message>
        <source>bus error</source>
        <translation>busfout</translation>
    </message>
    <message>
        <source>the CAN chip was started again</source>
        <translation>de CAN-chip is opnieuw gestart</translation>
    </message>
    <message>
        <source>received frames were lost</source>
        <translation>ontvangen frames gingen verloren</translation>
    </message>
    <message>
        <source>frames to send were lost</source>
        <translation>te verzenden frames gingen verloren</translation>
    </message>
    <message>
        <source>many errors in receiving</source>
        <translation>veel fouten bij het ontvangen</translation>
    </message>
    <message>
        <source>many errors in sending</source>
        <translation>veel fouten bij het verzenden</translation>
    </message>
    <message>
        <source>error-passive in receiving</source>
        <translation>foutpassief bij het ontvangen</translation>
    </message>
    <message>
        <source>error-passive in sending</source>
        <translation>foutpassief bij het verzenden</translation>
    </message>
    <message>
        <source>error-active again</source>
        <translation>weer foutactief</translation>
    </message>
    <message>
        <source>a single bit</source>
        <translation>één bit</translation>
    </message>
    <message>
        <source>the form of a frame</source>
        <translation>de vorm van een frame</translation>
    </message>
    <message>
        <source>bit stuffing</source>
        <translation>bitstuffing</translation>
    </message>
    <message>
        <source>a dominant bit could not be sent</source>
        <translation>een dominant bit kon niet worden verzonden</translation>
    </message>
    <message>
        <source>a recessive bit could not be sent</source>
        <translation>een recessief bit kon niet worden verzonden</translation>
    </message>
    <message>
        <source>overload of the bus</source>
        <translation>overbelasting van de bus</translation>
    </message>
    <message>
        <source>this node announced an error</source>
        <translation>deze node heeft een fout gemeld</translation>
    </message>
    <message>
        <source>in sending</source>
        <translation>bij het verzenden</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>segment van een schrijfactie</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>verzoek om te schrijven</translation>
    </message>
    <message>
        <source>request to read</source>
        <translation>verzoek om te lezen</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>verzoek om een segment</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>afgebroken door de client</translation>
    </message>
    <message>
        <source>request of a block upload</source>
        <translation>verzoek van een blokupload</translation>
    </message>
    <message>
        <source>request of a block download</source>
        <translation>verzoek van een blokdownload</translation>
    </message>
    <message>
        <source>unknown request</source>
        <translation>onbekend verzoek</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>segment van een leesactie</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>antwoord op een segment van een schrijfactie</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>antwoord op een leesverzoek</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>antwoord op een schrijfverzoek</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>afgebroken door de server</translation>
    </message>
    <message>
        <source>answer of a block download</source>
        <translation>antwoord van een blokdownload</translation>
    </message>
    <message>
        <source>answer of a block upload</source>
        <translation>antwoord van een blokupload</translation>
    </message>
    <message>
        <source>unknown answer</source>
        <translation>onbekend antwoord</translation>
    </message>
    <message>
        <source>remote, %1 bytes</source>
        <translation>remote-frame, %1 bytes</translation>
    </message>
    <message>
        <source>error frame: %1</source>
        <translation>foutframe: %1</translation>
    </message>
    <message>
        <source>%1 without any bytes</source>
        <translation>%1 zonder bytes</translation>
    </message>
    <message>
        <source>%1 of a wrong length: %2</source>
        <translation>%1 met een verkeerde lengte: %2</translation>
    </message>
    <message>
        <source>is asked for its state (node guarding)</source>
        <translation>er wordt naar de toestand gevraagd (node guarding)</translation>
    </message>
    <message>
        <source>PDO %1 is asked for (remote frame)</source>
        <translation>PDO %1 wordt opgevraagd (remote-frame)</translation>
    </message>
    <message>
        <source>frame %1 is asked for (remote frame)</source>
        <translation>frame %1 wordt opgevraagd (remote-frame)</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>naar Pre-operational gaan</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>het apparaat resetten</translation>
    </message>
    <message>
        <source>reset the communication</source>
        <translation>de communicatie resetten</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>onbekend commando %1h</translation>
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
        <translation>onbekende toestand %1h</translation>
    </message>
    <message>
        <source>NMT command</source>
        <translation>NMT-commando</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1</source>
        <translation>NMT-commando aan alle nodes: %1</translation>
    </message>
    <message>
        <source>NMT command to node %1: %2</source>
        <translation>NMT-commando aan node %1: %2</translation>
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
        <translation>tijd die er geen is: %1</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tijd</translation>
    </message>
    <message>
        <source>time: %1</source>
        <translation>tijd: %1</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>emergency-bericht</translation>
    </message>
    <message>
        <source>emergency %1h: %2</source>
        <translation>emergency-bericht %1h: %2</translation>
    </message>
    <message>
        <source>error register %1h</source>
        <translation>foutregister %1h</translation>
    </message>
    <message>
        <source>error register %1h (%2)</source>
        <translation>foutregister %1h (%2)</translation>
    </message>
    <message>
        <source>the device&apos;s own bytes %1</source>
        <translation>eigen bytes van het apparaat %1</translation>
    </message>
    <message>
        <source>no bytes</source>
        <translation>geen bytes</translation>
    </message>
    <message>
        <source>PDO %1 to the node, its mapping is not known: %2</source>
        <translation>PDO %1 aan de node, de mapping is niet bekend: %2</translation>
    </message>
    <message>
        <source>PDO %1, its mapping is not known: %2</source>
        <translation>PDO %1, de mapping is niet bekend: %2</translation>
    </message>
    <message>
        <source>SDO</source>
        <translation>SDO</translation>
    </message>
    <message>
        <source>SDO, %1, of no transfer that begins in the trace: %2</source>
        <translation>SDO, %1, van geen overdracht die in de opname begint: %2</translation>
    </message>
    <message>
        <source>heartbeat</source>
        <translation>heartbeat</translation>
    </message>
    <message>
        <source>boot-up: the device has started</source>
        <translation>boot-up: het apparaat is gestart</translation>
    </message>
    <message>
        <source>heartbeat: %1</source>
        <translation>heartbeat: %1</translation>
    </message>
    <message>
        <source>error counters: sending %1, receiving %2</source>
        <translation>foutentellers: verzenden %1, ontvangen %2</translation>
    </message>
    <message>
        <source>no reason told</source>
        <translation>geen reden genoemd</translation>
    </message>
    <message>
        <source>LSS request: %1</source>
        <translation>LSS-verzoek: %1</translation>
    </message>
    <message>
        <source>LSS answer: %1</source>
        <translation>LSS-antwoord: %1</translation>
    </message>
    <message>
        <source>frame %1 without any bytes</source>
        <translation>frame %1 zonder bytes</translation>
    </message>
    <message>
        <source>frame %1: %2</source>
        <translation>frame %1: %2</translation>
    </message>
</context>
<context>
    <name>HealthJudgement</name>
    <message>
        <source>Node %1: %2</source>
        <translation>Node %1: %2</translation>
    </message>
    <message>
        <source>%1 And %2 more.</source>
        <translation>%1 En nog %2.</translation>
    </message>
    <message>
        <source>The bus is used to %1 %, at most to %2 %.</source>
        <translation>De bus is voor %1 % bezet, hoogstens voor %2 %.</translation>
    </message>
    <message numerus="yes">
        <source>%n devices are heard, and nothing is wrong with them.</source>
        <translation>
            <numerusform>%n apparaat is te horen, en er is niets mis mee.</numerusform>
            <numerusform>%n apparaten zijn te horen, en er is niets mis mee.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no errors on the bus.</source>
        <translation>Er zijn geen fouten op de bus.</translation>
    </message>
    <message>
        <source>How much the bus is used is not known, because its bit rate is not.</source>
        <translation>Hoe druk de bus bezet is, is niet bekend, omdat zijn bitsnelheid het niet is.</translation>
    </message>
    <message>
        <source>Not everything could be judged.</source>
        <translation>Niet alles kon worden beoordeeld.</translation>
    </message>
    <message>
        <source>Nobody here can tell of errors.</source>
        <translation>Fouten kan hier niets melden.</translation>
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
        <translation>%1 per seconde, nu %2</translation>
    </message>
    <message>
        <source>%1 a second</source>
        <translation>%1 per seconde</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Start op</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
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
        <translation>goed</translation>
    </message>
    <message>
        <source>many errors (warning limit)</source>
        <translation>veel fouten (waarschuwingsgrens)</translation>
    </message>
    <message>
        <source>too many errors (error-passive)</source>
        <translation>te veel fouten (error-passive)</translation>
    </message>
    <message>
        <source>off the bus (bus-off)</source>
        <translation>van de bus af (bus-off)</translation>
    </message>
    <message>
        <source>not told by the driver</source>
        <translation>niet meegedeeld door het stuurprogramma</translation>
    </message>
    <message>
        <source>NMT commands</source>
        <translation>NMT-opdrachten</translation>
    </message>
    <message>
        <source>SYNC</source>
        <translation>SYNC</translation>
    </message>
    <message>
        <source>Time stamps</source>
        <translation>Tijdstempels</translation>
    </message>
    <message>
        <source>Emergencies</source>
        <translation>Emergency-meldingen</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>Procesgegevens (PDO)</translation>
    </message>
    <message>
        <source>Questions and answers (SDO)</source>
        <translation>Vragen en antwoorden (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>Heartbeats</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>Andere frames</translation>
    </message>
    <message>
        <source>Error frames</source>
        <translation>Foutframes</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Listened for</source>
        <translation>Geluisterd gedurende</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitsnelheid</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>niet bekend</translation>
    </message>
    <message>
        <source>Load, now</source>
        <translation>Belasting, nu</translation>
    </message>
    <message>
        <source>Load, mean</source>
        <translation>Belasting, gemiddeld</translation>
    </message>
    <message>
        <source>Load, busiest second</source>
        <translation>Belasting, drukste seconde</translation>
    </message>
    <message>
        <source>Asked by other tools</source>
        <translation>Door ander gereedschap gevraagd</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>Frames per seconde</translation>
    </message>
    <message>
        <source>Longest row of frames without a gap</source>
        <translation>Langste reeks frames zonder pauze</translation>
    </message>
    <message>
        <source>State of the adapter</source>
        <translation>Toestand van de adapter</translation>
    </message>
    <message>
        <source>Transmit errors (counter)</source>
        <translation>Zendfouten (teller)</translation>
    </message>
    <message>
        <source>Receive errors (counter)</source>
        <translation>Ontvangstfouten (teller)</translation>
    </message>
    <message>
        <source>Reports of lost frames</source>
        <translation>Meldingen van verloren frames</translation>
    </message>
    <message>
        <source>Errors on the bus</source>
        <translation>Fouten op de bus</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Belasting</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Hoort te zijn</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Langste pauze</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Te laat</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>Restarts</source>
        <translation>Herstarts</translation>
    </message>
    <message>
        <source>Last emergency</source>
        <translation>Laatste emergency</translation>
    </message>
    <message>
        <source>SDO requests</source>
        <translation>SDO-vragen</translation>
    </message>
    <message>
        <source>SDO fastest</source>
        <translation>SDO snelste</translation>
    </message>
    <message>
        <source>SDO median</source>
        <translation>SDO mediaan</translation>
    </message>
    <message>
        <source>SDO 95 %</source>
        <translation>SDO 95 %</translation>
    </message>
    <message>
        <source>SDO slowest</source>
        <translation>SDO traagste</translation>
    </message>
    <message>
        <source>SDO unanswered</source>
        <translation>SDO onbeantwoord</translation>
    </message>
    <message>
        <source>SDO aborts</source>
        <translation>SDO-afbrekingen</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>stil</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>About Draxel</source>
        <translation>Over Draxel</translation>
    </message>
    <message>
        <source>Draxel %1</source>
        <translation>Draxel %1</translation>
    </message>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>Kijkt in de CANopen-bus van lichte elektrische voertuigen.</translation>
    </message>
    <message>
        <source>Licence: MIT. You may use, change and pass it on freely; it comes without warranty.</source>
        <translation>Licentie: MIT. U mag het programma vrij gebruiken, wijzigen en doorgeven; het wordt zonder garantie geleverd.</translation>
    </message>
    <message>
        <source>Qt version: %1</source>
        <translation>Qt-versie: %1</translation>
    </message>
    <message>
        <source>Plug-ins: %1</source>
        <translation>Plug-ins: %1</translation>
    </message>
    <message>
        <source>Key list</source>
        <translation>Sneltoetsen</translation>
    </message>
</context>
<context>
    <name>HostMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open saved file...</source>
        <translation>Opgeslagen bestand &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>B&amp;us</source>
        <translation>B&amp;us</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Verbinding ver&amp;breken</translation>
    </message>
    <message>
        <source>Re&amp;fresh interfaces</source>
        <translation>&amp;Interfaces opnieuw zoeken</translation>
    </message>
    <message>
        <source>&amp;Read all data</source>
        <translation>&amp;Alle gegevens lezen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel read</source>
        <translation>Lezen a&amp;fbreken</translation>
    </message>
    <message>
        <source>&amp;Patience with slow nodes...</source>
        <translation>&amp;Geduld met trage nodes...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Indeling herstellen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Key list</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;About Draxel</source>
        <translation>&amp;Over Draxel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>%1 (no font for it is installed)</source>
        <translation>%1 (geen lettertype ervoor geïnstalleerd)</translation>
    </message>
    <message>
        <source>Open re&amp;cent file</source>
        <translation>Re&amp;cent bestand openen</translation>
    </message>
    <message>
        <source>Save &amp;PDF report</source>
        <translation>&amp;PDF-rapport opslaan</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>&amp;Check-up page</source>
        <translation>Pagina &amp;Controle</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archief</translation>
    </message>
    <message>
        <source>&amp;Live</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>Op&amp;name</translation>
    </message>
    <message>
        <source>Save support &amp;bundle...</source>
        <translation>Supportpa&amp;kket opslaan...</translation>
    </message>
</context>
<context>
    <name>JsonDocument</name>
    <message>
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>More than %1 MB: far too much.</source>
        <translation>Meer dan %1 MB: veel te veel.</translation>
    </message>
</context>
<context>
    <name>JsonObject</name>
    <message>
        <source>An object, {...}, is wanted.</source>
        <translation>Een object, {...}, wordt verwacht.</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2 is wanted.</source>
        <translation>Een geheel getal van %1 tot %2 wordt verwacht.</translation>
    </message>
    <message>
        <source>A number is wanted.</source>
        <translation>Een getal wordt verwacht.</translation>
    </message>
    <message>
        <source>A text is wanted.</source>
        <translation>Een tekst wordt verwacht.</translation>
    </message>
    <message>
        <source>This text is too long.</source>
        <translation>Deze tekst is te lang.</translation>
    </message>
    <message>
        <source>true or false is wanted.</source>
        <translation>true of false wordt verwacht.</translation>
    </message>
    <message>
        <source>This is missing.</source>
        <translation>Dit ontbreekt.</translation>
    </message>
    <message>
        <source>A list, [...], is wanted.</source>
        <translation>Een lijst, [...], wordt verwacht.</translation>
    </message>
</context>
<context>
    <name>KindMenu</name>
    <message>
        <source>Commands (NMT)</source>
        <translation>Opdrachten (NMT)</translation>
    </message>
    <message>
        <source>Synchronisation (SYNC)</source>
        <translation>Synchronisatie (SYNC)</translation>
    </message>
    <message>
        <source>Time (TIME)</source>
        <translation>Tijd (TIME)</translation>
    </message>
    <message>
        <source>Emergencies (EMCY)</source>
        <translation>Noodmeldingen (EMCY)</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>Procesdata (PDO)</translation>
    </message>
    <message>
        <source>Objects read and written (SDO)</source>
        <translation>Gelezen en geschreven objecten (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>Heartbeats</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>Andere frames</translation>
    </message>
    <message>
        <source>Errors of the bus</source>
        <translation>Fouten van de bus</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle soorten</translation>
    </message>
    <message numerus="yes">
        <source>%n kind(s)</source>
        <translation>
            <numerusform>%n soort</numerusform>
            <numerusform>%n soorten</numerusform>
        </translation>
    </message>
    <message>
        <source>Which kinds of frames are shown</source>
        <translation>Welke soorten frames getoond worden</translation>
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
        <translation>Er is nog niets gehoord.</translation>
    </message>
    <message>
        <source>Bus load</source>
        <translation>Busbelasting</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>Node %1: %2</translation>
    </message>
</context>
<context>
    <name>LiveFile</name>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>All &amp;numbers...</source>
        <translation>&amp;Alle getallen...</translation>
    </message>
    <message>
        <source>Loads, frames, heartbeats and answering times of the bus and each device</source>
        <translation>Belasting, frames, heartbeats en antwoordtijden van de bus en elk apparaat</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is heard on it is shown here. Listening sends nothing.</source>
        <translation>Verbind een bus (Ctrl+K): hier verschijnt wat erop te horen is. Luisteren verzendt niets.</translation>
    </message>
</context>
<context>
    <name>LiveQuestions</name>
    <message>
        <source>Connect a bus first.</source>
        <translation>Verbind eerst een bus.</translation>
    </message>
    <message>
        <source>A check-up is running.</source>
        <translation>Er loopt een controle.</translation>
    </message>
    <message>
        <source>The overview is reading.</source>
        <translation>Het overzicht is aan het lezen.</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>Er is nog geen apparaat gehoord.</translation>
    </message>
    <message>
        <source>%1 devices were asked, %2 values are known now.</source>
        <translation>%1 apparaten zijn gevraagd, %2 waarden zijn nu bekend.</translation>
    </message>
    <message>
        <source>Could not be asked: node %1.</source>
        <translation>Konden niet worden gevraagd: node %1.</translation>
    </message>
    <message>
        <source>No device answers.</source>
        <translation>Geen enkel apparaat antwoordt.</translation>
    </message>
    <message>
        <source>These devices answer: node %1.</source>
        <translation>Deze apparaten antwoorden: node %1.</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>Node %1, PDO %2: %3</source>
        <translation>Node %1, PDO %2: %3</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: PDO %3 of node %4 has the same identifier.</source>
        <translation>Node %1, PDO %2: PDO %3 van node %4 heeft dezelfde identifier.</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: frames that are shorter than its mapping: %3.</source>
        <translation>Node %1, PDO %2: frames die korter zijn dan de mapping: %3.</translation>
    </message>
    <message>
        <source>its mapping is not known.</source>
        <translation>de mapping is niet bekend.</translation>
    </message>
    <message>
        <source>it tells its object in each frame (MPDO), which is not decoded.</source>
        <translation>het noemt zijn object in elk frame (MPDO), wat niet wordt gedecodeerd.</translation>
    </message>
    <message>
        <source>its mapping tells more than 64 objects.</source>
        <translation>de mapping noemt meer dan 64 objecten.</translation>
    </message>
    <message>
        <source>its mapping tells more objects than there are.</source>
        <translation>de mapping noemt meer objecten dan er zijn.</translation>
    </message>
    <message>
        <source>its mapping has an object without a length.</source>
        <translation>de mapping heeft een object zonder lengte.</translation>
    </message>
    <message>
        <source>its mapping is longer than a frame.</source>
        <translation>de mapping is langer dan een frame.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 has no window.</source>
        <translation>%1 heeft geen venster.</translation>
    </message>
    <message>
        <source>No plug-in is loaded. Put one into the folder &quot;plugins&quot; beside the program and start it again.</source>
        <translation>Er is geen plug-in geladen. Zet er een in de map “plugins” naast het programma en start het opnieuw.</translation>
    </message>
    <message>
        <source>Which interface is meant? Choose one, or type its name, and connect again.</source>
        <translation>Welke interface wordt bedoeld? Kies er een, of typ de naam, en maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Meldingen</translation>
    </message>
    <message>
        <source>The settings cannot be kept: the file %1 cannot be written.</source>
        <translation>De instellingen kunnen niet worden bewaard: het bestand %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>&amp;Read anyway</source>
        <translation>&amp;Toch lezen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the file.</source>
        <translation>Er loopt een controle. Wacht op het einde of breek af (Esc) en open dan het bestand.</translation>
    </message>
    <message>
        <source>Check-up finished. %1</source>
        <translation>Controle klaar. %1</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the visit.</source>
        <translation>Er loopt een controle. Wacht op het einde of breek af (Esc) en open dan het bezoek.</translation>
    </message>
    <message>
        <source>The read waits on this computer for the archive: %1</source>
        <translation>Het gelezene wacht op deze computer op het archief: %1</translation>
    </message>
    <message>
        <source>The read could not be kept, save it as a file: %1</source>
        <translation>Het gelezene kon niet worden bewaard, sla het op als bestand: %1</translation>
    </message>
    <message>
        <source>The archive cannot be opened: %1</source>
        <translation>Het archief kan niet worden geopend: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) that had waited are in the archive now.</source>
        <translation>
            <numerusform>%n bezoek dat wachtte, staat nu in het archief.</numerusform>
            <numerusform>%n bezoeken die wachtten, staan nu in het archief.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check-up (%1 %)</source>
        <translation>Controle (%1 %)</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>A check-up is using the bus. Wait for its end or cancel it (Esc), then read again.</source>
        <translation>Een controle gebruikt de bus. Wacht op het einde of breek af (Esc) en lees dan opnieuw.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>All that can be opened (%1)</source>
        <translation>Alles wat geopend kan worden (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The events of the bundle are not shown while a bus is connected. Disconnect it and open the bundle again.</source>
        <translation>De gebeurtenissen van het pakket worden niet getoond zolang een bus verbonden is. Verbreek de verbinding en open het pakket opnieuw.</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>een onbekend programma</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2. Serial numbers and names are masked.</source>
        <translation>Dit is een supportpakket van %1, gemaakt op %2. Serienummers en namen zijn gemaskeerd.</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2.</source>
        <translation>Dit is een supportpakket van %1, gemaakt op %2.</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>Opname %1</translation>
    </message>
    <message>
        <source>Another vehicle is connected than the one that was shown (node %1). The check-up has begun anew.</source>
        <translation>Er is een ander voertuig verbonden dan het getoonde (node %1). De controle is opnieuw begonnen.</translation>
    </message>
    <message>
        <source>There is another device than before on node %1; it was read anew.</source>
        <translation>Op node %1 zit een ander apparaat dan eerder; het is opnieuw gelezen.</translation>
    </message>
    <message>
        <source>Visits that wait on this computer cannot be delivered to the archive: %1</source>
        <translation>Bezoeken die op deze computer wachten, kunnen niet aan het archief worden geleverd: %1</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 keer)</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Messages</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy the selected messages, or all of them</source>
        <translation>De geselecteerde of alle meldingen kopiëren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Remove all messages</source>
        <translation>Alle meldingen verwijderen</translation>
    </message>
</context>
<context>
    <name>NotesDialog</name>
    <message>
        <source>About this visit</source>
        <translation>Over dit bezoek</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Voertuig:</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>&amp;Klant:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Technicus:</translation>
    </message>
    <message>
        <source>&amp;Odometer:</source>
        <translation>Kilometer&amp;stand:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notitie:</translation>
    </message>
</context>
<context>
    <name>NumbersDialog</name>
    <message>
        <source>All numbers of the bus</source>
        <translation>Alle getallen van de bus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>&amp;Alles kopiëren</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Bevindingen</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Wat</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Ernst</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>Wat is gevonden</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Wat te doen</translation>
    </message>
</context>
<context>
    <name>ObjectChange</name>
    <message>
        <source>%1: %2 was %3, is %4: the software was changed.</source>
        <translation>%1: %2 was %3, is %4: de software is gewijzigd.</translation>
    </message>
    <message>
        <source>%1: %2 fell from %3 to %4: it was reset, or the device repaired.</source>
        <translation>%1: %2 daalde van %3 naar %4: het is gereset, of het apparaat is gerepareerd.</translation>
    </message>
    <message>
        <source>%1: %2 rose from %3 to %4.</source>
        <translation>%1: %2 steeg van %3 naar %4.</translation>
    </message>
    <message>
        <source>%1: %2 was %3, is %4.</source>
        <translation>%1: %2 was %3, is nu %4.</translation>
    </message>
    <message>
        <source>%1: %2 could not be read this time. %3</source>
        <translation>%1: %2 kon deze keer niet worden gelezen. %3</translation>
    </message>
    <message>
        <source>%1: %2 could be read this time. Before: %3</source>
        <translation>%1: %2 kon deze keer worden gelezen. Eerder: %3</translation>
    </message>
    <message>
        <source>%1: %2 is new.</source>
        <translation>%1: %2 is nieuw.</translation>
    </message>
    <message>
        <source>%1: %2 is not there any more.</source>
        <translation>%1: %2 is er niet meer.</translation>
    </message>
</context>
<context>
    <name>OrdinaryFile</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 is geen bestand.</translation>
    </message>
</context>
<context>
    <name>PatienceDialog</name>
    <message>
        <source>Patience with slow nodes</source>
        <translation>Geduld met trage nodes</translation>
    </message>
    <message>
        <source>How long to wait for a node&apos;s answer before it counts as silent. Every repeat waits twice as long as the try before it.</source>
        <translation>Hoe lang op het antwoord van een node wordt gewacht voordat die als stil geldt. Elke herhaling wacht twee keer zo lang als de poging ervoor.</translation>
    </message>
    <message>
        <source>&amp;Time-out:</source>
        <translation>&amp;Wachttijd:</translation>
    </message>
    <message>
        <source>&amp;Repeats:</source>
        <translation>&amp;Herhalingen:</translation>
    </message>
    <message>
        <source>Nodes with a patience of their &amp;own:</source>
        <translation>Nodes met &amp;eigen geduld:</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Wachttijd</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhalingen</translation>
    </message>
    <message>
        <source>&amp;Add node</source>
        <translation>Node &amp;toevoegen</translation>
    </message>
    <message>
        <source>Re&amp;move node</source>
        <translation>Node &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standaardwaarden</translation>
    </message>
</context>
<context>
    <name>PdoWords</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>PDO %1, too short for its mapping: %2</source>
        <translation>PDO %1, te kort voor de mapping: %2</translation>
    </message>
    <message>
        <source>PDO %1: %2</source>
        <translation>PDO %1: %2</translation>
    </message>
    <message>
        <source>PDO %1 to the node: %2</source>
        <translation>PDO %1 aan de node: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackAddress</name>
    <message>
        <source>a number from 0.01 to 1000, &quot;max&quot; or &quot;step&quot;</source>
        <translation>een getal van 0.01 tot 1000, ‘max’ of ‘step’</translation>
    </message>
    <message>
        <source>&quot;nearest&quot; or &quot;past&quot;</source>
        <translation>‘nearest’ of ‘past’</translation>
    </message>
    <message>
        <source>the name of a channel of the trace</source>
        <translation>de naam van een kanaal van de opname</translation>
    </message>
    <message>
        <source>&quot;yes&quot; or &quot;no&quot;</source>
        <translation>‘yes’ of ‘no’</translation>
    </message>
    <message>
        <source>Playing back has no setting &quot;%1&quot;. There are: %2.</source>
        <translation>Het afspelen heeft geen instelling ‘%1’. Er zijn: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes %2, not &quot;%3&quot;.</source>
        <translation>‘%1’ neemt %2, niet ‘%3’.</translation>
    </message>
</context>
<context>
    <name>PlaybackBar</name>
    <message>
        <source>Next frame</source>
        <translation>Volgend frame</translation>
    </message>
    <message>
        <source>Play one frame and pause</source>
        <translation>Eén frame afspelen en pauzeren</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Play the trace from the beginning when it is over</source>
        <translation>De opname vanaf het begin afspelen als die voorbij is</translation>
    </message>
    <message>
        <source>without pauses</source>
        <translation>zonder pauzes</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Opnieuw afspelen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <translation>%1, frame %2 van %3</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>Gepauzeerd bij %1</translation>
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
        <translation>Afgelopen. Speel opnieuw af om apparaten uit te lezen.</translation>
    </message>
    <message>
        <source>So many times as fast as it was recorded</source>
        <translation>Zoveel keer zo snel als er is opgenomen</translation>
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
        <translation>Hoeveel van de tijd wordt getoond</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Holds the plot; the values are still collected. Drag to see a part, turn the wheel to see more or less, double-click to follow again.</source>
        <translation>Zet de grafiek stil; de waarden worden nog verzameld. Sleep om een deel te zien, draai het wiel om meer of minder te zien, dubbelklik om weer te volgen.</translation>
    </message>
    <message>
        <source>Tick values in the watch list: they are plotted here.</source>
        <translation>Vink waarden in de volglijst aan: ze worden hier getekend.</translation>
    </message>
</context>
<context>
    <name>PluginLibrary</name>
    <message>
        <source>The file %1 is no plug-in: %2</source>
        <translation>Het bestand %1 is geen plug-in: %2</translation>
    </message>
    <message>
        <source>The library %1 is a plug-in for another program.</source>
        <translation>De bibliotheek %1 is een plug-in voor een ander programma.</translation>
    </message>
    <message>
        <source>The plug-in %1 cannot be loaded: %2</source>
        <translation>De plug-in %1 kan niet worden geladen: %2</translation>
    </message>
    <message>
        <source>The plug-in %1 was made for another version of this program (it does not know the interface %2).</source>
        <translation>De plug-in %1 is voor een andere versie van dit programma gemaakt (hij kent de interface %2 niet).</translation>
    </message>
</context>
<context>
    <name>PluginSession</name>
    <message>
        <source>There is no plug-in in the folder %1.</source>
        <translation>Er is geen plug-in in de map %1.</translation>
    </message>
</context>
<context>
    <name>ReadWords</name>
    <message>
        <source>Read finished. Nodes: %1, %2.</source>
        <translation>Lezen voltooid. Nodes: %1, %2.</translation>
    </message>
    <message>
        <source>values: %1, objects not there: %2, failed: %3</source>
        <translation>waarden: %1, ontbrekende objecten: %2, mislukt: %3</translation>
    </message>
    <message>
        <source>Nothing was read, because the bus was lost: %1</source>
        <translation>Er is niets gelezen, omdat de bus is weggevallen: %1</translation>
    </message>
    <message>
        <source>Nothing was read, because you disconnected.</source>
        <translation>Er is niets gelezen, omdat u de verbinding hebt verbroken.</translation>
    </message>
    <message>
        <source>The read was cancelled by the user.</source>
        <translation>Het lezen is door de gebruiker afgebroken.</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard. Is the vehicle switched on, and does node 1 send a heartbeat?</source>
        <translation>Er is niets gelezen, omdat node 1, de buscontroller, niet is gehoord. Staat het voertuig aan, en verzendt node 1 een heartbeat?</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus was lost: %5 Values read until then: %4.</source>
        <translation>Het lezen stopte bij node %1, object %2 subindex %3, omdat de bus is weggevallen: %5 Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because you disconnected. Values read until then: %4.</source>
        <translation>Het lezen stopte bij node %1, object %2 subindex %3, omdat u de verbinding hebt verbroken. Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>The read was cancelled by the user at node %1, object %2 sub-index %3. Values read until then: %4.</source>
        <translation>Het lezen is door de gebruiker afgebroken bij node %1, object %2 subindex %3. Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the request could not be sent: the bus is overloaded, or nobody acknowledges. Values read until then: %4.</source>
        <translation>Het lezen stopte bij node %1, object %2 subindex %3, omdat het verzoek niet kon worden verzonden: de bus is overbelast, of niemand bevestigt. Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node is in the state Stopped and answers no SDO. Values read until then: %4.</source>
        <translation>Het lezen stopte bij node %1, object %2 subindex %3, omdat de node in de toestand Stopped is en geen SDO beantwoordt. Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node keeps restarting. Look at its supply. Values read until then: %4.</source>
        <translation>Het lezen stopte bij node %1, object %2 subindex %3, omdat de node steeds opnieuw start. Controleer zijn voeding. Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because it did not answer. Values read until then: %4.</source>
        <translation>Het lezen stopte bij node %1, object %2 subindex %3, omdat deze niet antwoordde. Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>Another client is reading node %1. Objects of it may take long or fail; end the other program, or take its adapter off the bus.</source>
        <translation>Een andere client leest node %1. Objecten ervan kunnen lang duren of mislukken; sluit het andere programma, of haal zijn adapter van de bus.</translation>
    </message>
    <message>
        <source>Reading node %1 (%2 of %3), object %4 ...</source>
        <translation>Node %1 (%2 van %3), object %4 lezen ...</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>nog %1 s</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>nog %1 min</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 en nog %2</translation>
    </message>
    <message>
        <source>Not read from node %1: %2. %3.</source>
        <translation>Niet gelezen van node %1: %2. %3.</translation>
    </message>
    <message>
        <source>The bus was full while nodes were looked for, so nodes may be missing. Find out who sends so much, and read again.</source>
        <translation>De bus was vol terwijl nodes werden gezocht, dus er kunnen nodes ontbreken. Zoek uit wie zoveel verzendt en lees opnieuw.</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard: the bus is full, and the node&apos;s heartbeat may find no room on it. Find out who sends so much, and read again.</source>
        <translation>Er is niets gelezen, omdat node 1, de buscontroller, niet is gehoord: de bus is vol en de heartbeat van de node vindt er mogelijk geen plaats op. Zoek uit wie zoveel verzendt en lees opnieuw.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus is full, and the node&apos;s answer may find no room on it. Find out who sends so much, and read again. Values read until then: %4.</source>
        <translation>Het lezen stopte bij node %1, object %2 subindex %3, omdat de bus vol is en het antwoord van de node er mogelijk geen plaats op vindt. Zoek uit wie zoveel verzendt en lees opnieuw. Tot dan gelezen waarden: %4.</translation>
    </message>
    <message>
        <source>Nothing was read, because a check-up is using the bus. Wait for its end or cancel it, then read again.</source>
        <translation>Er is niets gelezen, omdat een controle de bus gebruikt. Wacht op het einde of breek hem af en lees dan opnieuw.</translation>
    </message>
    <message>
        <source>Nothing is known of node %1: requests or answers found no room on the bus. It is overloaded, or nobody acknowledges; scan again when it is quieter.</source>
        <translation>Over node %1 is niets bekend: verzoeken of antwoorden vonden geen plaats op de bus. Hij is overbelast, of niemand bevestigt; zoek opnieuw als het rustiger is.</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <source>No new report was written over it.</source>
        <translation>Er is geen nieuw rapport overheen geschreven.</translation>
    </message>
    <message>
        <source>No report was written to %1.</source>
        <translation>Er is geen rapport naar %1 geschreven.</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translation>Rapport opgeslagen: %1</translation>
    </message>
    <message>
        <source>Report saved: %1. The earlier one is kept as &quot;%2&quot;.</source>
        <translation>Rapport opgeslagen: %1. Het vorige is bewaard als “%2”.</translation>
    </message>
    <message>
        <source>The earlier report could not be kept: %1 cannot be written (%2).</source>
        <translation>Het vorige rapport kon niet worden bewaard: %1 kan niet worden geschreven (%2).</translation>
    </message>
</context>
<context>
    <name>RuleReading</name>
    <message>
        <source>These are no rules.</source>
        <translation>Dit zijn geen regels.</translation>
    </message>
    <message>
        <source>These rules are for a newer program.</source>
        <translation>Deze regels zijn voor een nieuwer programma.</translation>
    </message>
    <message>
        <source>%1 (rule &quot;%2&quot;)</source>
        <translation>%1 (regel ‘%2’)</translation>
    </message>
    <message>
        <source>A table has at most %1 words.</source>
        <translation>Een tabel heeft hoogstens %1 woorden.</translation>
    </message>
    <message>
        <source>Noise cannot be negative.</source>
        <translation>Ruis kan niet negatief zijn.</translation>
    </message>
    <message>
        <source>This is lower than the first one.</source>
        <translation>Dit is lager dan de eerste.</translation>
    </message>
    <message>
        <source>A number, or one like &quot;2310h&quot;, is wanted.</source>
        <translation>Er wordt een getal of iets als &quot;2310h&quot; verwacht.</translation>
    </message>
    <message>
        <source>One of these words is wanted: %1.</source>
        <translation>Een van deze woorden wordt verwacht: %1.</translation>
    </message>
    <message>
        <source>A name of small letters, digits and - is wanted.</source>
        <translation>Er wordt een naam van kleine letters, cijfers en - verwacht.</translation>
    </message>
    <message>
        <source>A rule has at most two loops.</source>
        <translation>Een regel heeft hoogstens twee lussen.</translation>
    </message>
    <message>
        <source>A loop runs from a lower to a higher number, %1 at most.</source>
        <translation>Een lus loopt van een lager naar een hoger getal, hoogstens %1.</translation>
    </message>
    <message>
        <source>A loop is written &quot;s in 6040h&quot;, &quot;b in 0 to 15&quot; or &quot;p in 6165h to 6174h&quot;.</source>
        <translation>Een lus schrijft men als &quot;s in 6040h&quot;, &quot;b in 0 to 15&quot; of &quot;p in 6165h to 6174h&quot;.</translation>
    </message>
    <message>
        <source>A severity is missing.</source>
        <translation>De ernst ontbreekt.</translation>
    </message>
    <message>
        <source>1 to %1 cases are wanted.</source>
        <translation>Er worden 1 tot %1 gevallen verwacht.</translation>
    </message>
    <message>
        <source>The sentence that says what was found is missing.</source>
        <translation>De zin die zegt wat er is gevonden, ontbreekt.</translation>
    </message>
    <message>
        <source>The condition is missing.</source>
        <translation>De voorwaarde ontbreekt.</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>Een tekst is geen getal</translation>
    </message>
    <message>
        <source>The English text, &quot;en&quot;, is missing.</source>
        <translation>De Engelse tekst, &quot;en&quot;, ontbreekt.</translation>
    </message>
    <message>
        <source>There is no rule of this name before it, to be switched off.</source>
        <translation>Ervoor is er geen regel met deze naam die kan worden uitgeschakeld.</translation>
    </message>
    <message>
        <source>A rule of the vehicle has no objects.</source>
        <translation>Een regel van het voertuig heeft geen objecten.</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Er is geen map %1.</translation>
    </message>
    <message>
        <source>The folder %1 has more than %2 files; the others are left out.</source>
        <translation>De map %1 heeft meer dan %2 bestanden; de andere worden weggelaten.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation>Het bestand is groter dan %1 bytes.</translation>
    </message>
    <message>
        <source>%1: There are more than %2 rules; this file&apos;s others are left out.</source>
        <translation>%1: er zijn meer dan %2 regels; de andere van dit bestand worden weggelaten.</translation>
    </message>
</context>
<context>
    <name>SavedVehicle</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a vehicle.</source>
        <translation>Het bestand %1 is veel te groot voor een voertuig.</translation>
    </message>
    <message>
        <source>no good snapshot: %1</source>
        <translation>geen bruikbare momentopname: %1</translation>
    </message>
    <message>
        <source>neither a snapshot nor an exchange file: %1</source>
        <translation>noch een momentopname noch een uitwisselingsbestand: %1</translation>
    </message>
    <message>
        <source>The file %1 is %2</source>
        <translation>Het bestand %1 is %2</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Lowest %1 (cell %2), highest %3 (cell %4), difference %5 mV.</source>
        <translation>Laagste %1 (cel %2), hoogste %3 (cel %4), verschil %5 mV.</translation>
    </message>
    <message>
        <source>The battery allows %1 to %2 (dashed lines).</source>
        <translation>De accu staat %1 tot %2 toe (stippellijnen).</translation>
    </message>
    <message>
        <source>The battery allows up to %1 (dashed line).</source>
        <translation>De accu staat hoogstens %1 toe (stippellijn).</translation>
    </message>
    <message>
        <source>The battery allows no less than %1 (dashed line).</source>
        <translation>De accu staat minstens %1 toe (stippellijn).</translation>
    </message>
    <message>
        <source>The battery names no limits.</source>
        <translation>De accu noemt geen grenzen.</translation>
    </message>
    <message>
        <source>Outside of that: cell %1.</source>
        <translation>Daarbuiten: cel %1.</translation>
    </message>
    <message>
        <source>Not read: cell %1.</source>
        <translation>Niet gelezen: cel %1.</translation>
    </message>
    <message>
        <source>%1 on %2, %3 on %4.</source>
        <translation>%1 op %2, %3 op %4.</translation>
    </message>
    <message>
        <source>What to do:</source>
        <translation>Wat te doen:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>revision %1</source>
        <translation>revisie %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>less than 1 ms</source>
        <translation>minder dan 1 ms</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Naam van het apparaat</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Onderdeelnummer</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversie</translation>
    </message>
    <message>
        <source>Answers after</source>
        <translation>Antwoordt na</translation>
    </message>
    <message>
        <source>Data sheet</source>
        <translation>Gegevensblad</translation>
    </message>
    <message>
        <source>%1, pack %2</source>
        <translation>%1, pack %2</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>Celspanningen</translation>
    </message>
    <message>
        <source>State of health over the visits</source>
        <translation>Gezondheid over de bezoeken</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>The device does not say who it is.</source>
        <translation>Het apparaat zegt niet wie het is.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Componenten</translation>
    </message>
    <message>
        <source>No component was heard.</source>
        <translation>Er is geen component gehoord.</translation>
    </message>
    <message>
        <source>Component by component</source>
        <translation>De componenten één voor één</translation>
    </message>
    <message>
        <source>Everything that the devices have</source>
        <translation>Alles wat de apparaten hebben</translation>
    </message>
    <message>
        <source>Quick: the most important values</source>
        <translation>Snel: de belangrijkste waarden</translation>
    </message>
    <message>
        <source>Taken from an exchange file</source>
        <translation>Uit een uitwisselingsbestand</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fouten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n waarschuwing</numerusform>
            <numerusform>%n waarschuwingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n opmerking</numerusform>
            <numerusform>%n opmerkingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not fully checked</source>
        <translation>
            <numerusform>%n component niet volledig gecontroleerd</numerusform>
            <numerusform>%n componenten niet volledig gecontroleerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>Wat gelezen is</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitsnelheid</translation>
    </message>
    <message>
        <source>Read with</source>
        <translation>Gelezen met</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Aantekeningen</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>In orde</translation>
    </message>
    <message>
        <source>In order, with notes</source>
        <translation>In orde, met opmerkingen</translation>
    </message>
    <message>
        <source>Not everything could be checked</source>
        <translation>Niet alles kon worden gecontroleerd</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Vraagt aandacht</translation>
    </message>
    <message>
        <source>Faults were found</source>
        <translation>Er zijn fouten gevonden</translation>
    </message>
    <message>
        <source>Nothing was found, and all components were checked.</source>
        <translation>Er is niets gevonden, en alle componenten zijn gecontroleerd.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicerapport</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Niet gecontroleerd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verplaatst</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>Vaste gegevens</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Bevinding</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Hiaat</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Wat</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Verandering</translation>
    </message>
    <message>
        <source>What was found, and what to do</source>
        <translation>Wat is gevonden en wat te doen</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>Er is niets gevonden.</translation>
    </message>
    <message>
        <source>It could not be checked.</source>
        <translation>Het kon niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>What could not be checked</source>
        <translation>Wat niet kon worden gecontroleerd</translation>
    </message>
    <message>
        <source>What has changed since %1</source>
        <translation>Wat er veranderd is sinds: %1</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Er is niets veranderd.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more change(s).</source>
        <translation>
            <numerusform>En nog %n verandering.</numerusform>
            <numerusform>En nog %n veranderingen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Waarom</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Welke</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>What was not read</source>
        <translation>Wat niet gelezen is</translation>
    </message>
    <message>
        <source>Everything that was asked for was answered.</source>
        <translation>Alles wat gevraagd is, is beantwoord.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Het bewijs</translation>
    </message>
    <message>
        <source>This report was made from a snapshot, a file that holds everything that the devices answered. Its fingerprint (SHA-256) is:</source>
        <translation>Dit rapport is gemaakt van een momentopname, een bestand met alles wat de apparaten hebben geantwoord. De vingerafdruk (SHA-256) is:</translation>
    </message>
    <message>
        <source>To see whether a snapshot is the one of this report, compare: &quot;sha256sum FILE.dxsnap&quot; on Linux, &quot;certutil -hashfile FILE.dxsnap SHA256&quot; on Windows.</source>
        <translation>Om te zien of een momentopname die van dit rapport is, vergelijkt u: &quot;sha256sum BESTAND.dxsnap&quot; op Linux, &quot;certutil -hashfile BESTAND.dxsnap SHA256&quot; op Windows.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a date is written, with the letters of QLocale::toString(): 3 September 2026</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <extracomment>Date, time of the day, time zone</extracomment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (node %2)</source>
        <translation>%1 (node %2)</translation>
    </message>
    <message>
        <source>State of charge</source>
        <translation>Laadtoestand</translation>
    </message>
    <message>
        <source>State of health</source>
        <translation>Gezondheid</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Temperature of the electronics</source>
        <translation>Temperatuur van de elektronica</translation>
    </message>
    <message>
        <source>Temperature of the battery</source>
        <translation>Temperatuur van de accu</translation>
    </message>
    <message>
        <source>Temperature around</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Resterende energie</translation>
    </message>
    <message>
        <source>Energy when full</source>
        <translation>Energie als de accu vol is</translation>
    </message>
    <message>
        <source>Energy when new</source>
        <translation>Energie als nieuw</translation>
    </message>
    <message>
        <source>Number of cells</source>
        <translation>Aantal cellen</translation>
    </message>
    <message>
        <source>Cycles of its lifetime</source>
        <translation>Cycli van de levensduur</translation>
    </message>
    <message>
        <source>Discharges so far</source>
        <translation>Ontladingen tot nu toe</translation>
    </message>
    <message>
        <source>Charges so far</source>
        <translation>Ladingen tot nu toe</translation>
    </message>
    <message>
        <source>Deep discharges</source>
        <translation>Diepe ontladingen</translation>
    </message>
    <message>
        <source>Short circuits</source>
        <translation>Kortsluitingen</translation>
    </message>
    <message>
        <source>Over-temperatures</source>
        <translation>Overtemperaturen</translation>
    </message>
    <message>
        <source>Rated voltage</source>
        <translation>Nominale spanning</translation>
    </message>
    <message>
        <source>Greatest continuous input current</source>
        <translation>Grootste continue ingangsstroom</translation>
    </message>
    <message>
        <source>Greatest continuous output current</source>
        <translation>Grootste continue uitgangsstroom</translation>
    </message>
    <message>
        <source>Time switched on</source>
        <translation>Tijd ingeschakeld</translation>
    </message>
    <message>
        <source>Time in standby</source>
        <translation>Tijd in stand-by</translation>
    </message>
    <message>
        <source>Times switched on</source>
        <translation>Aantal keer ingeschakeld</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>niet gelezen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>hoogstens %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>minstens %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message numerus="yes">
        <source>%n more object(s)</source>
        <translation>
            <numerusform>nog %n object</numerusform>
            <numerusform>nog %n objecten</numerusform>
        </translation>
    </message>
    <message>
        <source>not read this time</source>
        <translation>deze keer niet gelezen</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteit</translation>
    </message>
    <message>
        <source>not read this time; the name is from an earlier visit</source>
        <translation>deze keer niet gelezen; de naam is van een eerder bezoek</translation>
    </message>
    <message>
        <source>None of its values could be read.</source>
        <translation>Geen van zijn waarden kon worden gelezen.</translation>
    </message>
    <message>
        <source>Taken from a trace: what others read in it</source>
        <translation>Uit een opname: wat anderen daarin hebben gelezen</translation>
    </message>
    <message>
        <source>That is the snapshot as the archive keeps it. Saved with the notes that were entered since, its file has the fingerprint:</source>
        <translation>Dit is de momentopname zoals het archief die bewaart. Opgeslagen met de notities die sindsdien zijn ingevoerd, heeft het bestand de vingerafdruk:</translation>
    </message>
    <message>
        <source>External voltage</source>
        <translation>Externe spanning</translation>
    </message>
    <message>
        <source>Peak input current</source>
        <translation>Piekstroom aan de ingang</translation>
    </message>
    <message>
        <source>Duration of the peak input current</source>
        <translation>Duur van de piekstroom aan de ingang</translation>
    </message>
    <message>
        <source>Peak output current</source>
        <translation>Piekstroom aan de uitgang</translation>
    </message>
    <message>
        <source>Duration of the peak output current</source>
        <translation>Duur van de piekstroom aan de uitgang</translation>
    </message>
    <message>
        <source>Current on side B</source>
        <translation>Stroom aan zijde B</translation>
    </message>
    <message>
        <source>AC voltage</source>
        <translation>Wisselspanning</translation>
    </message>
    <message>
        <source>AC current</source>
        <translation>Wisselstroom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Insulation resistance</source>
        <translation>Isolatieweerstand</translation>
    </message>
    <message>
        <source>Auxiliary current</source>
        <translation>Hulpstroom</translation>
    </message>
    <message>
        <source>Auxiliary voltage</source>
        <translation>Hulpspanning</translation>
    </message>
    <message>
        <source>Time of discharging so far</source>
        <translation>Ontlaadtijd tot nu toe</translation>
    </message>
    <message>
        <source>Time of charging so far</source>
        <translation>Laadtijd tot nu toe</translation>
    </message>
    <message>
        <source>Charge given so far</source>
        <translation>Afgegeven lading tot nu toe</translation>
    </message>
    <message>
        <source>Charge taken so far</source>
        <translation>Opgenomen lading tot nu toe</translation>
    </message>
    <message>
        <source>Energy given so far</source>
        <translation>Afgegeven energie tot nu toe</translation>
    </message>
    <message>
        <source>Energy taken so far</source>
        <translation>Opgenomen energie tot nu toe</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <source>Operating time since the last start</source>
        <translation>Bedrijfstijd sinds de laatste start</translation>
    </message>
    <message>
        <source>Accelerator position</source>
        <translation>Stand van de gashendel</translation>
    </message>
    <message>
        <source>Electric brake position</source>
        <translation>Stand van de elektrische rem</translation>
    </message>
    <message>
        <source>Earlier visits may be missing, as the archive could not be read.</source>
        <translation>Eerdere bezoeken ontbreken mogelijk, omdat het archief niet kon worden gelezen.</translation>
    </message>
    <message>
        <source>Number of visits that are missing, as they are damaged in the archive: %1.</source>
        <translation>Aantal bezoeken dat ontbreekt, omdat ze in het archief beschadigd zijn: %1.</translation>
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
        <translation>Servicerapport</translation>
    </message>
    <message>
        <source>With what has &amp;changed since the last visit</source>
        <translation>Met wat er sinds het laatste bezoek &amp;veranderd is</translation>
    </message>
    <message>
        <source>&amp;Open it then</source>
        <translation>Daarna &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>&amp;Workshop:</source>
        <translation>&amp;Werkplaats:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>Write &amp;report</source>
        <translation>&amp;Rapport schrijven</translation>
    </message>
    <message>
        <source>Folder for reports</source>
        <translation>Map voor rapporten</translation>
    </message>
    <message>
        <source>Service report: %1 and %2</source>
        <translation>Servicerapport: %1 en %2</translation>
    </message>
    <message>
        <source>Lo&amp;go:</source>
        <translation>Lo&amp;go:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Logo of the workshop</source>
        <translation>Logo van de werkplaats</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ServiceReportFiles</name>
    <message>
        <source>There are %1 reports named %2 in the folder; please move some away.</source>
        <translation>De map bevat %1 rapporten met de naam %2; verplaats er enkele.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>ShareSetting</name>
    <message>
        <source>Share of the bus</source>
        <translation>Aandeel van de bus</translation>
    </message>
    <message>
        <source>How much of the bus a check-up may use, in percent. Less takes longer and leaves the vehicle more room for its own messages.</source>
        <translation>Hoeveel procent van de bus een controle mag gebruiken. Minder duurt langer en laat het voertuig meer ruimte voor zijn eigen berichten.</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Which node is it the data sheet of?</source>
        <translation>Van welke node is het gegevensblad?</translation>
    </message>
</context>
<context>
    <name>ShownVehicle</name>
    <message>
        <source>Values from a file, not of now.</source>
        <translation>Waarden uit een bestand, niet van nu.</translation>
    </message>
    <message>
        <source>Values from a file, not of now: it was saved on %1.</source>
        <translation>Waarden uit een bestand, niet van nu: het is opgeslagen op %1.</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>Voertuig zonder serienummer</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Voertuig %1</translation>
    </message>
    <message>
        <source>%1, is being read</source>
        <translation>%1, wordt gelezen</translation>
    </message>
    <message>
        <source>%1, read on %2</source>
        <translation>%1, gelezen op %2</translation>
    </message>
    <message>
        <source>%1, not complete</source>
        <translation>%1, niet volledig</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus is not connected now.</source>
        <translation>Oude waarden, gelezen op %1: de bus is nu niet verbonden.</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus was disconnected since. Read again (F5).</source>
        <translation>Oude waarden, gelezen op %1: de verbinding met de bus is sindsdien verbroken geweest. Lees opnieuw (F5).</translation>
    </message>
    <message>
        <source>Old values, read on %1: no longer heard is node %2.</source>
        <translation>Oude waarden, gelezen op %1: niet meer gehoord: node %2.</translation>
    </message>
    <message>
        <source>Not complete: the read of %1 ended early. What is missing was not read.</source>
        <translation>Niet volledig: het lezen op %1 is voortijdig geëindigd. Wat ontbreekt, is niet gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>Not complete: %n value(s) could not be read on %1. The messages name them.</source>
        <translation>
            <numerusform>Niet volledig: %n waarde kon op %1 niet worden gelezen. De meldingen noemen die.</numerusform>
            <numerusform>Niet volledig: %n waarden konden op %1 niet worden gelezen. De meldingen noemen ze.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimulatedBus</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>De gesimuleerde bus staat uit</translation>
    </message>
    <message>
        <source>The simulated bus runs at %1 bit/s already, not at %2</source>
        <translation>De gesimuleerde bus werkt al op %1 bit/s, niet op %2</translation>
    </message>
</context>
<context>
    <name>Simulator::SimulatedCanDevice</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>De gesimuleerde bus staat uit</translation>
    </message>
    <message>
        <source>%1 bit/s is no bit rate of CAN; possible are 10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000 and 1000000, or 0 for as fast as possible</source>
        <translation>%1 bit/s is geen CAN-bitsnelheid; mogelijk zijn 10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000 en 1000000, of 0 voor zo snel mogelijk</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>Dit soort frame kan niet worden verzonden</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Geen dergelijk apparaat of adres</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Geen bufferruimte beschikbaar</translation>
    </message>
    <message>
        <source>The simulated bus is gone</source>
        <translation>De gesimuleerde bus is verdwenen</translation>
    </message>
    <message>
        <source>There is no node %1 for the fault &quot;%2&quot;</source>
        <translation>Er is geen node %1 voor de storing “%2”</translation>
    </message>
</context>
<context>
    <name>SnapshotComparison</name>
    <message>
        <source>%1 is new.</source>
        <translation>%1 is nieuw.</translation>
    </message>
    <message>
        <source>%1 is gone.</source>
        <translation>%1 is er niet meer.</translation>
    </message>
    <message>
        <source>%1 was on node %2 before.</source>
        <translation>%1 zat eerder op node %2.</translation>
    </message>
    <message>
        <source>%1 was replaced: serial number %2 before, %3 now.</source>
        <translation>%1 is vervangen: serienummer eerder %2, nu %3.</translation>
    </message>
    <message>
        <source>%1 could be read this time. Before: %2</source>
        <translation>%1 kon deze keer worden gelezen. Eerder: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to its end this time. %2</source>
        <translation>%1 kon deze keer niet tot het einde worden gelezen. %2</translation>
    </message>
    <message>
        <source>The vehicle</source>
        <translation>Het voertuig</translation>
    </message>
    <message>
        <source>%1: new: %2</source>
        <translation>%1: nieuw: %2</translation>
    </message>
    <message>
        <source>%1: worse: %2</source>
        <translation>%1: erger: %2</translation>
    </message>
    <message>
        <source>%1: better: %2</source>
        <translation>%1: beter: %2</translation>
    </message>
    <message>
        <source>%1: not any more: %2</source>
        <translation>%1: niet meer: %2</translation>
    </message>
    <message>
        <source>%1: not found, but not everything was checked: %2</source>
        <translation>%1: niet gevonden, maar niet alles is gecontroleerd: %2</translation>
    </message>
    <message>
        <source>%1 (node %2)</source>
        <comment>a device</comment>
        <translation>%1 (node %2)</translation>
    </message>
    <message>
        <source>%1: found, but not everything was checked before: %2</source>
        <translation>%1: gevonden, maar eerder werd niet alles gecontroleerd: %2</translation>
    </message>
</context>
<context>
    <name>SnapshotFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>SnapshotReading</name>
    <message>
        <source>The nodes do not stand in the order of their IDs.</source>
        <translation>De nodes staan niet op volgorde van hun ID’s.</translation>
    </message>
    <message>
        <source>This is no snapshot.</source>
        <translation>Dit is geen momentopname.</translation>
    </message>
    <message>
        <source>This snapshot was made by a newer program. It takes at least the program&apos;s version that made it.</source>
        <translation>Deze momentopname komt van een nieuwer programma. Het heeft minstens die versie nodig.</translation>
    </message>
    <message>
        <source>A date and time as in ISO 8601 is wanted.</source>
        <translation>Datum en tijd volgens ISO 8601 worden verwacht.</translation>
    </message>
    <message>
        <source>This word is not known.</source>
        <translation>Dit woord is onbekend.</translation>
    </message>
    <message>
        <source>The entries do not stand in the order of index and sub-index.</source>
        <translation>De items staan niet op volgorde van index en subindex.</translation>
    </message>
    <message>
        <source>This is no data type of CiA 301.</source>
        <translation>Dit is geen gegevenstype van CiA 301.</translation>
    </message>
    <message>
        <source>Bytes are wanted, two hexadecimal digits each, in lower case.</source>
        <translation>Bytes worden verwacht, elk twee hexadecimale cijfers in kleine letters.</translation>
    </message>
    <message>
        <source>There is a value as well as a reason why there is none.</source>
        <translation>Er is een waarde en tegelijk een reden waarom er geen is.</translation>
    </message>
    <message>
        <source>A number or a text is wanted.</source>
        <translation>Een getal of een tekst wordt verwacht.</translation>
    </message>
    <message>
        <source>There is neither a value nor a reason why there is none.</source>
        <translation>Er is noch een waarde noch een reden waarom er geen is.</translation>
    </message>
    <message>
        <source>The bytes do not fit the data type.</source>
        <translation>De bytes passen niet bij het gegevenstype.</translation>
    </message>
    <message>
        <source>The value is not that of the bytes.</source>
        <translation>De waarde is niet die van de bytes.</translation>
    </message>
</context>
<context>
    <name>SnapshotWords</name>
    <message>
        <source>The device does not have it.</source>
        <translation>Het apparaat heeft het niet.</translation>
    </message>
    <message>
        <source>The device refused it: %1.</source>
        <translation>Het apparaat weigerde het: %1.</translation>
    </message>
    <message>
        <source>The device did not answer.</source>
        <translation>Het apparaat antwoordde niet.</translation>
    </message>
    <message numerus="yes">
        <source>The answer has %n byte(s), which does not fit the object.</source>
        <translation>
            <numerusform>Het antwoord heeft %n byte, wat niet bij het object past.</numerusform>
            <numerusform>Het antwoord heeft %n bytes, wat niet bij het object past.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer failed: %1.</source>
        <translation>De overdracht is mislukt: %1.</translation>
    </message>
    <message>
        <source>The device is stopped and answers nothing.</source>
        <translation>Het apparaat is gestopt en antwoordt niets.</translation>
    </message>
    <message>
        <source>It was not asked any more.</source>
        <translation>Er is niet meer naar gevraagd.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Het apparaat antwoordt niet.</translation>
    </message>
    <message>
        <source>The reading was ended before all was asked.</source>
        <translation>Het lezen werd beëindigd voordat alles was gevraagd.</translation>
    </message>
    <message>
        <source>Not recorded: %1.</source>
        <translation>Niet opgenomen: %1.</translation>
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
        <translation>Niet verbonden.</translation>
    </message>
    <message>
        <source>Connection lost: %1 Trying to connect again ...</source>
        <translation>Verbinding verbroken: %1 Er wordt opnieuw verbinding gemaakt ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>End the read; what was read stays (Esc)</source>
        <translation>Het lezen beëindigen; wat gelezen is, blijft (Esc)</translation>
    </message>
    <message>
        <source>Nodes: %1</source>
        <translation>Nodes: %1</translation>
    </message>
    <message>
        <source>Ending the read ...</source>
        <translation>Het lezen wordt beëindigd ...</translation>
    </message>
    <message>
        <source>Looking for nodes ...</source>
        <translation>Nodes worden gezocht ...</translation>
    </message>
    <message>
        <source>Objects of this read, or of the last one. Since the bus was connected: requests repeated: %1, frames sent again: %2, overruns: %3</source>
        <translation>Objecten van dit of het laatste lezen. Sinds de bus is verbonden: herhaalde verzoeken: %1, opnieuw verzonden frames: %2, overlopen: %3</translation>
    </message>
    <message>
        <source>SDO: %1 read, %2 not there, %3 failed</source>
        <translation>SDO: %1 gelezen, %2 niet aanwezig, %3 mislukt</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>not permitted</source>
        <translation>niet toegestaan</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>the medium or device failed</source>
        <translation>het medium of apparaat werkt niet goed</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>apparaat bestaat niet</translation>
    </message>
    <message>
        <source>a part of the path is no folder</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>no space is left</source>
        <translation>geen ruimte meer vrij</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>het medium is alleen-lezen</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>the interface is down</source>
        <translation>de interface is uitgeschakeld</translation>
    </message>
    <message>
        <source>no buffer is free</source>
        <translation>geen buffer vrij</translation>
    </message>
</context>
<context>
    <name>TextTemplate</name>
    <message>
        <source>A text has at most %1 characters</source>
        <translation>Een tekst heeft hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>A brace is opened and not closed, at character %1</source>
        <translation>Er is een accolade geopend en niet gesloten, bij teken %1</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>Een tekst is geen getal</translation>
    </message>
</context>
<context>
    <name>TraceCanDevice</name>
    <message>
        <source>The trace %1 has no channel &quot;%2&quot;. There are: %3.</source>
        <translation>De opname %1 heeft geen kanaal ‘%2’. Er zijn: %3.</translation>
    </message>
    <message>
        <source>The trace %1 has no frames.</source>
        <translation>De opname %1 heeft geen frames.</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>Dit soort frame kan niet worden verzonden</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Opname van %1</translation>
    </message>
</context>
<context>
    <name>TraceExport</name>
    <message>
        <source>This format cannot hold: %1.</source>
        <translation>Dit formaat kan niet bevatten: %1.</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the oldest are missing.</source>
        <translation>Er waren meer frames dan er bewaard worden: de oudste ontbreken.</translation>
    </message>
    <message>
        <source>candump log (*.log)</source>
        <translation>candump-log (*.log)</translation>
    </message>
    <message>
        <source>candump log, compressed (*.log.gz)</source>
        <translation>candump-log, gecomprimeerd (*.log.gz)</translation>
    </message>
    <message>
        <source>asc trace (*.asc)</source>
        <translation>asc-opname (*.asc)</translation>
    </message>
    <message>
        <source>trc trace (*.trc)</source>
        <translation>trc-opname (*.trc)</translation>
    </message>
    <message>
        <source>pcap capture (*.pcap)</source>
        <translation>pcap-opname (*.pcap)</translation>
    </message>
    <message>
        <source>pcapng capture (*.pcapng)</source>
        <translation>pcapng-opname (*.pcapng)</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the newest are missing.</source>
        <translation>Er waren meer frames dan er bewaard worden: de nieuwste ontbreken.</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>This date is not understood, so times begin with the trace: &quot;%1&quot;.</source>
        <translation>Deze datum wordt niet begrepen, dus tijden beginnen met de opname: ‘%1’.</translation>
    </message>
    <message>
        <source>A CAN FD frame; only classic frames are read.</source>
        <translation>Een CAN FD-frame; alleen klassieke frames worden gelezen.</translation>
    </message>
    <message>
        <source>The packet is no frame of a CAN bus.</source>
        <translation>Het pakket is geen frame van een CAN-bus.</translation>
    </message>
    <message>
        <source>The file is cut: its end is missing.</source>
        <translation>Het bestand is afgekapt: het einde ontbreekt.</translation>
    </message>
    <message>
        <source>A length of %1 bytes cannot be: the rest is not read.</source>
        <translation>Een lengte van %1 bytes is onmogelijk: de rest wordt niet gelezen.</translation>
    </message>
    <message>
        <source>There are more than %1 channels.</source>
        <translation>Er zijn meer dan %1 kanalen.</translation>
    </message>
    <message>
        <source>The packets are not of a CAN bus (link type %1).</source>
        <translation>De pakketten zijn niet van een CAN-bus (verbindingstype %1).</translation>
    </message>
    <message>
        <source>The packets of interface %1 are not of a CAN bus (link type %2).</source>
        <translation>De pakketten van interface %1 zijn niet van een CAN-bus (verbindingstype %2).</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>Reading failed: %1.</source>
        <translation>Lezen is mislukt: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Compressing failed.</source>
        <translation>Comprimeren is mislukt.</translation>
    </message>
    <message>
        <source>A section begins without its magic number: the rest is not read.</source>
        <translation>Een sectie begint zonder haar kengetal: de rest wordt niet gelezen.</translation>
    </message>
    <message>
        <source>An interface is not described as one can be: the rest is not read.</source>
        <translation>Een interface is niet geldig beschreven: de rest wordt niet gelezen.</translation>
    </message>
    <message>
        <source>A packet is not described as one can be.</source>
        <translation>Een pakket is niet geldig beschreven.</translation>
    </message>
    <message>
        <source>The times of its interface cannot be read.</source>
        <translation>De tijden van zijn interface kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The line has more than %1 characters.</source>
        <translation>De regel heeft meer dan %1 tekens.</translation>
    </message>
    <message>
        <source>This is no frame: &quot;%1&quot;.</source>
        <translation>Dit is geen frame: ‘%1’.</translation>
    </message>
    <message>
        <source>The identifier is larger than one can be.</source>
        <translation>De identifier is groter dan mogelijk.</translation>
    </message>
    <message>
        <source>The input</source>
        <translation>De invoer</translation>
    </message>
    <message>
        <source>%1 cannot be read. %2</source>
        <translation>%1 kan niet worden gelezen. %2</translation>
    </message>
    <message>
        <source>%1 is no trace that is known: a log of candump, asc, trc, pcap or pcapng, also compressed with gzip or zstd.</source>
        <translation>%1 is geen bekende opname: een logboek van candump, asc, trc, pcap of pcapng, ook gecomprimeerd met gzip of zstd.</translation>
    </message>
    <message>
        <source>The name %1 tells no format: it must end with .log, .asc, .trc, .pcap or .pcapng; .gz or .zst may follow.</source>
        <translation>De naam %1 geeft geen formaat aan: hij moet eindigen op .log, .asc, .trc, .pcap of .pcapng; .gz of .zst mag volgen.</translation>
    </message>
    <message>
        <source>the names of channels</source>
        <translation>de namen van kanalen</translation>
    </message>
    <message>
        <source>which channel a frame is of</source>
        <translation>van welk kanaal een frame is</translation>
    </message>
    <message>
        <source>what error frames say</source>
        <translation>wat foutframes zeggen</translation>
    </message>
    <message>
        <source>who sent a frame</source>
        <translation>wie een frame heeft verzonden</translation>
    </message>
    <message>
        <source>times finer than 100 µs</source>
        <translation>tijden fijner dan 100 µs</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 times its size, which no trace does: the rest is not read.</source>
        <translation>Uitgepakt is het meer dan %1 keer zo groot, wat bij geen enkele opname voorkomt: de rest wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The compressed data are cut: their end is missing.</source>
        <translation>De gecomprimeerde gegevens zijn afgekapt: het einde ontbreekt.</translation>
    </message>
    <message>
        <source>The compressed data are broken: the rest is not read.</source>
        <translation>De gecomprimeerde gegevens zijn beschadigd: de rest wordt niet gelezen.</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>De standaarduitvoer</translation>
    </message>
    <message>
        <source>times before 1970</source>
        <translation>tijden vóór 1970</translation>
    </message>
    <message>
        <source>times after 2106</source>
        <translation>tijden na 2106</translation>
    </message>
</context>
<context>
    <name>TraceFolder</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Less than %1 MB are left on the disk of %2.</source>
        <translation>Op de schijf van %2 is minder dan %1 MB over.</translation>
    </message>
    <message>
        <source>The folder %1 takes more than %2 MB: %3 cannot be removed.</source>
        <translation>De map %1 neemt meer dan %2 MB in: %3 kan niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>TraceLines</name>
    <message>
        <source>%1, under way</source>
        <translation>%1, nog bezig</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Wat er gebeurde</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>The file is too long: only its first %1 frames are shown.</source>
        <translation>Het bestand is te lang: alleen de eerste %1 frames worden getoond.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read.</source>
        <translation>
            <numerusform>%n regel kon niet worden gelezen.</numerusform>
            <numerusform>%n regels konden niet worden gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first one: line %1. %2</source>
        <translation>De eerste: regel %1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 lines, %3 % looked at</source>
        <translation>%1 van %2 regels, %3 % bekeken</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 from the first selected line to the last one</source>
        <translation>%1 van de eerste gekozen regel tot de laatste</translation>
    </message>
    <message>
        <source>Export the lines that are shown</source>
        <translation>De getoonde regels exporteren</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is on it is shown here line by line. Or open a trace (Open...). Listening sends nothing.</source>
        <translation>Verbind een bus (Ctrl+K): wat erop is, wordt hier regel voor regel getoond. Of open een opname (Openen...). Luisteren verzendt niets.</translation>
    </message>
    <message>
        <source>What was on the bus</source>
        <translation>Wat er op de bus was</translation>
    </message>
    <message>
        <source>The frames of the chosen line</source>
        <translation>De frames van de gekozen regel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copies the selected lines, or all that are shown (at most %1)</source>
        <translation>Kopieert de gekozen regels, of alle die getoond worden (hoogstens %1)</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Saves the frames of the lines that are shown; the name tells the format</source>
        <translation>Slaat de frames van de getoonde regels op; de naam bepaalt het formaat</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>&amp;Gebeurtenissen</translation>
    </message>
    <message>
        <source>Shows the events around the selected line</source>
        <translation>Toont de gebeurtenissen rond de gekozen regel</translation>
    </message>
    <message>
        <source>F&amp;ollow</source>
        <translation>&amp;Volgen</translation>
    </message>
    <message>
        <source>Keeps the newest line in sight</source>
        <translation>Houdt de nieuwste regel in beeld</translation>
    </message>
    <message>
        <source>Only the first %1 lines were copied; &quot;Export&quot; saves all.</source>
        <translation>Alleen de eerste %1 regels zijn gekopieerd; &quot;Exporteren&quot; slaat ze allemaal op.</translation>
    </message>
    <message>
        <source>There is not one frame in this file.</source>
        <translation>Er zit geen enkel frame in dit bestand.</translation>
    </message>
    <message>
        <source>What was on the bus then is no longer in this list.</source>
        <translation>Wat er toen op de bus was, staat niet meer in deze lijst.</translation>
    </message>
    <message>
        <source>Nothing has been heard yet.</source>
        <translation>Er is nog niets gehoord.</translation>
    </message>
    <message>
        <source>No line fits the filter.</source>
        <translation>Geen enkele regel past bij het filter.</translation>
    </message>
    <message>
        <source>The frames of the line that is chosen above stand here, byte by byte.</source>
        <translation>Hier staan de frames van de hierboven gekozen regel, byte voor byte.</translation>
    </message>
    <message>
        <source>Find in the trace</source>
        <translation>In de opname zoeken</translation>
    </message>
    <message>
        <source>Find the next line</source>
        <translation>Volgende regel zoeken</translation>
    </message>
    <message>
        <source>Find the line before</source>
        <translation>Vorige regel zoeken</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: other lines are shown by now.</source>
        <translation>%1 is niet opgeslagen: er worden intussen andere regels getoond.</translation>
    </message>
</context>
<context>
    <name>TraceRecorder</name>
    <message>
        <source>What was on the bus before a fault could not be saved. %1</source>
        <translation>Wat er vóór een storing op de bus was, kon niet worden opgeslagen. %1</translation>
    </message>
    <message>
        <source>What was on the bus before a fault is saved: %1</source>
        <translation>Wat er vóór een storing op de bus was, is opgeslagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recorded: %1, %n frame(s)</source>
        <translation>
            <numerusform>Opgenomen: %1, %n frame</numerusform>
            <numerusform>Opgenomen: %1, %n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording %1 has ended. %2</source>
        <translation>De opname %1 is geëindigd. %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>%1 is still being written. Choose another name.</source>
        <translation>%1 wordt nog geschreven. Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>TraceRecording</name>
    <message>
        <source>Less than %1 MB are left on the disk of %2: recording has ended.</source>
        <translation>Op de schijf van %2 is minder dan %1 MB vrij: de opname is beëindigd.</translation>
    </message>
</context>
<context>
    <name>TraceSession</name>
    <message>
        <source>Names that begin with &quot;trace &quot; are for what is saved by itself in this folder, and removed again. Choose another one.</source>
        <translation>Namen die met “trace ” beginnen, zijn in deze map voor wat vanzelf opgeslagen en weer verwijderd wordt. Kies een andere.</translation>
    </message>
    <message numerus="yes">
        <source>Saved: %1, %n frame(s)</source>
        <translation>
            <numerusform>Opgeslagen: %1, %n frame</numerusform>
            <numerusform>Opgeslagen: %1, %n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Another trace is shown by now: what was told of the devices of the one before is not used.</source>
        <translation>Er wordt intussen een andere opname getoond: wat over de apparaten van de vorige is meegedeeld, wordt niet gebruikt.</translation>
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
        <translation>%1 k</translation>
    </message>
    <message>
        <source>%1 M</source>
        <translation>%1 M</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 frame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 regel</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 regels</translation>
    </message>
</context>
<context>
    <name>TraceToolbar</name>
    <message>
        <source>Record to a file</source>
        <translation>Opnemen in een bestand</translation>
    </message>
    <message>
        <source>Save the last 10 minutes</source>
        <translation>De laatste 10 minuten opslaan</translation>
    </message>
    <message>
        <source>Open a trace</source>
        <translation>Een opname openen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>Leest %1: %2</translation>
    </message>
    <message>
        <source>Recording %1: %2, %3</source>
        <translation>Neemt op in %1: %2, %3</translation>
    </message>
    <message>
        <source>■ Stop recor&amp;ding</source>
        <translation>■ Opna&amp;me stoppen</translation>
    </message>
    <message>
        <source>● Recor&amp;d...</source>
        <translation>● Opne&amp;men...</translation>
    </message>
    <message>
        <source>Writes all that is heard from now on into a file</source>
        <translation>Schrijft alles wat vanaf nu gehoord wordt in een bestand</translation>
    </message>
    <message>
        <source>&amp;Save last 10 min...</source>
        <translation>L&amp;aatste 10 min opslaan...</translation>
    </message>
    <message>
        <source>Saves what was heard in the last ten minutes; it is kept all the time</source>
        <translation>Slaat op wat de laatste tien minuten gehoord is; het wordt voortdurend bewaard</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Opens a trace: a log of candump, asc, trc, pcap or pcapng, also compressed</source>
        <translation>Opent een opname: een log van candump, asc, trc, pcap of pcapng, ook gecomprimeerd</translation>
    </message>
    <message>
        <source>Liv&amp;e</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>Shows what is heard instead of the file</source>
        <translation>Toont wat gehoord wordt in plaats van het bestand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Traces (%1)</source>
        <translation>Opnamen (%1)</translation>
    </message>
    <message>
        <source>Record to one &amp;file</source>
        <translation>In één &amp;bestand opnemen</translation>
    </message>
    <message>
        <source>A new file every %1 &amp;MB</source>
        <translation>Elke %1 &amp;MB een nieuw bestand</translation>
    </message>
    <message numerus="yes">
        <source>A new file every %n m&amp;inute(s)</source>
        <translation>
            <numerusform>Elke %n m&amp;inuut een nieuw bestand</numerusform>
            <numerusform>Elke %n m&amp;inuten een nieuw bestand</numerusform>
        </translation>
    </message>
    <message>
        <source>The files get numbers: ride-0001.log, ride-0002.log</source>
        <translation>De bestanden krijgen nummers: ride-0001.log, ride-0002.log</translation>
    </message>
    <message>
        <source>De&amp;vices...</source>
        <translation>A&amp;pparaten...</translation>
    </message>
    <message>
        <source>Opens a snapshot of this vehicle or the data sheet of a device: then the trace says what PDOs carry and what objects are called</source>
        <translation>Opent een momentopname van dit voertuig of het gegevensblad van een apparaat: dan zegt de opname wat PDO’s bevatten en hoe objecten heten</translation>
    </message>
</context>
<context>
    <name>TransferWords</name>
    <message>
        <source>the toggle bit did not alternate</source>
        <translation>het toggle-bit wisselde niet</translation>
    </message>
    <message>
        <source>frames of it are missing in the trace</source>
        <translation>er ontbreken frames van in de opname</translation>
    </message>
    <message>
        <source>not as many bytes came as were announced</source>
        <translation>er kwamen niet zoveel bytes als aangekondigd</translation>
    </message>
    <message>
        <source>the checksum is wrong</source>
        <translation>de controlesom is fout</translation>
    </message>
    <message>
        <source>another client used the device meanwhile</source>
        <translation>een andere client gebruikte het apparaat ondertussen</translation>
    </message>
    <message>
        <source>another request came before it was at its end</source>
        <translation>er kwam een ander verzoek voordat ze klaar was</translation>
    </message>
    <message>
        <source>a part of it came twice</source>
        <translation>een deel ervan kwam dubbel</translation>
    </message>
    <message>
        <source>too long to be kept</source>
        <translation>te lang om te bewaren</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>geweigerd: %1</translation>
    </message>
    <message>
        <source>ended by the client: %1</source>
        <translation>beëindigd door de client: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>its frames make no whole value</source>
        <translation>de frames vormen geen hele waarde</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>niet voltooid</translation>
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
        <translation>1 frame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>%1 in segments, %2</source>
        <translation>%1 in segmenten, %2</translation>
    </message>
    <message>
        <source>%1 in blocks, %2</source>
        <translation>%1 in blokken, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>read %1: %2</source>
        <translation>gelezen %1: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>geschreven %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes and more</source>
        <translation>%1 bytes en meer</translation>
    </message>
    <message>
        <source>read %1 = %2</source>
        <translation>gelezen %1 = %2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>geschreven %1 = %2</translation>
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
        <translation>Accu: gezondheid (%)</translation>
    </message>
    <message>
        <source>Battery: charge cycles</source>
        <translation>Accu: laadcycli</translation>
    </message>
    <message>
        <source>Battery: energy in it (Wh)</source>
        <translation>Accu: energie erin (Wh)</translation>
    </message>
    <message>
        <source>Battery: deep discharges</source>
        <translation>Accu: diepontladingen</translation>
    </message>
    <message>
        <source>Battery: short circuits</source>
        <translation>Accu: kortsluitingen</translation>
    </message>
    <message>
        <source>Battery: over-temperatures</source>
        <translation>Accu: overtemperaturen</translation>
    </message>
    <message>
        <source>Display: distance</source>
        <translation>Display: afstand</translation>
    </message>
    <message>
        <source>Time switched on (h)</source>
        <translation>Inschakeltijd (h)</translation>
    </message>
</context>
<context>
    <name>ValueAsking</name>
    <message>
        <source>Its value is no number.</source>
        <translation>De waarde ervan is geen getal.</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>%1 ... (%2 bytes)</source>
        <translation>%1 ... (%2 bytes)</translation>
    </message>
    <message>
        <source>nothing (0 bytes)</source>
        <translation>niets (0 bytes)</translation>
    </message>
</context>
<context>
    <name>VehicleFiles</name>
    <message>
        <source>Vehicle data (*.dxxml)</source>
        <translation>Voertuiggegevens (*.dxxml)</translation>
    </message>
    <message>
        <source>Save vehicle data</source>
        <translation>Voertuiggegevens opslaan</translation>
    </message>
    <message>
        <source>The values that were read are in no file. Save them before they go?</source>
        <translation>De gelezen waarden staan in geen bestand. Ze opslaan voordat ze verloren gaan?</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Opslaan...</translation>
    </message>
    <message>
        <source>&amp;Do not save</source>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 is geen bestand.</translation>
    </message>
    <message>
        <source>A file cannot be opened now. Is a read running?</source>
        <translation>Er kan nu geen bestand worden geopend. Wordt er gelezen?</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Geopend: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>What was shown before is still shown.</source>
        <translation>Wat eerst werd getoond, wordt nog steeds getoond.</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Een bestand openen</translation>
    </message>
    <message>
        <source>Vehicle data (*.dxsnap *.dxxml *.zip)</source>
        <translation>Voertuiggegevens (*.dxsnap *.dxxml *.zip)</translation>
    </message>
</context>
<context>
    <name>VehicleModel</name>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Bezoeken</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Laatste bezoek</translation>
    </message>
</context>
<context>
    <name>VehicleTable</name>
    <message>
        <source>The archive has no vehicle %1.</source>
        <translation>Het archief heeft geen voertuig %1.</translation>
    </message>
</context>
<context>
    <name>VisitModel</name>
    <message>
        <source>Not judged</source>
        <translation>Niet beoordeeld</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Check-up, with gaps</source>
        <translation>Controle, met hiaten</translation>
    </message>
    <message>
        <source>Quick check-up</source>
        <translation>Snelle controle</translation>
    </message>
    <message>
        <source>Quick check-up, with gaps</source>
        <translation>Snelle controle, met hiaten</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelezen</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>geen serienummer</translation>
    </message>
    <message>
        <source>%1 (node %2): %3</source>
        <translation>%1 (node %2): %3</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Bezoek</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gevonden</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Wat er gedaan is</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>From a trace</source>
        <translation>Uit een opname</translation>
    </message>
</context>
<context>
    <name>VisitRows</name>
    <message>
        <source>Vehicle %1</source>
        <translation>Voertuig %1</translation>
    </message>
</context>
<context>
    <name>VisitTable</name>
    <message>
        <source>The archive has no visit %1.</source>
        <translation>Het archief heeft geen bezoek %1.</translation>
    </message>
    <message>
        <source>Visit %1 is damaged in the archive and cannot be shown. Take the last backup of the archive; the other visits are not affected.</source>
        <translation>Bezoek %1 is in het archief beschadigd en kan niet worden getoond. Neem de laatste reservekopie van het archief; de andere bezoeken zijn niet getroffen.</translation>
    </message>
</context>
<context>
    <name>WaitingVisits</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>De map %1 kon niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>WatchModel</name>
    <message>
        <source>It has not come since %1.</source>
        <translation>Die is sinds %1 niet gekomen.</translation>
    </message>
    <message>
        <source>%1, node %2, object %3</source>
        <translation>%1, node %2, object %3</translation>
    </message>
    <message>
        <source>It is asked for every %1 ms.</source>
        <translation>Die wordt om de %1 ms opgevraagd.</translation>
    </message>
    <message>
        <source>It is listened to.</source>
        <translation>Er wordt naar geluisterd.</translation>
    </message>
    <message>
        <source>It was not heard yet.</source>
        <translation>Die is nog niet gehoord.</translation>
    </message>
    <message>
        <source>Smallest %1, largest %2, mean %3</source>
        <translation>Kleinste %1, grootste %2, gemiddelde %3</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Volglijst</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Kleinste</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Grootste</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
</context>
<context>
    <name>WatchView</name>
    <message>
        <source>The watch list is full.</source>
        <translation>De volglijst is vol.</translation>
    </message>
    <message>
        <source>Open a data sheet</source>
        <translation>Gegevensblad openen</translation>
    </message>
    <message>
        <source>%1 tells the values of node %2; %3 values are known now.</source>
        <translation>%1 noemt de waarden van node %2; %3 waarden zijn nu bekend.</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>Waarden opslaan</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>Tabel (*.csv)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>Stop learning</source>
        <translation>Leren stoppen</translation>
    </message>
    <message>
        <source>L&amp;earn values</source>
        <translation>Waarden &amp;leren</translation>
    </message>
    <message>
        <source>Asks the devices once what they send. Nothing is changed in them.</source>
        <translation>Vraagt de apparaten één keer wat ze verzenden. Er wordt niets in veranderd.</translation>
    </message>
    <message>
        <source>Is looking for devices ...</source>
        <translation>Zoekt naar apparaten ...</translation>
    </message>
    <message>
        <source>Look for &amp;devices without a heartbeat</source>
        <translation>&amp;Apparaten zonder heartbeat zoeken</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>T&amp;oevoegen...</translation>
    </message>
    <message>
        <source>Watch values that are known, or ask for an object</source>
        <translation>Bekende waarden volgen, of een object opvragen</translation>
    </message>
    <message>
        <source>As&amp;k</source>
        <translation>&amp;Vragen</translation>
    </message>
    <message>
        <source>Asks the devices again and again for the values that they do not send</source>
        <translation>Vraagt de apparaten telkens weer om de waarden die ze niet verzenden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>&amp;Open data sheet (EDS, DCF)...</source>
        <translation>Gegevensblad (EDS, DCF) &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Save values...</source>
        <translation>&amp;Waarden opslaan...</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Volglijst</translation>
    </message>
    <message>
        <source>Learn what the vehicle sends, then add values.</source>
        <translation>Leer wat het voertuig verzendt en voeg dan waarden toe.</translation>
    </message>
    <message>
        <source>Node %1, a battery</source>
        <translation>Node %1, een accu</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>Er is nog geen apparaat gehoord.</translation>
    </message>
    <message>
        <source>Ask a battery</source>
        <translation>Een accu vragen</translation>
    </message>
    <message>
        <source>Which node is to be asked for its cells, again and again?</source>
        <translation>Welke node moet telkens weer om zijn cellen worden gevraagd?</translation>
    </message>
    <message>
        <source>Ask a &amp;battery for its cells...</source>
        <translation>Een accu om zijn &amp;cellen vragen...</translation>
    </message>
    <message>
        <source>Data sheets (%1)</source>
        <translation>Gegevensbladen (%1)</translation>
    </message>
</context>
<context>
    <name>WorkshopSettings</name>
    <message>
        <source>The logo %1 cannot be read: %2.</source>
        <translation>Het logo %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The logo %1 is no picture that can be used: PNG or JPEG, at most 8 MB and 8000 pixels.</source>
        <translation>Het logo %1 is geen bruikbare afbeelding: PNG of JPEG, hoogstens 8 MB en 8000 pixels.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>it holds a file in a folder, or of a name that none may have</source>
        <translation>het bevat een bestand in een map, of met een ontoelaatbare naam</translation>
    </message>
    <message>
        <source>it is no zip file</source>
        <translation>het is geen zipbestand</translation>
    </message>
    <message>
        <source>it holds two files of the same name</source>
        <translation>het bevat twee bestanden met dezelfde naam</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>het is beschadigd (%1)</translation>
    </message>
    <message>
        <source>it holds too many files</source>
        <translation>het bevat te veel bestanden</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>het is beschadigd</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>het is versleuteld</translation>
    </message>
    <message>
        <source>the file %1 in it is far too large</source>
        <translation>het bestand %1 erin is veel te groot</translation>
    </message>
    <message>
        <source>the file %1 in it is damaged</source>
        <translation>het bestand %1 erin is beschadigd</translation>
    </message>
</context>
</TS>
