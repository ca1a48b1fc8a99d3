// The least a Qt 6 Widgets program does to put a window on the screen: the floor that
// bench/interactive holds the other programs against. As large as the composition window,
// so that its first paint covers as many pixels.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt"));
    window.resize(467, 432);
    window.show();
    return application.exec();
}
