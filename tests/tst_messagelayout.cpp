// The message dialog's layout as a plan, without a widget: a table of dialogs in the message
// font at 96 pixels per inch (DejaVu Sans of 12 pixels: letters 7 wide on average, lines 14
// high) on a screen whose work area is 1280 by 1024 unless a row says otherwise.

#include "platform/message/messagelayout.h"
#include "platform/text/textflow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <optional>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// Wide enough to show in the plans: a text 49 wide at 64 ends at 113, and its bar stands 7 further
// on, at 120.
constexpr int scrollBarWidth = 16;

// A function rather than a constant, since a QFont needs the application object, which does not
// exist yet while globals are initialised. The size is set in pixels because fittedFont() compares
// pixelSize(), which is -1 for a font sized in points.
QFont messageFont()
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(12);
    return font;
}

// The 640 is half the default 1280 and stays the same when a row passes another room.
messagelayout::Screen screenOf(QSize room, bool rightToLeft = false)
{
    return {room, 640, 14, scrollBarWidth, rightToLeft};
}

// The buttons of a row, 88 by 25 and 7 apart.
QList<QRect> row(int count, int left, int top)
{
    // The step of 95 is a button and its gap: row(2, 14, 64) puts buttons at 14 and 109, and the
    // last ends at 197.
    QList<QRect> rects;
    for (int i = 0; i < count; ++i)
        rects << QRect(left + i * 95, top, 88, 25);
    return rects;
}

const QStringList allNine = {u"&Yes"_s, u"&No"_s, u"OK"_s, u"Cancel"_s, u"&Abort"_s,
                             u"&Retry"_s, u"&Ignore"_s, u"&All"_s, u"&Help"_s};

messagelayout::Plan planOf(const QString &text, bool hasIcon, const QStringList &captions, const QFont &font,
                           const messagelayout::Screen &screen)
{
    // An empty text reaches plan() as a null flow, not as a flow without words. The flow is a
    // local, so it lives until plan() has returned.
    std::optional<TextFlow> flow;
    if (!text.isEmpty())
        flow.emplace(text, font);
    return messagelayout::plan(flow ? &*flow : nullptr, hasIcon, captions, font, screen);
}

} // namespace

