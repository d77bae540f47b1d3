<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>LockFile</name>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>un archivo de otro usuario</translation>
    </message>
    <message>
        <source>it changes all the time; another program keeps replacing it</source>
        <translation>cambia sin parar; otro programa lo reemplaza una y otra vez</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>no se puede escribir en el archivo</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Tumbix cannot write its settings file %1: %2.
<byte value="xd"/>You can play, but the options and high scores of this session will not be kept.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Read-only file system&quot;.</extracomment>
        <translation>Tumbix no puede escribir su archivo de configuración %1: %2.
<byte value="xd"/>Puedes jugar, pero las opciones y las mejores puntuaciones de esta sesión no se guardarán.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tumbix is already running with the settings file %1, but it does not respond.
<byte value="xd"/>End that game, or wait until it responds, and start Tumbix again.</source>
        <translation>Tumbix ya está abierto con el archivo de configuración %1, pero no responde.
<byte value="xd"/>Ciérralo o espera a que responda, y vuelve a abrir Tumbix.</translation>
    </message>
    <message>
        <source>Tumbix is still closing with the settings file %1.
<byte value="xd"/>Start it again once it has closed.</source>
        <translation>Tumbix, abierto con el archivo de configuración %1, todavía se está cerrando.
<byte value="xd"/>Vuelve a abrirlo cuando se haya cerrado.</translation>
    </message>
    <message>
        <source>Tumbix cannot make its lock file %1: %2.
<byte value="xd"/>The lock keeps two games from writing over each other&apos;s settings, and no game starts without it. Make that folder writable, then start Tumbix again.</source>
        <translation>Tumbix no puede crear su archivo de bloqueo %1: %2.
<byte value="xd"/>El bloqueo impide que dos partidas sobrescriban la configuración una de otra, y sin él no se inicia ninguna partida. Da permiso de escritura en esa carpeta y vuelve a abrir Tumbix.</translation>
    </message>
    <message>
        <source>Another user&apos;s Tumbix is running with the settings file %1.
<byte value="xd"/>Start Tumbix again once that game has ended.</source>
        <translation>Tumbix ya está abierto para otro usuario con el archivo de configuración %1.
<byte value="xd"/>Vuelve a abrir Tumbix cuando esa partida haya terminado.</translation>
    </message>
    <message>
        <source>Tumbix cannot use its lock file %1: %2 stands in its place, which it cannot replace (%3).
<byte value="xd"/>Remove it, then start Tumbix again.</source>
        <extracomment>%2 names what stands there, such as &quot;a folder&quot;; %3 is the system&apos;s reason.</extracomment>
        <translation>Tumbix no puede usar ni reemplazar su archivo de bloqueo %1: en su lugar hay %2 (%3).
