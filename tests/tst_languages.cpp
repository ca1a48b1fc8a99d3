// The program in the user's language: which translation the user's settings choose, that
// every translation is complete and keeps its accelerators apart within each window, the
// language's plural forms, that every window makes room for its translated captions (run
// at 96, 144 and 192 pixels per inch), that a right-to-left language mirrors the windows,
// and that every text finds the glyphs it is written in.

#include "forms/about/about.h"
#include "forms/main/main.h"
#include "platform/lifetime/application.h"
#include "platform/message/dialogs.h"
#include "platform/base/language.h"
#include "platform/windows/scale.h"
#include "platform/text/accelerators.h"

#include "modal.h"
#include "program.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// everyLanguageIsBuiltIn compares this list with language::shipped() element by element, so the
// order counts as well as the entries. languageRows makes its rows from it too, so a language
// added here is at once tried by each test that runs per language.
const QStringList shippedLanguages = {u"ar"_s, u"de"_s, u"es"_s, u"fr"_s, u"it"_s, u"ja"_s,
                                      u"pl"_s, u"pt_BR"_s, u"ru"_s, u"zh_CN"_s};
constexpr quint16 everyButton = 2047;

// A row per shipped language; with `english`, a first row for the program's own texts.
void languageRows(bool english)
{
    QTest::addColumn<QString>("language");
    // The empty string stands for English throughout: it is what composition() hands to
    // language::load, and layout() tests for it with isEmpty().
    if (english)
        QTest::newRow("English") << QString();
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

QString withoutAccelerator(const QString &caption)
{
    // The first alternative takes the whole "(&S)" that captions in scripts without Latin letters
    // carry at their end; with only the second, "(S)" would stay and be measured as part of the
    // caption. The second drops the mark alone, so "&Abbrechen" becomes "Abbrechen", and its
    // lookahead leaves an "&" that ends the caption.
    return QString(caption).remove(QRegularExpression(u"\\(&.\\)|&(?=.)"_s));
}

// What a user sees of a window: where each control puts its caption, and whether the caption
// is cut off or runs into another control. Every fault, in words.
class Inspection {
public:
    // The whole inspection runs in the constructor, so the window must have its final size and
    // captions before this object is made. Afterwards only `faults` is of interest, and an empty
    // list means the window passed.
    explicit Inspection(QWidget *window) { inspect(window); }
    QStringList faults;

private:
    // Checks the direct children of one parent, in that parent's coordinates. Measuring is part of
    // the same pass: drawnArea() returns where a child draws and on the way records a caption that
    // does not fit.
    void inspect(QWidget *parent)
    {
        QList<std::pair<QWidget *, QRect>> drawn;
        // Each child is compared with those before it, so an overlapping pair is reported once,
        // under the later of the two.
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // isVisibleTo() asks whether the child would show if its parent did, so controls
            // hidden on purpose are passed over without the window having to be on the screen. A
            // child that is a window of its own has its geometry in screen coordinates, which
            // cannot be compared with the parent's.
            if (child->isWindow() || !child->isVisibleTo(parent))
                continue;
            const QRect area = drawnArea(child);
            if (!parent->rect().contains(area))
                fault(child, u"reaches out of %1 (%2 in %3x%4)"_s.arg(name(parent), text(area)).arg(parent->width()).arg(parent->height()));
            // Areas that merely touch are no fault: one that ends at x 99 and one that starts at x
            // 100 share no pixel.
            for (const auto &[other, otherArea] : std::as_const(drawn))
                if (area.intersects(otherArea))
                    fault(child, u"overlaps %1 (%2 and %3)"_s.arg(name(other), text(area), text(otherArea)));
            drawn.append({child, area});
            // Descending into group boxes alone is enough to keep their contents apart from
            // controls outside: the contents must lie within the box, and the box itself must not
            // overlap its neighbours.
            if (qobject_cast<QGroupBox *>(child))
                inspect(child);
        }
    }

    // Where the control draws, in its parent: the whole control, but for a caption that does
    // not fill it, only the caption (and for a check box or radio button its indicator).
    QRect drawnArea(QWidget *control)
    {
        // Control types are tried one after the other, and whatever none of them claims, such as a
        // slider, a text field or a label with a picture, counts with its whole geometry. The
        // rectangles the style returns are relative to the control, so each must be moved by
        // g.topLeft() before it is returned.
        const QRect g = control->geometry();
        QStyle *style = control->style();
        if (auto *box = qobject_cast<QCheckBox *>(control); box || qobject_cast<QRadioButton *>(control)) {
            auto *button = static_cast<QAbstractButton *>(control);
            QStyleOptionButton option;
            // initFrom() fills in what all widgets share, such as direction, state, rectangle and
            // font metrics. The caption belongs to the button and has to be set by hand.
            option.initFrom(button);
            option.text = button->text();
            const bool radio = !box;
            const QRect contents = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
            const QRect indicator = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
            const QString caption = withoutAccelerator(button->text());
            // Measured without the accelerator mark, as the caption is drawn; with it, a caption
            // that just fits would be reported as cut off.
            const int width = button->fontMetrics().horizontalAdvance(caption);
            if (width > contents.width())
                fault(control, u"shows %1 px of its %2 px caption"_s.arg(contents.width()).arg(width));
            checkHeight(control, contents, caption, Qt::AlignVCenter);
            // alignedRect() turns AlignLeft round for a right-to-left control. In contents from x
            // 20 to 119, a 60 px caption takes 20 to 79 when read left to right and 60 to 119 when
            // read right to left. The width is capped at the contents, so a caption already
            // reported as cut off is not reported again for reaching out.
            const QRect text = QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                   QSize(std::min(width, contents.width()), contents.height()), contents);
            // The unused room behind the caption is left out on purpose: another control, such as
            // a label that continues the line, may stand there although the two geometries
            // overlap.
            return (text | indicator).translated(g.topLeft());
        }
        if (auto *push = qobject_cast<QPushButton *>(control)) {
            QStyleOptionButton option;
            option.initFrom(push);
            const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            // An icon takes its own width and a gap of 4 px before the caption: a 16 px icon with
            // a 50 px caption needs 70 px.
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            const int width = icon + push->fontMetrics().horizontalAdvance(withoutAccelerator(push->text()));
            if (width > contents.width())
                fault(control, u"has %1 px for its %2 px icon and caption"_s.arg(contents.width()).arg(width));
            checkHeight(control, contents, withoutAccelerator(push->text()), Qt::AlignVCenter);
            return g;
        }
        if (auto *box = qobject_cast<QGroupBox *>(control)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            // The title and the parts shown are the group box's own and not set by initFrom(); the
            // style needs them to place the label.
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            const int width = box->fontMetrics().horizontalAdvance(box->title());
            if (width > caption.width())
                fault(control, u"shows %1 px of its %2 px title"_s.arg(caption.width()).arg(width));
            return g;
        }
        if (auto *label = qobject_cast<QLabel *>(control); label && label->pixmap().isNull() && !label->text().isEmpty()) {
            // The message dialog's text block lays out lines of its own (tst_dialogs); here it
            // counts by its place.
            if (label->objectName() == u"message")
                return g;
            if (label->wordWrap()) {
                // The text is wrapped at the label's present width. What comes back can still be
                // wider, when a single word is longer than the line, or taller, when there are
                // more lines than the label has room for. A quarter of a line is allowed in
                // height: with a font 20 px high, 5 px too many pass.
                const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap | int(label->alignment()), label->text());
                if (needed.width() > label->width() || needed.height() > label->height() + label->fontMetrics().height() / 4)
                    fault(control, u"needs %1x%2 for its wrapped text"_s.arg(needed.width()).arg(needed.height()));
                return g;
            }
            // A label that shows several texts is measured with the widest.
            QStringList texts = label->property("captions").toStringList();
            // The "captions" property lists the other texts the label may come to show; without
            // the property the list is empty and the present text alone counts.
            texts << label->text();
            int width = 0;
            for (const QString &shown : std::as_const(texts))
                width = std::max(width, label->fontMetrics().horizontalAdvance(shown));
            // Only the present text is tested against the label's own width. The widest one goes
            // into the area returned below: in a left-aligned label of 60 px, an 80 px text makes
            // the area reach 20 px past the right edge, where inspect() finds any neighbour it
            // would run into.
            if (label->fontMetrics().horizontalAdvance(label->text()) > label->width())
                fault(control, u"is %1 px wide for its %2 px text"_s.arg(label->width()).arg(label->fontMetrics().horizontalAdvance(label->text())));
            checkHeight(control, label->contentsRect(), label->text(), label->alignment());
            const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(width, g.height()), QRect(QPoint(), g.size()));
            return text.translated(g.topLeft());
        }
        return g;
    }

    // The ink of a one-line caption, placed as Qt places a line in `area`, within the control.
    void checkHeight(QWidget *control, const QRect &area, const QString &caption, Qt::Alignment alignment)
    {
        if (caption.isEmpty())
            return;
        QTextLayout layout(caption, control->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal top = alignment & Qt::AlignVCenter ? area.y() + (area.height() - line.height()) / 2 : area.y();
        // tightBoundingRect() is relative to the baseline, with negative values above it, so it
        // has to be moved down to where the baseline lies.
        const QRect ink = control->fontMetrics().tightBoundingRect(caption).translated(0, int(top + line.ascent()));
        // bottom() is the last row that holds ink, so a value equal to the height is already one
        // row outside.
        if (ink.top() < 0 || ink.bottom() >= control->height())
            fault(control, u"shows its caption's ink from %1 to %2 in its %3 px"_s.arg(ink.top()).arg(ink.bottom()).arg(control->height()));
    }

    // Controls without an object name are reported by their class, so that a fault still says
    // which kind of control to look for.
    static QString name(const QWidget *w) { return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(); }
    static QString text(const QRect &r) { return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }
    void fault(const QWidget *control, const QString &what) { faults << name(control) + u' ' + what; }
};

