// The room a form gives its captions: a label that follows a check box on its line starts
// clear of the caption as it is drawn, the "&" rule applied, whatever the caption holds.

#include "platform/form/formlayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// How far a following label starts right of the last column the check box draws anything
// in, its indicator and its caption.
int clearance(const QString &caption)
{
    QCheckBox box(caption);
    box.resize(box.sizeHint().width() + 40, box.sizeHint().height());
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    box.render(&image, {}, {}, QWidget::DrawChildren);
    int ink = image.width() - 1;
    const auto inkInColumn = [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)))
                return true;
        return false;
    };
    while (ink >= 0 && !inkInColumn(ink))
        --ink;
    return formlayout::followingLabelLeft(&box, 0) - ink;
}

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void followingLabelStartsClearOfTheCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("a marked letter") << u"&Salt"_s;
        QTest::newRow("&& inside") << u"R&&D"_s;
        QTest::newRow("&& at the end, drawn as an &") << u"Salt &&"_s;
        QTest::newRow("both") << u"&Fish && chips &&"_s;
    }
    void followingLabelStartsClearOfTheCaption()
    {
        QFETCH(QString, caption);
        // As far as from a caption without any "&", but for a pixel of antialiasing at the
        // edge of the last glyph.
        const int plain = clearance(u"Salt"_s);
        QVERIFY(plain > 0);
        QVERIFY2(std::abs(clearance(caption) - plain) <= 1,
                 qPrintable(u"%1 pixels clear, %2 from a plain caption"_s.arg(clearance(caption)).arg(plain)));
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
