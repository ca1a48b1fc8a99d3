// The memo's lines, with Qt's own QPlainTextEdit as the reference: the same lines in every
// paragraph and the same scroll range, for texts that are small enough for Qt's own line
// breaking, after setting the text and after typing into it.

#include "platform/memo.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Where every line of every paragraph starts, and how long it is.
QList<std::pair<int, int>> linesOf(QPlainTextEdit &edit)
{
    QList<std::pair<int, int>> lines;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        edit.document()->documentLayout()->blockBoundingRect(block); // lays it out if need be
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines.append({block.position() + layout->lineAt(i).textStart(), layout->lineAt(i).textLength()});
    }
    return lines;
}

// As the composition window has it: the memo's size and font, a vertical scroll bar only.
void makeLikeTheMemo(QPlainTextEdit &edit)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    edit.setFont(font);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.resize(241, 57);
}

} // namespace

class TestMemo : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::Memo> memo;
    std::unique_ptr<QPlainTextEdit> reference;

    void compareWithReference()
    {
        QCOMPARE(linesOf(*memo), linesOf(*reference));
        QCOMPARE(memo->document()->lineCount(), reference->document()->lineCount());
        QCOMPARE(memo->verticalScrollBar()->maximum(), reference->verticalScrollBar()->maximum());
        QCOMPARE(memo->horizontalScrollBar()->maximum(), reference->horizontalScrollBar()->maximum());
    }

private slots:
    void init()
    {
        memo = std::make_unique<platform::Memo>();
        reference = std::make_unique<QPlainTextEdit>();
        for (QPlainTextEdit *edit : {static_cast<QPlainTextEdit *>(memo.get()), reference.get()}) {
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

    void wrapsAsQtDoes()
    {
        QCOMPARE(memo->wordWrapMode(), reference->wordWrapMode());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void linesAsQtBreaksThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("typeAt"); // where a few keys are typed and taken back afterwards
        const QString letters = u"abcdefghijklmnopqrstuvwxyz"_s.repeated(40);
        QTest::newRow("prose") << u"The quick brown fox jumps over the lazy dog. "_s.repeated(12) << 200;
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
        QTest::newRow("ideographs") << u"\u6f22\u5b57\u4eee\u540d"_s.repeated(150) << 300;
        QTest::newRow("tabs and digits") << u"12\t345\t6789\t"_s.repeated(60) << 100;
        QTest::newRow("several paragraphs") << u"short\n\n"_s + letters + u"\nwords after words after words\n"_s.repeated(3) + letters.left(300) << 1100;
        QTest::newRow("a line separator in a long word") << letters.left(500) + QChar(QChar::LineSeparator) + letters.left(500) << 480;
    }

    void linesAsQtBreaksThem()
    {
        QFETCH(QString, text);
        QFETCH(int, typeAt);
        memo->setPlainText(text);
        reference->setPlainText(text);
        compareWithReference();
        if (QTest::currentTestFailed())
            return;

        for (QPlainTextEdit *edit : {static_cast<QPlainTextEdit *>(memo.get()), reference.get()}) {
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(typeAt);
            edit->setTextCursor(cursor);
            edit->setFocus();
            QTest::keyClicks(edit, u"xy z"_s);
        }
        compareWithReference();
        if (QTest::currentTestFailed())
            return;

        for (QPlainTextEdit *edit : {static_cast<QPlainTextEdit *>(memo.get()), reference.get()}) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        compareWithReference();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(memo->toPlainText(), reference->toPlainText());
    }
};

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