<byte value="xd"/>Bórralo y vuelve a abrir Tumbix.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board.<byte value="xd"/><byte value="xd"/>This program is freeware.<byte value="xd"/><byte value="xd"/>Many thanks to everyone who tested it.<byte value="xd"/><byte value="xd"/>Comments, tips, faults found or questions are welcome:<byte value="xd"/>Quillo - quillo@example.com</source>
        <extracomment>The credits: four paragraphs separated by two carriage returns, the author&apos;s name and address after one.</extracomment>
        <translation>Tumbix! es un juego de ingenio: alinea bolas de un mismo color para quitarlas del tablero.<byte value="xd"/><byte value="xd"/>Este programa es gratuito (freeware).<byte value="xd"/><byte value="xd"/>Muchas gracias a todos los que lo han probado.<byte value="xd"/><byte value="xd"/>Se agradecen comentarios, consejos, avisos de errores y preguntas:<byte value="xd"/>Quillo – quillo@example.com</translation>
    </message>
    <message>
        <source>About Vontar:</source>
        <extracomment>The caption of the About box; Vontar is a name.</extracomment>
        <translation>Acerca de Vontar:</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>Followed by the version and its date: &quot;Version v1.25 - 24-Apr-2003&quot;.</extracomment>
        <translation>Versión </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TNarration</name>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell is, inside a spoken sentence (&quot;Blue ball moved to row 5, column 5.&quot;).</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>Spoken when a ball is selected; %1 is what the cell holds (&quot;blue ball&quot;).</extracomment>
        <translation>%1 seleccionada.</translation>
    </message>
    <message>
        <source>%1 already selected.</source>
        <extracomment>Spoken when the selected ball is pressed again, which changes nothing.</extracomment>
        <translation>%1 ya está seleccionada.</translation>
    </message>
    <message>
        <source>No ball selected.</source>
        <extracomment>Spoken when an empty cell is pressed before a ball has been selected.</extracomment>
        <translation>No hay ninguna bola seleccionada.</translation>
    </message>
    <message>
        <source>No free path.</source>
        <extracomment>Spoken when the selected ball cannot reach the focused cell: other balls block every path.</extracomment>
        <translation>No hay camino libre.</translation>
    </message>
    <message>
        <source>No free path to %1.</source>
        <extracomment>Spoken when the selected ball cannot reach the cell pressed (%1, &quot;row 3, column 5&quot;).</extracomment>
        <translation>No hay camino libre hasta %1.</translation>
    </message>
    <message>
        <source>%1 moved.</source>
        <extracomment>Spoken when the selected ball has travelled to the focused cell; %1 is the ball (&quot;blue ball&quot;).</extracomment>
        <translation>%1 movida.</translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <extracomment>Spoken when the selected ball has travelled to a cell (%2, &quot;row 5, column 5&quot;).</extracomment>
        <translation>%1 movida a %2.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n balls removed.</source>
        <extracomment>Spoken for each line removed from the board, by its number of balls (5 or more).</extracomment>
        <translation>
            <numerusform>Línea de %n bola eliminada.</numerusform>
            <numerusform>Línea de %n bolas eliminada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>Spoken after lines are removed: the points they earned, then the new score.</extracomment>
        <translation>
            <numerusform>%n punto, puntuación %1.</numerusform>
            <numerusform>%n puntos, puntuación %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n.</source>
        <extracomment>Spoken from the second line in a row on (lines completed without new balls between them), which earn a bonus.</extracomment>
        <translation>
            <numerusform>Líneas seguidas: %n.</numerusform>
            <numerusform>Líneas seguidas: %n.</numerusform>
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
        <translation>Bolas nuevas: %1.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <extracomment>Spoken after each turn: the colours of the next three balls.</extracomment>
        <translation>Siguientes: %1, %2, %3.</translation>
    </message>
    <message>
        <source>New colour in play: %1.</source>
        <extracomment>Spoken when the score brings a new colour into play.</extracomment>
        <translation>Entra en juego la bola %1.</translation>
    </message>
    <message>
        <source>Board full. Game over, score %1.</source>
        <extracomment>Spoken when the last balls fill the board.</extracomment>
        <translation>Tablero lleno. Fin de la partida, puntuación %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>Spoken at the start of a new game, before its first balls.</extracomment>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Game resumed: %1, score %2.</source>
        <extracomment>Spoken at start-up when the game goes on where it stood: the level (&quot;Beginner&quot;), the score and the number of balls on the board.</extracomment>
        <translation>Partida reanudada: %1, puntuación %2.</translation>
    </message>
    <message numerus="yes">
        <source>Balls on the board: %n.</source>
        <extracomment>Spoken with the resumed game: how many balls the board holds.</extracomment>
        <translation>
            <numerusform>Bolas en el tablero: %n.</numerusform>
            <numerusform>Bolas en el tablero: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>Spoken on demand (the S key), and after a move taken back: the score.</extracomment>
        <translation>Puntuación: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Free cells: %n.</source>
        <extracomment>Spoken on demand (the S key): how many cells are still empty.</extracomment>
        <translation>
            <numerusform>Casillas libres: %n.</numerusform>
            <numerusform>Casillas libres: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1 at %2.</source>
        <extracomment>Spoken on demand (the S key): the selected ball (&quot;blue ball&quot;) and its cell.</extracomment>
        <translation>Seleccionada: %1 en %2.</translation>
    </message>
    <message>
        <source>No ball that way.</source>
        <extracomment>Spoken when the key that jumps to the next ball in a direction finds none.</extracomment>
        <translation>No hay ninguna bola en esa dirección.</translation>
    </message>
    <message>
        <source>Move taken back: %1 at %2 again.</source>
        <extracomment>Spoken when the last move is taken back (Game, Undo): %1 is the ball (&quot;blue ball&quot;), %2 the cell it stands on again (&quot;row 3, column 5&quot;).</extracomment>
        <translation>Movimiento deshecho: %1 de nuevo en %2.</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>No se pudo guardar «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a section of the settings file, which is not translated.</extracomment>
        <translation>No se pudo crear la clave %1</translation>
    </message>
