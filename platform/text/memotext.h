#pragma once
// The memo's text and the lines it is shown in. Lines break as Qt's plain-text edit breaks
// them (at words, a word too long for a line anywhere), but a paragraph is laid out a window
// of text at a time and only as far as it is looked at, and an edit lays out again only the
// lines it changes: a key costs about the same in a word of 10 MB as in a word of ten letters.

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

class MemoText {
public:
    // A line of the text: its paragraph, its number there, and where its text lies.
    struct Line {
        qsizetype paragraph = 0;
        qsizetype index = 0;
        qsizetype start = 0;
        qsizetype end = 0; // where the next line starts, or where the paragraph ends
        bool operator==(const Line &) const = default;
    };

    MemoText();
    ~MemoText();

    // Paragraphs separated by LF.
    const QString &text() const { return m_text; }
    // Replaces length characters at position by replacement, whose line breaks are LF.
    void replace(qsizetype position, qsizetype length, const QString &replacement);

    // Lines are broken for this font, at this width in pixels (0: never).
    void setFont(const QFont &font);
    void setWidth(qreal width);
    const QFont &font() const { return m_font; }
    qreal width() const { return m_width; }
    // How the text of a paragraph is laid out: its tab stops, and its direction, which its
    // first strong character sets.
    QTextOption option(qsizetype paragraph) const;

    qsizetype paragraphCount() const { return qsizetype(m_starts.size()); }
    qsizetype paragraphStart(qsizetype paragraph) const { return m_starts[size_t(paragraph)]; }
    // At the LF that ends it, or at the end of the text.
    qsizetype paragraphEnd(qsizetype paragraph) const;
    qsizetype paragraphAt(qsizetype position) const;

    // The line a cursor at the position is shown on.
    Line lineAt(qsizetype position);
    // The paragraph's line with that number, or its last line.
    Line line(qsizetype paragraph, qsizetype index);
    Line lastLine(qsizetype paragraph);
    bool isLast(const Line &line);
    // Whether every line of the paragraph has been found.
    bool linesKnown(qsizetype paragraph) const;
    std::optional<Line> next(const Line &line);
    std::optional<Line> previous(const Line &line);

    // Lines of a paragraph laid out together as Qt's plain-text edit lays out a paragraph, for
    // drawing them and finding places in them: its lines first..last, numbered from 0, and
    // the line after them if the paragraph goes on, so that only the paragraph's own last
    // line is the last one of the layout. Each is placed at x, one under the other from 0. A
    // text being composed with an input method can be shown within them, at a position.
    struct Stretch {
        std::unique_ptr<QTextLayout> layout;
        qsizetype start = 0;        // where its text starts
        std::vector<qreal> tops;    // of the lines first..last
        std::vector<qreal> heights;
    };
    Stretch stretch(qsizetype paragraph, qsizetype first, qsizetype last, qreal x, qsizetype preeditAt = -1,
                    const QString &preedit = QString());

    // Line numbers over the whole text: exact where the lines have been found, estimated
    // for the paragraphs not laid out yet.
    qint64 lineCount() const;
    qint64 lineNumber(const Line &line) const;
    Line lineNumbered(qint64 number);
    // Called whenever lines found change the number of lines of a paragraph.
    void setLinesChanged(std::function<void()> changed) { m_linesChanged = std::move(changed); }

private:
    // The lines found so far of a paragraph that may need more than one.
    struct Lines {
        std::vector<qint32> starts{0}; // from the paragraph's start
        bool complete = false;
        // Where lines started before the last edit, past it: where a line found anew starts
        // at one of them, the rest follow as they were.
        std::vector<qint32> former;
        bool formerComplete = false;
        std::optional<bool> rightToLeft;
    };

    class Advances;
    struct Measure {
        float width = 0;
        bool plain = true;
    };

    Measure measure(qsizetype from, qsizetype to) const;
    bool rightToLeft(qsizetype paragraph) const;
    void classify(qsizetype paragraph, Lines known);
    Lines *lines(qsizetype paragraph);
    Line lineOf(qsizetype paragraph, const Lines &lines, qsizetype index) const;
    void findUntil(qsizetype paragraph, qsizetype index, qsizetype offset);
    void layOutWindow(qsizetype paragraph, Lines &lines, qsizetype window);
    std::vector<qsizetype> breakLines(qsizetype paragraph, qsizetype from, qsizetype length, bool withContext) const;
    qint32 estimatedCount(qsizetype paragraph, const Lines &lines) const;
    void setCount(qsizetype paragraph, qint32 count);
    void rebuildTree();
    qint64 linesBefore(qsizetype paragraph) const;

    QString m_text;
    QFont m_font;
    qreal m_width = 0;
    qreal m_tabStop = 80;
    std::unique_ptr<Advances> m_advances;
    std::vector<qsizetype> m_starts;  // of each paragraph
    std::vector<Measure> m_measures;  // each paragraph's width unbroken, by its characters
    std::vector<qint32> m_counts;     // each paragraph's lines, found or estimated
    std::vector<qint64> m_tree;       // the counts as a Fenwick tree
    std::unordered_map<qsizetype, Lines> m_laid; // the paragraphs laid out in lines
    std::function<void()> m_linesChanged;
};

} // namespace platform
