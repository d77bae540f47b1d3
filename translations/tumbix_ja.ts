<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>LockFile</name>
    <message>
        <source>a symbolic link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>名前付きパイプ（FIFO）</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>特殊なファイル</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>他のユーザーのファイル</translation>
    </message>
    <message>
        <source>it changes all the time; another program keeps replacing it</source>
        <translation>絶えず変化しており、別のプログラムが置き換え続けています</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>ファイルに書き込めません</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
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
        <translation>Tumbix は設定ファイル %1 に書き込めません（%2）。
<byte value="xd"/>プレイはできますが、このセッションのオプションとハイスコアは保存されません。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tumbix is already running with the settings file %1, but it does not respond.
<byte value="xd"/>End that game, or wait until it responds, and start Tumbix again.</source>
        <translation>Tumbix は設定ファイル %1 を使ってすでに起動していますが、応答がありません。
<byte value="xd"/>そのゲームを終了するか、応答するまで待ってから、Tumbix をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Tumbix is still closing with the settings file %1.
<byte value="xd"/>Start it again once it has closed.</source>
        <translation>設定ファイル %1 を使っている Tumbix は、まだ終了処理中です。
<byte value="xd"/>終了したら、もう一度起動してください。</translation>
    </message>
    <message>
        <source>Tumbix cannot make its lock file %1: %2.
<byte value="xd"/>The lock keeps two games from writing over each other&apos;s settings, and no game starts without it. Make that folder writable, then start Tumbix again.</source>
        <translation>Tumbix はロックファイル %1 を作成できません（%2）。
<byte value="xd"/>このロックは2つのゲームが互いの設定を上書きしないようにするためのもので、これがないとゲームを始められません。そのフォルダーを書き込み可能にしてから、Tumbix をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Another user&apos;s Tumbix is running with the settings file %1.
<byte value="xd"/>Start Tumbix again once that game has ended.</source>
        <translation>別のユーザーの Tumbix が設定ファイル %1 を使って起動しています。
<byte value="xd"/>そのゲームが終了してから、Tumbix をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Tumbix cannot use its lock file %1: %2 stands in its place, which it cannot replace (%3).
<byte value="xd"/>Remove it, then start Tumbix again.</source>
        <extracomment>%2 names what stands there, such as &quot;a folder&quot;; %3 is the system&apos;s reason.</extracomment>
        <translation>Tumbix はロックファイル %1 を使えません。その場所には%2があり、置き換えることができません（%3）。
