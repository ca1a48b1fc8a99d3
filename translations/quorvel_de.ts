<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;bbruch</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nein, &amp;keine</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Ja, a&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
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
        <translation>X-Display „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>braucht ein X11-Display (XWayland), und diese Wayland-Sitzung hat keines: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>kein X-Display: DISPLAY ist nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Über Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Für Windows 95/98 und Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>Website des Autors</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>E-Mail-Adresse des Autors</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Besuchen Sie sie unter:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>Die Quelmar-Website</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Ihre Website besuchen</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>Mit der rechten Maustaste klicken und diesen Text kopieren, dann in den Browser einfügen</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>Oder schreiben Sie an:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>Eine E-Mail an sie schreiben</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>Dieses Programm wurde von %1 mit %2 erstellt</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>Klicken Sie hinter dieser Meldung auf meinen Namen, um mir eine E-Mail zu schreiben. Klicken Sie auf den Namen meiner Firma, um meine Website zu besuchen.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>Danke, dass Sie Freeware-Autoren unterstützen.</translation>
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
        <translation>Gewählte Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>Einstellungen verwerfen und Ostrelle schließen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Über Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Vorschau des Meldungsfensters</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Art der Nachricht</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>&amp;Fehlermeldung</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Nachricht als Fehler anzeigen</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>&amp;Warnmeldung</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Nachricht als Warnung anzeigen</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Infor&amp;mationsmeldung</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Nachricht als Information anzeigen</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>&amp;Bestätigungsmeldung</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Nachricht als Frage anzeigen</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Bild für Fehlermeldungen</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Bild für Warnmeldungen</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Bild für Informationsmeldungen</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Bild für Bestätigungsmeldungen</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Verzögerung bis zur Anzeige</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minuten bis zur Anzeige:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Festlegen, nach wie vielen Minuten die Nachricht erscheint</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 Minuten</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>Minuten bis zur Anzeige</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Nachricht anzeigen um:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Nachricht zur angegebenen Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Nachricht anzeigen um</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Schaltfläche „Ja“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Schaltfläche „Nein“ anzeigen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Schaltfläche „OK“ anzeigen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Schaltfläche „Abbrechen“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Schaltfläche „Hilfe“ anzeigen</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>Abb&amp;ruch</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Schaltfläche „Abbruch“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>Wie&amp;derholen</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Schaltfläche „Wiederholen“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorieren</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Schaltfläche „Ignorieren“ anzeigen</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Schaltfläche „Alle“ anzeigen</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Keine Schaltflächen</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>Die Nachricht ohne Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Diese Schaltflächen:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Schaltflächen, die die Nachricht zeigt</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>ALLE Schaltflächen</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>ALLE möglichen Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Nachrichten&amp;text:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Einen Text in der Nachricht anzeigen</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>Die Nachricht genau so eingeben, wie sie erscheinen soll</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Enter = neue Zeile)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>Hilf&amp;e...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>Hilfe zur Bedienung anzeigen</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) Geben Sie den Text der Nachricht ein</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) Wählen Sie das Symbol, das erscheinen soll</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) Wählen Sie die Schaltflächen, die erscheinen sollen</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) Klicken Sie auf &lt;Vorschau&gt;, um die erstellte Nachricht anzusehen</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>Nachricht sofort anzeigen</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
</TS>
