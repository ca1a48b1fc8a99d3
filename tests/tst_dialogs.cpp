// The message dialog: titles and icons, the layout derived from the message font, the
// keyboard, closing, plain text with the "&" rule, line breaks, termination, accessibility.

#include "platform/lifetime/application.h"
#include "platform/base/clock.h"
#include "platform/message/dialogs.h"

#include "modal.h"
#include "program.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace platform;
using namespace Qt::StringLiterals;

// Drives the message dialog through MessageDlg, showMessage and DeliveredMessage, and compares
// what it shows and returns with values worked out here independently. These calls block until the
// dialog has closed, so a test first hands m_modal a callback that inspects or operates the open
// dialog, stores what it finds in local variables and leaves most comparisons for after the call.
// One Application is shared by the tests, and a test that ends it starts another for those that
// follow. The tests of the input guard replace the elapsed-time clock, so the guard's second
// passes only when a step moves it.
Q_DECLARE_METATYPE(platform::TMessageKind)
Q_DECLARE_METATYPE(platform::TDialogButtons)

namespace {

// No button gives mrNone, so the tests close a dialog that rightly stayed open with it.
constexpr TModalResult stayedOpen = mrNone;
// 1279 is 0x4ff, bits 0 to 7 and bit 10. With bit i standing for button i in the order of
// buttonNames, that is every button except No to All and Yes to All.
constexpr TDialogButtons allNine = TDialogButtons::fromValue(1279);
// Measuring and drawing must use the same flags. The mnemonic flag makes Qt leave marking
// ampersands out of the width, so without it a text with "&" would be measured wider than it is
// shown.
constexpr int textFlags = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextShowMnemonic;

// The dialog's measures, worked out here from the message font on their own.
struct Measures {
    // All values are in pixels. wrapWidth is half of the whole screen, while room is only the work
    // area, so the two do not follow from each other where a panel takes up space.
    int hMargin, vMargin, iconGap, buttonsGap, buttonWidth, buttonHeight, buttonSpacing, wrapWidth;
    int icon, leastWidth; // 32 and 180 at 96 pixels per inch, grown with the font's text height
    QSize room;           // the work area (the offscreen screen has no frames)
};

// Works from two numbers, the average letter width w and the text height h. With w = 7 and h = 14
// the margins are 14, both gaps 17.5 rounded to 18, and the buttons 87.5 by 24.5 rounded to 88 by
// 25.
Measures measures()
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // Integer division, so the average is rounded down. A rounded or fractional average would
    // shift every measure derived from w.
    const int w = metrics.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s) / 52;
    const int h = metrics.height();
    QFont at96 = font;
    // The pixel size the font has at 96 pixels per inch, for 9 points 9 * 96 / 72 = 12. The ratio
    // h / h96 is then the growth of the icon and of the least width, and exactly 1 at that
    // density. The font must be sized in points, as pointSizeF gives -1 for one sized in pixels.
    at96.setPixelSize(int(std::lround(font.pointSizeF() * 96 / 72)));
    const int h96 = QFontMetrics(at96).height();
    // lround takes halves away from zero, so 17.5 becomes 18; a plain conversion to int would cut
    // it to 17.
    const auto round = [](double v) { return int(std::lround(v)); };
    return {2 * w, h, round(2.5 * w), round(1.25 * h), round(12.5 * w), round(1.75 * h), w,
            QGuiApplication::primaryScreen()->geometry().width() / 2,
            round(32.0 * h / h96), round(180.0 * h / h96),
            QGuiApplication::primaryScreen()->availableGeometry().size()};
}

// Gives the size a text takes when wrapped at half the screen. The rectangle handed to Qt has no
// height, so the text grows downwards as far as it needs, and a single word wider than the wrap
// width makes the result wider. An empty text takes no room at all, not the height of one line.
QSize textBlock(const QString &text)
{
    if (text.isEmpty())
        return {0, 0};
    const QFontMetrics metrics(QApplication::font());
    return metrics.boundingRect(QRect(0, 0, measures().wrapWidth, 0), textFlags, text).size();
}

// Measures real lines, for 3 the text "X", "X", "X" joined by breaks, so that expected heights
// come from the same route as those of the messages.
int blockHeight(int lines)
{
    return textBlock(QStringList(lines, u"X"_s).join(u'\n')).height();
}

// Paints the reference picture for a label: same size, density, background, font and colour, so
// that it can equal a grab of the label pixel for pixel. The caller's flags decide whether "&" is
// taken as a mark or drawn as it stands.
QImage drawnText(const QLabel *label, const QString &text, int flags)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    // At the screen's density, which sizes the font as it does on the screen.
    image.setDotsPerMeterX(int(std::lround(label->logicalDpiX() / 0.0254)));
    // QImage wants dots per metre and an inch is 0.0254 m, so 96 per inch becomes 3780.
    image.setDotsPerMeterY(int(std::lround(label->logicalDpiY() / 0.0254)));
    // A grabbed widget is drawn on its window's background.
    image.fill(label->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(image.rect(), flags | Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : u"<no accessible interface>"_s;
}

// Buttons are found by object name, which is the name of the enumerator, such as "dbYes". The
// result is null when the dialog has no such button.
QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

QPushButton *button(QDialog *dialog, const QString &name)
{
    return dialog->findChild<QPushButton *>(name);
}

// The object names of a set's buttons, in their order.
QStringList buttonNames(TDialogButtons buttons)
{
    // The order must be that of the enumerators, because the loop uses the same index for the name
    // and for TDialogButton(i). A new button needs its name here at its own place, or the loop up
    // to dialogButtonCount would read beyond the table.
    const char *const allNames[] = {"dbYes", "dbNo", "dbOK", "dbCancel", "dbAbort", "dbRetry",
                                    "dbIgnore", "dbAll", "dbNoToAll", "dbYesToAll", "dbHelp"};
    QStringList names;
    for (int i = 0; i < dialogButtonCount; ++i)
        if (buttons.contains(TDialogButton(i)))
            names << QString::fromLatin1(allNames[i]);
    return names;
}

// Sends the combinations of the sequence one after another, each to whatever has the focus by
// then, so in "Tab, Return" the Return reaches the button Tab moved to. It stops once a key has
// closed the dialog. A QKeySequence holds at most four combinations, which limits the length of a
// row.
void pressKeys(QDialog *dialog, const QKeySequence &keys)
{
    for (int i = 0; i < keys.count() && dialog->isVisible(); ++i) {
        // A dialog without buttons may have no focused widget, and then the dialog itself gets the
        // key.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        QTest::keyClick(target, keys[i].key(), keys[i].keyboardModifiers());
    }
}

} // namespace

// Qt Test runs initTestCase once at the start, cleanup after every data row and cleanupTestCase at
// the end. The application therefore lasts across tests, while the modal helper is reset between
// rows.
class TestDialogs : public QObject {
    Q_OBJECT

private:
    // Held by pointer because tests destroy it or replace it: a termination request stays in force
    // for the application that received it.
    std::unique_ptr<Application> m_application;
    ModalHelper m_modal;
    // Set by initTestCase. layoutInPixels skips its rows when this is false, because their numbers
    // hold only for that font size.
    bool m_messageFontAt96 = false;

    // Where the dialog put its parts: client area, icon, text block, the set's buttons in
    // their order; how many buttons it has and whether its text scrolls.
    struct Layout {
        // The starting values of buttonCount and scrolls are ones the layout tests do not accept,
        // so a dialog that never came up cannot pass as a correct layout.
        QSize client;
        QRect icon, text;
        QList<QRect> buttons;
        int buttonCount = -1;
        bool scrolls = true;
    };
    // Shows a message, records the geometry of its parts while it is open and returns it after the
    // dialog has closed. The callback presses nothing, so the call must return stayedOpen.
    Layout layoutShown(const QString &text, TMessageKind kind, TDialogButtons buttons)
    {
        Layout shown;
        m_modal.whenShown([&](QDialog *dialog) {
            shown.client = dialog->size();
            // A message without an icon has no such label, and the rectangle then stays the null
            // QRect that the tests expect for the custom kind.
            if (auto *icon = dialog->findChild<QLabel *>(u"icon"_s))
                shown.icon = icon->geometry();
            if (auto *message = dialog->findChild<QLabel *>(u"message"_s))
                shown.text = message->geometry();
            for (const QString &name : buttonNames(buttons))
                if (QPushButton *push = button(dialog, name))
                    shown.buttons << push->geometry();
            shown.buttonCount = int(dialog->findChildren<QPushButton *>().size());
            shown.scrolls = dialog->findChild<QScrollBar *>() != nullptr;
        });
        // On failure QCOMPARE leaves its function with a bare return, which does not compile in a
        // function that returns a Layout. The lambda called on the spot gives it a void function
        // to leave.
        [&] { QCOMPARE(MessageDlg(text, kind, buttons, 0), stayedOpen); }();
        return shown;
    }