</context>
<context>
    <name>TWaveFile</name>
    <message>
        <source>Error playing sound</source>
        <translation>Error al reproducir el sonido</translation>
    </message>
</context>
<context>
    <name>TfrmHighScore</name>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>¡Bien hecho! ¡Nueva mejor puntuación!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>¡Escribe tu nombre aquí abajo para pasar a la historia!</translation>
    </message>
    <message>
        <source>Tumbix - You&apos;re a winner!</source>
        <translation>Tumbix – ¡Enhorabuena!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What screen readers call the field of the name.</extracomment>
        <translation>Su nombre</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place won (1 to 10), %2 the level.</extracomment>
        <translation>
            <numerusform>¡Has hecho %n punto! ¡Estás en el puesto %1 de las mejores puntuaciones del nivel %2!</numerusform>
            <numerusform>¡Has hecho %n puntos! ¡Estás en el puesto %1 de las mejores puntuaciones del nivel %2!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour in the list of the next balls that screen readers read (&quot;Next balls: red, magic, yellow&quot;).</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negra</translation>
    </message>
    <message>
        <source>magic</source>
        <translation>mágica</translation>
    </message>
    <message>
        <source>blue ball</source>
        <extracomment>What a cell holds, as screen readers read it (&quot;Row 3, column 5, red ball&quot;).</extracomment>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola roja</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bola gris</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola amarilla</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>bola violeta</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola negra</translation>
    </message>
    <message>
        <source>magic ball</source>
        <translation>bola mágica</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>What screen readers read of a cell: its row, its column and what it holds (&quot;empty&quot;, &quot;red ball&quot;), and whether its ball is selected.</extracomment>
        <translation>Fila %1, columna %2, %3, seleccionada</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. When you finish more than one line in a row, you get bonus points for each additional line. </source>
        <extracomment>The instructions, one paragraph at a time.</extracomment>
        <translation>Las reglas de este juego son muy sencillas. Mueves las bolas de una en una e intentas formar líneas horizontales, verticales o diagonales de cinco o más bolas del mismo color. Si lo consigues, la línea desaparece y ganas puntos; si no, caen tres bolas más en el tablero. Las líneas más largas dan puntos extra: cuanto más larga la línea, más puntos. Los colores y la posición de las bolas nuevas son al azar. Si completas líneas en varias jugadas seguidas, ganas puntos extra por cada línea de más.</translation>
    </message>
    <message>
        <source>The game ends when the board is filled up. </source>
        <translation>La partida termina cuando el tablero se llena.</translation>
    </message>
    <message>
        <source>There is a chance that a &quot;magic&quot; ball is dropped on the board; a greyish one with a question mark. This ball can represent any color, and can help you out when you are in trouble.</source>
        <translation>A veces cae en el tablero una bola «mágica»: una grisácea con un signo de interrogación. Vale por cualquier color y puede sacarte de un apuro.</translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Para mover una bola, haz clic en ella para seleccionarla y luego en la casilla del tablero adonde quieras llevarla. Solo puede moverse si hay un camino hasta esa casilla que no esté cortado por otras bolas. Cuantas más bolas quites de una vez, más puntos extra ganarás.</translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Las tres bolas de debajo del tablero te muestran los colores de las próximas bolas que caerán en él.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Hay tres niveles de juego: cuanto más grande es el tablero, más largas tienen que ser las líneas. En el nivel Principiante necesitas líneas de cinco bolas, en el Intermedio, de seis, y en el Experto, ¡de ocho bolas!</translation>
    </message>
    <message>
        <source>Good Luck!   ---   Quillo</source>
        <translation>¡Buena suerte!   ---   Quillo</translation>
    </message>
    <message>
        <source>Next balls: none</source>
        <translation>Próximas bolas: ninguna</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instrucciones...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Mejores puntuaciones...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Principiante (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>In&amp;termedio (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Experto (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Beginner</source>
        <extracomment>A level, in the main window&apos;s caption (&quot;Tumbix! v1.25 - Intermediate&quot;) and in the sentence of a new high score.</extracomment>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>The game could not be saved in %1.</source>
        <translation>No se pudo guardar la partida en %1.</translation>
    </message>
    <message>
        <source>The saved game could not be read. It was set aside as %1.</source>
        <translation>No se pudo leer la partida guardada. Se le ha cambiado el nombre a %1.</translation>
    </message>
    <message>
        <source>Stay the patient course
<byte value="xd"/>Of little worth is your ire
<byte value="xd"/>The game is over.</source>
        <extracomment>A short poem of three rows (of 5, 7 and 5 syllables), separated by a line feed and a carriage return.</extracomment>
        <translation>Paciencia y calma,
<byte value="xd"/>poco vale tu enojo:
<byte value="xd"/>se acabó el juego.</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>Read by screen readers: the colours of the three next balls.</extracomment>
        <translation>Próximas bolas: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Read by screen readers: the score.</extracomment>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>The finished game&apos;s file %1 could not be removed.</source>
        <translation>No se pudo eliminar el archivo %1 de la partida terminada.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read, nor set aside. It is left as it is, and games are not saved until it is moved away.</source>
        <translation>No se pudo leer la partida guardada %1 ni cambiarle el nombre. Se deja tal como está, y no se guardarán partidas hasta que se traslade a otro lugar.</translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n</source>
        <extracomment>Read by screen readers for the marks of lines in a row (one &quot;o&quot; per line completed without new balls between them).</extracomment>
        <translation>
            <numerusform>Líneas seguidas: %n</numerusform>
            <numerusform>Líneas seguidas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Board, %n by %n cells</source>
        <extracomment>What screen readers read of the board: its side, which is both its columns and its rows.</extracomment>
        <translation>
            <numerusform>Tablero, %n por %n casilla</numerusform>
            <numerusform>Tablero, %n por %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>A game in which a move is taken back does not enter the high scores.
<byte value="xd"/>Do you want to take back your last move?</source>
        <extracomment>The question of the first undo of a game: a warning box with Yes and No, No the default.</extracomment>
        <translation>Una partida en la que se deshace una jugada no entra en las mejores puntuaciones.
<byte value="xd"/>¿Quieres deshacer tu última jugada?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Game menu&apos;s command (Ctrl+Z) that takes the last move back.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>%1 (unranked)</source>
        <extracomment>The main window&apos;s caption while the game in progress had a move taken back: %1 is the caption without it (&quot;Tumbix! v1.25 - Expert&quot;).</extracomment>
        <translation>%1 (sin clasificación)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>You&apos;ve changed the options in the middle of a game.
<byte value="xd"/>Do you want to start a new game and lose your current score?</source>
        <translation>Has cambiado las opciones en mitad de una partida.
<byte value="xd"/>¿Quieres empezar una partida nueva y perder tu puntuación actual?</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Symbols on balls</source>
        <translation>Símbolos en las bolas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Number of colours</source>
        <translation>Número de colores</translation>
    </message>
    <message>
        <source>Magic Ball</source>
        <translation>Bola mágica</translation>
    </message>
    <message>
        <source>Frequent</source>
        <translation>A menudo</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Rara vez</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What screen readers call the track bar of the magic balls: the box&apos;s caption (&quot;Magic Ball&quot;) and the position&apos;s label (&quot;Never&quot;, &quot;Rare&quot;, &quot;Frequent&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <extracomment>Beside a number: how many times larger than its own size the board is shown (1, 2, 3...).</extracomment>
        <translation>Zoom del tablero</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Tumbix! - High Score Tables</source>
        <translation>Tumbix! – Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Beginner Level:</source>
        <translation>Los diez mejores tumbixeros – nivel Principiante:</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Intermediate Level:</source>
        <translation>Los diez mejores tumbixeros – nivel Intermedio:</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Expert Level:</source>
        <translation>Los diez mejores tumbixeros – nivel Experto:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, score %4</source>
        <extracomment>What a screen reader reads of a row of the score board: the place, the name, the date and the score.</extracomment>
        <translation>Puesto %1: %2, %3, puntuación %4</translation>
    </message>
</context>
</TS>
