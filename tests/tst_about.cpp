// The About window: its controls, the keyboard, its release after closing, the screen
// cursor over its links, the targets the links hand to the desktop, the credits notice and
// the program's version record.

#include "forms/about/about.h"
#include "forms/main/main.h"
#include "platform/lifetime/application.h"
#include "platform/windows/program.h"
#include "platform/message/dialogs.h"
#include "platform/windows/screen.h"
#include "platform/lifetime/shell.h"
#include "resources/version.h"

#include "modal.h"
#include "program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// Made by the linker around the section that holds the version record.
extern "C" const char __start_quorvel_version[];
// The address just past the section's last byte, so that stop minus start is its length. Both
// symbols are declared as arrays because their address is what matters: as pointers they would be
// read from the section's own bytes.
extern "C" const char __stop_quorvel_version[];

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// These values are checked in several places: the version record, the table of controls and the
// link targets. The e-mail addresses stand without "mailto:", which linksOpenTheirTargets_data
// puts before them.
const QString authorEmail = u"vantrel@example.com"_s;
const QString companyWebSite = u"https://tarnwick.example.com/"_s;
const QString siteWebPage = u"https://quelmar.example/"_s;
const QString siteEmail = u"info@quelmar.example"_s;
const QString rightsLine = u"Copyright 2026 Vantrel"_s;
// A point of the window's own background, clear of every control.
const QPoint background(20, 150);

// The version record as the program file carries it.
QMap<QString, QString> sectionEntries(QStringList *order = nullptr)
{
    // A QMap sorts its keys, so the order of the section is lost in it; a caller that needs the
    // order passes `order`. A malformed section gives a map with the one key "<malformed>", whose
    // value tells what was wrong.
    QMap<QString, QString> entries;
    // The explicit length keeps the NULs between entries; read as a C string, the section would
    // end at the first of them.
    const QByteArray bytes(__start_quorvel_version, __stop_quorvel_version - __start_quorvel_version);
    if (!bytes.endsWith('\0'))
        return {{u"<malformed>"_s, u"the last entry is not NUL-terminated"_s}};
    // The last NUL is dropped first, or split would add an empty entry at the end: "A=1\0B=2\0"
    // gives "A=1" and "B=2". Two NULs in a row still give an empty entry, which is refused below.
    for (const QByteArray &entry : bytes.chopped(1).split('\0')) {
        // The first '=' ends the key, so a value may hold more of them. With no '=' the index is
        // -1 and with an empty key it is 0; both are refused, and so is a repeated key, which
        // insert would let overwrite the earlier value.
        const qsizetype equals = entry.indexOf('=');
        const QString key = QString::fromUtf8(entry.left(equals));
        if (equals <= 0 || entries.contains(key))
            return {{u"<malformed>"_s, QString::fromUtf8(entry)}};
        entries.insert(key, QString::fromUtf8(entry.mid(equals + 1)));
        if (order)
            *order << key;
    }
    return entries;
}

// The version record's entries, in the order the section lists them.
QList<std::pair<QString, QString>> expectedRecord()
{
    // A list of pairs rather than a map, because versionSectionHoldsTheRecordOnly compares the
    // order too. The keys also name the rows of versionSection, so they must stay distinct.
    return {
        {u"Language"_s, u"US English"_s},
        {u"CodePage"_s, u"1252"_s},
        {u"FixedFileVersion"_s, u"3.0.0.0"_s},
        {u"FixedProductVersion"_s, u"3.0.0.0"_s},
        {u"CompanyName"_s, u"Tarnwick Software Company"_s},
        {u"FileDescription"_s, u"Created for Quelmar Web Site"_s},
        {u"FileVersion"_s, u"3.0.0.0"_s},
        {u"InternalName"_s, u"quorvel"_s},
        {u"LegalCopyright"_s, rightsLine},
        {u"LegalTrademarks"_s, u"None."_s},
        {u"OriginalFilename"_s, u"quorvel"_s},
        {u"ProductName"_s, u"Ostrelle"_s},
        {u"ProductVersion"_s, u"1.0.0.0"_s},
        {u"Author"_s, u"Vantrel"_s},
        {u"AuthorEmail"_s, authorEmail},
        {u"AuthorWebSite"_s, companyWebSite},
    };
}

// The paragraphs are kept apart because creditsNotice joins them in two ways: with plain newlines
// for what the dialog shows, and with "\n\r\n\r" for what creditsText() returns.
QStringList creditParagraphs()
{
    // The compiler and Qt of Debian 12, which the program is built with.
    return {u"This program was created by Vantrel using GCC 12.2.0 and Qt 6.4.2"_s,
            u"Click on my name behind this message to send me email. Click on my Company name to goto my Web Site."_s,
            u"Thank you for supporting Freeware Authors."_s};
}

