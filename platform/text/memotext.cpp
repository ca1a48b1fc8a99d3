#include "platform/text/memotext.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace platform {
namespace {

// A paragraph is laid out this many characters at a time at first, and up to the longest
// window when more is asked for. Qt shapes text in items of at most 4096 characters and
// kerns nothing across them: a window no longer than one keeps every line's shape its own,
// whatever window it is found in.
constexpr qsizetype firstWindow = 512;
constexpr qsizetype longestWindow = 4096;
// A line is laid out with the characters before it that may change the shape of its first
// ones (joining scripts), and kept only where it ends this far from the end of its window,
// beyond the reach of what follows it there.
constexpr qsizetype context = 16;
constexpr qsizetype settled = 32;
// Qt's own pass for WrapAtWordBoundaryOrAnywhere fills a line word by word and measures the
// whole of the first word that does not fit, then breaks it anywhere if it started the line:
// a word of n characters costs it n characters on every line it fills. A line that may start
// with a word longer than this is broken anywhere first, and given word boundaries only if
// that line holds one.
constexpr qsizetype longWord = 256;
// A paragraph of plain characters this much narrower than a line, measured character by
// character, is one line: shaping them does not widen them by as much.
constexpr float oneLineShare = 0.9f;

bool breakableSpace(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

bool mayStartWithLongWord(const QString &text, qsizetype start, qsizetype end)
{
    if (end - start < longWord)
        return false;
    for (qsizetype i = start; i < start + longWord; ++i)
        if (breakableSpace(text[i]))
            return false;
    return true;
}

// Whether a line may break anywhere after start up to end. Only the characters around a break
// decide it, so the line's own text, with the one that follows it, is enough.
bool canBreakWithin(const QString &text, qsizetype start, qsizetype end, qsizetype paragraphEnd)
{
    if (end >= paragraphEnd)
        return true;
    // Between Latin letters and digits there is no break, and most long words are made of them.
    const auto alphanumeric = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    };
    if (std::all_of(text.constData() + start, text.constData() + end + 1, alphanumeric))
        return false;
    const qsizetype length = end + 1 - start;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.constData() + start, length);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < length; at = breaks.toNextBoundary())
        return true;
    return false;
}

// Characters that are drawn as they are, one after the other: Latin, Greek and Cyrillic
// without combining marks, spaces and punctuation, and tabs (counted as a whole tab stop).
bool plainCharacter(char16_t c)
{
    if (c == u'\t')
        return true;
    if (c < 0x20 || c == 0x7f)
        return false;
    if (c < 0x0300)
        return true;
    if ((c >= 0x0370 && c < 0x0483) || (c >= 0x048a && c < 0x0530))
        return true;
    return c >= 0x2000 && c < 0x2028 && !(c >= 0x200e && c <= 0x200f);
}

} // namespace

// Each character's advance in the font, looked up once.
class MemoText::Advances {
public:
    Advances(const QFont &font, qreal tabStop)
        : m_metrics(font)
        , m_tabStop(float(tabStop))
    {
        m_latin1.fill(-1);
    }

    float operator()(QChar c)
    {
        if (c == u'\t')
            return m_tabStop;
        if (c.unicode() < m_latin1.size()) {
            float &known = m_latin1[c.unicode()];
            if (known < 0)
                known = float(m_metrics.horizontalAdvance(c));
            return known;
        }
        const auto found = m_others.constFind(c.unicode());
        return found != m_others.cend() ? *found : *m_others.insert(c.unicode(), float(m_metrics.horizontalAdvance(c)));
    }

private:
    QFontMetricsF m_metrics;
    float m_tabStop;
    std::array<float, 256> m_latin1;
    QHash<char16_t, float> m_others;
};

MemoText::MemoText()
    : m_advances(std::make_unique<Advances>(m_font, m_tabStop))
    , m_starts{0}
    , m_measures{Measure{}}
    , m_counts{1}
{
    rebuildTree();
}

MemoText::~MemoText() = default;

qsizetype MemoText::paragraphEnd(qsizetype paragraph) const
{
    return paragraph + 1 < paragraphCount() ? m_starts[size_t(paragraph + 1)] - 1 : m_text.size();
}

qsizetype MemoText::paragraphAt(qsizetype position) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
    return qsizetype(after - m_starts.begin()) - 1;
}

MemoText::Measure MemoText::measure(qsizetype from, qsizetype to) const
{
    Measure measure;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = m_text[i];
        measure.width += (*m_advances)(c);
        measure.plain = measure.plain && plainCharacter(c.unicode());
    }
    return measure;
}

