// Where the layer puts a window that is about to be shown: its frame in the middle of the
// primary screen, within the work area, and a window larger than the work area with its
// top-left corner, and so its title bar, on it.

#include "platform/windows/window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace platform;

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void centredWithinTheWorkArea_data()
    {
        // Offscreen, the screen and its work area are the same 800x800 and no window has
        // a frame; the window's client area is placed.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("fits") << QSize(400, 300) << QPoint(200, 250);
        QTest::newRow("odd sizes, by integer halves") << QSize(401, 301) << QPoint(200, 250);
        QTest::newRow("as large as the screen") << QSize(800, 800) << QPoint(0, 0);
        QTest::newRow("wider than the screen") << QSize(1000, 300) << QPoint(0, 250);
        QTest::newRow("taller than the screen") << QSize(400, 1000) << QPoint(200, 0);
        QTest::newRow("larger both ways") << QSize(1000, 1000) << QPoint(0, 0);
    }
    void centredWithinTheWorkArea()
    {
        QFETCH(QSize, size);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(size);
        placeAndFocus(window.get(), nullptr);
        QTEST(window->pos(), "placed");
        QCOMPARE(window->size(), size);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
