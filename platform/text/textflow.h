#pragma once
// The message dialog's text as it is drawn: plain text in which only "&" means something (it
// underlines the next character, "&&" is one "&"), broken into lines at words, and anywhere in
// a word too wide to fit. Lines are found as far as they are needed, so that a text far longer
// than the screen costs only what is shown of it.

#include <QFont>
#include <QHash>
#include <QString>

#include <vector>

class QPainter;

namespace platform {

class TextFlow {
public:
    // text: line breaks as LF, each one starting a paragraph.
    TextFlow(const QString &text, const QFont &font);

    // Starts over: lines break at words once wider than wrapWidth, and within a word wider
    // than maxWidth (0: a word is never broken, its line is as wide as the word).
    void setWidths(int wrapWidth, int maxWidth);
    // The width the lines of the whole text would take at most with the given wrap width,
    // estimated from its characters without laying it out: words as wide as they are.
    int estimatedWidth(int wrapWidth);
    // Sets the heights of the lines not laid out yet from the text they hold, rather than a
    // line for each paragraph, for a text shown scrolled. Needs estimatedWidth first.
    void estimateHeights();

    // Lays out the lines that reach into the band [top, top + height).
    void layOut(qint64 top, int height);
    // Draws the lines laid out in [top, top + height), the band's top left corner at origin and
    // `width` wide: from its left edge, or in right-to-left text each line from the right edge.
    void draw(QPainter *painter, QPointF origin, qint64 top, int height, int width) const;
    // Whether the text reads from right to left, as a right-to-left language's window has it.
    void setRightToLeft(bool rightToLeft) { m_rightToLeft = rightToLeft; }

    // The text as it is drawn, without the "&" that mark letters.
    const QString &text() const { return m_text; }
    // Whether every line is laid out.
    bool complete() const;
    // The widest line laid out, in whole pixels.
    int width() const;
    // The height of all lines, those not laid out yet as estimated.
    qint64 height() const;
    // The height of a line in the text's font.
    int lineHeight() const { return m_lineHeight; }

private:
    struct Line {
        qsizetype start;
        qsizetype length;
        int height;
    };
    struct Laid {
        std::vector<Line> lines;
        qsizetype resume = 0; // where the lines not found yet start
        qint64 height = 0;
    };

    qsizetype paragraphStart(qsizetype index) const { return m_starts[size_t(index)]; }
    qsizetype paragraphEnd(qsizetype index) const;
    qsizetype paragraphAt(qint64 y) const;
    qint64 paragraphTop(qsizetype index) const;
    void extend(qsizetype index, qint64 height);
    bool layOutWindow(Laid &laid, qsizetype end, qsizetype window);
    void setHeight(qsizetype index, qint64 height);
    qint64 restEstimate(qsizetype index, const Laid &laid) const;

    QFont m_font;
    QString m_text;                   // as drawn: the "&" rule applied
    std::vector<qsizetype> m_underlined; // positions in m_text, ascending
    std::vector<qsizetype> m_starts;  // of each paragraph in m_text
    std::vector<float> m_estimates;   // each paragraph's width unbroken, once estimated
    QHash<qsizetype, Laid> m_laid;    // the paragraphs laid out so far
    // Paragraph heights as a Fenwick tree, for the top of a paragraph and the paragraph at a
    // height in logarithmic time, however many the text has.
    std::vector<qint64> m_tree;
    std::vector<qint64> m_heights;
    qsizetype m_completed = 0; // paragraphs fully laid out
    int m_lineHeight = 0;
    qreal m_tabStop = 0;
    int m_wrapWidth = 0;
    int m_maxWidth = 0;
    qreal m_widest = 0;
    bool m_rightToLeft = false;
};

} // namespace platform
