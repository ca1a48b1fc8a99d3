<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;L)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全否(&amp;O)</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>全是(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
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
        <translation>无法打开 X 显示“%1”</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>需要 X11 显示 (XWayland)，但此 Wayland 会话没有：未设置 DISPLAY</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>没有 X 显示：未设置 DISPLAY</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>关于 Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>适用于 Windows 95/98 和 Windows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>作者的网站</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>作者的电子邮件地址</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>欢迎访问他们的网站：</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>Quelmar 网站</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>访问他们的网站</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>右键单击并复制此文本，然后粘贴到浏览器中</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>或发送电子邮件至：</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>给他们发送电子邮件</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>本程序由 %1 使用 %2 创建</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>单击此消息后面的我的名字，可以给我发送电子邮件。单击我的公司名称，可以访问我的网站。</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>感谢您支持免费软件作者。</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>接受所选的选项</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>放弃所做的选择并关闭 Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;B)</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>关于 Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>预览(&amp;P)</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>预览消息对话框</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>消息类型</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>错误消息(&amp;E)</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>以错误形式显示消息</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>警告消息(&amp;W)</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>以警告形式显示消息</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>提示信息(&amp;M)</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>以信息形式显示消息</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>确认消息(&amp;F)</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>以提问形式显示消息</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>错误消息的图标</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>警告消息的图标</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>提示信息的图标</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>确认消息的图标</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>显示前的等待</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>几分钟后显示：</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>指定多少分钟后显示消息</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 分钟</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>几分钟后显示</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>显示消息的时间：</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>在指定时间显示消息</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>显示消息的时间</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>显示“是”按钮</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>显示“否”按钮</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>确定(&amp;K)</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>显示“确定”按钮</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>取消(&amp;A)</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>显示“取消”按钮</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>显示“帮助”按钮</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>显示“中止”按钮</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>显示“重试”按钮</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>显示“忽略”按钮</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>全部(&amp;L)</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>显示“全部”按钮</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>不显示按钮</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>消息上不显示任何按钮</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>显示这些按钮：</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>消息上要显示的按钮</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>显示全部按钮</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>显示全部可用的按钮</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>消息文本</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>消息文本(&amp;X)：</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>在消息中显示文本</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>按希望显示的样子输入消息</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Enter = 换行)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>使用说明(&amp;U)...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>显示使用说明</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) 输入要显示的消息文本</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) 选择要显示的图标</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) 选择要显示的按钮</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) 单击 &lt;预览&gt; 查看创建的消息</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>立即显示消息</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
</context>
</TS>
