// The application object: the default error box, and termination taking effect only when
// the running handler returns.

#include "forms/main/main.h"
#include "platform/application.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace platform;
using namespace Qt::StringLiterals;

class TestApplication : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app;

private slots:
    void init()
    {
        app = std::make_unique<Application>();
        app->setTitle(u"Quorvel 3.0 PRO"_s);
    }
    void cleanup() { app.reset(); }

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
    void errorBox()
    {
        QFETCH(QString, error);
        QString title, text;
        QStringList buttons;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget *box = QApplication::activeModalWidget();
            title = box->windowTitle();
            text = box->findChild<QLabel *>(u"message"_s)->text();
            for (QPushButton *button : box->findChildren<QPushButton *>())
                buttons << button->text();
            QVERIFY(box->findChild<QLabel *>(u"icon"_s));
            box->close();
        });
        bool after = false;
        Application::guard([&] {
            throw std::runtime_error(error.toStdString());
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(title, u"Quorvel 3.0 PRO"_s);
        QTEST(text, "shown");
        QCOMPARE(buttons, QStringList{u"OK"_s});
        // The program carries on where the handler stopped.
        QVERIFY(!app->terminated());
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
            app->processMessages();
            steps << u"handler returns"_s;
        });
        QCOMPARE(app->run(), 0);
        QCOMPARE(steps, (QStringList{u"event handled"_s, u"handler returns"_s}));
        QVERIFY(app->terminated());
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
