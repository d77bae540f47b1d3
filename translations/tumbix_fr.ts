<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>LockFile</name>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>le fichier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>it changes all the time; another program keeps replacing it</source>
        <translation>il change sans arrêt&#x202f;; un autre programme le remplace sans cesse</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>impossible d’écrire dans le fichier</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Tumbix cannot write its settings file %1: %2.
<byte value="xd"/>You can play, but the options and high scores of this session will not be kept.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Read-only file system&quot;.</extracomment>
        <translation>Tumbix ne peut pas écrire son fichier de configuration %1&#xa0;: %2.
<byte value="xd"/>Vous pouvez jouer, mais les options et les meilleurs scores de cette session ne seront pas conservés.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tumbix is already running with the settings file %1, but it does not respond.
<byte value="xd"/>End that game, or wait until it responds, and start Tumbix again.</source>
        <translation>Tumbix est déjà ouvert avec le fichier de configuration %1, mais il ne répond pas.
<byte value="xd"/>Fermez-le ou attendez qu’il réponde, puis relancez Tumbix.</translation>
    </message>
    <message>
        <source>Tumbix is still closing with the settings file %1.
<byte value="xd"/>Start it again once it has closed.</source>
        <translation>Tumbix, ouvert avec le fichier de configuration %1, est encore en train de se fermer.
<byte value="xd"/>Relancez-le une fois qu’il sera fermé.</translation>
    </message>
    <message>
        <source>Tumbix cannot make its lock file %1: %2.
<byte value="xd"/>The lock keeps two games from writing over each other&apos;s settings, and no game starts without it. Make that folder writable, then start Tumbix again.</source>
        <translation>Tumbix ne peut pas créer son fichier de verrouillage %1&#xa0;: %2.
<byte value="xd"/>Ce verrou empêche deux parties d’écraser la configuration l’une de l’autre, et aucune partie ne démarre sans lui. Rendez ce dossier accessible en écriture, puis relancez Tumbix.</translation>
    </message>
    <message>
        <source>Another user&apos;s Tumbix is running with the settings file %1.
<byte value="xd"/>Start Tumbix again once that game has ended.</source>
        <translation>Tumbix est déjà ouvert par un autre utilisateur avec le fichier de configuration %1.
<byte value="xd"/>Relancez Tumbix une fois cette partie terminée.</translation>
    </message>
    <message>
        <source>Tumbix cannot use its lock file %1: %2 stands in its place, which it cannot replace (%3).
<byte value="xd"/>Remove it, then start Tumbix again.</source>
        <extracomment>%2 names what stands there, such as &quot;a folder&quot;; %3 is the system&apos;s reason.</extracomment>
        <translation>Tumbix ne peut ni utiliser ni remplacer son fichier de verrouillage %1&#xa0;: à sa place se trouve %2 (%3).