// The accelerator letters of the window's buttons, check boxes and radio buttons, and those
// that two of them claim.
QStringList clashes(const QWidget *window)
{
    // Maps each letter to the first caption that claims it. The first owner stays, so a third
    // claimant is also reported against the first: "&Save", "&Stop" and "&Send" give two entries,
    // both naming "&Save".
    QMap<QChar, QString> owners;
    QStringList twice;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Folding the case makes "&Save" and "re&set" compete for one letter, as they do on the
        // keyboard. findChildren() searches all levels, so buttons inside group boxes take part
        // too.
        const QChar letter = acceleratorOf(button->text()).toCaseFolded();
        // A caption without an accelerator yields a null character; if these were kept, any two
        // such captions would count as a clash.
        if (letter.isNull())
            continue;
        if (owners.contains(letter))
            twice << u"%1 (%2 and %3)"_s.arg(letter, owners[letter], button->text());
        else
            owners.insert(letter, button->text());
    }
    return twice;
}

// Presses the accelerator `letter` with Alt, as the key that types it on the keyboard sends it.
void pressAlt(QWidget *target, QChar letter)
{
    const char16_t upper = letter.toUpper().unicode();
    // Qt's key codes for A to Z run on from Key_A in the order of the alphabet. For other letters
    // the code is the upper-case character itself, so a Cyrillic ж (U+0436) is sent as key U+0416.
    // The event's text remains the letter as the caption has it.
    const Qt::Key key = upper >= u'A' && upper <= u'Z' ? Qt::Key(Qt::Key_A + (upper - u'A')) : Qt::Key(upper);
    QTest::sendKeyEvent(QTest::Click, target, key, QString(letter), Qt::AltModifier);
}

} // namespace

