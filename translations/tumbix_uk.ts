<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>LockFile</name>
    <message>
        <source>a symbolic link</source>
        <translation>символічне посилання</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>канал FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>пристрій</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>файл іншого користувача</translation>
    </message>
    <message>
        <source>it changes all the time; another program keeps replacing it</source>
        <translation>файл постійно змінюється: його весь час замінює інша програма</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>у файл не можна записати</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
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
        <translation>Tumbix не може записати файл налаштувань %1: %2.
<byte value="xd"/>Грати можна, але налаштування й рекорди цього сеансу не буде збережено.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tumbix is already running with the settings file %1, but it does not respond.
<byte value="xd"/>End that game, or wait until it responds, and start Tumbix again.</source>
        <translation>Tumbix уже запущено з файлом налаштувань %1, але він не відповідає.
<byte value="xd"/>Закрийте ту гру або дочекайтеся, поки вона відповість, і запустіть Tumbix знову.</translation>
    </message>
    <message>
        <source>Tumbix is still closing with the settings file %1.
<byte value="xd"/>Start it again once it has closed.</source>
        <translation>Tumbix із файлом налаштувань %1 ще завершує роботу.
<byte value="xd"/>Запустіть його знову, коли він закриється.</translation>
    </message>
    <message>
        <source>Tumbix cannot make its lock file %1: %2.
<byte value="xd"/>The lock keeps two games from writing over each other&apos;s settings, and no game starts without it. Make that folder writable, then start Tumbix again.</source>
        <translation>Tumbix не може створити файл блокування %1: %2.
<byte value="xd"/>Блокування не дає двом іграм перезаписувати налаштування одна одної, і без нього гра не запускається. Дозвольте запис у цю теку й запустіть Tumbix знову.</translation>
    </message>
    <message>
        <source>Another user&apos;s Tumbix is running with the settings file %1.
<byte value="xd"/>Start Tumbix again once that game has ended.</source>
        <translation>Tumbix іншого користувача вже запущено з файлом налаштувань %1.
<byte value="xd"/>Запустіть Tumbix знову, коли та гра завершиться.</translation>
    </message>
    <message>
        <source>Tumbix cannot use its lock file %1: %2 stands in its place, which it cannot replace (%3).
<byte value="xd"/>Remove it, then start Tumbix again.</source>
        <extracomment>%2 names what stands there, such as &quot;a folder&quot;; %3 is the system&apos;s reason.</extracomment>
        <translation>Tumbix не може ні використати свій файл блокування %1, ні замінити його: на його місці є %2 (%3).
