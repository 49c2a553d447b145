<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AddValueDialog</name>
    <message>
        <source>Add values to the watch list</source>
        <translation>Ajouter des valeurs à la liste de suivi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No values are known yet. Close this, and learn what the vehicle sends or open its data sheets; or name an object below.</source>
        <translation>Aucune valeur n’est encore connue. Fermez ceci et apprenez ce que le véhicule envoie, ou ouvrez ses fiches techniques&#xa0;; ou indiquez un objet ci-dessous.</translation>
    </message>
    <message>
        <source>Or as&amp;k for (node:index:sub-index)</source>
        <translation>Ou &amp;interroger (nœud:index:sous-index)</translation>
    </message>
    <message>
        <source>every %1 ms</source>
        <translation>toutes les %1 ms</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Node (1 to 127), index (hexadecimal) and sub-index: 2:6040:1</source>
        <translation>Nœud (1 à 127), index (hexadécimal) et sous-index&#xa0;: 2:6040:1</translation>
    </message>
    <message>
        <source>An object that the node is asked for by SDO uploads</source>
        <translation>Un objet demandé au nœud par des lectures SDO</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The snapshot is too large for the archive, or holds what no file can. Save it as a file.</source>
        <translation>L’instantané est trop grand pour l’archive, ou contient ce qu’aucun fichier ne peut contenir. Enregistrez-le dans un fichier.</translation>
    </message>
</context>
<context>
    <name>ArchiveAddress</name>
    <message>
        <source>An archive is a file or begins with &quot;postgresql://&quot;, not with &quot;%1&quot;.</source>
        <translation>Une archive est un fichier ou commence par «&#xa0;postgresql://&#xa0;», et non par «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; of the archive&apos;s address is not known, or its value is no good.</source>
        <translation>L’option «&#xa0;%1&#xa0;» de l’adresse de l’archive est inconnue, ou sa valeur n’est pas valable.</translation>
    </message>
    <message>
        <source>The archive&apos;s address is no good. It looks like this: postgresql://user:password@host/database. Write special characters of the password as %40 and the like.</source>
        <translation>L’adresse de l’archive n’est pas valable. Elle ressemble à ceci&#xa0;: postgresql://utilisateur:motdepasse@hôte/base. Écrivez les caractères spéciaux du mot de passe sous la forme %40, etc.</translation>
    </message>
</context>
<context>
    <name>ArchiveAddressDialog</name>
    <message>
        <source>Where the archive is</source>
        <translation>Où se trouve l’archive</translation>
    </message>
    <message>
        <source>On this &amp;computer</source>
        <translation>Sur cet &amp;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Elsewhere</source>
        <translation>&amp;Ailleurs</translation>
    </message>
    <message>
        <source>Another file, or a database that several desks share:</source>
        <translation>Un autre fichier, ou une base de données que plusieurs postes partagent&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ArchiveBrowser</name>
    <message>
        <source>This is the first visit of the vehicle.</source>
        <translation>C’est la première visite du véhicule.</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) deleted.</source>
        <translation>
            <numerusform>%n visite supprimée.</numerusform>
            <numerusform>%n visites supprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive has all of it already.</source>
        <translation>L’archive contient déjà tout cela.</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) added.</source>
        <translation>
            <numerusform>%n visite ajoutée.</numerusform>
            <numerusform>%n visites ajoutées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArchiveDatabase</name>
    <message>
        <source>Qt&apos;s driver %1 for the archive is missing. Install it, for example the package %2.</source>
        <translation>Le pilote %1 de Qt pour l’archive manque. Installez-le, par exemple le paquet %2.</translation>
    </message>
    <message>
        <source>There is no archive %1. Look whether the name is right and its folder is there.</source>
        <translation>Il n’y a pas d’archive %1. Vérifiez que le nom est juste et que son dossier existe.</translation>
    </message>
    <message>
        <source>%1 is a folder and no archive. Choose a file.</source>
        <translation>%1 est un dossier et non une archive. Choisissez un fichier.</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>Le fichier %1 n’est pas une archive. Choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Search: serial number, vehicle, customer, note, date ...</source>
        <translation>Rechercher&#xa0;: numéro de série, véhicule, client, note, date ...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Where it is...</source>
        <translation>Em&amp;placement...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>With the visit before, or the two that are chosen with each other</source>
        <translation>Avec la visite précédente, ou les deux visites choisies entre elles</translation>
    </message>
    <message>
        <source>Re&amp;port...</source>
        <translation>&amp;Rapport...</translation>
    </message>
    <message>
        <source>&amp;Notes...</source>
        <translation>&amp;Notes...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Na&amp;me vehicle...</source>
        <translation>No&amp;mmer le véhicule...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>Over &amp;time:</source>
        <translation>Dans le &amp;temps&#xa0;:</translation>
    </message>
    <message>
        <source>No visit of this vehicle has this value.</source>
        <translation>Aucune visite de ce véhicule n’a cette valeur.</translation>
    </message>
    <message>
        <source>The archive is being asked ...</source>
        <translation>L’archive est interrogée ...</translation>
    </message>
    <message>
        <source>Nothing is kept yet. Every check-up and every read comes in here by itself.</source>
        <translation>Rien n’est encore conservé. Chaque contrôle et chaque lecture arrivent ici d’eux-mêmes.</translation>
    </message>
    <message>
        <source>Nothing is found. All words have to be there: serial number, customer, date ...</source>
        <translation>Rien n’a été trouvé. Tous les mots doivent y être&#xa0;: numéro de série, client, date ...</translation>
    </message>
    <message>
        <source>The archive is %1</source>
        <translation>L’archive est %1</translation>
    </message>
    <message>
        <source>Export visit</source>
        <translation>Exporter la visite</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>Contrôle (*.dxsnap)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n visit(s) for good?</source>
        <translation>
            <numerusform>Supprimer définitivement %n visite&#xa0;?</numerusform>
            <numerusform>Supprimer définitivement %n visites&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>What was read then is gone. Export it first if it may be needed.</source>
        <translation>Ce qui avait été lu sera perdu. Exportez-le d’abord s’il peut encore servir.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name vehicle</source>
        <translation>Nommer le véhicule</translation>
    </message>
    <message>
        <source>Name; empty for the serial number:</source>
        <translation>Nom&#xa0;; vide pour le numéro de série&#xa0;:</translation>
    </message>
    <message>
        <source>Import into the archive</source>
        <translation>Importer dans l’archive</translation>
    </message>
    <message>
        <source>Vehicles and archives (*.dxsnap *.dxxml *.dxarchive)</source>
        <translation>Véhicules et archives (*.dxsnap *.dxxml *.dxarchive)</translation>
    </message>
    <message>
        <source>Mo&amp;re</source>
        <translation>Pl&amp;us</translation>
    </message>
</context>
<context>
    <name>ArchiveSchema</name>
    <message>
        <source>The archive %1 was made by a newer program. It takes at least the version of the program that made it.</source>
        <translation>L’archive %1 vient d’un programme plus récent. Il faut au moins la version de celui qui l’a faite.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program and is no archive. Choose another one.</source>
        <translation>Le fichier %1 appartient à un autre programme et n’est pas une archive. Choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfer</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>BackgroundRecording</name>
    <message>
        <source>The disk of %1 has taken nothing for too long: recording has ended.</source>
        <translation>Le disque de %1 n’accepte plus rien depuis trop longtemps&#xa0;: l’enregistrement est terminé.</translation>
    </message>
</context>
<context>
    <name>BatteryOffer</name>
    <message>
        <source>Ask node %1 for its cells</source>
        <translation>Interroger le nœud %1 sur ses cellules</translation>
    </message>
    <message>
        <source>Node %1 is asked for its cells ...</source>
        <translation>Le nœud %1 est interrogé sur ses cellules ...</translation>
    </message>
    <message>
        <source>No cell of node %1 has answered yet.</source>
        <translation>Aucune cellule du nœud %1 n’a encore répondu.</translation>
    </message>
</context>
<context>
    <name>BatteryQuestions</name>
    <message>
        <source>It is not known whether node %1 has cells.</source>
        <translation>On ne sait pas si le nœud %1 a des cellules.</translation>
    </message>
    <message>
        <source>Node %1 tells of no cells.</source>
        <translation>Le nœud %1 n’indique aucune cellule.</translation>
    </message>
    <message>
        <source>Battery of node %1: %2 cells are asked for, every %3 s.</source>
        <translation>Batterie du nœud %1&#xa0;: %2 cellules sont interrogées, toutes les %3&#xa0;s.</translation>
    </message>
    <message>
        <source>Node %1, object %2: %3</source>
        <translation>Nœud %1, objet %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Node %1 tells of %2 cells. Only the first %3 are asked for.</source>
        <translation>Le nœud %1 indique %2 cellules. Seules les %3 premières sont interrogées.</translation>
    </message>
</context>
<context>
    <name>BatteryView</name>
    <message>
        <source>Battery of node %1, cells %2</source>
        <translation>Batterie du nœud %1, cellules %2</translation>
    </message>
    <message>
        <source>Cells: %1 (cell %2) to %3 (cell %4), spread %5</source>
        <translation>Cellules&#xa0;: %1 (n° %2) à %3 (n° %4), écart %5</translation>
    </message>
    <message>
        <source>%1; %2 of %3 have answered</source>
        <translation>%1&#xa0;; %2 sur %3 ont répondu</translation>
    </message>
</context>
<context>
    <name>BundleDialog</name>
    <message>
        <source>&amp;Mask serial numbers, names, notes and paths</source>
        <translation>&amp;Masquer les numéros de série, noms, notes et chemins</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>Enregistrer le paquet d’assistance</translation>
    </message>
    <message>
        <source>The same one everywhere by the same stand-in, within the frames too. Nobody can tell what it stood for.</source>
        <translation>La même donnée est remplacée partout par le même substitut, dans les trames aussi. Personne ne peut savoir ce qu’il remplace.</translation>
    </message>
    <message>
        <source>One file for who is to help: the check-up that is shown with all its values, the frames of the last minutes, events, messages, and what this computer is.</source>
        <translation>Un seul fichier pour qui doit aider&#xa0;: le contrôle affiché avec toutes ses valeurs, les trames des dernières minutes, les événements, les messages et la description de cet ordinateur.</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BundleFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a support bundle.</source>
        <translation>Le fichier %1 est beaucoup trop grand pour un paquet d’assistance.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The support bundle %1 cannot be opened: %2.</source>
        <translation>Le paquet d’assistance %1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The support bundle %1 has no trace.</source>
        <translation>Le paquet d’assistance %1 ne contient pas de trace.</translation>
    </message>
</context>
<context>
    <name>BundleFiles</name>
    <message>
        <source>The support bundle %1 has no snapshot that can be used.</source>
        <translation>Le paquet d’assistance %1 ne contient pas d’instantané utilisable.</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>Enregistrer le paquet d’assistance</translation>
    </message>
    <message>
        <source>Support bundle (*.zip)</source>
        <translation>Paquet d’assistance (*.zip)</translation>
    </message>
    <message>
        <source>support bundle</source>
        <translation>paquet d’assistance</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BundleManifest</name>
    <message>
        <source>it is no support bundle</source>
        <translation>ce n’est pas un paquet d’assistance</translation>
    </message>
    <message>
        <source>it was made by a newer version of the program (format %1)</source>
        <translation>il a été créé par une version plus récente du programme (format %1)</translation>
    </message>
</context>
<context>
    <name>BundleReading</name>
    <message>
        <source>it is no support bundle: it has no manifest.json</source>
        <translation>ce n’est pas un paquet d’assistance&#xa0;: il n’a pas de manifest.json</translation>
    </message>
    <message>
        <source>its manifest.json cannot be used: %1</source>
        <translation>son manifest.json est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of the bundle was not opened: %2</source>
        <translation>%1 du paquet n’a pas été ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is missing.</source>
        <translation>Il manque.</translation>
    </message>
    <message>
        <source>It is not the file that was put in: somebody has changed it.</source>
        <translation>Ce n’est pas le fichier qui y a été mis&#xa0;: quelqu’un l’a modifié.</translation>
    </message>
    <message>
        <source>It is far too large.</source>
        <translation>Il est beaucoup trop grand.</translation>
    </message>
</context>
<context>
    <name>BundleWriting</name>
    <message>
        <source>This is a support bundle: what %1 knew of a vehicle on %2.</source>
        <translation>Ceci est un paquet d’assistance&#xa0;: ce que %1 savait d’un véhicule le %2.</translation>
    </message>
    <message>
        <source>Open it with &quot;draxel %1&quot;, or read its files one by one:</source>
        <translation>Ouvrez-le avec &quot;draxel %1&quot;, ou lisez ses fichiers un par un&#xa0;:</translation>
    </message>
    <message>
        <source>bundle.zip</source>
        <translation>paquet.zip</translation>
    </message>
    <message>
        <source>manifest.json    which files there are, with their SHA-256</source>
        <translation>manifest.json    la liste des fichiers, avec leur SHA-256</translation>
    </message>
    <message>
        <source>snapshot.dxsnap  what every device answered, with what could not be read and why</source>
        <translation>snapshot.dxsnap  ce que chaque appareil a répondu, et ce qui n’a pas pu être lu et pourquoi</translation>
    </message>
    <message>
        <source>checkup.json     what is wrong with the vehicle, and what to do</source>
        <translation>checkup.json     ce qui ne va pas sur le véhicule, et que faire</translation>
    </message>
    <message>
        <source>trace.log.gz     the frames of the bus, as candump writes them</source>
        <translation>trace.log.gz     les trames du bus, telles que candump les écrit</translation>
    </message>
    <message>
        <source>events.json      what happened on the bus</source>
        <translation>events.json      ce qui s’est passé sur le bus</translation>
    </message>
    <message>
        <source>messages.txt     what the program told its user</source>
        <translation>messages.txt     ce que le programme a signalé</translation>
    </message>
    <message>
        <source>system.json      the program, the computer and the adapter</source>
        <translation>system.json      le programme, l’ordinateur et l’adaptateur</translation>
    </message>
    <message>
        <source>Serial numbers, names, notes and paths are masked: the same one everywhere by the same word or number. Nobody can tell what it was.</source>
        <translation>Les numéros de série, noms, notes et chemins sont masqués&#xa0;: la même donnée partout par le même mot ou nombre. Personne ne peut savoir ce que c’était.</translation>
    </message>
    <message>
        <source>Nothing is masked: serial numbers and notes stand in it as they are.</source>
        <translation>Rien n’est masqué&#xa0;: les numéros de série et les notes y figurent tels quels.</translation>
    </message>
</context>
<context>
    <name>BusAddress</name>
    <message>
        <source>&quot;%1&quot; names no bus. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun bus. Écrivez-le sous la forme PLUGIN:INTERFACE, par exemple socketcan:can0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no back end before the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>«&#xa0;%1&#xa0;» n’indique aucun pilote avant les deux-points. Écrivez le bus sous la forme PLUGIN:INTERFACE, par exemple socketcan:can0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface after the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>«&#xa0;%1&#xa0;» n’indique aucune interface après les deux-points. Écrivez le bus sous la forme PLUGIN:INTERFACE, par exemple socketcan:can0.</translation>
    </message>
</context>
<context>
    <name>BusConnection</name>
    <message>
        <source>The attempt to connect was ended by another one.</source>
        <translation>La tentative de connexion a été interrompue par une autre.</translation>
    </message>
    <message>
        <source>The bus %1 cannot be used. %2</source>
        <translation>Le bus %1 ne peut pas être utilisé. %2</translation>
    </message>
</context>
<context>
    <name>BusOpener</name>
    <message>
        <source>The interface %1 does not take the bit rate %2. Setting it needs the library libsocketcan and the right to configure interfaces. By hand: run &quot;%3&quot; and &quot;%4&quot;, then connect without a bit rate.</source>
        <translation>L’interface %1 n’accepte pas le débit %2. Son réglage nécessite la bibliothèque libsocketcan et le droit de configurer les interfaces. À la main&#xa0;: exécutez «&#xa0;%3&#xa0;» et «&#xa0;%4&#xa0;», puis connectez-vous sans débit.</translation>
    </message>