<byte value="xd"/>それを削除してから、Tumbix をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board.<byte value="xd"/><byte value="xd"/>This program is freeware.<byte value="xd"/><byte value="xd"/>Many thanks to everyone who tested it.<byte value="xd"/><byte value="xd"/>Comments, tips, faults found or questions are welcome:<byte value="xd"/>Quillo - quillo@example.com</source>
        <extracomment>The credits: four paragraphs separated by two carriage returns, the author&apos;s name and address after one.</extracomment>
        <translation>Tumbix! はデスクトップで遊ぶパズルゲームです。同じ色のボールを一列に並べて、盤面から消していきましょう。<byte value="xd"/><byte value="xd"/>このプログラムはフリーウェアです。<byte value="xd"/><byte value="xd"/>テストに協力してくださった皆さんに、心から感謝します。<byte value="xd"/><byte value="xd"/>ご意見、ヒント、不具合の報告、ご質問など、お気軽にお寄せください：<byte value="xd"/>Quillo - quillo@example.com</translation>
    </message>
    <message>
        <source>About Vontar:</source>
        <extracomment>The caption of the About box; Vontar is a name.</extracomment>
        <translation>Vontar のバージョン情報</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>Followed by the version and its date: &quot;Version v1.25 - 24-Apr-2003&quot;.</extracomment>
        <translation>バージョン </translation>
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
        <translation>%1行目、%2列目</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>Spoken when a ball is selected; %1 is what the cell holds (&quot;blue ball&quot;).</extracomment>
        <translation>%1を選択しました。</translation>
    </message>
    <message>
        <source>%1 already selected.</source>
        <extracomment>Spoken when the selected ball is pressed again, which changes nothing.</extracomment>
        <translation>%1は選択済みです。</translation>
    </message>
    <message>
        <source>No ball selected.</source>
        <extracomment>Spoken when an empty cell is pressed before a ball has been selected.</extracomment>
        <translation>ボールが選択されていません。</translation>
    </message>
    <message>
        <source>No free path.</source>
        <extracomment>Spoken when the selected ball cannot reach the focused cell: other balls block every path.</extracomment>
        <translation>通れる道がありません。</translation>
    </message>
    <message>
        <source>No free path to %1.</source>
        <extracomment>Spoken when the selected ball cannot reach the cell pressed (%1, &quot;row 3, column 5&quot;).</extracomment>
        <translation>%1へ通れる道がありません。</translation>
    </message>
    <message>
        <source>%1 moved.</source>
        <extracomment>Spoken when the selected ball has travelled to the focused cell; %1 is the ball (&quot;blue ball&quot;).</extracomment>
        <translation>%1を移動しました。</translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <extracomment>Spoken when the selected ball has travelled to a cell (%2, &quot;row 5, column 5&quot;).</extracomment>
        <translation>%1を%2へ移動しました。</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n balls removed.</source>
        <extracomment>Spoken for each line removed from the board, by its number of balls (5 or more).</extracomment>
        <translation>
            <numerusform>%n個並びのラインを消去しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>Spoken after lines are removed: the points they earned, then the new score.</extracomment>
        <translation>
            <numerusform>%n点獲得、スコア %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n.</source>
        <extracomment>Spoken from the second line in a row on (lines completed without new balls between them), which earn a bonus.</extracomment>
        <translation>
            <numerusform>連続ライン数：%n。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One ball of the list of new balls: its colour (&quot;red&quot;) and its cell.</extracomment>
        <translation>%2に%1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls in the spoken list.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>Spoken after the balls thrown onto the board: each colour and cell.</extracomment>
        <translation>新しいボール：%1。</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <extracomment>Spoken after each turn: the colours of the next three balls.</extracomment>
        <translation>次：%1、%2、%3。</translation>
    </message>
    <message>
        <source>New colour in play: %1.</source>
        <extracomment>Spoken when the score brings a new colour into play.</extracomment>
        <translation>新しい色が登場：%1。</translation>
    </message>
    <message>
        <source>Board full. Game over, score %1.</source>
        <extracomment>Spoken when the last balls fill the board.</extracomment>
        <translation>盤面がいっぱいです。ゲームオーバー、スコア %1。</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>Spoken at the start of a new game, before its first balls.</extracomment>
        <translation>新しいゲーム。</translation>
    </message>
    <message>
        <source>Game resumed: %1, score %2.</source>
        <extracomment>Spoken at start-up when the game goes on where it stood: the level (&quot;Beginner&quot;), the score and the number of balls on the board.</extracomment>
        <translation>ゲームを再開：%1、スコア %2。</translation>
    </message>
    <message numerus="yes">
        <source>Balls on the board: %n.</source>
        <extracomment>Spoken with the resumed game: how many balls the board holds.</extracomment>
        <translation>
            <numerusform>盤面のボール：%n個。</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>Spoken on demand (the S key), and after a move taken back: the score.</extracomment>
        <translation>スコア：%1。</translation>
    </message>
    <message numerus="yes">
        <source>Free cells: %n.</source>
        <extracomment>Spoken on demand (the S key): how many cells are still empty.</extracomment>
        <translation>
            <numerusform>空きマス：%n。</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1 at %2.</source>
        <extracomment>Spoken on demand (the S key): the selected ball (&quot;blue ball&quot;) and its cell.</extracomment>
        <translation>選択中：%2の%1。</translation>
    </message>
    <message>
        <source>No ball that way.</source>
        <extracomment>Spoken when the key that jumps to the next ball in a direction finds none.</extracomment>
        <translation>その方向にボールはありません。</translation>
    </message>
    <message>
        <source>Move taken back: %1 at %2 again.</source>
        <extracomment>Spoken when the last move is taken back (Game, Undo): %1 is the ball (&quot;blue ball&quot;), %2 the cell it stands on again (&quot;row 3, column 5&quot;).</extracomment>
        <translation>手を戻しました。%1は再び%2にあります。</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>「%1」のデータ型が正しくありません</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings file, which is not translated.</extracomment>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a section of the settings file, which is not translated.</extracomment>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
