#include "platform/memo.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <climits>

namespace platform {
namespace {

// Qt's own pass for WrapAtWordBoundaryOrAnywhere fills a line word by word and measures the
// whole of the first word that does not fit, then breaks it anywhere if it started the line:
// a word of n characters costs it n characters on every line it fills. A line that may start
// with a word longer than this is broken anywhere first, and given word boundaries only if
// that line holds one.
constexpr int longWord = 256;

bool breakableSpace(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Whether the paragraph's first longWord characters from start hold no space to break at.
bool mayStartWithLongWord(const QString &paragraph, int start)
{
    if (paragraph.size() - start < longWord)
        return false;
    for (int i = start; i < start + longWord; ++i)
        if (breakableSpace(paragraph[i]))
            return false;
    return true;
}

// Whether a line may break anywhere after start up to end. Only the characters around a break
// decide it, so the line's own text, with the one that follows it, is enough.
bool canBreakWithin(const QString &paragraph, int start, int end)
{
    if (end >= paragraph.size())
        return true;
    const int length = end + 1 - start;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph.constData() + start, length);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < length; at = breaks.toNextBoundary())
        return true;
    return false;
}

// The plain-text layout of QPlainTextEdit, but with its paragraphs broken into lines as
// described above. Qt's own layout of a paragraph happens in a private method, called when
// a paragraph's geometry is first asked for and when an edit stays within one paragraph:
// both are overridden here, and so Qt's line breaking never runs in this mode.
class MemoLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        if (breaksLines() && block.isValid() && block.layout()->lineCount() == 0)
            const_cast<MemoLayout *>(this)->layOut(block);
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        QTextDocument *text = document();
        const QTextBlock first = text->findBlock(from);
        const QTextBlock last = text->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
        // An edit within one paragraph: what Qt's own handler does, with this line breaking.
        if (breaksLines() && first == last && text->blockCount() == m_blockCount && first.isValid()
            && first.length()) {
            const bool stale = first.layout()->lineCount() > 0;
            const qreal before = blockBoundingRect(first).height(); // lays out an edited paragraph
            if (stale)
                layOut(first);
            if (blockBoundingRect(first).height() == before)
                emit updateBlock(first);
            else
                emit update(QRectF(0., -text->documentMargin(), 1000000000., 1000000000.));
            return;
        }
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        m_blockCount = text->blockCount();
    }

private:
    bool breaksLines() const
    {
        return document()->defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
    }

    void layOut(const QTextBlock &block)
    {
        QTextDocument *text = document();
        const qreal margin = text->documentMargin();
        // The frame is as wide as the view lays the text out; 0 until a view has set it.
        const qreal frameWidth = frameBoundingRect(text->rootFrame()).width();
        const qreal width = (frameWidth > 0 ? frameWidth : qreal(INT_MAX)) - 2 * margin;

        QTextLayout *layout = block.layout();
        QTextOption option = text->defaultTextOption();
        const auto breakLine = [&](QTextLine &line, QTextOption::WrapMode mode) {
            option.setWrapMode(mode);
            layout->setTextOption(option);
            line.setLineWidth(width);
        };
        QString paragraph = block.text();
        if (!layout->preeditAreaText().isEmpty()) // what the layout lays out
            paragraph.insert(layout->preeditAreaPosition(), layout->preeditAreaText());
        qreal height = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            const int start = line.textStart();
            bool anywhere = false;
            if (mayStartWithLongWord(paragraph, start)) {
                breakLine(line, QTextOption::WrapAnywhere);
                anywhere = !canBreakWithin(paragraph, start, start + line.textLength());
            }
            if (!anywhere)
                breakLine(line, QTextOption::WrapAtWordBoundaryOrAnywhere);
            line.setPosition(QPointF(margin, height));
            height += line.height();
            if (line.leading() < 0)
                height += qCeil(line.leading());
        }
        layout->endLayout();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);

        const int linesBefore = text->lineCount();
        const_cast<QTextBlock &>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
        if (text->lineCount() != linesBefore)
            linesChanged();
    }

    // Tells the views, as Qt's own layout does. A view answers by laying out the paragraphs
    // it shows, and takes their lines into account as it goes, so it is not told again from
    // within its answer.
    void linesChanged()
    {
        if (m_telling)
            return;
        const QScopedValueRollback telling(m_telling, true);
        emit documentSizeChanged(documentSize());
    }

    int m_blockCount = 1; // as Qt's own layout counts them
    bool m_telling = false;
};

} // namespace

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    auto *text = new QTextDocument(this);
    text->setDocumentLayout(new MemoLayout(text));
    text->documentLayout()->setPaintDevice(viewport());
    text->setDefaultFont(font());
    setDocument(text);
}

} // namespace platform