// Qt Test calls each private slot as a test, once per row of the slot of the same name ending in
// _data, and cleanup() after each row. Tests that need the program start it through composition(),
// so no row depends on the state another one left.
class TestLanguages : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app;
    // Armed with whenShown() before the call that brings up a dialog and asked with seen() after
    // it. The callbacks capture the caller's local variables by reference, so one must not stay
    // armed into the next test.
    ModalHelper m_modal;

    // The composition window in a language (empty: English), shown and active.
    TfrmMain *composition(const QString &language)
    {
        // The order matters: the previous program goes first, then the language is loaded, and
        // only then are the windows built, so that they take their captions from it. A form
        // returned earlier must not be used after this.
        app.reset();
        language::load(language);
        TfrmMain *form = startProgram<TfrmMain>(app);
        // A warning and not a QVERIFY: that macro leaves the function with a plain return, which
        // does not compile in a function that returns a form.
        if (!QTest::qWaitForWindowActive(form))
            qWarning("the composition window never became active");
        return form;
    }

    // Runs `inspect` on the message dialog the call shows.
    void onDialog(const std::function<void()> &call, const std::function<void(QDialog *)> &inspect)
    {
        // Must come before call(), since the dialog is shown within it and the inspection has to
        // be waiting by then.
        m_modal.whenShown([&](QDialog *dialog) { inspect(dialog); });
        call();
        // On failure this returns from onDialog() only; the test is marked as failed, but the
        // caller carries on. Callers therefore start with result variables they can go on to
        // check, and cleanup() does the reset that is skipped here.
        QVERIFY(m_modal.seen());
        m_modal.reset();
    }