// QtTest runs initTestCase() first, then each test once for every row of the _data slot that
// shares its name.
class TestMessageLayout : public QObject {
    Q_OBJECT

private slots:
    // The expected rectangles hold only for this font, so a failure here stops the run before the
    // tables are compared with another font's sizes.
    void initTestCase()
    {
        const QFontMetrics metrics(messageFont());
        // Whole-number division: any total from 364 to 415 passes as 7.
        QCOMPARE(metrics.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s) / 52, 7);
        QCOMPARE(metrics.height(), 14);
    }

    void plan_data()
    {
        // The names and types here must match those fetched in plan(). An empty QRect() under
        // scrollBar means that the text doesn't scroll.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QRect>("textBlock");
        QTest::addColumn<QRect>("scrollBar");
        QTest::addColumn<QList<QRect>>("buttons");
        QTest::addColumn<int>("rows");
        const QSize screen(1280, 1024);
        const QRect icon(14, 14, 32, 32);
        // Across, 64 + 115 + 14 makes 193; down, the icon ends at 46, the button starts 18 below
        // and 64 + 25 + 14 makes 103. The button's left is (193 - 88) / 2, rounded down to 52.
        QTest::newRow("ok, with an icon")
            << u"The file was saved."_s << true << QStringList{u"OK"_s} << screen << false << QSize(193, 103) << icon
            << QRect(64, 14, 115, 14) << QRect() << row(1, 52, 64) << 1;
        // Here the buttons set the width: 14 + 88 + 7 + 88 + 14 is 211. The empty text keeps its
        // place beside the icon.
        QTest::newRow("no text, yes and no")
            << QString() << true << QStringList{u"&Yes"_s, u"&No"_s} << screen << false << QSize(211, 103) << icon
            << QRect(64, 14, 0, 0) << QRect() << row(2, 14, 64) << 1;
        QTest::newRow("nine buttons on one row")
            << u"Choose."_s << true << allNine << screen << false << QSize(876, 103) << icon << QRect(64, 14, 49, 14)
            << QRect() << row(9, 14, 64) << 1;
        QTest::newRow("one word, one button: the least width")
            << u"Hi"_s << true << QStringList{u"OK"_s} << screen << false << QSize(180, 103) << icon
            << QRect(64, 14, 13, 14) << QRect() << row(1, 46, 64) << 1;
        // The height still counts a row of buttons: 14 + 18 + 25 + 14 is 71, and rows is 1.
        QTest::newRow("nothing at all: the least width, the margins")
            << QString() << false << QStringList() << screen << false << QSize(180, 71) << QRect()
            << QRect(14, 14, 0, 0) << QRect() << QList<QRect>() << 1;
        // Without an icon the text starts at the margin, and its two lines push the buttons to 14
        // + 28 + 18 = 60.
        QTest::newRow("a paragraph wrapped at half the screen, no icon")
            << u"The message is long enough to be wrapped onto several lines, because it is wider "
               "than half of the screen on which the dialog is shown to the user."_s
            << false << QStringList{u"&Yes"_s, u"&No"_s, u"Cancel"_s} << screen << false << QSize(661, 99) << QRect()
            << QRect(14, 14, 633, 28) << QRect() << row(3, 191, 60) << 1;
        // Six fit a row of 640: two rows, the buttons shared out evenly, the first taking
        // the odd one, each row in the middle.
        QTest::newRow("nine buttons in a narrow room: two rows")
            << u"Choose."_s << true << allNine << QSize(640, 1024) << false << QSize(496, 135) << icon
            << QRect(64, 14, 49, 14) << QRect() << row(5, 14, 64) + row(4, 61, 96) << 2;
        // 229 pixels of room for the text: 16 whole lines of it, and a scroll bar beside.
        QTest::newRow("a text too tall scrolls")
            << QStringList(100, u"Choose."_s).join(u'\n') << true << QStringList{u"OK"_s} << QSize(1280, 300) << false
            << QSize(180, 295) << icon << QRect(64, 14, 49, 224) << QRect(120, 14, scrollBarWidth, 224)
            << row(1, 46, 256) << 1;
        // Each left edge becomes 193 - left - width: the icon's 14 turns into 147, and the
        // button's 52 into 53, as the odd pixel changes sides.
        QTest::newRow("right to left: mirrored")
            << u"The file was saved."_s << true << QStringList{u"OK"_s} << screen << true << QSize(193, 103)
            << QRect(147, 14, 32, 32) << QRect(14, 14, 115, 14) << QRect() << row(1, 53, 64) << 1;
        // Mirrored within 180: the bar goes from 120 to 180 - 120 - 16 = 44.
        QTest::newRow("right to left, scrolled: the bar left of the text")
            << QStringList(100, u"Choose."_s).join(u'\n') << true << QStringList{u"OK"_s} << QSize(1280, 300) << true
            << QSize(180, 295) << QRect(134, 14, 32, 32) << QRect(67, 14, 49, 224)
            << QRect(44, 14, scrollBarWidth, 224) << row(1, 46, 256) << 1;
    }
    void plan()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasIcon);
        QFETCH(QStringList, captions);
        QFETCH(QSize, room);
        QFETCH(bool, rightToLeft);
        const messagelayout::Plan plan = planOf(text, hasIcon, captions, messageFont(), screenOf(room, rightToLeft));
        QTEST(plan.client, "client");
        QTEST(plan.icon, "icon");
        QTEST(plan.text, "textBlock");
        QFETCH(QRect, scrollBar);
        // The bar's rectangle is compared only when the plan scrolls; otherwise its value is left
        // open.
        QCOMPARE(plan.scrolls, !scrollBar.isNull());
        if (plan.scrolls)
            QCOMPARE(plan.scrollBar, scrollBar);
        QTEST(plan.buttons, "buttons");
        QTEST(plan.rows, "rows");
    }

    // The font is the dialog's own while its buttons and icon fit the room; where they do
    // not, it is the largest smaller one in which they do.
    void fittedFont_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("the whole screen") << allNine << QSize(1280, 1024) << false;
        // Exact fit: 14 + 88 + 14 is 116, and 103 is the height with an icon and one row.
        QTest::newRow("just wide enough for one button") << QStringList{u"OK"_s} << QSize(116, 103) << false;
        QTest::newRow("too narrow for one button") << QStringList{u"OK"_s} << QSize(100, 103) << true;
        // Two buttons fit in 300, so nine take five rows: 64 + 5 * 25 + 4 * 7 + 14 is 231, over
        // 200.
        QTest::newRow("too low for nine buttons on five rows") << allNine << QSize(300, 200) << true;
    }
    void fittedFont()
    {
        QFETCH(QStringList, captions);
        QFETCH(QSize, room);
        const QFont font = messageFont();
        const messagelayout::Screen screen = screenOf(room);
        const QFont fitted = messagelayout::fittedFont(font, captions, true, screen);
        // A button between the margins (the icon's left) across, the whole dialog down.
        const auto fits = [&](const QFont &f) {
            // Planned without text, so only icon and buttons count. The icon must be there to give
            // the margin, and there must be a caption, as buttons[0] is read.
            const messagelayout::Plan plan = planOf(QString(), true, captions, f, screen);
            return plan.client.height() <= room.height() && 2 * plan.icon.left() + plan.buttons[0].width() <= room.width();
        };
        QTEST(fitted.pixelSize() < font.pixelSize(), "smaller");
        QVERIFY(fits(fitted));
        // One pixel more must fail to fit, which shows that no more was taken off than needed. An
        // unchanged font has no larger size to try.
        if (fitted.pixelSize() < font.pixelSize()) {
            QFont larger = fitted;
            larger.setPixelSize(fitted.pixelSize() + 1);
            QVERIFY(!fits(larger));
        }
    }
};

QTEST_MAIN(TestMessageLayout)
#include "tst_messagelayout.moc"