// A move to the middle of a control, or to the window's background for an empty name, sent
// through Qt's delivery of mouse events (tracking, propagation to the parent). A leading
// "+" moves with the left button held down, as in a drag that began on that control.
void moveOver(QWidget *about, QString name)
{
    // "+Label1" becomes a drag over Label1. An empty name has no "+", so the background is reached
    // by a move without a button only.
    const bool dragging = name.startsWith(u'+');
    if (dragging)
        name.remove(0, 1);
    // Never null: control() gives the window itself for an empty name and ends the run for a name
    // it cannot find.
    QWidget *target = control(about, name);
    const QPoint local = target == about ? background : target->rect().center();
    // Makes sure that no control has come to cover the background point, where a real pointer
    // would reach that control and not the window.
    QVERIFY(target != about || !about->childAt(local));
    const Qt::MouseButtons buttons = dragging ? Qt::LeftButton : Qt::NoButton;
    // A move changes no button, so the fourth argument is NoButton and a held one goes into
    // `buttons`. That decides the delivery: with no button down, Qt hands a move only to widgets
    // that track the mouse.
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// The program's own idea of the cursor and Qt's override cursor must agree. overrideCursor() is
// null when none is set, hence the test before shape().
bool handShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return screen::cursor() == screen::crHandPoint && cursor && cursor->shape() == Qt::PointingHandCursor;
}

// Not the opposite of handShown(): with some third cursor, or with the program and Qt at odds,
// both are false. That is why cursor() asks for the one it expects instead of negating the other.
bool defaultShown()
{
    return screen::cursor() == screen::crDefault && !QGuiApplication::overrideCursor();
}

} // namespace

// One program serves the tests in turn, and only terminationClosesTheOpenWindow has to replace it.
// What can be read off a window at rest is checked on a TfrmAbout built on the stack; what needs
// the modal loop goes through openAbout, whose script stores what it saw in locals that are
// checked after the window has closed. A slot ending in _data supplies the rows for the test of
// the same name.
class TestAbout : public QObject {
    Q_OBJECT

private:
    // restart() sets m_application and m_main together; a form pointer from an earlier application
    // must not be used after it.
    std::unique_ptr<Application> m_application;
    TfrmMain *m_main = nullptr;
    ModalHelper m_modal;

    // Opens the About window with the main window's button, as the user does, runs
    // `whileOpen` on it and returns once the window has closed. A window the script left
    // open is closed with its close box.
    void openAbout(const std::function<void(TfrmAbout *)> &whileOpen)
    {
        // The wait has to be set up before the click, since click() does not return while the
        // window is open; the helper's timer then fires inside the modal loop. The script is
        // copied into the action.
        m_modal.whenShown([whileOpen](QDialog *modal) {
            auto *about = qobject_cast<TfrmAbout *>(modal);
            // A failed check here leaves only this lambda. The helper then closes the window with
            // 0, and the test function goes on after openAbout with its locals as they were.
            QVERIFY2(about, qPrintable(u"the modal window is "_s + modal->windowTitle()));
            whileOpen(about);
            // Many scripts have closed the window themselves by now. The pointer is still good
            // then, because the window is released later from the event loop, as
            // releasedAfterClosing checks.
            if (about->isVisible())
                about->close();
        });
        QPushButton *button = m_main->findChild<QPushButton *>(u"btnAbout"_s);
        QVERIFY(button);
        // Returns only when the modal loop has ended, so the locals a script captures by reference
        // outlive its run.
        button->click();
    }

