<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Oui &amp;à tout</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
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
        <translation>impossible d&apos;ouvrir l&apos;affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>nécessite un affichage X11 (XWayland), et cette session Wayland n&apos;en a pas&#xa0;: DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>aucun affichage X&#xa0;: DISPLAY n&apos;est pas défini</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>À propos de Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>Pour Windows 95/98 et Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>Site web de l&apos;auteur</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>Adresse e-mail de l&apos;auteur</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>Vous pouvez leur rendre visite sur&#xa0;:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>Le site web de Quelmar</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>Visiter leur site web</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>Cliquez avec le bouton droit et copiez ce texte, puis collez-le dans votre navigateur</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>Ou écrivez-leur à&#xa0;:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>Leur envoyer un e-mail</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>Ce programme a été créé par %1 avec %2</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>Cliquez sur mon nom derrière ce message pour m&apos;envoyer un e-mail. Cliquez sur le nom de ma société pour aller sur mon site web.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>Merci de soutenir les auteurs de logiciels gratuits.</translation>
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
        <translation>Valider les options choisies</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>Annuler les options choisies et fermer Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>À propos de Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Aperçu de la boîte de message</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Type de message</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>Message d&apos;&amp;erreur</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Afficher le message comme une erreur</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>Message d&apos;a&amp;vertissement</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Afficher le message comme un avertissement</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Message d&apos;in&amp;formation</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Afficher le message comme une information</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Message de &amp;confirmation</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Afficher le message comme une question</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Image des messages d&apos;erreur</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Image des messages d&apos;avertissement</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Image des messages d&apos;information</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Image des messages de confirmation</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Délai avant affichage</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minutes avant l&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Indiquer dans combien de minutes afficher le message</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minute</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>Minutes avant l&apos;affichage</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Afficher le message à&#xa0;:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Afficher le message à l&apos;heure indiquée</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Afficher le message à</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Afficher un bouton «&#xa0;Oui&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Afficher un bouton «&#xa0;Non&#xa0;»</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Afficher un bouton «&#xa0;OK&#xa0;»</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Afficher un bouton «&#xa0;Annuler&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Afficher un bouton «&#xa0;Aide&#xa0;»</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Afficher un bouton «&#xa0;Abandonner&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Afficher un bouton «&#xa0;Réessayer&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorer</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Afficher un bouton «&#xa0;Ignorer&#xa0;»</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Afficher un bouton «&#xa0;Tous&#xa0;»</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Aucun bouton</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>N&apos;afficher aucun bouton dans le message</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Ces boutons&#xa0;:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Boutons à afficher dans le message</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TOUS les boutons</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Afficher TOUS les boutons possibles</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Te&amp;xte du message&#xa0;:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Afficher un texte dans le message</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>Saisissez le message tel que vous voulez qu&apos;il apparaisse</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Entrée = nouvelle ligne)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>A&amp;ide...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) Saisissez le texte du message à afficher</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) Choisissez l&apos;icône à afficher</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) Choisissez les boutons à afficher</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) Cliquez sur &lt;Aperçu&gt; pour voir le message créé</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>Afficher le message immédiatement</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
