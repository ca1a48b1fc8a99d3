<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;أجهض</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;حاول مجدّدًا</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;تجاهل</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;الكل</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا لل&amp;كلّ</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>ن&amp;عم للكلّ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open X display &quot;%1&quot;</source>
        <translation>تعذّر فتح شاشة X ‏«%1»</translation>
    </message>
    <message>
        <source>needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set</source>
        <translation>يحتاج إلى شاشة X11 ‏(XWayland)، وجلسة Wayland هذه ليس فيها شاشة: لم يُضبط DISPLAY</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>لا توجد شاشة X: لم يُضبط DISPLAY</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Quorvel PRO</source>
        <translation>حول Quorvel PRO</translation>
    </message>
    <message>
        <source>For Windows 95/98 and Windows NT 4.0/5.0</source>
        <translation>لنظامي Windows 95/98 وWindows NT 4.0/5.0</translation>
    </message>
    <message>
        <source>Author&apos;s Web Site</source>
        <translation>موقع المؤلف على الوب</translation>
    </message>
    <message>
        <source>Author&apos;s Email address</source>
        <translation>عنوان البريد الإلكتروني للمؤلف</translation>
    </message>
    <message>
        <source>You can visit them at:</source>
        <translation>يمكنك زيارتهم على:</translation>
    </message>
    <message>
        <source>The Quelmar Website</source>
        <translation>موقع Quelmar على الوب</translation>
    </message>
    <message>
        <source>Visit their website</source>
        <translation>زُر موقعهم</translation>
    </message>
    <message>
        <source>Right-click and copy this text, then past it into your browser</source>
        <translation>انقر بالزر الأيمن وانسخ هذا النص، ثم الصقه في متصفحك</translation>
    </message>
    <message>
        <source>Or send them email to:</source>
        <translation>أو راسلهم على:</translation>
    </message>
    <message>
        <source>Send them email</source>
        <translation>راسلهم بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are the compiler and Qt, with their versions.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>This program was created by %1 using %2</source>
        <extracomment>%1 is the author&apos;s name, %2 the tools the program was built with.</extracomment>
        <translation>أنشأ %1 هذا البرنامج باستخدام %2</translation>
    </message>
    <message>
        <source>Click on my name behind this message to send me email. Click on my Company name to goto my Web Site.</source>
        <translation>انقر اسمي خلف هذه الرسالة لترسل لي بريدًا إلكترونيًا. انقر اسم شركتي لتنتقل إلى موقعي.</translation>
    </message>
    <message>
        <source>Thank you for supporting Freeware Authors.</source>
        <translation>شكرًا لدعمك مؤلفي البرمجيات المجانية.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>اقبل الخيارات المحددة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ألغِ</translation>
    </message>
    <message>
        <source>Cancel options made and close Ostrelle</source>
        <translation>تراجع عن الخيارات وأغلق Ostrelle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>ح&amp;ول</translation>
    </message>
    <message>
        <source>About Quorvel PRO</source>
        <translation>حول Quorvel PRO</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>معا&amp;ينة</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>عاين مربع الرسالة</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>نوع الرسالة</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>&amp;خطأ</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>اعرض الرسالة على أنها خطأ</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>تح&amp;ذير</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>اعرض الرسالة على أنها تحذير</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>م&amp;علومات</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>اعرض الرسالة على أنها معلومات</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>&amp;تأكيد</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>اعرض الرسالة على أنها سؤال</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>صورة رسالة الخطأ</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>صورة رسالة التحذير</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>صورة رسالة المعلومات</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>صورة رسالة التأكيد</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>المهلة حتى العرض</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>الدقائق حتى العرض:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>حدّد بعد كم دقيقة تُعرض الرسالة</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 دقيقة</translation>
    </message>
    <message>
        <source># of Minutes until display</source>
        <translation>الدقائق حتى العرض</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>اعرض الرسالة في:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>اعرض الرسالة في الوقت المحدد</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>اعرض الرسالة في</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>اعرض زرًا عنوانه «نعم»</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>اعرض زرًا عنوانه «لا»</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>حسنً&amp;ا</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>اعرض زرًا عنوانه «حسنًا»</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>اعرض زرًا عنوانه «ألغِ»</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>اعرض زرًا عنوانه «مساعدة»</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>أج&amp;هض</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>اعرض زرًا عنوانه «أجهض»</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>حاول مجدّ&amp;دًا</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>اعرض زرًا عنوانه «حاول مجدّدًا»</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>ت&amp;جاهل</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>اعرض زرًا عنوانه «تجاهل»</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>ال&amp;كل</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>اعرض زرًا عنوانه «الكل»</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>بلا أزرار</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>لا تعرض أي زر في الرسالة</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>هذه الأزرار:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>الأزرار التي تُعرض في الرسالة</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>كل الأزرار</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>اعرض كل الأزرار الممكنة</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>نص الرسالة</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>ن&amp;ص الرسالة:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>اعرض نصًا في الرسالة</translation>
    </message>
    <message>
        <source>Type message exactly how you want it to appear</source>
        <translation>اكتب الرسالة تمامًا كما تريد أن تظهر</translation>
    </message>
    <message>
        <source>(Enter = New Line)</source>
        <translation>(Enter = سطر جديد)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>م&amp;ساعدة...</translation>
    </message>
    <message>
        <source>Help me</source>
        <translation>اعرض المساعدة</translation>
    </message>
    <message>
        <source>1) Type in message text you want to appear</source>
        <translation>1) اكتب نص الرسالة التي تريد أن تظهر</translation>
    </message>
    <message>
        <source>2) Select the icon to be displayed</source>
        <translation>2) اختر الأيقونة التي ستظهر</translation>
    </message>
    <message>
        <source>3) Select which buttons will be displayed</source>
        <translation>3) اختر الأزرار التي ستظهر</translation>
    </message>
    <message>
        <source>4) Click on &lt;Preview&gt; to view message you built</source>
        <extracomment>&lt;Preview&gt; names the Preview button, as its caption reads without the accelerator.</extracomment>
        <translation>4) انقر &lt;معاينة&gt; لترى الرسالة التي أنشأتها</translation>
    </message>
    <message>
        <source>Display message right away</source>
        <translation>اعرض الرسالة فورًا</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The slider&apos;s position, 0 or 2 to 60 (1 has a text of its own).</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
</context>
</TS>