    // startProgram destroys the old application before making the new one. The wait lets the main
    // window reach the screen before a test clicks its button.
    void restart()
    {
        m_main = startProgram<TfrmMain>(m_application);
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

private slots:
    void initTestCase()
    {
        restart();
    }

    // Runs before each test and each data row, so that a hand left by one row cannot decide the
    // result of the next.
    void init()
    {
        screen::setCursor(screen::crDefault);
    }

    // Runs after each test and each data row, failed ones included. The waits are dropped first:
    // the QTRY checks below run the event loop, where a leftover timer could still fire.
    void cleanup()
    {
        m_modal.reset();
        // The About window is released once its events are handled.
        QTRY_COMPARE(frmAbout, nullptr);
        // The main form and the application's window stay for the next test. The check is repeated
        // for a while, as a window may need some events handled before it is gone.
        QTRY_COMPARE(windowsLeftOpen({m_main, m_application->applicationWindow()}), QStringList());
    }

    void cleanupTestCase()
    {
        m_application.reset();
    }

    void window()
    {
        // Never run modally, so there is nothing to wait for or to close: the window goes at the
        // end of the scope, before cleanup() looks for windows left open.
        TfrmAbout about(m_main);
        QCOMPARE(about.windowTitle(), u"About Quorvel PRO"_s);
        QCOMPARE(about.size(), QSize(322, 250));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(about.windowFlags() & Qt::Dialog);
        QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The definition's "MS Sans Serif", resolved to the font standing in for it.
        QCOMPARE(about.font().family(), QFont::substitute(u"MS Sans Serif"_s));
        // pixelSize() is -1 for a font set in points, so this also checks that the size was given
        // in pixels.
        QCOMPARE(about.font().pixelSize(), 11);

        // Definition order, which is also the order accelerators are looked up in.
        QStringList order;
        // children() keeps the order of creation as long as no widget is raised or lowered. It
        // also lists objects that are not widgets, which are left out here.
        for (QObject *child : about.children())
            if (child->isWidgetType())
                order << child->objectName();
        QCOMPARE(order, (QStringList{u"Image1"_s, u"Label1"_s, u"Label9"_s, u"Label4"_s, u"Label3"_s, u"Label2"_s,
                                     u"Bevel1"_s, u"Label6"_s, u"Label5"_s, u"Edit1"_s, u"Label7"_s, u"Label8"_s,
                                     u"btnOK"_s}));

        const auto labels = about.findChildren<QLabel *>();
        // With Qt's default, AutoText, a caption that looked like markup would be shown as rich
        // text.
        for (const QLabel *label : labels)
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));

