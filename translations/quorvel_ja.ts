<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MessageDialog</name>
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
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全て(&amp;L)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全ていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>全てはい(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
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
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open X display &quot;%1&quot;</source>
        <translation>X ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>X11 ディスプレイ (XWayland) が必要ですが、この Wayland セッションにはありません: DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>X ディスプレイがありません: DISPLAY が設定されていません</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Quorvel PRO のバージョン情報</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Windows 95/98 および Windows NT 4.0/5.0 用</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>作者の Web サイト</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>作者の電子メール アドレス</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Web サイトはこちら:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>Quelmar の Web サイト</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Web サイトを開きます</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>右クリックしてこのテキストをコピーし、ブラウザーに貼り付けてください</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>電子メールの宛先:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>電子メールを送ります</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>このプログラムは %1 が %2 で作成しました</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>このメッセージの後ろにある私の名前をクリックすると、私に電子メールを送れます。会社名をクリックすると、私の Web サイトに移動します。</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>フリーウェア作者を応援していただき、ありがとうございます。</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>選んだ設定で確定します</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>設定を取り消して Ostrelle を閉じます</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;B)</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Quorvel PRO のバージョン情報</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>メッセージ ダイアログをプレビューします</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>メッセージの種類</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>エラー メッセージ(&amp;E)</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>メッセージをエラーとして表示します</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>警告メッセージ(&amp;W)</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>メッセージを警告として表示します</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>情報メッセージ(&amp;M)</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>メッセージを情報として表示します</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>確認メッセージ(&amp;F)</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>メッセージを質問として表示します</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>エラー メッセージの画像</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>警告メッセージの画像</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>情報メッセージの画像</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>確認メッセージの画像</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>表示までの待ち時間</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>表示までの時間 (分):</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>メッセージを表示するまでの時間を分単位で指定します</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 分</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>表示までの時間 (分)</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>表示する時刻:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>指定した時刻にメッセージを表示します</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>表示する時刻</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>「はい」ボタンを表示します</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>「いいえ」ボタンを表示します</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>OK(&amp;K)</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>「OK」ボタンを表示します</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>キャンセル(&amp;A)</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>「キャンセル」ボタンを表示します</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>「ヘルプ」ボタンを表示します</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>「中止」ボタンを表示します</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>「再試行」ボタンを表示します</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>「無視」ボタンを表示します</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>全て(&amp;L)</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>「全て」ボタンを表示します</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>ボタンなし</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>メッセージにボタンを表示しません</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>次のボタン:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>メッセージに表示するボタン</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>全てのボタン</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>表示できるボタンを全て表示します</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>メッセージ テキスト</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>メッセージ テキスト(&amp;X):</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>メッセージにテキストを表示します</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>表示したいとおりにメッセージを入力してください</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Enter = 改行)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>使い方(&amp;U)...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>使い方を表示します</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) 表示するメッセージのテキストを入力します</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) 表示するアイコンを選びます</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) 表示するボタンを選びます</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) &lt;プレビュー&gt; をクリックして、作成したメッセージを確認します</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>すぐにメッセージを表示します</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
</context>
</TS>