<byte value="xd"/>Видаліть те, що там є, і запустіть Tumbix знову.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board.<byte value="xd"/><byte value="xd"/>This program is freeware.<byte value="xd"/><byte value="xd"/>Many thanks to everyone who tested it.<byte value="xd"/><byte value="xd"/>Comments, tips, faults found or questions are welcome:<byte value="xd"/>Quillo - quillo@example.com</source>
        <extracomment>The credits: four paragraphs separated by two carriage returns, the author&apos;s name and address after one.</extracomment>
        <translation>Tumbix! — комп’ютерна головоломка: вишиковуйте в лінії кульки одного кольору, щоб прибрати їх із поля.<byte value="xd"/><byte value="xd"/>Це безкоштовна програма.<byte value="xd"/><byte value="xd"/>Щиро дякуємо всім, хто її тестував.<byte value="xd"/><byte value="xd"/>Будемо раді відгукам, порадам, повідомленням про помилки й запитанням:<byte value="xd"/>Quillo — quillo@example.com</translation>
    </message>
    <message>
        <source>About Vontar:</source>
        <extracomment>The caption of the About box; Vontar is a name.</extracomment>
        <translation>Про Vontar:</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>Followed by the version and its date: &quot;Version v1.25 - 24-Apr-2003&quot;.</extracomment>
        <translation>Версія </translation>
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
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>Spoken when a ball is selected; %1 is what the cell holds (&quot;blue ball&quot;).</extracomment>
        <translation>%1 вибрано.</translation>
    </message>
    <message>
        <source>%1 already selected.</source>
        <extracomment>Spoken when the selected ball is pressed again, which changes nothing.</extracomment>
        <translation>%1 уже вибрано.</translation>
    </message>
    <message>
        <source>No ball selected.</source>
        <extracomment>Spoken when an empty cell is pressed before a ball has been selected.</extracomment>
        <translation>Кульку не вибрано.</translation>
    </message>
    <message>
        <source>No free path.</source>
        <extracomment>Spoken when the selected ball cannot reach the focused cell: other balls block every path.</extracomment>
        <translation>Немає вільного шляху.</translation>
    </message>
    <message>
        <source>No free path to %1.</source>
        <extracomment>Spoken when the selected ball cannot reach the cell pressed (%1, &quot;row 3, column 5&quot;).</extracomment>
        <translation>Немає вільного шляху до клітинки: %1.</translation>
    </message>
    <message>
        <source>%1 moved.</source>
        <extracomment>Spoken when the selected ball has travelled to the focused cell; %1 is the ball (&quot;blue ball&quot;).</extracomment>
        <translation>%1 переміщено.</translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <extracomment>Spoken when the selected ball has travelled to a cell (%2, &quot;row 5, column 5&quot;).</extracomment>
        <translation>%1 переміщено в клітинку: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n balls removed.</source>
        <extracomment>Spoken for each line removed from the board, by its number of balls (5 or more).</extracomment>
        <translation>
            <numerusform>Прибрано лінію з %n кульки.</numerusform>
            <numerusform>Прибрано лінію з %n кульок.</numerusform>
            <numerusform>Прибрано лінію з %n кульок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>Spoken after lines are removed: the points they earned, then the new score.</extracomment>
        <translation>
            <numerusform>%n очко, разом %1.</numerusform>
            <numerusform>%n очки, разом %1.</numerusform>
            <numerusform>%n очок, разом %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n.</source>
        <extracomment>Spoken from the second line in a row on (lines completed without new balls between them), which earn a bonus.</extracomment>
        <translation>
            <numerusform>Ліній поспіль: %n.</numerusform>
            <numerusform>Ліній поспіль: %n.</numerusform>
            <numerusform>Ліній поспіль: %n.</numerusform>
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
        <translation>Нові кульки: %1.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <extracomment>Spoken after each turn: the colours of the next three balls.</extracomment>
        <translation>Наступні: %1, %2, %3.</translation>
    </message>
    <message>
        <source>New colour in play: %1.</source>
        <extracomment>Spoken when the score brings a new colour into play.</extracomment>
        <translation>У грі з’явилася %1 кулька.</translation>
    </message>
    <message>
        <source>Board full. Game over, score %1.</source>
        <extracomment>Spoken when the last balls fill the board.</extracomment>
        <translation>Поле заповнене. Гру закінчено, очки: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>Spoken at the start of a new game, before its first balls.</extracomment>
        <translation>Нова гра.</translation>
    </message>
    <message>
        <source>Game resumed: %1, score %2.</source>
        <extracomment>Spoken at start-up when the game goes on where it stood: the level (&quot;Beginner&quot;), the score and the number of balls on the board.</extracomment>
        <translation>Гру відновлено: %1, очки: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Balls on the board: %n.</source>
        <extracomment>Spoken with the resumed game: how many balls the board holds.</extracomment>
        <translation>
            <numerusform>Кульок на полі: %n.</numerusform>
            <numerusform>Кульок на полі: %n.</numerusform>
            <numerusform>Кульок на полі: %n.</numerusform>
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
            <numerusform>Вільних клітинок: %n.</numerusform>
            <numerusform>Вільних клітинок: %n.</numerusform>
            <numerusform>Вільних клітинок: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1 at %2.</source>
        <extracomment>Spoken on demand (the S key): the selected ball (&quot;blue ball&quot;) and its cell.</extracomment>
        <translation>Вибрано: %1, %2.</translation>
    </message>
    <message>
        <source>No ball that way.</source>
        <extracomment>Spoken when the key that jumps to the next ball in a direction finds none.</extracomment>
        <translation>У цьому напрямку кульок немає.</translation>
    </message>
    <message>
        <source>Move taken back: %1 at %2 again.</source>
        <extracomment>Spoken when the last move is taken back (Game, Undo): %1 is the ball (&quot;blue ball&quot;), %2 the cell it stands on again (&quot;row 3, column 5&quot;).</extracomment>
        <translation>Хід скасовано: %1 знову в клітинці: %2.</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Неправильний тип даних для «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>Не вдалося записати «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a section of the settings file, which is not translated.</extracomment>
        <translation>Не вдалося створити розділ %1</translation>
    </message>