<byte value="xd"/>Supprimez-le, puis relancez Tumbix.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board.<byte value="xd"/><byte value="xd"/>This program is freeware.<byte value="xd"/><byte value="xd"/>Many thanks to everyone who tested it.<byte value="xd"/><byte value="xd"/>Comments, tips, faults found or questions are welcome:<byte value="xd"/>Quillo - quillo@example.com</source>
        <extracomment>The credits: four paragraphs separated by two carriage returns, the author&apos;s name and address after one.</extracomment>
        <translation>Tumbix! est un jeu de réflexion pour ordinateur&#xa0;: alignez des boules d’une même couleur pour les faire disparaître du plateau.<byte value="xd"/><byte value="xd"/>Ce programme est gratuit (freeware).<byte value="xd"/><byte value="xd"/>Un grand merci à tous ceux qui l’ont testé.<byte value="xd"/><byte value="xd"/>Commentaires, astuces, bogues ou questions sont les bienvenus&#xa0;:<byte value="xd"/>Quillo – quillo@example.com</translation>
    </message>
    <message>
        <source>About Vontar:</source>
        <extracomment>The caption of the About box; Vontar is a name.</extracomment>
        <translation>À propos de Vontar&#xa0;:</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>Followed by the version and its date: &quot;Version v1.25 - 24-Apr-2003&quot;.</extracomment>
        <translation>Version </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNarration</name>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell is, inside a spoken sentence (&quot;Blue ball moved to row 5, column 5.&quot;).</extracomment>
        <translation>rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>Spoken when a ball is selected; %1 is what the cell holds (&quot;blue ball&quot;).</extracomment>
        <translation>%1 sélectionnée.</translation>
    </message>
    <message>
        <source>%1 already selected.</source>
        <extracomment>Spoken when the selected ball is pressed again, which changes nothing.</extracomment>
        <translation>%1 déjà sélectionnée.</translation>
    </message>
    <message>
        <source>No ball selected.</source>
        <extracomment>Spoken when an empty cell is pressed before a ball has been selected.</extracomment>
        <translation>Aucune boule sélectionnée.</translation>
    </message>
    <message>
        <source>No free path.</source>
        <extracomment>Spoken when the selected ball cannot reach the focused cell: other balls block every path.</extracomment>
        <translation>Aucun chemin libre.</translation>
    </message>
    <message>
        <source>No free path to %1.</source>
        <extracomment>Spoken when the selected ball cannot reach the cell pressed (%1, &quot;row 3, column 5&quot;).</extracomment>
        <translation>Aucun chemin libre jusqu’à %1.</translation>
    </message>
    <message>
        <source>%1 moved.</source>
        <extracomment>Spoken when the selected ball has travelled to the focused cell; %1 is the ball (&quot;blue ball&quot;).</extracomment>
        <translation>%1 déplacée.</translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <extracomment>Spoken when the selected ball has travelled to a cell (%2, &quot;row 5, column 5&quot;).</extracomment>
        <translation>%1 déplacée en %2.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n balls removed.</source>
        <extracomment>Spoken for each line removed from the board, by its number of balls (5 or more).</extracomment>
        <translation>
            <numerusform>Ligne de %n boule retirée.</numerusform>
            <numerusform>Ligne de %n boules retirée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>Spoken after lines are removed: the points they earned, then the new score.</extracomment>
        <translation>
            <numerusform>%n point, score %1.</numerusform>
            <numerusform>%n points, score %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n.</source>
        <extracomment>Spoken from the second line in a row on (lines completed without new balls between them), which earn a bonus.</extracomment>
        <translation>
            <numerusform>Lignes d’affilée&#xa0;: %n.</numerusform>
            <numerusform>Lignes d’affilée&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One ball of the list of new balls: its colour (&quot;red&quot;) and its cell.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls in the spoken list.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>Spoken after the balls thrown onto the board: each colour and cell.</extracomment>
        <translation>Nouvelles boules&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <extracomment>Spoken after each turn: the colours of the next three balls.</extracomment>
        <translation>Ensuite&#xa0;: %1, %2, %3.</translation>
    </message>
    <message>
        <source>New colour in play: %1.</source>
        <extracomment>Spoken when the score brings a new colour into play.</extracomment>
        <translation>Une nouvelle couleur entre en jeu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Board full. Game over, score %1.</source>
        <extracomment>Spoken when the last balls fill the board.</extracomment>
        <translation>Plateau plein. Partie terminée, score %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>Spoken at the start of a new game, before its first balls.</extracomment>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Game resumed: %1, score %2.</source>
        <extracomment>Spoken at start-up when the game goes on where it stood: the level (&quot;Beginner&quot;), the score and the number of balls on the board.</extracomment>
        <translation>Partie reprise&#xa0;: %1, score %2.</translation>
    </message>
    <message numerus="yes">
        <source>Balls on the board: %n.</source>
        <extracomment>Spoken with the resumed game: how many balls the board holds.</extracomment>
        <translation>
            <numerusform>Boules sur le plateau&#xa0;: %n.</numerusform>
            <numerusform>Boules sur le plateau&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>Spoken on demand (the S key), and after a move taken back: the score.</extracomment>
        <translation>Score&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Free cells: %n.</source>
        <extracomment>Spoken on demand (the S key): how many cells are still empty.</extracomment>
        <translation>
            <numerusform>Cases libres&#xa0;: %n.</numerusform>
            <numerusform>Cases libres&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1 at %2.</source>
        <extracomment>Spoken on demand (the S key): the selected ball (&quot;blue ball&quot;) and its cell.</extracomment>
        <translation>Sélectionnée&#xa0;: %1 en %2.</translation>
    </message>
    <message>
        <source>No ball that way.</source>
        <extracomment>Spoken when the key that jumps to the next ball in a direction finds none.</extracomment>
        <translation>Aucune boule dans cette direction.</translation>
    </message>
    <message>
        <source>Move taken back: %1 at %2 again.</source>
        <extracomment>Spoken when the last move is taken back (Game, Undo): %1 is the ball (&quot;blue ball&quot;), %2 the cell it stands on again (&quot;row 3, column 5&quot;).</extracomment>
        <translation>Coup annulé&#xa0;: %1 de nouveau en %2.</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Type de données non valide pour «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Impossible d’enregistrer la valeur «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a section of the settings file, which is not translated.</extracomment>
        <translation>Impossible de créer la clé %1</translation>
    </message>
