// The composition window as a user drives it: its controls, the message description it
// yields, its keyboard, the controls that follow each other, Preview and delivery.

#include "forms/main/main.h"
#include "platform/lifetime/application.h"
#include "platform/windows/program.h"
#include "platform/base/clock.h"

#include "modal.h"
#include "program.h"
#include "platform/text/memo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// The order matters beyond reading: bitOfBox is indexed in step with this list, and buttonModes
// and leavingShowAll walk both by the same index. A box added or moved here needs the same change
// there, and the totals written out in the test rows depend on it.
const QStringList checkBoxNames = {u"chkYes"_s,  u"chkNo"_s,    u"chkOK"_s,    u"chkCancel"_s, u"chkHelp"_s,
                                   u"chkAll"_s,  u"chkRetry"_s, u"chkAbort"_s, u"chkIgnore"_s};
// Each value is a separate bit, so a set of ticked boxes is the OR of its entries. Yes and No give
// 1 | 2 = 3, and all nine give 1279, the number the "show all" rows expect. The values do not rise
// with the index: chkHelp, fifth in the list, holds the highest bit, 1024.
const quint16 bitOfBox[] = {1, 2, 4, 8, 1024, 128, 32, 16, 64}; // in checkBoxNames order

// What a modal window showed while a user action ran.
struct Seen {
    // Stays false when the action ends without a modal window, and the other members then keep
    // their empty defaults. Tests that expect no message rely on this.
    bool shown = false;
    QString title;
    QStringList buttons;
    QString text;
    // Read from the program's clock and not from the system's, so under a clock::ScopedSource it
    // is simulated time and can be compared with a simulated due time.
    QDateTime at;
};

} // namespace

// Qt Test runs init before and cleanup after every test function and every data row, so each row
// gets a freshly started program and no row sees what another left behind. A test usually drives
// the form through click, press or perform, then checks the controls, the fields that ReadOptions
// fills, or what whileModal recorded of a dialog. Time-dependent tests put a clock::ScopedSource
// in place first, so that hours of waiting pass in moments. The order of the test functions
// carries no meaning.
class TestMain : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app;
    // Set by init and cleared by cleanup once the application has been reset, so it may be used
    // only inside a test. initTestCase runs before the first init, finds it null and has to build
    // a form of its own.
    TfrmMain *form = nullptr;
    ModalHelper m_modal;

    // Clicks a button, or a check box or radio button on its indicator, as a mouse would.
    void click(const QString &name)
    {
        // A name that is missing or belongs to another kind of control is a mistake in the test;
        // the lookup goes by object name and expected type.
        auto *button = control<QAbstractButton>(form, name);
        const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
        // Six pixels from the left edge falls inside an indicator that is 13 pixels wide at the
        // smallest tested scale. The middle of the widget would depend on how wide the caption
        // happens to be. Push buttons are hit in their centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, indicator ? QPoint(6, button->height() / 2) : button->rect().center());
    }

    // Focus is set once, before the first key, and the repeats all go to the same widget even if
    // an earlier key moved the focus elsewhere. Key and modifiers are passed separately, as
    // QTest::keyClick wants them.
    void press(const QString &name, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1)
    {
        QWidget *widget = control(form, name);
        widget->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(widget, key, modifiers);
    }

    // Runs a user action; the first modal window that comes up is recorded and then closed
    // by `close` (its close box unless told otherwise).
    Seen whileModal(const std::function<void()> &action, const std::function<void(QWidget *)> &close = {})
    {
        Seen seen;
        // The handler has to be in place before the action runs: an action that opens a modal
        // dialog does not return until that dialog closes, so only this callback can look at it
        // and end it. It runs inside the action() call below.
        m_modal.whenShown([&](QDialog *modal) {
            seen.shown = true;
            seen.at = clock::currentDateTime();
            // Everything is copied out now, because the dialog may be gone by the time the action
            // returns. Button texts keep their ampersands, so a Yes button is recorded as "&Yes".
            seen.title = modal->windowTitle();
            for (QPushButton *b : modal->findChildren<QPushButton *>())
                seen.buttons << b->text();
            if (auto *text = modal->findChild<QLabel *>(u"message"_s))
                seen.text = text->text();
            if (close)
                close(modal);
            else
                modal->close();
        });
        action();
        // The handler refers to the local `seen` and to `close`, so it must not stay registered
        // once this function returns. This matters most when no dialog came up and the handler was
        // never used.
        m_modal.reset();
        return seen;
    }

    // The steps of a user's session, as data: "click:name", "type:text" into the memo,
    // "key:name:KeyName[*n]" on a control.
    void perform(const QStringList &steps)
    {
        // Steps run in order, each on the state the previous one left. The first part selects the
        // action; the meaning of the rest depends on it.
        for (const QString &step : steps) {
            const QStringList parts = step.split(u':');
            if (parts[0] == u"click") {
                click(parts[1]);
            } else if (parts[0] == u"type") {
                auto *memo = control<Memo>(form, u"Memo1"_s);
                memo->setFocus();
                // Joining the remaining parts again lets the typed text contain colons, which the
                // split above cut it at. Characters are sent one at a time so that a newline can
                // go in as the Return key: "a\n\n" becomes the key A followed by two Returns.
                for (const QChar c : parts.mid(1).join(u':'))
                    c == u'\n' ? QTest::keyClick(memo, Qt::Key_Return) : QTest::keyClicks(memo, QString(c));
            } else if (parts[0] == u"key") {
                // "Right*5" splits into the key name and the count 5; "Home" has no second part
                // and is pressed once. The key name is parsed as a shortcut text, so modifiers
                // such as "Shift+" may precede it, and just the first combination of the sequence
                // is used.
                const QStringList keyAndCount = parts[2].split(u'*');
                const QKeySequence sequence = QKeySequence::fromString(keyAndCount[0]);
                press(parts[1], Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers(),
                      keyAndCount.size() > 1 ? keyAndCount[1].toInt() : 1);
            } else {
                // Aborts the whole run, so a misspelt verb in a data row cannot pass as a step
                // that did nothing.
                qFatal("unknown step %s", qPrintable(step));
            }
        }
    }

