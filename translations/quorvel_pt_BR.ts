<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>An&amp;ular</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para tudo</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Sim par&amp;a tudo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>não é possível abrir o display X “%1”</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>precisa de um display X11 (XWayland), e esta sessão Wayland não tem nenhum: DISPLAY não está definido</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>nenhum display X: DISPLAY não está definido</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Sobre o Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Para Windows 95/98 e Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>Site do autor</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>Endereço de e-mail do autor</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Visite-os em:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>O site da Quelmar</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Visitar o site deles</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>Clique com o botão direito e copie este texto; depois cole-o no seu navegador</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>Ou envie um e-mail para:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>Enviar um e-mail a eles</translation>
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
        <translation>Este programa foi criado por %1 usando %2</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>Clique no meu nome atrás desta mensagem para me enviar um e-mail. Clique no nome da minha empresa para ir ao meu site.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>Obrigado por apoiar os autores de freeware.</translation>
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
        <translation>Aceitar as opções escolhidas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>Descartar as opções escolhidas e fechar o Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>Sobre o Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Visualizar a caixa de mensagem</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Tipo de mensagem</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>Mensagem de &amp;erro</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Exibir a mensagem como erro</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>Mensagem de &amp;aviso</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Exibir a mensagem como aviso</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Mensagem &amp;informativa</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Exibir a mensagem como informação</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Mensagem de con&amp;firmação</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Exibir a mensagem como pergunta</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Imagem das mensagens de erro</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Imagem das mensagens de aviso</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Imagem das mensagens informativas</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Imagem das mensagens de confirmação</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Espera até a exibição</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minutos até a exibição:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Definir em quantos minutos a mensagem será exibida</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minuto</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>Minutos até a exibição</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Exibir a mensagem às:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Exibir a mensagem na hora indicada</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Exibir a mensagem às</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Exibir um botão “Sim”</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Exibir um botão “Não”</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Exibir um botão “OK”</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Exibir um botão “Cancelar”</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Exibir um botão “Ajuda”</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>An&amp;ular</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Exibir um botão “Anular”</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Exibir um botão “Repetir”</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Exibir um botão “Ignorar”</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Exibir um botão “Todos”</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Nenhum botão</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>Não exibir nenhum botão na mensagem</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Estes botões:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Botões que a mensagem exibirá</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TODOS os botões</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Exibir TODOS os botões possíveis</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto da mensagem</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Te&amp;xto da mensagem:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Exibir um texto na mensagem</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>Digite a mensagem exatamente como ela deve aparecer</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Enter = nova linha)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>Aju&amp;da...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>Mostrar a ajuda</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) Digite o texto da mensagem que deseja exibir</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) Selecione o ícone a ser exibido</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) Selecione os botões a serem exibidos</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) Clique em &lt;Visualizar&gt; para ver a mensagem criada</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>Exibir a mensagem imediatamente</translation>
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
