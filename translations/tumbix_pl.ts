<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>LockFile</name>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>potok FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>plik innego użytkownika</translation>
    </message>
    <message>
        <source>it changes all the time; another program keeps replacing it</source>
        <translation>plik ciągle się zmienia: inny program wciąż go podmienia</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>nie da się zapisać pliku</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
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
        <translation>Tumbix nie może zapisać pliku ustawień %1: %2.
<byte value="xd"/>Możesz grać, ale opcje i najlepsze wyniki z tej sesji nie zostaną zachowane.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tumbix is already running with the settings file %1, but it does not respond.
<byte value="xd"/>End that game, or wait until it responds, and start Tumbix again.</source>
        <translation>Tumbix już działa z plikiem ustawień %1, ale nie odpowiada.
<byte value="xd"/>Zamknij tamtą grę albo poczekaj, aż zacznie odpowiadać, i uruchom Tumbix ponownie.</translation>
    </message>
    <message>
        <source>Tumbix is still closing with the settings file %1.
<byte value="xd"/>Start it again once it has closed.</source>
        <translation>Tumbix z plikiem ustawień %1 jeszcze się zamyka.
<byte value="xd"/>Uruchom go ponownie, gdy się zamknie.</translation>
    </message>
    <message>
        <source>Tumbix cannot make its lock file %1: %2.
<byte value="xd"/>The lock keeps two games from writing over each other&apos;s settings, and no game starts without it. Make that folder writable, then start Tumbix again.</source>
        <translation>Tumbix nie może utworzyć pliku blokady %1: %2.
<byte value="xd"/>Blokada nie pozwala, by dwie gry nadpisywały sobie nawzajem ustawienia, i bez niej żadna gra się nie uruchomi. Zezwól na zapis w tym folderze i uruchom Tumbix ponownie.</translation>
    </message>
    <message>
        <source>Another user&apos;s Tumbix is running with the settings file %1.
<byte value="xd"/>Start Tumbix again once that game has ended.</source>
        <translation>Tumbix innego użytkownika już działa z plikiem ustawień %1.
<byte value="xd"/>Uruchom Tumbix ponownie, gdy tamta gra się zakończy.</translation>
    </message>
    <message>
        <source>Tumbix cannot use its lock file %1: %2 stands in its place, which it cannot replace (%3).
<byte value="xd"/>Remove it, then start Tumbix again.</source>
        <extracomment>%2 names what stands there, such as &quot;a folder&quot;; %3 is the system&apos;s reason.</extracomment>
        <translation>Tumbix nie może użyć swojego pliku blokady %1 ani go zastąpić: w jego miejscu jest %2 (%3).
