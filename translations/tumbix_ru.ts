<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>LockFile</name>
    <message>
        <source>a symbolic link</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>канал FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>файл другого пользователя</translation>
    </message>
    <message>
        <source>it changes all the time; another program keeps replacing it</source>
        <translation>файл всё время меняется: его постоянно заменяет другая программа</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>в файл нельзя записать</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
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
        <translation>Tumbix не может записать файл настроек %1: %2.
<byte value="xd"/>Играть можно, но настройки и рекорды этого сеанса не сохранятся.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tumbix is already running with the settings file %1, but it does not respond.
<byte value="xd"/>End that game, or wait until it responds, and start Tumbix again.</source>
        <translation>Tumbix уже запущен с файлом настроек %1, но не отвечает.
<byte value="xd"/>Закройте ту игру или дождитесь, пока она ответит, и запустите Tumbix снова.</translation>
    </message>
    <message>
        <source>Tumbix is still closing with the settings file %1.
<byte value="xd"/>Start it again once it has closed.</source>
        <translation>Tumbix с файлом настроек %1 ещё завершает работу.
<byte value="xd"/>Запустите его снова, когда он закроется.</translation>
    </message>
    <message>
        <source>Tumbix cannot make its lock file %1: %2.
<byte value="xd"/>The lock keeps two games from writing over each other&apos;s settings, and no game starts without it. Make that folder writable, then start Tumbix again.</source>
        <translation>Tumbix не может создать файл блокировки %1: %2.
<byte value="xd"/>Блокировка не даёт двум играм затирать настройки друг друга, и без неё игра не запускается. Разрешите запись в эту папку и запустите Tumbix снова.</translation>
    </message>
    <message>
        <source>Another user&apos;s Tumbix is running with the settings file %1.
<byte value="xd"/>Start Tumbix again once that game has ended.</source>
        <translation>Tumbix другого пользователя уже запущен с файлом настроек %1.
<byte value="xd"/>Запустите Tumbix снова, когда та игра завершится.</translation>
    </message>
    <message>
        <source>Tumbix cannot use its lock file %1: %2 stands in its place, which it cannot replace (%3).
<byte value="xd"/>Remove it, then start Tumbix again.</source>
        <extracomment>%2 names what stands there, such as &quot;a folder&quot;; %3 is the system&apos;s reason.</extracomment>
        <translation>Tumbix не может ни использовать свой файл блокировки %1, ни заменить его: на его месте находится %2 (%3).
