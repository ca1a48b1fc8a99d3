#include "platform/message/messagelayout.h"

#include "platform/text/textflow.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace platform::messagelayout {
namespace {

// At 96 pixels per inch; on a denser screen they grow as the message font does.
constexpr int iconSize = 32;
constexpr int leastWidth = 180; // room for the window manager to show the title

// The layout rules' measures, all from the dialog's font: w, the average width of the 52
// letters, and h, its text height; the buttons as wide as the widest caption needs, with a
// button gap on either side, where the rule's width is too narrow for it (a translation's).
struct Measures {
    int w, h, hMargin, vMargin, iconGap, buttonsGap, buttonWidth, buttonHeight, buttonSpacing;

    static Measures of(const QFont &font, const QStringList &captions)
    {
        const QFontMetrics metrics(font);
        QString alphabet;
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            alphabet += QChar(c);
        for (char16_t c = u'a'; c <= u'z'; ++c)
            alphabet += QChar(c);
        const int w = metrics.horizontalAdvance(alphabet) / int(alphabet.size());
        const int h = metrics.height();
        const auto scaled = [](int unit, double factor) { return int(std::lround(unit * factor)); };
        int buttonWidth = scaled(w, 12.5);
        for (const QString &caption : captions)
            buttonWidth = std::max(buttonWidth, metrics.size(Qt::TextShowMnemonic, caption).width() + 2 * scaled(w, 1));
        return {w, h, scaled(w, 2), scaled(h, 1), scaled(w, 2.5), scaled(h, 1.25), buttonWidth, scaled(h, 1.75), scaled(w, 1)};
    }
};

// A length at 96 pixels per inch grown as the font is.
int dense(int length, const Measures &m, const Screen &screen)
{
    return int(std::lround(double(length) * m.h / screen.textHeightAt96));
}

// How many buttons fit in a row of the room.
int fitInRow(const Measures &m, const Screen &screen)
{
    return std::max(1, (screen.room.width() - 2 * m.hMargin + m.buttonSpacing) / (m.buttonWidth + m.buttonSpacing));
}

} // namespace

QFont fittedFont(const QFont &font, const QStringList &captions, bool hasIcon, const Screen &screen)
{
    const int buttonCount = int(captions.size());
    const QSize room = screen.room;
    const auto fits = [&](const QFont &candidate) {
        const Measures m = Measures::of(candidate, captions);
        const int iconSide = dense(iconSize, m, screen);
        const int rows = std::max(1, (buttonCount + fitInRow(m, screen) - 1) / fitInRow(m, screen));
        const int leastWidth = 2 * m.hMargin + std::max(buttonCount ? m.buttonWidth : 0, hasIcon ? iconSide + m.iconGap + 1 : 1);
        const int leastHeight = 2 * m.vMargin + m.buttonsGap + rows * m.buttonHeight + (rows - 1) * m.buttonSpacing
            + std::max(hasIcon ? iconSide : 0, m.h);
        return leastWidth <= room.width() && leastHeight <= room.height();
    };
    QFont f = font;
    if (fits(f))
        return f;
    f.setPixelSize(QFontInfo(f).pixelSize());
    while (f.pixelSize() > 1 && !fits(f))
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

Plan plan(TextFlow *flow, bool hasIcon, const QStringList &captions, const QFont &font, const Screen &screen)
{
    const Measures m = Measures::of(font, captions);
    const QSize room = screen.room;
    const int iconSide = dense(iconSize, m, screen);
    Plan plan;

    const int count = int(captions.size());
    const auto rowWidthOf = [&](int n) { return n ? n * m.buttonWidth + (n - 1) * m.buttonSpacing : 0; };
    // Rows as few as fit, the buttons shared out evenly over them, the first rows taking the
    // odd ones.
    const int inRow = fitInRow(m, screen);
    plan.rows = count > inRow ? (count + inRow - 1) / inRow : 1;
    const int perRow = (count + plan.rows - 1) / plan.rows;
    const int rowWidth = rowWidthOf(std::min(count, perRow));
    const int buttonsHeight = plan.rows * m.buttonHeight + (plan.rows - 1) * m.buttonSpacing;

    const int iconBand = hasIcon ? iconSide + m.iconGap : 0;
    const int bandRoom = room.height() - 2 * m.vMargin - m.buttonsGap - buttonsHeight;
    const int textRoom = room.width() - 2 * m.hMargin - iconBand;
    QSize textSize(0, 0);
    if (flow) {
        // Wrapped at words in half the screen's width, a word wider than that as wide as it
        // is unless it is wider than the work area allows; laid out only as far as the work
        // area's height, to see whether it fits.
        flow->setWidths(screen.wrapWidth, std::max(1, textRoom));
        flow->layOut(0, bandRoom + 1);
        if (flow->complete() && flow->height() <= bandRoom) {
            textSize = QSize(flow->width(), int(flow->height()));
        } else {
            // As wide as the text would be, as far as the work area allows with a scroll bar
            // beside it, and as many whole lines high as fit.
            plan.scrolls = true;
            const int width = std::clamp(std::max(flow->width(), flow->estimatedWidth(screen.wrapWidth)), 1,
                                         std::max(1, textRoom - m.buttonSpacing - screen.scrollBarWidth));
            flow->setWidths(std::min(screen.wrapWidth, width), width);
            flow->estimateHeights();
            textSize = QSize(width, std::max(1, bandRoom / flow->lineHeight()) * flow->lineHeight());
        }
    }
    const int blockWidth = textSize.width() + (plan.scrolls ? m.buttonSpacing + screen.scrollBarWidth : 0);
    const int bandWidth = blockWidth + iconBand;
    const int bandHeight = hasIcon ? std::max(textSize.height(), iconSide) : textSize.height();

    plan.client = QSize(std::max(std::max(bandWidth, rowWidth) + 2 * m.hMargin, dense(leastWidth, m, screen)),
                        bandHeight + buttonsHeight + m.buttonsGap + 2 * m.vMargin);
    if (hasIcon)
        plan.icon = QRect(m.hMargin, m.vMargin, iconSide, iconSide);
    const int textLeft = bandWidth - blockWidth + m.hMargin;
    plan.text = QRect(textLeft, m.vMargin, textSize.width(), textSize.height());
    if (plan.scrolls)
        plan.scrollBar = QRect(textLeft + textSize.width() + m.buttonSpacing, m.vMargin, screen.scrollBarWidth,
                               textSize.height());
    for (int row = 0; row < plan.rows; ++row) {
        const int first = row * perRow;
        const int inThisRow = std::min(perRow, count - first);
        int left = (plan.client.width() - rowWidthOf(inThisRow)) / 2;
        const int top = bandHeight + m.vMargin + m.buttonsGap + row * (m.buttonHeight + m.buttonSpacing);
        for (int i = first; i < first + inThisRow; ++i) {
            plan.buttons << QRect(left, top, m.buttonWidth, m.buttonHeight);
            left += m.buttonWidth + m.buttonSpacing;
        }
    }
    // A right-to-left language reads the dialog mirrored: the icon right of the text, the
    // buttons from right to left.
    if (screen.rightToLeft) {
        const auto mirror = [&](QRect &r) { r.moveLeft(plan.client.width() - r.x() - r.width()); };
        if (hasIcon)
            mirror(plan.icon);
        mirror(plan.text);
        if (plan.scrolls)
            mirror(plan.scrollBar);
        for (QRect &r : plan.buttons)
            mirror(r);
    }
    return plan;
}

} // namespace platform::messagelayout
