<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>MessageDialog</name>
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
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Przerwij</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>P&amp;onów</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Zignoruj</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Wszystkie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Ta&amp;k dla wszystkich</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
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
        <source>Confirm</source>
        <translation>Potwierdź</translation>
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
        <translation>nie można otworzyć ekranu X „%1”</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>wymaga ekranu X11 (XWayland), a ta sesja Wayland go nie ma: zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>brak ekranu X: zmienna DISPLAY nie jest ustawiona</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>O programie Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Dla Windows 95/98 i Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>Witryna autora</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>Adres e-mail autora</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Odwiedź ich pod adresem:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>Witryna Quelmar</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Odwiedź ich witrynę</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>Kliknij prawym przyciskiem i skopiuj ten tekst, a potem wklej go w przeglądarce</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>Albo napisz do nich na adres:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>Napisz do nich e-mail</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>Ten program stworzył %1 przy użyciu %2</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>Kliknij moje nazwisko za tym komunikatem, aby wysłać mi e-mail. Kliknij nazwę mojej firmy, aby przejść do mojej witryny.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>Dziękuję za wspieranie autorów darmowego oprogramowania.</translation>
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
        <translation>Zatwierdź wybrane opcje</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>Odrzuć wybrane opcje i zamknij Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>O programie Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Po&amp;dgląd</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Podgląd okna komunikatu</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Rodzaj komunikatu</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>&amp;Błąd</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Wyświetl komunikat jako błąd</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>O&amp;strzeżenie</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Wyświetl komunikat jako ostrzeżenie</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>&amp;Informacja</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Wyświetl komunikat jako informację</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>P&amp;ytanie</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Wyświetl komunikat jako pytanie</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Obraz komunikatu o błędzie</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Obraz ostrzeżenia</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Obraz informacji</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Obraz pytania</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Opóźnienie wyświetlenia</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minuty do wyświetlenia:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Określ, po ilu minutach wyświetlić komunikat</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minut</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>Minuty do wyświetlenia</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Wyświetl komunikat o:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Wyświetl komunikat o podanej godzinie</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Wyświetl komunikat o</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Wyświetl przycisk „Tak”</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Wyświetl przycisk „Nie”</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Wyświetl przycisk „OK”</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>An&amp;uluj</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Wyświetl przycisk „Anuluj”</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Wyświetl przycisk „Pomoc”</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>Pr&amp;zerwij</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Wyświetl przycisk „Przerwij”</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Wyświetl przycisk „Ponów”</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Zi&amp;gnoruj</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Wyświetl przycisk „Zignoruj”</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Wszystkie</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Wyświetl przycisk „Wszystkie”</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Bez przycisków</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>Nie wyświetlaj w komunikacie żadnych przycisków</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Te przyciski:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Przyciski wyświetlane w komunikacie</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>WSZYSTKIE przyciski</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Wyświetl WSZYSTKIE możliwe przyciski</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Tekst komunikatu</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>T&amp;ekst komunikatu:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Wyświetl tekst w komunikacie</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>Wpisz komunikat dokładnie tak, jak ma wyglądać</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Enter = nowy wiersz)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>Pomo&amp;c...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>Pokaż pomoc</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) Wpisz tekst komunikatu, który ma się pojawić</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) Wybierz ikonę, która ma się pojawić</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) Wybierz przyciski, które mają się pojawić</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) Kliknij &lt;Podgląd&gt;, aby zobaczyć utworzony komunikat</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>Wyświetl komunikat od razu</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
</context>
</TS>
