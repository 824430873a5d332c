<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name></name>
    <message>
        <source>A log-log scale holds the powers of e between its ends: the power of e the answer is picks the scale.</source>
        <translation>log-log 尺は両端の間にある e のべき乗を持ちます。答えが e の何乗かで尺が決まります。</translation>
    </message>
    <message>
        <source>Raising to a power multiplies the natural logarithm: C measures the exponent from the index.</source>
        <translation>べき乗は自然対数の掛け算です。C 尺が指標から指数の長さを測ります。</translation>
    </message>
    <message>
        <source>C takes the exponent&apos;s figures; its power of ten picks the log-log scale, one scale up for each tenfold.</source>
        <translation>C 尺には指数の数字を合わせます。指数の桁で log-log 尺が決まり、10 倍ごとに一つ上の尺になります。</translation>
    </message>
    <message>
        <source>With the hairline over x on D, LL3 reads e^x, LL2 e^(x/10), LL1 e^(x/100), and the red LL0 scales their reciprocals.</source>
        <translation>カーソル線を D 尺の x に合わせると、LL3 尺は e^x、LL2 尺は e^(x/10)、LL1 尺は e^(x/100) を読み、赤い LL0 尺はその逆数を読みます。</translation>
    </message>
    <message>
        <source>D under a number on a log-log scale reads the figures of its natural logarithm; the scale places the point.</source>
        <translation>log-log 尺の数の下で、D 尺はその自然対数の数字を読みます。小数点の位置は尺で決まります。</translation>
    </message>
    <message>
        <source>With the slide home, D reads 10 × the sine of the angle under the hairline on S, and 10 × the tangent on T; below 5.7° sin and tan are nearly the angle in radians, and ST reads 100 × it.</source>
        <translation>滑尺が原位置にあれば、D 尺はカーソル線の下の S 尺の角の正弦の 10 倍、T 尺では正接の 10 倍を読みます。5.7° より小さな角の sin と tan はラジアンで表した角にほぼ等しく、ST 尺はその 100 倍を読みます。</translation>
    </message>
    <message>
        <source>cos %1° = sin %2°.</source>
        <translation>cos %1° = sin %2°。</translation>
    </message>
    <message>
        <source>tan %1° = 1 ÷ tan %2°, and DI reads 10 ÷ D.</source>
        <translation>tan %1° = 1 ÷ tan %2° で、DI 尺は 10 ÷ D を読みます。</translation>
    </message>
    <message>
        <source>Taking a root divides the natural logarithm: with %1 on C under the hairline, the slide&apos;s index stands at the root.</source>
        <translation>累乗根は自然対数の割り算です。C 尺の %1 をカーソル線の下に置くと、滑尺の指標が根の位置に来ます。</translation>
    </message>
    <message>
        <source>Log-log readings carry their own point: the reading is the answer, to the graduation at %1.</source>
        <translation>log-log 尺の読みは小数点を含んでいます。%1 尺の目盛りまで読んだ値がそのまま答えです。</translation>
    </message>
    <message>
        <source>On a red log-log scale the number is below 1: its logarithm is negative, and the scale places the point.</source>
        <translation>赤い log-log 尺の数は 1 より小さいので、その対数は負です。小数点の位置は尺で決まります。</translation>
    </message>
    <message>
        <source>The log-log scale the number was on places the point.</source>
        <translation>数のあった log-log 尺で小数点の位置が決まります。</translation>
    </message>
    <message>
        <source>From the left index, the figures on %1 would lie past the rule&apos;s end, so the right index; the estimate says which log-log scale holds the answer.</source>
        <translation>左指標からでは %1 尺の数字が計算尺の端を越えるので、右指標を使います。答えがどの log-log 尺にあるかは見積もりが示します。</translation>
    </message>
    <message>
        <source>Taking a root divides the natural logarithm: CI measures the root&apos;s index back from the slide&apos;s index.</source>
        <translation>累乗根は自然対数の割り算です。CI 尺が滑尺の指標から根の指数を逆向きに測ります。</translation>
    </message>
    <message>
        <source>CI takes the root&apos;s index backwards; its power of ten picks the log-log scale, one scale down for each tenfold.</source>
        <translation>CI 尺には根の指数を逆向きに合わせます。その桁で log-log 尺が決まり、10 倍ごとに一つ下の尺になります。</translation>
    </message>
    <message>
        <source>The hairline marks the number on its log-log scale; the slide then measures from there.</source>
        <translation>カーソル線で log-log 尺の数を示し、滑尺がそこから測ります。</translation>
    </message>
    <message>
        <source>Raising to a power multiplies the natural logarithm: with %1 on CI under the hairline, the slide&apos;s index stands at the power.</source>
        <translation>べき乗は自然対数の掛け算です。CI 尺の %1 をカーソル線の下に置くと、滑尺の指標がべき乗の位置に来ます。</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>left index</source>
        <translation>左指標</translation>
    </message>
    <message>
        <source>hairline</source>
        <translation>カーソル線</translation>
    </message>
    <message>
        <source>right index</source>
        <translation>右指標</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>値なし</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>読み値</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータス行</translation>
    </message>
    <message>
        <source>Slide rule</source>
        <translation>計算尺</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>&amp;Reverse slide</source>
        <translation>滑尺を返す(&amp;R)</translation>
    </message>
    <message>
        <source>Reverse slide</source>
        <translation>滑尺を返す</translation>
    </message>
    <message>
        <source>Turns the slide over</source>
        <translation>滑尺を裏返す</translation>
    </message>
    <message>
        <source>&amp;Initialization</source>
        <translation>初期化(&amp;I)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Puts the rule back to its initial state</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>&amp;90-0</source>
        <translation>&amp;0-90</translation>
    </message>
    <message>
        <source>SI,TI Number: 90-0</source>
        <translation>SI,TI尺表示: 0-90</translation>
    </message>
    <message>
        <source>SI and TI scales numbered in black</source>
        <translation>SI,TI尺、黒数値</translation>
    </message>
    <message>
        <source>&amp;0-90</source>
        <translation>&amp;90-0</translation>
    </message>
    <message>
        <source>SI,TI Number: 0-90</source>
        <translation>SI,TI尺表示: 90-0</translation>
    </message>
    <message>
        <source>SI and TI scales numbered in red</source>
        <translation>SI,TI尺、赤数値</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>直径 - 円面積(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;RAD - DEG</source>
        <translation>RAD - DEG(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;inch	mm</source>
        <translation>&amp;inch	mm</translation>
    </message>
    <message>
        <source>f&amp;eet	m</source>
        <translation>f&amp;eet	m</translation>
    </message>
    <message>
        <source>&amp;yard	m</source>
        <translation>&amp;yard	m</translation>
    </message>
    <message>
        <source>&amp;mile	km</source>
        <translation>&amp;mile	km</translation>
    </message>
    <message>
        <source>ac&amp;re	are</source>
        <translation>ac&amp;re	are</translation>
    </message>
    <message>
        <source>g&amp;allon	liter</source>
        <translation>g&amp;allon	liter</translation>
    </message>
    <message>
        <source>o&amp;z.	g</source>
        <translation>o&amp;z.	g</translation>
    </message>
    <message>
        <source>&amp;cal	joule</source>
        <translation>&amp;cal	joule</translation>
    </message>
    <message>
        <source>kca&amp;l	Wh</source>
        <translation>kca&amp;l	Wh</translation>
    </message>
    <message>
        <source>kg&amp;f	N</source>
        <translation>kg&amp;f	N</translation>
    </message>
    <message>
        <source>mm&amp;Hg	hPa</source>
        <translation>mm&amp;Hg	hPa</translation>
    </message>
    <message>
        <source>k&amp;g/cm2	mmHg</source>
        <translation>k&amp;g/cm2	mmHg</translation>
    </message>
    <message>
        <source>&amp;kW	HP</source>
        <translation>&amp;kW	HP</translation>
    </message>
    <message>
        <source>k&amp;W	kcal/hr</source>
        <translation>k&amp;W	kcal/hr</translation>
    </message>
    <message>
        <source>&amp;Oe	A/m</source>
        <translation>&amp;Oe	A/m</translation>
    </message>
    <message>
        <source>Sets the slide for the conversion</source>
        <translation>変換のために滑尺を合わせます</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>プログラムを終了します</translation>
    </message>
    <message>
        <source>Locks the bars to move the reading by a fixed amount</source>
        <translation>スライドバー操作で一定量、カーソルと滑尺が動作するようにロックします</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>同時動作(&amp;D)</translation>
    </message>
    <message>
        <source>Right Click: Double</source>
        <translation>右クリック動作: 同時動作</translation>
    </message>
    <message>
        <source>The right button on a bar moves the cursor and the slide together</source>
        <translation>スライドバー操作時、右クリックで、カーソルと滑尺を同時動作します</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>高速動作(&amp;F)</translation>
    </message>
    <message>
        <source>Right Click: Fast</source>
        <translation>右クリック動作: 高速動作</translation>
    </message>
    <message>
        <source>The right button on a bar moves the cursor and the slide fast</source>
        <translation>スライドバー操作時、右クリックで、カーソルと滑尺を高速動作します</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>反転動作(&amp;R)</translation>
    </message>
    <message>
        <source>Right Click: Reverse</source>
        <translation>右クリック動作: 反転動作</translation>
    </message>
    <message>
        <source>The right button on a bar moves the cursor and the slide the other way</source>
        <translation>スライドバー操作時、右クリックで、カーソルと滑尺を反転動作します</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英語(&amp;English)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Menus and messages in English</source>
        <translation>メニューとメッセージを英語で表示します</translation>
    </message>
    <message>
        <source>&amp;Japanese</source>
        <translation>日本語(&amp;Japanese)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Menus and messages in Japanese</source>
        <translation>メニューとメッセージを日本語で表示します</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>常に手前に表示(&amp;T)</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Keeps the window above the others</source>
        <translation>ウィンドウを常に手前に表示します</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>アンドゥ(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Clipboard: Copy</source>
        <translation>クリップボード: コピー</translation>
    </message>
    <message>
        <source>Copies the reading to the clipboard</source>
        <translation>クリップボードに、コピー</translation>
    </message>
    <message>
        <source>&amp;Slide Paste</source>
        <translation>滑尺移動(&amp;S)</translation>
    </message>
    <message>
        <source>Clipboard: Slide Paste</source>
        <translation>クリップボード: 滑尺移動</translation>
    </message>
    <message>
        <source>Moves the slide to the clipboard&apos;s value</source>
        <translation>クリップボードの値に、滑尺を移動</translation>
    </message>
    <message>
        <source>Cursor &amp;Paste</source>
        <translation>カーソル移動(&amp;P)</translation>
    </message>
    <message>
        <source>Clipboard: Cursor Paste</source>
        <translation>クリップボード: カーソル移動</translation>
    </message>
    <message>
        <source>Moves the cursor to the clipboard&apos;s value</source>
        <translation>クリップボードの値に、カーソルを移動</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>EditBox: Copy</source>
        <translation>エディット・ボックス: コピー</translation>
    </message>
    <message>
        <source>Copies the reading to the edit box</source>
        <translation>エディット・ボックスに、コピー</translation>
    </message>
    <message>
        <source>Slide move</source>
        <translation>滑尺移動</translation>
    </message>
    <message>
        <source>EditBox: Slide move</source>
        <translation>エディット・ボックス: 滑尺移動</translation>
    </message>
    <message>
        <source>Moves the slide to the edit box&apos;s value</source>
        <translation>エディット・ボックスの値に、滑尺を移動</translation>
    </message>
    <message>
        <source>Cursor move</source>
        <translation>カーソル移動</translation>
    </message>
    <message>
        <source>EditBox: Cursor move</source>
        <translation>エディット・ボックス: カーソル移動</translation>
    </message>
    <message>
        <source>Moves the cursor to the edit box&apos;s value</source>
        <translation>エディット・ボックスの値に、カーソルを移動</translation>
    </message>
    <message>
        <source>0 Round: Slide move</source>
        <translation>0 丸め: 滑尺移動</translation>
    </message>
    <message>
        <source>0 Round Slide move</source>
        <translation>0 丸め、滑尺移動</translation>
    </message>
    <message>
        <source>0 Round: Cursor move</source>
        <translation>0 丸め: カーソル移動</translation>
    </message>
    <message>
        <source>0 Round Cursor move</source>
        <translation>0 丸め、カーソル移動</translation>
    </message>
    <message>
        <source>Keeps the slide&apos;s place in memory %1</source>
        <translation>滑尺の位置をメモリ %1 に記録します</translation>
    </message>
    <message>
        <source>Brings the slide to the place in memory %1</source>
        <translation>滑尺をメモリ %1 の位置に移動します</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opens the help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Version...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version</source>
        <translation>バージョン表示</translation>
    </message>
    <message>
        <source>Slide bar</source>
        <translation>滑尺バー</translation>
    </message>
    <message>
        <source>Cursor bar</source>
        <translation>カーソルバー</translation>
    </message>
    <message>
        <source>EditBox</source>
        <translation>エディット・ボックス</translation>
    </message>
    <message>
        <source>Slide home</source>
        <translation>滑尺を原点へ</translation>
    </message>
    <message>
        <source>Cursor home</source>
        <translation>カーソルを原点へ</translation>
    </message>
    <message>
        <source>SI,TI Number</source>
        <translation>SI,TI尺表示</translation>
    </message>
    <message>
        <source>Next reading</source>
        <translation>次の読み値</translation>
    </message>
    <message>
        <source>Previous reading</source>
        <translation>前の読み値</translation>
    </message>
    <message>
        <source>&amp;Circumference</source>
        <translation>直径 - 円周(&amp;P)</translation>
    </message>
    <message>
        <source>lb (&amp;pound)	kg</source>
        <translation>lb (&amp;pound)	kg</translation>
    </message>
    <message>
        <source>Num&amp;ber Lock</source>
        <translation>数値ロック(&amp;B)</translation>
    </message>
    <message>
        <source>Number Lock</source>
        <translation>数値ロック</translation>
    </message>
    <message>
        <source>&amp;Show how...</source>
        <translation>やり方を見る(&amp;S)...</translation>
    </message>
    <message>
        <source>Show how</source>
        <translation>やり方を見る</translation>
    </message>
    <message>
        <source>Shows step by step how the rule computes an expression</source>
        <translation>計算尺で式を計算する手順を一つずつ見せます</translation>
    </message>
    <message>
        <source>Stop showing</source>
        <translation>やり方の表示を止める</translation>
    </message>
    <message>
        <source>&amp;Practice...</source>
        <translation>練習(&amp;P)...</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Poses problems to work out on the rule</source>
        <translation>計算尺で解く問題を出します</translation>
    </message>
    <message>
        <source>Rea&amp;dout</source>
        <translation>読み取り表示(&amp;D)</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>読み取り表示</translation>
    </message>
    <message>
        <source>Shows the figures of the readout</source>
        <translation>読み取り欄に数字を表示します</translation>
    </message>
    <message>
        <source>&amp;Overview Strip</source>
        <translation>全体図(&amp;O)</translation>
    </message>
    <message>
        <source>Overview Strip</source>
        <translation>全体図</translation>
    </message>
    <message>
        <source>Shows the whole rule small under the face while you practise</source>
        <translation>練習中、計算尺の全体を面の下に小さく表示します</translation>
    </message>
    <message>
        <source>&amp;Single-Sided</source>
        <translation>片面尺(&amp;S)</translation>
    </message>
    <message>
        <source>Single-Sided rule</source>
        <translation>片面尺</translation>
    </message>
    <message>
        <source>Shows the single-sided rule</source>
        <translation>片面の計算尺を表示します</translation>
    </message>
    <message>
        <source>&amp;Duplex Log-Log</source>
        <translation>両面ログログ尺(&amp;D)</translation>
    </message>
    <message>
        <source>Duplex Log-Log rule</source>
        <translation>両面ログログ尺</translation>
    </message>
    <message>
        <source>Shows the duplex rule with log-log and trigonometric scales</source>
        <translation>ログログ尺と三角関数尺のある両面の計算尺を表示します</translation>
    </message>
    <message>
        <source>&amp;Turn the Rule Over</source>
        <translation>計算尺を裏返す(&amp;T)</translation>
    </message>
    <message>
        <source>Turn the Rule Over</source>
        <translation>計算尺を裏返す</translation>
    </message>
    <message>
        <source>Shows the rule&apos;s other face; the slide and the hairline stay where they are</source>
        <translation>計算尺の反対の面を表示します。滑尺とカーソル線はそのままです</translation>
    </message>
    <message>
        <source>&amp;Open Rule File...</source>
        <translation>尺ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open Rule File</source>
        <translation>尺ファイルを開く</translation>
    </message>
    <message>
        <source>Shows a rule written in a rule file</source>
        <translation>尺ファイルに書かれた計算尺を表示します</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Draws the rule into an SVG, PDF or PNG file at its true length, with a bar to check it by</source>
        <translation>計算尺を実寸で SVG、PDF、PNG ファイルに描きます。確かめるための目盛り棒も付けます</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>印刷(&amp;T)...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Prints the rule at its true length, with a bar to check it by</source>
        <translation>計算尺を実寸で印刷します。確かめるための目盛り棒も付けます</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>印刷プレビュー(&amp;V)...</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Shows the pages Print would give</source>
        <translation>印刷で得られるページを表示します</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>拡大(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Shows the face larger</source>
        <translation>尺面を大きく表示します</translation>
    </message>
    <message>
        <source>Zoo&amp;m Out</source>
        <translation>縮小(&amp;M)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Shows the face smaller</source>
        <translation>尺面を小さく表示します</translation>
    </message>
    <message>
        <source>&amp;Natural Size</source>
        <translation>標準の大きさ(&amp;N)</translation>
    </message>
    <message>
        <source>Natural Size</source>
        <translation>標準の大きさ</translation>
    </message>
    <message>
        <source>Shows the face at its natural size</source>
        <translation>尺面を標準の大きさで表示します</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実寸(&amp;A)</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実寸</translation>
    </message>
    <message>
        <source>Shows the D scale at its true length on the calibrated screen</source>
        <translation>校正した画面にD尺を実際の長さで表示します</translation>
    </message>
    <message>
        <source>Ca&amp;librate Screen...</source>
        <translation>画面の校正(&amp;L)...</translation>
    </message>
    <message>
        <source>Calibrate Screen</source>
        <translation>画面の校正</translation>
    </message>
    <message>
        <source>Measures the screen against a card or a ruler, so that Actual Size is true</source>
        <translation>カードや定規で画面を測り、実寸を正しくします</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate Screen</source>
        <translation>画面の校正</translation>
    </message>
    <message>
        <source>Hold a bank card or a ruler against the screen, its end at the bar&apos;s left line, and stretch the bar until it is exactly as long: drag its end, or use the arrow keys (Shift for ten pixels at a time).</source>
        <translation>キャッシュカードか定規を画面に当て、その端をバーの左の線に合わせて、バーがちょうど同じ長さになるまで伸ばしてください。バーの端をドラッグするか、矢印キーを使います（Shift で10ピクセルずつ）。</translation>
    </message>
    <message>
        <source>A bank card&apos;s long edge (85.60 mm)</source>
        <translation>キャッシュカードの長辺 (85.60 mm)</translation>
    </message>
    <message>
        <source>100 mm of a ruler</source>
        <translation>定規の 100 mm</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>Calibration bar</source>
        <translation>校正バー</translation>
    </message>
    <message>
        <source>Left and Right arrows stretch the bar by one pixel, with Shift by ten</source>
        <translation>左右の矢印でバーを1ピクセル、Shift と一緒で10ピクセル伸縮します</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Measure against:</source>
        <translation>測る物(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Bar length:</source>
        <translation>バーの長さ(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;D scale at Actual Size:</source>
        <translation>実寸でのD尺(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Screen&apos;s Own Size</source>
        <translation>画面の申告値(&amp;S)</translation>
    </message>
</context>
<context>
    <name>ClientArea</name>
    <message>
        <source>K=D^3</source>
        <translation>K=D^3</translation>
    </message>
    <message>
        <source>DF=D*sqrt(10)</source>
        <translation>DF=D*sqrt(10)</translation>
    </message>
    <message>
        <source>CF=nD*sqrt(10)</source>
        <translation>CF=nD*sqrt(10)</translation>
    </message>
    <message>
        <source>TI2=atan(10/nD)</source>
        <translation>TI2=atan(10/nD)</translation>
    </message>
    <message>
        <source>TI2=acot(10/nD)</source>
        <translation>TI2=acot(10/nD)</translation>
    </message>
    <message>
        <source>S=asin(nD/10)</source>
        <translation>S=asin(nD/10)</translation>
    </message>
    <message>
        <source>S=acos(nD/10)</source>
        <translation>S=acos(nD/10)</translation>
    </message>
    <message>
        <source>CIF=10/(nD*sqrt(10))</source>
        <translation>CIF=10/(nD*sqrt(10))</translation>
    </message>
    <message>
        <source>TI1=atan(1/nD)</source>
        <translation>TI1=atan(1/nD)</translation>
    </message>
    <message>
        <source>TI1=acot(1/nD)</source>
        <translation>TI1=acot(1/nD)</translation>
    </message>
    <message>
        <source>LI=log(nD)</source>
        <translation>LI=log(nD)</translation>
    </message>
    <message>
        <source>CI=10/nD</source>
        <translation>CI=10/nD</translation>
    </message>
    <message>
        <source>L=1-log(nD)</source>
        <translation>L=1-log(nD)</translation>
    </message>
    <message>
        <source>T1=acot(10/nD)</source>
        <translation>T1=acot(10/nD)</translation>
    </message>
    <message>
        <source>T1=atan(10/nD)</source>
        <translation>T1=atan(10/nD)</translation>
    </message>
    <message>
        <source>C=nD</source>
        <translation>C=nD</translation>
    </message>
    <message>
        <source>SI=asin(1/nD)</source>
        <translation>SI=asin(1/nD)</translation>
    </message>
    <message>
        <source>SI=acos(1/nD)</source>
        <translation>SI=acos(1/nD)</translation>
    </message>
    <message>
        <source>T2=acot(1/nD)</source>
        <translation>T2=acot(1/nD)</translation>
    </message>
    <message>
        <source>T2=atan(1/nD)</source>
        <translation>T2=atan(1/nD)</translation>
    </message>
    <message>
        <source>D=D</source>
        <translation>D=D</translation>
    </message>
    <message>
        <source>A=D^2</source>
        <translation>A=D^2</translation>
    </message>
    <message>
        <source>SLIDE</source>
        <translation>滑尺</translation>
    </message>
    <message>
        <source>CURSOR</source>
        <translation>カーソル</translation>
    </message>
</context>
<context>
    <name>DemonstrationController</name>
    <message>
        <source>Why</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>止める(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Show how</source>
        <translation>やり方を見る</translation>
    </message>
    <message>
        <source>&amp;Expression:</source>
        <translation>式(&amp;E):</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
    </message>
    <message>
        <source>for example 2.5 × 3.2</source>
        <translation>例: 2.5 × 3.2</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>表示(&amp;W)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>手順</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>手順の一覧</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Your turn: make this move on the rule, with the bars, the keys, the mouse or the edit box. Do It for Me makes it for you.</source>
        <translation>あなたの番です: この操作を計算尺でしてください (バー、キー、マウス、エディット・ボックスのどれでも)。「代わりに動かす」を押すと代わりに動かします。</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>正解です。</translation>
    </message>
    <message>
        <source>Not yet: the slide shows another face. Turn it as the step says.</source>
        <translation>まだです: 滑尺が別の面を見せています。手順のとおりに返してください。</translation>
    </message>
    <message>
        <source>Not yet: move the slide a little to the left.</source>
        <translation>まだです: 滑尺をもう少し左へ動かしてください。</translation>
    </message>
    <message>
        <source>Not yet: move the slide well to the left.</source>
        <translation>まだです: 滑尺を大きく左へ動かしてください。</translation>
    </message>
    <message>
        <source>Not yet: move the slide a little to the right.</source>
        <translation>まだです: 滑尺をもう少し右へ動かしてください。</translation>
    </message>
    <message>
        <source>Not yet: move the slide well to the right.</source>
        <translation>まだです: 滑尺を大きく右へ動かしてください。</translation>
    </message>
    <message>
        <source>Not yet: move the hairline a little to the left.</source>
        <translation>まだです: カーソル線をもう少し左へ動かしてください。</translation>
    </message>
    <message>
        <source>Not yet: move the hairline well to the left.</source>
        <translation>まだです: カーソル線を大きく左へ動かしてください。</translation>
    </message>
    <message>
        <source>Not yet: move the hairline a little to the right.</source>
        <translation>まだです: カーソル線をもう少し右へ動かしてください。</translation>
    </message>
    <message>
        <source>Not yet: move the hairline well to the right.</source>
        <translation>まだです: カーソル線を大きく右へ動かしてください。</translation>
    </message>
    <message>
        <source>&amp;Your turn</source>
        <translation>自分で動かす(&amp;Y)</translation>
    </message>
    <message>
        <source>Make each move yourself; the panel says when it is right or what to adjust</source>
        <translation>各操作を自分で行います。正しければそう伝え、違えばどう直すかを伝えます</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>あなたの操作</translation>
    </message>
    <message>
        <source>Makes the move you are asked for, and goes on to the next</source>
        <translation>求められている操作を代わりに行い、次の手順へ進みます</translation>
    </message>
    <message>
        <source>A calculation to be shown on the rule: 2.5*3.2, 8.4/2.1, sqrt(45), cbrt(270), 1/7, sin 35, log 200</source>
        <translation>計算尺で見せる計算: 2.5*3.2、8.4/2.1、sqrt(45)、cbrt(270)、1/7、sin 35、log 200</translation>
    </message>
    <message>
        <source>Lists the steps of the calculation and makes them on the rule</source>
        <translation>計算の手順を並べ、計算尺で実行します</translation>
    </message>
    <message>
        <source>The steps; Enter on one takes the rule to it</source>
        <translation>手順の一覧です。手順の上で Enter を押すと、計算尺をその手順の状態にします</translation>
    </message>
    <message>
        <source>Takes the rule back to the step before</source>
        <translation>計算尺を一つ前の手順に戻します</translation>
    </message>
    <message>
        <source>Goes on to the next step</source>
        <translation>次の手順へ進みます</translation>
    </message>
    <message>
        <source>Makes the steps one after another, with a pause on each</source>
        <translation>手順を一つずつ、間を置きながら続けて実行します</translation>
    </message>
    <message>
        <source>Do It &amp;for Me</source>
        <translation>代わりに動かす(&amp;F)</translation>
    </message>
</context>
<context>
    <name>DemonstrationWords</name>
    <message>
        <source>Estimate: %1 ≈ %2</source>
        <translation>見積もり: %1 ≈ %2</translation>
    </message>
    <message>
        <source>Estimate: %1 ≈ %2 = %3</source>
        <translation>見積もり: %1 ≈ %2 = %3</translation>
    </message>
    <message>
        <source>Estimate: %1 ≈ %2 ≈ %3</source>
        <translation>見積もり: %1 ≈ %2 ≈ %3</translation>
    </message>
    <message>
        <source>Move the hairline over %1 on the left half of %2</source>
        <translation>カーソル線を%2尺の左半分の%1に合わせる</translation>
    </message>
    <message>
        <source>Move the hairline over %1 on the right half of %2</source>
        <translation>カーソル線を%2尺の右半分の%1に合わせる</translation>
    </message>
    <message>
        <source>Move the hairline over %1 on the left third of %2</source>
        <translation>カーソル線を%2尺の左の三分の一の%1に合わせる</translation>
    </message>
    <message>
        <source>Move the hairline over %1 on the middle third of %2</source>
        <translation>カーソル線を%2尺の中央の三分の一の%1に合わせる</translation>
    </message>
    <message>
        <source>Move the hairline over %1 on the right third of %2</source>
        <translation>カーソル線を%2尺の右の三分の一の%1に合わせる</translation>
    </message>
    <message>
        <source>Move the hairline over %1 on %2</source>
        <translation>カーソル線を%2尺の%1に合わせる</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>Read %1 on %2: %3</source>
        <translation>%2で%1を読む: %3</translation>
    </message>
    <message>
        <source>Turn the slide over to its back face</source>
        <translation>滑尺を裏返す</translation>
    </message>
    <message>
        <source>Turn the slide end for end</source>
        <translation>滑尺を左右反転する</translation>
    </message>
    <message>
        <source>Turn the slide end for end, its back face still up</source>
        <translation>裏面を上にしたまま滑尺を左右反転する</translation>
    </message>
    <message>
        <source>Turn the slide to its front face</source>
        <translation>滑尺を表に戻す</translation>
    </message>
    <message>
        <source>Set the slide home: its indexes over 1 and 10 on D</source>
        <translation>滑尺を原位置に戻す: 指標をD尺の1と10に合わせる</translation>
    </message>
    <message>
        <source>Set the right index of C over %1 on D</source>
        <translation>C尺の右指標をD尺の%1に合わせる</translation>
    </message>
    <message>
        <source>Set the left index of C over %1 on D</source>
        <translation>C尺の左指標をD尺の%1に合わせる</translation>
    </message>
    <message>
        <source>Move the hairline over the right index of D (10)</source>
        <translation>カーソル線をD尺の右指標 (10) に合わせる</translation>
    </message>
    <message>
        <source>Move the hairline over the left index of D (1)</source>
        <translation>カーソル線をD尺の左指標 (1) に合わせる</translation>
    </message>
    <message>
        <source>Bring %1 on %2 under the hairline (90° − %3°)</source>
        <translation>%2尺の%1をカーソル線に合わせる (90° − %3°)</translation>
    </message>
    <message>
        <source>Bring %1 on %2 under the hairline</source>
        <translation>%2尺の%1をカーソル線に合わせる</translation>
    </message>
    <message>
        <source>Type an expression to show, such as 2.5 × 3.2.</source>
        <translation>2.5 × 3.2 のような式を入力してください。</translation>
    </message>
    <message>
        <source>A slide rule multiplies and divides; it does not add or subtract.</source>
        <translation>計算尺は掛け算と割り算をします。足し算と引き算はできません。</translation>
    </message>
    <message>
        <source>Show one thing at a time: a product, or one function of one number.</source>
        <translation>一度に一つだけ示せます。積か、一つの数の一つの関数にしてください。</translation>
    </message>
    <message>
        <source>There is nothing to compute: write an operation with the number.</source>
        <translation>計算するものがありません。数に演算を付けてください。</translation>
    </message>
    <message>
        <source>The scales hold no zero or negative numbers: write numbers above zero.</source>
        <translation>尺にはゼロも負の数もありません。ゼロより大きい数を書いてください。</translation>
    </message>
    <message>
        <source>The scales do not show this angle or this result.</source>
        <translation>この角度または結果は尺にありません。</translation>
    </message>
    <message>
        <source>This rule gives sin and tan of angles above 0° and below 90° (sin also of 90°), and cos from 0° to below 90°: bring the angle into that range first, as sin(180° − x) = sin x.</source>
        <translation>この計算尺で求められるのは、0° より大きく 90° より小さい角の sin と tan (sin は 90° も)、0° 以上 90° 未満の角の cos です。sin(180° − x) = sin x のように、先に角をこの範囲に直してください。</translation>
    </message>
    <message>
        <source>TI stops at 84.3°: tan %1° = 1 ÷ tan %2°, and a small angle&apos;s tan is nearly the angle in radians, so tan %1° ≈ ρ ÷ %2, with ρ = 57.3, the degrees in a radian.</source>
        <translation>TI 尺は 84.3° までです。tan %1° = 1 ÷ tan %2° で、小さな角の tan はラジアンで表した角にほぼ等しいので、tan %1° ≈ ρ ÷ %2 です (ρ = 57.3 は 1 ラジアンの度数)。</translation>
    </message>
    <message>
        <source>Near 90°, cos %1° = sin %2°, and a small angle&apos;s sine is nearly the angle in radians: %2 ÷ ρ, with ρ = 57.3, the degrees in a radian.</source>
        <translation>90° の近くでは cos %1° = sin %2° で、小さな角の sin はラジアンで表した角にほぼ等しいので %2 ÷ ρ です (ρ = 57.3 は 1 ラジアンの度数)。</translation>
    </message>
    <message>
        <source>SI and TI start at 5.7°: below it, sin and tan are nearly the angle in radians, %1 ÷ ρ, with ρ = 57.3, the degrees in a radian.</source>
        <translation>SI 尺と TI 尺は 5.7° からです。それより小さな角の sin と tan はラジアンで表した角にほぼ等しく、%1 ÷ ρ です (ρ = 57.3 は 1 ラジアンの度数)。</translation>
    </message>
    <message>
        <source>%1 has %2 figures before its point</source>
        <translation>%1 は小数点の前に %2 桁あります</translation>
    </message>
    <message>
        <source>%1 has %2 zeros after its point</source>
        <translation>%1 は小数点の後に 0 が %2 個あります</translation>
    </message>
    <message>
        <source>%1, an odd number: the left half of A holds it (1 to 10).</source>
        <translation>%1。奇数なので A 尺の左半分 (1 から 10) に合わせます。</translation>
    </message>
    <message>
        <source>%1, an even number: the right half of A holds it (10 to 100).</source>
        <translation>%1。偶数なので A 尺の右半分 (10 から 100) に合わせます。</translation>
    </message>
    <message>
        <source>%1; counted in threes from the left third, it falls on the left third of K.</source>
        <translation>%1。左の三分の一から三つずつ数えると、K 尺の左の三分の一に当たります。</translation>
    </message>
    <message>
        <source>%1; counted in threes from the left third, it falls on the middle third of K.</source>
        <translation>%1。左の三分の一から三つずつ数えると、K 尺の中央の三分の一に当たります。</translation>
    </message>
    <message>
        <source>%1; counted in threes from the left third, it falls on the right third of K.</source>
        <translation>%1。左の三分の一から三つずつ数えると、K 尺の右の三分の一に当たります。</translation>
    </message>
    <message>
        <source>The characteristic comes from the number&apos;s figures; L gives the rest.</source>
        <translation>指標は数の桁数から決まり、残りは L 尺で読みます。</translation>
    </message>
    <message>
        <source>Each number rounded to one figure: the rough answer tells where the point goes at the end.</source>
        <translation>それぞれの数を一桁に丸めます。おおよその答えで、最後に小数点の位置が決まります。</translation>
    </message>
    <message>
        <source>The sine and tangent scales, SI, TI1 and TI2, are on the back of the slide.</source>
        <translation>正弦と正接の尺 SI、TI1、TI2 は滑尺の裏面にあります。</translation>
    </message>
    <message>
        <source>End for end, L reads the logarithm of the number on D.</source>
        <translation>左右を反転すると、L 尺は D 尺の数の対数を読みます。</translation>
    </message>
    <message>
        <source>C, CI and the folded scales are on the front of the slide.</source>
        <translation>C 尺、CI 尺と折り返し尺は滑尺の表面にあります。</translation>
    </message>
    <message>
        <source>At home every scale of the slide lines up with its match on the stock.</source>
        <translation>原位置では、滑尺のどの尺も固定尺の対応する尺とそろいます。</translation>
    </message>
    <message>
        <source>%1 ÷ %2</source>
        <translation>%1 ÷ %2</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 is less than 1, so the right index: from the left one, %2 would lie past the end of D.</source>
        <translation>%1 は 1 より小さいので右指標を使います。左指標からでは %2 が D 尺の端を越えます。</translation>
    </message>
    <message>
        <source>%1 passes 10, so the right index: from the left one, %2 would lie past the end of D.</source>
        <translation>%1 は 10 を超えるので右指標を使います。左指標からでは %2 が D 尺の端を越えます。</translation>
    </message>
    <message>
        <source>%1 stays under 10, so the left index.</source>
        <translation>%1 は 10 未満なので左指標を使います。</translation>
    </message>
    <message>
        <source>%1 stays at 1 or more, so the left index.</source>
        <translation>%1 は 1 以上なので左指標を使います。</translation>
    </message>
    <message>
        <source>With the slide home, L under the hairline reads the logarithm of the number on D.</source>
        <translation>滑尺が原位置にあれば、カーソル線の下の L 尺は D 尺の数の対数を読みます。</translation>
    </message>
    <message>
        <source>DF shows the numbers of D half a decade along, so the slide need not run off the rule.</source>
        <translation>DF 尺は D 尺の数を半桁ずらして示すので、滑尺が計算尺から外れずに済みます。</translation>
    </message>
    <message>
        <source>Dividing by %1 is multiplying by its reciprocal, which CI shows.</source>
        <translation>%1 で割ることはその逆数を掛けることで、逆数は CI 尺が示します。</translation>
    </message>
    <message>
        <source>Multiplying adds lengths: the hairline adds the length of %1 on C to where the index stands.</source>
        <translation>掛け算は長さの足し算です。カーソル線は指標の位置に C 尺の %1 の長さを足します。</translation>
    </message>
    <message>
        <source>Over the slide&apos;s index, D will show the value of the angle set under the hairline.</source>
        <translation>滑尺の指標の上で、D 尺がカーソル線の下に合わせた角度の値を示します。</translation>
    </message>
    <message>
        <source>The scale reads the other function of an angle at its complement: %1° = 90° − %2°.</source>
        <translation>この尺は余角でもう一方の関数を読みます: %1° = 90° − %2°。</translation>
    </message>
    <message>
        <source>Multiplying by %1 is dividing by its reciprocal, which CI shows: the index moves to the product.</source>
        <translation>%1 を掛けることはその逆数で割ることで、逆数は CI 尺が示します。指標が積の位置に来ます。</translation>
    </message>
    <message>
        <source>On the folded scales the next number stays on the rule where C would run off it.</source>
        <translation>折り返し尺では、C 尺なら外れてしまう次の数も計算尺の上に収まります。</translation>
    </message>
    <message>
        <source>Dividing subtracts lengths: with %1 on C under the hairline, the index stands over the quotient.</source>
        <translation>割り算は長さの引き算です。C 尺の %1 をカーソル線の下に置くと、指標が商の上に来ます。</translation>
    </message>
    <message>
        <source>%1, so the characteristic is %2.</source>
        <translation>%1。したがって指標は %2 です。</translation>
    </message>
    <message>
        <source>The estimate, about %1, places the point: %2.</source>
        <translation>見積もり (およそ %1) で小数点の位置が決まります: %2。</translation>
    </message>
    <message>
        <source>Estimate: %1 = %2 + log %3</source>
        <translation>見積もり: %1 = %2 + log %3</translation>
    </message>
    <message>
        <source>Show how takes at most %1 numbers in one product: show it in shorter parts.</source>
        <translation>「やり方を見る」で扱える積は%1個の数までです。短く分けて示してください。</translation>
    </message>
    <message>
        <source>No order of these numbers was found that keeps every setting on the scales: show the product in shorter parts.</source>
        <translation>どの設定も尺の上に収まる数の順序が見つかりませんでした。積を短く分けて示してください。</translation>
    </message>
    <message>
        <source>Turn the rule over to face %1.</source>
        <translation>計算尺を裏返して%1面にします。</translation>
    </message>
    <message>
        <source>%1, which holds %2 to %3</source>
        <translation>%1 尺 (%2 から %3)</translation>
    </message>
    <message>
        <source>Estimate: %1 = e^(%2 × ln %3) ≈ e^%4: on %5</source>
        <translation>見積もり: %1 = e^(%2 × ln %3) ≈ e^%4: %5</translation>
    </message>
    <message>
        <source>Estimate: %1 is on %2, so %3 is about %4</source>
        <translation>見積もり: %1 は %2 にあるので、%3 はおよそ %4</translation>
    </message>
    <message>
        <source>Estimate: %1 is on %2</source>
        <translation>見積もり: %1 は %2 にある</translation>
    </message>
    <message>
        <source>Move the hairline over %1 on %2 (90° − %3°)</source>
        <translation>カーソル線を%2尺の%1に合わせる (90° − %3°)</translation>
    </message>
    <message>
        <source>Set the slide&apos;s right index over %1 on %2</source>
        <translation>滑尺の右指標を%2尺の%1に合わせる</translation>
    </message>
    <message>
        <source>Set the slide&apos;s left index over %1 on %2</source>
        <translation>滑尺の左指標を%2尺の%1に合わせる</translation>
    </message>
    <message>
        <source>This rule has no log-log scales, so it raises to the powers 2 and 3 only (x^2 on A, x^3 on K). For another power, take log x on L, multiply it by the exponent, and find the result&apos;s figures on L again. The duplex log-log rule (Setting &gt; Rule) shows powers, roots, e^x and ln.</source>
        <translation>この計算尺には log-log 尺がないので、2 乗と 3 乗 (A 尺で x^2、K 尺で x^3) しか求められません。ほかのべき乗は、L 尺で log x を読み、指数を掛け、結果の数字を L 尺でもう一度探してください。両面 log-log 計算尺 (設定 &gt; 計算尺) では、べき乗、累乗根、e^x、ln を示せます。</translation>
    </message>
    <message>
        <source>On this rule Show how works with C, D and the scales beside them; this calculation needs scales the rule does not have.</source>
        <translation>この計算尺の「やり方を見る」は C 尺、D 尺とその隣の尺で行います。この計算にはこの計算尺にない尺が必要です。</translation>
    </message>
    <message>
        <source>The rule cannot read this: write numbers with ×, ÷, ², ³, √, ∛, 1/x, sin, cos, tan, log or π, and on a log-log rule x^y, e^x and ln.</source>
        <translation>この式は読めません。数と ×、÷、²、³、√、∛、1/x、sin、cos、tan、log、π で書いてください。log-log 計算尺では x^y、e^x、ln も使えます。</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The face in view</source>
        <translation>表示中の面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Slide and hairline at &amp;home</source>
        <translation>滑尺とカーソル線を原点に(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>ファイル(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Length of D from 1 to 10:</source>
        <translation>D 尺の 1 から 10 の長さ(&amp;L):</translation>
    </message>
    <message>
        <source>F&amp;aces:</source>
        <translation>面(&amp;A):</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg);;PNG, 600 dpi (*.png)</source>
        <translation>PDF (*.pdf);;SVG (*.svg);;PNG、600 dpi (*.png)</translation>
    </message>
    <message>
        <source>The rule was not exported: %1.</source>
        <translation>計算尺をエクスポートできませんでした: %1。</translation>
    </message>
    <message>
        <source>The rule was exported to %1.</source>
        <translation>計算尺を %1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>Kestrin: %1</source>
        <translation>Kestrin: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>計算尺</translation>
    </message>
    <message>
        <source>&amp;Fit to page (the check bar then says the scale)</source>
        <translation>ページに合わせる(&amp;F) (目盛り棒に縮尺を示します)</translation>
    </message>
    <message>
        <source>The rule was sent to the printer.</source>
        <translation>計算尺をプリンターに送りました。</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>A &amp;kit to cut out (PDF): stock, slide and cursor as strips</source>
        <translation>切り抜きキット(&amp;K) (PDF): 固定尺、滑尺、カーソルを帯に</translation>
    </message>
    <message>
        <source>The rule could not be printed.</source>
        <translation>計算尺を印刷できませんでした。</translation>
    </message>
    <message>
        <source>At its true length the rule (%1 × %2 mm) is larger than what the page can print (%3 × %4 mm) and would be cut. Print it fitted to the page? Its check bar then says the scale.</source>
        <translation>実寸では計算尺 (%1 × %2 mm) がページの印刷できる範囲 (%3 × %4 mm) より大きく、切れてしまいます。ページに合わせて印刷しますか? その場合は検査バーに縮尺が示されます。</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>何も印刷しませんでした。</translation>
    </message>
</context>
<context>
    <name>HelpController</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>ヘルプを起動できませんでした。</translation>
    </message>
    <message>
        <source>Kestrin - Version Information</source>
        <translation>Kestrin - バージョン</translation>
    </message>
    <message>
        <source>A single-sided slide rule, read to the last digit.</source>
        <translation>片面型計算尺を最後の桁まで読み取ります。</translation>
    </message>
    <message>
        <source>Free software under the MIT License; see %1.</source>
        <translation>MIT ライセンスのフリーソフトウェアです（%1）。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Kestrin  Version %1
Single-sided digital slide rule</source>
        <translation>Kestrin Version %1
片面型デジタル計算尺</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kestrin Help</source>
        <translation>Kestrin ヘルプ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New to the slide rule? F2 shows how a calculation is done on it, F3 poses problems to practise, and Help (F1) has the first steps.</source>
        <translation>計算尺は初めてですか? F2 で計算のやり方を見られ、F3 で練習問題が出ます。ヘルプ (F1) に「はじめの一歩」があります。</translation>
    </message>
    <message>
        <source>EditBox</source>
        <translation>エディット・ボックス</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>滑尺</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>Kestrin</source>
        <translation>Kestrin - 片面型デジタル計算尺</translation>
    </message>
    <message>
        <source>Moves the slide: drag the thumb, click beside it, or use the arrow and Page keys (S)</source>
        <translation>滑尺を動かします: つまみをドラッグするか、その横をクリックするか、矢印キーと Page キーを使います (S)</translation>
    </message>
    <message>
        <source>Moves the cursor and its hairline: drag the thumb, click beside it, or use the arrow and Page keys (C)</source>
        <translation>カーソルとカーソル線を動かします: つまみをドラッグするか、その横をクリックするか、矢印キーと Page キーを使います (C)</translation>
    </message>
    <message>
        <source>Face %1 of the rule.</source>
        <translation>計算尺の%1面です。</translation>
    </message>
    <message>
        <source>The rule file could not be read, so the single-sided rule shows: %1</source>
        <translation>尺ファイルを読めなかったため、片面尺を表示します: %1</translation>
    </message>
    <message>
        <source>Open Rule File</source>
        <translation>尺ファイルを開く</translation>
    </message>
    <message>
        <source>Rule files (*.yaml *.yml);;All files (*)</source>
        <translation>尺ファイル (*.yaml *.yml);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ほか %1 件。</translation>
    </message>
    <message>
        <source>%1 holds no rule Kestrin can show. Nothing was changed.</source>
        <translation>%1 には Kestrin で表示できる計算尺がありません。何も変更していません。</translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>SI,TI &amp;Number</source>
        <translation>SI,TI尺表示(&amp;N)</translation>
    </message>
    <message>
        <source>Right &amp;Click</source>
        <translation>右クリック動作(&amp;C)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>EditBox</source>
        <translation>エディット・ボックス</translation>
    </message>
    <message>
        <source>0 Round</source>
        <translation>0 丸め</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>動作(&amp;D)</translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <translation>変換(&amp;A)</translation>
    </message>
    <message>
        <source>Change &amp;Unit</source>
        <translation>単位変換(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>言語(Lan&amp;guage)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>滑尺メモリ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>セット(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>その他のコマンド</translation>
    </message>
    <message>
        <source>R&amp;ule</source>
        <translation>尺の種類(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>設定を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>SLIDE</source>
        <translation>滑尺</translation>
    </message>
    <message>
        <source>CURSOR</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>Slide Rule overflow error.</source>
        <translation>Slide Rule overflow error.</translation>
    </message>
    <message>
        <source>DOMAIN error.</source>
        <translation>DOMAIN error.</translation>
    </message>
    <message>
        <source>Cannot move %1.</source>
        <translation>%1 を移動できません。</translation>
    </message>
    <message>
        <source>Moved %1.</source>
        <translation>%1 を移動しました。</translation>
    </message>
    <message>
        <source>Copied &quot;%1&quot; in the EditBox.</source>
        <translation>&quot;%1&quot; をエディット・ボックスにコピーしました。</translation>
    </message>
    <message>
        <source>Saved the position of %1. &lt;Memory %2&gt;</source>
        <translation>%1 の位置を記録しました。&lt;メモリ %2&gt;</translation>
    </message>
    <message>
        <source>Loaded the position of %1. &lt;Memory %2&gt;</source>
        <translation>%1 の位置をロードしました。&lt;メモリ %2&gt;</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Hello!</translation>
    </message>
    <message>
        <source>Wellcame.</source>
        <translation>Wellcame.</translation>
    </message>
    <message>
        <source>How are you?</source>
        <translation>How are you?</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Thank you.</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>Good!</translation>
    </message>
    <message>
        <source>Please enjoy.</source>
        <translation>Please enjoy.</translation>
    </message>
    <message>
        <source>OK, let&apos;s play.</source>
        <translation>OK, let&apos;s play.</translation>
    </message>
    <message>
        <source>You are lucky.</source>
        <translation>You are lucky.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Slide Position=%1, Cursor Position=%2,</source>
        <translation>Slide Position=%1, Cursor Position=%2,</translation>
    </message>
    <message>
        <source>Build Date &amp; Time:  %1 </source>
        <translation>Build Date &amp; Time:  %1 </translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>“%1” is unclear: write the number with a decimal point and no thousands separator.</source>
        <translation>「%1」はあいまいです。小数点は「.」で書き、桁区切りは付けないでください。</translation>
    </message>
    <message>
        <source>Type a number into the edit box first.</source>
        <translation>先にエディットボックスに数値を入力してください。</translation>
    </message>
    <message>
        <source>The clipboard holds no number.</source>
        <translation>クリップボードに数値がありません。</translation>
    </message>
    <message>
        <source>The %1 scale has no negative numbers.</source>
        <translation>%1尺に負の数はありません。</translation>
    </message>
    <message>
        <source>The %1 scale has no zero.</source>
        <translation>%1尺に 0 はありません。</translation>
    </message>
    <message>
        <source>%1 at the left index</source>
        <translation>左指標の%1</translation>
    </message>
    <message>
        <source>%1 under the hairline</source>
        <translation>カーソル線の%1</translation>
    </message>
    <message>
        <source>%1 at the right index</source>
        <translation>右指標の%1</translation>
    </message>
    <message>
        <source>%1 shows no reading.</source>
        <translation>%1には読み値がありません。</translation>
    </message>
    <message>
        <source>Moving the slide does not change %1.</source>
        <translation>滑尺を動かしても%1は変わりません。</translation>
    </message>
    <message>
        <source>Moving the cursor does not change %1.</source>
        <translation>カーソルを動かしても%1は変わりません。</translation>
    </message>
    <message>
        <source>Copied &quot;%1&quot; to the clipboard.</source>
        <translation>&quot;%1&quot; をクリップボードにコピーしました。</translation>
    </message>
</context>
<context>
    <name>OverviewStrip</name>
    <message>
        <source>Overview of the rule</source>
        <translation>計算尺の全体図</translation>
    </message>
    <message>
        <source>Slide&apos;s left index over D %1, hairline over D %2</source>
        <translation>滑尺の左指標はD尺の%1、カーソル線はD尺の%2</translation>
    </message>
    <message>
        <source>Slide&apos;s right index over D %1, hairline over D %2</source>
        <translation>滑尺の右指標はD尺の%1、カーソル線はD尺の%2</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>%1 = ?</source>
        <translation>%1 = ?</translation>
    </message>
    <message>
        <source>Type the answer as a number, with its decimal point.</source>
        <translation>答えを小数点付きの数で入力してください。</translation>
    </message>
    <message>
        <source>Right: %1 = %2</source>
        <translation>正解: %1 = %2</translation>
    </message>
    <message>
        <source>Not quite, the fraction is right but the characteristic is not: %1 = %2</source>
        <translation>違います。小数部は合っていますが、指標が違います: %1 = %2</translation>
    </message>
    <message>
        <source>Not quite, the figures are right but the decimal point is not: %1 = %2</source>
        <translation>違います。数字は合っていますが、小数点の位置が違います: %1 = %2</translation>
    </message>
    <message>
        <source>Not quite, about one graduation off: %1 = %2</source>
        <translation>違います。目盛りひとつ分ずれています: %1 = %2</translation>
    </message>
    <message>
        <source>Not quite, that is what another scale shows there: %1 = %2</source>
        <translation>違います。それは別の尺の読みです: %1 = %2</translation>
    </message>
    <message>
        <source>Not quite, far off: %1 = %2</source>
        <translation>違います。大きく外れています: %1 = %2</translation>
    </message>
    <message>
        <source>(Not counted: Show how showed this problem.)</source>
        <translation>(「やり方を見る」で示した問題なので数えません。)</translation>
    </message>
    <message>
        <source>Correct the answer and press Enter to try again.</source>
        <translation>答えを直して Enter を押すと、もう一度判定します。</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>This session: %1/%2</source>
        <translation>今回: %1/%2</translation>
    </message>
    <message>
        <source>All sessions: %1</source>
        <translation>通算: %1</translation>
    </message>
    <message>
        <source>Reset tally</source>
        <translation>記録を消す</translation>
    </message>
    <message>
        <source>Forget every answer counted so far, in this session and before?</source>
        <translation>これまでに数えた答えを、今回の分も以前の分もすべて消しますか?</translation>
    </message>
    <message>
        <source>Read %1 under the hairline</source>
        <translation>カーソル線の下の %1 を読む</translation>
    </message>
    <message>
        <source>From now on the drill asks for %1 too.</source>
        <translation>これからは %1 尺の読み取りも出題します。</translation>
    </message>
    <message>
        <source>That is %1 graduations off on %2</source>
        <translation>%2尺の目盛りで %1 目盛りずれています</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>x²</source>
        <translation>x²</translation>
    </message>
    <message>
        <source>√x</source>
        <translation>√x</translation>
    </message>
    <message>
        <source>x³</source>
        <translation>x³</translation>
    </message>
    <message>
        <source>∛x</source>
        <translation>∛x</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Two figures</source>
        <translation>有効数字2桁</translation>
    </message>
    <message>
        <source>Three figures</source>
        <translation>有効数字3桁</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>難しさ</translation>
    </message>
    <message>
        <source>Within 0.2 %</source>
        <translation>誤差0.2 %以内</translation>
    </message>
    <message>
        <source>Within 0.5 %</source>
        <translation>誤差0.5 %以内</translation>
    </message>
    <message>
        <source>Within 1 %</source>
        <translation>誤差1 %以内</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容誤差</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>難しさ:</translation>
    </message>
    <message>
        <source>Judged:</source>
        <translation>判定:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Your answer, with its decimal point</source>
        <translation>小数点付きの答え</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Show how</source>
        <translation>やり方を見る</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>次の問題</translation>
    </message>
    <message>
        <source>Read the scale</source>
        <translation>目盛りを読む</translation>
    </message>
    <message>
        <source>Reset tally</source>
        <translation>記録を消す</translation>
    </message>
    <message>
        <source>The kinds of problem to be asked; none ticked: all</source>
        <translation>出題する問題の種類です。何も選ばなければすべての種類から出題します</translation>
    </message>
    <message>
        <source>The hairline goes somewhere on the rule: read the scale named under it, to the nearest graduation</source>
        <translation>カーソル線が計算尺のどこかへ動きます。その下の指定された尺を、いちばん近い目盛りまで読んでください</translation>
    </message>
    <message>
        <source>How many figures the numbers of a problem have</source>
        <translation>問題の数の有効数字の桁数です</translation>
    </message>
    <message>
        <source>How near an answer must come to count as right</source>
        <translation>どれだけ近ければ正解とするかです</translation>
    </message>
    <message>
        <source>Work the problem out on the rule, type what you read with its decimal point, and press Enter</source>
        <translation>計算尺で問題を解き、読んだ値を小数点付きで入力して Enter を押してください</translation>
    </message>
    <message>
        <source>Shows this problem worked on the rule; an answer after it is not counted</source>
        <translation>この問題を計算尺で解いて見せます。その後の答えは数えません</translation>
    </message>
    <message>
        <source>Poses another problem</source>
        <translation>別の問題を出します</translation>
    </message>
    <message>
        <source>Forgets every answer counted, in this session and before</source>
        <translation>今回と以前に数えた答えをすべて消します</translation>
    </message>
    <message>
        <source>xʸ</source>
        <translation>xʸ</translation>
    </message>
    <message>
        <source>eˣ</source>
        <translation>eˣ</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Within half a graduation</source>
        <translation>目盛りの半分以内</translation>
    </message>
</context>
<context>
    <name>RuleExport</name>
    <message>
        <source>cannot export to &apos;%1&apos;: the file&apos;s name must end in .svg, .pdf or .png</source>
        <translation>&apos;%1&apos; にはエクスポートできません: ファイル名は .svg、.pdf、.png で終わる必要があります</translation>
    </message>
    <message>
        <source>the length must be from %1 to %2 mm</source>
        <translation>長さは %1 から %2 mm にしてください</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: the folder %2 cannot be written</source>
        <translation>&apos;%1&apos; にはエクスポートできません: フォルダー %2 に書き込めません</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; にはエクスポートできません: %2</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: the drawing could not be written</source>
        <translation>&apos;%1&apos; にはエクスポートできません: 図を書き込めませんでした</translation>
    </message>
    <message>
        <source>a kit&apos;s strips must fit across the page (%1): its length may be at most %2 mm</source>
        <translation>キットの帯はページ (%1) の幅に収まる必要があります: 長さは %2 mm までです</translation>
    </message>
    <message>
        <source>a kit has pages of its own: export it as .pdf, not &apos;%1&apos;</source>
        <translation>キットは複数ページになります: &apos;%1&apos; ではなく .pdf にエクスポートしてください</translation>
    </message>
    <message>
        <source>a kit&apos;s strips must fit on a page: this rule&apos;s faces are too tall for it</source>
        <translation>キットの帯は1ページに収まる必要がありますが、この計算尺の面は高すぎます</translation>
    </message>
    <message>
        <source>cannot export to a file whose name holds a line break or another control character</source>
        <translation>改行などの制御文字を含む名前のファイルにはエクスポートできません</translation>
    </message>
    <message>
        <source>the rule is too large for a PNG at 600 dpi: export it as .svg or .pdf</source>
        <translation>計算尺が 600 dpi の PNG には大きすぎます。.svg か .pdf でエクスポートしてください</translation>
    </message>
    <message>
        <source>single-sided rule</source>
        <translation>片面計算尺</translation>
    </message>
</context>
<context>
    <name>ZoomController</name>
    <message>
        <source>Actual size: D 1-10 is %1 mm long on this screen.</source>
        <translation>実寸: この画面で D 1-10 は %1 mm です。</translation>
    </message>
    <message>
        <source>Zoom %1 %.</source>
        <translation>拡大率 %1 %。</translation>
    </message>
    <message>
        <source>The screen is calibrated: %1 pixels to the millimetre.</source>
        <translation>画面を校正しました: 1ミリメートルあたり %1 ピクセルです。</translation>
    </message>
</context>
</TS>