</context>
<context>
    <name>TWaveFile</name>
    <message>
        <source>Error playing sound</source>
        <translation>サウンドの再生中にエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>TfrmHighScore</name>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>おめでとうございます！ハイスコアを達成しました！</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>下に名前を入力して、この記録を永遠に残しましょう！</translation>
    </message>
    <message>
        <source>Tumbix - You&apos;re a winner!</source>
        <translation>Tumbix - やりましたね！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What screen readers call the field of the name.</extracomment>
        <translation>お名前</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place won (1 to 10), %2 the level.</extracomment>
        <translation>
            <numerusform>%n点を獲得しました！「%2」のハイスコアで%1位に入りました！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour in the list of the next balls that screen readers read (&quot;Next balls: red, magic, yellow&quot;).</extracomment>
        <translation>青</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>magic</source>
        <translation>マジックボール</translation>
    </message>
    <message>
        <source>blue ball</source>
        <extracomment>What a cell holds, as screen readers read it (&quot;Row 3, column 5, red ball&quot;).</extracomment>
        <translation>青いボール</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>赤いボール</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>緑のボール</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>灰色のボール</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>黄色いボール</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>紫のボール</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>黒いボール</translation>
    </message>
    <message>
        <source>magic ball</source>
        <translation>マジックボール</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>What screen readers read of a cell: its row, its column and what it holds (&quot;empty&quot;, &quot;red ball&quot;), and whether its ball is selected.</extracomment>
        <translation>%1行目、%2列目、%3、選択中</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>%1行目、%2列目、%3</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. When you finish more than one line in a row, you get bonus points for each additional line. </source>
        <extracomment>The instructions, one paragraph at a time.</extracomment>
        <translation>このゲームのルールはとても簡単です。ボールを1個ずつ動かして、同じ色のボールを縦・横・斜めのいずれかに5個以上並べ、列を作りましょう。列ができるとその列は消えて得点が入ります。できなかったときは、盤面に新しいボールが3個投げ込まれます。長い列を作ると（少し）ボーナス点がもらえます。列が長いほど得点も多くなります。新しく投げ込まれるボールの色と位置はランダムです。続けて何本も列を消すと、2本目からは1本ごとにボーナス点がもらえます。</translation>
    </message>
    <message>
        <source>The game ends when the board is filled up. </source>
        <translation>盤面がボールで埋まるとゲーム終了です。</translation>
    </message>
    <message>
        <source>There is a chance that a &quot;magic&quot; ball is dropped on the board; a greyish one with a question mark. This ball can represent any color, and can help you out when you are in trouble.</source>
        <translation>ときどき「マジックボール」が盤面に落ちてきます。はてなマークの付いた、灰色っぽいボールです。このボールはどの色の代わりにもなるので、ピンチのときに助けてくれます。</translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>ボールを動かすには、まずボールをクリックして選び、次に盤面上の移動先をクリックします。ボールを動かせるのは、移動先のマスまで他のボールにふさがれていない道があるときだけです。一度にたくさんのボールを消すほど、ボーナス点が多くもらえます。</translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>盤面の下にある3個のボールは、次に盤面に投げ込まれるボールの色を表しています。</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>レベルは3つあります。盤面が大きいほど、長い列を作らなければなりません。初級ではボール5個、中級では6個、上級ではなんと8個の列が必要です！</translation>
    </message>
    <message>
        <source>Good Luck!   ---   Quillo</source>
        <translation>健闘を祈ります！   ---   Quillo</translation>
    </message>
    <message>
        <source>Next balls: none</source>
        <translation>次のボール：なし</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>遊び方(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ハイスコア(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>初級 (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>中級 (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>上級 (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <extracomment>A level, in the main window&apos;s caption (&quot;Tumbix! v1.25 - Intermediate&quot;) and in the sentence of a new high score.</extracomment>
        <translation>初級</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>The game could not be saved in %1.</source>
        <translation>ゲームを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>The saved game could not be read. It was set aside as %1.</source>
        <translation>セーブデータを読み込めませんでした。%1 という名前で残してあります。</translation>
    </message>
    <message>
        <source>Stay the patient course
<byte value="xd"/>Of little worth is your ire
<byte value="xd"/>The game is over.</source>
        <extracomment>A short poem of three rows (of 5, 7 and 5 syllables), separated by a line feed and a carriage return.</extracomment>
        <translation>焦らずに
<byte value="xd"/>怒りはむなし
<byte value="xd"/>ゲーム果つ</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>Read by screen readers: the colours of the three next balls.</extracomment>
        <translation>次のボール：%1、%2、%3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Read by screen readers: the score.</extracomment>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>The finished game&apos;s file %1 could not be removed.</source>
        <translation>終了したゲームのファイル %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read, nor set aside. It is left as it is, and games are not saved until it is moved away.</source>
        <translation>セーブデータ %1 を読み込めず、別の名前で残しておくこともできませんでした。このファイルはそのまま残します。別の場所へ移動するまで、ゲームは保存されません。</translation>
    </message>
    <message numerus="yes">
        <source>Lines in a row: %n</source>
        <extracomment>Read by screen readers for the marks of lines in a row (one &quot;o&quot; per line completed without new balls between them).</extracomment>
        <translation>
            <numerusform>連続ライン数：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Board, %n by %n cells</source>
        <extracomment>What screen readers read of the board: its side, which is both its columns and its rows.</extracomment>
        <translation>
            <numerusform>盤面、横%n×縦%nマス</numerusform>
        </translation>
    </message>
    <message>
        <source>A game in which a move is taken back does not enter the high scores.
<byte value="xd"/>Do you want to take back your last move?</source>
        <extracomment>The question of the first undo of a game: a warning box with Yes and No, No the default.</extracomment>
        <translation>手を取り消したゲームはハイスコアに登録されません。
<byte value="xd"/>最後の手を取り消しますか？</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The Game menu&apos;s command (Ctrl+Z) that takes the last move back.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>%1 (unranked)</source>
        <extracomment>The main window&apos;s caption while the game in progress had a move taken back: %1 is the caption without it (&quot;Tumbix! v1.25 - Expert&quot;).</extracomment>
        <translation>%1 (ランキング対象外)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>You&apos;ve changed the options in the middle of a game.
<byte value="xd"/>Do you want to start a new game and lose your current score?</source>
        <translation>ゲームの途中でオプションを変更しました。
<byte value="xd"/>今のスコアを捨てて、新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>サウンドを有効にする</translation>
    </message>
    <message>
        <source>Symbols on balls</source>
        <translation>ボールに記号を表示する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Number of colours</source>
        <translation>色の数</translation>
    </message>
    <message>
        <source>Magic Ball</source>
        <translation>マジックボール</translation>
    </message>
    <message>
        <source>Frequent</source>
        <translation>多め</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>少なめ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What screen readers call the track bar of the magic balls: the box&apos;s caption (&quot;Magic Ball&quot;) and the position&apos;s label (&quot;Never&quot;, &quot;Rare&quot;, &quot;Frequent&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <extracomment>Beside a number: how many times larger than its own size the board is shown (1, 2, 3...).</extracomment>
        <translation>盤面の拡大率</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Tumbix! - High Score Tables</source>
        <translation>Tumbix! - ハイスコア</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Beginner Level:</source>
        <translation>Tumbix 名人トップ10 - 初級レベル</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Intermediate Level:</source>
        <translation>Tumbix 名人トップ10 - 中級レベル</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>Top Ten Tumbixers - Expert Level:</source>
        <translation>Tumbix 名人トップ10 - 上級レベル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, score %4</source>
        <extracomment>What a screen reader reads of a row of the score board: the place, the name, the date and the score.</extracomment>
        <translation>%1位：%2、%3、スコア %4</translation>
    </message>
</context>
</TS>