</context>
<context>
    <name>BusReport</name>
    <message>
        <source>starting</source>
        <translation>en démarrage</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Opérationnel</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>Pré-opérationnel</translation>
    </message>
    <message>
        <source>Node 1, the bus controller, was not heard. Without it nothing is read. Is the vehicle switched on, and does node 1 send a heartbeat?</source>
        <translation>Le nœud 1, le contrôleur du bus, n’a pas été entendu. Sans lui, rien n’est lu. Le véhicule est-il en marche, et le nœud 1 émet-il un heartbeat&#xa0;?</translation>
    </message>
    <message>
        <source>Stopped, so that they answer no SDO: node %1. The read ends at the first of them; restart the vehicle, or start these nodes by NMT.</source>
        <translation>Arrêtés, donc sans réponse aux SDO&#xa0;: nœud %1. La lecture s’arrête au premier d’entre eux&#xa0;; redémarrez le véhicule, ou démarrez ces nœuds par NMT.</translation>
    </message>
    <message>
        <source>Heard, %1: node %2</source>
        <translation>Entendu, %1&#xa0;: nœud %2</translation>
    </message>
    <message>
        <source>Started again (boot-up message): node %1</source>
        <translation>Redémarré (message de boot-up)&#xa0;: nœud %1</translation>
    </message>
    <message>
        <source>Now %1: node %2</source>
        <translation>Maintenant %1&#xa0;: nœud %2</translation>
    </message>
    <message>
        <source>Not heard any more: node %1</source>
        <translation>N’est plus entendu&#xa0;: nœud %1</translation>
    </message>
    <message>
        <source>Connected to %1 again.</source>
        <translation>Reconnecté à %1.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. %2 It is made again as soon as the interface is back.</source>
        <translation>La connexion à %1 est perdue. %2 Elle sera rétablie dès que l’interface sera de retour.</translation>
    </message>
    <message>
        <source>Disconnected from %1.</source>
        <translation>Déconnecté de %1.</translation>
    </message>
    <message>
        <source>Read started: looking for nodes.</source>
        <translation>Lecture commencée&#xa0;: recherche des nœuds.</translation>
    </message>
    <message>
        <source>The CAN interface %1 works without errors again.</source>
        <translation>L’interface CAN %1 fonctionne de nouveau sans erreur.</translation>
    </message>
    <message>
        <source>The CAN interface %1 has dropped received frames (overrun).</source>
        <translation>L’interface CAN %1 a perdu des trames reçues (débordement).</translation>
    </message>
    <message>
        <source>Started, but no heartbeat has followed (is object 1017h zero?): node %1</source>
        <translation>Démarré, mais sans heartbeat ensuite (l’objet 1017h est-il nul&#xa0;?)&#xa0;: nœud %1</translation>
    </message>
</context>
<context>
    <name>BusSettings</name>
    <message>
        <source>&quot;%1&quot; is no bit rate. Give it in bit/s, for example 250000.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un débit. Indiquez-le en bit/s, par exemple 250000.</translation>
    </message>
</context>
<context>
    <name>BusWords</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Connexion à %1 ...</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 kbit/s.</source>
        <translation>Connecté à %1 à %2 kbit/s.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>The bus %1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le bus %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The interface %1 is there.</source>
        <translation>L’interface %1 est présente.</translation>
    </message>
    <message>
        <source>%1 is down: run &quot;%2&quot;.</source>
        <translation>%1 est désactivée&#xa0;: exécutez «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>There is no interface %1. Check that the adapter is plugged in.</source>
        <translation>Il n’y a pas d’interface %1. Vérifiez que l’adaptateur est branché.</translation>
    </message>
    <message>
        <source>The interface %1 was removed and came back.</source>
        <translation>L’interface %1 a été retirée puis est revenue.</translation>
    </message>
    <message>
        <source>The CAN interface %1 counts many bus errors.</source>
        <translation>L’interface CAN %1 compte de nombreuses erreurs de bus.</translation>
    </message>
    <message>
        <source>The CAN interface %1 is error-passive: nobody acknowledges its frames, or they arrive broken. Check bit rate, wiring and termination.</source>
        <translation>L’interface CAN %1 est en erreur passive&#xa0;: personne n’acquitte ses trames, ou elles arrivent altérées. Vérifiez le débit, le câblage et la terminaison.</translation>
    </message>
    <message>
        <source>The CAN interface %1 is bus-off: it has left the bus after too many errors. Check bit rate, wiring and termination, then restart the interface, or disconnect and connect.</source>
        <translation>L’interface CAN %1 est en bus-off&#xa0;: elle a quitté le bus après trop d’erreurs. Vérifiez le débit, le câblage et la terminaison, puis redémarrez l’interface, ou déconnectez et reconnectez.</translation>
    </message>
</context>
<context>
    <name>CanOpen</name>
    <message>
        <source>The toggle bit did not alternate</source>
        <translation>Le bit de bascule n’a pas alterné</translation>
    </message>
    <message>
        <source>The SDO protocol timed out</source>
        <translation>Délai dépassé du protocole SDO</translation>
    </message>
    <message>
        <source>The command specifier is not valid or unknown</source>
        <translation>Le code de commande est invalide ou inconnu</translation>
    </message>
    <message>
        <source>The block size is not valid</source>
        <translation>La taille de bloc est invalide</translation>
    </message>
    <message>
        <source>The sequence number is not valid</source>
        <translation>Le numéro de séquence est invalide</translation>
    </message>
    <message>
        <source>The checksum is wrong</source>
        <translation>La somme de contrôle est fausse</translation>
    </message>
    <message>
        <source>The device is out of memory</source>
        <translation>L’appareil n’a plus de mémoire libre</translation>
    </message>
    <message>
        <source>The access to the object is not supported</source>
        <translation>L’accès à l’objet n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The object can only be written</source>
        <translation>L’objet est accessible en écriture seulement</translation>
    </message>
    <message>
        <source>The object can only be read</source>
        <translation>L’objet est accessible en lecture seulement</translation>
    </message>
    <message>
        <source>The object does not exist</source>
        <translation>L’objet n’existe pas</translation>
    </message>
    <message>
        <source>The object cannot be mapped to a PDO</source>
        <translation>L’objet ne peut pas être associé à un PDO</translation>
    </message>
    <message>
        <source>The mapped objects exceed the length of a PDO</source>
        <translation>Les objets associés dépassent la longueur d’un PDO</translation>
    </message>
    <message>
        <source>The parameter is incompatible</source>
        <translation>Le paramètre est incompatible</translation>
    </message>
    <message>
        <source>The device has an internal incompatibility</source>
        <translation>L’appareil présente une incompatibilité interne</translation>
    </message>
    <message>
        <source>The access failed because of a hardware error</source>
        <translation>L’accès a échoué à cause d’une erreur matérielle</translation>
    </message>
    <message>
        <source>The length does not match the data type</source>
        <translation>La longueur ne correspond pas au type de données</translation>
    </message>
    <message>
        <source>There are more bytes than the data type has</source>
        <translation>Il y a plus d’octets que n’en a le type de données</translation>
    </message>
    <message>
        <source>There are fewer bytes than the data type has</source>
        <translation>Il y a moins d’octets que n’en a le type de données</translation>
    </message>
    <message>
        <source>The sub-index does not exist</source>
        <translation>Le sous-index n’existe pas</translation>
    </message>
    <message>
        <source>The value is not valid</source>
        <translation>La valeur est invalide</translation>
    </message>
    <message>
        <source>The value is too high</source>
        <translation>La valeur est trop grande</translation>
    </message>
    <message>
        <source>The value is too low</source>
        <translation>La valeur est trop petite</translation>
    </message>
    <message>
        <source>The maximum is less than the minimum</source>
        <translation>Le maximum est inférieur au minimum</translation>
    </message>
    <message>
        <source>The resource is not available</source>
        <translation>La ressource n’est pas disponible</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>Erreur générale</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored</source>
        <translation>Les données ne peuvent être ni transférées ni enregistrées</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored because of local control</source>
        <translation>Les données ne peuvent être ni transférées ni enregistrées en raison d’une commande locale</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored in the present state of the device</source>
        <translation>Les données ne peuvent être ni transférées ni enregistrées dans l’état actuel de l’appareil</translation>
    </message>
    <message>
        <source>There is no object dictionary</source>
        <translation>Il n’y a pas de dictionnaire d’objets</translation>
    </message>
    <message>
        <source>No data is available</source>
        <translation>Aucune donnée n’est disponible</translation>
    </message>
    <message>
        <source>Abort code %1</source>
        <translation>Code d’abandon %1</translation>
    </message>
    <message>
        <source>CAN overrun (messages lost)</source>
        <translation>débordement CAN (messages perdus)</translation>
    </message>
    <message>
        <source>CAN in error passive mode</source>
        <translation>CAN en mode d’erreur passive</translation>
    </message>
    <message>
        <source>life guard or heartbeat error</source>
        <translation>erreur de life guarding ou de heartbeat</translation>
    </message>
    <message>
        <source>recovered from bus off</source>
        <translation>rétabli après bus off</translation>
    </message>
    <message>
        <source>CAN-ID collision</source>
        <translation>collision de CAN-ID</translation>
    </message>
    <message>
        <source>PDO not processed: wrong length</source>
        <translation>PDO non traité : longueur erronée</translation>
    </message>
    <message>
        <source>PDO too long</source>
        <translation>PDO trop long</translation>
    </message>
    <message>
        <source>MPDO not processed: destination not available</source>
        <translation>MPDO non traité : destination indisponible</translation>
    </message>
    <message>
        <source>unexpected SYNC length</source>
        <translation>longueur de SYNC inattendue</translation>
    </message>
    <message>
        <source>RPDO time-out</source>
        <translation>délai de RPDO dépassé</translation>
    </message>
    <message>
        <source>error reset or no error</source>
        <translation>erreur remise à zéro ou aucune erreur</translation>
    </message>
    <message>
        <source>generic error</source>
        <translation>erreur générale</translation>
    </message>
    <message>
        <source>current, input side</source>
        <translation>courant, côté entrée</translation>
    </message>
    <message>
        <source>current inside the device</source>
        <translation>courant dans l’appareil</translation>
    </message>
    <message>
        <source>current, output side</source>
        <translation>courant, côté sortie</translation>
    </message>
    <message>
        <source>current</source>
        <translation>courant</translation>
    </message>
    <message>
        <source>mains voltage</source>
        <translation>tension du secteur</translation>
    </message>
    <message>
        <source>voltage inside the device</source>
        <translation>tension dans l’appareil</translation>
    </message>
    <message>
        <source>output voltage</source>
        <translation>tension de sortie</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tension</translation>
    </message>
    <message>
        <source>ambient temperature</source>
        <translation>température ambiante</translation>
    </message>
    <message>
        <source>device temperature</source>
        <translation>température de l’appareil</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>température</translation>
    </message>
    <message>
        <source>hardware</source>
        <translation>matériel</translation>
    </message>
    <message>
        <source>internal software</source>
        <translation>logiciel interne</translation>
    </message>
    <message>
        <source>user software</source>
        <translation>logiciel de l’utilisateur</translation>
    </message>
    <message>
        <source>data set</source>
        <translation>jeu de données</translation>
    </message>
    <message>
        <source>software</source>
        <translation>logiciel</translation>
    </message>
    <message>
        <source>additional modules</source>
        <translation>modules additionnels</translation>
    </message>
    <message>
        <source>communication</source>
        <translation>communication</translation>
    </message>
    <message>
        <source>protocol error</source>
        <translation>erreur de protocole</translation>
    </message>
    <message>
        <source>monitoring</source>
        <translation>surveillance</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>erreur externe</translation>
    </message>
    <message>
        <source>additional functions</source>
        <translation>fonctions additionnelles</translation>
    </message>
    <message>
        <source>specific to the device</source>
        <translation>propre à l’appareil</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>device profile</source>
        <translation>profil d’appareil</translation>
    </message>
    <message>
        <source>reserved bit 6</source>
        <translation>bit 6 réservé</translation>
    </message>
    <message>
        <source>specific to the manufacturer</source>
        <translation>propre au fabricant</translation>
    </message>
    <message>
        <source>The trace holds no answer of the device to this</source>
        <translation>La trace ne contient aucune réponse de l’appareil à cela</translation>
    </message>
    <message>
        <source>The device answers this only later in the trace</source>
        <translation>L’appareil n’y répond que plus tard dans la trace</translation>
    </message>
</context>
<context>
    <name>CanOpen::CanPort</name>
    <message>
        <source>The CAN interface did not connect within %1 seconds.</source>
        <translation>L’interface CAN ne s’est pas connectée en %1 secondes.</translation>
    </message>
    <message>
        <source>The CAN interface was disconnected.</source>
        <translation>L’interface CAN a été déconnectée.</translation>
    </message>
    <message>
        <source>The CAN interface failed: %1.</source>
        <translation>L’interface CAN est en panne&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The CAN interface does not send any more: %1.</source>
        <translation>L’interface CAN n’émet plus&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CellBars</name>
    <message>
        <source>Cell %1: %2</source>
        <translation>Cellule %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Nœud %1</translation>
    </message>
</context>
<context>
    <name>ChangeModel</name>
    <message>
        <source>New device</source>
        <translation>Nouvel appareil</translation>
    </message>
    <message>
        <source>Device gone</source>
        <translation>Appareil disparu</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Remplacé</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>Données fixes</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non lu</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>What has changed</source>
        <translation>Ce qui a changé</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n valeur</numerusform>
            <numerusform>%n valeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read any more: %1 of %2. %3</source>
        <translation>Plus lu cette fois&#xa0;: %1 de %2. %3</translation>
    </message>
    <message>
        <source>Read this time: %1 of %2. Before: %3</source>
        <translation>Lu cette fois&#xa0;: %1 de %2. Avant&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>There are no rules.</source>
        <translation>Il n’y a pas de règles.</translation>
    </message>
    <message>
        <source>The rules take too long; not all of them were applied.</source>
        <translation>Les règles prennent trop de temps&#xa0;; toutes n’ont pas été appliquées.</translation>
    </message>
    <message>
        <source>There are more findings than are kept.</source>
        <translation>Il y a plus de constats qu’il n’en est conservé.</translation>
    </message>
</context>
<context>
    <name>CheckupFiles</name>
    <message>
        <source>Save check-up</source>
        <translation>Enregistrer le contrôle</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>Contrôle (*.dxsnap)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compare with a saved vehicle</source>
        <translation>Comparer avec un véhicule enregistré</translation>
    </message>
</context>
<context>
    <name>CheckupPage</name>
    <message>
        <source>Chec&amp;k-up</source>
        <translation>C&amp;ontrôle</translation>
    </message>
    <message>
        <source>&amp;Quick check-up: the most important values</source>
        <translation>Contrôle rap&amp;ide&#xa0;: les valeurs les plus importantes</translation>
    </message>
    <message>
        <source>&amp;Go on where it ended</source>
        <translation>&amp;Reprendre où il s’est arrêté</translation>
    </message>
    <message>
        <source>Also &amp;look for devices without a heartbeat</source>
        <translation>Chercher aussi les appareils &amp;sans heartbeat</translation>
    </message>
    <message>
        <source>A&amp;bout this visit...</source>
        <translation>À propos de cette &amp;visite...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Save check-up...</source>
        <translation>Enregistre&amp;r le contrôle...</translation>
    </message>
    <message>
        <source>Service &amp;report...</source>
        <translation>Rapport d’entre&amp;tien...</translation>
    </message>
    <message>
        <source>With the &amp;last visit</source>
        <translation>Avec la &amp;dernière visite</translation>
    </message>
    <message>
        <source>With a &amp;file...</source>
        <translation>Avec un &amp;fichier...</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Co&amp;mparer</translation>
    </message>
    <message>
        <source>&amp;Open a saved vehicle...</source>
        <translation>&amp;Ouvrir un véhicule enregistré...</translation>
    </message>
    <message>
        <source>Keep in the arch&amp;ive</source>
        <translation>Conserver &amp;dans l’archive</translation>
    </message>
    <message>
        <source>Reads all devices and judges what they say</source>
        <translation>Lit tous les appareils et juge ce qu’ils disent</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. The check-up goes on when it is back.</source>
        <translation>La connexion au bus est perdue. Le contrôle continuera quand elle sera rétablie.</translation>
    </message>
    <message>
        <source>The vehicle is being read ...</source>
        <translation>Le véhicule est en cours de lecture ...</translation>
    </message>
    <message>
        <source>Is being kept ...</source>
        <translation>Est en cours de conservation ...</translation>
    </message>
    <message>
        <source>Kept in the archive ✓</source>
        <translation>Conservé dans l’archive ✓</translation>
    </message>
    <message>
        <source>▲ The archive cannot be reached: it waits on this computer.</source>
        <translation>▲ L’archive est inaccessible&#xa0;: il attend sur cet ordinateur.</translation>
    </message>
    <message>
        <source>▲ It could not be kept. Save it as a file.</source>
        <translation>▲ Il n’a pas pu être conservé. Enregistrez-le dans un fichier.</translation>
    </message>
    <message>
        <source>The bus is connected. Press &quot;Check-up&quot;: all devices are read and judged, which takes some minutes. Nothing is changed in them.</source>
        <translation>Le bus est connecté. Appuyez sur «&#xa0;Contrôle&#xa0;»&#xa0;: tous les appareils sont lus et jugés, ce qui prend quelques minutes. Rien n’y est modifié.</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K) and press &quot;Check-up&quot;, or open a saved vehicle.</source>
        <translation>Connectez un bus (Ctrl+K) et appuyez sur «&#xa0;Contrôle&#xa0;», ou ouvrez un véhicule enregistré.</translation>
    </message>
    <message>
        <source>&amp;Share of the bus...</source>
        <translation>&amp;Part du bus...</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>A check-up is running.</source>
        <translation>Un contrôle est en cours.</translation>
    </message>
    <message>
        <source>Connect a bus first.</source>
        <translation>Connectez d’abord un bus.</translation>
    </message>
    <message>
        <source>The bus is being connected.</source>
        <translation>Le bus est en cours de connexion.</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. It is made again as soon as the interface is back.</source>
        <translation>La connexion au bus est perdue. Elle sera rétablie dès le retour de l’interface.</translation>
    </message>
    <message>
        <source>The overview is reading. Wait for its end or cancel it (Esc).</source>
        <translation>La vue d’ensemble est en train de lire. Attendez la fin ou annulez (Échap).</translation>
    </message>
</context>
<context>
    <name>CheckupWords</name>
    <message>
        <source>No answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>No heartbeat</source>
        <translation>Pas de heartbeat</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarre</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>En service</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>In order.</source>
        <translation>En ordre.</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>encore %1 s</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>encore %1 min</translation>
    </message>
    <message>
        <source>Looking for devices ...</source>
        <translation>Recherche d’appareils ...</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) found, still looking</source>
        <translation>
            <numerusform>%n appareil trouvé, recherche en cours</numerusform>
            <numerusform>%n appareils trouvés, recherche en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>device %1 of %2</source>
        <translation>appareil %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Waits for its turn</source>
        <translation>Attend son tour</translation>
    </message>
    <message>
        <source>Is being read: %1 of %2</source>
        <translation>En cours de lecture&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>No device was heard. Is the vehicle switched on?</source>
        <translation>Aucun appareil n’a été entendu. Le véhicule est-il en marche&#xa0;?</translation>
    </message>
    <message>
        <source>There is no device in it.</source>
        <translation>Il n’y a aucun appareil.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Verdict, and what was found in numbers: &quot;Faults were found: 2 faults, 1 warning&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>Véhicule sans numéro de série</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Véhicule %1</translation>
    </message>
    <message>
        <source>from the file %1</source>
        <translation>du fichier %1</translation>
    </message>
    <message>
        <source>from the archive</source>
        <translation>de l’archive</translation>
    </message>
    <message>
        <source>last visit %1</source>
        <translation>dernière visite %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n défaut</numerusform>
            <numerusform>%n défauts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not checked</source>
        <translation>
            <numerusform>%n composant non contrôlé</numerusform>
            <numerusform>%n composants non contrôlés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommunicationNames</name>
    <message>
        <source>Manufacturer status register</source>
        <translation>Registre d’état du fabricant</translation>
    </message>
    <message>
        <source>SYNC message identifier</source>
        <translation>Identifiant du message SYNC</translation>
    </message>
    <message>
        <source>SYNC period</source>
        <translation>Période SYNC</translation>
    </message>
    <message>
        <source>Synchronous window length</source>
        <translation>Durée de la fenêtre synchrone</translation>
    </message>
    <message>
        <source>Manufacturer device name</source>
        <translation>Nom d’appareil du fabricant</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version du matériel</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Guard time</source>
        <translation>Temps de garde</translation>
    </message>
    <message>
        <source>Life time factor</source>
        <translation>Facteur de durée de vie</translation>
    </message>
    <message>
        <source>Store parameters</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Restore default parameters</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>TIME message identifier</source>
        <translation>Identifiant du message TIME</translation>
    </message>
    <message>
        <source>Emergency message identifier</source>
        <translation>Identifiant du message d’urgence</translation>
    </message>
    <message>
        <source>Emergency inhibit time</source>
        <translation>Temps d’inhibition du message d’urgence</translation>
    </message>
    <message>
        <source>Heartbeats that are watched</source>
        <translation>Heartbeats surveillés</translation>
    </message>
    <message>
        <source>Heartbeat period</source>
        <translation>Période du heartbeat</translation>
    </message>
    <message>
        <source>SYNC counter</source>
        <translation>Compteur SYNC</translation>
    </message>
    <message>
        <source>Date of the configuration</source>
        <translation>Date de la configuration</translation>
    </message>
    <message>
        <source>Behaviour on errors</source>
        <translation>Comportement en cas d’erreur</translation>
    </message>
    <message>
        <source>SDO server %1</source>
        <translation>Serveur SDO %1</translation>
    </message>
    <message>
        <source>SDO client %1</source>
        <translation>Client SDO %1</translation>
    </message>
    <message>
        <source>Received PDO %1</source>
        <translation>PDO reçu %1</translation>
    </message>
    <message>
        <source>Received PDO %1, mapping</source>
        <translation>PDO reçu %1, correspondance</translation>
    </message>
    <message>
        <source>Sent PDO %1</source>
        <translation>PDO émis %1</translation>
    </message>
    <message>
        <source>Sent PDO %1, mapping</source>
        <translation>PDO émis %1, correspondance</translation>
    </message>
    <message>
        <source>Received PDO %1, identifier</source>
        <translation>PDO reçu %1, identifiant</translation>
    </message>
    <message>
        <source>Received PDO %1, transmission type</source>
        <translation>PDO reçu %1, type de transmission</translation>
    </message>
    <message>
        <source>Received PDO %1, inhibit time</source>
        <translation>PDO reçu %1, temps d’inhibition</translation>
    </message>
    <message>
        <source>Received PDO %1, event timer</source>
        <translation>PDO reçu %1, minuterie d’événement</translation>
    </message>
    <message>
        <source>Sent PDO %1, identifier</source>
        <translation>PDO émis %1, identifiant</translation>
    </message>
    <message>
        <source>Sent PDO %1, transmission type</source>
        <translation>PDO émis %1, type de transmission</translation>
    </message>
    <message>
        <source>Sent PDO %1, inhibit time</source>
        <translation>PDO émis %1, temps d’inhibition</translation>
    </message>
    <message>
        <source>Sent PDO %1, event timer</source>
        <translation>PDO émis %1, minuterie d’événement</translation>
    </message>
    <message>
        <source>Sent PDO %1, SYNC start value</source>
        <translation>PDO émis %1, valeur de départ SYNC</translation>
    </message>