    void newApplication() { startProgram(m_application); }

private slots:
    void initTestCase()
    {
        newApplication();
        QVERIFY(QGuiApplication::primaryScreen());
        // At 96 pixels per inch the message font is the one the pixel rows are written for:
        // Qt's default "Sans Serif" of 9 points, which is DejaVu Sans of 12 pixels.
        const QFontMetrics metrics(QApplication::font());
        m_messageFontAt96 = QGuiApplication::primaryScreen()->logicalDotsPerInchY() == 96;
        if (m_messageFontAt96) {
            QCOMPARE(metrics.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s) / 52, 7);
            QCOMPARE(metrics.height(), 14);
        }
    }

    void cleanup()
    {
        m_modal.reset();
        // Each dialog lives for its one call.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // A dialog left behind by one row could be taken for the next row's, so the check comes
        // after every row and not once at the end.
        QVERIFY(std::none_of(windows.begin(), windows.end(),
                             [](QWidget *w) { return qobject_cast<QDialog *>(w) != nullptr; }));
    }

    void cleanupTestCase() { m_application.reset(); }

    void titleAndIconPerKind_data()
    {
        QTest::addColumn<TMessageKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::newRow("warning") << mkWarning << u"Warning"_s << u":/icons/warning"_s;
        QTest::newRow("error") << mkError << u"Error"_s << u":/icons/error"_s;
        QTest::newRow("information") << mkInformation << u"Information"_s << u":/icons/information"_s;
        QTest::newRow("confirmation is titled Confirm")
            << mkConfirmation << u"Confirm"_s << u":/icons/confirmation"_s;
        QTest::newRow("custom: application title, no icon") << mkCustom << programTitle << QString();
    }
    // The callback closes the dialog with Return, which presses the only button, so mrOk also
    // shows that the key reached it. An empty icon column means that there must be no icon label
    // at all.
    void titleAndIconPerKind()
    {
        QFETCH(TMessageKind, kind);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QCOMPARE(messageTitle(kind), title);
        QString shownTitle;
        QImage shownIcon;
        bool hasIcon = false;
        m_modal.whenShown([&](QDialog *dialog) {
            shownTitle = dialog->windowTitle();
            if (auto *label = dialog->findChild<QLabel *>(u"icon"_s)) {
                hasIcon = true;
                shownIcon = label->pixmap().toImage();
            }
            pressKeys(dialog, QKeySequence(Qt::Key_Return));
        });
        QCOMPARE(MessageDlg(u"Message"_s, kind, {dbOK}, 0), mrOk);
        // Without this check a dialog that never appeared would show up only as wrong titles
        // further down.
        QVERIFY(m_modal.seen());
        QCOMPARE(shownTitle, title);
        QCOMPARE(hasIcon, !icon.isEmpty());
        if (icon.isEmpty())
            return;
        // The bitmap where the icon is shown at its own size; at any other, the drawing of the
        // same picture rendered at that size, not the bitmap stretched.
        const int side = measures().icon;
        // At 96 pixels per inch the side is 32 and the bitmap is read; at twice the text height it
        // would be 64 and the drawing is rendered at that size.
        QImageReader picture(side == 32 ? icon + u".xpm"_s : icon + u".svg"_s);
        picture.setScaledSize(QSize(side, side));
        const QImage expected = picture.read();
        // A picture that cannot be read is reported with the reader's own message, before the
        // comparison turns it into a puzzling mismatch.
        QVERIFY2(!expected.isNull(), qPrintable(picture.errorString()));
        // QImage compares formats as well as pixels, so both pictures are brought to the same
        // format first.
        QCOMPARE(shownIcon.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }

    void customTitleWithoutApplicationIsEmpty()
    {
        m_application.reset();
        QCOMPARE(messageTitle(mkCustom), QString());
        // The tests that follow need an application again, among them the row that expects its
        // title on a custom message.
        newApplication();
    }

    void showMessageTakesTheCallersTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<TMessageKind>("iconKind");
        QTest::newRow("the application's error box") << programTitle << mkError;
        QTest::newRow("own title, no icon") << u"Backup"_s << mkCustom;
    }
    // With showMessage the kind chooses only the icon. In the first row the error icon comes with
    // the program's title, where MessageDlg would have put "Error".
    void showMessageTakesTheCallersTitle()
    {
        QFETCH(QString, title);
        QFETCH(TMessageKind, iconKind);
        QString shownTitle;
        bool hasIcon = false;
        m_modal.whenShown([&](QDialog *dialog) {
            shownTitle = dialog->windowTitle();
            hasIcon = dialog->findChild<QLabel *>(u"icon"_s) != nullptr;
            pressKeys(dialog, QKeySequence(Qt::Key_Return));
        });
        QCOMPARE(showMessage(u"Disk full."_s, title, iconKind, {dbOK}), mrOk);
        QCOMPARE(shownTitle, title);
        QCOMPARE(hasIcon, iconKind != mkCustom);
    }

    void windowIsFixedModalCentredAndActive()
    {
        Qt::WindowFlags flags;
        QSize minimum, maximum, size;
        Qt::WindowModality modality = Qt::NonModal;
        QRect frame;
        bool active = false;
        m_modal.whenShown([&](QDialog *dialog) {
            flags = dialog->windowFlags();
            minimum = dialog->minimumSize();
            maximum = dialog->maximumSize();
            size = dialog->size();
            modality = dialog->windowModality();
            frame = dialog->frameGeometry();
            active = dialog->isActiveWindow();
            pressKeys(dialog, QKeySequence(Qt::Key_Return));
        });
        QCOMPARE(MessageDlg(u"Centred."_s, mkInformation, {dbOK}, 0), mrOk);
        // The window type is a value within the flags, not a single bit, so it is masked out and
        // compared whole.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        for (const Qt::WindowType hint : {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint})
            QVERIFY(flags.testFlag(hint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // A least and a greatest size equal to the actual one are what keep the user from resizing
        // the window.
        QCOMPARE(minimum, size);
        QCOMPARE(maximum, size);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(active);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Both halves are rounded on their own. With a screen 1280 wide and a frame 193 wide that
        // gives 640 - 96 = 544, where (1280 - 193) / 2 would give 543. The centre is that of the
        // whole screen, not of the work area.
        QCOMPARE(frame.x(), screen.x() + screen.width() / 2 - frame.width() / 2);
        QCOMPARE(frame.y(), screen.y() + screen.height() / 2 - frame.height() / 2);
    }

    void layoutFollowsTheFontMetrics_data()
    {
        QTest::addColumn<TMessageKind>("kind");
        QTest::addColumn<TDialogButtons>("buttons");
        QTest::addColumn<QString>("text");
        QTest::newRow("no buttons, warning") << mkWarning << TDialogButtons() << u"Nothing to press here."_s;
        QTest::newRow("ok, information") << mkInformation << TDialogButtons{dbOK} << u"The file was saved."_s;
        QTest::newRow("all nine, error") << mkError << allNine << u"Choose."_s;
        QTest::newRow("empty text, yes+no, confirmation") << mkConfirmation << TDialogButtons{dbYes, dbNo} << QString();
        QTest::newRow("empty text, no buttons, custom: the least width") << mkCustom << TDialogButtons() << QString();
        QTest::newRow("long word beside an icon") << mkError << TDialogButtons{dbOK} << QString(70, u'M');
        QTest::newRow("one word, one button: the least width, band 32 high")
            << mkInformation << TDialogButtons{dbOK} << u"Hi"_s;
        QTest::newRow("wrapped paragraph, yes+no+cancel, custom")
            << mkCustom << TDialogButtons{dbYes, dbNo, dbCancel}
            << u"The message is long enough to be wrapped onto several lines, because it is wider "
               "than half of the screen on which the dialog is shown to the user."_s;
        QTest::newRow("two lines with a tab, abort+retry+ignore") << mkWarning
            << TDialogButtons{dbAbort, dbRetry, dbIgnore} << u"Drive A:\tnot ready\r\nRetry?"_s;
        QTest::newRow("forty lines, ok") << mkInformation << TDialogButtons{dbOK}
                                         << QStringList(40, u"A line of its own."_s).join(u"\r\n"_s);
    }
    // Where the dialog the rules give fits the work area, it is exactly that dialog; only at
    // least 180 pixels wide at 96 pixels per inch, with the buttons centred in that width.
    void layoutFollowsTheFontMetrics()
    {
        QFETCH(TMessageKind, kind);
        QFETCH(TDialogButtons, buttons);
        QFETCH(QString, text);

        const Measures m = measures();
        // The dialog turns line breaks into single LFs before it measures, so the expected block
        // is measured on such a text too.
        const QSize block = textBlock(QString(text).replace(u"\r\n"_s, u"\n"_s));
        const bool hasIcon = kind != mkCustom;
        // The band is the icon, its gap and the text side by side. For a text 115 wide it is 32 +
        // 18 + 115 = 165, and with an icon the band is at least as high as the icon.
        const int bandWidth = block.width() + (hasIcon ? m.icon + m.iconGap : 0);
        const int bandHeight = hasIcon ? std::max(block.height(), m.icon) : block.height();
        const int count = int(buttonNames(buttons).size());
        // A row of n buttons has n - 1 spaces between them. With no buttons that formula would
        // give minus one space, so the width is set to 0.
        const int rowWidth = count ? count * m.buttonWidth + (count - 1) * m.buttonSpacing : 0;
        // For the text 115 wide with one button this gives 165 + 28 = 193 by 32 + 25 + 18 + 28 =
        // 103. The height of the button row is counted even when there are no buttons.
        const QSize rules(std::max(bandWidth, rowWidth) + 2 * m.hMargin,
                          bandHeight + m.buttonHeight + m.buttonsGap + 2 * m.vMargin);
        if (rules.width() > m.room.width() || rules.height() > m.room.height())
            QSKIP("the rules' dialog does not fit this screen: dialogFitsTheWorkArea has it");
        // The least width applies after the check for room and touches only the width. It moves
        // the buttons, which are centred in the final client width, but not the icon or the text.
        const QSize client(std::max(rules.width(), m.leastWidth), rules.height());

        const Layout shown = layoutShown(text, kind, buttons);
        QCOMPARE(shown.client, client);
        QCOMPARE(shown.icon, hasIcon ? QRect(m.hMargin, m.vMargin, m.icon, m.icon) : QRect());
        // With an icon the left edge comes to margin + icon + gap, 14 + 32 + 18 = 64; without one
        // it is just the margin.
        QCOMPARE(shown.text, QRect(bandWidth - block.width() + m.hMargin, m.vMargin, block.width(), block.height()));
        QVERIFY(!shown.scrolls);
        QCOMPARE(shown.buttonCount, count);
        QCOMPARE(shown.buttons.size(), count);
        // One button in a client area 193 wide starts at (193 - 88) / 2 = 52. In the least width
        // of 180 it starts at 46.
        int left = (client.width() - rowWidth) / 2;
        for (int i = 0; i < count; ++i, left += m.buttonWidth + m.buttonSpacing)
            QCOMPARE(shown.buttons[i],
                     QRect(left, bandHeight + m.vMargin + m.buttonsGap, m.buttonWidth, m.buttonHeight));
    }

    // The same rules in pixels, for the message font at 96 pixels per inch (initTestCase
    // checks it): a letter 7 pixels wide on average and a text 14 high, so margins of 14,
    // buttons of 88 by 25 spaced 7 apart, and a text 18 right of its 32-pixel icon.
    void layoutInPixels_data()
    {
        QTest::addColumn<TMessageKind>("kind");
        QTest::addColumn<TDialogButtons>("buttons");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QRect>("textBlock");
        QTest::addColumn<QList<QRect>>("buttonRects");
        const QRect icon(14, 14, 32, 32);
        // Expected button rectangles, 95 apart: a width of 88 and a space of 7.
        const auto row = [](int count, int left, int top) {
            QList<QRect> rects;
            for (int i = 0; i < count; ++i)
                rects << QRect(left + i * 95, top, 88, 25);
            return rects;
        };
        QTest::newRow("ok, information") << mkInformation << TDialogButtons{dbOK} << u"The file was saved."_s
                                         << QSize(193, 103) << icon << QRect(64, 14, 115, 14) << row(1, 52, 64);
        QTest::newRow("empty text, yes+no, confirmation") << mkConfirmation << TDialogButtons{dbYes, dbNo} << QString()
                                                          << QSize(211, 103) << icon << QRect(64, 14, 0, 0)
                                                          << row(2, 14, 64);
        // Nine buttons and eight spaces make 792 + 56 = 848, and the two margins bring the width
        // to 876. Here the row of buttons decides the width, not the text.
        QTest::newRow("all nine, error") << mkError << allNine << u"Choose."_s << QSize(876, 103) << icon
                                         << QRect(64, 14, 49, 14) << row(9, 14, 64);
        QTest::newRow("one word, one button: the least width") << mkInformation << TDialogButtons{dbOK} << u"Hi"_s
                                                               << QSize(180, 103) << icon << QRect(64, 14, 13, 14)
                                                               << row(1, 46, 64);
        // The margins alone would be 28 wide, so the least width applies. The height of 71 is 25 +
        // 18 + 28: the empty button row keeps its place.
        QTest::newRow("no text, no buttons, custom: the least width")
            << mkCustom << TDialogButtons() << QString() << QSize(180, 71) << QRect() << QRect(14, 14, 0, 0)
            << QList<QRect>();
        // The text is two lines high and there is no icon, so the buttons start at 14 + 28 + 18 =
        // 60. The row is 3 * 88 + 2 * 7 = 278 wide and begins at (661 - 278) / 2 = 191, rounded
        // down.
        QTest::newRow("wrapped paragraph, yes+no+cancel, custom")
            << mkCustom << TDialogButtons{dbYes, dbNo, dbCancel}
            << u"The message is long enough to be wrapped onto several lines, because it is wider "
               "than half of the screen on which the dialog is shown to the user."_s
            << QSize(661, 99) << QRect() << QRect(14, 14, 633, 28) << row(3, 191, 60);
    }
    void layoutInPixels()
    {
        QFETCH(TMessageKind, kind);
        QFETCH(TDialogButtons, buttons);
        QFETCH(QString, text);
        if (!m_messageFontAt96)
            QSKIP("the pixels are those of the message font at 96 pixels per inch");
        const Layout shown = layoutShown(text, kind, buttons);
        QTEST(shown.client, "client");
        QTEST(shown.icon, "icon");
        QTEST(shown.text, "textBlock");
        QTEST(shown.buttons, "buttonRects");
    }

    void dialogFitsTheWorkArea_data()
    {
        QTest::addColumn<TMessageKind>("kind");
        QTest::addColumn<TDialogButtons>("buttons");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines"); // that the text takes, where known; the scroll bar covers them
        QTest::newRow("all nine, error") << mkError << allNine << u"Choose."_s << 1;
        QTest::newRow("all eleven, custom") << mkCustom << TDialogButtons::fromValue(0x7ff) << u"Choose."_s << 1;
        QTest::newRow("a hundred lines, yes+no") << mkWarning << TDialogButtons{dbYes, dbNo}
                                                 << QStringList(100, u"Line"_s).join(u"\r\n"_s) << 100;
        // At 14 pixels a line this text is 280,000 pixels high, so it can only be shown by
        // scrolling.
        QTest::newRow("20 000 short lines, all nine") << mkInformation << allNine
                                                       << QStringList(20000, u"a short line"_s).join(u'\n') << 20000;
        // How many lines a broken word takes depends on the width of the work area, so the count
        // is left open with -1 and the exact height is not checked.
        QTest::newRow("a word wider than the screen, ok") << mkError << TDialogButtons{dbOK} << QString(300, u'W') << -1;
        QTest::newRow("a 200 000-character word, ok") << mkError << TDialogButtons{dbOK} << QString(200000, u'M') << -1;
        QTest::newRow("a long paragraph of words, no buttons")
            << mkCustom << TDialogButtons() << QStringList(30000, u"word"_s).join(u' ') << -1;
    }
    // Every dialog lies within the work area: its buttons, in their order, on as few rows as
    // hold them, each row centred; a word wider than the work area broken; a text too tall
    // scrolled, the buttons below it keeping the keyboard.
    void dialogFitsTheWorkArea()
    {
        QFETCH(TMessageKind, kind);
        QFETCH(TDialogButtons, buttons);
        QFETCH(QString, text);
        QFETCH(int, lines);

        const Measures m = measures();
        const QStringList names = buttonNames(buttons);
        const int count = int(names.size());
        QSize client;
        QRect textArea, barArea;
        QList<QRect> shown;
        int barRange = -1;
        // These starting values are the failing ones: if the callback leaves early, focusable
        // stays true and the check after the call fails.
        bool focusable = true;
        QStringList focused;
        int scrolledBy = 0;
        m_modal.whenShown([&](QDialog *dialog) {
            client = dialog->size();
            auto *message = dialog->findChild<QLabel *>(u"message"_s);
            // A failed QVERIFY leaves only the callback. The test goes on after MessageDlg with
            // the values gathered so far, and the failure stays recorded.
            QVERIFY(message);
            textArea = message->geometry();
            for (const QString &name : names)
                shown << button(dialog, name)->geometry();
            QScrollBar *bar = dialog->findChild<QScrollBar *>();
            // Neither the text nor the scroll bar may take the focus, or Tab would stop at
            // something that is not a button.
            focusable = message->focusPolicy() != Qt::NoFocus || (bar && bar->focusPolicy() != Qt::NoFocus);
            if (bar) {
                barArea = bar->geometry();
                // A scroll bar's maximum is the last position at which a full page still fits, so
                // maximum plus page step is the height of the whole text.
                barRange = bar->maximum() + bar->pageStep();
                // The keys that scroll leave the focus where it is.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_PageDown);
                scrolledBy = bar->value();
            }
            // Runs one time more than there are buttons, noting the focus before each Tab. The
            // extra entry must be the first button again, which shows that Tab wraps round.
            for (int i = 0; i <= count; ++i) {
                QWidget *focus = QApplication::focusWidget();
                focused << (focus ? focus->objectName() : QString());
                QTest::keyClick(focus ? focus : dialog, Qt::Key_Tab);
            }
        });
        QCOMPARE(MessageDlg(text, kind, buttons, 0), stayedOpen);

        QVERIFY2(client.width() <= m.room.width() && client.height() <= m.room.height(),
                 qPrintable(u"%1x%2"_s.arg(client.width()).arg(client.height())));
        const QRect inside(QPoint(0, 0), client);
        QVERIFY(inside.contains(textArea));
        QVERIFY(!focusable);
        // The buttons in their order, row after row, the rows as few as hold them and sharing
        // them out evenly, each row in the middle.
        const int inRow = std::max(1, (m.room.width() - 2 * m.hMargin + m.buttonSpacing) / (m.buttonWidth + m.buttonSpacing));
        // inRow follows from n widths and n - 1 spaces having to fit between the margins. With 800
        // pixels it is (800 - 28 + 7) / 95 = 8, so nine buttons need (9 + 7) / 8 = 2 rows. It is
        // kept at 1 or more, which also keeps this division from being by zero.
        const int rows = count ? (count + inRow - 1) / inRow : 0;
        QList<QList<QRect>> byRow;
        for (const QRect &r : std::as_const(shown)) {
            QVERIFY(inside.contains(r));
            QCOMPARE(r.size(), QSize(m.buttonWidth, m.buttonHeight));
            // A different y starts a new row. Within a row each button must stand exactly one
            // space after its neighbour; QRect::right() is the last pixel inside, hence the + 1.
            if (byRow.isEmpty() || byRow.back().front().y() != r.y())
                byRow.append(QList<QRect>());
            else
                QCOMPARE(r.x(), byRow.back().back().right() + 1 + m.buttonSpacing);
            byRow.back() << r;
        }
        QCOMPARE(int(byRow.size()), rows);
        for (int row = 0; row < rows; ++row) {
            QVERIFY(row == 0 || byRow[row].front().y() > byRow[row - 1].front().y());
            // Rows may differ by one button at most, and the first is never the shorter one:
            // eleven buttons on two rows are 6 and 5, not 10 and 1.
            QVERIFY(byRow[row].size() <= byRow[0].size() && byRow[row].size() >= byRow[0].size() - 1);
            const int width = byRow[row].back().right() + 1 - byRow[row].front().x();
            // Each row is centred by its own width, so a shorter row starts further right than the
            // one above it.
            QCOMPARE(byRow[row].front().x(), (client.width() - width) / 2);
        }
        if (count)
            QVERIFY(byRow[0].front().top() > textArea.bottom());
        // Tab goes round the buttons and nothing else.
        QCOMPARE(focused.size(), count + 1);
        for (int i = 0; i < count; ++i)
            QCOMPARE(focused[i], names[i]);
        if (count)
            QCOMPARE(focused.back(), names.front());
        // A text taller than its block scrolls over the whole of it.
        if (barArea.isValid()) {
            QVERIFY(inside.contains(barArea));
            QCOMPARE(barArea.height(), textArea.height());
            QVERIFY(barArea.left() > textArea.right());
            QVERIFY(scrolledBy > 0);
            // Where the number of lines is known, the range must be exactly that many line
            // heights, for 100 lines of 14 pixels 1400. Anything less would leave the end of the
            // text out of reach.
            if (lines > 0)
                QCOMPARE(barRange, blockHeight(1) * lines);
        } else {
            // Without a scroll bar the whole text has to be visible, so the text area must have
            // the full height of its lines.
            QVERIFY(lines < 0 || textArea.height() == blockHeight(lines));
        }
    }

    // A text far taller than the screen is laid out as it is scrolled to: paging to its end
    // shows all of it, after which the scroll range is exactly the text's height, and going
    // back shows its top as first drawn.
    void scrolledTextCoversTheWholeText()
    {
        QStringList paragraphs;
        // The paragraphs have 1, 13, 25 and so on up to 73 words and then start over. Some
        // therefore take one line and others several, and the height cannot be guessed from the
        // number of paragraphs.
        for (int i = 0; i < 400; ++i)
            paragraphs << (u"Paragraph %1: "_s.arg(i) + QStringList(i % 7 * 12 + 1, u"words"_s).join(u' '));
        const QString text = paragraphs.join(u'\n');
        int pages = 0;
        // The two values differ at the start, so the comparison after the call fails if the
        // callback returned before measuring.
        int range = -1, expected = -2;
        QImage first, again;
        m_modal.whenShown([&](QDialog *dialog) {
            auto *message = dialog->findChild<QLabel *>(u"message"_s);
            QScrollBar *bar = dialog->findChild<QScrollBar *>();
            QVERIFY(message && bar);
            first = message->grab().toImage();
            // From the top down a page at a time, as the keyboard does it.
            while (bar->value() < bar->maximum() && pages < 10000) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                // The grab makes the label paint at once, and so lay out the part just scrolled
                // to. Its picture is not needed.
                message->grab();
                ++pages;
            }
            range = bar->maximum() + bar->pageStep();
            // Measured at the width the label really has, since a different width would wrap the
            // text into another number of lines.
            expected = QFontMetrics(message->font())
                           .boundingRect(QRect(0, 0, message->width(), 0), textFlags, text).height();
            // Straight back to the top, as a drag of the bar does it.
            bar->setValue(0);
            again = message->grab().toImage();
        });
        MessageDlg(text, mkInformation, {dbOK}, 0);
        QVERIFY(pages > 1);
        QCOMPARE(range, expected);
        QCOMPARE(again, first);
    }

    void textBlockWrapsAtHalfTheScreenButNeverBreaksAWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oneWord");
        // Wider than half the screen, and less wide than the screen.
        const int width = QFontMetrics(QApplication::font()).horizontalAdvance(u'M');
        // The word is about 5/4 of half the screen, some 62 percent of the whole: 800 pixels on a
        // screen 1280 wide. That is beyond the wrap width but still within the work area, where
        // words are not broken.
        QTest::newRow("a word wider than half the screen") << QString(measures().wrapWidth * 5 / 4 / width, u'M') << true;
        QTest::newRow("many short words")
            << QStringList(40, u"word"_s).join(u' ') << false;
    }
    void textBlockWrapsAtHalfTheScreenButNeverBreaksAWord()
    {
        QFETCH(QString, text);
        QFETCH(bool, oneWord);
        const Measures m = measures();
        const QFontMetrics metrics(QApplication::font());
        QSize shown;
        m_modal.whenShown([&](QDialog *dialog) {
            if (auto *message = dialog->findChild<QLabel *>(u"message"_s))
                shown = message->size();
        });
        MessageDlg(text, mkCustom, {dbOK}, 0);
        if (oneWord) {
            // First makes sure that the word really is wider than the wrap width, since otherwise
            // the row would prove nothing.
            QVERIFY(metrics.horizontalAdvance(text) > m.wrapWidth);
            QCOMPARE(shown, QSize(metrics.horizontalAdvance(text), blockHeight(1)));
        } else {
            QVERIFY(shown.width() <= m.wrapWidth);
            // The lower bound shows that lines are filled up towards the wrap width and not broken
            // early into a narrow column.
            QVERIFY(shown.width() > m.wrapWidth / 2);
            QVERIFY(shown.height() >= blockHeight(2));
        }
    }

    void keyboard_data()
    {
        QTest::addColumn<TDialogButtons>("buttons");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<TModalResult>("result");
        // Buttons appear in the order of the enumerators, so Yes is leftmost and has the focus
        // first. The rows below count their Tab and arrow steps from there.
        const TDialogButtons yesNo{dbYes, dbNo};
        const TDialogButtons yesNoCancel{dbYes, dbNo, dbCancel};

        QTest::newRow("yes+no, Enter presses the leftmost") << yesNo << QKeySequence(u"Return"_s) << mrYes;
        QTest::newRow("ok, keypad Enter") << TDialogButtons{dbOK} << QKeySequence(u"Enter"_s) << mrOk;
        QTest::newRow("yes+no, Space presses the focused") << yesNo << QKeySequence(u"Space"_s) << mrYes;
        QTest::newRow("ignore only, Enter presses Ignore")
            << TDialogButtons{dbIgnore} << QKeySequence(u"Return"_s) << mrIgnore;
        // Enter presses the focused button and not a fixed default, so after one Tab the answer is
        // No.
        QTest::newRow("yes+no, Tab then Enter") << yesNo << QKeySequence(u"Tab, Return"_s) << mrNo;
        QTest::newRow("yes+no+cancel, Tab wraps round")
            << yesNoCancel << QKeySequence(u"Tab, Tab, Tab, Return"_s) << mrYes;
        QTest::newRow("yes+no+cancel, Shift+Tab wraps back")
            << yesNoCancel << QKeySequence(u"Shift+Tab, Return"_s) << mrCancel;
        QTest::newRow("yes+no+cancel, Backtab") << yesNoCancel << QKeySequence(u"Backtab, Space"_s) << mrCancel;
        QTest::newRow("yes+no+cancel, Right, Right") << yesNoCancel << QKeySequence(u"Right, Right, Return"_s) << mrCancel;
        QTest::newRow("yes+no+cancel, Down") << yesNoCancel << QKeySequence(u"Down, Return"_s) << mrNo;
        QTest::newRow("yes+no+cancel, Left wraps back") << yesNoCancel << QKeySequence(u"Left, Return"_s) << mrCancel;
        QTest::newRow("yes+no+cancel, Up, Up") << yesNoCancel << QKeySequence(u"Up, Up, Return"_s) << mrNo;
        QTest::newRow("yes+no+cancel, Right wraps round")
            << yesNoCancel << QKeySequence(u"Right, Right, Right, Return"_s) << mrYes;

        // The rows from here show the order in which Esc looks for a button: Cancel, then No, then
        // OK. Without any of the three, Esc does nothing.
        QTest::newRow("yes+no+cancel, Esc presses Cancel") << yesNoCancel << QKeySequence(u"Esc"_s) << mrCancel;
        QTest::newRow("all nine, Esc presses Cancel") << allNine << QKeySequence(u"Esc"_s) << mrCancel;
        QTest::newRow("yes+no, Esc presses No") << yesNo << QKeySequence(u"Esc"_s) << mrNo;
        QTest::newRow("no+ok, Esc prefers No") << TDialogButtons{dbNo, dbOK} << QKeySequence(u"Esc"_s) << mrNo;
        QTest::newRow("ok, Esc presses OK") << TDialogButtons{dbOK} << QKeySequence(u"Esc"_s) << mrOk;
        QTest::newRow("ok+cancel, Esc prefers Cancel") << TDialogButtons{dbOK, dbCancel} << QKeySequence(u"Esc"_s) << mrCancel;
        QTest::newRow("retry+ignore, Esc does nothing")
            << TDialogButtons{dbRetry, dbIgnore} << QKeySequence(u"Esc"_s) << stayedOpen;
        QTest::newRow("abort+retry+ignore, Esc does nothing")
            << TDialogButtons{dbAbort, dbRetry, dbIgnore} << QKeySequence(u"Esc"_s) << stayedOpen;
        QTest::newRow("no buttons, Esc does nothing") << TDialogButtons() << QKeySequence(u"Esc"_s) << stayedOpen;
        QTest::newRow("no buttons, Enter does nothing") << TDialogButtons() << QKeySequence(u"Return"_s) << stayedOpen;

        // Esc and Enter count only without modifiers. The letters further down are less strict and
        // work with Shift or Alt, but not with Ctrl.
        QTest::newRow("yes+no+cancel, Shift+Esc ignored") << yesNoCancel << QKeySequence(u"Shift+Esc"_s) << stayedOpen;
        QTest::newRow("yes+no+cancel, Ctrl+Esc ignored") << yesNoCancel << QKeySequence(u"Ctrl+Esc"_s) << stayedOpen;
        QTest::newRow("yes+no, Shift+Enter ignored") << yesNo << QKeySequence(u"Shift+Return"_s) << stayedOpen;
        QTest::newRow("yes+no, Ctrl+Enter ignored") << yesNo << QKeySequence(u"Ctrl+Return"_s) << stayedOpen;
        QTest::newRow("yes+no, Alt+Enter ignored") << yesNo << QKeySequence(u"Alt+Return"_s) << stayedOpen;

        QTest::newRow("yes+no, letter N") << yesNo << QKeySequence(u"N"_s) << mrNo;
        QTest::newRow("yes+no, capital N") << yesNo << QKeySequence(u"Shift+N"_s) << mrNo;
        QTest::newRow("yes+no, Alt+N") << yesNo << QKeySequence(u"Alt+N"_s) << mrNo;
        QTest::newRow("yes+no, Ctrl+N ignored") << yesNo << QKeySequence(u"Ctrl+N"_s) << stayedOpen;
        QTest::newRow("yes+no, a letter of no button") << yesNo << QKeySequence(u"X, Alt+X"_s) << stayedOpen;
        // The captions "OK" and "Cancel" have no "&", so not even their first letters press them.
        QTest::newRow("ok+cancel have no letters") << TDialogButtons{dbOK, dbCancel}
                                                   << QKeySequence(u"O, C, Alt+K"_s) << stayedOpen;
        // Abort and All are both marked at the A. The one that comes first in the order gets the
        // letter, so All answers to it only when Abort is absent, as two rows below.
        QTest::newRow("abort+all, A presses Abort") << TDialogButtons{dbAbort, dbAll} << QKeySequence(u"A"_s) << mrAbort;
        QTest::newRow("all nine, Alt+A presses Abort") << allNine << QKeySequence(u"Alt+A"_s) << mrAbort;
        QTest::newRow("all only, A presses All") << TDialogButtons{dbAll} << QKeySequence(u"A"_s) << mrAll;
        QTest::newRow("retry+ignore, letter I") << TDialogButtons{dbRetry, dbIgnore} << QKeySequence(u"I"_s) << mrIgnore;
        QTest::newRow("retry+ignore, Alt+R") << TDialogButtons{dbRetry, dbIgnore} << QKeySequence(u"Alt+R"_s) << mrRetry;
        // The mark is inside the word, "N&o to All", so that it does not compete with "&No" for
        // the N. "Y&es to All" does the same with its E.
        QTest::newRow("no+no to all, O presses No to All")
            << TDialogButtons{dbNo, dbNoToAll} << QKeySequence(u"O"_s) << mrNoToAll;
        QTest::newRow("yes+yes to all, E presses Yes to All")
            << TDialogButtons{dbYes, dbYesToAll} << QKeySequence(u"E"_s) << mrYesToAll;
        // Help gives no result, so the dialog is still open after the H and the second combination
        // is sent as well.
        QTest::newRow("ok+help, H stays open") << TDialogButtons{dbOK, dbHelp} << QKeySequence(u"H, Alt+H"_s) << stayedOpen;
        QTest::newRow("ok+help, Tab to Help, Enter and Space stay open")
            << TDialogButtons{dbOK, dbHelp} << QKeySequence(u"Tab, Return, Space"_s) << stayedOpen;
        QTest::newRow("help only, Esc does nothing") << TDialogButtons{dbHelp} << QKeySequence(u"Esc"_s) << stayedOpen;
    }
    // A row expecting stayedOpen holds when none of its keys closed the dialog. The check of
    // seen() confirms that the dialog was there to receive them.
    void keyboard()
    {
        QFETCH(TDialogButtons, buttons);
        QFETCH(QKeySequence, keys);
        QFETCH(TModalResult, result);
        m_modal.whenShown([&](QDialog *dialog) { pressKeys(dialog, keys); });
        QCOMPARE(MessageDlg(u"Proceed?"_s, mkConfirmation, buttons, 0), result);
        QVERIFY(m_modal.seen());
    }

    void focusStartsLeftmostAndTheDefaultLookFollows()
    {
        QStringList focused, defaults;
        m_modal.whenShown([&](QDialog *dialog) {
            const auto record = [&] {
                QWidget *focus = QApplication::focusWidget();
                focused << (focus ? focus->objectName() : QString());
                QStringList marked;
                for (QPushButton *push : dialog->findChildren<QPushButton *>())
                    if (push->isDefault())
                        marked << push->objectName();
                // More than one default button would come out as "dbYes+dbNo", which equals no
                // expected entry, so the test also demands that there is exactly one at a time.
                defaults << marked.join(u'+');
            };
            record();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            record();
            // From No the first Shift+Tab goes back to Yes, and the second wraps round to Cancel.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            record();
        });
        MessageDlg(u"Save?"_s, mkConfirmation, {dbYes, dbNo, dbCancel}, 0);
        const QStringList expected{u"dbYes"_s, u"dbNo"_s, u"dbCancel"_s};
        QCOMPARE(focused, expected);
        QCOMPARE(defaults, expected);
    }

    void closingCancels_data()
    {
        QTest::addColumn<TDialogButtons>("buttons");
        QTest::addColumn<bool>("viaReject");
        QTest::newRow("close box, yes+no") << TDialogButtons{dbYes, dbNo} << false;
        QTest::newRow("close box, no buttons") << TDialogButtons() << false;
        QTest::newRow("close box, retry+ignore (Esc does nothing)") << TDialogButtons{dbRetry, dbIgnore} << false;
        QTest::newRow("close box, ok") << TDialogButtons{dbOK} << false;
        QTest::newRow("reject, ok") << TDialogButtons{dbOK} << true;
        QTest::newRow("reject, no buttons") << TDialogButtons() << true;
    }
    // Closing the window gives mrCancel whatever buttons there are. This differs from Esc, which
    // gives mrOk when OK is alone and does nothing with Retry and Ignore.
    void closingCancels()
    {
        QFETCH(TDialogButtons, buttons);
        QFETCH(bool, viaReject);
        m_modal.whenShown([&](QDialog *dialog) {
            if (viaReject)
                dialog->reject();
            else
                dialog->close();
        });
        QCOMPARE(MessageDlg(u"Close me."_s, mkWarning, buttons, 0), mrCancel);
    }

    void clickingHelpLeavesTheDialogOpen()
    {
        bool openAfterHelp = false;
        m_modal.whenShown([&](QDialog *dialog) {
            QPushButton *help = button(dialog, "dbHelp");
            QVERIFY(help);
            QTest::mouseClick(help, Qt::LeftButton);
            // Noted before Retry is clicked, because that click closes the dialog and supplies the
            // result.
            openAfterHelp = dialog->isVisible();
            QTest::mouseClick(button(dialog, "dbRetry"), Qt::LeftButton);
        });
        QCOMPARE(MessageDlg(u"Failed."_s, mkError, {dbRetry, dbHelp}, 0), mrRetry);
        QVERIFY(openAfterHelp);
    }

    void textIsPlainWithTheAmpersandRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("underlined");
        QTest::newRow("markup tags") << u"<b>bold</b> and <i>more</i>"_s << u"<b>bold</b> and <i>more</i>"_s << false;
        QTest::newRow("html page") << u"<html><body><p>x</p></body></html>"_s << u"<html><body><p>x</p></body></html>"_s << false;
        QTest::newRow("&& shows one &") << u"Tom && Jerry"_s << u"Tom & Jerry"_s << false;
        // The "&" here marks the l that follows it, so "lt;" stays as text. If entities were
        // decoded, a "<" would appear instead.
        QTest::newRow("&lt; underlines l, no entity") << u"a &lt; b"_s << u"a lt; b"_s << true;
        QTest::newRow("&x underlines x") << u"&Save the file"_s << u"Save the file"_s << true;
        // Brings tabs, wrapping, a blank line, a break at the end, two "&&" and two marked letters
        // into one text, since each of them can shift the place of the ones after it.
        const QString wrapped = u"&First\tcolumn and a paragraph long enough to be wrapped at words onto more "
                                "lines than one, with &&, && and a &last letter underlined.\n\n\tA tab, a blank "
                                "line before it, and a line break at the end:\n"_s;
        QTest::newRow("paragraphs wrapped, tabs, blank and last lines, letters underlined")
            << wrapped
            << u"First\tcolumn and a paragraph long enough to be wrapped at words onto more lines than one, with "
               "&, & and a last letter underlined.\n\n\tA tab, a blank line before it, and a line break at the end:\n"_s
            << true;
    }
    // Takes one grab of the label and draws two references beside it: plain has the shown text
    // without the "&" rule, and byQt has the original text with it. They differ only in the
    // underlines.
    void textIsPlainWithTheAmpersandRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, underlined);
        QString name;
        QAccessible::Role role = QAccessible::NoRole;
        QImage drawn, plain, byQt;
        m_modal.whenShown([&](QDialog *dialog) {
            auto *message = dialog->findChild<QLabel *>(u"message"_s);
            QVERIFY(message);
            name = accessibleName(message);
            if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(message))
                role = accessible->role();
            // The grab is converted to the format drawnText uses, as pictures of different formats
            // do not compare equal.
            drawn = message->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            plain = drawnText(message, shown, Qt::TextWordWrap | Qt::TextExpandTabs);
            byQt = drawnText(message, text, textFlags);
        });
        MessageDlg(text, mkInformation, {dbOK}, 0);
        QCOMPARE(name, shown);
        QCOMPARE(role, QAccessible::StaticText);
        // If the callback had left early, all three pictures would be null and equal to each
        // other. This check keeps that from passing.
        QVERIFY(!plain.isNull());
        // Drawn literally, as Qt draws a text with its mnemonic rule: exactly the shown
        // characters, wrapped where Qt wraps them, and an underline under each marked letter.
        QCOMPARE(drawn, byQt);
        // A difference from the plain drawing is expected exactly where a letter is marked. This
        // also catches an underline that is missing or one too many.
        QCOMPARE(drawn != plain, underlined);
    }

    void lineBreaksAreNormalised_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<int>("lines");
        QTest::newRow("CR LF (the memo)") << u"one\r\ntwo"_s << u"one\ntwo"_s << 2;
        QTest::newRow("LF CR (the help text)") << u"one\n\rtwo\n\rthree"_s << u"one\ntwo\nthree"_s << 3;
        QTest::newRow("lone CR") << u"one\rtwo"_s << u"one\ntwo"_s << 2;
        QTest::newRow("lone LF") << u"one\ntwo"_s << u"one\ntwo"_s << 2;
        // Read from the left as two LF CR pairs, this is two breaks and so one blank line. Taking
        // each character for a break would give four.
        QTest::newRow("LF CR LF CR: one blank line") << u"one\n\r\n\rtwo"_s << u"one\n\ntwo"_s << 3;
        QTest::newRow("CR LF CR LF: one blank line") << u"one\r\n\r\ntwo"_s << u"one\n\ntwo"_s << 3;
        QTest::newRow("CR CR: two breaks") << u"one\r\rtwo"_s << u"one\n\ntwo"_s << 3;
        // CR LF, LF CR, a lone CR and a lone LF are four breaks, hence five lines.
        QTest::newRow("mixed") << u"a\r\nb\n\rc\rd\ne"_s << u"a\nb\nc\nd\ne"_s << 5;
    }
    void lineBreaksAreNormalised()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalised);
        QFETCH(int, lines);
        QString shownText, name;
        int height = -1;
        m_modal.whenShown([&](QDialog *dialog) {
            auto *message = dialog->findChild<QLabel *>(u"message"_s);
            QVERIFY(message);
            shownText = message->text();
            height = message->height();
            name = accessibleName(message);
        });
        MessageDlg(text, mkCustom, {dbOK}, 0);
        QCOMPARE(shownText, normalised);
        QVERIFY(!name.contains(u'\r'));
        // The height shows that the breaks were also applied in the layout and not only in the
        // stored text.
        QCOMPARE(height, blockHeight(lines));
    }

    void buttonsCaptionsOrderAndAccessibleNames()
    {
        const QStringList captions{u"&Yes"_s, u"&No"_s, u"OK"_s, u"Cancel"_s, u"&Abort"_s, u"&Retry"_s,
                                   u"&Ignore"_s, u"&All"_s, u"N&o to All"_s, u"Y&es to All"_s, u"&Help"_s};
        const QStringList names{u"Yes"_s, u"No"_s, u"OK"_s, u"Cancel"_s, u"Abort"_s, u"Retry"_s,
                                u"Ignore"_s, u"All"_s, u"No to All"_s, u"Yes to All"_s, u"Help"_s};
        QStringList shownCaptions, shownNames;
        QList<QAccessible::Role> roles;
        m_modal.whenShown([&](QDialog *dialog) {
            QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            // findChildren returns the order in which the children were added, so the buttons are
            // sorted by row and then from left to right, as the user reads them. Eleven buttons
            // may need more than one row.
            std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
                return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
            });
            for (QPushButton *push : std::as_const(buttons)) {
                shownCaptions << push->text();
                shownNames << accessibleName(push);
                if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(push))
                    roles << accessible->role();
            }
        });
        MessageDlg(u"Every button."_s, mkCustom, TDialogButtons::fromValue(0x7ff), 0);
        QCOMPARE(shownCaptions, captions);
        QCOMPARE(shownNames, names);
        QCOMPARE(roles, QList<QAccessible::Role>(dialogButtonCount, QAccessible::Button));
    }

    // The delivered message holds back keys and clicks for its first second on the screen,
    // on the elapsed-time clock, which the steps move; after it every fresh press counts,
    // while a key that went down during that second counts only once let go. Steps:
    // "wait:ms", "key:sequence", "press:key" and "release:key" alone, "hold:key:ms"
    // (auto-repeat every 30 ms, then the release), "click:button", "mousepress:button" and
    // "mouserelease:button".
    void inputGuard_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<TModalResult>("result");
        const auto row = [](const char *name, bool delivered, const QStringList &steps, TModalResult result) {
            QTest::newRow(name) << delivered << steps << result;
        };
        QStringList typingOn, enterEvery300, clickEvery250;
        // Ten letters 300 ms apart bring the clock to 3000 ms. A is the letter of neither button,
        // so only the final Enter can answer the message. If every key restarted the second, that
        // Enter would come too early.
        for (int i = 0; i < 10; ++i)
            typingOn << u"key:A"_s << u"wait:300"_s;
        typingOn << u"key:Return"_s;
        // The presses at 0, 300, 600 and 900 ms are swallowed and the one at 1200 ms counts.
        for (int i = 0; i < 5; ++i)
            enterEvery300 << u"key:Return"_s << u"wait:300"_s;
        // The clicks at 0, 250, 500 and 750 ms are swallowed; the fifth, at exactly 1000 ms,
        // presses No.
        for (int i = 0; i < 6; ++i)
            clickEvery250 << u"click:dbNo"_s << u"wait:250"_s;

        row("preview: Enter at once presses Yes", false, {u"key:Return"_s}, mrYes);
        row("preview: a click at once presses No", false, {u"click:dbNo"_s}, mrNo);
        row("Enter at once is swallowed", true, {u"key:Return"_s}, stayedOpen);
        row("Esc, Alt+Y and N at once are swallowed", true, {u"key:Esc"_s, u"key:Alt+Y"_s, u"key:N"_s}, stayedOpen);
        // This row and the next fix the limit: 999 ms is still within the guard and 1000 ms is
        // already past it.
        row("Enter at 999 ms is swallowed", true, {u"wait:999"_s, u"key:Return"_s}, stayedOpen);
        row("Enter after a second on the screen presses Yes", true, {u"wait:1000"_s, u"key:Return"_s}, mrYes);
        row("typing on does not keep it deaf: Enter after the second presses Yes", true, typingOn, mrYes);
        row("Enter every 0.3 s: the first one after the second presses Yes", true, enterEvery300, mrYes);
        row("a click every 0.25 s: the first one after the second presses No", true, clickEvery250, mrNo);
        // Repeats go on until 1500 ms, so many arrive after the guard has ended. They still count
        // for nothing, because the key went down while it was up.
        row("a held Enter does not dismiss it", true, {u"hold:Return:1500"_s}, stayedOpen);
        row("after a held Enter, a fresh Enter presses Yes", true, {u"hold:Return:1500"_s, u"key:Return"_s}, mrYes);
        row("Enter pressed in the first second and let go after it presses nothing", true,
            {u"press:Return"_s, u"wait:1000"_s, u"release:Return"_s}, stayedOpen);
        row("a click on Yes at once is swallowed", true, {u"click:dbYes"_s}, stayedOpen);
        row("a click on No after a second presses it", true, {u"wait:1000"_s, u"click:dbNo"_s}, mrNo);
        // The press falls into the guard and the release after it. A button reacts on release, so
        // the press must have been held back for this to give nothing.
        row("a click held across the second presses nothing", true,
            {u"mousepress:dbNo"_s, u"wait:1000"_s, u"mouserelease:dbNo"_s}, stayedOpen);
        row("Space pressed during the guard, released after it, presses nothing", true,
            {u"press:Space"_s, u"wait:1000"_s, u"release:Space"_s}, stayedOpen);
        // If Tab had moved the focus during the guard, the later Enter would have pressed No.
        row("Tab during the guard moves nothing: the focus stays on Yes", true,
            {u"key:Tab"_s, u"wait:1000"_s, u"key:Return"_s}, mrYes);
    }
    // Carries out the steps on the open dialog. The clock stands at 0 until a "wait" or a "hold"
    // moves it, so the outcome does not depend on how fast the test runs.
    void inputGuard()
    {
        QFETCH(bool, delivered);
        QFETCH(QStringList, steps);
        QFETCH(TModalResult, result);
        qint64 elapsed = 0;
        // Only the elapsed-time clock is replaced; the wall clock stays real. The replacement
        // comes before the dialog is made, so the guard counts from 0 on it.
        clock::ScopedSource source(QDateTime::currentDateTime, [&] { return elapsed; });
        m_modal.whenShown([&](QDialog *dialog) {
            // The guard's second is counted from the moment the message is on the screen, so no
            // step may move the clock before that.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            for (const QString &step : steps) {
                // The repeating rows hold more steps than are needed, and those left over must not
                // go to a dialog that has already closed.
                if (!dialog->isVisible())
                    break;
                const QStringList parts = step.split(u':');
                // Looked up anew for every step, since an earlier one may have moved the focus.
                QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
                const QKeyCombination key =
                    parts.size() > 1 ? QKeySequence::fromString(parts[1])[0] : QKeyCombination();
                if (parts[0] == u"wait") {
                    elapsed += parts[1].toLongLong();
                } else if (parts[0] == u"key") {
                    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
                } else if (parts[0] == u"press") {
                    QTest::keyPress(focus, key.key());
                } else if (parts[0] == u"release") {
                    QTest::keyRelease(focus, key.key());
                } else if (parts[0] == u"hold") {
                    QTest::keyPress(focus, key.key());
                    // A hold of 1500 ms sends 50 repeats, 30 ms apart. The events are made by hand
                    // because their last argument marks them as auto-repeat, which tells a held
                    // key from fresh presses.
                    for (qint64 held = 30; held <= parts[2].toLongLong(); held += 30) {
                        elapsed += 30;
                        QKeyEvent repeat(QEvent::KeyPress, key.key(), Qt::NoModifier, QString(), true);
                        QApplication::sendEvent(focus, &repeat);
                    }
                    QTest::keyRelease(focus, key.key());
                } else if (parts[0] == u"click") {
                    QPushButton *target = button(dialog, qPrintable(parts[1]));
                    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                } else if (parts[0] == u"mousepress") {
                    QPushButton *target = button(dialog, qPrintable(parts[1]));
                    QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
                } else if (parts[0] == u"mouserelease") {
                    QPushButton *target = button(dialog, qPrintable(parts[1]));
                    QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().center());
                }
                // Lets timers and posted events run between two steps, so that the dialog can
                // react to the time that has just passed.
                QCoreApplication::processEvents();
            }
        });
        const QString text = u"Stand up and stretch"_s;
        const TDialogButtons buttons{dbYes, dbNo};
        // MessageDlg has no guard, so the preview rows send the same steps to it and are answered
        // at once.
        const TModalResult shown =
            delivered ? DeliveredMessage(text, mkWarning, buttons, 0).showModal() : MessageDlg(text, mkWarning, buttons, 0);
        QVERIFY(m_modal.seen());
        QCOMPARE(shown, result);
    }

    void closeBoxWorksDuringTheGuard()
    {
        // The clock stays at 0 for good, so the guard never ends and only the close box can finish
        // the dialog.
        clock::ScopedSource source(QDateTime::currentDateTime, [] { return qint64(0); });
        m_modal.whenShown([](QDialog *dialog) { dialog->close(); });
        QCOMPARE(DeliveredMessage(u"Now."_s, mkError, {dbOK}, 0).showModal(), mrCancel);
        QVERIFY(m_modal.seen());
    }

    // While the guard is up the buttons look out of use; once it is down they look as any
    // message's do, without a key or click to wake them.
    void guardedButtonsLookOutOfUse()
    {
        const auto leftmost = [](QDialog *dialog) {
            return button(dialog, "dbYes")->grab().toImage();
        };
        QImage normal, guarded, after;
        // An unguarded message with the same text and buttons supplies the picture of a normal
        // button. The later pictures must differ from it and then equal it.
        m_modal.whenShown([&](QDialog *dialog) { normal = leftmost(dialog); });
        MessageDlg(u"Look."_s, mkWarning, {dbYes, dbNo}, 0);
        qint64 elapsed = 0;
        clock::ScopedSource source(QDateTime::currentDateTime, [&] { return elapsed; });
        m_modal.whenShown([&](QDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCoreApplication::processEvents();
            guarded = leftmost(dialog);
            elapsed = 1000;
            // Nothing is sent to the dialog here. Events are only processed, for up to five
            // seconds, until the button's picture changes, so the dialog has to notice the end of
            // the guard by itself.
            QTRY_VERIFY_WITH_TIMEOUT(leftmost(dialog) != guarded, 5000);
            after = leftmost(dialog);
        });
        DeliveredMessage(u"Look."_s, mkWarning, {dbYes, dbNo}, 0).showModal();
        QVERIFY(!normal.isNull());
        QVERIFY(guarded != normal);
        QCOMPARE(after, normal);
    }

    // Ctrl+C puts the message on the clipboard as it is shown, and leaves it open.
    void copiesItselfOnCtrlC_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TMessageKind>("kind");
        QTest::addColumn<TDialogButtons>("buttons");
        QTest::addColumn<QString>("copied");
        // The line that separates the title, the text and the captions. Each caption is followed
        // by three spaces, the last one included, and an empty part still leaves its line.
        const QString rule = u"---------------------------\n"_s;
        QTest::newRow("warning with Yes and No")
            << u"Backup at noon\r\nSave your work"_s << mkWarning << TDialogButtons{dbYes, dbNo}
            << rule + u"Warning\n"_s + rule + u"Backup at noon\nSave your work\n"_s + rule + u"Yes   No   \n"_s + rule;
        QTest::newRow("ampersands as the dialog shows them")
            << u"Tom && Jerry &now"_s << mkInformation << TDialogButtons{dbOK}
            << rule + u"Information\n"_s + rule + u"Tom & Jerry now\n"_s + rule + u"OK   \n"_s + rule;
        QTest::newRow("no text, no buttons, the custom kind")
            << QString() << mkCustom << TDialogButtons()
            << rule + programTitle + u"\n"_s + rule + u"\n"_s + rule + u"\n"_s + rule;
        QTest::newRow("every button, accelerators dropped")
            << u"x"_s << mkError << TDialogButtons::fromValue(0x7ff)
            << rule + u"Error\n"_s + rule + u"x\n"_s + rule
                   + u"Yes   No   OK   Cancel   Abort   Retry   Ignore   All   No to All   Yes to All   Help   \n"_s + rule;
    }
    void copiesItselfOnCtrlC()
    {
        QFETCH(QString, text);
        QFETCH(TMessageKind, kind);
        QFETCH(TDialogButtons, buttons);
        QFETCH(QString, copied);
        // Emptied before each row, or the copy left by an earlier message could hide one that did
        // not take place.
        QGuiApplication::clipboard()->clear();
        bool stayedOpenAfterCopy = false;
        m_modal.whenShown([&](QDialog *dialog) {
            // The row without buttons may have no focused widget, and the dialog itself must then
            // handle Ctrl+C.
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
            stayedOpenAfterCopy = dialog->isVisible();
        });
        QCOMPARE(MessageDlg(text, kind, buttons, 0), stayedOpen);
        QVERIFY(stayedOpenAfterCopy);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    void ctrlCWaitsForTheGuard()
    {
        qint64 elapsed = 0;
        clock::ScopedSource source(QDateTime::currentDateTime, [&] { return elapsed; });
        QGuiApplication::clipboard()->clear();
        QString duringGuard;
        m_modal.whenShown([&](QDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            duringGuard = QGuiApplication::clipboard()->text();
            // Moves the clock to the end of the guard. The first Ctrl+C was released again during
            // it, so the next one is a fresh press and must copy.
            elapsed += 1000;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        });
        DeliveredMessage(u"Later."_s, mkInformation, {dbOK}, 0).showModal();
        QCOMPARE(duringGuard, QString());
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"Later."_s));
    }

    // To a screen reader every message is an alert titled with its kind, holding its text
    // once: Orca speaks an alert's title, the labels inside it, its description and the
    // focused button as its window comes up, so a description repeating the text would have
    // it read twice (what Orca says is checked by the end-to-end Orca test).
    void exposedAsAnAlert_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::newRow("preview") << false;
        QTest::newRow("delivered, during its guard") << true;
    }
    void exposedAsAnAlert()
    {
        QFETCH(bool, delivered);
        QAccessible::Role role = QAccessible::NoRole;
        QString name, description;
        QStringList texts;
        m_modal.whenShown([&](QDialog *dialog) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(dialog);
            role = accessible->role();
            name = accessible->text(QAccessible::Name);
            description = accessible->text(QAccessible::Description);
            // Collects every static text among the dialog's children. The comparison with a list
            // of one entry then shows that the message is there once and that the icon is not
            // exposed as a further text.
            for (int i = 0; i < accessible->childCount(); ++i) {
                if (QAccessibleInterface *child = accessible->child(i); child->role() == QAccessible::StaticText)
                    texts << child->text(QAccessible::Name);
            }
        });
        const QString text = u"Tom && Jerry\r\nnow"_s;
        if (delivered)
            DeliveredMessage(text, mkWarning, {dbOK}, 0).showModal();
        else
            MessageDlg(text, mkWarning, {dbOK}, 0);
        QVERIFY(m_modal.seen());
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(name, u"Warning"_s);
        // An empty description is the rule here, not a gap: a repeated text would be read out a
        // second time.
        QCOMPARE(description, QString());
        QCOMPARE(texts, QStringList{u"Tom & Jerry\nnow"_s});
    }

    void aPendingTerminationCancelsWithoutShowing()
    {
        newApplication();
        m_application->terminate();
        ShowCounter<QDialog> shows;
        // A filter on the application object sees the events of every object, so a dialog that
        // appears only for a moment is counted as well.
        qApp->installEventFilter(&shows);
        QCOMPARE(MessageDlg(u"Too late."_s, mkWarning, {dbOK}, 0), mrCancel);
        QCOMPARE(showMessage(u"Too late."_s, programTitle, mkError, {dbOK}), mrCancel);
        qApp->removeEventFilter(&shows);
        QCOMPARE(shows.count, 0);
        // The termination request stays with the old application and would cancel every dialog of
        // the tests that follow.
        newApplication();
    }

    void terminationClosesTheOpenDialog()
    {
        newApplication();
        bool openBefore = false;
        // The request is made from inside the dialog's own modal loop, so the dialog has to close
        // itself and the blocked call returns mrCancel, although the set has no Cancel button.
        m_modal.whenShown([&](QDialog *dialog) {
            openBefore = dialog->isVisible();
            m_application->terminate();
        });
        QCOMPARE(MessageDlg(u"Waiting."_s, mkInformation, {dbYes, dbNo}, 0), mrCancel);
        QVERIFY(openBefore);
        newApplication();
    }
};

// These tests need a full QApplication, for widgets, fonts and the clipboard, and this macro
// creates it before any slot runs.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