bool MemoText::rightToLeft(qsizetype paragraph) const
{
    const qsizetype start = paragraphStart(paragraph);
    return QStringView(m_text).sliced(start, paragraphEnd(paragraph) - start).isRightToLeft();
}

QTextOption MemoText::option(qsizetype paragraph) const
{
    QTextOption option;
    option.setTabStopDistance(m_tabStop);
    // Set for the whole of the paragraph, as a layout of part of it would not find it. An
    // empty one is left to Qt, which runs it the way the keyboard writes.
    if (paragraphStart(paragraph) == paragraphEnd(paragraph))
        return option;
    const auto laid = m_laid.find(paragraph);
    bool rtl = false;
    if (laid != m_laid.end()) {
        std::optional<bool> &known = const_cast<std::optional<bool> &>(laid->second.rightToLeft);
        if (!known)
            known = rightToLeft(paragraph);
        rtl = *known;
    } else {
        rtl = rightToLeft(paragraph);
    }
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    return option;
}

void MemoText::setFont(const QFont &font)
{
    m_font = font;
    m_advances = std::make_unique<Advances>(m_font, m_tabStop);
    for (qsizetype p = 0; p < paragraphCount(); ++p)
        m_measures[size_t(p)] = measure(paragraphStart(p), paragraphEnd(p));
    m_laid.clear();
    for (qsizetype p = 0; p < paragraphCount(); ++p)
        classify(p, Lines{});
    rebuildTree();
}

void MemoText::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    m_laid.clear();
    for (qsizetype p = 0; p < paragraphCount(); ++p)
        classify(p, Lines{});
    rebuildTree();
}

void MemoText::classify(qsizetype paragraph, Lines known)
{
    const Measure &m = m_measures[size_t(paragraph)];
    if (m.plain && (m_width <= 0 || m.width <= float(m_width) * oneLineShare)) {
        m_laid.erase(paragraph);
        setCount(paragraph, 1);
        return;
    }
    Lines &lines = m_laid[paragraph] = std::move(known);
    setCount(paragraph, lines.complete ? qint32(lines.starts.size()) : estimatedCount(paragraph, lines));
}

MemoText::Lines *MemoText::lines(qsizetype paragraph)
{
    const auto found = m_laid.find(paragraph);
    return found == m_laid.end() ? nullptr : &found->second;
}

qint32 MemoText::estimatedCount(qsizetype paragraph, const Lines &lines) const
{
    const qsizetype length = paragraphEnd(paragraph) - paragraphStart(paragraph);
    const qsizetype found = qsizetype(lines.starts.size()) - 1;
    const qsizetype rest = length - lines.starts.back();
    if (rest <= 0)
        return qint32(found + 1);
    // Characters a line holds: as many as the lines found so far, or as the width says.
    const float width = m_measures[size_t(paragraph)].width;
    const double perLine = found > 0 ? double(lines.starts.back()) / double(found)
                           : m_width > 0 && width > 0 ? double(length) * m_width / double(width)
                                                      : double(length);
    const double more = std::ceil(double(rest) / std::max(perLine, 1.0));
    return qint32(std::min<double>(double(found) + std::max(more, 1.0), INT_MAX / 2));
}