</context>
<context>
    <name>TWaveFile</name>
    <message>
        <source>Error playing sound</source>
        <translation>Erreur lors de la lecture du son</translation>
    </message>
</context>
<context>
    <name>TfrmHighScore</name>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Bravo&#x202f;! Vous avez réalisé un des meilleurs scores&#x202f;!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Inscrivez votre nom ci-dessous pour entrer dans la légende&#x202f;!</translation>
    </message>
    <message>
        <source>Tumbix - You&apos;re a winner!</source>
        <translation>Tumbix – Vous avez gagné&#x202f;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What screen readers call the field of the name.</extracomment>
        <translation>Votre nom</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place won (1 to 10), %2 the level.</extracomment>
        <translation>
            <numerusform>Vous avez marqué %n point&#x202f;! Vous occupez la place nº&#x202f;%1 des meilleurs scores du niveau %2&#x202f;!</numerusform>
            <numerusform>Vous avez marqué %n points&#x202f;! Vous occupez la place nº&#x202f;%1 des meilleurs scores du niveau %2&#x202f;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour in the list of the next balls that screen readers read (&quot;Next balls: red, magic, yellow&quot;).</extracomment>
        <translation>bleue</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grise</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violette</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noire</translation>
    </message>
    <message>
        <source>magic</source>
        <translation>magique</translation>
    </message>
    <message>
        <source>blue ball</source>
        <extracomment>What a cell holds, as screen readers read it (&quot;Row 3, column 5, red ball&quot;).</extracomment>
        <translation>boule bleue</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>boule rouge</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>boule verte</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>boule grise</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>boule jaune</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>boule violette</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>boule noire</translation>
    </message>
    <message>
        <source>magic ball</source>
        <translation>boule magique</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>What screen readers read of a cell: its row, its column and what it holds (&quot;empty&quot;, &quot;red ball&quot;), and whether its ball is selected.</extracomment>
        <translation>Rangée %1, colonne %2, %3, sélectionnée</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Rangée %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. When you finish more than one line in a row, you get bonus points for each additional line. </source>
        <extracomment>The instructions, one paragraph at a time.</extracomment>
        <translation>Les règles de ce jeu sont très simples. Vous déplacez les boules une à une pour former des lignes horizontales, verticales ou diagonales d’au moins cinq boules de la même couleur. Si vous y parvenez, la ligne disparaît et vous marquez des points&#x202f;; sinon, trois nouvelles boules arrivent sur le plateau. Les lignes plus longues rapportent un bonus&#xa0;: plus la ligne est longue, plus vous marquez de points. La couleur et la place des nouvelles boules sont tirées au hasard. Si vous formez des lignes plusieurs coups d’affilée, chaque nouvelle ligne vous rapporte un bonus.</translation>
    </message>
    <message>
        <source>The game ends when the board is filled up. </source>
        <translation>La partie se termine quand le plateau est plein.</translation>
    </message>
    <message>
        <source>There is a chance that a &quot;magic&quot; ball is dropped on the board; a greyish one with a question mark. This ball can represent any color, and can help you out when you are in trouble.</source>
        <translation>Avec un peu de chance, une boule «&#x202f;magique&#x202f;» arrive sur le plateau&#xa0;: une boule grisée marquée d’un point d’interrogation. Elle remplace n’importe quelle couleur et peut vous tirer d’un mauvais pas.</translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Pour déplacer une boule, cliquez dessus pour la sélectionner, puis cliquez sur la case où elle doit aller. Elle ne peut s’y rendre que si aucune autre boule ne lui barre le chemin. Plus vous retirez de boules d’un coup, plus le bonus est élevé.</translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Les trois boules sous le plateau vous montrent les couleurs des prochaines boules qui y arriveront.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Il y a trois niveaux de jeu&#xa0;: plus le plateau est grand, plus les lignes doivent être longues. Au niveau Débutant, il faut des lignes de cinq boules, au niveau Intermédiaire de six, et au niveau Expert de huit boules&#x202f;!</translation>
    </message>
    <message>
        <source>Good Luck!   ---   Quillo</source>
        <translation>Bonne chance&#x202f;!   ---   Quillo</translation>
    </message>
    <message>
        <source>Next balls: none</source>
        <translation>Prochaines boules&#xa0;: aucune</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Règles du jeu...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Débutant (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Intermédiaire (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Beginner</source>
        <extracomment>A level, in the main window&apos;s caption (&quot;Tumbix! v1.25 - Intermediate&quot;) and in the sentence of a new high score.</extracomment>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>The game could not be saved in %1.</source>
        <translation>La partie n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The saved game could not be read. It was set aside as %1.</source>
        <translation>La partie enregistrée n’a pas pu être lue. Elle a été mise de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>Stay the patient course