</context>
<context>
    <name>CommunicationValues</name>
    <message>
        <source>%1 (not used)</source>
        <translation>%1 (non utilisé)</translation>
    </message>
    <message>
        <source>%1 (%2 bit)</source>
        <translation>%1 (%2 bits)</translation>
    </message>
    <message>
        <source>node %1, %2 ms</source>
        <translation>nœud %1, %2 ms</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>What has changed</source>
        <translation>Ce qui a changé</translation>
    </message>
    <message>
        <source>Before: %1
Now: %2</source>
        <translation>Avant&#xa0;: %1
Maintenant&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing has changed that goes beyond the usual variation.</source>
        <translation>Rien n’a changé au-delà des variations habituelles.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n changement</numerusform>
            <numerusform>%n changements</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>ComponentDetails</name>
    <message>
        <source>Fin&amp;dings</source>
        <translation>&amp;Constats</translation>
    </message>
    <message>
        <source>&amp;All values (%1)</source>
        <translation>Toute&amp;s les valeurs (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (%1)</source>
        <translation>Non l&amp;u (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (all)</source>
        <translation>Non l&amp;u (tout)</translation>
    </message>
</context>
<context>
    <name>ComponentGaps</name>
    <message>
        <source>What the device answers is no number.</source>
        <translation>Ce que répond l’appareil n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The file does not tell how the device behaves on the bus.</source>
        <translation>Le fichier ne dit pas comment l’appareil se comporte sur le bus.</translation>
    </message>
    <message>
        <source>A quick snapshot does not ask for everything.</source>
        <translation>Un instantané rapide ne demande pas tout.</translation>
    </message>
    <message>
        <source>The file does not hold everything.</source>
        <translation>Le fichier ne contient pas tout.</translation>
    </message>
    <message>
        <source>The snapshot does not hold everything.</source>
        <translation>L’instantané ne contient pas tout.</translation>
    </message>
    <message>
        <source>%1 and others, %2 objects in all</source>
        <translation>%1 et d’autres, %2 objets en tout</translation>
    </message>
    <message>
        <source>Nobody has read everything in the trace.</source>
        <translation>Personne n’a tout lu dans la trace.</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; cannot be calculated: it divides by zero, or a number becomes too large.</source>
        <translation>La règle «&#xa0;%1&#xa0;» ne peut pas être calculée&#xa0;: elle divise par zéro, ou un nombre devient trop grand.</translation>
    </message>
</context>
<context>
    <name>ComponentModel</name>
    <message>
        <source>The vehicle as a whole</source>
        <translation>Le véhicule dans son ensemble</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Composant</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Changements</translation>
    </message>
</context>
<context>
    <name>ComponentText</name>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>software %1</source>
        <translation>logiciel %1</translation>
    </message>
    <message>
        <source>revision %1.%2</source>
        <translation>révision %1.%2</translation>
    </message>
    <message>
        <source>%1, node %2</source>
        <translation>%1, nœud %2</translation>
    </message>
    <message>
        <source>In order: all rules that concern it were checked.</source>
        <translation>En ordre&#xa0;: toutes les règles qui le concernent ont été vérifiées.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Cell voltages, pack %1</source>
        <translation>Tensions des cellules, pack %1</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>Tensions des cellules</translation>
    </message>
    <message>
        <source>Since the visit of %1</source>
        <translation>Depuis la visite du %1</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Rien n’a changé.</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Open this bus</source>
        <translation>Ouvrir ce bus</translation>
    </message>
    <message>
        <source>Close the bus</source>
        <translation>Fermer le bus</translation>
    </message>
    <message>
        <source>&amp;Back end:</source>
        <translation>&amp;Pilote&#xa0;:</translation>
    </message>
    <message>
        <source>The kind of CAN adapter</source>
        <translation>Le type d’adaptateur CAN</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>&amp;Interface&#xa0;:</translation>
    </message>
    <message>
        <source>One of the adapters found; others can be typed in</source>
        <translation>L’un des adaptateurs trouvés&#xa0;; vous pouvez en saisir d’autres</translation>
    </message>
    <message>
        <source>none found: type a name</source>
        <translation>aucune trouvée&#xa0;: saisir un nom</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>Rechercher à nouveau les adaptateurs</translation>
    </message>
    <message>
        <source>Bit &amp;rate:</source>
        <translation>&amp;Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Set on the adapter before connecting</source>
        <translation>Réglé sur l’adaptateur avant la connexion</translation>
    </message>
    <message>
        <source>as configured</source>
        <translation>inchangé</translation>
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
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>DatabaseWords</name>
    <message>
        <source>The archive %1 is in use by another program. Try again when it is done.</source>
        <translation>L’archive %1 est utilisée par un autre programme. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>The archive %1 may only be read. Change the permissions of the file, or choose another archive.</source>
        <translation>L’archive %1 est en lecture seule. Changez les droits du fichier, ou choisissez une autre archive.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written: the medium failed or is full. Nothing that was kept before is lost.</source>
        <translation>L’archive %1 n’a pas pu être lue ou écrite&#xa0;: le support est défaillant ou plein. Rien de ce qui était conservé n’est perdu.</translation>
    </message>
    <message>
        <source>The archive %1 is damaged. Take the last backup of it, or choose another archive.</source>
        <translation>L’archive %1 est endommagée. Prenez sa dernière sauvegarde, ou choisissez une autre archive.</translation>
    </message>
    <message>
        <source>There is no space left for the archive %1. Free some and try again; nothing that was kept before is lost.</source>
        <translation>Il n’y a plus de place pour l’archive %1. Libérez-en et réessayez&#xa0;; rien de ce qui était conservé n’est perdu.</translation>
    </message>
    <message>
        <source>The archive %1 could not be opened. Look whether its folder is there and may be written.</source>
        <translation>L’archive %1 n’a pas pu être ouverte. Vérifiez que son dossier existe et qu’on peut y écrire.</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>Le fichier %1 n’est pas une archive. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The database %1 does not let this user in. Check user and password.</source>
        <translation>La base de données %1 refuse cet utilisateur. Vérifiez l’utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>The server has no database for %1. Create it, or check the name.</source>
        <translation>Le serveur n’a pas de base de données pour %1. Créez-la, ou vérifiez le nom.</translation>
    </message>
    <message>
        <source>The user of %1 may not do this. Let the database&apos;s administrator grant the rights.</source>
        <translation>L’utilisateur de %1 n’en a pas le droit. Demandez les droits à l’administrateur de la base de données.</translation>
    </message>
    <message>
        <source>The database %1 may only be read. Choose another archive.</source>
        <translation>La base de données %1 est en lecture seule. Choisissez une autre archive.</translation>
    </message>
    <message>
        <source>There is no space left on the server of %1. Nothing that was kept before is lost.</source>
        <translation>Il n’y a plus de place sur le serveur de %1. Rien de ce qui était conservé n’est perdu.</translation>
    </message>
    <message>
        <source>The server of %1 has too many connections. Try again in a while.</source>
        <translation>Le serveur de %1 a trop de connexions. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>Another program changed the archive %1 at the same time. Try again.</source>
        <translation>Un autre programme a modifié l’archive %1 en même temps. Réessayez.</translation>
    </message>
    <message>
        <source>The archive %1 was moved or deleted while it was open. Put it back, or choose another archive.</source>
        <translation>L’archive %1 a été déplacée ou supprimée pendant qu’elle était ouverte. Remettez-la, ou choisissez une autre archive.</translation>
    </message>
    <message>
        <source>The database %1 does not answer. Look whether the server runs and the network is there, and try again; nothing that was kept before is lost.</source>
        <translation>La base de données %1 ne répond pas. Vérifiez que le serveur fonctionne et que le réseau est là, puis réessayez&#xa0;; rien de ce qui était conservé n’est perdu.</translation>
    </message>
    <message>
        <source>The server refused the connection to %1. Check user, password and the name of the database, or ask its administrator.</source>
        <translation>Le serveur a refusé la connexion à %1. Vérifiez l’utilisateur, le mot de passe et le nom de la base de données, ou demandez à son administrateur.</translation>
    </message>
    <message>
        <source>The archive %1 failed with error %2. Nothing that was kept before is lost.</source>
        <translation>L’archive %1 a échoué avec l’erreur %2. Rien de ce qui était conservé n’est perdu.</translation>
    </message>
</context>
<context>
    <name>DeviceFiles</name>
    <message>
        <source>Open what is known of the devices</source>
        <translation>Ouvrir ce qui est connu des appareils</translation>
    </message>
    <message>
        <source>Snapshots and data sheets (%1)</source>
        <translation>Instantanés et fiches techniques (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Node %1 of the trace is known from %2 now.</source>
        <translation>Le nœud %1 de la trace est maintenant connu d’après %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s) of the trace are known from %1 now.</source>
        <translation>
            <numerusform>%n nœud de la trace est maintenant connu d’après %1.</numerusform>
            <numerusform>%n nœuds de la trace sont maintenant connus d’après %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceIdentity</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
</context>
<context>
    <name>DraxelHost</name>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>Examine le bus CANopen des véhicules électriques légers.</translation>
    </message>
    <message>
        <source>Choose this bus, for example socketcan:can0 or simulated:pedelec.</source>
        <translation>Choisir ce bus, par exemple socketcan:can0 ou simulated:pedelec.</translation>
    </message>
    <message>
        <source>Set this bit rate (bit/s) when connecting.</source>
        <translation>Régler ce débit (bit/s) lors de la connexion.</translation>
    </message>
    <message>
        <source>Connect to the bus at once.</source>
        <translation>Se connecter au bus immédiatement.</translation>
    </message>
    <message>
        <source>The language, for example de.</source>
        <translation>La langue, par exemple fr.</translation>
    </message>
    <message>
        <source>Load the plug-ins of this folder.</source>
        <translation>Charger les plug-ins de ce dossier.</translation>
    </message>
    <message>
        <source>--bitrate needs --bus.</source>
        <translation>--bitrate nécessite --bus.</translation>
    </message>
    <message>
        <source>Write the debug lines of plug-ins to the terminal.</source>
        <translation>Écrire les lignes de débogage des plug-ins dans le terminal.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>What is &quot;%1&quot; for? One file can be shown.</source>
        <translation>À quoi sert «&#xa0;%1&#xa0;»&#xa0;? Un seul fichier peut être affiché.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;. There are: %2.</source>
        <translation>La langue «&#xa0;%1&#xa0;» n’existe pas. Langues disponibles&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Show this file: a vehicle (.dxsnap, .dxxml), a support bundle (.zip) or a trace (.log, .asc, .trc, .pcap, .pcapng).</source>
        <translation>Afficher ce fichier&#xa0;: un véhicule (.dxsnap, .dxxml), un paquet d’assistance (.zip) ou une trace (.log, .asc, .trc, .pcap, .pcapng).</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Why not</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
</context>
<context>
    <name>EventMessages</name>
    <message>
        <source>%1 more events: the page Live has all of them.</source>
        <translation>%1 autres événements&#xa0;: la page «&#xa0;En direct&#xa0;» les a tous.</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 fois)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ce qui s’est passé</translation>
    </message>
</context>
<context>
    <name>EventReading</name>
    <message>
        <source>&quot;%1&quot; is no kind of event</source>
        <translation>&quot;%1&quot; n’est pas un type d’événement</translation>
    </message>
    <message>
        <source>the time cannot be read</source>
        <translation>l’heure est illisible</translation>
    </message>
</context>
<context>
    <name>EventView</name>
    <message>
        <source>Save events</source>
        <translation>Enregistrer les événements</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>Tableau (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Warnings and faults</source>
        <translation>Avertissements et défauts</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Défauts</translation>
    </message>
    <message>
        <source>Which events are shown</source>
        <translation>Quels événements sont affichés</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Words of an event, or the number of a node</source>
        <translation>Mots d’un événement, ou numéro d’un nœud</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selected events, or all that are shown</source>
        <translation>Copier les événements choisis, ou tous ceux qui sont affichés</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Save the events that are shown as a table (CSV) or as JSON</source>
        <translation>Enregistrer les événements affichés sous forme de tableau (CSV) ou en JSON</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Show in the &amp;trace</source>
        <translation>Montrer dans la &amp;trace</translation>
    </message>
</context>
<context>
    <name>EventWords</name>
    <message>
        <source>It is heard: %1.</source>
        <translation>Il est entendu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It is now %1.</source>
        <translation>Il est maintenant %1.</translation>
    </message>
    <message>
        <source>It has restarted.</source>
        <translation>Il a redémarré.</translation>
    </message>
    <message>
        <source>It is silent: its heartbeat has stopped.</source>
        <translation>Il se tait&#xa0;: son heartbeat s’est arrêté.</translation>
    </message>
    <message>
        <source>It is back: %1.</source>
        <translation>Il est de retour&#xa0;: %1.</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1.</source>
        <translation>Commande NMT à tous les nœuds&#xa0;: %1.</translation>
    </message>
    <message>
        <source>NMT command: %1.</source>
        <translation>Commande NMT&#xa0;: %1.</translation>
    </message>
    <message>
        <source>SDO transfers are aborted one after the other: %1.</source>
        <translation>Les transferts SDO sont abandonnés l’un après l’autre&#xa0;: %1.</translation>
    </message>
    <message>
        <source>More events than can be listed one by one.</source>
        <translation>Plus d’événements qu’il n’est possible d’énumérer un par un.</translation>
    </message>
    <message>
        <source>The adapter sees no more errors.</source>
        <translation>L’adaptateur ne voit plus d’erreurs.</translation>
    </message>
    <message>
        <source>The adapter sees errors (warning limit).</source>
        <translation>L’adaptateur voit des erreurs (seuil d’avertissement).</translation>
    </message>
    <message>
        <source>The adapter sees many errors (error-passive).</source>
        <translation>L’adaptateur voit beaucoup d’erreurs (error-passive).</translation>
    </message>
    <message>
        <source>The adapter has switched itself off the bus (bus-off).</source>
        <translation>L’adaptateur s’est retiré du bus (bus-off).</translation>
    </message>
    <message>
        <source>Frames were lost: the computer was too slow.</source>
        <translation>Des trames ont été perdues&#xa0;: l’ordinateur était trop lent.</translation>
    </message>
    <message>
        <source>The adapter is gone.</source>
        <translation>L’adaptateur a disparu.</translation>
    </message>
    <message>
        <source>The adapter is gone: %1</source>
        <translation>L’adaptateur a disparu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The adapter is back.</source>
        <translation>L’adaptateur est de retour.</translation>
    </message>
    <message>
        <source>Emergency %1h: %2.</source>
        <translation>Emergency %1h&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Emergency %1h: an error is gone.</source>
        <translation>Emergency %1h&#xa0;: une erreur a disparu.</translation>
    </message>
    <message>
        <source>Error register: %1.</source>
        <translation>Registre d’erreurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The manufacturer&apos;s bytes: %1.</source>
        <translation>Octets du fabricant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>starting (NMT state Boot-up)</source>
        <translation>en démarrage (état NMT Boot-up)</translation>
    </message>
    <message>
        <source>stopped (NMT state Stopped)</source>
        <translation>arrêté (état NMT Stopped)</translation>
    </message>
    <message>
        <source>working (NMT state Operational)</source>
        <translation>en service (état NMT Operational)</translation>
    </message>
    <message>
        <source>waiting (NMT state Pre-operational)</source>
        <translation>en attente (état NMT Pre-operational)</translation>
    </message>
    <message>
        <source>start</source>
        <translation>démarrer</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>passer en Pre-operational</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>réinitialiser l’appareil</translation>
    </message>
    <message>
        <source>reset its communication</source>
        <translation>réinitialiser la communication</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>commande inconnue %1h</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>Nœud %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 fois)</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>note</source>
        <translation>remarque</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>&quot;%1&quot; was not expected</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas attendu ici</translation>
    </message>
    <message>
        <source>A formula has at most %1 characters</source>
        <translation>Une formule a au plus %1 caractères</translation>
    </message>
    <message>
        <source>%1, at character %2</source>
        <translation>%1, au caractère %2</translation>
    </message>
    <message>
        <source>There are too many parentheses</source>
        <translation>Il y a trop de parenthèses</translation>
    </message>
    <message>
        <source>Something is missing</source>
        <translation>Il manque quelque chose</translation>
    </message>
    <message>
        <source>A closing parenthesis is missing</source>
        <translation>Il manque une parenthèse fermante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no object; one is written like 6040h or 6040h.1</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un objet&#xa0;; il s’écrit 6040h ou 6040h.1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no sub-index; it is a number up to 255, or the name of a loop</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un sous-index&#xa0;; c’est un nombre jusqu’à 255 ou le nom d’une boucle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>«&#xa0;%1&#xa0;» est inconnu</translation>
    </message>
    <message>
        <source>There is no function &quot;%1&quot;</source>
        <translation>Il n’y a pas de fonction «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>An object alone is wanted, of which all sub-indices are taken</source>
        <translation>Un objet seul est attendu, dont tous les sous-index sont pris</translation>
    </message>
    <message>
        <source>These are too few or too many arguments</source>
        <translation>Il y a trop ou trop peu d’arguments</translation>
    </message>
</context>
<context>
    <name>FailedObject</name>
    <message>
        <source>No answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>The request could not be sent</source>
        <translation>La requête n’a pas pu être envoyée</translation>
    </message>
    <message>
        <source>Node %1, object %2 sub-index %3: %4</source>
        <translation>Nœud %1, objet %2 sous-index %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Another client was using the node</source>
        <translation>Un autre client utilisait le nœud</translation>
    </message>
    <message>
        <source>The answers could not be told from late or foreign ones</source>
        <translation>Les réponses ne se distinguaient pas de réponses tardives ou étrangères</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Nodes</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>Only lines of these nodes: &quot;2, 5-7&quot;</source>
        <translation>Seulement les lignes de ces nœuds&#xa0;: «&#xa0;2, 5-7&#xa0;»</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Only lines that carry these objects: &quot;6164h.2, 1018h&quot;</source>
        <translation>Seulement les lignes qui portent ces objets&#xa0;: «&#xa0;6164h.2, 1018h&#xa0;»</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Only lines with these words</source>
        <translation>Seulement les lignes avec ces mots</translation>
    </message>
    <message>
        <source>Only what is &amp;wrong</source>
        <translation>Seulement ce &amp;qui ne va pas</translation>
    </message>
    <message>
        <source>Only warnings and faults</source>
        <translation>Seulement les avertissements et les défauts</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Shows all lines again</source>
        <translation>Affiche à nouveau toutes les lignes</translation>
    </message>
</context>
<context>
    <name>FilterInput</name>
    <message>
        <source>Nodes are numbers from 1 to 127: &quot;2, 5-7&quot;.</source>
        <translation>Les nœuds sont des nombres de 1 à 127&#xa0;: «&#xa0;2, 5-7&#xa0;».</translation>
    </message>
    <message>
        <source>Objects are an index in hexadecimal, and a sub-index behind a dot: &quot;6164h.2&quot;.</source>
        <translation>Un objet est un index en hexadécimal, et un sous-index après un point&#xa0;: «&#xa0;6164h.2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Went on from the other end</source>
        <translation>Repris à l’autre bout</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>Words of a line that is shown</source>
        <translation>Mots d’une ligne affichée</translation>
    </message>
    <message>
        <source>Find the one before (Shift+F3)</source>
        <translation>Rechercher la précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Find the one before</source>
        <translation>Rechercher la précédente</translation>
    </message>
    <message>
        <source>Find the next one (F3)</source>
        <translation>Rechercher la suivante (F3)</translation>
    </message>
    <message>
        <source>Find the next one</source>
        <translation>Rechercher la suivante</translation>
    </message>
</context>
<context>
    <name>FrameDetails</name>
    <message numerus="yes">
        <source>and %n more frame(s)</source>
        <translation>
            <numerusform>et %n autre trame</numerusform>
            <numerusform>et %n autres trames</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Trame %1</translation>
    </message>
    <message>
        <source>sent by this computer</source>
        <translation>envoyée par cet ordinateur</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>octet %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>octets %1 à %2</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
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
        <translation>demande de lecture</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>réponse à une lecture</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>demande d’un segment</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>segment d’une lecture</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>demande d’écriture</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>réponse à une écriture</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>segment d’une écriture</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>réponse à un segment d’une écriture</translation>
    </message>
    <message>
        <source>request to read in blocks</source>
        <translation>demande de lecture par blocs</translation>
    </message>
    <message>
        <source>answer to a read in blocks</source>
        <translation>réponse à une lecture par blocs</translation>
    </message>
    <message>
        <source>start of the blocks</source>
        <translation>début des blocs</translation>
    </message>
    <message>
        <source>acknowledge of a block</source>
        <translation>confirmation d’un bloc</translation>
    </message>
    <message>
        <source>end of the blocks</source>
        <translation>fin des blocs</translation>
    </message>
    <message>
        <source>end of the blocks confirmed</source>
        <translation>fin des blocs confirmée</translation>
    </message>
    <message>
        <source>request to write in blocks</source>
        <translation>demande d’écriture par blocs</translation>
    </message>
    <message>
        <source>answer to a write in blocks</source>
        <translation>réponse à une écriture par blocs</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>abandon par le client</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>abandon par le serveur</translation>
    </message>
    <message>
        <source>data</source>
        <translation>données</translation>
    </message>
    <message>
        <source>counter %1</source>
        <translation>compteur %1</translation>
    </message>
    <message>
        <source>command: %1</source>
        <translation>commande&#xa0;: %1</translation>
    </message>
    <message>
        <source>all nodes</source>
        <translation>tous les nœuds</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>nœud %1</translation>
    </message>
    <message>
        <source>time of day: %1</source>
        <translation>heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>day: %1</source>
        <translation>jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>error code %1h: %2</source>
        <translation>code d’erreur %1h&#xa0;: %2</translation>
    </message>
    <message>
        <source>error register: %1</source>
        <translation>registre d’erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>the device&apos;s own</source>
        <translation>propres à l’appareil</translation>
    </message>
    <message>
        <source>the beginning of what is missing</source>
        <translation>début de ce qui manque</translation>
    </message>
    <message>
        <source>fills a place</source>
        <translation>remplit une place</translation>
    </message>
    <message>
        <source>bits %1 to %2: %3</source>
        <translation>bits %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>not mapped</source>
        <translation>non mappé</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>inutilisé</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>objet %1</translation>
    </message>
    <message>
        <source>object %1: %2</source>
        <translation>objet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>sub-index %1</source>
        <translation>sous-index %1</translation>
    </message>
    <message>
        <source>%1 segments in a block</source>
        <translation>%1 segments par bloc</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 bytes follow</source>
        <translation>%1 octets suivent</translation>
    </message>
    <message>
        <source>does not say how many bytes follow</source>
        <translation>n’indique pas combien d’octets suivent</translation>
    </message>
    <message>
        <source>%1, toggle bit %2, the last one</source>
        <translation>%1, bit de bascule %2, le dernier</translation>
    </message>
    <message>
        <source>%1, toggle bit %2</source>
        <translation>%1, bit de bascule %2</translation>
    </message>
    <message>
        <source>segment %1, the last one</source>
        <translation>segment %1, le dernier</translation>
    </message>
    <message>
        <source>segment %1</source>
        <translation>segment %1</translation>
    </message>
    <message>
        <source>has come up to segment %1</source>
        <translation>arrivé jusqu’au segment %1</translation>
    </message>
    <message>
        <source>next block: %1 segments</source>
        <translation>bloc suivant&#xa0;: %1 segments</translation>
    </message>
    <message>
        <source>end of the blocks, %1 bytes of the last segment do not count</source>
        <translation>fin des blocs, %1 octets du dernier segment ne comptent pas</translation>
    </message>
    <message>
        <source>checksum %1h</source>
        <translation>somme de contrôle %1h</translation>
    </message>
</context>
<context>
    <name>FrameWords</name>
    <message>
        <source>a frame could not be sent in time</source>
        <translation>une trame n’a pas pu être envoyée à temps</translation>
    </message>
    <message>
        <source>arbitration lost</source>
        <translation>arbitrage perdu</translation>
    </message>
    <message>
        <source>the CAN chip has trouble</source>
        <translation>la puce CAN a un problème</translation>
    </message>
    <message>
        <source>protocol violated</source>
        <translation>protocole violé</translation>
    </message>
    <message>
        <source>the transceiver has trouble</source>
        <translation>le transceiver a un problème</translation>
    </message>
    <message>
        <source>nobody acknowledged a frame</source>
        <translation>personne n’a acquitté une trame</translation>
    </message>
    <message>
        <source>bus-off: the CAN chip has left the bus</source>
        <translation>bus-off&#xa0;: la puce CAN a quitté le bus</translation>
    </message>
    <message>
        <source>bus error</source>
        <translation>erreur de bus</translation>
    </message>
    <message>
        <source>the CAN chip was started again</source>
        <translation>la puce CAN a été redémarrée</translation>
    </message>
    <message>
        <source>received frames were lost</source>
        <translation>des trames reçues ont été perdues</translation>
    </message>
    <message>
        <source>frames to send were lost</source>
        <translation>des trames à envoyer ont été perdues</translation>
    </message>
    <message>
        <source>many errors in receiving</source>
        <translation>beaucoup d’erreurs en réception</translation>
    </message>
    <message>
        <source>many errors in sending</source>
        <translation>beaucoup d’erreurs à l’envoi</translation>
    </message>
    <message>
        <source>error-passive in receiving</source>
        <translation>erreur passive en réception</translation>
    </message>
    <message>
        <source>error-passive in sending</source>
        <translation>erreur passive à l’envoi</translation>
    </message>
    <message>
        <source>error-active again</source>
        <translation>de nouveau erreur active</translation>
    </message>
    <message>
        <source>a single bit</source>
        <translation>un seul bit</translation>
    </message>
    <message>
        <source>the form of a frame</source>
        <translation>la forme d’une trame</translation>
    </message>
    <message>
        <source>bit stuffing</source>
        <translation>insertion de bits</translation>
    </message>
    <message>
        <source>a dominant bit could not be sent</source>
        <translation>un bit dominant n’a pas pu être envoyé</translation>
    </message>
    <message>
        <source>a recessive bit could not be sent</source>
        <translation>un bit récessif n’a pas pu être envoyé</translation>
    </message>
    <message>
        <source>overload of the bus</source>
        <translation>surcharge du bus</translation>
    </message>
    <message>
        <source>this node announced an error</source>
        <translation>ce nœud a annoncé une erreur</translation>
    </message>
    <message>
        <source>in sending</source>
        <translation>à l’envoi</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>segment d’une écriture</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>demande d’écriture</translation>
    </message>
    <message>
        <source>request to read</source>
        <translation>demande de lecture</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>demande d’un segment</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>abandon par le client</translation>
    </message>
    <message>
        <source>request of a block upload</source>
        <translation>demande d’un téléversement par blocs</translation>
    </message>
    <message>
        <source>request of a block download</source>
        <translation>demande d’un téléchargement par blocs</translation>
    </message>
    <message>
        <source>unknown request</source>
        <translation>demande inconnue</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>segment d’une lecture</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>réponse à un segment d’une écriture</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>réponse à une lecture</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>réponse à une écriture</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>abandon par le serveur</translation>
    </message>
    <message>
        <source>answer of a block download</source>
        <translation>réponse d’un téléchargement par blocs</translation>
    </message>
    <message>
        <source>answer of a block upload</source>
        <translation>réponse d’un téléversement par blocs</translation>
    </message>
    <message>
        <source>unknown answer</source>
        <translation>réponse inconnue</translation>
    </message>
    <message>
        <source>remote, %1 bytes</source>
        <translation>remote, %1 octets</translation>
    </message>
    <message>
        <source>error frame: %1</source>
        <translation>trame d’erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 without any bytes</source>
        <translation>%1 sans aucun octet</translation>
    </message>
    <message>
        <source>%1 of a wrong length: %2</source>
        <translation>%1 de longueur erronée&#xa0;: %2</translation>
    </message>
    <message>
        <source>is asked for its state (node guarding)</source>
        <translation>son état est demandé (surveillance du nœud)</translation>
    </message>
    <message>
        <source>PDO %1 is asked for (remote frame)</source>
        <translation>le PDO %1 est demandé (trame remote)</translation>
    </message>
    <message>
        <source>frame %1 is asked for (remote frame)</source>
        <translation>la trame %1 est demandée (trame remote)</translation>
    </message>
    <message>
        <source>start</source>
        <translation>démarrer</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>passer à l’état pré-opérationnel</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>réinitialiser l’appareil</translation>
    </message>
    <message>
        <source>reset the communication</source>
        <translation>réinitialiser la communication</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>commande inconnue %1h</translation>
    </message>
    <message>
        <source>Boot-up</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Opérationnel</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>Pré-opérationnel</translation>
    </message>
    <message>
        <source>unknown state %1h</source>
        <translation>état inconnu %1h</translation>
    </message>
    <message>
        <source>NMT command</source>
        <translation>commande NMT</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1</source>
        <translation>commande NMT à tous les nœuds&#xa0;: %1</translation>
    </message>
    <message>
        <source>NMT command to node %1: %2</source>
        <translation>commande NMT au nœud %1&#xa0;: %2</translation>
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
        <translation>heure qui n’en est pas une&#xa0;: %1</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>time: %1</source>
        <translation>heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>message d’urgence</translation>
    </message>
    <message>
        <source>emergency %1h: %2</source>
        <translation>urgence %1h&#xa0;: %2</translation>
    </message>
    <message>
        <source>error register %1h</source>
        <translation>registre d’erreurs %1h</translation>
    </message>
    <message>
        <source>error register %1h (%2)</source>
        <translation>registre d’erreurs %1h (%2)</translation>
    </message>
    <message>
        <source>the device&apos;s own bytes %1</source>
        <translation>octets propres à l’appareil %1</translation>
    </message>
    <message>
        <source>no bytes</source>
        <translation>aucun octet</translation>
    </message>
    <message>
        <source>PDO %1 to the node, its mapping is not known: %2</source>
        <translation>PDO %1 vers le nœud, son mapping n’est pas connu&#xa0;: %2</translation>
    </message>
    <message>
        <source>PDO %1, its mapping is not known: %2</source>
        <translation>PDO %1, son mapping n’est pas connu&#xa0;: %2</translation>
    </message>
    <message>
        <source>SDO</source>
        <translation>SDO</translation>
    </message>
    <message>
        <source>SDO, %1, of no transfer that begins in the trace: %2</source>
        <translation>SDO, %1, d’aucun transfert qui commence dans la trace&#xa0;: %2</translation>
    </message>
    <message>
        <source>heartbeat</source>
        <translation>heartbeat</translation>
    </message>
    <message>
        <source>boot-up: the device has started</source>
        <translation>démarrage&#xa0;: l’appareil a démarré</translation>
    </message>
    <message>
        <source>heartbeat: %1</source>
        <translation>heartbeat&#xa0;: %1</translation>
    </message>
    <message>
        <source>error counters: sending %1, receiving %2</source>
        <translation>compteurs d’erreurs&#xa0;: envoi %1, réception %2</translation>
    </message>
    <message>
        <source>no reason told</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>LSS request: %1</source>
        <translation>demande LSS&#xa0;: %1</translation>
    </message>
    <message>
        <source>LSS answer: %1</source>
        <translation>réponse LSS&#xa0;: %1</translation>
    </message>
    <message>
        <source>frame %1 without any bytes</source>
        <translation>trame %1 sans aucun octet</translation>
    </message>
    <message>
        <source>frame %1: %2</source>
        <translation>trame %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HealthJudgement</name>
    <message>
        <source>Node %1: %2</source>
        <translation>Nœud %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 And %2 more.</source>
        <translation>%1 Et %2 de plus.</translation>
    </message>
    <message>
        <source>The bus is used to %1 %, at most to %2 %.</source>
        <translation>Le bus est occupé à %1&#xa0;%, au plus à %2&#xa0;%.</translation>
    </message>
    <message numerus="yes">
        <source>%n devices are heard, and nothing is wrong with them.</source>
        <translation>
            <numerusform>%n appareil est entendu, et tout va bien.</numerusform>
            <numerusform>%n appareils sont entendus, et tout va bien.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no errors on the bus.</source>
        <translation>Il n’y a pas d’erreurs sur le bus.</translation>
    </message>
    <message>
        <source>How much the bus is used is not known, because its bit rate is not.</source>
        <translation>On ne sait pas à quel point le bus est occupé, car son débit n’est pas connu.</translation>
    </message>
    <message>
        <source>Not everything could be judged.</source>
        <translation>Tout n’a pas pu être jugé.</translation>
    </message>
    <message>
        <source>Nobody here can tell of errors.</source>
        <translation>Rien ici ne peut signaler d’erreurs.</translation>
    </message>
</context>
<context>
    <name>HealthRows</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>%1 a second, now %2</source>
        <translation>%1 par seconde, à présent %2</translation>
    </message>
    <message>
        <source>%1 a second</source>
        <translation>%1 par seconde</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarre</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Opérationnel</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>Pré-opérationnel</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>many errors (warning limit)</source>
        <translation>beaucoup d’erreurs (limite d’avertissement)</translation>
    </message>
    <message>
        <source>too many errors (error-passive)</source>
        <translation>trop d’erreurs (error-passive)</translation>
    </message>
    <message>
        <source>off the bus (bus-off)</source>
        <translation>hors du bus (bus-off)</translation>
    </message>
    <message>
        <source>not told by the driver</source>
        <translation>non communiqué par le pilote</translation>
    </message>
    <message>
        <source>NMT commands</source>
        <translation>Commandes NMT</translation>
    </message>
    <message>
        <source>SYNC</source>
        <translation>SYNC</translation>
    </message>
    <message>
        <source>Time stamps</source>
        <translation>Horodatages</translation>
    </message>
    <message>
        <source>Emergencies</source>
        <translation>Messages Emergency</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>Données de processus (PDO)</translation>
    </message>
    <message>
        <source>Questions and answers (SDO)</source>
        <translation>Questions et réponses (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>Heartbeats</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>Autres trames</translation>
    </message>
    <message>
        <source>Error frames</source>
        <translation>Trames d’erreur</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1&#xa0;kbit/s</translation>
    </message>
    <message>
        <source>Listened for</source>
        <translation>Écouté pendant</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Load, now</source>
        <translation>Charge, à présent</translation>
    </message>
    <message>
        <source>Load, mean</source>
        <translation>Charge, en moyenne</translation>
    </message>
    <message>
        <source>Load, busiest second</source>
        <translation>Charge, seconde la plus chargée</translation>
    </message>
    <message>
        <source>Asked by other tools</source>
        <translation>Interrogés par d’autres outils</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>nœud %1</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Trames</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>Trames par seconde</translation>
    </message>
    <message>
        <source>Longest row of frames without a gap</source>
        <translation>Plus longue suite de trames sans intervalle</translation>
    </message>
    <message>
        <source>State of the adapter</source>
        <translation>État de l’adaptateur</translation>
    </message>
    <message>
        <source>Transmit errors (counter)</source>
        <translation>Erreurs d’émission (compteur)</translation>
    </message>
    <message>
        <source>Receive errors (counter)</source>
        <translation>Erreurs de réception (compteur)</translation>
    </message>
    <message>
        <source>Reports of lost frames</source>
        <translation>Signalements de trames perdues</translation>
    </message>
    <message>
        <source>Errors on the bus</source>
        <translation>Erreurs sur le bus</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Gigue</translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Plus long intervalle</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqués</translation>
    </message>
    <message>
        <source>Restarts</source>
        <translation>Redémarrages</translation>
    </message>
    <message>
        <source>Last emergency</source>
        <translation>Dernière Emergency</translation>
    </message>
    <message>
        <source>SDO requests</source>
        <translation>Requêtes SDO</translation>
    </message>
    <message>
        <source>SDO fastest</source>
        <translation>SDO la plus rapide</translation>
    </message>
    <message>
        <source>SDO median</source>
        <translation>SDO médiane</translation>
    </message>
    <message>
        <source>SDO 95 %</source>
        <translation>SDO 95&#xa0;%</translation>
    </message>
    <message>
        <source>SDO slowest</source>
        <translation>SDO la plus lente</translation>
    </message>
    <message>
        <source>SDO unanswered</source>
        <translation>SDO sans réponse</translation>
    </message>
    <message>
        <source>SDO aborts</source>
        <translation>Abandons SDO</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>muet</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>About Draxel</source>
        <translation>À propos de Draxel</translation>
    </message>
    <message>
        <source>Draxel %1</source>
        <translation>Draxel %1</translation>
    </message>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>Examine le bus CANopen des véhicules électriques légers.</translation>
    </message>
    <message>
        <source>Licence: MIT. You may use, change and pass it on freely; it comes without warranty.</source>
        <translation>Licence&#xa0;: MIT. Vous pouvez utiliser, modifier et redistribuer librement ce programme&#xa0;; il est fourni sans garantie.</translation>
    </message>
    <message>
        <source>Qt version: %1</source>
        <translation>Version de Qt&#xa0;: %1</translation>
    </message>
    <message>
        <source>Plug-ins: %1</source>
        <translation>Plug-ins&#xa0;: %1</translation>
    </message>
    <message>
        <source>Key list</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>HostMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open saved file...</source>
        <translation>&amp;Ouvrir un fichier enregistré...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>B&amp;us</source>
        <translation>&amp;Bus</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Re&amp;fresh interfaces</source>
        <translation>&amp;Actualiser les interfaces</translation>
    </message>
    <message>
        <source>&amp;Read all data</source>
        <translation>&amp;Lire toutes les données</translation>
    </message>
    <message>
        <source>Ca&amp;ncel read</source>
        <translation>A&amp;nnuler la lecture</translation>
    </message>
    <message>
        <source>&amp;Patience with slow nodes...</source>
        <translation>&amp;Patience avec les nœuds lents...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Réinitialiser la disposition</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Key list</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Draxel</source>
        <translation>À &amp;propos de Draxel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>%1 (no font for it is installed)</source>
        <translation>%1 (aucune police installée pour cette langue)</translation>
    </message>
    <message>
        <source>Open re&amp;cent file</source>
        <translation>Ouvrir un fichier ré&amp;cent</translation>
    </message>
    <message>
        <source>Save &amp;PDF report</source>
        <translation>Enregistrer le rapport &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>V&amp;ue d’ensemble</translation>
    </message>
    <message>
        <source>&amp;Check-up page</source>
        <translation>Page &amp;Contrôle</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archive</translation>
    </message>
    <message>
        <source>&amp;Live</source>
        <translation>En &amp;direct</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <source>Save support &amp;bundle...</source>
        <translation>Enregistrer le paquet d’&amp;assistance...</translation>
    </message>
</context>
<context>
    <name>JsonDocument</name>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>More than %1 MB: far too much.</source>
        <translation>Plus de %1 Mo&#xa0;: beaucoup trop.</translation>
    </message>
</context>
<context>
    <name>JsonObject</name>
    <message>
        <source>An object, {...}, is wanted.</source>
        <translation>Un objet, {...}, est attendu.</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2 is wanted.</source>
        <translation>Un nombre entier de %1 à %2 est attendu.</translation>
    </message>
    <message>
        <source>A number is wanted.</source>
        <translation>Un nombre est attendu.</translation>
    </message>
    <message>
        <source>A text is wanted.</source>
        <translation>Un texte est attendu.</translation>
    </message>
    <message>
        <source>This text is too long.</source>
        <translation>Ce texte est trop long.</translation>
    </message>
    <message>
        <source>true or false is wanted.</source>
        <translation>true ou false est attendu.</translation>
    </message>
    <message>
        <source>This is missing.</source>
        <translation>Ceci manque.</translation>
    </message>
    <message>
        <source>A list, [...], is wanted.</source>
        <translation>Une liste, [...], est attendue.</translation>
    </message>
</context>
<context>
    <name>KindMenu</name>
    <message>
        <source>Commands (NMT)</source>
        <translation>Commandes (NMT)</translation>
    </message>
    <message>
        <source>Synchronisation (SYNC)</source>
        <translation>Synchronisation (SYNC)</translation>
    </message>
    <message>
        <source>Time (TIME)</source>
        <translation>Heure (TIME)</translation>
    </message>
    <message>
        <source>Emergencies (EMCY)</source>
        <translation>Urgences (EMCY)</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>Données de processus (PDO)</translation>
    </message>
    <message>
        <source>Objects read and written (SDO)</source>
        <translation>Objets lus et écrits (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>Heartbeats</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>Autres trames</translation>
    </message>
    <message>
        <source>Errors of the bus</source>
        <translation>Erreurs du bus</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message numerus="yes">
        <source>%n kind(s)</source>
        <translation>
            <numerusform>%n type</numerusform>
            <numerusform>%n types</numerusform>
        </translation>
    </message>
    <message>
        <source>Which kinds of frames are shown</source>
        <translation>Quels types de trames sont affichés</translation>
    </message>
</context>
<context>
    <name>LightStrip</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing was heard yet.</source>
        <translation>Rien n’a encore été entendu.</translation>
    </message>
    <message>
        <source>Bus load</source>
        <translation>Charge du bus</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>Nœud %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LiveFile</name>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>All &amp;numbers...</source>
        <translation>&amp;Tous les nombres...</translation>
    </message>
    <message>
        <source>Loads, frames, heartbeats and answering times of the bus and each device</source>
        <translation>Charge, trames, heartbeats et temps de réponse du bus et de chaque appareil</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is heard on it is shown here. Listening sends nothing.</source>
        <translation>Connectez un bus (Ctrl+K)&#xa0;: ce qui y est entendu s’affiche ici. L’écoute n’envoie rien.</translation>
    </message>
</context>
<context>
    <name>LiveQuestions</name>
    <message>
        <source>Connect a bus first.</source>
        <translation>Connectez d’abord un bus.</translation>
    </message>
    <message>
        <source>A check-up is running.</source>
        <translation>Un contrôle est en cours.</translation>
    </message>
    <message>
        <source>The overview is reading.</source>
        <translation>La vue d’ensemble est en train de lire.</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>Aucun appareil n’a encore été entendu.</translation>
    </message>
    <message>
        <source>%1 devices were asked, %2 values are known now.</source>
        <translation>%1 appareils ont été interrogés, %2 valeurs sont maintenant connues.</translation>
    </message>
    <message>
        <source>Could not be asked: node %1.</source>
        <translation>N’ont pas pu être interrogés&#xa0;: nœud %1.</translation>
    </message>
    <message>
        <source>No device answers.</source>
        <translation>Aucun appareil ne répond.</translation>
    </message>
    <message>
        <source>These devices answer: node %1.</source>
        <translation>Ces appareils répondent&#xa0;: nœud %1.</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>Node %1, PDO %2: %3</source>
        <translation>Nœud %1, PDO %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: PDO %3 of node %4 has the same identifier.</source>
        <translation>Nœud %1, PDO %2&#xa0;: le PDO %3 du nœud %4 a le même identificateur.</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: frames that are shorter than its mapping: %3.</source>
        <translation>Nœud %1, PDO %2&#xa0;: trames plus courtes que son mapping&#xa0;: %3.</translation>
    </message>
    <message>
        <source>its mapping is not known.</source>
        <translation>son mapping n’est pas connu.</translation>
    </message>
    <message>
        <source>it tells its object in each frame (MPDO), which is not decoded.</source>
        <translation>il indique son objet dans chaque trame (MPDO), ce qui n’est pas décodé.</translation>
    </message>
    <message>
        <source>its mapping tells more than 64 objects.</source>
        <translation>son mapping indique plus de 64 objets.</translation>
    </message>
    <message>
        <source>its mapping tells more objects than there are.</source>
        <translation>son mapping indique plus d’objets qu’il n’y en a.</translation>
    </message>
    <message>
        <source>its mapping has an object without a length.</source>
        <translation>son mapping contient un objet sans longueur.</translation>
    </message>
    <message>
        <source>its mapping is longer than a frame.</source>
        <translation>son mapping est plus long qu’une trame.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 has no window.</source>
        <translation>%1 n’a pas de fenêtre.</translation>
    </message>
    <message>
        <source>No plug-in is loaded. Put one into the folder &quot;plugins&quot; beside the program and start it again.</source>
        <translation>Aucun plug-in n’est chargé. Placez-en un dans le dossier «&#xa0;plugins&#xa0;» à côté du programme et relancez-le.</translation>
    </message>
    <message>
        <source>Which interface is meant? Choose one, or type its name, and connect again.</source>
        <translation>De quelle interface s’agit-il&#xa0;? Choisissez-en une, ou saisissez son nom, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>The settings cannot be kept: the file %1 cannot be written.</source>
        <translation>Les réglages ne peuvent pas être conservés&#xa0;: impossible d’écrire le fichier %1.</translation>
    </message>
    <message>
        <source>&amp;Read anyway</source>
        <translation>&amp;Lire quand même</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the file.</source>
        <translation>Un contrôle est en cours. Attendez la fin ou annulez (Échap), puis ouvrez le fichier.</translation>
    </message>
    <message>
        <source>Check-up finished. %1</source>
        <translation>Contrôle terminé. %1</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the visit.</source>
        <translation>Un contrôle est en cours. Attendez la fin ou annulez (Échap), puis ouvrez la visite.</translation>
    </message>
    <message>
        <source>The read waits on this computer for the archive: %1</source>
        <translation>La lecture attend l’archive sur cet ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The read could not be kept, save it as a file: %1</source>
        <translation>La lecture n’a pas pu être conservée, enregistrez-la dans un fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive cannot be opened: %1</source>
        <translation>L’archive ne peut pas être ouverte&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) that had waited are in the archive now.</source>
        <translation>
            <numerusform>%n visite qui attendait est maintenant dans l’archive.</numerusform>
            <numerusform>%n visites qui attendaient sont maintenant dans l’archive.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check-up (%1 %)</source>
        <translation>Contrôle (%1 %)</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>A check-up is using the bus. Wait for its end or cancel it (Esc), then read again.</source>
        <translation>Un contrôle utilise le bus. Attendez la fin ou annulez (Échap), puis relisez.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>All that can be opened (%1)</source>
        <translation>Tout ce qui peut être ouvert (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The events of the bundle are not shown while a bus is connected. Disconnect it and open the bundle again.</source>
        <translation>Les événements du paquet ne sont pas affichés tant qu’un bus est connecté. Déconnectez-le et rouvrez le paquet.</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>un programme inconnu</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2. Serial numbers and names are masked.</source>
        <translation>Ceci est un paquet d’assistance de %1, créé le %2. Les numéros de série et les noms sont masqués.</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2.</source>
        <translation>Ceci est un paquet d’assistance de %1, créé le %2.</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>Trace %1</translation>
    </message>
    <message>
        <source>Another vehicle is connected than the one that was shown (node %1). The check-up has begun anew.</source>
        <translation>Un autre véhicule que celui affiché est connecté (nœud %1). Le contrôle a recommencé depuis le début.</translation>
    </message>
    <message>
        <source>There is another device than before on node %1; it was read anew.</source>
        <translation>Un autre appareil qu’avant se trouve sur le nœud %1&#xa0;; il a été relu en entier.</translation>
    </message>
    <message>
        <source>Visits that wait on this computer cannot be delivered to the archive: %1</source>
        <translation>Des visites qui attendent sur cet ordinateur ne peuvent pas être transmises à l’archive&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 fois)</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selected messages, or all of them</source>
        <translation>Copier les messages sélectionnés, ou tous</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove all messages</source>
        <translation>Supprimer tous les messages</translation>
    </message>
</context>
<context>
    <name>NotesDialog</name>
    <message>
        <source>About this visit</source>
        <translation>À propos de cette visite</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Véhicule&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>&amp;Client&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Technicien&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Odometer:</source>
        <translation>C&amp;ompteur kilométrique&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note&#xa0;:</translation>
    </message>
</context>
<context>
    <name>NumbersDialog</name>
    <message>
        <source>All numbers of the bus</source>
        <translation>Tous les nombres du bus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>Tout &amp;copier</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>Ce qui a été trouvé</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
</context>
<context>
    <name>ObjectChange</name>
    <message>
        <source>%1: %2 was %3, is %4: the software was changed.</source>
        <translation>%1&#xa0;: %2 était %3, est %4&#xa0;: le logiciel a été modifié.</translation>
    </message>
    <message>
        <source>%1: %2 fell from %3 to %4: it was reset, or the device repaired.</source>
        <translation>%1&#xa0;: %2 est passé de %3 à %4&#xa0;: il a été remis à zéro ou l’appareil réparé.</translation>
    </message>
    <message>
        <source>%1: %2 rose from %3 to %4.</source>
        <translation>%1&#xa0;: %2 est passé de %3 à %4.</translation>
    </message>
    <message>
        <source>%1: %2 was %3, is %4.</source>
        <translation>%1&#xa0;: %2 était %3, est %4.</translation>
    </message>
    <message>
        <source>%1: %2 could not be read this time. %3</source>
        <translation>%1&#xa0;: %2 n’a pas pu être lu cette fois. %3</translation>
    </message>
    <message>
        <source>%1: %2 could be read this time. Before: %3</source>
        <translation>%1&#xa0;: %2 a pu être lu cette fois. Avant&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 is new.</source>
        <translation>%1&#xa0;: %2 est nouveau.</translation>
    </message>
    <message>
        <source>%1: %2 is not there any more.</source>
        <translation>%1&#xa0;: %2 n’est plus là.</translation>
    </message>
</context>
<context>
    <name>OrdinaryFile</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n’est pas un fichier.</translation>
    </message>
</context>
<context>
    <name>PatienceDialog</name>
    <message>
        <source>Patience with slow nodes</source>
        <translation>Patience avec les nœuds lents</translation>
    </message>
    <message>
        <source>How long to wait for a node&apos;s answer before it counts as silent. Every repeat waits twice as long as the try before it.</source>
        <translation>Durée d’attente de la réponse d’un nœud avant qu’il soit considéré comme muet. Chaque répétition attend deux fois plus longtemps que l’essai précédent.</translation>
    </message>
    <message>
        <source>&amp;Time-out:</source>
        <translation>&amp;Délai&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Repeats:</source>
        <translation>&amp;Répétitions&#xa0;:</translation>
    </message>
    <message>
        <source>Nodes with a patience of their &amp;own:</source>
        <translation>Nœuds avec leur &amp;propre patience&#xa0;:</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>&amp;Add node</source>
        <translation>&amp;Ajouter un nœud</translation>
    </message>
    <message>
        <source>Re&amp;move node</source>
        <translation>&amp;Supprimer le nœud</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>PdoWords</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>PDO %1, too short for its mapping: %2</source>
        <translation>PDO %1, trop court pour son mapping&#xa0;: %2</translation>
    </message>
    <message>
        <source>PDO %1: %2</source>
        <translation>PDO %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>PDO %1 to the node: %2</source>
        <translation>PDO %1 vers le nœud&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackAddress</name>
    <message>
        <source>a number from 0.01 to 1000, &quot;max&quot; or &quot;step&quot;</source>
        <translation>un nombre de 0.01 à 1000, «&#xa0;max&#xa0;» ou «&#xa0;step&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;nearest&quot; or &quot;past&quot;</source>
        <translation>«&#xa0;nearest&#xa0;» ou «&#xa0;past&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a channel of the trace</source>
        <translation>le nom d’un canal de la trace</translation>
    </message>
    <message>
        <source>&quot;yes&quot; or &quot;no&quot;</source>
        <translation>«&#xa0;yes&#xa0;» ou «&#xa0;no&#xa0;»</translation>
    </message>
    <message>
        <source>Playing back has no setting &quot;%1&quot;. There are: %2.</source>
        <translation>La lecture n’a pas de réglage «&#xa0;%1&#xa0;». Il y a&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes %2, not &quot;%3&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» accepte %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PlaybackBar</name>
    <message>
        <source>Next frame</source>
        <translation>Trame suivante</translation>
    </message>
    <message>
        <source>Play one frame and pause</source>
        <translation>Lire une trame, puis suspendre</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Play the trace from the beginning when it is over</source>
        <translation>Relire la trace depuis le début quand elle est terminée</translation>
    </message>
    <message>
        <source>without pauses</source>
        <translation>sans pauses</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <translation>%1, trame %2 sur %3</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>Suspendue à %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>The trace is over. Play it again to read its devices.</source>
        <translation>La trace est terminée. Relisez-la pour lire ses appareils.</translation>
    </message>
    <message>
        <source>So many times as fast as it was recorded</source>
        <translation>Autant de fois plus vite que l’enregistrement</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>1 min</source>
        <translation>1&#xa0;min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5&#xa0;min</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1&#xa0;h</translation>
    </message>
    <message>
        <source>How much of the time is shown</source>
        <translation>Durée affichée</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Holds the plot; the values are still collected. Drag to see a part, turn the wheel to see more or less, double-click to follow again.</source>
        <translation>Fige le graphique&#xa0;; les valeurs sont toujours collectées. Glissez pour voir une partie, tournez la molette pour voir plus ou moins, double-cliquez pour suivre à nouveau.</translation>
    </message>
    <message>
        <source>Tick values in the watch list: they are plotted here.</source>
        <translation>Cochez des valeurs dans la liste de suivi&#xa0;: elles sont tracées ici.</translation>
    </message>
</context>
<context>
    <name>PluginLibrary</name>
    <message>
        <source>The file %1 is no plug-in: %2</source>
        <translation>Le fichier %1 n’est pas un plug-in&#xa0;: %2</translation>
    </message>
    <message>
        <source>The library %1 is a plug-in for another program.</source>
        <translation>La bibliothèque %1 est un plug-in pour un autre programme.</translation>
    </message>
    <message>
        <source>The plug-in %1 cannot be loaded: %2</source>
        <translation>Impossible de charger le plug-in %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The plug-in %1 was made for another version of this program (it does not know the interface %2).</source>
        <translation>Le plug-in %1 a été conçu pour une autre version de ce programme (il ne connaît pas l’interface %2).</translation>
    </message>
</context>
<context>
    <name>PluginSession</name>
    <message>
        <source>There is no plug-in in the folder %1.</source>
        <translation>Le dossier %1 ne contient aucun plug-in.</translation>
    </message>
</context>
<context>
    <name>ReadWords</name>
    <message>
        <source>Read finished. Nodes: %1, %2.</source>
        <translation>Lecture terminée. Nœuds&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>values: %1, objects not there: %2, failed: %3</source>
        <translation>valeurs&#xa0;: %1, objets absents&#xa0;: %2, échecs&#xa0;: %3</translation>
    </message>
    <message>
        <source>Nothing was read, because the bus was lost: %1</source>
        <translation>Rien n’a été lu, car le bus a été perdu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was read, because you disconnected.</source>
        <translation>Rien n’a été lu, car vous avez déconnecté le bus.</translation>
    </message>
    <message>
        <source>The read was cancelled by the user.</source>
        <translation>La lecture a été annulée par l’utilisateur.</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard. Is the vehicle switched on, and does node 1 send a heartbeat?</source>
        <translation>Rien n’a été lu, car le nœud 1, le contrôleur du bus, n’a pas été entendu. Le véhicule est-il en marche, et le nœud 1 émet-il un heartbeat&#xa0;?</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus was lost: %5 Values read until then: %4.</source>
        <translation>La lecture s’est arrêtée au nœud %1, objet %2 sous-index %3, car le bus a été perdu&#xa0;: %5 Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because you disconnected. Values read until then: %4.</source>
        <translation>La lecture s’est arrêtée au nœud %1, objet %2 sous-index %3, car vous avez déconnecté le bus. Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The read was cancelled by the user at node %1, object %2 sub-index %3. Values read until then: %4.</source>
        <translation>La lecture a été annulée par l’utilisateur au nœud %1, objet %2 sous-index %3. Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the request could not be sent: the bus is overloaded, or nobody acknowledges. Values read until then: %4.</source>
        <translation>La lecture s’est arrêtée au nœud %1, objet %2 sous-index %3, car la requête n’a pas pu être envoyée&#xa0;: le bus est surchargé, ou personne n’acquitte. Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node is in the state Stopped and answers no SDO. Values read until then: %4.</source>
        <translation>La lecture s’est arrêtée au nœud %1, objet %2 sous-index %3, car le nœud est à l’état Arrêté et ne répond à aucun SDO. Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node keeps restarting. Look at its supply. Values read until then: %4.</source>
        <translation>La lecture s’est arrêtée au nœud %1, objet %2 sous-index %3, car le nœud redémarre sans cesse. Vérifiez son alimentation. Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because it did not answer. Values read until then: %4.</source>
        <translation>La lecture s’est arrêtée au nœud %1, objet %2 sous-index %3, car il n’a pas répondu. Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Another client is reading node %1. Objects of it may take long or fail; end the other program, or take its adapter off the bus.</source>
        <translation>Un autre client lit le nœud %1. Ses objets peuvent être lents ou échouer&#xa0;; fermez l’autre programme, ou débranchez son adaptateur du bus.</translation>
    </message>
    <message>
        <source>Reading node %1 (%2 of %3), object %4 ...</source>
        <translation>Lecture du nœud %1 (%2 sur %3), objet %4 ...</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>encore %1 s</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>encore %1 min</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>Not read from node %1: %2. %3.</source>
        <translation>Non lu du nœud %1&#xa0;: %2. %3.</translation>
    </message>
    <message>
        <source>The bus was full while nodes were looked for, so nodes may be missing. Find out who sends so much, and read again.</source>
        <translation>Le bus était plein pendant la recherche des nœuds&#xa0;: il peut donc en manquer. Trouvez qui envoie autant, puis relancez la lecture.</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard: the bus is full, and the node&apos;s heartbeat may find no room on it. Find out who sends so much, and read again.</source>
        <translation>Rien n’a été lu, car le nœud 1, le contrôleur du bus, n’a pas été entendu&#xa0;: le bus est plein et le heartbeat du nœud n’y trouve peut-être pas de place. Trouvez qui envoie autant, puis relancez la lecture.</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus is full, and the node&apos;s answer may find no room on it. Find out who sends so much, and read again. Values read until then: %4.</source>
        <translation>La lecture s’est arrêtée au nœud %1, objet %2 sous-index %3, car le bus est plein et la réponse du nœud n’y trouve peut-être pas de place. Trouvez qui envoie autant, puis relancez la lecture. Valeurs lues jusque-là&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Nothing was read, because a check-up is using the bus. Wait for its end or cancel it, then read again.</source>
        <translation>Rien n’a été lu, car un contrôle utilise le bus. Attendez la fin ou annulez-le, puis relisez.</translation>
    </message>
    <message>
        <source>Nothing is known of node %1: requests or answers found no room on the bus. It is overloaded, or nobody acknowledges; scan again when it is quieter.</source>
        <translation>On ne sait rien du nœud %1&#xa0;: des requêtes ou des réponses n’ont pas trouvé de place sur le bus. Il est surchargé, ou personne n’acquitte&#xa0;; relancez la recherche quand il sera plus calme.</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <source>No new report was written over it.</source>
        <translation>Aucun nouveau rapport ne l’a remplacé.</translation>
    </message>
    <message>
        <source>No report was written to %1.</source>
        <translation>Aucun rapport n’a été écrit dans %1.</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translation>Rapport enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Report saved: %1. The earlier one is kept as &quot;%2&quot;.</source>
        <translation>Rapport enregistré&#xa0;: %1. Le précédent est conservé sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The earlier report could not be kept: %1 cannot be written (%2).</source>
        <translation>Le rapport précédent n’a pas pu être conservé&#xa0;: impossible d’écrire %1 (%2).</translation>
    </message>
</context>
<context>
    <name>RuleReading</name>
    <message>
        <source>These are no rules.</source>
        <translation>Ce ne sont pas des règles.</translation>
    </message>
    <message>
        <source>These rules are for a newer program.</source>
        <translation>Ces règles sont destinées à un programme plus récent.</translation>
    </message>
    <message>
        <source>%1 (rule &quot;%2&quot;)</source>
        <translation>%1 (règle «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>A table has at most %1 words.</source>
        <translation>Une table a au plus %1 mots.</translation>
    </message>
    <message>
        <source>Noise cannot be negative.</source>
        <translation>Le bruit ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>This is lower than the first one.</source>
        <translation>C’est inférieur au premier.</translation>
    </message>
    <message>
        <source>A number, or one like &quot;2310h&quot;, is wanted.</source>
        <translation>Un nombre, ou par exemple &quot;2310h&quot;, est attendu.</translation>
    </message>
    <message>
        <source>One of these words is wanted: %1.</source>
        <translation>Un de ces mots est attendu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A name of small letters, digits and - is wanted.</source>
        <translation>Un nom composé de minuscules, de chiffres et de - est attendu.</translation>
    </message>
    <message>
        <source>A rule has at most two loops.</source>
        <translation>Une règle a au plus deux boucles.</translation>
    </message>
    <message>
        <source>A loop runs from a lower to a higher number, %1 at most.</source>
        <translation>Une boucle va d’un nombre à un nombre plus grand, au plus %1.</translation>
    </message>
    <message>
        <source>A loop is written &quot;s in 6040h&quot;, &quot;b in 0 to 15&quot; or &quot;p in 6165h to 6174h&quot;.</source>
        <translation>Une boucle s’écrit &quot;s in 6040h&quot;, &quot;b in 0 to 15&quot; ou &quot;p in 6165h to 6174h&quot;.</translation>
    </message>
    <message>
        <source>A severity is missing.</source>
        <translation>Il manque la gravité.</translation>
    </message>
    <message>
        <source>1 to %1 cases are wanted.</source>
        <translation>De 1 à %1 cas sont attendus.</translation>
    </message>
    <message>
        <source>The sentence that says what was found is missing.</source>
        <translation>Il manque la phrase qui dit ce qui a été constaté.</translation>
    </message>
    <message>
        <source>The condition is missing.</source>
        <translation>Il manque la condition.</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>Un texte n’est pas un nombre</translation>
    </message>
    <message>
        <source>The English text, &quot;en&quot;, is missing.</source>
        <translation>Il manque le texte anglais, &quot;en&quot;.</translation>
    </message>
    <message>
        <source>There is no rule of this name before it, to be switched off.</source>
        <translation>Il n’y a avant elle aucune règle de ce nom à désactiver.</translation>
    </message>
    <message>
        <source>A rule of the vehicle has no objects.</source>
        <translation>Une règle du véhicule n’a pas d’objets.</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Il n’y a pas de dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 has more than %2 files; the others are left out.</source>
        <translation>Le dossier %1 a plus de %2 fichiers&#xa0;; les autres sont laissés de côté.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation>Le fichier dépasse %1 octets.</translation>
    </message>
    <message>
        <source>%1: There are more than %2 rules; this file&apos;s others are left out.</source>
        <translation>%1&#xa0;: il y a plus de %2 règles&#xa0;; les autres de ce fichier sont laissées de côté.</translation>
    </message>
</context>
<context>
    <name>SavedVehicle</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a vehicle.</source>
        <translation>Le fichier %1 est beaucoup trop grand pour un véhicule.</translation>
    </message>
    <message>
        <source>no good snapshot: %1</source>
        <translation>pas un instantané valable&#xa0;: %1</translation>
    </message>
    <message>
        <source>neither a snapshot nor an exchange file: %1</source>
        <translation>ni un instantané ni un fichier d’échange&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file %1 is %2</source>
        <translation>Le fichier %1 n’est %2</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Lowest %1 (cell %2), highest %3 (cell %4), difference %5 mV.</source>
        <translation>La plus basse %1 (cellule %2), la plus haute %3 (cellule %4), écart %5 mV.</translation>
    </message>
    <message>
        <source>The battery allows %1 to %2 (dashed lines).</source>
        <translation>La batterie admet de %1 à %2 (lignes pointillées).</translation>
    </message>
    <message>
        <source>The battery allows up to %1 (dashed line).</source>
        <translation>La batterie admet au plus %1 (ligne pointillée).</translation>
    </message>
    <message>
        <source>The battery allows no less than %1 (dashed line).</source>
        <translation>La batterie admet au moins %1 (ligne pointillée).</translation>
    </message>
    <message>
        <source>The battery names no limits.</source>
        <translation>La batterie n’indique pas de limites.</translation>
    </message>
    <message>
        <source>Outside of that: cell %1.</source>
        <translation>En dehors&#xa0;: cellule %1.</translation>
    </message>
    <message>
        <source>Not read: cell %1.</source>
        <translation>Non lue&#xa0;: cellule %1.</translation>
    </message>
    <message>
        <source>%1 on %2, %3 on %4.</source>
        <translation>%1 le %2, %3 le %4.</translation>
    </message>
    <message>
        <source>What to do:</source>
        <translation>Que faire&#xa0;:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>revision %1</source>
        <translation>révision %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>less than 1 ms</source>
        <translation>moins de 1 ms</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l’appareil</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Numéro de pièce</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version du matériel</translation>
    </message>
    <message>
        <source>Answers after</source>
        <translation>Répond après</translation>
    </message>
    <message>
        <source>Data sheet</source>
        <translation>Fiche technique</translation>
    </message>
    <message>
        <source>%1, pack %2</source>
        <translation>%1, pack %2</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>Tensions des cellules</translation>
    </message>
    <message>
        <source>State of health over the visits</source>
        <translation>État de santé au fil des visites</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>nœud %1</translation>
    </message>
    <message>
        <source>The device does not say who it is.</source>
        <translation>L’appareil ne dit pas qui il est.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Composant</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <source>No component was heard.</source>
        <translation>Aucun composant ne s’est manifesté.</translation>
    </message>
    <message>
        <source>Component by component</source>
        <translation>Les composants en détail</translation>
    </message>
    <message>
        <source>Everything that the devices have</source>
        <translation>Tout ce que les appareils contiennent</translation>
    </message>
    <message>
        <source>Quick: the most important values</source>
        <translation>Rapide&#xa0;: les valeurs principales</translation>
    </message>
    <message>
        <source>Taken from an exchange file</source>
        <translation>Issu d’un fichier d’échange</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n défaut</numerusform>
            <numerusform>%n défauts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not fully checked</source>
        <translation>
            <numerusform>%n composant incomplètement contrôlé</numerusform>
            <numerusform>%n composants incomplètement contrôlés</numerusform>
        </translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Compteur kilométrique</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>Ce qui a été lu</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Read with</source>
        <translation>Lu avec</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>En ordre</translation>
    </message>
    <message>
        <source>In order, with notes</source>
        <translation>En ordre, avec des remarques</translation>
    </message>
    <message>
        <source>Not everything could be checked</source>
        <translation>Tout n’a pas pu être contrôlé</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Attention requise</translation>
    </message>
    <message>
        <source>Faults were found</source>
        <translation>Des défauts ont été trouvés</translation>
    </message>
    <message>
        <source>Nothing was found, and all components were checked.</source>
        <translation>Rien n’a été trouvé, et tous les composants ont été contrôlés.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapport d’entretien</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non contrôlé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Remplacé</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>Données fixes</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Lacune</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changement</translation>
    </message>
    <message>
        <source>What was found, and what to do</source>
        <translation>Ce qui a été trouvé, et que faire</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>Rien n’a été trouvé.</translation>
    </message>
    <message>
        <source>It could not be checked.</source>
        <translation>Cela n’a pas pu être contrôlé.</translation>
    </message>
    <message>
        <source>What could not be checked</source>
        <translation>Ce qui n’a pas pu être contrôlé</translation>
    </message>
    <message>
        <source>What has changed since %1</source>
        <translation>Ce qui a changé depuis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Rien n’a changé.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more change(s).</source>
        <translation>
            <numerusform>Et %n autre changement.</numerusform>
            <numerusform>Et %n autres changements.</numerusform>
        </translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Lesquelles</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>What was not read</source>
        <translation>Ce qui n’a pas été lu</translation>
    </message>
    <message>
        <source>Everything that was asked for was answered.</source>
        <translation>Toutes les demandes ont reçu une réponse.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>La preuve</translation>
    </message>
    <message>
        <source>This report was made from a snapshot, a file that holds everything that the devices answered. Its fingerprint (SHA-256) is:</source>
        <translation>Ce rapport a été fait à partir d’un instantané, un fichier qui contient tout ce que les appareils ont répondu. Son empreinte (SHA-256) est&#xa0;:</translation>
    </message>
    <message>
        <source>To see whether a snapshot is the one of this report, compare: &quot;sha256sum FILE.dxsnap&quot; on Linux, &quot;certutil -hashfile FILE.dxsnap SHA256&quot; on Windows.</source>
        <translation>Pour voir si un instantané est celui de ce rapport, comparez&#xa0;: «&#xa0;sha256sum FICHIER.dxsnap&#xa0;» sous Linux, «&#xa0;certutil -hashfile FICHIER.dxsnap SHA256&#xa0;» sous Windows.</translation>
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
        <translation>%1 (nœud %2)</translation>
    </message>
    <message>
        <source>State of charge</source>
        <translation>État de charge</translation>
    </message>
    <message>
        <source>State of health</source>
        <translation>État de santé</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>Temperature of the electronics</source>
        <translation>Température de l’électronique</translation>
    </message>
    <message>
        <source>Temperature of the battery</source>
        <translation>Température de la batterie</translation>
    </message>
    <message>
        <source>Temperature around</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Énergie restante</translation>
    </message>
    <message>
        <source>Energy when full</source>
        <translation>Énergie à pleine charge</translation>
    </message>
    <message>
        <source>Energy when new</source>
        <translation>Énergie à l’état neuf</translation>
    </message>
    <message>
        <source>Number of cells</source>
        <translation>Nombre de cellules</translation>
    </message>
    <message>
        <source>Cycles of its lifetime</source>
        <translation>Cycles de la durée de vie</translation>
    </message>
    <message>
        <source>Discharges so far</source>
        <translation>Décharges jusqu’ici</translation>
    </message>
    <message>
        <source>Charges so far</source>
        <translation>Charges jusqu’ici</translation>
    </message>
    <message>
        <source>Deep discharges</source>
        <translation>Décharges profondes</translation>
    </message>
    <message>
        <source>Short circuits</source>
        <translation>Courts-circuits</translation>
    </message>
    <message>
        <source>Over-temperatures</source>
        <translation>Surchauffes</translation>
    </message>
    <message>
        <source>Rated voltage</source>
        <translation>Tension nominale</translation>
    </message>
    <message>
        <source>Greatest continuous input current</source>
        <translation>Courant d’entrée continu maximal</translation>
    </message>
    <message>
        <source>Greatest continuous output current</source>
        <translation>Courant de sortie continu maximal</translation>
    </message>
    <message>
        <source>Time switched on</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Time in standby</source>
        <translation>Durée en veille</translation>
    </message>
    <message>
        <source>Times switched on</source>
        <translation>Nombre de mises en marche</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lue</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message numerus="yes">
        <source>%n more object(s)</source>
        <translation>
            <numerusform>%n autre objet</numerusform>
            <numerusform>%n autres objets</numerusform>
        </translation>
    </message>
    <message>
        <source>not read this time</source>
        <translation>pas lu cette fois</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>not read this time; the name is from an earlier visit</source>
        <translation>pas lue cette fois&#xa0;; le nom vient d’une visite précédente</translation>
    </message>
    <message>
        <source>None of its values could be read.</source>
        <translation>Aucune de ses valeurs n&apos;a pu être lue.</translation>
    </message>
    <message>
        <source>Taken from a trace: what others read in it</source>
        <translation>Issu d’une trace&#xa0;: ce que d’autres y ont lu</translation>
    </message>
    <message>
        <source>That is the snapshot as the archive keeps it. Saved with the notes that were entered since, its file has the fingerprint:</source>
        <translation>C’est l’instantané tel que l’archive le conserve. Enregistré avec les notes saisies depuis, son fichier a l’empreinte&#xa0;:</translation>
    </message>
    <message>
        <source>External voltage</source>
        <translation>Tension externe</translation>
    </message>
    <message>
        <source>Peak input current</source>
        <translation>Courant de pointe en entrée</translation>
    </message>
    <message>
        <source>Duration of the peak input current</source>
        <translation>Durée du courant de pointe en entrée</translation>
    </message>
    <message>
        <source>Peak output current</source>
        <translation>Courant de pointe en sortie</translation>
    </message>
    <message>
        <source>Duration of the peak output current</source>
        <translation>Durée du courant de pointe en sortie</translation>
    </message>
    <message>
        <source>Current on side B</source>
        <translation>Courant côté B</translation>
    </message>
    <message>
        <source>AC voltage</source>
        <translation>Tension alternative</translation>
    </message>
    <message>
        <source>AC current</source>
        <translation>Courant alternatif</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Insulation resistance</source>
        <translation>Résistance d’isolement</translation>
    </message>
    <message>
        <source>Auxiliary current</source>
        <translation>Courant auxiliaire</translation>
    </message>
    <message>
        <source>Auxiliary voltage</source>
        <translation>Tension auxiliaire</translation>
    </message>
    <message>
        <source>Time of discharging so far</source>
        <translation>Durée de décharge jusqu’ici</translation>
    </message>
    <message>
        <source>Time of charging so far</source>
        <translation>Durée de charge jusqu’ici</translation>
    </message>
    <message>
        <source>Charge given so far</source>
        <translation>Charge fournie jusqu’ici</translation>
    </message>
    <message>
        <source>Charge taken so far</source>
        <translation>Charge absorbée jusqu’ici</translation>
    </message>
    <message>
        <source>Energy given so far</source>
        <translation>Énergie fournie jusqu’ici</translation>
    </message>
    <message>
        <source>Energy taken so far</source>
        <translation>Énergie absorbée jusqu’ici</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Operating time since the last start</source>
        <translation>Durée de fonctionnement depuis le dernier démarrage</translation>
    </message>
    <message>
        <source>Accelerator position</source>
        <translation>Position de l’accélérateur</translation>
    </message>
    <message>
        <source>Electric brake position</source>
        <translation>Position du frein électrique</translation>
    </message>
    <message>
        <source>Earlier visits may be missing, as the archive could not be read.</source>
        <translation>Des visites antérieures manquent peut-être, car l’archive n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Number of visits that are missing, as they are damaged in the archive: %1.</source>
        <translation>Nombre de visites manquantes, car endommagées dans l’archive&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ServiceReportDialog</name>
    <message>
        <source>Service report</source>
        <translation>Rapport d’entretien</translation>
    </message>
    <message>
        <source>With what has &amp;changed since the last visit</source>
        <translation>Avec ce qui a &amp;changé depuis la dernière visite</translation>
    </message>
    <message>
        <source>&amp;Open it then</source>
        <translation>L’&amp;ouvrir ensuite</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Workshop:</source>
        <translation>&amp;Atelier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Doss&amp;ier&#xa0;:</translation>
    </message>
    <message>
        <source>Write &amp;report</source>
        <translation>&amp;Écrire le rapport</translation>
    </message>
    <message>
        <source>Folder for reports</source>
        <translation>Dossier des rapports</translation>
    </message>
    <message>
        <source>Service report: %1 and %2</source>
        <translation>Rapport d’entretien&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>Lo&amp;go:</source>
        <translation>Lo&amp;go&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Logo of the workshop</source>
        <translation>Logo de l’atelier</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ServiceReportFiles</name>
    <message>
        <source>There are %1 reports named %2 in the folder; please move some away.</source>
        <translation>Le dossier contient %1 rapports nommés %2&#xa0;; veuillez en déplacer.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ShareSetting</name>
    <message>
        <source>Share of the bus</source>
        <translation>Part du bus</translation>
    </message>
    <message>
        <source>How much of the bus a check-up may use, in percent. Less takes longer and leaves the vehicle more room for its own messages.</source>
        <translation>Part du bus, en pour cent, qu’un contrôle peut utiliser. Moins dure plus longtemps et laisse plus de place aux messages du véhicule.</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Which node is it the data sheet of?</source>
        <translation>De quel nœud est-ce la fiche technique&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ShownVehicle</name>
    <message>
        <source>Values from a file, not of now.</source>
        <translation>Valeurs d’un fichier, pas de maintenant.</translation>
    </message>
    <message>
        <source>Values from a file, not of now: it was saved on %1.</source>
        <translation>Valeurs d’un fichier, pas de maintenant&#xa0;: il a été enregistré le %1.</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>Véhicule sans numéro de série</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Véhicule %1</translation>
    </message>
    <message>
        <source>%1, is being read</source>
        <translation>%1, lecture en cours</translation>
    </message>
    <message>
        <source>%1, read on %2</source>
        <translation>%1, lecture du %2</translation>
    </message>
    <message>
        <source>%1, not complete</source>
        <translation>%1, incomplète</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus is not connected now.</source>
        <translation>Anciennes valeurs, lues le %1&#xa0;: le bus n’est pas connecté en ce moment.</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus was disconnected since. Read again (F5).</source>
        <translation>Anciennes valeurs, lues le %1&#xa0;: le bus a été déconnecté depuis. Relancez la lecture (F5).</translation>
    </message>
    <message>
        <source>Old values, read on %1: no longer heard is node %2.</source>
        <translation>Anciennes valeurs, lues le %1&#xa0;: ne répond plus&#xa0;: nœud %2.</translation>
    </message>
    <message>
        <source>Not complete: the read of %1 ended early. What is missing was not read.</source>
        <translation>Incomplet&#xa0;: la lecture du %1 s’est terminée trop tôt. Ce qui manque n’a pas été lu.</translation>
    </message>
    <message numerus="yes">
        <source>Not complete: %n value(s) could not be read on %1. The messages name them.</source>
        <translation>
            <numerusform>Incomplet&#xa0;: %n valeur n’a pas pu être lue le %1. Les messages la nomment.</numerusform>
            <numerusform>Incomplet&#xa0;: %n valeurs n’ont pas pu être lues le %1. Les messages les nomment.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimulatedBus</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>Le bus simulé est désactivé</translation>
    </message>
    <message>
        <source>The simulated bus runs at %1 bit/s already, not at %2</source>
        <translation>Le bus simulé fonctionne déjà à %1 bit/s, et non à %2</translation>
    </message>
</context>
<context>
    <name>Simulator::SimulatedCanDevice</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>Le bus simulé est désactivé</translation>
    </message>
    <message>
        <source>%1 bit/s is no bit rate of CAN; possible are 10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000 and 1000000, or 0 for as fast as possible</source>
        <translation>%1 bit/s n’est pas un débit CAN&#xa0;; sont possibles 10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000 et 1000000, ou 0 pour aller aussi vite que possible</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>Impossible d’émettre ce type de trame</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Appareil ou adresse inexistant</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Aucun espace tampon disponible</translation>
    </message>
    <message>
        <source>The simulated bus is gone</source>
        <translation>Le bus simulé n’est plus là</translation>
    </message>
    <message>
        <source>There is no node %1 for the fault &quot;%2&quot;</source>
        <translation>Il n’y a pas de nœud %1 pour la panne «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>SnapshotComparison</name>
    <message>
        <source>%1 is new.</source>
        <translation>%1 est nouveau.</translation>
    </message>
    <message>
        <source>%1 is gone.</source>
        <translation>%1 n’est plus là.</translation>
    </message>
    <message>
        <source>%1 was on node %2 before.</source>
        <translation>%1 était auparavant sur le nœud %2.</translation>
    </message>
    <message>
        <source>%1 was replaced: serial number %2 before, %3 now.</source>
        <translation>%1 a été remplacé&#xa0;: numéro de série %2 avant, %3 maintenant.</translation>
    </message>
    <message>
        <source>%1 could be read this time. Before: %2</source>
        <translation>%1 a pu être lu cette fois. Avant&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to its end this time. %2</source>
        <translation>%1 n’a pas pu être lu jusqu’au bout cette fois. %2</translation>
    </message>
    <message>
        <source>The vehicle</source>
        <translation>Le véhicule</translation>
    </message>
    <message>
        <source>%1: new: %2</source>
        <translation>%1&#xa0;: nouveau&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: worse: %2</source>
        <translation>%1&#xa0;: aggravé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: better: %2</source>
        <translation>%1&#xa0;: amélioré&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not any more: %2</source>
        <translation>%1&#xa0;: plus présent&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not found, but not everything was checked: %2</source>
        <translation>%1&#xa0;: non constaté, mais tout n’a pas été vérifié&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (node %2)</source>
        <comment>a device</comment>
        <translation>%1 (nœud %2)</translation>
    </message>
    <message>
        <source>%1: found, but not everything was checked before: %2</source>
        <translation>%1&#xa0;: constaté, mais tout n’avait pas été vérifié auparavant&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SnapshotFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SnapshotReading</name>
    <message>
        <source>The nodes do not stand in the order of their IDs.</source>
        <translation>Les nœuds ne sont pas dans l’ordre de leurs ID.</translation>
    </message>
    <message>
        <source>This is no snapshot.</source>
        <translation>Ceci n’est pas un instantané.</translation>
    </message>
    <message>
        <source>This snapshot was made by a newer program. It takes at least the program&apos;s version that made it.</source>
        <translation>Cet instantané vient d’un programme plus récent. Il faut au moins la version de celui qui l’a fait.</translation>
    </message>
    <message>
        <source>A date and time as in ISO 8601 is wanted.</source>
        <translation>Une date et une heure selon ISO 8601 sont attendues.</translation>
    </message>
    <message>
        <source>This word is not known.</source>
        <translation>Ce mot est inconnu.</translation>
    </message>
    <message>
        <source>The entries do not stand in the order of index and sub-index.</source>
        <translation>Les entrées ne sont pas dans l’ordre d’index et de sous-index.</translation>
    </message>
    <message>
        <source>This is no data type of CiA 301.</source>
        <translation>Ceci n’est pas un type de données de CiA 301.</translation>
    </message>
    <message>
        <source>Bytes are wanted, two hexadecimal digits each, in lower case.</source>
        <translation>Des octets sont attendus, deux chiffres hexadécimaux chacun, en minuscules.</translation>
    </message>
    <message>
        <source>There is a value as well as a reason why there is none.</source>
        <translation>Il y a une valeur et aussi une raison pour laquelle il n’y en a pas.</translation>
    </message>
    <message>
        <source>A number or a text is wanted.</source>
        <translation>Un nombre ou un texte est attendu.</translation>
    </message>
    <message>
        <source>There is neither a value nor a reason why there is none.</source>
        <translation>Il n’y a ni valeur ni raison pour laquelle il n’y en a pas.</translation>
    </message>
    <message>
        <source>The bytes do not fit the data type.</source>
        <translation>Les octets ne conviennent pas au type de données.</translation>
    </message>
    <message>
        <source>The value is not that of the bytes.</source>
        <translation>La valeur n’est pas celle des octets.</translation>
    </message>
</context>
<context>
    <name>SnapshotWords</name>
    <message>
        <source>The device does not have it.</source>
        <translation>L’appareil ne l’a pas.</translation>
    </message>
    <message>
        <source>The device refused it: %1.</source>
        <translation>L’appareil l’a refusé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The device did not answer.</source>
        <translation>L’appareil n’a pas répondu.</translation>
    </message>
    <message numerus="yes">
        <source>The answer has %n byte(s), which does not fit the object.</source>
        <translation>
            <numerusform>La réponse a %n octet, ce qui ne convient pas à l’objet.</numerusform>
            <numerusform>La réponse a %n octets, ce qui ne convient pas à l’objet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer failed: %1.</source>
        <translation>Le transfert a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The device is stopped and answers nothing.</source>
        <translation>L’appareil est arrêté et ne répond à rien.</translation>
    </message>
    <message>
        <source>It was not asked any more.</source>
        <translation>Il n’a plus été demandé.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>L’appareil ne répond pas.</translation>
    </message>
    <message>
        <source>The reading was ended before all was asked.</source>
        <translation>La lecture a été arrêtée avant que tout soit demandé.</translation>
    </message>
    <message>
        <source>Not recorded: %1.</source>
        <translation>Non enregistré&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Frames: %1/s</source>
        <translation>Trames&#xa0;: %1/s</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Connection lost: %1 Trying to connect again ...</source>
        <translation>Connexion perdue&#xa0;: %1 Nouvelle tentative de connexion ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End the read; what was read stays (Esc)</source>
        <translation>Terminer la lecture&#xa0;; ce qui a été lu est conservé (Échap)</translation>
    </message>
    <message>
        <source>Nodes: %1</source>
        <translation>Nœuds&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ending the read ...</source>
        <translation>Fin de la lecture ...</translation>
    </message>
    <message>
        <source>Looking for nodes ...</source>
        <translation>Recherche des nœuds ...</translation>
    </message>
    <message>
        <source>Objects of this read, or of the last one. Since the bus was connected: requests repeated: %1, frames sent again: %2, overruns: %3</source>
        <translation>Objets de cette lecture ou de la dernière. Depuis la connexion du bus&#xa0;: requêtes répétées&#xa0;: %1, trames réémises&#xa0;: %2, débordements&#xa0;: %3</translation>
    </message>
    <message>
        <source>SDO: %1 read, %2 not there, %3 failed</source>
        <translation>SDO&#xa0;: %1 lus, %2 absents, %3 échecs</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>not permitted</source>
        <translation>opération non autorisée</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>the medium or device failed</source>
        <translation>défaillance du support ou de l’appareil</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>droits insuffisants</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>appareil introuvable</translation>
    </message>
    <message>
        <source>a part of the path is no folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop grand</translation>
    </message>
    <message>
        <source>no space is left</source>
        <translation>plus d’espace disponible</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>le support est en lecture seule</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the interface is down</source>
        <translation>l’interface est désactivée</translation>
    </message>
    <message>
        <source>no buffer is free</source>
        <translation>aucun tampon libre</translation>
    </message>
</context>
<context>
    <name>TextTemplate</name>
    <message>
        <source>A text has at most %1 characters</source>
        <translation>Un texte a au plus %1 caractères</translation>
    </message>
    <message>
        <source>A brace is opened and not closed, at character %1</source>
        <translation>Une accolade est ouverte et non fermée, au caractère %1</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>Un texte n’est pas un nombre</translation>
    </message>
</context>
<context>
    <name>TraceCanDevice</name>
    <message>
        <source>The trace %1 has no channel &quot;%2&quot;. There are: %3.</source>
        <translation>La trace %1 n’a pas de canal «&#xa0;%2&#xa0;». Il y a&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The trace %1 has no frames.</source>
        <translation>La trace %1 n’a pas de trames.</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>Impossible d’émettre ce type de trame</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Trace du %1</translation>
    </message>
</context>
<context>
    <name>TraceExport</name>
    <message>
        <source>This format cannot hold: %1.</source>
        <translation>Ce format ne peut pas contenir&#xa0;: %1.</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the oldest are missing.</source>
        <translation>Il y avait plus de trames qu’on n’en garde&#xa0;: les plus anciennes manquent.</translation>
    </message>
    <message>
        <source>candump log (*.log)</source>
        <translation>Journal candump (*.log)</translation>
    </message>
    <message>
        <source>candump log, compressed (*.log.gz)</source>
        <translation>Journal candump, compressé (*.log.gz)</translation>
    </message>
    <message>
        <source>asc trace (*.asc)</source>
        <translation>Trace asc (*.asc)</translation>
    </message>
    <message>
        <source>trc trace (*.trc)</source>
        <translation>Trace trc (*.trc)</translation>
    </message>
    <message>
        <source>pcap capture (*.pcap)</source>
        <translation>Capture pcap (*.pcap)</translation>
    </message>
    <message>
        <source>pcapng capture (*.pcapng)</source>
        <translation>Capture pcapng (*.pcapng)</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the newest are missing.</source>
        <translation>Il y avait plus de trames qu’on n’en garde&#xa0;: les plus récentes manquent.</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>This date is not understood, so times begin with the trace: &quot;%1&quot;.</source>
        <translation>Cette date n’est pas comprise, les temps commencent donc avec la trace&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>A CAN FD frame; only classic frames are read.</source>
        <translation>Une trame CAN FD&#xa0;; seules les trames classiques sont lues.</translation>
    </message>
    <message>
        <source>The packet is no frame of a CAN bus.</source>
        <translation>Le paquet n’est pas une trame d’un bus CAN.</translation>
    </message>
    <message>
        <source>The file is cut: its end is missing.</source>
        <translation>Le fichier est tronqué&#xa0;: la fin manque.</translation>
    </message>
    <message>
        <source>A length of %1 bytes cannot be: the rest is not read.</source>
        <translation>Une longueur de %1 octets est impossible&#xa0;: le reste n’est pas lu.</translation>
    </message>
    <message>
        <source>There are more than %1 channels.</source>
        <translation>Il y a plus de %1 canaux.</translation>
    </message>
    <message>
        <source>The packets are not of a CAN bus (link type %1).</source>
        <translation>Les paquets ne viennent pas d’un bus CAN (type de liaison %1).</translation>
    </message>
    <message>
        <source>The packets of interface %1 are not of a CAN bus (link type %2).</source>
        <translation>Les paquets de l’interface %1 ne viennent pas d’un bus CAN (type de liaison %2).</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Reading failed: %1.</source>
        <translation>La lecture a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Impossible d’écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Compressing failed.</source>
        <translation>La compression a échoué.</translation>
    </message>
    <message>
        <source>A section begins without its magic number: the rest is not read.</source>
        <translation>Une section commence sans son nombre magique&#xa0;: le reste n’est pas lu.</translation>
    </message>
    <message>
        <source>An interface is not described as one can be: the rest is not read.</source>
        <translation>La description d’une interface n’est pas valable&#xa0;: le reste n’est pas lu.</translation>
    </message>
    <message>
        <source>A packet is not described as one can be.</source>
        <translation>La description d’un paquet n’est pas valable.</translation>
    </message>
    <message>
        <source>The times of its interface cannot be read.</source>
        <translation>Les temps de son interface ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>The line has more than %1 characters.</source>
        <translation>La ligne a plus de %1 caractères.</translation>
    </message>
    <message>
        <source>This is no frame: &quot;%1&quot;.</source>
        <translation>Ce n’est pas une trame&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The identifier is larger than one can be.</source>
        <translation>L’identifiant est plus grand que possible.</translation>
    </message>
    <message>
        <source>The input</source>
        <translation>L’entrée</translation>
    </message>
    <message>
        <source>%1 cannot be read. %2</source>
        <translation>Impossible de lire %1. %2</translation>
    </message>
    <message>
        <source>%1 is no trace that is known: a log of candump, asc, trc, pcap or pcapng, also compressed with gzip or zstd.</source>
        <translation>%1 n’est pas une trace connue&#xa0;: un journal de candump, asc, trc, pcap ou pcapng, compressé ou non avec gzip ou zstd.</translation>
    </message>
    <message>
        <source>The name %1 tells no format: it must end with .log, .asc, .trc, .pcap or .pcapng; .gz or .zst may follow.</source>
        <translation>Le nom %1 n’indique aucun format&#xa0;: il doit finir par .log, .asc, .trc, .pcap ou .pcapng&#xa0;; .gz ou .zst peut suivre.</translation>
    </message>
    <message>
        <source>the names of channels</source>
        <translation>les noms des canaux</translation>
    </message>
    <message>
        <source>which channel a frame is of</source>
        <translation>de quel canal est une trame</translation>
    </message>
    <message>
        <source>what error frames say</source>
        <translation>ce que disent les trames d’erreur</translation>
    </message>
    <message>
        <source>who sent a frame</source>
        <translation>qui a envoyé une trame</translation>
    </message>
    <message>
        <source>times finer than 100 µs</source>
        <translation>des temps plus fins que 100 µs</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 times its size, which no trace does: the rest is not read.</source>
        <translation>Son contenu décompressé dépasse %1 fois sa taille, ce qu’aucune trace ne fait&#xa0;: le reste n’est pas lu.</translation>
    </message>
    <message>
        <source>The compressed data are cut: their end is missing.</source>
        <translation>Les données compressées sont tronquées&#xa0;: la fin manque.</translation>
    </message>
    <message>
        <source>The compressed data are broken: the rest is not read.</source>
        <translation>Les données compressées sont endommagées&#xa0;: le reste n’est pas lu.</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>La sortie standard</translation>
    </message>
    <message>
        <source>times before 1970</source>
        <translation>les heures d’avant 1970</translation>
    </message>
    <message>
        <source>times after 2106</source>
        <translation>les heures d’après 2106</translation>
    </message>
</context>
<context>
    <name>TraceFolder</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Less than %1 MB are left on the disk of %2.</source>
        <translation>Il reste moins de %1&#xa0;Mo sur le disque de %2.</translation>
    </message>
    <message>
        <source>The folder %1 takes more than %2 MB: %3 cannot be removed.</source>
        <translation>Le dossier %1 occupe plus de %2&#xa0;Mo&#xa0;: %3 ne peut pas être supprimé.</translation>
    </message>
</context>
<context>
    <name>TraceLines</name>
    <message>
        <source>%1, under way</source>
        <translation>%1, en cours</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ce qui s’est passé</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>The file is too long: only its first %1 frames are shown.</source>
        <translation>Le fichier est trop long&#xa0;: seules ses %1 premières trames sont affichées.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read.</source>
        <translation>
            <numerusform>%n ligne n’a pas pu être lue.</numerusform>
            <numerusform>%n lignes n’ont pas pu être lues.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first one: line %1. %2</source>
        <translation>La première&#xa0;: ligne %1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 lines, %3 % looked at</source>
        <translation>%1 sur %2 lignes, %3&#xa0;% examinées</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 from the first selected line to the last one</source>
        <translation>%1 de la première ligne choisie à la dernière</translation>
    </message>
    <message>
        <source>Export the lines that are shown</source>
        <translation>Exporter les lignes affichées</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is on it is shown here line by line. Or open a trace (Open...). Listening sends nothing.</source>
        <translation>Connectez un bus (Ctrl+K)&#xa0;: ce qui s’y passe est affiché ici ligne par ligne. Ou ouvrez une trace (Ouvrir...). Écouter n’envoie rien.</translation>
    </message>
    <message>
        <source>What was on the bus</source>
        <translation>Ce qui était sur le bus</translation>
    </message>
    <message>
        <source>The frames of the chosen line</source>
        <translation>Les trames de la ligne choisie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the selected lines, or all that are shown (at most %1)</source>
        <translation>Copie les lignes choisies, ou toutes celles qui sont affichées (%1 au plus)</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Saves the frames of the lines that are shown; the name tells the format</source>
        <translation>Enregistre les trames des lignes affichées&#xa0;; le nom indique le format</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>Évé&amp;nements</translation>
    </message>
    <message>
        <source>Shows the events around the selected line</source>
        <translation>Affiche les événements autour de la ligne choisie</translation>
    </message>
    <message>
        <source>F&amp;ollow</source>
        <translation>&amp;Suivre</translation>
    </message>
    <message>
        <source>Keeps the newest line in sight</source>
        <translation>Garde la ligne la plus récente en vue</translation>
    </message>
    <message>
        <source>Only the first %1 lines were copied; &quot;Export&quot; saves all.</source>
        <translation>Seules les %1 premières lignes ont été copiées ; « Exporter » les enregistre toutes.</translation>
    </message>
    <message>
        <source>There is not one frame in this file.</source>
        <translation>Il n’y a pas une seule trame dans ce fichier.</translation>
    </message>
    <message>
        <source>What was on the bus then is no longer in this list.</source>
        <translation>Ce qui circulait alors sur le bus n’est plus dans cette liste.</translation>
    </message>
    <message>
        <source>Nothing has been heard yet.</source>
        <translation>Rien n’a encore été entendu.</translation>
    </message>
    <message>
        <source>No line fits the filter.</source>
        <translation>Aucune ligne ne correspond au filtre.</translation>
    </message>
    <message>
        <source>The frames of the line that is chosen above stand here, byte by byte.</source>
        <translation>Ici s’affichent les trames de la ligne choisie ci-dessus, octet par octet.</translation>
    </message>
    <message>
        <source>Find in the trace</source>
        <translation>Chercher dans la trace</translation>
    </message>
    <message>
        <source>Find the next line</source>
        <translation>Chercher la ligne suivante</translation>
    </message>
    <message>
        <source>Find the line before</source>
        <translation>Chercher la ligne précédente</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: other lines are shown by now.</source>
        <translation>%1 n’a pas été enregistré&#xa0;: d’autres lignes sont affichées entre-temps.</translation>
    </message>
</context>
<context>
    <name>TraceRecorder</name>
    <message>
        <source>What was on the bus before a fault could not be saved. %1</source>
        <translation>Ce qui était sur le bus avant un défaut n’a pas pu être enregistré. %1</translation>
    </message>
    <message>
        <source>What was on the bus before a fault is saved: %1</source>
        <translation>Ce qui était sur le bus avant un défaut est enregistré&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recorded: %1, %n frame(s)</source>
        <translation>
            <numerusform>Enregistré&#xa0;: %1, %n trame</numerusform>
            <numerusform>Enregistré&#xa0;: %1, %n trames</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording %1 has ended. %2</source>
        <translation>L’enregistrement %1 est terminé. %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 is still being written. Choose another name.</source>
        <translation>%1 est encore en cours d’écriture. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>TraceRecording</name>
    <message>
        <source>Less than %1 MB are left on the disk of %2: recording has ended.</source>
        <translation>Il reste moins de %1 Mo sur le disque de %2&#xa0;: l’enregistrement est terminé.</translation>
    </message>
</context>
<context>
    <name>TraceSession</name>
    <message>
        <source>Names that begin with &quot;trace &quot; are for what is saved by itself in this folder, and removed again. Choose another one.</source>
        <translation>Dans ce dossier, les noms qui commencent par «&#xa0;trace&#xa0;» sont pour ce qui est enregistré, puis supprimé, automatiquement. Choisissez-en un autre.</translation>
    </message>
    <message numerus="yes">
        <source>Saved: %1, %n frame(s)</source>
        <translation>
            <numerusform>Enregistré&#xa0;: %1, %n trame</numerusform>
            <numerusform>Enregistré&#xa0;: %1, %n trames</numerusform>
        </translation>
    </message>
    <message>
        <source>Another trace is shown by now: what was told of the devices of the one before is not used.</source>
        <translation>Une autre trace est affichée entre-temps&#xa0;: ce qui a été indiqué sur les appareils de la précédente n’est pas utilisé.</translation>
    </message>
</context>
<context>
    <name>TraceTimes</name>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 k</source>
        <translation>%1&#xa0;k</translation>
    </message>
    <message>
        <source>%1 M</source>
        <translation>%1&#xa0;M</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 trame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 trames</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
</context>
<context>
    <name>TraceToolbar</name>
    <message>
        <source>Record to a file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Save the last 10 minutes</source>
        <translation>Enregistrer les 10 dernières minutes</translation>
    </message>
    <message>
        <source>Open a trace</source>
        <translation>Ouvrir une trace</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>Lecture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Recording %1: %2, %3</source>
        <translation>Enregistrement dans %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>■ Stop recor&amp;ding</source>
        <translation>■ Arrêter l’enre&amp;gistrement</translation>
    </message>
    <message>
        <source>● Recor&amp;d...</source>
        <translation>● Enre&amp;gistrer...</translation>
    </message>
    <message>
        <source>Writes all that is heard from now on into a file</source>
        <translation>Écrit dans un fichier tout ce qui est entendu à partir de maintenant</translation>
    </message>
    <message>
        <source>&amp;Save last 10 min...</source>
        <translation>Enregistrer les &amp;10 dernières min...</translation>
    </message>
    <message>
        <source>Saves what was heard in the last ten minutes; it is kept all the time</source>
        <translation>Enregistre ce qui a été entendu ces dix dernières minutes&#xa0;; c’est gardé en permanence</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Opens a trace: a log of candump, asc, trc, pcap or pcapng, also compressed</source>
        <translation>Ouvre une trace&#xa0;: un journal de candump, asc, trc, pcap ou pcapng, même compressé</translation>
    </message>
    <message>
        <source>Liv&amp;e</source>
        <translation>Direc&amp;t</translation>
    </message>
    <message>
        <source>Shows what is heard instead of the file</source>
        <translation>Affiche ce qui est entendu au lieu du fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Traces (%1)</source>
        <translation>Traces (%1)</translation>
    </message>
    <message>
        <source>Record to one &amp;file</source>
        <translation>Enregistrer dans un seul &amp;fichier</translation>
    </message>
    <message>
        <source>A new file every %1 &amp;MB</source>
        <translation>Un nouveau fichier tous les %1&#xa0;&amp;Mo</translation>
    </message>
    <message numerus="yes">
        <source>A new file every %n m&amp;inute(s)</source>
        <translation>
            <numerusform>Un nouveau fichier toutes les %n m&amp;inutes</numerusform>
            <numerusform>Un nouveau fichier toutes les %n m&amp;inutes</numerusform>
        </translation>
    </message>
    <message>
        <source>The files get numbers: ride-0001.log, ride-0002.log</source>
        <translation>Les fichiers sont numérotés : ride-0001.log, ride-0002.log</translation>
    </message>
    <message>
        <source>De&amp;vices...</source>
        <translation>&amp;Appareils...</translation>
    </message>
    <message>
        <source>Opens a snapshot of this vehicle or the data sheet of a device: then the trace says what PDOs carry and what objects are called</source>
        <translation>Ouvre un instantané de ce véhicule ou la fiche technique d’un appareil&#xa0;: la trace dit alors ce que contiennent les PDO et comment s’appellent les objets</translation>
    </message>
</context>
<context>
    <name>TransferWords</name>
    <message>
        <source>the toggle bit did not alternate</source>
        <translation>le bit de bascule n’a pas alterné</translation>
    </message>
    <message>
        <source>frames of it are missing in the trace</source>
        <translation>il en manque des trames dans la trace</translation>
    </message>
    <message>
        <source>not as many bytes came as were announced</source>
        <translation>il n’est pas venu autant d’octets qu’annoncé</translation>
    </message>
    <message>
        <source>the checksum is wrong</source>
        <translation>la somme de contrôle est fausse</translation>
    </message>
    <message>
        <source>another client used the device meanwhile</source>
        <translation>un autre client utilisait l’appareil en même temps</translation>
    </message>
    <message>
        <source>another request came before it was at its end</source>
        <translation>une autre demande est venue avant sa fin</translation>
    </message>
    <message>
        <source>a part of it came twice</source>
        <translation>une partie en est venue deux fois</translation>
    </message>
    <message>
        <source>too long to be kept</source>
        <translation>trop long pour être conservé</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>ended by the client: %1</source>
        <translation>terminé par le client&#xa0;: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>its frames make no whole value</source>
        <translation>ses trames ne forment pas une valeur entière</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>non terminé</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 trame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 trames</translation>
    </message>
    <message>
        <source>%1 in segments, %2</source>
        <translation>%1 en segments, %2</translation>
    </message>
    <message>
        <source>%1 in blocks, %2</source>
        <translation>%1 en blocs, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>read %1: %2</source>
        <translation>lecture %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>écriture %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 bytes and more</source>
        <translation>%1 octets et plus</translation>
    </message>
    <message>
        <source>read %1 = %2</source>
        <translation>lecture %1 = %2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>écriture %1 = %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>TrendValues</name>
    <message>
        <source>Battery: state of health (%)</source>
        <translation>Batterie&#xa0;: état de santé (%)</translation>
    </message>
    <message>
        <source>Battery: charge cycles</source>
        <translation>Batterie&#xa0;: cycles de charge</translation>
    </message>
    <message>
        <source>Battery: energy in it (Wh)</source>
        <translation>Batterie&#xa0;: énergie contenue (Wh)</translation>
    </message>
    <message>
        <source>Battery: deep discharges</source>
        <translation>Batterie&#xa0;: décharges profondes</translation>
    </message>
    <message>
        <source>Battery: short circuits</source>
        <translation>Batterie&#xa0;: courts-circuits</translation>
    </message>
    <message>
        <source>Battery: over-temperatures</source>
        <translation>Batterie&#xa0;: surchauffes</translation>
    </message>
    <message>
        <source>Display: distance</source>
        <translation>Afficheur&#xa0;: distance</translation>
    </message>
    <message>
        <source>Time switched on (h)</source>
        <translation>Durée en marche (h)</translation>
    </message>
</context>
<context>
    <name>ValueAsking</name>
    <message>
        <source>Its value is no number.</source>
        <translation>Sa valeur n’est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>%1 ... (%2 bytes)</source>
        <translation>%1 ... (%2 octets)</translation>
    </message>
    <message>
        <source>nothing (0 bytes)</source>
        <translation>rien (0 octet)</translation>
    </message>
</context>
<context>
    <name>VehicleFiles</name>
    <message>
        <source>Vehicle data (*.dxxml)</source>
        <translation>Données de véhicule (*.dxxml)</translation>
    </message>
    <message>
        <source>Save vehicle data</source>
        <translation>Enregistrer les données du véhicule</translation>
    </message>
    <message>
        <source>The values that were read are in no file. Save them before they go?</source>
        <translation>Les valeurs lues ne sont dans aucun fichier. Les enregistrer avant qu’elles ne soient perdues&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Do not save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n’est pas un fichier.</translation>
    </message>
    <message>
        <source>A file cannot be opened now. Is a read running?</source>
        <translation>Aucun fichier ne peut être ouvert maintenant. Une lecture est-elle en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>What was shown before is still shown.</source>
        <translation>Ce qui était affiché l’est toujours.</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Vehicle data (*.dxsnap *.dxxml *.zip)</source>
        <translation>Données de véhicule (*.dxsnap *.dxxml *.zip)</translation>
    </message>
</context>
<context>
    <name>VehicleModel</name>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visites</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Dernière visite</translation>
    </message>
</context>
<context>
    <name>VehicleTable</name>
    <message>
        <source>The archive has no vehicle %1.</source>
        <translation>L’archive n’a pas de véhicule %1.</translation>
    </message>
</context>
<context>
    <name>VisitModel</name>
    <message>
        <source>Not judged</source>
        <translation>Non jugé</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Check-up, with gaps</source>
        <translation>Contrôle, avec lacunes</translation>
    </message>
    <message>
        <source>Quick check-up</source>
        <translation>Contrôle rapide</translation>
    </message>
    <message>
        <source>Quick check-up, with gaps</source>
        <translation>Contrôle rapide, avec lacunes</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>pas de numéro de série</translation>
    </message>
    <message>
        <source>%1 (node %2): %3</source>
        <translation>%1 (nœud %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Constaté</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Ce qui a été fait</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>From a trace</source>
        <translation>D’une trace</translation>
    </message>
</context>
<context>
    <name>VisitRows</name>
    <message>
        <source>Vehicle %1</source>
        <translation>Véhicule %1</translation>
    </message>
</context>
<context>
    <name>VisitTable</name>
    <message>
        <source>The archive has no visit %1.</source>
        <translation>L’archive n’a pas de visite %1.</translation>
    </message>
    <message>
        <source>Visit %1 is damaged in the archive and cannot be shown. Take the last backup of the archive; the other visits are not affected.</source>
        <translation>La visite %1 est endommagée dans l’archive et ne peut pas être montrée. Prenez la dernière sauvegarde de l’archive&#xa0;; les autres visites ne sont pas touchées.</translation>
    </message>
</context>
<context>
    <name>WaitingVisits</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>WatchModel</name>
    <message>
        <source>It has not come since %1.</source>
        <translation>Elle n’est plus venue depuis %1.</translation>
    </message>
    <message>
        <source>%1, node %2, object %3</source>
        <translation>%1, nœud %2, objet %3</translation>
    </message>
    <message>
        <source>It is asked for every %1 ms.</source>
        <translation>Elle est demandée toutes les %1&#xa0;ms.</translation>
    </message>
    <message>
        <source>It is listened to.</source>
        <translation>Elle est écoutée.</translation>
    </message>
    <message>
        <source>It was not heard yet.</source>
        <translation>Elle n’a pas encore été entendue.</translation>
    </message>
    <message>
        <source>Smallest %1, largest %2, mean %3</source>
        <translation>Plus petite %1, plus grande %2, moyenne %3</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Liste de suivi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Plus petite</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Plus grande</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
</context>
<context>
    <name>WatchView</name>
    <message>
        <source>The watch list is full.</source>
        <translation>La liste de suivi est pleine.</translation>
    </message>
    <message>
        <source>Open a data sheet</source>
        <translation>Ouvrir une fiche technique</translation>
    </message>
    <message>
        <source>%1 tells the values of node %2; %3 values are known now.</source>
        <translation>%1 indique les valeurs du nœud %2&#xa0;; %3 valeurs sont maintenant connues.</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>Enregistrer les valeurs</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>Tableau (*.csv)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop learning</source>
        <translation>Arrêter d’apprendre</translation>
    </message>
    <message>
        <source>L&amp;earn values</source>
        <translation>Appre&amp;ndre les valeurs</translation>
    </message>
    <message>
        <source>Asks the devices once what they send. Nothing is changed in them.</source>
        <translation>Demande une fois aux appareils ce qu’ils envoient. Rien n’y est modifié.</translation>
    </message>
    <message>
        <source>Is looking for devices ...</source>
        <translation>Recherche d’appareils ...</translation>
    </message>
    <message>
        <source>Look for &amp;devices without a heartbeat</source>
        <translation>&amp;Chercher les appareils sans heartbeat</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <source>Watch values that are known, or ask for an object</source>
        <translation>Suivre des valeurs connues, ou demander un objet</translation>
    </message>
    <message>
        <source>As&amp;k</source>
        <translation>Interro&amp;ger</translation>
    </message>
    <message>
        <source>Asks the devices again and again for the values that they do not send</source>
        <translation>Demande régulièrement aux appareils les valeurs qu’ils n’envoient pas</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Open data sheet (EDS, DCF)...</source>
        <translation>&amp;Ouvrir une fiche technique (EDS, DCF)...</translation>
    </message>
    <message>
        <source>&amp;Save values...</source>
        <translation>&amp;Enregistrer les valeurs...</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Liste de suivi</translation>
    </message>
    <message>
        <source>Learn what the vehicle sends, then add values.</source>
        <translation>Apprenez ce que le véhicule envoie, puis ajoutez des valeurs.</translation>
    </message>
    <message>
        <source>Node %1, a battery</source>
        <translation>Nœud %1, une batterie</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Nœud %1</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>Aucun appareil n’a encore été entendu.</translation>
    </message>
    <message>
        <source>Ask a battery</source>
        <translation>Interroger une batterie</translation>
    </message>
    <message>
        <source>Which node is to be asked for its cells, again and again?</source>
        <translation>Quel nœud doit être interrogé régulièrement sur ses cellules&#xa0;?</translation>
    </message>
    <message>
        <source>Ask a &amp;battery for its cells...</source>
        <translation>Interroger une &amp;batterie sur ses cellules...</translation>
    </message>
    <message>
        <source>Data sheets (%1)</source>
        <translation>Fiches techniques (%1)</translation>
    </message>
</context>
<context>
    <name>WorkshopSettings</name>
    <message>
        <source>The logo %1 cannot be read: %2.</source>
        <translation>Le logo %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The logo %1 is no picture that can be used: PNG or JPEG, at most 8 MB and 8000 pixels.</source>
        <translation>Le logo %1 n’est pas une image utilisable&#xa0;: PNG ou JPEG, au plus 8 Mo et 8000 pixels.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>it holds a file in a folder, or of a name that none may have</source>
        <translation>il contient un fichier dans un dossier, ou d’un nom inadmissible</translation>
    </message>
    <message>
        <source>it is no zip file</source>
        <translation>ce n’est pas un fichier zip</translation>
    </message>
    <message>
        <source>it holds two files of the same name</source>
        <translation>il contient deux fichiers du même nom</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>il est endommagé (%1)</translation>
    </message>
    <message>
        <source>it holds too many files</source>
        <translation>il contient trop de fichiers</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>il est chiffré</translation>
    </message>
    <message>
        <source>the file %1 in it is far too large</source>
        <translation>le fichier %1 qu’il contient est beaucoup trop grand</translation>
    </message>
    <message>
        <source>the file %1 in it is damaged</source>
        <translation>le fichier %1 qu’il contient est endommagé</translation>
    </message>
</context>
</TS>
