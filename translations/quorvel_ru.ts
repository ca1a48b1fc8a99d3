<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MessageDialog</name>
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
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Прервать</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>П&amp;овторить</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>П&amp;ропустить</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>В&amp;се</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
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
        <source>Confirm</source>
        <translation>Подтверждение</translation>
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
        <translation>не удаётся открыть X-дисплей «%1»</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>нужен дисплей X11 (XWayland), а в этом сеансе Wayland его нет: DISPLAY не задан</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>нет X-дисплея: DISPLAY не задан</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>О программе Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Для Windows 95/98 и Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>Сайт автора</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>Адрес электронной почты автора</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Посетите их сайт:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>Сайт Quelmar</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Перейти на их сайт</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>Щёлкните правой кнопкой и скопируйте этот текст, затем вставьте его в браузер</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>Или напишите им по адресу:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>Написать им письмо</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>Эту программу создал %1 с помощью %2</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>Щёлкните моё имя за этим сообщением, чтобы написать мне письмо. Щёлкните название моей компании, чтобы перейти на мой сайт.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>Спасибо за поддержку авторов бесплатных программ.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Принять выбранные параметры</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>Отменить выбранные параметры и закрыть Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>О программе Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Просмотр окна сообщения</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Тип сообщения</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>О&amp;шибка</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Показать сообщение как ошибку</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>Пр&amp;едупреждение</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Показать сообщение как предупреждение</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>&amp;Информация</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Показать сообщение как информацию</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Воп&amp;рос</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Показать сообщение как вопрос</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Значок ошибки</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Значок предупреждения</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Значок информации</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Значок вопроса</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Задержка показа</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Минут до показа:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Через сколько минут показать сообщение</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 минут</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>Минут до показа</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Показать сообщение в:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Показать сообщение в указанное время</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Показать сообщение в</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Показать кнопку «Да»</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Показать кнопку «Нет»</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Показать кнопку «OK»</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Показать кнопку «Отмена»</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Показать кнопку «Справка»</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>Прерв&amp;ать</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Показать кнопку «Прервать»</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>Пов&amp;торить</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Показать кнопку «Повторить»</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Проп&amp;устить</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Показать кнопку «Пропустить»</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Все</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Показать кнопку «Все»</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Без кнопок</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>Не показывать в сообщении кнопок</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Эти кнопки:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Кнопки, которые будут в сообщении</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>ВСЕ кнопки</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Показать ВСЕ возможные кнопки</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Текст сообщения</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Те&amp;кст сообщения:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Показать в сообщении текст</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>Введите сообщение в точности так, как оно должно выглядеть</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Enter = новая строка)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>Как по&amp;льзоваться...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) Введите текст сообщения</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) Выберите значок сообщения</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) Выберите кнопки сообщения</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) Нажмите &lt;Просмотр&gt;, чтобы увидеть готовое сообщение</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>Показать сообщение сразу</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
</context>
</TS>