<byte value="xd"/>Удалите то, что там находится, и запустите Tumbix снова.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board.<byte value="xd"/><byte value="xd"/>This program is freeware.<byte value="xd"/><byte value="xd"/>Many thanks to everyone who tested it.<byte value="xd"/><byte value="xd"/>Comments, tips, faults found or questions are welcome:<byte value="xd"/>Quillo - quillo@example.com</source>
        <extracomment>The credits: four paragraphs separated by two carriage returns, the author&apos;s name and address after one.</extracomment>
        <translation>Tumbix! — компьютерная головоломка: выстраивайте в линии шарики одного цвета, чтобы убрать их с поля.<byte value="xd"/><byte value="xd"/>Это бесплатная программа.<byte value="xd"/><byte value="xd"/>Большое спасибо всем, кто её тестировал.<byte value="xd"/><byte value="xd"/>Будем рады отзывам, советам, сообщениям об ошибках и вопросам:<byte value="xd"/>Quillo — quillo@example.com</translation>
    </message>
    <message>
        <source>About Vontar:</source>
        <extracomment>The caption of the About box; Vontar is a name.</extracomment>
        <translation>О программе Vontar:</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>Followed by the version and its date: &quot;Version v1.25 - 24-Apr-2003&quot;.</extracomment>
        <translation>Версия </translation>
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
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>Spoken when a ball is selected; %1 is what the cell holds (&quot;blue ball&quot;).</extracomment>
        <translation>%1 выбран.</translation>
    </message>
    <message>
        <source>%1 already selected.</source>
        <extracomment>Spoken when the selected ball is pressed again, which changes nothing.</extracomment>
        <translation>%1 уже выбран.</translation>
    </message>
    <message>
        <source>No ball selected.</source>
        <extracomment>Spoken when an empty cell is pressed before a ball has been selected.</extracomment>
        <translation>Шарик не выбран.</translation>
    </message>
    <message>
        <source>No free path.</source>
        <extracomment>Spoken when the selected ball cannot reach the focused cell: other balls block every path.</extracomment>
        <translation>Нет свободного пути.</translation>
    </message>
    <message>
        <source>No free path to %1.</source>
        <extracomment>Spoken when the selected ball cannot reach the cell pressed (%1, &quot;row 3, column 5&quot;).</extracomment>
        <translation>Нет свободного пути к клетке: %1.</translation>
    </message>
    <message>
        <source>%1 moved.</source>
        <extracomment>Spoken when the selected ball has travelled to the focused cell; %1 is the ball (&quot;blue ball&quot;).</extracomment>
        <translation>%1 перемещён.</translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <extracomment>Spoken when the selected ball has travelled to a cell (%2, &quot;row 5, column 5&quot;).</extracomment>
        <translation>%1 перемещён в клетку: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n balls removed.</source>
        <extracomment>Spoken for each line removed from the board, by its number of balls (5 or more).</extracomment>
        <translation>
            <numerusform>Убрана линия из %n шарика.</numerusform>
            <numerusform>Убрана линия из %n шариков.</numerusform>
            <numerusform>Убрана линия из %n шариков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>Spoken after lines are removed: the points they earned, then the new score.</extracomment>
        <translation>
            <numerusform>%n очко, итого %1.</numerusform>
            <numerusform>%n очка, итого %1.</numerusform>
            <numerusform>%n очков, итого %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n.</source>
        <extracomment>Spoken from the second line in a row on (lines completed without new balls between them), which earn a bonus.</extracomment>
        <translation>
            <numerusform>Линий подряд: %n.</numerusform>
            <numerusform>Линий подряд: %n.</numerusform>
            <numerusform>Линий подряд: %n.</numerusform>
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
        <translation>Новые шарики: %1.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <extracomment>Spoken after each turn: the colours of the next three balls.</extracomment>
        <translation>Следующие: %1, %2, %3.</translation>
    </message>
    <message>
        <source>New colour in play: %1.</source>
        <extracomment>Spoken when the score brings a new colour into play.</extracomment>
        <translation>В игре появился %1 шарик.</translation>
    </message>
    <message>
        <source>Board full. Game over, score %1.</source>
        <extracomment>Spoken when the last balls fill the board.</extracomment>
        <translation>Поле заполнено. Игра окончена, очки: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>Spoken at the start of a new game, before its first balls.</extracomment>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>Game resumed: %1, score %2.</source>
        <extracomment>Spoken at start-up when the game goes on where it stood: the level (&quot;Beginner&quot;), the score and the number of balls on the board.</extracomment>
        <translation>Игра продолжена: %1, очки: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Balls on the board: %n.</source>
        <extracomment>Spoken with the resumed game: how many balls the board holds.</extracomment>
        <translation>
            <numerusform>Шариков на поле: %n.</numerusform>
            <numerusform>Шариков на поле: %n.</numerusform>
            <numerusform>Шариков на поле: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>Spoken on demand (the S key), and after a move taken back: the score.</extracomment>
        <translation>Очки: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Free cells: %n.</source>
        <extracomment>Spoken on demand (the S key): how many cells are still empty.</extracomment>
        <translation>
            <numerusform>Свободных клеток: %n.</numerusform>
            <numerusform>Свободных клеток: %n.</numerusform>
            <numerusform>Свободных клеток: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1 at %2.</source>
        <extracomment>Spoken on demand (the S key): the selected ball (&quot;blue ball&quot;) and its cell.</extracomment>
        <translation>Выбран: %1, %2.</translation>
    </message>
    <message>
        <source>No ball that way.</source>
        <extracomment>Spoken when the key that jumps to the next ball in a direction finds none.</extracomment>
        <translation>В этом направлении шариков нет.</translation>
    </message>
    <message>
        <source>Move taken back: %1 at %2 again.</source>
        <extracomment>Spoken when the last move is taken back (Game, Undo): %1 is the ball (&quot;blue ball&quot;), %2 the cell it stands on again (&quot;row 3, column 5&quot;).</extracomment>
        <translation>Ход отменён: %1 снова в клетке: %2.</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Неверный тип данных для «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Не удалось записать «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a section of the settings file, which is not translated.</extracomment>
        <translation>Не удалось создать раздел %1</translation>
    </message>
