#include "platform/text/textflow.h"

#include "platform/text/accelerators.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// A long paragraph is laid out this many characters at a time (more for a longer word).
constexpr qsizetype windowLength = 4096;

QTextOption lineOption(qreal tabStop, QTextOption::WrapMode wrap, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QTextOption option;
    option.setWrapMode(wrap);
    option.setTabStopDistance(tabStop);
    option.setTextDirection(direction);
    // Placed by the flow itself, whatever the direction.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    return option;
}

} // namespace

TextFlow::TextFlow(const QString &text, const QFont &font)
    : m_font(font)
{
    MarkedText marked = markedText(text);
    m_text = std::move(marked.shown);
    // A marked line break starts a paragraph like any other, with nothing to underline.
    std::erase_if(marked.marked, [this](qsizetype at) { return m_text[at] == u'\n'; });
    m_underlined = std::move(marked.marked);
    m_starts.push_back(0);
    for (qsizetype at = m_text.indexOf(u'\n'); at >= 0; at = m_text.indexOf(u'\n', at + 1))
        m_starts.push_back(at + 1);
    const QFontMetricsF metrics(font);
    // Tabs stop every eight "x", as Qt's expanded tabs do.
    m_tabStop = std::round(metrics.horizontalAdvance(u'x') * 8);
    // A line with nothing on it is as high as the font's lines.
    QTextLayout empty(QString(), font);
    empty.beginLayout();
    QTextLine line = empty.createLine();
    line.setLineWidth(0);
    empty.endLayout();
    m_lineHeight = int(std::ceil(line.height()));
    setWidths(0, 0);
}

void TextFlow::setWidths(int wrapWidth, int maxWidth)
{
    m_wrapWidth = wrapWidth;
    m_maxWidth = maxWidth;
    m_laid.clear();
    m_completed = 0;
    m_widest = 0;
    // Until they are laid out, paragraphs count a line each.
    const size_t count = m_starts.size();
    m_heights.assign(count, m_lineHeight);
    m_tree.assign(count + 1, 0);
    for (size_t i = 1; i <= count; ++i) {
        m_tree[i] += m_lineHeight;
        if (const size_t parent = i + (i & (~i + 1)); parent <= count)
            m_tree[parent] += m_tree[i];
    }
}

int TextFlow::estimatedWidth(int wrapWidth)
{
    // Each character at its own advance: kerning and shaping aside, a close measure at a tiny
    // fraction of the cost of laying the text out.
    const QFontMetricsF metrics(m_font);
    std::array<float, 256> latin1;
    latin1.fill(-1);
    QHash<char16_t, float> others;
    const auto advance = [&](QChar c) {
        if (c == u'\t')
            return float(m_tabStop);
        if (c.unicode() < latin1.size()) {
            float &known = latin1[c.unicode()];
            if (known < 0)
                known = float(metrics.horizontalAdvance(c));
            return known;
        }
        const auto found = others.constFind(c.unicode());
        return found != others.cend() ? *found : *others.insert(c.unicode(), float(metrics.horizontalAdvance(c)));
    };
    m_estimates.assign(m_starts.size(), 0);
    float widestParagraph = 0;
    float widestWord = 0;
    for (size_t p = 0; p < m_starts.size(); ++p) {
        float paragraph = 0;
        float word = 0;
        for (qsizetype i = paragraphStart(qsizetype(p)), end = paragraphEnd(qsizetype(p)); i < end; ++i) {
            const QChar c = m_text[i];
            const float width = advance(c);
            paragraph += width;
            word = c.isSpace() ? 0 : word + width;
            widestWord = std::max(widestWord, word);
        }
        m_estimates[p] = paragraph;
        widestParagraph = std::max(widestParagraph, paragraph);
    }
    return int(std::ceil(std::max(std::min(widestParagraph, float(wrapWidth)), widestWord)));
}

void TextFlow::estimateHeights()
{
    for (size_t p = 0; p < m_estimates.size(); ++p) {
        if (m_laid.contains(qsizetype(p)))
            continue;
        const qint64 lines = std::max<qint64>(1, qint64(std::ceil(m_estimates[p] / std::max(1, m_wrapWidth))));
        setHeight(qsizetype(p), lines * m_lineHeight);
    }
}

void TextFlow::layOut(qint64 top, int height)
{
    const qint64 bottom = top + height;
    for (qsizetype p = paragraphAt(top); p < qsizetype(m_starts.size()); ++p) {
        const qint64 paragraphY = paragraphTop(p);
        if (paragraphY >= bottom)
            break;
        extend(p, bottom - paragraphY);
    }
}

void TextFlow::draw(QPainter *painter, QPointF origin, qint64 top, int height, int width) const
{
    const qint64 bottom = top + height;
    for (qsizetype p = paragraphAt(top); p < qsizetype(m_starts.size()); ++p) {
        qint64 y = paragraphTop(p);
        if (y >= bottom)
            break;
        const auto laid = m_laid.constFind(p);
        if (laid == m_laid.cend())
            break;
        for (const Line &line : laid->lines) {
            if (y >= bottom)
                break;
            if (y + line.height > top) {
                const QString text = m_text.mid(line.start, line.length);
                QList<QTextLayout::FormatRange> underlines;
                auto u = std::lower_bound(m_underlined.begin(), m_underlined.end(), line.start);
                for (; u != m_underlined.end() && *u < line.start + line.length; ++u) {
                    QTextLayout::FormatRange range;
                    range.start = int(*u - line.start);
                    range.length = 1;
                    range.format.setFontUnderline(true);
                    underlines << range;
                }
                QTextLayout layout(text, m_font);
                layout.setTextOption(
                    lineOption(m_tabStop, QTextOption::NoWrap, m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight));
                layout.setFormats(underlines);
                layout.beginLayout();
                QTextLine laidLine = layout.createLine();
                layout.endLayout();
                const qreal indent = m_rightToLeft ? width - laidLine.naturalTextWidth() : 0;
                layout.draw(painter, QPointF(origin.x() + indent, origin.y() + qreal(y - top)));
            }
            y += line.height;
        }
    }
}