</context>
<context>
    <name>TWaveFile</name>
    <message>
        <source>Error playing sound</source>
        <translation>Помилка відтворення звуку</translation>
    </message>
</context>
<context>
    <name>TfrmHighScore</name>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Чудово! Ви потрапили до таблиці рекордів!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Впишіть нижче своє ім’я, щоб воно залишилося назавжди!</translation>
    </message>
    <message>
        <source>Tumbix - You&apos;re a winner!</source>
        <translation>Tumbix — ви перемогли!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What screen readers call the field of the name.</extracomment>
        <translation>Ваше ім’я</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place won (1 to 10), %2 the level.</extracomment>
        <translation>
            <numerusform>Ви набрали %n очко! Ви на %1-му місці в таблиці рекордів «%2»!</numerusform>
            <numerusform>Ви набрали %n очки! Ви на %1-му місці в таблиці рекордів «%2»!</numerusform>
            <numerusform>Ви набрали %n очок! Ви на %1-му місці в таблиці рекордів «%2»!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour in the list of the next balls that screen readers read (&quot;Next balls: red, magic, yellow&quot;).</extracomment>
        <translation>синя</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червона</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сіра</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовта</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фіолетова</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чорна</translation>
    </message>
    <message>
        <source>magic</source>
        <translation>чарівна</translation>
    </message>
    <message>
        <source>blue ball</source>
        <extracomment>What a cell holds, as screen readers read it (&quot;Row 3, column 5, red ball&quot;).</extracomment>
        <translation>синя кулька</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>червона кулька</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелена кулька</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>сіра кулька</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жовта кулька</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>фіолетова кулька</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>чорна кулька</translation>
    </message>
    <message>
        <source>magic ball</source>
        <translation>чарівна кулька</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>What screen readers read of a cell: its row, its column and what it holds (&quot;empty&quot;, &quot;red ball&quot;), and whether its ball is selected.</extracomment>
        <translation>Рядок %1, стовпець %2, %3, вибрана</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Рядок %1, стовпець %2, %3</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. When you finish more than one line in a row, you get bonus points for each additional line. </source>
        <extracomment>The instructions, one paragraph at a time.</extracomment>
        <translation>Правила цієї гри дуже прості. Ви пересуваєте кульки по одній, намагаючись скласти горизонтальні, вертикальні або діагональні лінії з п’яти й більше кульок одного кольору. Якщо це вдається, лінія зникає і ви отримуєте очки, а якщо ні — на полі з’являються ще три кульки. За довгі лінії нараховуються бонусні очки: що довша лінія, то більше очок. Кольори й місця нових кульок на полі випадкові. Якщо ви складаєте кілька ліній поспіль, за кожну наступну лінію теж нараховуються бонусні очки.</translation>
    </message>
    <message>
        <source>The game ends when the board is filled up. </source>
        <translation>Гра закінчується, коли поле заповнене повністю.</translation>
    </message>
    <message>
        <source>There is a chance that a &quot;magic&quot; ball is dropped on the board; a greyish one with a question mark. This ball can represent any color, and can help you out when you are in trouble.</source>
        <translation>Іноді на полі з’являється «чарівна» кулька — сірувата, зі знаком питання. Вона може замінити кульку будь-якого кольору й виручить вас у скрутну хвилину.</translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Щоб пересунути кульку, клацніть її мишею, а потім клацніть клітинку на полі, куди вона має потрапити. Кульку можна пересунути, лише якщо шлях до цієї клітинки не перекривають інші кульки. Що більше кульок ви прибираєте за один раз, то більше бонусних очок отримуєте.</translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Три кульки під полем показують кольори кульок, які з’являться на полі наступними.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>У грі три рівні: що більше поле, то довшими мають бути лінії. На рівні «Новачок» потрібні лінії з п’яти кульок, на рівні «Любитель» — із шести, а на рівні «Професіонал» — аж із восьми!</translation>
    </message>
    <message>
        <source>Good Luck!   ---   Quillo</source>
        <translation>Успіхів!   ---   Quillo</translation>
    </message>
    <message>
        <source>Next balls: none</source>
        <translation>Наступні кульки: немає</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Правила...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Про &amp;гру...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Рекорди...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Н&amp;алаштування</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Нова&amp;чок (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Любитель (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Про&amp;фесіонал (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Beginner</source>
        <extracomment>A level, in the main window&apos;s caption (&quot;Tumbix! v1.25 - Intermediate&quot;) and in the sentence of a new high score.</extracomment>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Професіонал</translation>
    </message>
    <message>
        <source>The game could not be saved in %1.</source>
        <translation>Не вдалося зберегти гру в %1.</translation>
    </message>
    <message>
        <source>The saved game could not be read. It was set aside as %1.</source>
        <translation>Збережену гру не вдалося прочитати. Файл перейменовано на %1.</translation>
    </message>
    <message>
        <source>Stay the patient course
<byte value="xd"/>Of little worth is your ire
<byte value="xd"/>The game is over.</source>
        <extracomment>A short poem of three rows (of 5, 7 and 5 syllables), separated by a line feed and a carriage return.</extracomment>
        <translation>Терпіння й спокій
<byte value="xd"/>Гнів тут не допоможе
<byte value="xd"/>Гра закінчилась.</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>Read by screen readers: the colours of the three next balls.</extracomment>
        <translation>Наступні кульки: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Read by screen readers: the score.</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>The finished game&apos;s file %1 could not be removed.</source>
        <translation>Не вдалося видалити файл %1 завершеної гри.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read, nor set aside. It is left as it is, and games are not saved until it is moved away.</source>
        <translation>Збережену гру %1 не вдалося ні прочитати, ні перейменувати. Файл залишено як є, і ігри не зберігатимуться, доки його не буде переміщено.</translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n</source>
        <extracomment>Read by screen readers for the marks of lines in a row (one &quot;o&quot; per line completed without new balls between them).</extracomment>
        <translation>
            <numerusform>Ліній поспіль: %n</numerusform>
            <numerusform>Ліній поспіль: %n</numerusform>
            <numerusform>Ліній поспіль: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Board, %n by %n cells</source>
        <extracomment>What screen readers read of the board: its side, which is both its columns and its rows.</extracomment>
        <translation>
            <numerusform>Поле, %n на %n клітинку</numerusform>
            <numerusform>Поле, %n на %n клітинки</numerusform>
            <numerusform>Поле, %n на %n клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>A game in which a move is taken back does not enter the high scores.
<byte value="xd"/>Do you want to take back your last move?</source>
        <extracomment>The question of the first undo of a game: a warning box with Yes and No, No the default.</extracomment>
        <translation>Гра, у якій скасовано хід, не потрапляє до таблиць рекордів.
<byte value="xd"/>Скасувати останній хід?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Game menu&apos;s command (Ctrl+Z) that takes the last move back.</extracomment>
        <translation>&amp;Скасувати хід</translation>
    </message>
    <message>
        <source>%1 (unranked)</source>
        <extracomment>The main window&apos;s caption while the game in progress had a move taken back: %1 is the caption without it (&quot;Tumbix! v1.25 - Expert&quot;).</extracomment>
        <translation>%1 (поза заліком)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>You&apos;ve changed the options in the middle of a game.
<byte value="xd"/>Do you want to start a new game and lose your current score?</source>
        <translation>Ви змінили налаштування посеред гри.
<byte value="xd"/>Почати нову гру й втратити набрані очки?</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Symbols on balls</source>
        <translation>Символи на кульках</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Number of colours</source>
        <translation>Кількість кольорів</translation>
    </message>
    <message>
        <source>Magic Ball</source>
        <translation>Чарівна кулька</translation>
    </message>
    <message>
        <source>Frequent</source>
        <translation>Часто</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Рідко</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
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
        <translation>Tumbix! — Таблиці рекордів</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Beginner Level:</source>
        <translation>Десятка найкращих — рівень «Новачок»:</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Intermediate Level:</source>
        <translation>Десятка найкращих — рівень «Любитель»:</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Професіонал</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Expert Level:</source>
        <translation>Десятка найкращих — рівень «Професіонал»:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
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
        <translation>Місце %1: %2, %3, очки: %4</translation>
    </message>
</context>
</TS>
