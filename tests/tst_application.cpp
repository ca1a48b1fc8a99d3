// The application object: the default error box behind every handler, no taskbar button at
// start-up, termination taking effect only when the running handler returns, the taskbar
// button of a minimised window and the program's icon on every window.

#include "forms/main/main.h"
#include "platform/lifetime/application.h"
#include "platform/windows/program.h"
#include "platform/message/dialogs.h"
#include "platform/form/form.h"

#include "modal.h"
#include "program.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// A form with one button whose handler raises an error, as any handler of the program may.
class ThrowingForm : public Form {
public:
    explicit ThrowingForm(const QString &error)
        : button(new QPushButton(u"&Go"_s, this))
        , m_error(error.toStdString())
    {
        button->setGeometry(8, 8, 75, 25);
        resize(91, 41);
        loadDefinition();
        connect(button, &QPushButton::clicked, this, handler(&ThrowingForm::go));
    }
    QPushButton *button;
    int runs = 0;

private:
    void go()
    {
        ++runs;
        throw std::runtime_error(m_error);
    }
    std::string m_error;
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app;
    ModalHelper m_modal;

private slots:
    void init()
    {
        startProgram(app);
    }
    void cleanup()
    {
        m_modal.reset();
        app.reset();
        QTRY_COMPARE(windowsLeftOpen(), QStringList());
    }

    void errorBox_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a full stop is added") << u"Invalid argument to time encode"_s << u"Invalid argument to time encode."_s;
        QTest::newRow("one is there already") << u"Disk full."_s << u"Disk full."_s;
        QTest::newRow("a mark sorting before the stop") << u"Stop!"_s << u"Stop!"_s;
        QTest::newRow("a mark sorting after it") << u"Why?"_s << u"Why?."_s;
        QTest::newRow("no text") << QString() << QString();
    }
    // An error raised by a handler that the user's click ran reaches the default error box;
    // the program then carries on where the handler stopped, and the next click runs it again.
    void errorBox()
    {
        QFETCH(QString, error);
        ThrowingForm form(error);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QString title, text;
        QStringList buttons;
        bool iconShown = false;
        const auto look = [&](QDialog *box) {
            title = box->windowTitle();
            if (auto *message = box->findChild<QLabel *>(u"message"_s))
                text = message->text();
            for (QPushButton *button : box->findChildren<QPushButton *>())
                buttons << button->text();
            iconShown = box->findChild<QLabel *>(u"icon"_s) != nullptr;
            box->close();
        };
        m_modal.whenShown(look);
        QTest::mouseClick(form.button, Qt::LeftButton);
        QCOMPARE(form.runs, 1);
        QCOMPARE(title, programTitle);
        QTEST(text, "shown");
        QCOMPARE(buttons, QStringList{u"OK"_s});
        QVERIFY(iconShown);
        QVERIFY(!program::ending());
        QVERIFY(form.isVisible());
        buttons.clear();
        m_modal.whenShown(look);
        QTest::mouseClick(form.button, Qt::LeftButton);
        QCOMPARE(form.runs, 2);
        QCOMPARE(buttons, QStringList{u"OK"_s});
    }

    // The button shown with the first window and hidden again by its first show never
    // reaches the taskbar: the application window is not shown at all at start-up.
    void noTaskbarButtonAtStartUp()
    {
        ShowCounter<> shows;
        app->applicationWindow()->installEventFilter(&shows);
        TfrmMain *form = app->createForm<TfrmMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTest::qWait(50);
        QCOMPARE(shows.count, 0);
        QVERIFY(!app->applicationWindow()->isVisible());
    }

    void terminationWaitsForTheRunningHandler()
    {
        app->createForm<TfrmMain>();
        QStringList steps;
        QTimer::singleShot(0, this, [&] {
            app->terminate();
            // The request cuts nothing short: the handler goes on, and events are still
            // handled while it runs.
            QTimer::singleShot(0, this, [&] { steps << u"event handled"_s; });
            QCoreApplication::processEvents();
            steps << u"handler returns"_s;
        });
        QCOMPARE(app->run(), 0);
        QCOMPARE(steps, (QStringList{u"event handled"_s, u"handler returns"_s}));
        QVERIFY(program::ending());
    }

    // A minimised window still counts as shown: the taskbar button is there while it is
    // minimised, and a click on it (the window behind it restored) brings the window back,
    // active, and takes the button away again where the window alone had none.
    void minimisedWindowComesBackByTheTaskbarButton()
    {
        auto *form = app->createForm<TfrmMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!app->applicationWindow()->isVisible());

        form->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(app->applicationWindow()->isVisible());
        QVERIFY(app->applicationWindow()->isMinimized());

        app->applicationWindow()->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!form->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QTRY_VERIFY(!app->applicationWindow()->isVisible());
    }

    // For a modal dialog the button brings back the dialog, in front of the window under it.
    void minimisedDialogComesBackByTheTaskbarButton()
    {
        auto *form = app->createForm<TfrmMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        bool buttonWhileMinimised = false;
        bool restored = false;
        bool active = false;
        m_modal.whenShown([&](QDialog *dialog) {
            dialog->setWindowState(Qt::WindowMinimized);
            buttonWhileMinimised = QTest::qWaitFor([&] { return app->applicationWindow()->isVisible(); });
            app->applicationWindow()->setWindowState(Qt::WindowNoState);
            restored = QTest::qWaitFor([&] { return !dialog->isMinimized(); });
            active = QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; });
            dialog->close();
        });
        MessageDlg(u"Minimise me"_s, mkInformation, {dbOK}, 0);
        QVERIFY(buttonWhileMinimised);
        QVERIFY(restored);
        QVERIFY(active);
        QVERIFY(app->applicationWindow()->isMinimized());
    }

    // The program's icon, set once on the application, is every window's: the message
    // dialogs', which have none of their own, and the taskbar button's.
    void everyWindowShowsTheProgramIcon()
    {
        const QIcon icon(u":/icons/quorvel.xpm"_s);
        app->setIcon(icon);
        const QImage expected = icon.pixmap(32).toImage();
        auto *form = app->createForm<TfrmMain>();
        QCOMPARE(form->windowIcon().pixmap(32).toImage(), expected);
        QCOMPARE(app->applicationWindow()->windowIcon().pixmap(32).toImage(), expected);
        QImage dialogIcon;
        m_modal.whenShown([&](QDialog *dialog) {
            dialogIcon = dialog->windowIcon().pixmap(32).toImage();
            dialog->close();
        });
        MessageDlg(u"Which icon?"_s, mkWarning, {dbOK}, 0);
        QCOMPARE(dialogIcon, expected);
    }

    void terminationBeforeRunEndsAtOnce()
    {
        app->createForm<TfrmMain>();
        app->terminate();
        QCOMPARE(app->run(), 0);
        QVERIFY(!app->mainForm()->isVisible());
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
