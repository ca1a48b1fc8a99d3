#include "platform/windows/style.h"

#include "platform/windows/scale.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

// What the definitions leave a check box or radio button caption at text height 13.
constexpr int designIndicator = 13;
constexpr int designIndicatorGap = 3;
// A group box caption starts this far in from the box's left edge.
constexpr int designCaptionInset = 8;

bool plainGroupBox(const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) && !box->text.isEmpty();
}

class DefinitionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return scaled(designIndicator, widget);
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return scaled(designIndicatorGap, widget);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // A click on a slider's track moves it by a page, as the keyboard's Page keys do.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        case SH_Slider_AbsoluteSetButtons:
            return Qt::MiddleButton;
        case SH_Slider_PageSetButtons:
            return Qt::LeftButton;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    // The definitions place a group box's contents as if its frame line ran through the middle
    // of the caption, which sits a little in from the left; Fusion would draw the caption above
    // the frame, and the frame from a picture it scales for every box it paints.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        if (control != CC_GroupBox || !plainGroupBox(option))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const auto *box = static_cast<const QStyleOptionGroupBox *>(option);
        const QRect r = box->rect;
        const int captionHeight = box->fontMetrics.height();
        switch (part) {
        case SC_GroupBoxFrame:
            return r.adjusted(0, captionHeight / 2, 0, 0);
        case SC_GroupBoxLabel: {
            // Half a space on either side keeps the line off the caption's first and last letters.
            const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text + u' ').width();
            const int inset = scaled(designCaptionInset, widget);
            return visualRect(box->direction, r, QRect(r.x() + inset, r.y(), std::min(width, r.width() - 2 * inset), captionHeight));
        }
        case SC_GroupBoxContents:
            return r.adjusted(1, captionHeight, -1, -1);
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control != CC_GroupBox || !plainGroupBox(option)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const auto *box = static_cast<const QStyleOptionGroupBox *>(option);
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        if (box->subControls & SC_GroupBoxFrame)
            drawFrame(painter, option, subControlRect(control, option, SC_GroupBoxFrame, widget), caption);
        if (box->subControls & SC_GroupBoxLabel) {
            const bool underline = proxy()->styleHint(SH_UnderlineShortcut, option, widget);
            const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic
                | (underline ? 0 : Qt::TextHideMnemonic);
            if (box->textColor.isValid())
                painter->setPen(box->textColor);
            drawItemText(painter, caption, flags, box->palette, box->state & State_Enabled, box->text,
                         box->textColor.isValid() ? QPalette::NoRole : QPalette::WindowText);
        }
    }

private:
    // Fusion's own look for the frame: a faint line with rounded corners around a faint tint,
    // the line left out behind the caption. Drawn rather than scaled from Fusion's picture, and
    // in opaque colours without antialiasing: blending or smoothing an area as tall as a group
    // box runs on a pool of threads.
    static void drawFrame(QPainter *painter, const QStyleOption *option, const QRect &frame, const QRect &caption)
    {
        const QColor ground = option->palette.color(QPalette::Window);
        const auto over = [&ground](QColor colour, int alpha) {
            const auto mix = [alpha](int top, int bottom) { return (top * alpha + bottom * (255 - alpha)) / 255; };
            return QColor(mix(colour.red(), ground.red()), mix(colour.green(), ground.green()),
                          mix(colour.blue(), ground.blue()));
        };
        const QColor grey(117, 117, 117);
        const QColor line = over(grey, 50);
        const QColor corner = over(grey, 20);
        // The line runs along the box's edges, as the definitions' group boxes have it.
        const QRect r = frame.adjusted(0, 0, -1, -1);
        painter->fillRect(r.adjusted(1, 1, -1, -1), over(Qt::black, 3));
        const int left = r.left() + 1;
        const int right = r.right() - 1;
        if (caption.left() > left)
            painter->fillRect(QRect(QPoint(left, r.top()), QPoint(std::min(caption.left() - 1, right), r.top())), line);
        if (caption.right() < right)
            painter->fillRect(QRect(QPoint(std::max(caption.right() + 1, left), r.top()), QPoint(right, r.top())), line);
        painter->fillRect(QRect(QPoint(left, r.bottom()), QPoint(right, r.bottom())), line);
        painter->fillRect(QRect(QPoint(r.left(), r.top() + 1), QPoint(r.left(), r.bottom() - 1)), line);
        painter->fillRect(QRect(QPoint(r.right(), r.top() + 1), QPoint(r.right(), r.bottom() - 1)), line);
        for (const QPoint point : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            painter->fillRect(QRect(point, QSize(1, 1)), corner);
    }
};

} // namespace

QStyle *createDefinitionStyle()
{
    return new DefinitionStyle(QStyleFactory::create(u"Fusion"_s));
}

} // namespace platform