<byte value="xd"/>Usuń go i uruchom Tumbix ponownie.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board.<byte value="xd"/><byte value="xd"/>This program is freeware.<byte value="xd"/><byte value="xd"/>Many thanks to everyone who tested it.<byte value="xd"/><byte value="xd"/>Comments, tips, faults found or questions are welcome:<byte value="xd"/>Quillo - quillo@example.com</source>
        <extracomment>The credits: four paragraphs separated by two carriage returns, the author&apos;s name and address after one.</extracomment>
        <translation>Tumbix! to komputerowa łamigłówka: układaj w linie kulki jednego koloru, aby usunąć je z planszy.<byte value="xd"/><byte value="xd"/>Ten program jest darmowy.<byte value="xd"/><byte value="xd"/>Serdeczne podziękowania dla wszystkich, którzy go testowali.<byte value="xd"/><byte value="xd"/>Uwagi, porady, zgłoszenia błędów i pytania są mile widziane:<byte value="xd"/>Quillo – quillo@example.com</translation>
    </message>
    <message>
        <source>About Vontar:</source>
        <extracomment>The caption of the About box; Vontar is a name.</extracomment>
        <translation>O Vontarze:</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>Followed by the version and its date: &quot;Version v1.25 - 24-Apr-2003&quot;.</extracomment>
        <translation>Wersja </translation>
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
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>Spoken when a ball is selected; %1 is what the cell holds (&quot;blue ball&quot;).</extracomment>
        <translation>%1 wybrana.</translation>
    </message>
    <message>
        <source>%1 already selected.</source>
        <extracomment>Spoken when the selected ball is pressed again, which changes nothing.</extracomment>
        <translation>%1 jest już wybrana.</translation>
    </message>
    <message>
        <source>No ball selected.</source>
        <extracomment>Spoken when an empty cell is pressed before a ball has been selected.</extracomment>
        <translation>Nie wybrano kulki.</translation>
    </message>
    <message>
        <source>No free path.</source>
        <extracomment>Spoken when the selected ball cannot reach the focused cell: other balls block every path.</extracomment>
        <translation>Brak wolnej drogi.</translation>
    </message>
    <message>
        <source>No free path to %1.</source>
        <extracomment>Spoken when the selected ball cannot reach the cell pressed (%1, &quot;row 3, column 5&quot;).</extracomment>
        <translation>Brak wolnej drogi do pola: %1.</translation>
    </message>
    <message>
        <source>%1 moved.</source>
        <extracomment>Spoken when the selected ball has travelled to the focused cell; %1 is the ball (&quot;blue ball&quot;).</extracomment>
        <translation>%1 przesunięta.</translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <extracomment>Spoken when the selected ball has travelled to a cell (%2, &quot;row 5, column 5&quot;).</extracomment>
        <translation>%1 przesunięta na pole: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n balls removed.</source>
        <extracomment>Spoken for each line removed from the board, by its number of balls (5 or more).</extracomment>
        <translation>
            <numerusform>Usunięto linię z %n kulki.</numerusform>
            <numerusform>Usunięto linię z %n kulek.</numerusform>
            <numerusform>Usunięto linię z %n kulek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>Spoken after lines are removed: the points they earned, then the new score.</extracomment>
        <translation>
            <numerusform>%n punkt, wynik %1.</numerusform>
            <numerusform>%n punkty, wynik %1.</numerusform>
            <numerusform>%n punktów, wynik %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n.</source>
        <extracomment>Spoken from the second line in a row on (lines completed without new balls between them), which earn a bonus.</extracomment>
        <translation>
            <numerusform>Linii z rzędu: %n.</numerusform>
            <numerusform>Linii z rzędu: %n.</numerusform>
            <numerusform>Linii z rzędu: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One ball of the list of new balls: its colour (&quot;red&quot;) and its cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls in the spoken list.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>Spoken after the balls thrown onto the board: each colour and cell.</extracomment>
        <translation>Nowe kulki: %1.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <extracomment>Spoken after each turn: the colours of the next three balls.</extracomment>
        <translation>Następne: %1, %2, %3.</translation>
    </message>
    <message>
        <source>New colour in play: %1.</source>
        <extracomment>Spoken when the score brings a new colour into play.</extracomment>
        <translation>Do gry wchodzi %1 kulka.</translation>
    </message>
    <message>
        <source>Board full. Game over, score %1.</source>
        <extracomment>Spoken when the last balls fill the board.</extracomment>
        <translation>Plansza pełna. Koniec gry, wynik %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>Spoken at the start of a new game, before its first balls.</extracomment>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>Game resumed: %1, score %2.</source>
        <extracomment>Spoken at start-up when the game goes on where it stood: the level (&quot;Beginner&quot;), the score and the number of balls on the board.</extracomment>
        <translation>Wznowiono grę: %1, wynik %2.</translation>
    </message>
    <message numerus="yes">
        <source>Balls on the board: %n.</source>
        <extracomment>Spoken with the resumed game: how many balls the board holds.</extracomment>
        <translation>
            <numerusform>Kulek na planszy: %n.</numerusform>
            <numerusform>Kulek na planszy: %n.</numerusform>
            <numerusform>Kulek na planszy: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>Spoken on demand (the S key), and after a move taken back: the score.</extracomment>
        <translation>Wynik: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Free cells: %n.</source>
        <extracomment>Spoken on demand (the S key): how many cells are still empty.</extracomment>
        <translation>
            <numerusform>Wolnych pól: %n.</numerusform>
            <numerusform>Wolnych pól: %n.</numerusform>
            <numerusform>Wolnych pól: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1 at %2.</source>
        <extracomment>Spoken on demand (the S key): the selected ball (&quot;blue ball&quot;) and its cell.</extracomment>
        <translation>Wybrana: %1, %2.</translation>
    </message>
    <message>
        <source>No ball that way.</source>
        <extracomment>Spoken when the key that jumps to the next ball in a direction finds none.</extracomment>
        <translation>Brak kulki w tym kierunku.</translation>
    </message>
    <message>
        <source>Move taken back: %1 at %2 again.</source>
        <extracomment>Spoken when the last move is taken back (Game, Undo): %1 is the ball (&quot;blue ball&quot;), %2 the cell it stands on again (&quot;row 3, column 5&quot;).</extracomment>
        <translation>Ruch cofnięty: %1 znów na polu: %2.</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Nie udało się zapisać „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a section of the settings file, which is not translated.</extracomment>
        <translation>Nie udało się utworzyć sekcji %1</translation>
    </message>
