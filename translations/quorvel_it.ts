<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnora</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Sì &amp;a tutti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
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
        <translation>impossibile aprire il display X «%1»</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>serve un display X11 (XWayland) e questa sessione Wayland non ne ha: DISPLAY non è impostato</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>nessun display X: DISPLAY non è impostato</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Informazioni su Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Per Windows 95/98 e Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>Sito web dell&apos;autore</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>Indirizzo email dell&apos;autore</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Puoi visitarli su:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>Il sito web di Quelmar</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Visita il loro sito web</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>Fai clic con il tasto destro e copia questo testo, poi incollalo nel browser</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>Oppure scrivi loro a:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>Invia loro un&apos;email</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>Questo programma è stato creato da %1 con %2</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>Fai clic sul mio nome dietro questo messaggio per inviarmi un&apos;email. Fai clic sul nome della mia azienda per andare al mio sito web.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>Grazie per il sostegno agli autori di freeware.</translation>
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
        <translation>Accetta le opzioni scelte</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>Annulla le opzioni scelte e chiude Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Informazioni su Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Ante&amp;prima</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Anteprima della finestra del messaggio</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Tipo di messaggio</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>Messaggio di &amp;errore</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Mostra il messaggio come errore</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>Messaggio di a&amp;vviso</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Mostra il messaggio come avviso</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Messaggio &amp;informativo</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Mostra il messaggio come informazione</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Messaggio di &amp;conferma</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Mostra il messaggio come domanda</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Immagine dei messaggi di errore</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Immagine dei messaggi di avviso</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Immagine dei messaggi informativi</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Immagine dei messaggi di conferma</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Attesa prima di mostrarlo</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minuti prima di mostrarlo:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Indica tra quanti minuti mostrare il messaggio</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minuti</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>Minuti prima di mostrarlo</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Mostra il messaggio alle:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Mostra il messaggio all&apos;ora indicata</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Mostra il messaggio alle</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>S&amp;ì</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Mostra un pulsante «Sì»</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Mostra un pulsante «No»</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Mostra un pulsante «OK»</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Annu&amp;lla</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Mostra un pulsante «Annulla»</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Mostra un pulsante «Aiuto»</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>Interro&amp;mpi</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Mostra un pulsante «Interrompi»</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Mostra un pulsante «Riprova»</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnora</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Mostra un pulsante «Ignora»</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Mostra un pulsante «Tutti»</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Nessun pulsante</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>Non mostrare alcun pulsante nel messaggio</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Questi pulsanti:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Pulsanti da mostrare nel messaggio</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TUTTI i pulsanti</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Mostra TUTTI i pulsanti possibili</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Testo del messaggio</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Te&amp;sto del messaggio:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Mostra un testo nel messaggio</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>Scrivi il messaggio esattamente come deve apparire</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Invio = nuova riga)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>Gui&amp;da...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>Mostra la guida</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) Scrivi il testo del messaggio da mostrare</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) Scegli l&apos;icona da mostrare</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) Scegli i pulsanti da mostrare</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) Fai clic su &lt;Anteprima&gt; per vedere il messaggio creato</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>Mostra subito il messaggio</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
</context>
</TS>
