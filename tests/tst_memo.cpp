// The memo against Qt's own QPlainTextEdit: the same pixels page by page (so the same lines,
// the same selection), the same scroll range, and the cursor and the text where the same keys
// take them; and in texts far too long for Qt's own edit, the same lines after edits as for the
// same text laid out afresh.

#include "platform/text/memo.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// As the composition window has it: the memo's size and font, a vertical scroll bar only.
void makeLikeTheMemo(QAbstractScrollArea &edit)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    edit.setFont(font);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.resize(241, 57);
}

QImage shown(QAbstractScrollArea &edit)
{
    return edit.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every line of the memo, as a screen reader reads it line by line: where each starts and ends.
QList<std::pair<int, int>> linesOf(platform::Memo &memo)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&memo);
    QAccessibleTextInterface *text = accessible->textInterface();
    const QString all = memo.toPlainText();
    QList<std::pair<int, int>> lines;
    for (int offset = 0; offset <= all.size();) {
        int start = 0;
        int end = 0;
        text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        lines.append({start, end});
        // A paragraph's last line ends at its break; the next line starts after it.
        offset = end == all.size() || all[end] == u'\n' ? end + 1 : end;
    }
    return lines;
}

const QString letters = u"abcdefghijklmnopqrstuvwxyz"_s.repeated(40);
const QString prose = u"The quick brown fox jumps over the lazy dog. "_s.repeated(12);

} // namespace

class TestMemo : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::Memo> memo;
    std::unique_ptr<QPlainTextEdit> reference;

    QList<QAbstractScrollArea *> both() { return {memo.get(), reference.get()}; }

    // Page after page, both show the same pixels, and the scroll bars are alike once both
    // have laid out the whole text (each lays out only what it shows until it must).
    void compareShown(const char *when)
    {
        for (QTextBlock block = reference->document()->begin(); block.isValid(); block = block.next())
            reference->document()->documentLayout()->blockBoundingRect(block);
        linesOf(*memo);
        QCoreApplication::processEvents();
        QScrollBar *ours = memo->verticalScrollBar();
        QScrollBar *theirs = reference->verticalScrollBar();
        QVERIFY2(ours->maximum() == theirs->maximum(),
                 qPrintable(u"%1: scroll range %2, Qt's %3"_s.arg(QLatin1String(when)).arg(ours->maximum()).arg(theirs->maximum())));
        QCOMPARE(ours->pageStep(), theirs->pageStep());
        const int value = theirs->value();
        QCOMPARE(ours->value(), value);
        for (int top = 0;; top += std::max(1, theirs->pageStep())) {
            top = std::min(top, theirs->maximum());
            ours->setValue(top);
            theirs->setValue(top);
            const QImage mine = shown(*memo);
            const QImage qts = shown(*reference);
            QVERIFY2(mine == qts, qPrintable(u"%1: the page from line %2 differs from Qt's"_s.arg(QLatin1String(when)).arg(top)));
            if (top == theirs->maximum())
                break;
        }
        ours->setValue(value);
        theirs->setValue(value);
    }

    void type(const QString &keys)
    {
        for (QAbstractScrollArea *edit : both())
            QTest::keyClicks(edit, keys);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (QAbstractScrollArea *edit : both())
            QTest::keyClick(edit, key, modifiers);
    }

    void compareCursor(const char *when)
    {
        const QTextCursor theirs = reference->textCursor();
        QVERIFY2(memo->cursorPosition() == theirs.position() && memo->anchorPosition() == theirs.anchor(),
                 qPrintable(u"%1: cursor %2 (anchor %3), Qt's %4 (anchor %5)"_s.arg(QLatin1String(when))
                                .arg(memo->cursorPosition()).arg(memo->anchorPosition()).arg(theirs.position()).arg(theirs.anchor())));
    }

    void placeCursor(int position)
    {
        memo->setCursorPosition(position);
        QTextCursor cursor = reference->textCursor();
        cursor.setPosition(position);
        reference->setTextCursor(cursor);
    }