<byte value="xd"/>Of little worth is your ire
<byte value="xd"/>The game is over.</source>
        <extracomment>A short poem of three rows (of 5, 7 and 5 syllables), separated by a line feed and a carriage return.</extracomment>
        <translation>Patience, patience,
<byte value="xd"/>À quoi bon votre colère&#x202f;?
<byte value="xd"/>La partie est finie.</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>Read by screen readers: the colours of the three next balls.</extracomment>
        <translation>Prochaines boules&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Read by screen readers: the score.</extracomment>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>The finished game&apos;s file %1 could not be removed.</source>
        <translation>Le fichier %1 de la partie terminée n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read, nor set aside. It is left as it is, and games are not saved until it is moved away.</source>
        <translation>La partie enregistrée %1 n’a pu être ni lue ni mise de côté. Elle est laissée telle quelle, et aucune partie n’est enregistrée tant qu’elle n’a pas été déplacée.</translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n</source>
        <extracomment>Read by screen readers for the marks of lines in a row (one &quot;o&quot; per line completed without new balls between them).</extracomment>
        <translation>
            <numerusform>Lignes d’affilée&#xa0;: %n</numerusform>
            <numerusform>Lignes d’affilée&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Board, %n by %n cells</source>
        <extracomment>What screen readers read of the board: its side, which is both its columns and its rows.</extracomment>
        <translation>
            <numerusform>Plateau, %n case sur %n</numerusform>
            <numerusform>Plateau, %n cases sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>A game in which a move is taken back does not enter the high scores.
<byte value="xd"/>Do you want to take back your last move?</source>
        <extracomment>The question of the first undo of a game: a warning box with Yes and No, No the default.</extracomment>
        <translation>Une partie dans laquelle un coup est annulé n&apos;entre pas dans les meilleurs scores.
<byte value="xd"/>Voulez-vous annuler votre dernier coup&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Game menu&apos;s command (Ctrl+Z) that takes the last move back.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1 (unranked)</source>
        <extracomment>The main window&apos;s caption while the game in progress had a move taken back: %1 is the caption without it (&quot;Tumbix! v1.25 - Expert&quot;).</extracomment>
        <translation>%1 (hors classement)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>You&apos;ve changed the options in the middle of a game.
<byte value="xd"/>Do you want to start a new game and lose your current score?</source>
        <translation>Vous avez modifié les options en cours de partie.
<byte value="xd"/>Voulez-vous commencer une nouvelle partie et perdre votre score actuel&#x202f;?</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Symbols on balls</source>
        <translation>Symboles sur les boules</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Number of colours</source>
        <translation>Nombre de couleurs</translation>
    </message>
    <message>
        <source>Magic Ball</source>
        <translation>Boule magique</translation>
    </message>
    <message>
        <source>Frequent</source>
        <translation>Souvent</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Rarement</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What screen readers call the track bar of the magic balls: the box&apos;s caption (&quot;Magic Ball&quot;) and the position&apos;s label (&quot;Never&quot;, &quot;Rare&quot;, &quot;Frequent&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <extracomment>Beside a number: how many times larger than its own size the board is shown (1, 2, 3...).</extracomment>
        <translation>Zoom du plateau</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Tumbix! - High Score Tables</source>
        <translation>Tumbix! – Meilleurs scores</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Beginner Level:</source>
        <translation>Les dix meilleurs Tumbixeurs – niveau Débutant&#xa0;:</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Intermediate Level:</source>
        <translation>Les dix meilleurs Tumbixeurs – niveau Intermédiaire&#xa0;:</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Expert Level:</source>
        <translation>Les dix meilleurs Tumbixeurs – niveau Expert&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, score %4</source>
        <extracomment>What a screen reader reads of a row of the score board: the place, the name, the date and the score.</extracomment>
        <translation>Place %1&#xa0;: %2, %3, score %4</translation>
    </message>
</context>
</TS>