private slots:
    void cleanup()
    {
        // Runs after a failed row as well, so it cannot assume that the test got to its own reset.
        // The program goes before the language does, and the last check retries for a while, since
        // windows may need the event loop to disappear.
        m_modal.reset();
        app.reset();
        language::load({});
        QTRY_COMPARE(windowsLeftOpen(), QStringList());
    }

    void everyLanguageIsBuiltIn()
    {
        QCOMPARE(language::shipped(), shippedLanguages);
    }

    void choice_data()
    {
        // The rows fix these rules: the first preference that is English or shipped decides, so
        // nl, fr, de gives French and en-GB, de gives English, written as an empty string. A
        // message locale of C or POSIX, or none, means English whatever the list holds. Region
        // counts where the language differs by it: zh-SG gets zh_CN and zh-TW does not, and pt-PT
        // is not given pt_BR.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German locale") << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << "de_DE.UTF-8"_ba << u"de"_s;
        QTest::newRow("LANGUAGE: first one shipped") << QStringList{u"nl"_s, u"fr"_s, u"de"_s} << "de_DE.UTF-8"_ba << u"fr"_s;
        QTest::newRow("LANGUAGE: English before German") << QStringList{u"en-GB"_s, u"de"_s} << "de_DE.UTF-8"_ba << QString();
        QTest::newRow("C locale, whatever LANGUAGE says") << QStringList{u"de"_s} << "C.UTF-8"_ba << QString();
        QTest::newRow("POSIX locale") << QStringList{u"ru"_s} << "POSIX"_ba << QString();
        QTest::newRow("no locale at all") << QStringList{u"C"_s} << ""_ba << QString();
        QTest::newRow("English locale") << QStringList{u"en-US"_s, u"en"_s} << "en_US.UTF-8"_ba << QString();
        QTest::newRow("a language not shipped") << QStringList{u"nl-NL"_s, u"nl"_s} << "nl_NL.UTF-8"_ba << QString();
        QTest::newRow("French of Canada") << QStringList{u"fr-CA"_s} << "fr_CA.UTF-8"_ba << u"fr"_s;
        QTest::newRow("Portuguese of Brazil") << QStringList{u"pt-BR"_s} << "pt_BR.UTF-8"_ba << u"pt_BR"_s;
        QTest::newRow("Portuguese of Portugal") << QStringList{u"pt-PT"_s, u"pt-Latn-PT"_s} << "pt_PT.UTF-8"_ba << QString();
        QTest::newRow("simplified Chinese of Singapore") << QStringList{u"zh-SG"_s} << "zh_SG.UTF-8"_ba << u"zh_CN"_s;
        QTest::newRow("traditional Chinese") << QStringList{u"zh-TW"_s, u"zh-Hant-TW"_s} << "zh_TW.UTF-8"_ba << QString();
        QTest::newRow("Arabic of Egypt") << QStringList{u"ar-EG"_s} << "ar_EG.UTF-8"_ba << u"ar"_s;
        QTest::newRow("Japanese") << QStringList{u"ja-JP"_s} << "ja_JP.UTF-8"_ba << u"ja"_s;
    }
    void choice()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QByteArray, messages);
        QFETCH(QString, chosen);
        // Both inputs are passed in as arguments, so the rows can try any combination without
        // touching the environment the test runs in.
        QCOMPARE(language::choose(uiLanguages, messages), chosen);
    }

    // Each message translated, its placeholders and accelerator kept, each plural form given.
    void translationsAreComplete_data() { languageRows(false); }
    void translationsAreComplete()
    {
        QFETCH(QString, language);
        // Reads the translation source, because the state of each message (the "type" attribute)
        // and the pairing of source and translation are spelled out there. The directory macro
        // must be a string literal, as it is joined to the one after it.
        QFile file(QStringLiteral(QUORVEL_TRANSLATIONS_DIR "/quorvel_") + language + u".ts"_s);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader ts(&file);
        QStringList faults;
        QString context, source;
        int messages = 0;
        const QRegularExpression placeholder(u"%(\\d|n)"_s);
        // The reader passes the elements in file order: a context's name, then for each message
        // its source and its translation. `context` and `source` thus hold what belongs to the
        // translation when it is reached.
        while (!ts.atEnd()) {
            ts.readNext();
            if (!ts.isStartElement())
                continue;
            if (ts.name() == u"name"_s) {
                context = ts.readElementText();
            } else if (ts.name() == u"source"_s) {
                source = ts.readElementText();
            } else if (ts.name() == u"translation"_s) {
                ++messages;
                const QString type = ts.attributes().value(u"type"_s).toString();
                QStringList forms;
                // A plain translation has its text directly after the start tag. A message with
                // plural forms has white space or a numerusform element there, and an empty
                // translation its end tag; both go to the loop below, which collects the forms and
                // for the empty one stops at once, leaving `forms` empty.
                if (ts.readNext() == QXmlStreamReader::Characters && !ts.text().trimmed().isEmpty()) {
                    forms << ts.text().toString();
                } else {
                    while (!(ts.isEndElement() && ts.name() == u"translation"_s) && !ts.atEnd()) {
                        if (ts.isStartElement() && ts.name() == u"numerusform"_s)
                            forms << ts.readElementText();
                        ts.readNext();
                    }
                }
                const QString where = u"%1 \"%2\""_s.arg(context, source);
                // A finished translation carries no type. Qt Linguist marks those still to be done
                // as "unfinished" and those whose source text is gone as "vanished" or "obsolete",
                // so leftovers are reported as well.
                if (!type.isEmpty())
                    faults << where + u" is "_s + type;
                // An empty string equals a null one for QString, so contains(QString()) also finds
                // a single plural form left blank among filled ones.
                if (forms.isEmpty() || forms.contains(QString()))
                    faults << where + u" lacks a translation"_s;
                for (const QString &form : std::as_const(forms)) {
                    for (auto m = placeholder.globalMatch(source); m.hasNext();) {
                        const QString mark = m.next().captured();
                        // A plural form may name its number in words (the dual "two minutes").
                        if (!form.contains(mark) && !(mark == u"%n"_s && forms.size() > 1))
                            faults << u"%1 drops %2 in \"%3\""_s.arg(where, mark, form);
                    }
                    // Compares whether there is an accelerator, not which: the translation is free
                    // to choose another letter, but may neither lose one nor gain one.
                    if (acceleratorOf(source).isNull() != acceleratorOf(form).isNull())
                        faults << u"%1 and \"%2\" differ in having an accelerator"_s.arg(where, form);
                }
            }
        }
        // A malformed file also ends the loop, with whatever was read so far; without this check
        // and the count below, a broken or empty file would pass for lack of faults.
        QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
        QVERIFY(messages > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // The message dialog's buttons read as those of every other Qt dialog on the desktop, in
    // Qt's own translation, but where Qt gives Abort and Cancel one word.
    void buttonsReadAsQtsOwn_data() { languageRows(false); }
    void buttonsReadAsQtsOwn()
    {
        QFETCH(QString, language);
        // This translator is never installed, only asked directly, so Qt's wording cannot mix with
        // what QCoreApplication::translate() returns for the program.
        QTranslator qt;
        if (!qt.load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
        language::load(language);
        // Source texts of the program on the left, Qt's own on the right. Some pairs differ in
        // where the "&" stands or whether there is one, which is why both translations are
        // compared without it.
        const std::pair<const char *, const char *> buttons[] = {
            {"&Yes", "&Yes"}, {"&No", "&No"}, {"OK", "OK"}, {"Cancel", "Cancel"}, {"&Abort", "Abort"},
            {"&Retry", "Retry"}, {"&Ignore", "Ignore"}, {"N&o to All", "N&o to All"},
            {"Y&es to All", "Yes to &All"}, {"&Help", "Help"}};
        const QString qtCancel = qt.translate("QPlatformTheme", "Cancel");
        for (const auto &[ours, theirs] : buttons) {
            const QString caption = withoutAccelerator(QCoreApplication::translate("MessageDialog", ours));
            const QString qtCaption = withoutAccelerator(qt.translate("QPlatformTheme", theirs));
            // If Qt uses one word for both, following it would put two buttons of the same name in
            // one dialog, so here the program's Abort only has to differ from its own Cancel. A
            // text Qt has no translation for comes back empty and is not compared.
            if (qstrcmp(ours, "&Abort") == 0 && qtCaption == qtCancel)
                QVERIFY2(caption != withoutAccelerator(QCoreApplication::translate("MessageDialog", "Cancel")), qPrintable(caption));
            else if (!qtCaption.isEmpty())
                QCOMPARE(caption, qtCaption);
        }
    }

    // In every window a letter belongs to one control at most, the composition window's
    // resolved in definition order notwithstanding (the English one keeps its clashes).
    void acceleratorsAreUnique_data() { languageRows(false); }
    void acceleratorsAreUnique()
    {
        QFETCH(QString, language);
        TfrmMain *form = composition(language);
        QVERIFY2(clashes(form).isEmpty(), qPrintable(u"composition window: "_s + clashes(form).join(u", "_s)));
        TfrmAbout about(form);
        QVERIFY2(clashes(&about).isEmpty(), qPrintable(u"About window: "_s + clashes(&about).join(u", "_s)));
        // The result is carried out of the callback and checked here, since a QVERIFY inside the
        // lambda would only leave the lambda.
        QStringList dialogClashes;
        onDialog([] { MessageDlg(u"text"_s, mkWarning, TDialogButtons::fromValue(everyButton), 0); },
                 [&](QDialog *dialog) { dialogClashes = clashes(dialog); });
        QVERIFY2(dialogClashes.isEmpty(), qPrintable(u"message dialog: "_s + dialogClashes.join(u", "_s)));
    }

    // Alt and the letter reach the check box or radio button whose caption carries it.
    void acceleratorsReachTheirControls_data() { languageRows(false); }
    void acceleratorsReachTheirControls()
    {
        QFETCH(QString, language);
        TfrmMain *form = composition(language);
        for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
            const QChar letter = acceleratorOf(button->text());
            // A push button's accelerator clicks it, which would start its action in the middle of
            // the loop.
            if (letter.isNull() || qobject_cast<QPushButton *>(button))
                continue;
            const bool wasChecked = button->isChecked();
            pressAlt(form->focusWidget(), letter);
            // The click follows the key press with a short delay, hence the retrying checks. Focus
            // alone would not do: an accelerator that two controls share merely moves the focus
            // and clicks neither, so the state is checked as well. A check box must flip; a radio
            // button must end up checked, whatever it was before.
            QTRY_VERIFY2(button->hasFocus(), qPrintable(button->text()));
            if (qobject_cast<QCheckBox *>(button))
                QTRY_COMPARE(button->isChecked(), !wasChecked);
            else
                QTRY_VERIFY(button->isChecked());
        }
    }

    // The label beside the slider and the slider's hint in the language's plural forms.
    void minutes_data()
    {
        // The numbers are picked from the plural classes of each language: in Russian 21 goes with
        // 1, 2 takes the form for few and 5 the one for many; Polish separates 22 from 25; Arabic
        // has forms of its own for 2, for 3 and for 11. At position 0 the hint differs from the
        // label, so it has a column of its own.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        QTest::newRow("German 0") << u"de"_s << 0 << u"0 Minuten"_s << u"Nachricht sofort anzeigen"_s;
        QTest::newRow("German 1") << u"de"_s << 1 << u"1 Minute"_s << u"1 Minute"_s;
        QTest::newRow("German 2") << u"de"_s << 2 << u"2 Minuten"_s << u"2 Minuten"_s;
        QTest::newRow("French 0 is singular") << u"fr"_s << 0 << u"0 minute"_s << u"Afficher le message immédiatement"_s;
        QTest::newRow("Russian 2") << u"ru"_s << 2 << u"2 минуты"_s << u"2 минуты"_s;
        QTest::newRow("Russian 5") << u"ru"_s << 5 << u"5 минут"_s << u"5 минут"_s;
        QTest::newRow("Russian 21") << u"ru"_s << 21 << u"21 минута"_s << u"21 минута"_s;
        QTest::newRow("Polish 22") << u"pl"_s << 22 << u"22 minuty"_s << u"22 minuty"_s;
        QTest::newRow("Polish 25") << u"pl"_s << 25 << u"25 minut"_s << u"25 minut"_s;
        QTest::newRow("Arabic 2, the dual") << u"ar"_s << 2 << u"دقيقتان"_s << u"دقيقتان"_s;
        QTest::newRow("Arabic 3") << u"ar"_s << 3 << u"3 دقائق"_s << u"3 دقائق"_s;
        QTest::newRow("Arabic 11") << u"ar"_s << 11 << u"11 دقيقة"_s << u"11 دقيقة"_s;
        QTest::newRow("Japanese 60") << u"ja"_s << 60 << u"60 分"_s << u"60 分"_s;
    }
    void minutes()
    {
        QFETCH(QString, language);
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(QString, hint);
        TfrmMain *form = composition(language);
        auto *slider = control<QSlider>(form, u"TrackBar1"_s);
        slider->setFocus();
        // Towards the maximum whichever side of the screen it lies on.
        const Qt::Key up = slider->isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
        // One step up before Home makes sure the value really changes, even for position 0: a
        // slider already at its minimum would ignore Home, and the label and hint would be checked
        // without having been updated.
        QTest::keyClick(slider, up);
        QTest::keyClick(slider, Qt::Key_Home);
        for (int i = 0; i < position; ++i)
            QTest::keyClick(slider, up);
        // Checked first, so that a key that moved the slider by something other than one is not
        // mistaken for a wrong plural form.
        QCOMPARE(slider->value(), position);
        QCOMPARE(control<QLabel>(form, u"lblminutes"_s)->text(), label);
        QCOMPARE(slider->toolTip(), hint);
    }

    // Under German the composition window and a warning's preview speak German.
    void germanComposesAndPreviews()
    {
        TfrmMain *form = composition(u"de"_s);
        QCOMPARE(control<QPushButton>(form, u"btnCancel"_s)->text(), u"&Abbrechen"_s);
        QCOMPARE(form->windowTitle(), u"Quorvel PRO"_s);
        // Clicks near the left edge, where a control read left to right has its indicator. The
        // middle could lie beyond a short caption, where a click has no effect.
        QTest::mouseClick(control(form, u"rbtnWarning"_s), Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(control(form, u"chkYes"_s), Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(control(form, u"chkNo"_s), Qt::LeftButton, {}, QPoint(6, 8));
        QString title;
        QStringList buttons;
        m_modal.whenShown([&](QDialog *dialog) {
            title = dialog->windowTitle();
            for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                buttons << button->text();
        });
        QTest::mouseClick(control(form, u"btnPreview"_s), Qt::LeftButton);
        QVERIFY(m_modal.seen());
        QCOMPARE(title, u"Warnung"_s);
        // findChildren() lists siblings in the order they were added, so this checks the order of
        // the buttons as well as their wording, accelerators included.
        QCOMPARE(buttons, (QStringList{u"&Ja"_s, u"&Nein"_s}));
    }

    // Every window makes room for its captions: none is cut off, none runs into another
    // control; in English the windows are the definition's size, at every density.
    void layout_data() { languageRows(true); }
    void layout()
    {
        QFETCH(QString, language);
        // The message dialogs keep the desktop's font, whose measures their layout follows.
        const QFont desktop = QApplication::font();
        TfrmMain *form = composition(language);
        // QFontInfo describes the font actually found and not the one asked for, so this notices a
        // program start that changes the application font, even if the request looks the same.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QFontInfo(desktop).family());
        QCOMPARE(QFontMetrics(QApplication::font()).height(), QFontMetrics(desktop).height());
        const QStringList compositionFaults = Inspection(form).faults;
        QVERIFY2(compositionFaults.isEmpty(), qPrintable(compositionFaults.join(u"\n"_s)));
        TfrmAbout about(form);
        about.show();
        const QStringList aboutFaults = Inspection(&about).faults;
        QVERIFY2(aboutFaults.isEmpty(), qPrintable(aboutFaults.join(u"\n"_s)));
        // English must match the definition exactly. A translation may make the composition window
        // wider, never narrower, and its height stays the same.
        if (language.isEmpty()) {
            QCOMPARE(form->size(), QSize(scaled(467, form), scaled(432, form)));
            QCOMPARE(about.size(), QSize(scaled(322, &about), scaled(250, &about)));
        } else {
            QVERIFY(form->width() >= scaled(467, form));
            QCOMPARE(form->height(), scaled(432, form));
        }
        about.hide();
        // Borrows a long sentence the program already has in each language, so the dialog is laid
        // out with real translated text next to its fullest row of buttons.
        const QString usage = QCoreApplication::translate("TfrmMain", "4) Click on <Preview> to view message you built");
        QStringList dialogFaults;
        onDialog([&] { MessageDlg(usage, mkConfirmation, TDialogButtons::fromValue(everyButton), 0); },
                 [&](QDialog *dialog) { dialogFaults = Inspection(dialog).faults; });
        QVERIFY2(dialogFaults.isEmpty(), qPrintable(dialogFaults.join(u"\n"_s)));
    }

    // A right-to-left language mirrors every window; a left-to-right one keeps each control
    // on its side.
    void direction_data() { languageRows(true); }
    void direction()
    {
        QFETCH(QString, language);
        TfrmMain *form = composition(language);
        const bool rtl = language == u"ar";
        QCOMPARE(form->isRightToLeft(), rtl);
        // Which of two controls lies further left on the screen.
        const auto leftOf = [](const QWidget *a, const QWidget *b) {
            // The two controls may have different parents, so their x() values are not comparable;
            // both left edges are first mapped to the window.
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        };
        QCOMPARE(leftOf(control(form, u"GroupBox4"_s), control(form, u"btnOK"_s)), !rtl);
        QCOMPARE(leftOf(control(form, u"GroupBox2"_s), control(form, u"GroupBox3"_s)), !rtl);
        QCOMPARE(leftOf(control(form, u"rbtnError"_s), control(form, u"Image1"_s)), !rtl);
        QCOMPARE(leftOf(control(form, u"chkMessage"_s), control(form, u"Memo1"_s)), !rtl);
        QCOMPARE(leftOf(control(form, u"rbtnMinutes"_s), control(form, u"lblminutes"_s)), !rtl);
        // The indicator must lie in the half of the control where reading starts: the left half,
        // or the right half in a mirrored window.
        for (const QString &name : {u"chkYes"_s, u"rbtnError"_s, u"rbtnShowAll"_s}) {
            auto *button = control<QAbstractButton>(form, name);
            QStyleOptionButton option;
            option.initFrom(button);
            const bool radio = qobject_cast<QRadioButton *>(button);
            const QRect indicator = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
            QVERIFY2((indicator.center().x() > button->width() / 2) == rtl, qPrintable(name));
        }
        // The slider's minimum, where it starts, and the picker's spin buttons.
        auto *slider = control<QSlider>(form, u"TrackBar1"_s);
        QStyleOptionSlider sliderOption;
        struct Slider : QSlider {
            // initStyleOption() is protected in QSlider. A derived class may form a pointer to it,
            // and since that pointer's type names QSlider, it can be applied to the plain slider
            // without casting the object to a type it does not have.
            static void option(const QSlider *slider, QStyleOptionSlider *option) { (slider->*&Slider::initStyleOption)(option); }
        };
        Slider::option(slider, &sliderOption);
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &sliderOption, QStyle::SC_SliderHandle, slider);
        // Relies on the slider standing at its minimum, as it does in a freshly started program;
        // moved far enough, the handle would be in the other half.
        QCOMPARE(handle.center().x() > slider->width() / 2, rtl);
        auto *picker = control<QDateTimeEdit>(form, u"txtTime"_s);
        QStyleOptionSpinBox spinOption;
        spinOption.initFrom(picker);
        spinOption.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
        spinOption.buttonSymbols = picker->buttonSymbols();
        const QRect up = picker->style()->subControlRect(QStyle::CC_SpinBox, &spinOption, QStyle::SC_SpinBoxUp, picker);
        // The comparison is the reverse of the slider's: the spin buttons are at the end of the
        // line, on the right in English and on the left in Arabic.
        QCOMPARE(up.center().x() < picker->width() / 2, rtl);
        TfrmAbout about(form);
        QCOMPARE(leftOf(control(&about, u"Image1"_s), control(&about, u"Label1"_s)), !rtl);
        QCOMPARE(leftOf(control(&about, u"Label4"_s), control(&about, u"Label3"_s)), !rtl);
        // The message dialog: the icon beside the text on the reading side, the buttons in
        // reading order, the arrow keys moving across the screen.
        bool iconFirst = false, buttonsInOrder = false, rightArrowMovesRight = false;
        onDialog([] { MessageDlg(u"text"_s, mkWarning, {dbYes, dbNo, dbCancel}, 0); }, [&](QDialog *dialog) {
            iconFirst = leftOf(dialog->findChild<QLabel *>(u"icon"_s), dialog->findChild<QLabel *>(u"message"_s));
            auto *yes = dialog->findChild<QPushButton *>(u"dbYes"_s);
            auto *no = dialog->findChild<QPushButton *>(u"dbNo"_s);
            buttonsInOrder = leftOf(yes, no);
            QTRY_VERIFY(yes->hasFocus());
            // Down goes to the next button in reading order, from Yes to No, in either direction.
            // No is the middle one of three, so Right has somewhere to go both ways: to Cancel in
            // English, and to Yes in Arabic, where the row on the screen is Cancel, No, Yes.
            // Either way the focus must end up further right.
            QTest::keyClick(yes, Qt::Key_Down);
            QTRY_VERIFY(no->hasFocus());
            QTest::keyClick(no, Qt::Key_Right);
            rightArrowMovesRight = QApplication::focusWidget() != no && leftOf(no, QApplication::focusWidget());
        });
        QCOMPARE(iconFirst, !rtl);
        QCOMPARE(buttonsInOrder, !rtl);
        QVERIFY(rightArrowMovesRight);
    }

    // Every text of the windows is drawn with glyphs of the font that gives it, never with a
    // box for a character no font has: a font for Japanese and Chinese is installed and found.
    void glyphs_data() { languageRows(false); }
    void glyphs()
    {
        QFETCH(QString, language);
        TfrmMain *form = composition(language);
        TfrmAbout about(form);
        QStringList missing;
        const auto check = [&](const QWidget *window) {
            for (const QWidget *widget : window->findChildren<QWidget *>()) {
                QString shown;
                if (auto *button = qobject_cast<const QAbstractButton *>(widget))
                    shown = withoutAccelerator(button->text());
                else if (auto *label = qobject_cast<const QLabel *>(widget))
                    shown = label->text();
                else if (auto *box = qobject_cast<const QGroupBox *>(widget))
                    shown = box->title();
                // The tool tip is checked along with the caption, in the widget's own font. Empty
                // texts produce no glyph runs and pass.
                for (const QString &text : {shown, widget->toolTip()}) {
                    QTextLayout layout(text, widget->font());
                    layout.beginLayout();
                    layout.createLine();
                    layout.endLayout();
                    // The layout has already turned to other installed fonts for characters the
                    // widget's font lacks, and returns a run for each font used. Glyph 0 is the
                    // one a font keeps for characters it does not have, so finding it means that
                    // no font could help.
                    for (const QGlyphRun &run : layout.glyphRuns())
                        if (run.glyphIndexes().contains(0))
                            missing << u"%1: \"%2\""_s.arg(widget->objectName(), text);
                }
            }
        };
        check(form);
        check(&about);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
    }
};

// Supplies main() with a QApplication and runs the slots of the class. The moc output is included
// after it because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