        about.show();
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // The window's frame counts, title bar included. One pixel is allowed because halving
        // whole numbers can round the two centres differently.
        QVERIFY(std::abs(about.frameGeometry().center().x() - screenCentre.x()) <= 1);
        QVERIFY(std::abs(about.frameGeometry().center().y() - screenCentre.y()) <= 1);
    }

    // The lines under the rule are centred in the window, whatever the width of their text in
    // the font standing in for the definition's; so are the picture and button at any density.
    void centredLinesShareTheWindowsMiddle()
    {
        TfrmAbout about(m_main);
        const int middle = about.width() / 2;
        for (const char *name : {"Label6", "Label5", "Label7", "Label8"}) {
            auto *label = about.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            // Text wider than its label would be cut, and its middle would then say nothing about
            // what the user sees.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
            // QRect's centre comes from its last pixel, not from the edge after it. Label6, 102
            // wide at 110, ends at 211 and has its centre at 160, while half the window's width of
            // 322 is 161; the allowance of 2 covers that and a caption that has grown.
            QVERIFY2(std::abs(label->geometry().center().x() - middle) <= 2, name);
        }
        auto *address = about.findChild<QLineEdit *>(u"Edit1"_s);
        QVERIFY(address->alignment() & Qt::AlignHCenter);
        QVERIFY(std::abs(address->geometry().center().x() - middle) <= 2);
        QVERIFY(std::abs(about.findChild<QPushButton *>(u"btnOK"_s)->geometry().center().x() - middle) <= 2);

        const int textHeight = QFontMetrics(about.font()).height();
        // The picture grows with the text: a height of 13 gives 32, and one of 16 gives 39 (39.38
        // rounded). controls() expects 32 by 32, which is this formula at a height of 13.
        const int side = int(std::lround(32.0 * textHeight / 13));
        auto *picture = about.findChild<QLabel *>(u"Image1"_s);
        QCOMPARE(picture->pixmap().size(), QSize(side, side));
        // A label smaller than its pixmap would cut it, and a larger one would leave it off its
        // place.
        QCOMPARE(picture->pixmap().size(), picture->size());
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("link");

        // The defaults describe an ordinary caption: no hint, 11 pixels, not bold, not a link. An
        // empty text sends a label to the exact geometry check in controls(), as Image1 needs.
        const auto row = [](const char *name, const char *className, QRect geometry, const QString &text,
                            const QString &hint = {}, int fontPixels = 11, bool bold = false, bool link = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className) << geometry << text
                                << hint << fontPixels << bold << link;
        };
        row("Image1", "QLabel", {8, 8, 32, 32}, {});
        row("Label1", "QLabel", {55, 8, 259, 24}, u"Quorvel 3.0 PRO"_s, {}, 19, true);
        row("Label9", "QLabel", {56, 32, 218, 13}, u"For Windows 95/98 and Windows NT 4.0/5.0"_s);
        row("Label4", "QLabel", {56, 56, 120, 13}, u"Tarnwick Software Company"_s, u"Author's Web Site"_s, 11, false, true);
        row("Label3", "QLabel", {248, 56, 59, 13}, u"Vantrel"_s, u"Author's Email address"_s, 11, false, true);
        row("Label2", "QLabel", {56, 72, 98, 13}, rightsLine);
        row("Bevel1", "QFrame", {8, 96, 305, 9}, {});
        row("Label6", "QLabel", {110, 112, 102, 13}, u"You can visit them at:"_s);
        row("Label5", "QLabel", {76, 128, 169, 20}, u"The Quelmar Website"_s, u"Visit their website"_s, 16, false, true);
        row("Edit1", "QLineEdit", {91, 152, 139, 17}, siteWebPage,
            u"Right-click and copy this text, then past it into your browser"_s);
        row("Label7", "QLabel", {108, 176, 105, 13}, u"Or send them email to:"_s);
        row("Label8", "QLabel", {81, 192, 160, 20}, siteEmail, u"Send them email"_s, 16, false, true);
        // The "&" makes O the accelerator that the Alt+O row of keys() relies on.
        row("btnOK", "QPushButton", {123, 219, 75, 25}, u"&OK"_s);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(int, fontPixels);
        QFETCH(bool, bold);
        QFETCH(bool, link);

        TfrmAbout about(m_main);
        QWidget *widget = about.findChild<QWidget *>(name);
        QVERIFY(widget);
        // The exact class is compared: a subclass with its own Q_OBJECT would give its own name,
        // although findChild and qobject_cast would still accept it.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->toolTip(), hint);
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), link);
        // Compared in both directions: a link must be blue and underlined, and a control that is
        // no link must be neither.
        const bool blue = widget->palette().color(QPalette::WindowText) == QColor(Qt::blue);
        QCOMPARE(blue, link);

        // Captions have their own checks because their width may differ from the definition.
        // Image1 is a QLabel too, but its row has no text, so it goes on to the exact comparison
        // below.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !text.isEmpty()) {
            QCOMPARE(label->text(), text);
            // A caption wider in the stand-in font than its box grows the box: to the right, or
            // on both sides for a centred one.
            if (label->alignment() & Qt::AlignHCenter)
                QVERIFY(std::abs(label->geometry().center().x() - geometry.center().x()) <= 1);
            else
                QCOMPARE(label->pos(), geometry.topLeft());
            // Growth is sideways only: the top and the height stay as defined, and the width may
            // exceed the definition but never fall below it.
            QCOMPARE(label->y(), geometry.y());
            QCOMPARE(label->height(), geometry.height());
            QVERIFY(label->width() >= geometry.width());
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), "the caption is cut off");
            // A label that has grown would fail the exact geometry check that follows.
            return;
        }
        // Reached by Image1, Bevel1, Edit1 and btnOK, whose boxes do not follow their text. Bevel1
        // matches none of the casts below and is checked by its geometry alone.
        QCOMPARE(widget->geometry(), geometry);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QCOMPARE(label->pixmap().size(), QSize(32, 32));
            QCOMPARE(label->pixmap().toImage(), QPixmap(u":/icons/quorvel.xpm"_s).toImage());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            QCOMPARE(edit->text(), text);
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->iconSize(), QSize(18, 18));
            // The icon is asked for at its shown size, so the comparison is pixel by pixel with
            // the picture from the resources.
            QCOMPARE(button->icon().pixmap(18, 18).toImage(), QPixmap(u":/icons/ok.xpm"_s).toImage());
        }
    }

    void ruleRunsAlongTheTop()
    {
        TfrmAbout about(m_main);
        auto *rule = about.findChild<QFrame *>(u"Bevel1"_s);
        QVERIFY(rule);
        QCOMPARE(rule->frameShape(), QFrame::HLine);
        QCOMPARE(rule->frameShadow(), QFrame::Sunken);
        // grab() paints the widget into a pixmap without its being on the screen, so the window
        // need not be shown.
        const QImage image = rule->grab().toImage();
        const QRgb window = rule->palette().color(QPalette::Window).rgb();
        // A row counts as drawn as soon as one pixel differs from the window's colour, so light
        // and shadow lines both count.
        const auto rowDrawn = [&](int y) {
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != window)
                    return true;
            return false;
        };
        QVERIFY(rowDrawn(0));
        // Row 1 is left open, as the sunken line may take a second row. In a rule 9 high, rows 2
        // to 8 must be plain.
        for (int y = 2; y < image.height(); ++y)
            QVERIFY2(!rowDrawn(y), qPrintable(u"row %1 is drawn"_s.arg(y)));
    }

    void focusAndDefaultButton()
    {
        // Filled by the script and compared after the window has closed, where a failed check ends
        // the test function itself.
        QString focusOnOpen, focusAfterTab, focusAfterBacktab;
        QStringList tabStops;
        bool isDefault = false;
        openAbout([&](TfrmAbout *about) {
            auto *ok = about->findChild<QPushButton *>(u"btnOK"_s);
            focusOnOpen = about->focusWidget() ? about->focusWidget()->objectName() : QString();
            // The search goes through all levels below the window. TabFocus is one bit of the
            // policy, also set in StrongFocus and WheelFocus, so it is tested with & and not
            // compared.
            for (QWidget *widget : about->findChildren<QWidget *>())
                if (widget->focusPolicy() & Qt::TabFocus)
                    tabStops << widget->objectName();
            isDefault = ok->isDefault();
            // With btnOK as the only tab stop, Tab has to come round to it again. Qt reports
            // Shift+Tab as the separate key Backtab, hence the key in the next step.
            QTest::keyClick(ok, Qt::Key_Tab);
            focusAfterTab = about->focusWidget()->objectName();
            QTest::keyClick(about->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            focusAfterBacktab = about->focusWidget()->objectName();
        });
        QCOMPARE(focusOnOpen, u"btnOK"_s);
        QCOMPARE(tabStops, QStringList{u"btnOK"_s});
        QCOMPARE(focusAfterTab, u"btnOK"_s);
        QCOMPARE(focusAfterBacktab, u"btnOK"_s);
        QVERIFY(isDefault);
    }

    void addressCanBeCopied()
    {
        TfrmAbout about(m_main);
        auto *edit = about.findChild<QLineEdit *>(u"Edit1"_s);
        QVERIFY(edit);
        QVERIFY(edit->isReadOnly());
        QVERIFY(!edit->hasFrame());
        // A click can put the focus in the address for copying, yet Tab passes it by, in keeping
        // with the single tab stop in focusAndDefaultButton.
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Window));

        // Must come before the menu is made: whether Copy is enabled is settled at that moment,
        // and it needs a selection.
        edit->selectAll();
        // createStandardContextMenu leaves the menu to its caller, so the pointer here destroys
        // it.
        const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        const QList<QAction *> actions = menu->actions();
        // Only the start is compared, because the action's text can carry its shortcut after a
        // tab.
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [](const QAction *action) { return action->text().startsWith(u"&Copy"_s); });
        QAction *copy = found == actions.end() ? nullptr : *found;
        QVERIFY(copy);
        QVERIFY(copy->isEnabled());
        // Without this, the same address left on the clipboard by something else would let the
        // test pass with a Copy that does nothing.
        QApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), siteWebPage);
        // Copying must leave the address in place.
        QCOMPARE(edit->text(), siteWebPage);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result"); // mrNone: still open
        QTest::newRow("Esc is ignored") << u"btnOK"_s << int(Qt::Key_Escape) << 0 << int(mrNone);
        QTest::newRow("Esc in the address is ignored") << u"Edit1"_s << int(Qt::Key_Escape) << 0 << int(mrNone);
        QTest::newRow("Enter presses OK") << u"btnOK"_s << int(Qt::Key_Return) << 0 << int(mrOk);
        QTest::newRow("keypad Enter presses OK") << u"btnOK"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                                 << int(mrOk);
        QTest::newRow("Enter in the address presses OK") << u"Edit1"_s << int(Qt::Key_Return) << 0 << int(mrOk);
        QTest::newRow("Space presses OK") << u"btnOK"_s << int(Qt::Key_Space) << 0 << int(mrOk);
        // The focus is in the address here, so the key can reach OK only as an accelerator.
        QTest::newRow("Alt+O presses OK") << u"Edit1"_s << int(Qt::Key_O) << int(Qt::AltModifier) << int(mrOk);
    }
    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);

        // Stays at -1 if the script never ran, which tells that case from a window still open.
        int outcome = -1;
        openAbout([&](TfrmAbout *about) {
            QWidget *target = about->findChild<QWidget *>(focus);
            target->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // The result means something only once the window has closed. Reading it then is
            // possible because the closed window is released later, not during the key press.
            outcome = about->isVisible() ? int(mrNone) : about->result();
        });
        QCOMPARE(outcome, result);
    }

    void closeBoxCancels()
    {
        // The close box gives mrCancel although Esc, which in a plain QDialog would reject it as
        // well, is ignored here.
        int outcome = -1;
        openAbout([&](TfrmAbout *about) {
            about->close();
            outcome = about->isVisible() ? int(mrNone) : about->result();
        });
        QCOMPARE(outcome, int(mrCancel));
    }

    void releasedAfterClosing()
    {
        // A QPointer turns null when its object is destroyed, which is how the release is seen
        // without touching freed memory.
        QPointer<TfrmAbout> first, second;
        bool firstKnown = false, secondKnown = false, ownedByMain = false, fresh = false;
        openAbout([&](TfrmAbout *about) {
            first = about;
            firstKnown = frmAbout == about;
            ownedByMain = about->parent() == m_main;
            // A mark on this one object. The second window may be allocated at the same address,
            // so comparing pointers could not prove it new; lacking the mark does.
            about->setProperty("visited", true);
            QTest::keyClick(about->focusWidget(), Qt::Key_Return);
        });
        QVERIFY(firstKnown);
        QVERIFY(ownedByMain);
        // Destroyed once its events are handled, not under the handler that closed it.
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        // QTRY_VERIFY runs the event loop while it waits, which gives the deferred release its
        // chance.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(frmAbout, nullptr);

        openAbout([&](TfrmAbout *about) {
            second = about;
            secondKnown = frmAbout == about;
            fresh = !about->property("visited").isValid();
            QTest::keyClick(about->focusWidget(), Qt::Key_Return);
        });
        QVERIFY(secondKnown);
        QVERIFY(fresh);
        QTRY_VERIFY(second.isNull());
        QCOMPARE(frmAbout, nullptr);
    }

    // The end of the session while the About window is open: it closes, is released, and
    // the main window's handler returns to a loop that then ends.
    void terminationClosesTheOpenWindow()
    {
        // Set by the script and read after the window has closed, when a plain pointer might
        // already dangle.
        QPointer<TfrmAbout> opened;
        bool closedAtOnce = false;
        openAbout([&](TfrmAbout *about) {
            opened = about;
            QCloseEvent close;
            // sendEvent delivers at once, so the next line sees what the close request did before
            // any other event is handled: the About window must already be hidden.
            QCoreApplication::sendEvent(m_application->applicationWindow(), &close);
            closedAtOnce = !about->isVisible();
        });
        QVERIFY(program::ending());
        QVERIFY(closedAtOnce);
        QTRY_VERIFY(opened.isNull());
        QCOMPARE(frmAbout, nullptr);
        // The program is already ending, so run() must return instead of waiting for events.
        QCOMPARE(m_application->run(), 0);
        // The other tests want a program that is not ending.
        restart();
    }

    // The pictures are drawn once for the run, not anew (and kept) at every opening.
    void picturesAreDrawnOnce()
    {
        QList<qint64> keys;
        for (int opening = 0; opening < 2; ++opening) {
            openAbout([&](TfrmAbout *about) {
                // The cache key belongs to the pixmap's contents: copies share it, while a picture
                // drawn again gets a new one even if it looks the same.
                keys << about->findChild<QLabel *>(u"Image1"_s)->pixmap().cacheKey();
                QTest::keyClick(about->focusWidget(), Qt::Key_Return);
            });
        }
        // Also guards the indexing in the next line, should an opening have failed to run its
        // script.
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[1], keys[0]);
    }

    void cursor_data()
    {
        // Each path is a series of moves, and `hand` is what must be shown after the last. The
        // links set the hand; the title, the picture and the rule leave the cursor as it was, so
        // the title alone shows the default; the background and the other controls restore the
        // default.
        QTest::addColumn<QStringList>("path"); // "" is the window's background
        QTest::addColumn<bool>("hand");
        QTest::newRow("Label3 shows the hand") << QStringList{u"Label3"_s} << true;
        QTest::newRow("Label4 shows the hand") << QStringList{u"Label4"_s} << true;
        QTest::newRow("Label5 shows the hand") << QStringList{u"Label5"_s} << true;
        QTest::newRow("Label8 shows the hand") << QStringList{u"Label8"_s} << true;
        QTest::newRow("link, then the title keeps the hand") << QStringList{u"Label4"_s, u"Label1"_s} << true;
        QTest::newRow("link, then the picture keeps the hand") << QStringList{u"Label3"_s, u"Image1"_s} << true;
        QTest::newRow("link, then the rule keeps the hand") << QStringList{u"Label5"_s, u"Bevel1"_s} << true;
        QTest::newRow("link, then a drag on the title keeps the hand") << QStringList{u"Label4"_s, u"+Label1"_s} << true;
        QTest::newRow("link, then a drag on the picture keeps the hand") << QStringList{u"Label8"_s, u"+Image1"_s} << true;
        QTest::newRow("link, then a drag on Label2 restores the default") << QStringList{u"Label8"_s, u"+Label2"_s} << false;
        QTest::newRow("the title alone keeps the default") << QStringList{u"Label1"_s} << false;
        QTest::newRow("link, title, background") << QStringList{u"Label4"_s, u"Label1"_s, QString()} << false;
        QTest::newRow("link, then Label2") << QStringList{u"Label8"_s, u"Label2"_s} << false;
        QTest::newRow("link, then Label6") << QStringList{u"Label5"_s, u"Label6"_s} << false;
        QTest::newRow("link, then Label7") << QStringList{u"Label8"_s, u"Label7"_s} << false;
        QTest::newRow("link, then Label9") << QStringList{u"Label3"_s, u"Label9"_s} << false;
        QTest::newRow("link, then the address") << QStringList{u"Label5"_s, u"Edit1"_s} << false;
        QTest::newRow("link, then OK") << QStringList{u"Label8"_s, u"btnOK"_s} << false;
        QTest::newRow("link to link keeps the hand") << QStringList{u"Label4"_s, u"Label3"_s} << true;
    }
    void cursor()
    {
        QFETCH(QStringList, path);
        QFETCH(bool, hand);

        bool shown = false, asExpected = false;
        openAbout([&](TfrmAbout *about) {
            for (const QString &name : std::as_const(path))
                moveOver(about, name);
            // Kept for the failure message only; `asExpected` decides the test.
            shown = handShown();
            asExpected = hand ? handShown() : defaultShown();
        });
        QVERIFY2(asExpected, shown ? "the hand is shown" : "the hand is not shown");
        // Closing must bring back the default cursor in every row, those that ended on the hand
        // included.
        QVERIFY(defaultShown());
    }

    void cursorAfterClosingOnALink_data()
    {
        QTest::addColumn<int>("key"); // 0: the close box
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("close box") << 0;
    }
    void cursorAfterClosingOnALink()
    {
        QFETCH(int, key);
        bool handWhileOpen = false;
        openAbout([&](TfrmAbout *about) {
            moveOver(about, u"Label5"_s);
            handWhileOpen = handShown();
            // Both ways out are tried with the pointer still on the link, where no further move
            // comes to restore the cursor.
            if (key)
                QTest::keyClick(about->focusWidget(), Qt::Key(key));
            else
                about->close();
        });
        QVERIFY(handWhileOpen);
        QVERIFY(defaultShown());
    }

    void linksOpenTheirTargets_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("target");
        QTest::newRow("author's e-mail") << u"Label3"_s << QUrl(u"mailto:"_s + authorEmail);
        QTest::newRow("author's web site") << u"Label4"_s << QUrl(companyWebSite);
        QTest::newRow("the site's web page") << u"Label5"_s << QUrl(siteWebPage);
        QTest::newRow("the site's e-mail") << u"Label8"_s << QUrl(u"mailto:"_s + siteEmail);
    }
    void linksOpenTheirTargets()
    {
        QFETCH(QString, link);
        QFETCH(QUrl, target);

        QList<QUrl> opened;
        // Receives the URLs the links open. It refers to `opened`, which is therefore declared
        // first, and it stays in place until the end of the test, past the modal loop.
        const shell::ScopedOpener opener([&opened](const QUrl &url) { opened << url; });
        bool stillOpen = false;
        openAbout([&](TfrmAbout *about) {
            QTest::mouseClick(about->findChild<QWidget *>(link), Qt::LeftButton);
            stillOpen = about->isVisible();
        });
        // The whole list is compared, so a second opening by the same click fails as well.
        QCOMPARE(opened, QList<QUrl>{target});
        QVERIFY(stillOpen);
    }

    void whatCountsAsAClick_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("opened");
        QTest::newRow("click") << u"click"_s << 1;
        QTest::newRow("press, release off the link") << u"release outside"_s << 0;
        QTest::newRow("right click") << u"right click"_s << 0;
        QTest::newRow("double click opens once") << u"double click"_s << 1;
    }
    void whatCountsAsAClick()
    {
        QFETCH(QString, gesture);
        QFETCH(int, opened);

        int count = 0;
        const shell::ScopedOpener opener([&count](const QUrl &) { ++count; });
        openAbout([&](TfrmAbout *about) {
            QWidget *link = about->findChild<QWidget *>(u"Label4"_s);
            const QPoint inside = link->rect().center();
            if (gesture == u"click") {
                QTest::mouseClick(link, Qt::LeftButton);
            } else if (gesture == u"release outside") {
                QTest::mousePress(link, Qt::LeftButton, {}, inside);
                // The position is relative to the link, so 5 pixels past its width lies outside
                // it, although the link itself receives the release, as it does in Qt while the
                // button that was pressed on it is held.
                QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, inside.y()));
            } else if (gesture == u"right click") {
                QTest::mouseClick(link, Qt::RightButton);
            } else if (gesture == u"double click") {
                // The four events of a real double click, one by one. A link that opened its
                // target at each release would count 2 here instead of 1.
                QTest::mousePress(link, Qt::LeftButton, {}, inside);
                QTest::mouseRelease(link, Qt::LeftButton, {}, inside);
                QTest::mouseDClick(link, Qt::LeftButton, {}, inside);
                QTest::mouseRelease(link, Qt::LeftButton, {}, inside);
            }
        });
        QCOMPARE(count, opened);
    }

    void creditsNotice()
    {
        QString title, message;
        QStringList buttons;
        bool aboutBelow = false, aboutOpenAfter = false;
        openAbout([&](TfrmAbout *about) {
            // A second wait, set up from inside the first one's action. `about` is passed as the
            // window below, or the poll would take the About window, still the active modal one,
            // for the notice.
            m_modal.whenShown([&](QDialog *dialog) {
                title = dialog->windowTitle();
                for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                    buttons << button->text();
                // If there is no such label, the message stays empty and the comparison at the end
                // fails.
                if (const QLabel *label = dialog->findChild<QLabel *>(u"message"_s))
                    message = label->text();
                aboutBelow = about->isVisible() && QApplication::activeModalWidget() == dialog;
                dialog->close();
            }, about);
            // Does not return until the notice has closed, so the next line sees the state after
            // it: the About window is still open and is the modal one again.
            QTest::mouseDClick(about->findChild<QWidget *>(u"Image1"_s), Qt::LeftButton);
            aboutOpenAfter = about->isVisible() && QApplication::activeModalWidget() == about;
        });
        QCOMPARE(title, u"Information"_s);
        QCOMPARE(buttons, QStringList{u"OK"_s});
        QVERIFY(aboutBelow);
        QVERIFY(aboutOpenAfter);
        // The dialog shows each line break of the text as one.
        QCOMPARE(message, creditParagraphs().join(u"\n\n"_s));
        // The program's text keeps its "\n\r" line breaks; only the dialog turns each into a
        // single newline.
        QCOMPARE(TfrmAbout::creditsText(), creditParagraphs().join(u"\n\r\n\r"_s));
    }

    void versionSection_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The rows come from the expected record, so an entry missing from the section fails in a
        // row of its own name.
        for (const auto &[key, value] : expectedRecord())
            QTest::newRow(qPrintable(key)) << key << value;
    }
    void versionSection()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QMap<QString, QString> entries = sectionEntries();
        // A malformed section is reported first with its cause, or each row would only say that
        // its key is missing.
        QVERIFY2(!entries.contains(u"<malformed>"_s), qPrintable(entries.value(u"<malformed>"_s)));
        // value() gives an empty string for an unknown key, so a missing entry is told apart here
        // from an empty one.
        QVERIFY2(entries.contains(key), "missing");
        QCOMPARE(entries.value(key), value);
    }

    void versionSectionHoldsTheRecordOnly()
    {
        QStringList order, expected;
        // Only the order is of use here. Comparing the lists also finds an extra or a misplaced
        // entry, which the rows of versionSection, looking up one expected key each, cannot see.
        sectionEntries(&order);
        for (const auto &entry : expectedRecord())
            expected << entry.first;
        QCOMPARE(order, expected);
    }

    void applicationNamesComeFromTheRecord()
    {
        applyVersionRecord();
        QCOMPARE(QCoreApplication::organizationName(), u"Tarnwick Software Company"_s);
        // The record holds this value under InternalName and OriginalFilename; ProductName is
        // another one.
        QCOMPARE(QCoreApplication::applicationName(), u"quorvel"_s);
        QCOMPARE(QCoreApplication::applicationVersion(), u"3.0.0.0"_s);
    }
};

// Makes the QApplication that widgets need, then runs the slots of TestAbout. The .moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header;
// without it the program would not link.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