private slots:
    // The definition is laid out for a text height of 13, which the form's font has at 96
    // pixels per inch; the rows that give the definition's own geometry rely on it.
    void initTestCase()
    {
        // A separate application and form, made just for measuring. Both are locals: the form is
        // destroyed before the application, and both are gone before init starts the program for
        // the first test.
        Application probeApplication;
        TfrmMain probe;
        // At any other density the text height is legitimately different, so nothing is checked
        // there.
        if (probe.logicalDpiY() == 96)
            QCOMPARE(QFontMetrics(probe.font()).height(), 13);
    }

    void init()
    {
        form = startProgram<TfrmMain>(app);
        // Key and focus tests need an active window: until then QApplication::focusWidget() may be
        // null, and tabOrder dereferences it.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void cleanup()
    {
        // The order counts. The modal handler goes first so that nothing that closes during
        // shutdown is recorded, a hint still showing is taken down, then the application ends, and
        // only after that is the pointer to its form cleared.
        m_modal.reset();
        QToolTip::hideText();
        app.reset();
        form = nullptr;
        // Windows may take a few turns of the event loop to disappear, so this polls before it
        // fails. A window that outlives its program would otherwise disturb the focus and
        // visibility checks of the next test.
        QTRY_COMPARE(windowsLeftOpen(), QStringList());
    }

    // Positions are relative to each control's parent, which is why controls in different groups
    // share the same coordinates: rbtnError, rbtnMinutes and rbtnNoButtons all sit at (16, 24). An
    // empty caption marks a control whose caption is not compared.
    void definitionTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // The control name serves twice, as the label of the row in the test output and as the
        // name that definitionTexts looks up.
        const auto row = [](const char *name, QRect g, const QString &caption, const QString &hint) {
            QTest::newRow(name) << QString::fromLatin1(name) << g << caption << hint;
        };
        row("btnOK", {384, 14, 75, 25}, u"&OK"_s, u"Accept options selected"_s);
        row("btnCancel", {384, 46, 75, 25}, u"&Cancel"_s, u"Cancel options made and close Ostrelle"_s);
        row("btnPreview", {384, 78, 75, 25}, u"&Preview"_s, u"Preview Message Dialog"_s);
        row("btnAbout", {384, 110, 75, 25}, u"&About"_s, u"About Quorvel PRO"_s);
        row("brnHelp", {384, 232, 75, 25}, u"&Help..."_s, u"Help me"_s);
        row("chkMessage", {16, 29, 89, 17}, u"&Message Text:"_s, u"Display a text message"_s);
        row("Memo1", {112, 16, 241, 57}, {}, u"Type message exactly how you want it to appear"_s);
        row("rbtnError", {16, 24, 89, 17}, u"&Error Message"_s, u"Display Message as an Error"_s);
        row("rbtnWarning", {16, 64, 105, 17}, u"&Warning Message"_s, u"Display Message as a Warning"_s);
        row("rbtnInformational", {16, 104, 129, 17}, u"Infor&mational Message"_s, u"Display Message as Information"_s);
        row("rbtnConfirmation", {16, 144, 129, 17}, u"Con&firmation Message"_s, u"Display Message as Question"_s);
        row("Image1", {154, 15, 32, 32}, {}, u"Error Message image"_s);
        row("Image4", {154, 55, 32, 32}, {}, u"Warning Message image"_s);
        row("Image2", {154, 95, 32, 32}, {}, u"Informational Message image"_s);
        row("Image3", {154, 135, 32, 32}, {}, u"Confirmation Message image"_s);
        row("rbtnMinutes", {16, 24, 145, 17}, u"# of Minutes until display:"_s, u"Specify when (in minutes) to display message"_s);
        row("lblminutes", {160, 25, 45, 13}, u"0 minutes"_s, {});
        // This is the hint before the slider has been touched. Once it has been used and stands at
        // 0 the hint reads "Display message right away" instead, as sliderFeedback checks.
        row("TrackBar1", {27, 48, 190, 33}, {}, u"0 minutes"_s);
        row("rbtnTime", {16, 88, 121, 17}, u"Display Message at:"_s, u"Show message at specified time"_s);
        row("txtTime", {48, 108, 89, 21}, {}, u"Show message at specified time"_s);
        row("rbtnNoButtons", {16, 24, 81, 17}, u"Hide Buttons"_s, u"Don't show any buttons on message"_s);
        row("rbtnDisplayButtons", {16, 48, 97, 17}, u"Display Buttons:"_s, u"Buttons to display on message"_s);
        row("chkYes", {40, 72, 41, 17}, u"&Yes"_s, u"Display button with caption of Yes"_s);
        row("chkNo", {40, 96, 41, 17}, u"&No"_s, u"Display button with caption of No"_s);
        row("chkOK", {40, 120, 41, 17}, u"O&K"_s, u"Display button with caption of OK"_s);
        row("chkCancel", {40, 144, 57, 17}, u"Ca&ncel"_s, u"Display button with caption of Cancel"_s);
        row("chkHelp", {40, 168, 41, 17}, u"&Help"_s, u"Display button with caption of Help"_s);
        row("chkAll", {40, 192, 41, 17}, u"A&ll"_s, u"Display button with caption of All"_s);
        row("chkRetry", {40, 216, 49, 17}, u"&Retry"_s, u"Display button with caption of Retry"_s);
        row("chkAbort", {40, 240, 49, 17}, u"Abor&t"_s, u"Display button with caption of Abort"_s);
        row("chkIgnore", {40, 264, 49, 17}, u"&Ignore"_s, u"Display button with caption of Ignore"_s);
        row("rbtnShowAll", {16, 288, 113, 17}, u"Show ALL Buttons"_s, u"Show ALL Possible buttons"_s);
    }
    void definitionTexts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QWidget *widget = control(form, name);
        const bool captioned = qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget);
        // Picks out labels that show a single line of text, such as lblminutes. The picture labels
        // have no text and fall through to the exact comparison at the end, as do push buttons,
        // the memo, the slider and the picker.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap() && !label->text().isEmpty()) {
            // A one-line caption may widen its box, and a label move right, clear of a
            // caption before it (minutesLabelKeepsClearOfItsCaption).
            QVERIFY(widget->x() >= geometry.x());
            QCOMPARE(widget->y(), geometry.y());
            QCOMPARE(widget->height(), geometry.height());
            QVERIFY(widget->width() >= geometry.width());
        } else if (captioned) {
            // A caption wider in the stand-in font than its box widens the box to the right.
            QCOMPARE(widget->pos(), geometry.topLeft());
            // Only the width may grow. chkYes, for example, must start at (40, 72) and be 17 high,
            // but may be wider than 41.
            QCOMPARE(widget->height(), geometry.height());
            QVERIFY(widget->width() >= geometry.width());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        // Controls that are neither buttons nor labels have no caption to compare, and the empty
        // caption of the picture rows skips them in the second branch.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), caption);
        else if (auto *label = qobject_cast<QLabel *>(widget); label && !caption.isEmpty())
            QCOMPARE(label->text(), caption);
        QCOMPARE(widget->toolTip(), hint);
        // The hint has to be available to assistive technology as well as in the tooltip, so both
        // properties are held to the same text.
        QCOMPARE(widget->accessibleDescription(), hint);
    }

    void windowAndInitialState()
    {
        QCOMPARE(form->windowTitle(), u"Quorvel PRO"_s);
        QCOMPARE(form->size(), QSize(467, 432));
        // The constant combines the minimise and maximise flags, so the check fails if either one
        // is set.
        QVERIFY(!(form->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(form->focusWidget(), control(form, u"chkMessage"_s));
        // One radio button is on in each of the three groups, and the checks below follow from
        // that: the minutes mode leaves the slider enabled and the time picker disabled, and the
        // display mode leaves the boxes enabled but unticked.
        for (const char *checked : {"chkMessage", "rbtnError", "rbtnMinutes", "rbtnDisplayButtons"})
            QVERIFY2(control<QAbstractButton>(form, QString::fromLatin1(checked))->isChecked(), checked);
        for (const QString &box : checkBoxNames) {
            QVERIFY(!control<QCheckBox>(form, box)->isChecked());
            QVERIFY(control<QCheckBox>(form, box)->isEnabled());
        }
        QVERIFY(control(form, u"Memo1"_s)->isEnabled());
        QVERIFY(control<Memo>(form, u"Memo1"_s)->toPlainText().isEmpty());
        QVERIFY(!control(form, u"txtTime"_s)->isEnabled());
        QVERIFY(control(form, u"TrackBar1"_s)->isEnabled());
        auto *slider = control<QSlider>(form, u"TrackBar1"_s);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 60);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->tickInterval(), 5);
        // sliderFeedback and sliderFollowsTheMouse depend on this step: from 0, one page key or
        // one click on the track gives 2 minutes.
        QCOMPARE(slider->pageStep(), 2);
        for (const char *image : {"Image1", "Image2", "Image3", "Image4"})
            QVERIFY2(!control<QLabel>(form, QString::fromLatin1(image))->pixmap().isNull(), image);
    }

    // Qt's own plain-text edit lays out and shapes a whole paragraph at every key: one key
    // in a 200 000-character word took seconds. The layer's memo shows the same lines.
    void memoIsTheLayersMemo()
    {
        auto *memo = qobject_cast<Memo *>(control(form, u"Memo1"_s));
        QVERIFY(memo);
        // Without this Tab would type into the memo, and the walk in tabOrder could not get from
        // Memo1 to rbtnError.
        QVERIFY(memo->tabChangesFocus());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void pickerHoldsTheMomentOfTheFirstShow()
    {
        // The picker holds the wall clock's reading (date and time of day) as it was then.
        const QDateTime shown = control<QDateTimeEdit>(form, u"txtTime"_s)->dateTime();
        const QDateTime now = QDateTime::currentDateTime();
        // The picker's value is marked as UTC although it holds a local reading, so the present
        // moment is rebuilt with the same mark before the two are subtracted. Comparing with `now`
        // itself would add the zone's offset: two hours in a UTC+2 zone, for the same reading. The
        // minute of tolerance covers the time since the window was shown.
        QVERIFY(qAbs(shown.secsTo(QDateTime(now.date(), now.time(), Qt::UTC))) < 60);
        QVERIFY(!app->applicationWindow()->isVisible());
    }

    void noCaptionIsClipped()
    {
        QStyle *style = form->style();
        for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
            // The check box metrics are used for radio buttons too;
            // picturesAndIndicatorsFollowTheScale demands the same scaled 13 and 3 for both kinds,
            // so the sum holds for either.
            const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
                + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            // The ampersand marks the accelerator letter and is not drawn as a character, so it is
            // removed before measuring.
            const int text = button->fontMetrics().horizontalAdvance(button->text().remove(u'&'));
            // A push button needs its icon, its text and 8 pixels to spare. With an 18 pixel icon,
            // a button 75 wide leaves 49 for the text.
            const int needed = qobject_cast<QPushButton *>(button) ? button->iconSize().width() + text + 8 : indicator + text;
            QVERIFY2(needed <= button->width(),
                     qPrintable(u"%1 needs %2 of %3"_s.arg(button->objectName()).arg(needed).arg(button->width())));
        }
    }

    // The label beside "# of Minutes until display:" shows its minutes a little apart from the
    // caption's last letter at every density, whatever their fonts' widths do.
    void minutesLabelKeepsClearOfItsCaption()
    {
        auto *radio = control<QRadioButton>(form, u"rbtnMinutes"_s);
        auto *label = control<QLabel>(form, u"lblminutes"_s);
        QStyle *style = form->style();
        const QString caption = radio->text();
        // Adds up the radio button's left edge, its indicator, the gap and the drawn extent of the
        // caption. QRect::right() is the last column inside the rectangle, so the 1 makes this the
        // first column after the ink. At scale 1 the caption starts at 16 + 13 + 3 = 32.
        const int inkEnd = radio->x() + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio)
            + radio->fontMetrics().tightBoundingRect(caption).right() + 1;
        for (const int minutes : {0, 5, 60}) {
            // Home puts the slider back to 0, so each round counts its Right keys from there and
            // not from the previous round's value. The values 0, 5 and 60 try label texts of
            // different lengths.
            QTest::keyClick(control(form, u"TrackBar1"_s), Qt::Key_Home);
            for (int i = 0; i < minutes; ++i)
                QTest::keyClick(control(form, u"TrackBar1"_s), Qt::Key_Right);
            // Delivers any layout or resize work that the last key left in the queue, so that the
            // geometry read next is up to date.
            QApplication::sendPostedEvents();
            // The ink of the label may begin slightly to the right or left of its own edge, so
            // that offset is added before the gap of at least 2 pixels is measured.
            QVERIFY2(label->x() + label->fontMetrics().tightBoundingRect(label->text()).left() >= inkEnd + 2,
                     qPrintable(u"\"%1\" starts at %2, the caption's ink ends at %3"_s.arg(label->text()).arg(label->x()).arg(inkEnd)));
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(), qPrintable(label->text()));
        }
    }

    // Indicators, their gaps, glyphs and pictures follow the form's scale, its text height over
    // 13; every picture is drawn at the size it is shown, and at 96 pixels per inch it is the
    // bitmap of the window definition.
    void picturesAndIndicatorsFollowTheScale()
    {
        const int textHeight = QFontMetrics(form->font()).height();
        // Rounds to the nearest pixel. With a text height of 16, for example, 13 becomes 16, 3
        // becomes 4 (3.69), 18 becomes 22 (22.15) and 32 becomes 39 (39.38).
        const auto scaled = [&](int length) { return int(std::lround(double(length) * textHeight / 13)); };
        QStyle *style = form->style();
        for (QAbstractButton *box : form->findChildren<QAbstractButton *>()) {
            if (qobject_cast<QPushButton *>(box))
                continue;
            const bool radio = qobject_cast<QRadioButton *>(box);
            QCOMPARE(style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, box),
                     scaled(13));
            QCOMPARE(style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, box),
                     scaled(3));
        }
        const std::pair<const char *, int> glyphs[] = {{"btnOK", 18}, {"btnCancel", 18}, {"btnPreview", 20}, {"btnAbout", 18}};
        for (const auto &[name, side] : glyphs) {
            auto *button = control<QPushButton>(form, QString::fromLatin1(name));
            QCOMPARE(button->iconSize(), QSize(scaled(side), scaled(side)));
            // Exactly one available size, equal to the size shown, means that the style never has
            // to stretch or shrink a glyph.
            QCOMPARE(button->icon().availableSizes(), QList<QSize>{button->iconSize()});
        }
        const std::pair<const char *, const char *> pictures[] = {
            {"Image1", "error"}, {"Image4", "warning"}, {"Image2", "information"}, {"Image3", "confirmation"}};
        for (const auto &[name, picture] : pictures) {
            auto *image = control<QLabel>(form, QString::fromLatin1(name));
            QCOMPARE(image->size(), QSize(scaled(32), scaled(32)));
            QCOMPARE(image->pixmap().size(), image->size());
            // At other scales the picture is not the original bitmap, so the pixels can be
            // compared only here. Both sides are converted to one format first, because QImage's
            // comparison should turn on the picture and not on how it is stored.
            if (textHeight == 13)
                QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                         QImage(u":/icons/%1.xpm"_s.arg(QLatin1String(picture))).convertToFormat(QImage::Format_ARGB32));
        }
        if (textHeight == 13)
            QVERIFY(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control(form, u"chkYes"_s)) == 13);
    }

    void tabOrder()
    {
        // The walk takes 20 Tabs to return to its start; the repeated chkMessage at the end proves
        // that the order closes into a ring.
        const QStringList expected = {u"chkMessage"_s, u"Memo1"_s,  u"rbtnError"_s, u"rbtnMinutes"_s, u"TrackBar1"_s,
                                      u"rbtnDisplayButtons"_s, u"chkYes"_s, u"chkNo"_s, u"chkOK"_s, u"chkCancel"_s,
                                      u"chkHelp"_s,  u"chkAll"_s, u"chkRetry"_s, u"chkAbort"_s, u"chkIgnore"_s,
                                      u"btnOK"_s,    u"btnCancel"_s, u"btnPreview"_s, u"btnAbout"_s, u"brnHelp"_s,
                                      u"chkMessage"_s};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            // The focused control is noted before Tab is pressed, so the first entry is the
            // control that has the focus at start, without any key.
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Only the checked radio button of a group is a tab stop, and the picker only
        // while it is enabled.
        QCOMPARE(visited, expected);
    }

    void readOptions_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("delayed");
        QTest::newRow("as started") << QStringList{} << QString() << int(mkError) << 0 << false;
        // Covers several rules at once: line breaks come out as CR LF, Yes and No add up to 1 | 2
        // = 3, and a slider above 0 makes the message delayed.
        QTest::newRow("warning, yes+no, five minutes")
            << QStringList{u"type:Hello\nsecond line"_s, u"click:rbtnWarning"_s, u"click:chkYes"_s, u"click:chkNo"_s,
                           u"key:TrackBar1:Right*5"_s}
            << u"Hello\r\nsecond line"_s << int(mkWarning) << 3 << true;
        QTest::newRow("trailing empty lines kept") << QStringList{u"type:a\n\n"_s} << u"a\r\n\r\n"_s << int(mkError) << 0 << false;
        // Switching the text off empties the result but not the memo: the next row gets the same
        // text back by switching it on again.
        QTest::newRow("text switched off keeps nothing")
            << QStringList{u"type:secret"_s, u"click:chkMessage"_s} << QString() << int(mkError) << 0 << false;
        QTest::newRow("text switched off and on again")
            << QStringList{u"type:kept"_s, u"click:chkMessage"_s, u"click:chkMessage"_s} << u"kept"_s << int(mkError) << 0 << false;
        // A ticked box counts for nothing while the buttons are hidden, so the result is 0
        // although chkOK stays ticked.
        QTest::newRow("information, hide buttons despite ticks")
            << QStringList{u"click:rbtnInformational"_s, u"click:chkOK"_s, u"click:rbtnNoButtons"_s}
            << QString() << int(mkInformation) << 0 << false;
        QTest::newRow("confirmation, show all") << QStringList{u"click:rbtnConfirmation"_s, u"click:rbtnShowAll"_s}
                                                << QString() << int(mkConfirmation) << 1279 << false;
        QTest::newRow("show all, hide, display") << QStringList{u"click:rbtnShowAll"_s, u"click:rbtnNoButtons"_s,
                                                               u"click:rbtnDisplayButtons"_s}
                                                 << QString() << int(mkError) << 1279 << false;
        QTest::newRow("every box by hand")
            << QStringList{u"click:chkYes"_s, u"click:chkNo"_s, u"click:chkOK"_s, u"click:chkCancel"_s, u"click:chkHelp"_s,
                           u"click:chkAll"_s, u"click:chkRetry"_s, u"click:chkAbort"_s, u"click:chkIgnore"_s}
            << QString() << int(mkError) << 1279 << false;
        // Ticked in a different order from the list to show that the result depends on which boxes
        // are ticked and not on the sequence; the bits add up to 1264.
        QTest::newRow("help, abort, retry, ignore, all")
            << QStringList{u"click:chkHelp"_s, u"click:chkAbort"_s, u"click:chkRetry"_s, u"click:chkIgnore"_s, u"click:chkAll"_s}
            << QString() << int(mkError) << (1024 | 16 | 32 | 64 | 128) << false;
        // Choosing a clock time counts as delayed whatever the slider says, while in minutes mode
        // a slider at 0 does not, as the next row shows.
        QTest::newRow("clock time with the slider at 0") << QStringList{u"click:rbtnTime"_s} << QString() << int(mkError) << 0 << true;
        QTest::newRow("slider back to 0") << QStringList{u"key:TrackBar1:Right*3"_s, u"key:TrackBar1:Home"_s}
                                          << QString() << int(mkError) << 0 << false;
    }
    void readOptions()
    {
        QFETCH(QStringList, steps);
        perform(steps);
        // The description is read from the controls on request, so the fields checked below are
        // current only after this call.
        form->ReadOptions();
        QTEST(form->MessageText, "text");
        QTEST(int(form->MessageKind), "kind");
        QTEST(int(form->MessageButtons.value()), "buttons");
        QTEST(form->Delayed, "delayed");
    }

    void accelerators_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("checked");   // a control that must end up checked ("" for none)
        QTest::addColumn<QString>("unchecked"); // one that must not
        QTest::addColumn<QString>("memo");
        // Both chkHelp and brnHelp carry H as their accelerator. With the boxes enabled the box
        // gets it; helpLetterReachesHelpButtonWhileBoxDisabled covers the other case.
        QTest::newRow("H ticks the Help box, not Help...") << u"chkMessage"_s << u"Alt+H"_s << u"chkHelp"_s << QString() << QString();
        QTest::newRow("N ticks No, not Cancel") << u"chkMessage"_s << u"Alt+N"_s << u"chkNo"_s << u"chkCancel"_s << QString();
        // M is shared by chkMessage and rbtnInformational, N in the row above by chkNo and
        // chkCancel. These rows fix which control wins.
        QTest::newRow("M selects Informational, not the text switch")
            << u"rbtnError"_s << u"M"_s << u"rbtnInformational"_s << QString() << QString();
        QTest::newRow("plain letter on a check box") << u"chkMessage"_s << u"W"_s << u"rbtnWarning"_s << QString() << QString();
        QTest::newRow("upper-case letter") << u"chkMessage"_s << u"Shift+T"_s << u"chkAbort"_s << QString() << QString();
        // The same key on a check box selects rbtnWarning. In the memo a plain letter belongs to
        // the text, arriving in lower case because Shift is not held, and Alt is needed to reach
        // the accelerator.
        QTest::newRow("plain letter in the memo is typed") << u"Memo1"_s << u"W"_s << QString() << u"rbtnWarning"_s << u"w"_s;
        QTest::newRow("Alt+letter in the memo acts") << u"Memo1"_s << u"Alt+F"_s << u"rbtnConfirmation"_s << QString() << QString();
        QTest::newRow("Alt+M from the memo") << u"Memo1"_s << u"Alt+M"_s << u"rbtnInformational"_s << QString() << QString();
        QTest::newRow("Enter in the memo is a new line") << u"Memo1"_s << u"Return"_s << QString() << QString() << u"\n"_s;
        // The box named here is merely one that was on already. What the row tests are the checks
        // that the program is not ending and the window is still visible; from chkMessage the same
        // key cancels, as commandKeys shows.
        QTest::newRow("Esc in the memo does nothing") << u"Memo1"_s << u"Esc"_s << u"chkMessage"_s << QString() << QString();
    }
    void accelerators()
    {
        QFETCH(QString, focus);
        QFETCH(QString, keys);
        QFETCH(QString, checked);
        QFETCH(QString, unchecked);
        QFETCH(QString, memo);
        const QKeySequence sequence = QKeySequence::fromString(keys);
        press(focus, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
        if (!checked.isEmpty())
            QVERIFY(control<QAbstractButton>(form, checked)->isChecked());
        if (!unchecked.isEmpty())
            QVERIFY(!control<QAbstractButton>(form, unchecked)->isChecked());
        // Compared in every row, so a letter that acted as an accelerator must not have been typed
        // into the memo as well.
        QCOMPARE(control<Memo>(form, u"Memo1"_s)->toPlainText(), memo);
        QVERIFY(!program::ending());
        QVERIFY(form->isVisible());
    }

    void helpLetterReachesHelpButtonWhileBoxDisabled()
    {
        // Hiding the buttons disables all the boxes, chkHelp among them, which leaves brnHelp as
        // the taker of H. Its usage message is recognised by the title "Information".
        click(u"rbtnNoButtons"_s);
        const Seen seen = whileModal([&] { press(u"rbtnNoButtons"_s, Qt::Key_H, Qt::AltModifier); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, u"Information"_s);
        QVERIFY(!control<QCheckBox>(form, u"chkHelp"_s)->isChecked());
    }

    void commandKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("ends");
        // An empty title means that no dialog may appear. The rows that do expect one say "Error"
        // because rbtnError is selected at start.
        QTest::addColumn<QString>("dialogTitle"); // the message shown, if any
        QTest::newRow("Esc cancels") << u"chkMessage"_s << u"Esc"_s << true << QString();
        QTest::newRow("C on a button cancels") << u"btnPreview"_s << u"C"_s << true << QString();
        QTest::newRow("Alt+C cancels") << u"Memo1"_s << u"Alt+C"_s << true << QString();
        QTest::newRow("Shift+Esc does nothing") << u"chkMessage"_s << u"Shift+Esc"_s << false << QString();
        // No delay is set at start, so delivery shows the message straight away and then ends the
        // program. The Preview rows show the same message but leave the program running.
        QTest::newRow("Enter right after start delivers at once") << u"chkMessage"_s << u"Return"_s << true << u"Error"_s;
        QTest::newRow("O on a check box delivers") << u"chkYes"_s << u"O"_s << true << u"Error"_s;
        QTest::newRow("Alt+P previews") << u"chkMessage"_s << u"Alt+P"_s << false << u"Error"_s;
        QTest::newRow("Enter on Preview previews") << u"btnPreview"_s << u"Return"_s << false << u"Error"_s;
        QTest::newRow("Ctrl+Return does nothing") << u"chkMessage"_s << u"Ctrl+Return"_s << false << QString();
    }
    void commandKeys()
    {
        QFETCH(QString, focus);
        QFETCH(QString, keys);
        QFETCH(bool, ends);
        QFETCH(QString, dialogTitle);
        const QKeySequence sequence = QKeySequence::fromString(keys);
        // Used for the rows without a message as well: a dialog that came up against expectation
        // is then closed and reported, where otherwise it would block the test.
        const Seen seen = whileModal([&] { press(focus, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers()); });
        QCOMPARE(seen.shown, !dialogTitle.isEmpty());
        QCOMPARE(seen.title, dialogTitle);
        QCOMPARE(program::ending(), ends);
    }

    void closeBoxEndsWithoutMessage()
    {
        // Wrapped so that the absence of a dialog is actually observed: closing the window must
        // neither deliver nor ask.
        const Seen seen = whileModal([&] { form->close(); });
        QVERIFY(!seen.shown);
        QVERIFY(program::ending());
    }

    void previewShowsTheComposedMessageAndReturns()
    {
        // The five minutes are part of the setup on purpose: the clock is the real one here, so a
        // Preview that waited for them would hold up each round.
        perform({u"type:Two\nlines"_s, u"click:rbtnWarning"_s, u"click:chkYes"_s, u"click:chkNo"_s, u"key:TrackBar1:Right*5"_s});
        // The second round shows that Preview leaves the composition as it was and can be repeated
        // with the same result.
        for (int round = 0; round < 2; ++round) {
            const Seen seen = whileModal([&] { click(u"btnPreview"_s); });
            QCOMPARE(seen.title, u"Warning"_s);
            QCOMPARE(seen.buttons, (QStringList{u"&Yes"_s, u"&No"_s}));
            // The two typed lines are looked for separately, so the check does not depend on how
            // the dialog breaks lines between them.
            QVERIFY(seen.text.contains(u"Two"_s) && seen.text.contains(u"lines"_s));
            QVERIFY(form->isVisible());
            QVERIFY(!program::ending());
        }
        // A dialog over the visible window brings the taskbar button, which then stays.
        QTRY_VERIFY(app->applicationWindow()->isVisible());
    }

    void buttonModes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("boxesEnabled");
        // Kept apart from `buttons`, because the two differ while the buttons are hidden: with Yes
        // and OK ticked the boxes still stand for 1 | 4 = 5, and ReadOptions yields 0.
        QTest::addColumn<int>("ticks"); // the ticked boxes as dialog-button bits
        QTest::addColumn<int>("buttons");
        QTest::newRow("hide keeps ticks") << QStringList{u"click:chkYes"_s, u"click:chkOK"_s, u"click:rbtnNoButtons"_s}
                                          << u"rbtnNoButtons"_s << false << 5 << 0;
        QTest::newRow("hide then display brings them back")
            << QStringList{u"click:chkYes"_s, u"click:chkOK"_s, u"click:rbtnNoButtons"_s, u"click:rbtnDisplayButtons"_s}
            << u"rbtnDisplayButtons"_s << true << 5 << 5;
        QTest::newRow("show all ticks every box") << QStringList{u"click:rbtnShowAll"_s} << u"rbtnShowAll"_s << true << 1279 << 1279;
        QTest::newRow("show all from hide enables the boxes")
            << QStringList{u"click:rbtnNoButtons"_s, u"click:rbtnShowAll"_s} << u"rbtnShowAll"_s << true << 1279 << 1279;
        QTest::newRow("show all, hide, display") << QStringList{u"click:rbtnShowAll"_s, u"click:rbtnNoButtons"_s,
                                                               u"click:rbtnDisplayButtons"_s}
                                                 << u"rbtnDisplayButtons"_s << true << 1279 << 1279;
        QTest::newRow("unticking while displaying changes nothing else")
            << QStringList{u"click:chkYes"_s, u"click:chkNo"_s, u"click:chkYes"_s} << u"rbtnDisplayButtons"_s << true << 2 << 2;
        // Unticking one box while all are shown switches the mode back to rbtnDisplayButtons and
        // clears just that box: 1279 without Retry's 32 is 1247.
        QTest::newRow("space on a box in show all leaves it")
            << QStringList{u"click:rbtnShowAll"_s, u"key:chkRetry:Space"_s} << u"rbtnDisplayButtons"_s << true << (1279 & ~32)
            << (1279 & ~32);
        // Moving by arrow key selects the neighbouring mode without touching the ticks, unlike the
        // row above, where a box was changed.
        QTest::newRow("arrow keys move between modes") << QStringList{u"click:rbtnShowAll"_s, u"key:rbtnShowAll:Up"_s}
                                                       << u"rbtnDisplayButtons"_s << true << 1279 << 1279;
    }
    void buttonModes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, mode);
        QFETCH(bool, boxesEnabled);
        QFETCH(int, ticks);
        perform(steps);
        QVERIFY(control<QRadioButton>(form, mode)->isChecked());
        // Rebuilds the bit set from the boxes on screen, independently of ReadOptions, so that the
        // two can be checked against their own expected values.
        int ticked = 0;
        for (qsizetype i = 0; i < checkBoxNames.size(); ++i) {
            QCOMPARE(control<QCheckBox>(form, checkBoxNames[i])->isEnabled(), boxesEnabled);
            if (control<QCheckBox>(form, checkBoxNames[i])->isChecked())
                ticked |= bitOfBox[i];
        }
        QCOMPARE(ticked, ticks);
        form->ReadOptions();
        QTEST(int(form->MessageButtons.value()), "buttons");
    }

    // One row per box, passed on as an index so that the test can look up both the name and the
    // bit.
    void leavingShowAll_data()
    {
        QTest::addColumn<int>("box");
        for (qsizetype i = 0; i < checkBoxNames.size(); ++i)
            QTest::newRow(qPrintable(checkBoxNames[i])) << int(i);
    }
    void leavingShowAll()
    {
        QFETCH(int, box);
        click(u"rbtnShowAll"_s);
        click(checkBoxNames[box]);
        QVERIFY(control<QRadioButton>(form, u"rbtnDisplayButtons"_s)->isChecked());
        // Every other box must keep its tick; the clicked one alone loses it.
        for (qsizetype i = 0; i < checkBoxNames.size(); ++i)
            QCOMPARE(control<QCheckBox>(form, checkBoxNames[i])->isChecked(), i != box);
        form->ReadOptions();
        // For chkHelp this is 1279 without 1024, which is 255.
        QCOMPARE(int(form->MessageButtons.value()), 1279 & ~bitOfBox[box]);
    }

    void sliderFeedback_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        QTest::newRow("one") << QStringList{u"key:TrackBar1:Right"_s} << 1 << u"1 minute"_s << u"1 minute"_s;
        QTest::newRow("two") << QStringList{u"key:TrackBar1:Right*2"_s} << 2 << u"2 minutes"_s << u"2 minutes"_s;
        QTest::newRow("page key") << QStringList{u"key:TrackBar1:PgUp"_s} << 2 << u"2 minutes"_s << u"2 minutes"_s;
        QTest::newRow("sixty") << QStringList{u"key:TrackBar1:End"_s} << 60 << u"60 minutes"_s << u"60 minutes"_s;
        QTest::newRow("past the end stays sixty") << QStringList{u"key:TrackBar1:End"_s, u"key:TrackBar1:Right"_s} << 60
                                                  << u"60 minutes"_s << u"60 minutes"_s;
        QTest::newRow("back to zero") << QStringList{u"key:TrackBar1:Right*2"_s, u"key:TrackBar1:Left*2"_s} << 0
                                      << u"0 minutes"_s << u"Display message right away"_s;
        // The value does not change here, yet the hint does: it was "0 minutes" at start. The
        // feedback must therefore follow the user's action on the slider and not just a change of
        // its value.
        QTest::newRow("left at zero already") << QStringList{u"key:TrackBar1:Left"_s} << 0 << u"0 minutes"_s
                                              << u"Display message right away"_s;
    }
    void sliderFeedback()
    {
        QFETCH(QStringList, steps);
        perform(steps);
        auto *slider = control<QSlider>(form, u"TrackBar1"_s);
        QTEST(slider->value(), "position");
        auto *label = control<QLabel>(form, u"lblminutes"_s);
        QTEST(label->text(), "label");
        // The label may be resized a little after its text changes, so the width is polled. Too
        // narrow a label would cut off a longer text such as "60 minutes".
        QTRY_VERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QTEST(slider->toolTip(), "hint");
        QTEST(slider->accessibleDescription(), "hint");
    }

    void sliderFollowsTheMouse()
    {
        auto *slider = control<QSlider>(form, u"TrackBar1"_s);
        // A click on the track to the right of the handle moves it by a page.
        QStyleOptionSlider option;
        // The option is filled in by hand because QSlider's own way of doing so is protected.
        // Orientation, range and tick position are set since the style may place the groove by
        // them.
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.maximum = slider->maximum();
        option.tickPosition = slider->tickPosition();
        const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
        // The click lands close to the far end of the groove, so a slider that jumped to the
        // pointer would show a value near 60 and fail the check for 2.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(groove.right() - 5, groove.center().y()));
        QCOMPARE(slider->value(), 2);
        QCOMPARE(control<QLabel>(form, u"lblminutes"_s)->text(), u"2 minutes"_s);
        // A value set from code is not a movement of the slider.
        slider->setValue(7);
        QCOMPARE(control<QLabel>(form, u"lblminutes"_s)->text(), u"2 minutes"_s);
    }

    void delayModeSwitch()
    {
        auto *slider = control<QSlider>(form, u"TrackBar1"_s);
        auto *picker = control<QDateTimeEdit>(form, u"txtTime"_s);
        const QPalette desktop = QApplication::palette();
        // A disabled picker is drawn with the window colour as its background and an enabled one
        // with the normal field colour; messageSwitchKeepsTheText checks the same rule for the
        // memo.
        QCOMPARE(picker->palette().color(QPalette::Base), desktop.color(QPalette::Window));
        perform({u"key:TrackBar1:Right*3"_s, u"click:rbtnTime"_s});
        QVERIFY(picker->isEnabled());
        QVERIFY(!slider->isEnabled());
        QCOMPARE(picker->palette().color(QPalette::Base), desktop.color(QPalette::Base));
        // Switching modes disables the slider but does not reset it, so its 3 minutes are still
        // there when the minutes mode returns.
        QCOMPARE(slider->value(), 3);
        QCOMPARE(control<QLabel>(form, u"lblminutes"_s)->text(), u"3 minutes"_s);
        click(u"rbtnMinutes"_s);
        QVERIFY(!picker->isEnabled());
        QVERIFY(slider->isEnabled());
        QCOMPARE(picker->palette().color(QPalette::Base), desktop.color(QPalette::Window));
        QCOMPARE(slider->value(), 3);
    }

    void messageSwitchKeepsTheText()
    {
        auto *memo = control<Memo>(form, u"Memo1"_s);
        const QPalette desktop = QApplication::palette();
        perform({u"type:keep me"_s, u"click:chkMessage"_s});
        // The text stays visible in the disabled memo even though ReadOptions then yields none, so
        // the user can switch it on again without retyping.
        QVERIFY(!memo->isEnabled());
        QCOMPARE(memo->palette().color(QPalette::Base), desktop.color(QPalette::Window));
        QCOMPARE(memo->toPlainText(), u"keep me"_s);
        click(u"chkMessage"_s);
        QVERIFY(memo->isEnabled());
        QCOMPARE(memo->palette().color(QPalette::Base), desktop.color(QPalette::Base));
        QCOMPARE(memo->toPlainText(), u"keep me"_s);
    }

    void usageHelp()
    {
        // Changes made beforehand give the last two checks something to lose: help must leave both
        // the text and the selected kind alone.
        perform({u"type:unchanged"_s, u"click:rbtnWarning"_s});
        const Seen seen = whileModal([&] { click(u"brnHelp"_s); });
        QCOMPARE(seen.title, u"Information"_s);
        QCOMPARE(seen.buttons, QStringList{u"OK"_s});
        // The empty string at the end of the list stands for the line break that closes the text
        // after its fourth line.
        QCOMPARE(seen.text.split(u'\n'), (QStringList{u"1) Type in message text you want to appear"_s,
                                                      u"2) Select the icon to be displayed"_s,
                                                      u"3) Select which buttons will be displayed"_s,
                                                      u"4) Click on <Preview> to view message you built"_s, QString()}));
        QVERIFY(form->isVisible());
        QVERIFY(control<QRadioButton>(form, u"rbtnWarning"_s)->isChecked());
        QCOMPARE(control<Memo>(form, u"Memo1"_s)->toPlainText(), u"unchanged"_s);
    }

    // The pointer moved as the window system moves it, so that Qt itself makes the enter and
    // leave events. (On X, the hints' windows and their timing: tests/e2e/hints.sh.)
    void hintTiming()
    {
        auto *ok = control(form, u"btnOK"_s);
        QTest::mouseMove(ok, ok->rect().center());
        // Checked straight after the move, with no waiting, so that a hint without any delay is
        // caught.
        QVERIFY2(!QToolTip::isVisible(), "a hint came up before the pointer rested");
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"Accept options selected"_s);
        // Moving on to another hinted control while a hint is up brings up its hint.
        auto *cancel = control(form, u"btnCancel"_s);
        QTest::mouseMove(cancel, cancel->rect().center());
        QTRY_COMPARE(QToolTip::text(), u"Cancel options made and close Ostrelle"_s);
        // Any key hides it at once, not after Qt's own fading pause.
        QTest::keyClick(form->focusWidget(), Qt::Key_Shift);
        QVERIFY(!QToolTip::isVisible());
    }

    void delayTargetTime_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<qint64>("wallStepSecs"); // the wall clock set while the message waits
        QTest::addColumn<qint64>("remaining");
        const QStringList minutes5 = {u"key:TrackBar1:Right*5"_s};
        QTest::newRow("5 minutes") << minutes5 << 0LL << 300'000LL;
        // A delay in minutes is measured in elapsed time, so changing the wall clock leaves all
        // 300 000 ms. The clock time rows below behave the other way round and follow the wall
        // clock.
        QTest::newRow("5 minutes, wall clock set back 2 h") << minutes5 << -7200LL << 300'000LL;
        QTest::newRow("5 minutes, wall clock set forward 2 h") << minutes5 << 7200LL << 300'000LL;
        QTest::newRow("60 minutes") << QStringList{u"key:TrackBar1:End"_s} << 0LL << 3'600'000LL;
        QTest::newRow("slider at 0: at once") << QStringList{} << 0LL << 0LL;
        const QStringList hourAhead = {u"click:rbtnTime"_s, u"key:txtTime:Up"_s};
        QTest::newRow("clock time an hour ahead") << hourAhead << 0LL << 3'600'000LL;
        // The message is set for 11:15:42.5. With the clock put back to 08:15:42.5 there are three
        // hours to go; put forward to 12:15:42.5 in the next row, the time has passed and the wait
        // is 0, not negative.
        QTest::newRow("clock time, wall clock set back 2 h") << hourAhead << -7200LL << 3 * 3'600'000LL;
        QTest::newRow("clock time, wall clock set forward 2 h") << hourAhead << 7200LL << 0LL;
        QTest::newRow("clock time, the slider ignored")
            << QStringList{u"key:TrackBar1:Right*5"_s, u"click:rbtnTime"_s, u"key:txtTime:Up"_s} << 0LL << 3'600'000LL;
    }
    void delayTargetTime()
    {
        QFETCH(QStringList, steps);
        QFETCH(qint64, wallStepSecs);
        QFETCH(qint64, remaining);
        QDateTime wall(QDate(2026, 12, 18), QTime(10, 15, 42, 500));
        qint64 elapsed = 1'000'000;
        // Both lambdas read the locals by reference, so assigning to `wall` or `elapsed` moves the
        // program's clock at once. The two are separate on purpose: here the wall clock jumps
        // while no time elapses.
        clock::ScopedSource source([&] { return wall; }, [&] { return elapsed; });
        // The picker took its value from the real clock when init showed the window, so it is set
        // again to the simulated reading, marked as UTC like the value it replaces.
        control<QDateTimeEdit>(form, u"txtTime"_s)->setDateTime(QDateTime(wall.date(), wall.time(), Qt::UTC));
        perform(steps);
        // The deadline has to be made before the wall clock is moved, since the test is about a
        // change during the wait. The time left is worked out afresh when asked for.
        const clock::Deadline due = form->DelayTargetTime();
        wall = wall.addSecs(wallStepSecs);
        QCOMPARE(due.remainingMSecs(), remaining);
    }

    // The picker takes any time of day typed into it, also one that the clock skips.
    void pickerTakesTheTypedTime_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("typed");
        QTest::newRow("an ordinary day") << QDateTime(QDate(2026, 12, 18), QTime(10, 0)) << u"14:45:30"_s;
        // This date and the one below are the changes of 2026 in the European Union. In a zone
        // such as Central European Time 02:30 does not exist on the first and occurs twice on the
        // second; elsewhere the rows are ordinary days.
        QTest::newRow("in the hour daylight saving time skips")
            << QDateTime(QDate(2026, 3, 29), QTime(1, 0)) << u"02:30:00"_s;
        QTest::newRow("in the hour daylight saving time repeats")
            << QDateTime(QDate(2026, 10, 25), QTime(1, 0)) << u"02:30:00"_s;
    }
    void pickerTakesTheTypedTime()
    {
        QFETCH(QDateTime, start);
        QFETCH(QString, typed);
        clock::ScopedSource source([&] { return start; });
        auto *picker = control<QDateTimeEdit>(form, u"txtTime"_s);
        picker->setDateTime(QDateTime(start.date(), start.time(), Qt::UTC));
        perform({u"click:rbtnTime"_s});
        picker->setFocus();
        // Typing starts in the hour and moves on by itself as each section fills up, so "144530"
        // without its colons gives 14, 45 and 30.
        picker->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(picker, QString(typed).remove(u':'));
        QCOMPARE(picker->time(), QTime::fromString(typed, u"HH:mm:ss"_s));
        QCOMPARE(picker->date(), start.date());
        // The shown text equals the typed one, which also fixes the display format as two digits
        // each for hours, minutes and seconds.
        QCOMPARE(picker->text(), typed);
    }

    void deliveryWaitsUntilDue_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QDateTime>("due");
        const QDate day(2026, 12, 18);
        const QDate springForward(2026, 3, 29);
        const QDate fallBack(2026, 10, 25);
        const QStringList minutes5 = {u"key:TrackBar1:Right*5"_s};
        QTest::newRow("five minutes") << QDateTime(day, QTime(10, 15, 42, 500)) << minutes5
                                      << QDateTime(day, QTime(10, 20, 42, 500));
        QTest::newRow("across midnight") << QDateTime(day, QTime(23, 58)) << minutes5
                                         << QDateTime(day.addDays(1), QTime(0, 3));
        // Two minutes after 01:58 the clock jumps from 02:00 to 03:00, and the remaining three
        // lead to 03:03.
        QTest::newRow("five minutes over the hour daylight saving time skips")
            << QDateTime(springForward, QTime(1, 58)) << minutes5 << QDateTime(springForward, QTime(3, 3));
        // The offsets say which of the two passes through the hour is meant. 02:58 at UTC+2 is
        // 00:58 UTC, and five minutes later it is 01:03 UTC, which reads 02:03 at UTC+1: the clock
        // shows an earlier time than at the start.
        QTest::newRow("five minutes over the hour daylight saving time repeats")
            << QDateTime(fallBack, QTime(2, 58), QTimeZone(7200)).toLocalTime() << minutes5
            << QDateTime(fallBack, QTime(2, 3), QTimeZone(3600)).toLocalTime();
        QTest::newRow("clock time later today") << QDateTime(day, QTime(10, 0))
                                                << QStringList{u"click:rbtnTime"_s, u"key:txtTime:Up*2"_s}
                                                << QDateTime(day, QTime(12, 0));
        // One step down gives 09:00, already gone at 10:00. The message is then due at once and
        // not on the next day.
        QTest::newRow("clock time already passed") << QDateTime(day, QTime(10, 0))
                                                   << QStringList{u"click:rbtnTime"_s, u"key:txtTime:Down"_s}
                                                   << QDateTime(day, QTime(10, 0));
        // One step up from 01:00 gives 02:00, a time that day does not have, so the message falls
        // due at 03:00, when the clock leaves the gap.
        QTest::newRow("clock time in the skipped hour: as the clock leaves it")
            << QDateTime(springForward, QTime(1, 0)) << QStringList{u"click:rbtnTime"_s, u"key:txtTime:Up"_s}
            << QDateTime(springForward, QTime(3, 0));
    }
    void deliveryWaitsUntilDue()
    {
        QFETCH(QDateTime, start);
        QFETCH(QStringList, steps);
        QFETCH(QDateTime, due);
        QDateTime wall = start;
        qint64 elapsed = 1'000'000;
        clock::ScopedSource source([&] { return wall; }, [&] { return elapsed; });
        // The picker was set when the window was first shown; show it afresh at `start`.
        control<QDateTimeEdit>(form, u"txtTime"_s)->setDateTime(QDateTime(start.date(), start.time(), Qt::UTC));
        perform(steps);

        // While waiting, time runs 15 s per 5 ms tick: only a program that handles events
        // while it waits ever sees its message fall due. Until the message has come up,
        // nothing may be on screen; the next tick may come only once it has come and gone,
        // before the taskbar button's removal has.
        QString visibleWhileWaiting;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            // The two windows passed in are expected to exist and are left out of the count.
            // Anything else open means that the message is up or on its way out, and time stands
            // still so that `seen.at` is not pushed past its limit.
            if (m_modal.seen() || !windowsLeftOpen({form, app->applicationWindow()}).isEmpty())
                return;
            // Only the first offence is kept, as text, because a QVERIFY in this lambda would
            // merely leave the lambda and not the test. The text is checked after the wait.
            if (visibleWhileWaiting.isEmpty() && (form->isVisible() || app->applicationWindow()->isVisible()))
                visibleWhileWaiting = u"at %1: composition window %2, taskbar button %3, windows [%4]"_s.arg(
                    wall.toString(Qt::ISODate), form->isVisible() ? u"shown"_s : u"hidden"_s,
                    app->applicationWindow()->isVisible() ? u"shown"_s : u"hidden"_s, windowsLeftOpen().join(u", "_s));
            // Both clocks advance by the same 15 s, so deadlines in minutes and deadlines at a
            // clock time both come nearer. The two-hour row needs 480 ticks, a few seconds of real
            // time.
            wall = wall.addSecs(15);
            elapsed += 15'000;
        });
        tick.start(5);
        // This call lasts for the whole wait: delivery handles events until the message is due,
        // which is what lets the timer above fire.
        const Seen seen = whileModal([&] { press(u"chkMessage"_s, Qt::Key_Return); });
        tick.stop();
        QVERIFY(seen.shown);
        QVERIFY2(visibleWhileWaiting.isEmpty(), qPrintable(visibleWhileWaiting));
        QVERIFY2(seen.at >= due, qPrintable(seen.at.toString(Qt::ISODateWithMs)));
        // Time moves in steps of 15 s, so the message may come up to one step late; the extra
        // second is slack. Five minutes are exactly 20 steps.
        QVERIFY2(seen.at < due.addSecs(16), qPrintable(seen.at.toString(Qt::ISODateWithMs)));
        QVERIFY(program::ending());
    }

    void closeRequestWhileWaiting()
    {
        qint64 elapsed = 0;
        // The wall clock stands still at 10:00 while `elapsed` alone advances, which is enough
        // because a delay in minutes does not look at the wall clock.
        clock::ScopedSource source([] { return QDateTime(QDate(2026, 12, 18), QTime(10, 0)); }, [&] { return elapsed; });
        perform({u"key:TrackBar1:Right"_s});
        QTimer tick;
        int ticks = 0;
        connect(&tick, &QTimer::timeout, this, [&] {
            elapsed += 5'000;
            // The request arrives on the third tick, at 15 of the 60 seconds, well inside the
            // wait. The event can live on the stack because sendEvent delivers it before
            // returning.
            if (++ticks == 3) {
                QCloseEvent close;
                QCoreApplication::sendEvent(app->applicationWindow(), &close);
            }
        });
        tick.start(5);
        const Seen seen = whileModal([&] { press(u"chkMessage"_s, Qt::Key_Return); });
        tick.stop();
        // The request is remembered, the wait goes on to its end, and the message then
        // closes at once.
        QVERIFY(program::ending());
        QVERIFY(!seen.shown);
        // The full minute must have passed, 12 ticks of 5 s each; an early end of the wait would
        // leave `elapsed` near 15 000.
        QVERIFY(elapsed >= 60'000);
    }
};

// The class is defined in a source file, so the code that moc generates for it has to be included
// here, after the class.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