bool TextFlow::complete() const
{
    return m_completed == qsizetype(m_starts.size());
}

int TextFlow::width() const
{
    return int(std::ceil(m_widest));
}

qint64 TextFlow::height() const
{
    return paragraphTop(qsizetype(m_starts.size()));
}

qsizetype TextFlow::paragraphEnd(qsizetype index) const
{
    // A paragraph ends at the line break that starts the next one.
    return size_t(index + 1) < m_starts.size() ? m_starts[size_t(index + 1)] - 1 : m_text.size();
}

qint64 TextFlow::paragraphTop(qsizetype index) const
{
    qint64 sum = 0;
    for (size_t i = size_t(index); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

qsizetype TextFlow::paragraphAt(qint64 y) const
{
    // The first paragraph whose bottom lies below y (the last one for y past the end).
    size_t index = 0;
    size_t step = 1;
    while (step * 2 <= m_starts.size())
        step *= 2;
    for (; step; step /= 2) {
        if (index + step <= m_starts.size() && m_tree[index + step] <= y) {
            index += step;
            y -= m_tree[index];
        }
    }
    return std::min<qsizetype>(qsizetype(index), qsizetype(m_starts.size()) - 1);
}

void TextFlow::setHeight(qsizetype index, qint64 height)
{
    const qint64 delta = height - m_heights[size_t(index)];
    m_heights[size_t(index)] = height;
    for (size_t i = size_t(index) + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

qint64 TextFlow::restEstimate(qsizetype index, const Laid &laid) const
{
    const qsizetype end = paragraphEnd(index);
    if (laid.resume >= end)
        return 0;
    if (m_estimates.empty())
        return m_lineHeight;
    const qsizetype length = end - paragraphStart(index);
    const double rest = double(m_estimates[size_t(index)]) * double(end - laid.resume) / double(length);
    return std::max<qint64>(1, qint64(std::ceil(rest / std::max(1, m_wrapWidth)))) * m_lineHeight;
}

void TextFlow::extend(qsizetype index, qint64 height)
{
    auto found = m_laid.find(index);
    if (found == m_laid.end()) {
        Laid fresh;
        fresh.resume = paragraphStart(index);
        found = m_laid.insert(index, fresh);
    }
    Laid &laid = *found;
    const qsizetype end = paragraphEnd(index);
    if (laid.resume >= end && !laid.lines.empty())
        return;
    if (laid.resume >= end) {
        // An empty paragraph is an empty line.
        laid.lines.push_back({laid.resume, 0, m_lineHeight});
        laid.height = m_lineHeight;
    }
    qsizetype window = windowLength;
    while (laid.resume < end && laid.height < height) {
        // A window too short for a whole line holds part of a word longer than the window.
        if (!layOutWindow(laid, end, window))
            window *= 2;
    }
    if (laid.resume >= end)
        ++m_completed;
    setHeight(index, laid.height + restEstimate(index, laid));
}

bool TextFlow::layOutWindow(Laid &laid, qsizetype end, qsizetype window)
{
    const qsizetype from = laid.resume;
    const qsizetype length = std::min(window, end - from);
    const bool cut = from + length < end;
    const QString piece = m_text.mid(from, length);
    std::vector<Line> found;
    std::vector<qreal> widths;
    QTextLayout layout(piece, m_font);
    layout.setTextOption(lineOption(m_tabStop, QTextOption::WordWrap));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m_wrapWidth);
        if (m_maxWidth <= 0 || line.naturalTextWidth() <= m_maxWidth) {
            found.push_back({from + line.textStart(), line.textLength(), int(std::ceil(line.height()))});
            widths.push_back(line.naturalTextWidth());
            continue;
        }
        // A word wider than any line may be: broken where the line is full.
        const qsizetype wordStart = from + line.textStart();
        QTextLayout word(piece.mid(line.textStart(), line.textLength()), m_font);
        word.setTextOption(lineOption(m_tabStop, QTextOption::WrapAnywhere));
        word.beginLayout();
        for (QTextLine part = word.createLine(); part.isValid(); part = word.createLine()) {
            part.setLineWidth(m_maxWidth);
            found.push_back({wordStart + part.textStart(), part.textLength(), int(std::ceil(part.height()))});
            widths.push_back(part.naturalTextWidth());
        }
        word.endLayout();
    }
    layout.endLayout();
    if (cut) {
        // The last line may go on past the window: it is laid out again with what follows.
        if (found.size() < 2)
            return false;
        found.pop_back();
        widths.pop_back();
    }
    for (size_t i = 0; i < found.size(); ++i) {
        laid.lines.push_back(found[i]);
        laid.height += found[i].height;
        m_widest = std::max(m_widest, widths[i]);
    }
    laid.resume = cut ? found.back().start + found.back().length : end;
    return true;
}

} // namespace platform