</context>
<context>
    <name>TWaveFile</name>
    <message>
        <source>Error playing sound</source>
        <translation>Ошибка воспроизведения звука</translation>
    </message>
</context>
<context>
    <name>TfrmHighScore</name>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Отлично! Вы попали в таблицу рекордов!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Введите ниже своё имя, чтобы оно осталось в веках!</translation>
    </message>
    <message>
        <source>Tumbix - You&apos;re a winner!</source>
        <translation>Tumbix — вы победили!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What screen readers call the field of the name.</extracomment>
        <translation>Ваше имя</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place won (1 to 10), %2 the level.</extracomment>
        <translation>
            <numerusform>Вы набрали %n очко! Вы на %1-м месте в таблице рекордов «%2»!</numerusform>
            <numerusform>Вы набрали %n очка! Вы на %1-м месте в таблице рекордов «%2»!</numerusform>
            <numerusform>Вы набрали %n очков! Вы на %1-м месте в таблице рекордов «%2»!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour in the list of the next balls that screen readers read (&quot;Next balls: red, magic, yellow&quot;).</extracomment>
        <translation>синий</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>magic</source>
        <translation>волшебный</translation>
    </message>
    <message>
        <source>blue ball</source>
        <extracomment>What a cell holds, as screen readers read it (&quot;Row 3, column 5, red ball&quot;).</extracomment>
        <translation>синий шарик</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>красный шарик</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелёный шарик</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>серый шарик</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жёлтый шарик</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>фиолетовый шарик</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>чёрный шарик</translation>
    </message>
    <message>
        <source>magic ball</source>
        <translation>волшебный шарик</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>What screen readers read of a cell: its row, its column and what it holds (&quot;empty&quot;, &quot;red ball&quot;), and whether its ball is selected.</extracomment>
        <translation>Строка %1, столбец %2, %3, выбран</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Строка %1, столбец %2, %3</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. When you finish more than one line in a row, you get bonus points for each additional line. </source>
        <extracomment>The instructions, one paragraph at a time.</extracomment>
        <translation>Правила этой игры очень просты. Вы передвигаете шарики по одному, стараясь выстроить горизонтальные, вертикальные или диагональные линии из пяти и более шариков одного цвета. Если это удаётся, линия исчезает и вы получаете очки, а если нет — на поле появляются ещё три шарика. За длинные линии начисляются бонусные очки: чем длиннее линия, тем больше очков. Цвета и места новых шариков на поле случайны. Если вы собираете несколько линий подряд, за каждую следующую линию тоже начисляются бонусные очки.</translation>
    </message>
    <message>
        <source>The game ends when the board is filled up. </source>
        <translation>Игра заканчивается, когда поле заполнено целиком.</translation>
    </message>
    <message>
        <source>There is a chance that a &quot;magic&quot; ball is dropped on the board; a greyish one with a question mark. This ball can represent any color, and can help you out when you are in trouble.</source>
        <translation>Иногда на поле появляется «волшебный» шарик — сероватый, с вопросительным знаком. Он может заменить шарик любого цвета и выручит вас в трудную минуту.</translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Чтобы передвинуть шарик, щёлкните по нему мышью, а затем по клетке на поле, куда он должен попасть. Шарик можно передвинуть, только если путь к этой клетке не перекрыт другими шариками. Чем больше шариков вы убираете за один раз, тем больше бонусных очков получаете.</translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Три шарика под полем показывают цвета шариков, которые появятся на поле следующими.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>В игре три уровня: чем больше поле, тем длиннее должны быть линии. На уровне «Новичок» нужны линии из пяти шариков, на уровне «Любитель» — из шести, а на уровне «Профессионал» — из целых восьми!</translation>
    </message>
    <message>
        <source>Good Luck!   ---   Quillo</source>
        <translation>Удачи!   ---   Quillo</translation>
    </message>
    <message>
        <source>Next balls: none</source>
        <translation>Следующие шарики: нет</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Правила...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Рекорды...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>На&amp;стройки</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Нови&amp;чок (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Любитель (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Про&amp;фессионал (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Beginner</source>
        <extracomment>A level, in the main window&apos;s caption (&quot;Tumbix! v1.25 - Intermediate&quot;) and in the sentence of a new high score.</extracomment>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>The game could not be saved in %1.</source>
        <translation>Не удалось сохранить игру в %1.</translation>
    </message>
    <message>
        <source>The saved game could not be read. It was set aside as %1.</source>
        <translation>Сохранённую игру не удалось прочитать. Файл переименован в %1.</translation>
    </message>
    <message>
        <source>Stay the patient course
<byte value="xd"/>Of little worth is your ire
<byte value="xd"/>The game is over.</source>
        <extracomment>A short poem of three rows (of 5, 7 and 5 syllables), separated by a line feed and a carriage return.</extracomment>
        <translation>Терпенье и труд
<byte value="xd"/>А не гнев всё перетрут
<byte value="xd"/>Кончена игра.</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>Read by screen readers: the colours of the three next balls.</extracomment>
        <translation>Следующие шарики: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Read by screen readers: the score.</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>The finished game&apos;s file %1 could not be removed.</source>
        <translation>Не удалось удалить файл %1 завершённой игры.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read, nor set aside. It is left as it is, and games are not saved until it is moved away.</source>
        <translation>Сохранённую игру %1 не удалось ни прочитать, ни переименовать. Файл оставлен как есть, и игры не будут сохраняться, пока он не будет перемещён.</translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n</source>
        <extracomment>Read by screen readers for the marks of lines in a row (one &quot;o&quot; per line completed without new balls between them).</extracomment>
        <translation>
            <numerusform>Линий подряд: %n</numerusform>
            <numerusform>Линий подряд: %n</numerusform>
            <numerusform>Линий подряд: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Board, %n by %n cells</source>
        <extracomment>What screen readers read of the board: its side, which is both its columns and its rows.</extracomment>
        <translation>
            <numerusform>Поле, %n на %n клетку</numerusform>
            <numerusform>Поле, %n на %n клетки</numerusform>
            <numerusform>Поле, %n на %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>A game in which a move is taken back does not enter the high scores.
<byte value="xd"/>Do you want to take back your last move?</source>
        <extracomment>The question of the first undo of a game: a warning box with Yes and No, No the default.</extracomment>
        <translation>Игра, в которой отменён ход, не попадает в таблицы рекордов.
<byte value="xd"/>Отменить последний ход?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Game menu&apos;s command (Ctrl+Z) that takes the last move back.</extracomment>
        <translation>Отменить &amp;ход</translation>
    </message>
    <message>
        <source>%1 (unranked)</source>
        <extracomment>The main window&apos;s caption while the game in progress had a move taken back: %1 is the caption without it (&quot;Tumbix! v1.25 - Expert&quot;).</extracomment>
        <translation>%1 (вне зачёта)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>You&apos;ve changed the options in the middle of a game.
<byte value="xd"/>Do you want to start a new game and lose your current score?</source>
        <translation>Вы изменили настройки посреди игры.
<byte value="xd"/>Начать новую игру и потерять набранные очки?</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Symbols on balls</source>
        <translation>Символы на шариках</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Number of colours</source>
        <translation>Число цветов</translation>
    </message>
    <message>
        <source>Magic Ball</source>
        <translation>Волшебный шарик</translation>
    </message>
    <message>
        <source>Frequent</source>
        <translation>Часто</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Редко</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What screen readers call the track bar of the magic balls: the box&apos;s caption (&quot;Magic Ball&quot;) and the position&apos;s label (&quot;Never&quot;, &quot;Rare&quot;, &quot;Frequent&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <extracomment>Beside a number: how many times larger than its own size the board is shown (1, 2, 3...).</extracomment>
        <translation>Масштаб поля</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Tumbix! - High Score Tables</source>
        <translation>Tumbix! — Таблицы рекордов</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Beginner Level:</source>
        <translation>Десятка лучших — уровень «Новичок»:</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Intermediate Level:</source>
        <translation>Десятка лучших — уровень «Любитель»:</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Expert Level:</source>
        <translation>Десятка лучших — уровень «Профессионал»:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, score %4</source>
        <extracomment>What a screen reader reads of a row of the score board: the place, the name, the date and the score.</extracomment>
        <translation>Место %1: %2, %3, очки: %4</translation>
    </message>
</context>
</TS>