private slots:
    void initTestCase()
    {
        // The cursor stays drawn, so that both edits are caught alike.
        QApplication::setCursorFlashTime(0);
    }

    void init()
    {
        memo = std::make_unique<platform::Memo>();
        reference = std::make_unique<QPlainTextEdit>();
        reference->setTabChangesFocus(false);
        for (QAbstractScrollArea *edit : both()) {
            makeLikeTheMemo(*edit);
            edit->show();
            QVERIFY(QTest::qWaitForWindowExposed(edit));
        }
    }

    void cleanup()
    {
        memo.reset();
        reference.reset();
    }

    void showsWhatQtShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("typeAt"); // where a few keys are typed and taken back afterwards
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("prose") << prose << 200;
        QTest::newRow("a word a little too long for a line") << u"Honorificabilitudinitatibus-and-then-some words"_s << 10;
        QTest::newRow("a long word") << letters << 500;
        QTest::newRow("a long word at the end of a line of words") << u"Some words and then "_s + letters << 700;
        QTest::newRow("a long word between short ones") << u"Hello "_s + letters + u" world and more words"_s << 1030;
        QTest::newRow("words of exactly the long length") << (letters.left(256) + u' ').repeated(4) << 300;
        QTest::newRow("a long word joined by hyphens") << u"part-"_s.repeated(200) << 512;
        QTest::newRow("words joined by no-break spaces") << u"word\u00a0"_s.repeated(200) << 400;
        QTest::newRow("a long word then many spaces") << letters.left(600) + QString(80, u' ') + u"end"_s << 650;
        QTest::newRow("wide and narrow letters") << u"iiiiWWWWllll"_s.repeated(90) << 540;
        QTest::newRow("right to left") << u"\u05d0\u05d1\u05d2\u05d3\u05d4\u05d5\u05d6"_s.repeated(100) << 350;
        QTest::newRow("right to left words, then Latin")
            << u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd "_s.repeated(20) + u"and Latin words"_s << 40;
        QTest::newRow("ideographs") << u"\u6f22\u5b57\u4eee\u540d"_s.repeated(150) << 300;
        QTest::newRow("tabs and digits") << u"12\t345\t6789\t"_s.repeated(60) << 100;
        QTest::newRow("several paragraphs") << u"short\n\n"_s + letters + u"\nwords after words after words\n"_s.repeated(3) + letters.left(300) << 1100;
        QTest::newRow("empty paragraphs at the end") << u"text\n\n\n"_s << 2;
        QTest::newRow("a line separator in a long word") << letters.left(500) + QChar(QChar::LineSeparator) + letters.left(500) << 480;
        QTest::newRow("a line separator at the end of a paragraph") << u"ab"_s + QChar(QChar::LineSeparator) + u"\ncd"_s << 1;
        QTest::newRow("short lines, more than a page") << u"0001 a short line\n"_s.repeated(40) << 300;
        QTest::newRow("a word longer than the memo's window of layout") << letters.repeated(12) << 6000;
        QTest::newRow("prose longer than the memo's window of layout") << prose.repeated(20) << 5000;
    }

    void showsWhatQtShows()
    {
        QFETCH(QString, text);
        QFETCH(int, typeAt);
        memo->setPlainText(text);
        reference->setPlainText(text);
        compareShown("as set");
        if (QTest::currentTestFailed())
            return;

        placeCursor(typeAt);
        type(u"xy z"_s);
        compareCursor("after typing");
        compareShown("after typing");
        if (QTest::currentTestFailed())
            return;

        key(Qt::Key_Backspace);
        key(Qt::Key_Return);
        compareShown("after Backspace and Enter");
        QCOMPARE(memo->toPlainText(), reference->toPlainText());

        // The selection, drawn as Qt draws it: from the middle of the text to its end.
        placeCursor(int(memo->toPlainText().size() / 2));
        key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        compareCursor("after selecting to the end");
        compareShown("with a selection");
    }

    // The keys that move the cursor, each from a few places in a text of wrapped words,
    // a long word and paragraphs, as Qt's edit moves it.
    void cursorKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QKeyCombination>("press");
        const QList<std::pair<const char *, QKeyCombination>> keys = {
            {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},
            {"Shift+Right", Qt::ShiftModifier | Qt::Key_Right}, {"Ctrl+Right", Qt::ControlModifier | Qt::Key_Right},
            {"Ctrl+Left", Qt::ControlModifier | Qt::Key_Left}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down},
            {"Shift+Up", Qt::ShiftModifier | Qt::Key_Up}, {"Shift+Down", Qt::ShiftModifier | Qt::Key_Down},
            {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Ctrl+Home", Qt::ControlModifier | Qt::Key_Home},
            {"Ctrl+End", Qt::ControlModifier | Qt::Key_End}, {"Page Down", Qt::Key_PageDown}, {"Page Up", Qt::Key_PageUp},
        };
        for (const int from : {0, 3, 44, 45, 90, 400, 1200, 1291}) {
            for (const auto &[name, press] : keys)
                QTest::newRow(qPrintable(u"%1 from %2"_s.arg(QLatin1String(name)).arg(from))) << from << press;
        }
    }

    void cursorKeys()
    {
        QFETCH(int, from);
        QFETCH(QKeyCombination, press);
        const QString text = prose + u'\n' + letters + u"\n\nend of it"_s;
        memo->setPlainText(text);
        reference->setPlainText(text);
        placeCursor(from);
        for (int i = 0; i < 3; ++i) {
            key(press.key(), press.keyboardModifiers());
            compareCursor(qPrintable(u"press %1"_s.arg(i + 1)));
        }
        compareShown("after the keys");
    }

    // Editing keys, undo and redo bring the same text as in Qt's edit.
    void editingKeys_data()
    {
        QTest::addColumn<QString>("steps"); // keys typed, and named keys between braces
        QTest::newRow("typing, Enter and Backspace") << u"abc{Return}de{Backspace}{Backspace}f"_s;
        QTest::newRow("Delete and Ctrl+Delete") << u"{Ctrl+Home}{Delete}{Ctrl+Delete}{Ctrl+Delete}"_s;
        QTest::newRow("Ctrl+Backspace") << u"{Ctrl+End}{Ctrl+Backspace}{Ctrl+Backspace}"_s;
        QTest::newRow("Shift+Enter breaks the line") << u"one{Shift+Return}two"_s;
        QTest::newRow("typing over a selection") << u"{Ctrl+Home}{Shift+End}new"_s;
        QTest::newRow("undo a run of typing") << u"typed{Ctrl+Z}"_s;
        QTest::newRow("undo and redo") << u"one two{Return}three{Ctrl+Z}{Ctrl+Z}{Ctrl+Shift+Z}"_s;
        QTest::newRow("select all and delete") << u"{Ctrl+A}{Delete}x"_s;
        QTest::newRow("Ctrl+K deletes to the end of the line") << u"{Ctrl+Home}{Right}{Ctrl+K}"_s;
        QTest::newRow("a tab typed") << u"{Tab}x"_s;
    }

    void editingKeys()
    {
        QFETCH(QString, steps);
        const QString text = u"Some words, and-some more\nsecond line"_s;
        memo->setPlainText(text);
        reference->setPlainText(text);
        placeCursor(5);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (steps[i] != u'{') {
                type(QString(steps[i]));
                continue;
            }
            const qsizetype end = steps.indexOf(u'}', i);
            const QKeySequence sequence = QKeySequence::fromString(steps.mid(i + 1, end - i - 1));
            key(sequence[0].key(), sequence[0].keyboardModifiers());
            i = end;
        }
        QCOMPARE(memo->toPlainText(), reference->toPlainText());
        compareCursor("after the steps");
        compareShown("after the steps");
    }

    void clipboard()
    {
        memo->setPlainText(u"one two\u00a0three\u2028four"_s);
        memo->setFocus();
        QTest::keyClick(memo.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo.get(), Qt::Key_C, Qt::ControlModifier);
        // Copied as Qt's edit gives its text: line breaks as LF, no-break spaces as spaces.
        QCOMPARE(QApplication::clipboard()->text(), u"one two three\nfour"_s);
        QTest::keyClick(memo.get(), Qt::Key_End, Qt::ControlModifier);
        QApplication::clipboard()->setText(u"\r\npasted\rline"_s);
        QTest::keyClick(memo.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), u"one two three\nfour\npasted\nline"_s);
        QTest::keyClick(memo.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), u"one two three\nfour"_s);
        QTest::keyClick(memo.get(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(memo.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), u"four"_s);
        QCOMPARE(memo->toPlainText(), u"one two three\n"_s);
    }

    // What a screen reader is told: the text, its lines and the cursor.
    void screenReaderText()
    {
        memo->setPlainText(u"first line\nsecond "_s + letters.left(60));
        memo->setCursorPosition(13);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(memo.get());
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().multiLine);
        QVERIFY(accessible->state().editable);
        QCOMPARE(accessible->text(QAccessible::Value), memo->toPlainText());
        QAccessibleTextInterface *text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), 13);
        QCOMPARE(text->characterCount(), memo->toPlainText().size());
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), u"first line"_s);
        QCOMPARE(text->textAtOffset(13, QAccessible::WordBoundary, &start, &end), u"second"_s);
        QCOMPARE(text->textAfterOffset(3, QAccessible::LineBoundary, &start, &end), u"second "_s);
        QVERIFY(accessible->editableTextInterface());
    }

    // In a word of 200 000 letters and in a text of many long paragraphs, lines found again
    // after edits at its start, in its middle and at its end are those of the text laid out
    // afresh.
    void editsInHugeTextsKeepTheirLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one word") << u"abcdefghijklmnopqrstuvwxyz"_s.repeated(7693).left(200000);
        QTest::newRow("paragraphs of prose") << (prose.repeated(30) + u'\n').repeated(12);
        QTest::newRow("a word of one letter") << QString(100000, u'm');
    }

    void editsInHugeTextsKeepTheirLines()
    {
        QFETCH(QString, text);
        memo->setPlainText(text);
        memo->setFocus();
        for (const int at : {0, 10, int(text.size() / 2), int(text.size()) - 5, int(text.size())}) {
            memo->setCursorPosition(at);
            QTest::keyClicks(memo.get(), u"Wi i"_s);
            QTest::keyClick(memo.get(), Qt::Key_Backspace);
        }
        memo->setCursorPosition(int(text.size() / 3));
        QTest::keyClick(memo.get(), Qt::Key_Return);
        platform::Memo afresh;
        makeLikeTheMemo(afresh);
        afresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&afresh));
        afresh.setPlainText(memo->toPlainText());
        QCOMPARE(linesOf(*memo), linesOf(afresh));
        QCoreApplication::processEvents(); // the scroll range follows the lines found
        QCOMPARE(memo->verticalScrollBar()->maximum(), afresh.verticalScrollBar()->maximum());
    }

    void disabledLooksAsQtsDoes()
    {
        for (QAbstractScrollArea *edit : both()) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
            edit->setPalette(palette);
            edit->setEnabled(false);
        }
        memo->setPlainText(prose);
        reference->setPlainText(prose);
        compareShown("disabled");
    }
};

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
