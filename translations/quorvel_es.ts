<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrumpir</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>To&amp;dos</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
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
        <translation>no se puede abrir la pantalla X «%1»</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>necesita una pantalla X11 (XWayland) y esta sesión de Wayland no tiene ninguna: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>no hay pantalla X: DISPLAY no está definida</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Acerca de Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Para Windows 95/98 y Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>Sitio web del autor</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>Dirección de correo del autor</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Puede visitarlos en:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>El sitio web de Quelmar</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Visitar su sitio web</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>Haga clic con el botón derecho y copie este texto; luego péguelo en su navegador</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>O escríbales a:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>Enviarles un correo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>Este programa lo creó %1 con %2</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>Haga clic en mi nombre, detrás de este mensaje, para enviarme un correo. Haga clic en el nombre de mi empresa para ir a mi sitio web.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>Gracias por apoyar a los autores de software gratuito.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Aceptar las opciones elegidas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>Descartar las opciones elegidas y cerrar Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Acerca de Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Vista previa del cuadro de mensaje</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Tipo de mensaje</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>Mensaje de &amp;error</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Mostrar el mensaje como error</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>&amp;Mensaje de advertencia</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Mostrar el mensaje como advertencia</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Mensaje &amp;informativo</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Mostrar el mensaje como información</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Mensaje de con&amp;firmación</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Mostrar el mensaje como pregunta</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Imagen de los mensajes de error</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Imagen de los mensajes de advertencia</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Imagen de los mensajes informativos</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Imagen de los mensajes de confirmación</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Espera hasta mostrarlo</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minutos hasta mostrarlo:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Indicar dentro de cuántos minutos se mostrará el mensaje</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minutos</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>Minutos hasta mostrarlo</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Mostrar el mensaje a las:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Mostrar el mensaje a la hora indicada</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Mostrar el mensaje a las</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Mostrar un botón «Sí»</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Mostrar un botón «No»</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Mostrar un botón «Aceptar»</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Mostrar un botón «Cancelar»</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Mostrar un botón «Ayuda»</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>Interrum&amp;pir</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Mostrar un botón «Interrumpir»</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Mostrar un botón «Reintentar»</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Mostrar un botón «Ignorar»</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>Tod&amp;os</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Mostrar un botón «Todos»</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Ningún botón</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>No mostrar ningún botón en el mensaje</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Estos botones:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Botones que mostrará el mensaje</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TODOS los botones</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Mostrar TODOS los botones posibles</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Te&amp;xto del mensaje:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Mostrar un texto en el mensaje</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>Escriba el mensaje tal como quiere que aparezca</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Intro = nueva línea)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>A&amp;yuda...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>Mostrar la ayuda</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) Escriba el texto del mensaje que quiere mostrar</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) Elija el icono que se mostrará</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) Elija los botones que se mostrarán</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) Pulse &lt;Vista previa&gt; para ver el mensaje creado</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>Mostrar el mensaje enseguida</translation>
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
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
</TS>