void MemoText::setCount(qsizetype paragraph, qint32 count)
{
    const qint64 delta = qint64(count) - m_counts[size_t(paragraph)];
    if (!delta)
        return;
    m_counts[size_t(paragraph)] = count;
    for (size_t i = size_t(paragraph) + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

void MemoText::rebuildTree()
{
    const size_t count = m_counts.size();
    m_tree.assign(count + 1, 0);
    for (size_t i = 1; i <= count; ++i) {
        m_tree[i] += m_counts[i - 1];
        if (const size_t parent = i + (i & (~i + 1)); parent <= count)
            m_tree[parent] += m_tree[i];
    }
}

qint64 MemoText::linesBefore(qsizetype paragraph) const
{
    qint64 sum = 0;
    for (size_t i = size_t(paragraph); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

qint64 MemoText::lineCount() const
{
    return linesBefore(paragraphCount());
}

qint64 MemoText::lineNumber(const Line &line) const
{
    return linesBefore(line.paragraph) + line.index;
}

MemoText::Line MemoText::lineNumbered(qint64 number)
{
    // The last paragraph whose first line is numbered at most so.
    size_t index = 0;
    size_t step = 1;
    while (step * 2 <= m_counts.size())
        step *= 2;
    qint64 rest = std::max<qint64>(number, 0);
    for (; step; step /= 2) {
        if (index + step <= m_counts.size() && m_tree[index + step] <= rest) {
            index += step;
            rest -= m_tree[index];
        }
    }
    if (index >= m_counts.size())
        return lastLine(paragraphCount() - 1);
    return line(qsizetype(index), qsizetype(rest));
}

MemoText::Line MemoText::lineOf(qsizetype paragraph, const Lines &lines, qsizetype index) const
{
    const qsizetype start = paragraphStart(paragraph);
    const qsizetype next = index + 1 < qsizetype(lines.starts.size()) ? start + lines.starts[size_t(index + 1)]
                                                                      : paragraphEnd(paragraph);
    return {paragraph, index, start + lines.starts[size_t(index)], next};
}

void MemoText::findUntil(qsizetype paragraph, qsizetype index, qsizetype offset)
{
    Lines *found = lines(paragraph);
    if (!found)
        return;
    qsizetype window = firstWindow;
    while (!found->complete
           && (qsizetype(found->starts.size()) <= index + 1 || (offset >= 0 && found->starts.back() <= offset))) {
        layOutWindow(paragraph, *found, window);
        window = std::min(window * 2, longestWindow);
    }
    const qint32 count = found->complete ? qint32(found->starts.size()) : estimatedCount(paragraph, *found);
    if (count != m_counts[size_t(paragraph)]) {
        setCount(paragraph, count);
        if (m_linesChanged)
            m_linesChanged();
    }
}

void MemoText::layOutWindow(qsizetype paragraph, Lines &lines, qsizetype window)
{
    const qsizetype start = paragraphStart(paragraph);
    const qsizetype end = paragraphEnd(paragraph);
    const qsizetype from = start + lines.starts.back();
    std::vector<qsizetype> found;
    bool whole = false;
    for (;; window *= 2) {
        const qsizetype length = std::min(window - context, end - from);
        whole = from + length >= end;
        found = breakLines(paragraph, from, length, true);
        // A window too short for a whole line holds part of a word longer than the window.
        if (!found.empty() || whole)
            break;
    }
    for (const qsizetype at : found) {
        const qint32 offset = qint32(at - start);
        lines.starts.push_back(offset);
        // Where a line found anew starts where one did before the edit, those that followed
        // it follow it still.
        const auto former = std::lower_bound(lines.former.begin(), lines.former.end(), offset);
        if (former != lines.former.end() && *former == offset) {
            lines.starts.insert(lines.starts.end(), former + 1, lines.former.end());
            lines.complete = lines.formerComplete;
            lines.former.clear();
            return;
        }
        lines.former.erase(lines.former.begin(), former);
    }
    if (whole) {
        lines.complete = true;
        lines.former.clear();
    }
}

std::vector<qsizetype> MemoText::breakLines(qsizetype paragraph, qsizetype from, qsizetype length,
                                            bool withContext) const
{
    const qsizetype paragraphStartsAt = paragraphStart(paragraph);
    const qsizetype end = paragraphEnd(paragraph);
    const bool whole = from + length >= end;
    qsizetype contextStart = from;
    if (withContext) {
        contextStart = std::max(paragraphStartsAt, from - context);
        for (qsizetype i = from - 1; i >= contextStart; --i) {
            if (m_text[i] == QChar::LineSeparator) {
                contextStart = i + 1;
                break;
            }
        }
    }
    QTextOption option = this->option(paragraph);
    const qreal width = m_width > 0 ? m_width : qreal(INT_MAX);
    const auto breakLine = [&](QTextLayout &layout, QTextLine &line, QTextOption::WrapMode mode) {
        option.setWrapMode(mode);
        layout.setTextOption(option);
        line.setLineWidth(width);
    };
    QTextLayout layout(m_text.mid(contextStart, from + length - contextStart), m_font);
    layout.beginLayout();
    if (const qsizetype skip = from - contextStart) {
        // The characters before the line take a line of their own, which is not kept.
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        QTextLine before = layout.createLine();
        before.setNumColumns(int(skip));
        if (before.textStart() + before.textLength() != skip) {
            layout.endLayout();
            return breakLines(paragraph, from, length, false);
        }
    }
    std::vector<qsizetype> found;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qsizetype start = contextStart + line.textStart();
        if (start != from)
            found.push_back(start);
        bool anywhere = false;
        if (mayStartWithLongWord(m_text, start, end)) {
            breakLine(layout, line, QTextOption::WrapAnywhere);
            anywhere = !canBreakWithin(m_text, start, start + line.textLength(), end);
        }
        if (!anywhere)
            breakLine(layout, line, QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    layout.endLayout();
    if (!whole) {
        // The last line may go on past the window; a break close to its end may depend on
        // what follows there.
        const qsizetype settledEnd = from + length - settled;
        while (!found.empty() && found.back() > settledEnd)
            found.pop_back();
    }
    return found;
}

MemoText::Stretch MemoText::stretch(qsizetype paragraph, qsizetype first, qsizetype last, qreal x,
                                    qsizetype preeditAt, const QString &preedit)
{
    Stretch stretch;
    const Line firstLine = line(paragraph, first);
    const Line lastLine = line(paragraph, std::max(first, last));
    const std::optional<Line> after = isLast(lastLine) ? std::nullopt : std::optional(line(paragraph, lastLine.index + 1));
    std::vector<qsizetype> ends; // of each line, from the stretch's start
    for (qsizetype i = firstLine.index; i <= lastLine.index; ++i)
        ends.push_back(line(paragraph, i).end - firstLine.start);
    stretch.start = firstLine.start;
    const qsizetype end = after ? after->end : lastLine.end;
    stretch.layout = std::make_unique<QTextLayout>(m_text.mid(stretch.start, end - stretch.start), m_font);
    QTextOption option = this->option(paragraph);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout &layout = *stretch.layout;
    layout.setTextOption(option);
    const bool composing = preeditAt >= 0 && !preedit.isEmpty();
    if (composing)
        layout.setPreeditArea(int(preeditAt - stretch.start), preedit);
    const qreal width = m_width > 0 ? m_width : qreal(INT_MAX);
    qreal y = 0;
    layout.beginLayout();
    for (size_t i = 0;; ++i) {
        QTextLine shown = layout.createLine();
        if (!shown.isValid())
            break;
        shown.setLeadingIncluded(true);
        shown.setLineWidth(width);
        // The lines are the memo's own; should Qt's pass break one otherwise, it is given
        // the memo's length. (A text being composed reflows the lines it is in.)
        if (!composing && i < ends.size() && shown.textStart() + shown.textLength() != ends[i]) {
            QTextOption anywhere = option;
            anywhere.setWrapMode(QTextOption::WrapAnywhere);
            layout.setTextOption(anywhere);
            shown.setNumColumns(int(ends[i] - shown.textStart()));
            layout.setTextOption(option);
        }
        shown.setPosition(QPointF(x, y));
        qreal height = shown.height();
        if (shown.leading() < 0)
            height += std::ceil(shown.leading());
        if (i < ends.size()) {
            stretch.tops.push_back(y);
            stretch.heights.push_back(height);
        }
        y += height;
    }
    layout.endLayout();
    return stretch;
}

MemoText::Line MemoText::lineAt(qsizetype position)
{
    const qsizetype paragraph = paragraphAt(position);
    Lines *found = lines(paragraph);
    if (!found)
        return {paragraph, 0, paragraphStart(paragraph), paragraphEnd(paragraph)};
    const qsizetype offset = position - paragraphStart(paragraph);
    findUntil(paragraph, -1, offset);
    const auto after = std::upper_bound(found->starts.begin(), found->starts.end(), offset);
    return lineOf(paragraph, *found, qsizetype(after - found->starts.begin()) - 1);
}

MemoText::Line MemoText::line(qsizetype paragraph, qsizetype index)
{
    Lines *found = lines(paragraph);
    if (!found)
        return {paragraph, 0, paragraphStart(paragraph), paragraphEnd(paragraph)};
    findUntil(paragraph, index, -1);
    return lineOf(paragraph, *found, std::min(index, qsizetype(found->starts.size()) - 1));
}

MemoText::Line MemoText::lastLine(qsizetype paragraph)
{
    return line(paragraph, INT_MAX - 1);
}

bool MemoText::linesKnown(qsizetype paragraph) const
{
    const auto found = m_laid.find(paragraph);
    return found == m_laid.end() || found->second.complete;
}

bool MemoText::isLast(const Line &line)
{
    Lines *found = lines(line.paragraph);
    if (!found)
        return true;
    findUntil(line.paragraph, line.index + 1, -1);
    return found->complete && line.index + 1 == qsizetype(found->starts.size());
}

std::optional<MemoText::Line> MemoText::next(const Line &line)
{
    if (!isLast(line))
        return this->line(line.paragraph, line.index + 1);
    if (line.paragraph + 1 < paragraphCount())
        return this->line(line.paragraph + 1, 0);
    return {};
}

std::optional<MemoText::Line> MemoText::previous(const Line &line)
{
    if (line.index > 0)
        return this->line(line.paragraph, line.index - 1);
    if (line.paragraph > 0)
        return lastLine(line.paragraph - 1);
    return {};
}

void MemoText::replace(qsizetype position, qsizetype length, const QString &replacement)
{
    const qsizetype end = position + length;
    const qsizetype first = paragraphAt(position);
    const qsizetype last = paragraphAt(end);
    const qsizetype firstStart = paragraphStart(first);
    const qsizetype lastStart = paragraphStart(last);
    const qsizetype delta = replacement.size() - length;

    // What the first and the last paragraph touched knew of their lines: those before the
    // edit stay, and those after it may follow a line found anew.
    Lines head;
    if (const Lines *known = lines(first)) {
        const qint32 keep = qint32(position - context - firstStart);
        head.starts.assign(known->starts.begin(),
                           std::upper_bound(known->starts.begin(), known->starts.end(), std::max(keep, 0)));
    }
    std::vector<qint32> former;
    bool formerComplete = false;
    if (const Lines *known = lines(last)) {
        // One chain of lines: those found past the edit, or else those that may follow one
        // found anew from an edit before.
        const qint32 after = qint32(end + context - lastStart);
        former.assign(std::lower_bound(known->starts.begin(), known->starts.end(), after), known->starts.end());
        formerComplete = known->complete;
        if (former.empty()) {
            former.assign(std::lower_bound(known->former.begin(), known->former.end(), after), known->former.end());
            formerComplete = known->formerComplete;
        }
    }
    // One paragraph edited within: its width follows the characters taken and given.
    const bool within = first == last && !replacement.contains(u'\n');
    Measure edited;
    if (within) {
        const Measure taken = measure(position, end);
        edited = m_measures[size_t(first)];
        edited.width -= taken.width;
    }

    m_text.replace(position, length, replacement);

    // The paragraphs first..last become those of the new text between them.
    std::vector<qsizetype> starts{firstStart};
    for (qsizetype i = 0; i < replacement.size(); ++i)
        if (replacement[i] == u'\n')
            starts.push_back(position + i + 1);
    const qsizetype count = qsizetype(starts.size());
    const qsizetype shift = count - (last - first + 1);
    m_starts.erase(m_starts.begin() + first, m_starts.begin() + last + 1);
    m_starts.insert(m_starts.begin() + first, starts.begin(), starts.end());
    for (size_t p = size_t(first + count); p < m_starts.size(); ++p)
        m_starts[p] += delta;
    if (shift) {
        m_measures.erase(m_measures.begin() + first, m_measures.begin() + last + 1);
        m_measures.insert(m_measures.begin() + first, size_t(count), Measure{});
        m_counts.erase(m_counts.begin() + first, m_counts.begin() + last + 1);
        m_counts.insert(m_counts.begin() + first, size_t(count), 1);
        std::unordered_map<qsizetype, Lines> laid;
        laid.reserve(m_laid.size());
        for (auto &[p, known] : m_laid)
            if (p < first || p > last)
                laid.emplace(p > last ? p + shift : p, std::move(known));
        m_laid.swap(laid);
    } else {
        for (qsizetype p = first; p <= last; ++p)
            m_laid.erase(p);
    }

    for (qsizetype p = first; p < first + count; ++p) {
        if (within) {
            const Measure given = measure(position, position + replacement.size());
            m_measures[size_t(p)] = {std::max(edited.width + given.width, 0.f), edited.plain && given.plain};
        } else {
            m_measures[size_t(p)] = measure(paragraphStart(p), paragraphEnd(p));
        }
        Lines known;
        if (p == first)
            known.starts = head.starts;
        if (p == first + count - 1) {
            const qsizetype newLastStart = paragraphStart(p);
            for (const qint32 at : former)
                known.former.push_back(qint32(lastStart + at + delta - newLastStart));
            known.formerComplete = formerComplete;
        }
        classify(p, std::move(known));
    }
    // With as many paragraphs as before, the counts have kept the tree up to date.
    if (shift)
        rebuildTree();
}

} // namespace platform
