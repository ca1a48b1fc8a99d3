// The "&" rule of captions and of the message text, and the buttons a letter presses.

#include "platform/text/accelerators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <vector>

using namespace platform;
using namespace Qt::StringLiterals;

using Positions = std::vector<qsizetype>;
// Checks how "&" marks a letter in a caption: the text left to show, the marked positions in it
// and the accelerator, then the letter a key press stands for and the button which that letter
// presses. Each slot ending in _data fills a table whose rows Qt Test feeds one by one to the slot
// of the same name. The last test needs real buttons in a shown window, because being enabled and
// visible decides which of them is found.
Q_DECLARE_METATYPE(Positions)

class TestAccelerators : public QObject {
    Q_OBJECT

private slots:
    void ampersandRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Positions>("marked");
        QTest::addColumn<QChar>("accelerator");
        QTest::newRow("no mark") << u"Cancel"_s << u"Cancel"_s << Positions{} << QChar();
        QTest::newRow("first letter") << u"&Yes"_s << u"Yes"_s << Positions{0} << QChar(u'Y');
        QTest::newRow("inside a word") << u"N&o to All"_s << u"No to All"_s << Positions{1} << QChar(u'o');
        QTest::newRow("&& is one & and marks nothing") << u"Salt && pepper"_s << u"Salt & pepper"_s << Positions{}
                                                       << QChar();
        QTest::newRow("&& at the end") << u"Salt &&"_s << u"Salt &"_s << Positions{} << QChar();
        // Positions count in the shown text, not in the source: the first two ampersands become
        // the "&" at index 1, and the third marks the D, which lands at index 2 of "R&D".
        QTest::newRow("&&& marks the letter after the &") << u"R&&&D"_s << u"R&D"_s << Positions{2} << QChar(u'D');
        QTest::newRow("a last & shows nothing") << u"Salt&"_s << u"Salt"_s << Positions{} << QChar();
        // Every mark is reported, here F at 0 and c at 7 of "Fish & chips", but only the first one
        // becomes the accelerator.
        QTest::newRow("the first mark is the accelerator")
            << u"&Fish && &chips"_s << u"Fish & chips"_s << Positions{0, 7} << QChar(u'F');
        QTest::newRow("a marked line break") << u"one&\ntwo"_s << u"one\ntwo"_s << Positions{3} << QChar(u'\n');
        QTest::newRow("empty") << QString() << QString() << Positions{} << QChar();
    }
    void ampersandRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(Positions, marked);
        const MarkedText result = markedText(text);
        QCOMPARE(result.shown, shown);
        QCOMPARE(result.marked, marked);
        QCOMPARE(withoutAccelerators(text), shown);
        QTEST(acceleratorOf(text), "accelerator");
    }

    void letterOfAKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QChar>("letter");
        // The key decides over the typed text, and the letter comes back in lower case.
        QTest::newRow("A to Z by the key, whatever is typed") << int(Qt::Key_Y) << u"z"_s << QChar(u'y');
        QTest::newRow("a digit") << int(Qt::Key_1) << u"1"_s << QChar(u'1');
        QTest::newRow("a letter of another script") << int(0x0436) << u"ж"_s << QChar(u'ж');
        QTest::newRow("punctuation") << int(Qt::Key_Comma) << u","_s << QChar();
        QTest::newRow("a key that types nothing") << int(Qt::Key_F5) << QString() << QChar();
    }
    void letterOfAKey()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        const QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, typed);
        QTEST(acceleratorLetter(&press), "letter");
    }

    // The first button in the list's order whose accelerator the letter is, case aside, of
    // those that are enabled and shown.
    void firstButtonThatTakesTheLetter_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("pressed"); // index into the buttons, -1 for none
        // Both "&All" at index 1 and "&Again" at index 2 have the letter A, so the lower index
        // wins.
        QTest::newRow("the first of two with the letter") << QChar(u'a') << 1;
        QTest::newRow("case aside") << QChar(u'A') << 1;
        // "&No" at index 3 is disabled below, so the letter goes on to "&Next" at index 4.
        QTest::newRow("a disabled one is passed over") << QChar(u'n') << 4;
        QTest::newRow("a hidden one is passed over") << QChar(u'h') << -1;
        QTest::newRow("&& marks no letter") << QChar(u'&') << -1;
        QTest::newRow("no button has it") << QChar(u'q') << -1;
    }
    void firstButtonThatTakesTheLetter()
    {
        QFETCH(QChar, letter);
        QFETCH(int, pressed);
        QWidget window;
        QList<QPushButton *> buttons;
        for (const QString &caption : {u"Salt &&"_s, u"&All"_s, u"&Again"_s, u"&No"_s, u"&Next"_s, u"&Hidden"_s})
            buttons << new QPushButton(caption, &window);
        buttons[3]->setEnabled(false);
        // Children of a window that has not been shown do not count as visible, so the window is
        // shown before one button is hidden again.
        window.show();
        buttons[5]->hide();
        QCOMPARE(acceleratedButton(buttons, letter), pressed < 0 ? nullptr : buttons[pressed]);
    }
};

QTEST_MAIN(TestAccelerators)
#include "tst_accelerators.moc"