</context>
<context>
    <name>TWaveFile</name>
    <message>
        <source>Error playing sound</source>
        <translation>Błąd odtwarzania dźwięku</translation>
    </message>
</context>
<context>
    <name>TfrmHighScore</name>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Brawo! Masz rekordowy wynik!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Wpisz poniżej swoje imię, by ten wynik przeszedł do historii!</translation>
    </message>
    <message>
        <source>Tumbix - You&apos;re a winner!</source>
        <translation>Tumbix – wygrywasz!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What screen readers call the field of the name.</extracomment>
        <translation>Imię</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place won (1 to 10), %2 the level.</extracomment>
        <translation>
            <numerusform>Twój wynik to %n punkt! Zajmujesz %1. miejsce w tabeli najlepszych wyników „%2”!</numerusform>
            <numerusform>Twój wynik to %n punkty! Zajmujesz %1. miejsce w tabeli najlepszych wyników „%2”!</numerusform>
            <numerusform>Twój wynik to %n punktów! Zajmujesz %1. miejsce w tabeli najlepszych wyników „%2”!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour in the list of the next balls that screen readers read (&quot;Next balls: red, magic, yellow&quot;).</extracomment>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielona</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szara</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółta</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fioletowa</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarna</translation>
    </message>
    <message>
        <source>magic</source>
        <translation>magiczna</translation>
    </message>
    <message>
        <source>blue ball</source>
        <extracomment>What a cell holds, as screen readers read it (&quot;Row 3, column 5, red ball&quot;).</extracomment>
        <translation>niebieska kulka</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>czerwona kulka</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zielona kulka</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>szara kulka</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>żółta kulka</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>fioletowa kulka</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>czarna kulka</translation>
    </message>
    <message>
        <source>magic ball</source>
        <translation>magiczna kulka</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>What screen readers read of a cell: its row, its column and what it holds (&quot;empty&quot;, &quot;red ball&quot;), and whether its ball is selected.</extracomment>
        <translation>Wiersz %1, kolumna %2, %3, zaznaczona</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Wiersz %1, kolumna %2, %3</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. When you finish more than one line in a row, you get bonus points for each additional line. </source>
        <extracomment>The instructions, one paragraph at a time.</extracomment>
        <translation>Zasady tej gry są bardzo proste. Przesuwasz kulki, po jednej naraz, i starasz się ułożyć poziome, pionowe lub ukośne linie z pięciu lub więcej kulek tego samego koloru. Gdy ci się uda, linia znika, a ty dostajesz punkty; jeśli nie, na planszy pojawiają się trzy kolejne kulki. Za dłuższe linie dostajesz punkty bonusowe: im dłuższa linia, tym więcej punktów. Kolory i miejsca nowych kulek na planszy są losowe. Gdy ułożysz kilka linii z rzędu, za każdą kolejną linię też dostajesz punkty bonusowe.</translation>
    </message>
    <message>
        <source>The game ends when the board is filled up. </source>
        <translation>Gra kończy się, gdy cała plansza jest zapełniona.</translation>
    </message>
    <message>
        <source>There is a chance that a &quot;magic&quot; ball is dropped on the board; a greyish one with a question mark. This ball can represent any color, and can help you out when you are in trouble.</source>
        <translation>Czasem na planszy pojawia się „magiczna” kulka: szarawa, ze znakiem zapytania. Może zastąpić kulkę dowolnego koloru i pomóc ci wyjść z opresji.</translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Aby przesunąć kulkę, kliknij ją myszą, a potem kliknij pole na planszy, na które ma trafić. Kulkę można przesunąć tylko wtedy, gdy drogi do tego pola nie zagradzają inne kulki. Im więcej kulek usuniesz naraz, tym więcej punktów bonusowych dostaniesz.</translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Trzy kulki pod planszą pokazują kolory kulek, które pojawią się na niej jako następne.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Gra ma trzy poziomy: im większa plansza, tym dłuższe linie trzeba układać. Na poziomie „Początkujący” potrzeba linii z pięciu kulek, na poziomie „Zaawansowany” – z sześciu, a na poziomie „Ekspert” – aż z ośmiu!</translation>
    </message>
    <message>
        <source>Good Luck!   ---   Quillo</source>
        <translation>Powodzenia!   ---   Quillo</translation>
    </message>
    <message>
        <source>Next balls: none</source>
        <translation>Następne kulki: brak</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Zasady gry...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O &amp;grze...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Najlepsze &amp;wyniki...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Początkujący (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Z&amp;aawansowany (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Ekspert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Beginner</source>
        <extracomment>A level, in the main window&apos;s caption (&quot;Tumbix! v1.25 - Intermediate&quot;) and in the sentence of a new high score.</extracomment>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>The game could not be saved in %1.</source>
        <translation>Nie udało się zapisać gry w %1.</translation>
    </message>
    <message>
        <source>The saved game could not be read. It was set aside as %1.</source>
        <translation>Nie udało się odczytać zapisanej gry. Jej plik ma teraz nazwę %1.</translation>
    </message>
    <message>
        <source>Stay the patient course
<byte value="xd"/>Of little worth is your ire
<byte value="xd"/>The game is over.</source>
        <extracomment>A short poem of three rows (of 5, 7 and 5 syllables), separated by a line feed and a carriage return.</extracomment>
        <translation>Zachowaj spokój
<byte value="xd"/>Złość na nic się tu nie zda
<byte value="xd"/>To już koniec gry.</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>Read by screen readers: the colours of the three next balls.</extracomment>
        <translation>Następne kulki: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Read by screen readers: the score.</extracomment>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>The finished game&apos;s file %1 could not be removed.</source>
        <translation>Nie udało się usunąć pliku %1 zakończonej gry.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read, nor set aside. It is left as it is, and games are not saved until it is moved away.</source>
        <translation>Nie udało się odczytać zapisanej gry %1 ani zmienić nazwy jej pliku. Plik pozostaje bez zmian, a gry nie będą zapisywane, dopóki nie zostanie przeniesiony w inne miejsce.</translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n</source>
        <extracomment>Read by screen readers for the marks of lines in a row (one &quot;o&quot; per line completed without new balls between them).</extracomment>
        <translation>
            <numerusform>Linii z rzędu: %n</numerusform>
            <numerusform>Linii z rzędu: %n</numerusform>
            <numerusform>Linii z rzędu: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Board, %n by %n cells</source>
        <extracomment>What screen readers read of the board: its side, which is both its columns and its rows.</extracomment>
        <translation>
            <numerusform>Plansza, %n na %n pole</numerusform>
            <numerusform>Plansza, %n na %n pola</numerusform>
            <numerusform>Plansza, %n na %n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>A game in which a move is taken back does not enter the high scores.
<byte value="xd"/>Do you want to take back your last move?</source>
        <extracomment>The question of the first undo of a game: a warning box with Yes and No, No the default.</extracomment>
        <translation>Gra, w której cofnięto ruch, nie trafia na listę najlepszych wyników.
<byte value="xd"/>Czy chcesz cofnąć ostatni ruch?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Game menu&apos;s command (Ctrl+Z) that takes the last move back.</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>%1 (unranked)</source>
        <extracomment>The main window&apos;s caption while the game in progress had a move taken back: %1 is the caption without it (&quot;Tumbix! v1.25 - Expert&quot;).</extracomment>
        <translation>%1 (poza rankingiem)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>You&apos;ve changed the options in the middle of a game.
<byte value="xd"/>Do you want to start a new game and lose your current score?</source>
        <translation>Opcje zostały zmienione w trakcie gry.
<byte value="xd"/>Czy chcesz zacząć nową grę i stracić obecny wynik?</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Symbols on balls</source>
        <translation>Symbole na kulkach</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Number of colours</source>
        <translation>Liczba kolorów</translation>
    </message>
    <message>
        <source>Magic Ball</source>
        <translation>Magiczna kulka</translation>
    </message>
    <message>
        <source>Frequent</source>
        <translation>Często</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Rzadko</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What screen readers call the track bar of the magic balls: the box&apos;s caption (&quot;Magic Ball&quot;) and the position&apos;s label (&quot;Never&quot;, &quot;Rare&quot;, &quot;Frequent&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <extracomment>Beside a number: how many times larger than its own size the board is shown (1, 2, 3...).</extracomment>
        <translation>Powiększenie planszy</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Tumbix! - High Score Tables</source>
        <translation>Tumbix! – Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Beginner Level:</source>
        <translation>Najlepsza dziesiątka – poziom „Początkujący”:</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Intermediate Level:</source>
        <translation>Najlepsza dziesiątka – poziom „Zaawansowany”:</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Expert Level:</source>
        <translation>Najlepsza dziesiątka – poziom „Ekspert”:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, score %4</source>
        <extracomment>What a screen reader reads of a row of the score board: the place, the name, the date and the score.</extracomment>
        <translation>Miejsce %1: %2, %3, wynik %4</translation>
    </message>
</context>
</TS>
