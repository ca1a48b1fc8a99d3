/*
 * Shows and edits plain text in a scroll area, asking m_text for its paragraphs, wrapped lines and
 * layouts. A user's edit ends in replaceSelection() or removeRange(), which push a MemoEdit on
 * m_undo; the push runs its redo(), which changes the text through apply() and then moves the
 * cursor. Positions are QChar offsets into the text, with m_cursor and m_anchor as the ends of the
 * selection. The view hangs on m_topStart, where the top line starts, and the vertical scroll bar
 * counts lines, not pixels. moveTo() itself does not scroll, so callers add ensureCursorVisible()
 * where needed.
 */
#include "platform/text/memo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

// The margin Qt's plain-text edit keeps around its text (QTextDocument's default).
constexpr int documentMargin = 4;
// Around the cursor, the text an input method is told of.
constexpr qsizetype surroundingText = 1000;
// How long a last paragraph may be to be laid out for the scroll bar's range.
constexpr qsizetype lastParagraphLaidOut = 100'000;

// ASCII punctuation without the underscore, so a word step passes "foo_bar" in one go but stops
// after "foo" in "foo.bar". White space is not in the set; nextWord() and previousWord() test for
// it themselves.
bool atWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';':
    case '-': case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}':
    case '=': case '/': case '+': case '%': case '&': case '^': case '*': case '\'': case '"':
    case '`': case '~': case '|': case '\\':
        return true;
    default:
        return false;
    }
}

// A key whose text is typed, as Qt's text edits take it.
bool typedText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    // Format characters, such as a zero-width joiner, are taken before the modifiers are looked
    // at, so a layout that types them with Ctrl held still works.
    if (c.category() == QChar::Other_Format)
        return true;
    // Compared for equality, not tested as flags: AltGr can arrive as Ctrl+Alt, and the characters
    // it types must still get through.
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // The tab is named because isPrint() is false for control characters, and private-use
    // characters because isPrint() leaves them out too. A high surrogate counts when its other
    // half follows it in the same event.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) || c == u'\t';
}

// The keys a text edit keeps from the window's shortcuts.
bool editingShortcut(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::KeypadModifier) {
        // Qt numbers the character keys below Key_Escape, so a plain letter is typed here even if
        // the window has a shortcut on that single key.
        if (event->key() < Qt::Key_Escape)
            return true;
        switch (event->key()) {
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Delete: case Qt::Key_Home: case Qt::Key_End:
        case Qt::Key_Backspace: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_Tab:
            return true;
        default:
            return false;
        }
    }
    // With Ctrl, Alt or other modifiers held, a key is kept when it matches one of these editing
    // sequences. Others, such as QKeySequence::Save, are left for the window.
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo, QKeySequence::Undo,
          QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfDocument,
          QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock,
          QKeySequence::SelectEndOfBlock, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
          QKeySequence::SelectAll})
        if (event->matches(key))
            return true;
    return false;
}

QString withShortcut(const QString &caption, QKeySequence::StandardKey key)
{
    const QKeySequence sequence(key);
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        || !QGuiApplication::styleHints()->showShortcutsInContextMenus() || sequence.isEmpty())
        return caption;
    // A menu shows what follows a tab in its shortcut column. The key is thus displayed without
    // the action getting a shortcut that would compete with keyPressEvent().
    return caption + u'\t' + sequence.toString(QKeySequence::NativeText);
}

// Declared ahead because the constructor installs it as a factory, while its body needs
// MemoAccessible, which is defined near the end.
QAccessibleInterface *accessibleMemo(const QString &className, QObject *object);

} // namespace

// One step of the undo history: a range of the text replaced. Keys typed one after another,
// and deletions one after another, are one step, as in Qt's text edits.
class MemoEdit : public QUndoCommand {
public:
    // Must be built before the text changes: it records the cursor and the anchor as they stand
    // now, and undo() brings back exactly those.
    MemoEdit(Memo *memo, qsizetype position, QString removed, QString inserted, Memo::Edit kind)
        : m_memo(memo)
        , m_position(position)
        , m_removed(std::move(removed))
        , m_inserted(std::move(inserted))
        , m_kind(kind)
        , m_cursorBefore(memo->m_cursor)
        , m_anchorBefore(memo->m_anchor)
    {
    }

    // QUndoStack tries to merge two neighbouring commands when their ids are equal and not -1.
    // Edit::Other therefore stays a step of its own, and typing does not run together with
    // deleting.
    int id() const override { return m_kind == Memo::Edit::Other ? -1 : int(m_kind); }

    // Called when the newer command has already been carried out, so this one merely takes over
    // its record and leaves the text alone. m_cursorBefore and m_anchorBefore stay those of the
    // first edit, so undoing a long run returns to where it began.
    bool mergeWith(const QUndoCommand *command) override
    {
        // The cast holds because the stack compares ids first and the commands pushed on it here
        // are MemoEdits.
        const auto *other = static_cast<const MemoEdit *>(command);
        switch (m_kind) {
        case Memo::Edit::Typing:
            // The new text must start where this step's text ends. After "ab" typed at 10, a key
            // at 12 joins the step; a key at 11, or one that replaced a selection, starts a new
            // one.
            if (!other->m_removed.isEmpty() || other->m_position != m_position + m_inserted.size())
                return false;
            m_inserted += other->m_inserted;
            return true;
        case Memo::Edit::DeletingBack:
            // Backspace walks towards the start. A step that removed position 7 is joined by one
            // that removed position 6, since 6 + 1 == 7, and the merged step then begins at 6 with
            // the older text last.
            if (other->m_position + other->m_removed.size() != m_position)
                return false;
            m_removed.prepend(other->m_removed);
            m_position = other->m_position;
            return true;
        case Memo::Edit::DeletingForward:
            // Delete leaves the cursor where it is and the text moves up to it, so successive
            // steps share one position and their removed texts follow each other.
            if (other->m_position != m_position)
                return false;
            m_removed += other->m_removed;
            return true;
        case Memo::Edit::Other:
            return false;
        }
        return false;
    }

    void redo() override
    {
        // Runs for the first time from QUndoStack::push(), so this is also how a new edit reaches
        // the text. The text goes first, as the cursor's new place may lie beyond the end of the
        // old text.
        m_memo->apply(m_position, m_removed.size(), m_inserted);
        m_memo->moveTo(m_position + m_inserted.size(), false);
    }

    void undo() override
    {
        // What was inserted makes way for what was removed. The anchor is then set before the
        // cursor, so a selection that was replaced comes back selected, and in the direction it
        // was made.
        m_memo->apply(m_position, m_inserted.size(), m_removed);
        m_memo->moveTo(m_anchorBefore, false);
        m_memo->moveTo(m_cursorBefore, true);
    }

private:
    Memo *m_memo;
    qsizetype m_position;
    QString m_removed;
    QString m_inserted;
    Memo::Edit m_kind;
    qsizetype m_cursorBefore;
    qsizetype m_anchorBefore;
};

Memo::Memo(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // A static initialiser, so the accessibility factory is installed once per process, when the
    // first memo is built, rather than again for each memo.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleMemo);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Repeats of a held key may be compressed into one event with several characters;
    // keyPressEvent() inserts event->text() whole, so none is lost.
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    // One step is one line, because the bar's value is the number of the top line.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    m_text.setFont(font());
    // Lines found as they are shown make the scroll bar's range exact, once the current event
    // is handled.
    m_text.setLinesChanged([this] {
        // However many lines are found during one event, a single adjustment is queued. The
        // exchange sets the flag and tells whether it was set already.
        if (std::exchange(m_adjustPosted, true))
            return;
        QMetaObject::invokeMethod(this, [this] {
            // Cleared before adjusting, since the adjustment lays out lines itself and may find
            // new ones that need another round.
            m_adjustPosted = false;
            adjustScrollBars();
        }, Qt::QueuedConnection);
    });
}

Memo::~Memo() = default;

QString Memo::normalised(const QString &text)
{
    // Every kind of paragraph break a text edit takes becomes one LF.
    static constexpr char16_t breaks[] = {u'\r', QChar::ParagraphSeparator, 0xfdd0, 0xfdd1};
    // Text without such breaks is returned as it is, sharing its data instead of being copied
    // character by character.
    if (std::none_of(std::begin(breaks), std::end(breaks), [&](char16_t c) { return text.contains(QChar(c)); }))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The CR of a CR LF pair is dropped and its LF kept, so "a\r\nb" becomes "a\nb", while
        // "a\r\rb" becomes "a\n\nb". A LineSeparator passes through unchanged, as a break inside a
        // paragraph.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        kept += std::find(std::begin(breaks), std::end(breaks), c.unicode()) != std::end(breaks) ? QChar(u'\n') : c;
    }
    return kept;
}

QString Memo::textBetween(qsizetype from, qsizetype to) const
{
    // For text that leaves the memo. Characters are exchanged one for one, so lengths and offsets
    // still agree with m_text. Undo records must copy m_text.text() directly instead, or undoing
    // would turn line separators into paragraph breaks and no-break spaces into plain ones.
    QString text = m_text.text().mid(from, to - from);
    for (QChar &c : text) {
        if (c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return text;
}

QString Memo::toPlainText() const
{
    return textBetween(0, m_text.text().size());
}

void Memo::setPlainText(const QString &text)
{
    // The recorded steps hold positions in the old text and would damage the new one, so the
    // history goes first.
    m_undo.clear();
    m_preedit.clear();
    // Goes to apply() without a command, so setting the text cannot be undone.
    apply(0, m_text.text().size(), normalised(text));
    // Needed though apply() adjusts the top line: if the old top was an empty last line, it lies
    // at the end of the replaced range and apply() shifts it along with that end, to the end of
    // the new text.
    m_topStart = 0;
    moveTo(0, false);
    adjustScrollBars();
}

void Memo::setCursorPosition(int position, bool keepAnchor)
{
    // Any number is accepted: -1 goes to the start and one past the end goes to the end.
    moveTo(std::clamp<qsizetype>(position, 0, m_text.text().size()), keepAnchor);
    ensureCursorVisible();
}

// --- editing ---------------------------------------------------------------------------

void Memo::apply(qsizetype position, qsizetype length, const QString &text)
{
    // How far text behind the replaced range moves. With the top line at 100, replacing 10
    // characters at 20 by 4 gives -6 and a top of 94. If 95 to 105 is replaced instead, the top
    // lies inside and falls back to 95. Text inserted exactly at the top line's start leaves
    // m_topStart alone, so the new text is shown.
    const qsizetype delta = text.size() - length;
    m_text.replace(position, length, text);
    // The top line stays where it starts, unless that was replaced.
    if (m_topStart > position && m_topStart >= position + length)
        m_topStart += delta;
    else if (m_topStart > position)
        m_topStart = position;
    const qsizetype size = m_text.text().size();
    // Callers place the cursor afterwards, but the accessibility events and the signal below can
    // run code that reads it, so both ends must already lie within the new text.
    m_cursor = std::min(m_cursor, size);
    m_anchor = std::min(m_anchor, size);
    if (QAccessible::isActive()) {
        if (!length) {
            QAccessibleTextInsertEvent event(this, int(position), text);
            QAccessible::updateAccessibility(&event);
        } else if (text.isEmpty()) {
            // The removed text is gone from m_text by now, so the event carries as many spaces as
            // there were characters: a screen reader learns the length, not the wording.
            QAccessibleTextRemoveEvent event(this, int(position), QString(length, u' '));
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(this, int(position), QString(length, u' '), text);
            QAccessible::updateAccessibility(&event);
        }
    }
    adjustScrollBars();
    viewport()->update();
    // Emitted before MemoEdit moves the cursor, so a slot sees the new text with the cursor merely
    // kept within its bounds.
    emit textChanged();
}

void Memo::replaceSelection(const QString &text, Edit kind)
{
    // Nothing selected and nothing to insert would push an empty step, which the user would then
    // have to undo without seeing any change.
    if (!hasSelection() && text.isEmpty())
        return;
    m_undo.push(new MemoEdit(this, selectionStart(), m_text.text().mid(selectionStart(), selectionEnd() - selectionStart()),
                             text, kind));
}

void Memo::removeRange(qsizetype from, qsizetype to, Edit kind)
{
    // An empty range is what Backspace gives at the start of the text and Delete at its end, so
    // those keys add nothing to the history. The range must run forwards; the selection plays no
    // part, apart from being recorded for undo.
    if (from == to)
        return;
    m_undo.push(new MemoEdit(this, from, m_text.text().mid(from, to - from), QString(), kind));
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        replaceSelection(normalised(source->text()));
}

// The caller owns the result. Here it goes to the clipboard or to a QDrag, and both take it over.
QMimeData *Memo::selectionMimeData() const
{
    auto *data = new QMimeData;
    data->setText(textBetween(selectionStart(), selectionEnd()));
    return data;
}

void Memo::setSelectionClipboard()
{
    // The selection clipboard exists on systems such as X11, where selecting text already offers
    // it for a middle-click paste. Input handlers call this once a selection is made; moveTo()
    // does not, so dragging the mouse does not replace it at each move.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(selectionMimeData(), QClipboard::Selection);
}

void Memo::selectAll()
{
    // Sets both ends directly and reports once through cursorChanged(). The view is left where it
    // is, though the cursor goes to the end.
    const qsizetype oldCursor = m_cursor;
    const qsizetype oldAnchor = m_anchor;
    m_anchor = 0;
    m_cursor = m_text.text().size();
    cursorChanged(oldCursor, oldAnchor);
}

void Memo::cut()
{
    if (!hasSelection())
        return;
    // Copied first, since the selection is empty once its text has been replaced.
    copy();
    replaceSelection(QString());
}

void Memo::copy()
{
    if (hasSelection())
        QGuiApplication::clipboard()->setMimeData(selectionMimeData());
}

void Memo::paste()
{
    insertFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void Memo::undo()
{
    m_undo.undo();
    ensureCursorVisible();
}

void Memo::redo()
{
    m_undo.redo();
    ensureCursorVisible();
}

// --- where the cursor goes -------------------------------------------------------------

qsizetype Memo::nextCharacter(qsizetype position) const
{
    const QString &text = m_text.text();
    if (position >= text.size())
        return position;
    // A character as the reader sees it: a base with its marks, a pair of surrogates.
    const qsizetype from = position;
    // At most 64 units are examined, so a step costs the same in a paragraph of any length; a
    // character with still more marks is passed in pieces.
    const qsizetype length = std::min<qsizetype>(text.size() - from, 64);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.constData() + from, length);
    const qsizetype next = graphemes.toNextBoundary();
    // The finder gives -1 when it has no further boundary. Moving on by one unit then keeps
    // callers from standing still.
    return next > 0 ? from + next : position + 1;
}

qsizetype Memo::previousCharacter(qsizetype position) const
{
    const QString &text = m_text.text();
    if (position <= 0)
        return 0;
    // The window reaches back from the position and may begin in the middle of a character, but
    // only its last boundary before the position is used.
    const qsizetype from = std::max<qsizetype>(0, position - 64);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.constData() + from, position - from);
    graphemes.toEnd();
    const qsizetype previous = graphemes.toPreviousBoundary();
    return previous >= 0 ? from + previous : position - 1;
}

qsizetype Memo::nextWord(qsizetype position) const
{
    // As Qt's text layouts skip words: over a word, or over a run of separators, then over
    // the white space after it; a paragraph's end is a stop of its own.
    const QString &text = m_text.text();
    // In "foo.bar baz" the stops from 0 are 3, 4 and 8: over "foo", over the dot, then over "bar"
    // and the space behind it.
    const qsizetype end = m_text.paragraphEnd(m_text.paragraphAt(position));
    // From a paragraph's end the step crosses the break to the next paragraph's start; at the end
    // of the text it stays put.
    if (position >= end)
        return std::min(position + 1, text.size());
    if (atWordSeparator(text[position])) {
        while (position < end && atWordSeparator(text[position]))
            ++position;
    } else {
        // Starting on white space, this loop does not move at all and the one below does the work.
        while (position < end && !text[position].isSpace() && !atWordSeparator(text[position]))
            ++position;
    }
    while (position < end && text[position].isSpace())
        ++position;
    return position;
}

qsizetype Memo::previousWord(qsizetype position) const
{
    const QString &text = m_text.text();
    // The mirror of nextWord(), with white space passed first so that the cursor lands on a word's
    // start. In "foo.bar baz" the stops back from 8 are 4, 3 and 0.
    const qsizetype start = m_text.paragraphStart(m_text.paragraphAt(position));
    // From a paragraph's start the step goes back over the break, to the end of the paragraph
    // above.
    if (position <= start)
        return std::max<qsizetype>(position - 1, 0);
    while (position > start && text[position - 1].isSpace())
        --position;
    if (position > start && atWordSeparator(text[position - 1])) {
        while (position > start && atWordSeparator(text[position - 1]))
            --position;
    } else {
        while (position > start && !text[position - 1].isSpace() && !atWordSeparator(text[position - 1]))
            --position;
    }
    return position;
}

std::pair<qsizetype, qsizetype> Memo::wordAt(qsizetype position) const
{
    // The word (or the run between two words) around the position, by Unicode's word rules
    // within its paragraph.
    const QString &text = m_text.text();
    const qsizetype paragraph = m_text.paragraphAt(position);
    // The search is kept to 256 units on either side, within the paragraph, so a double click in a
    // huge paragraph stays quick. A longer run is cut at the window's edge.
    const qsizetype from = std::max(m_text.paragraphStart(paragraph), position - 256);
    const qsizetype to = std::min(m_text.paragraphEnd(paragraph), position + 256);
    // An empty paragraph has no word, so the range is empty and the finder is not run.
    if (from == to)
        return {position, position};
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text.constData() + from, to - from);
    words.setPosition(position - from);
    // At a boundary the run after the position is meant, except at the end of the window, where
    // the one before it is taken. In "foo bar", 4 and 5 both give 4 to 7, 3 gives the space from 3
    // to 4, and 7, with nothing behind it, gives 4 to 7 again.
    qsizetype start = words.isAtBoundary() && position < to && !(words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                          ? position - from
                          : words.toPreviousBoundary();
    // toPreviousBoundary() may have moved the finder, so it is put back before it is asked about
    // the position again, and once more before the end is sought.
    words.setPosition(position - from);
    if (words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        start = position - from;
    words.setPosition(position - from);
    qsizetype end = words.toNextBoundary();
    if (start < 0)
        start = 0;
    // With no boundary ahead the run reaches the end of the window.
    if (end < 0)
        end = to - from;
    return {from + start, from + end};
}

qsizetype Memo::lineEndOf(const Line &line)
{
    // As Qt's text cursor finds a line's end: before the space at which a wrapped line broke.
    if (line.end == line.start)
        return line.end;
    // A wrapped line's end is also the next line's start, so a cursor put there would show one
    // line lower. With "hello " wrapped from 0 to 6, End goes to 5. On a paragraph's last line a
    // trailing space is ordinary text, and the end stays behind it.
    if (!m_text.isLast(line) && m_text.text()[line.end - 1].isSpace())
        return line.end - 1;
    return line.end;
}

std::optional<qsizetype> Memo::lineAbove(qsizetype position)
{
    // Gives nothing on the first line, and the callers decide what that means.
    const std::optional<Line> above = m_text.previous(m_text.lineAt(position));
    if (!above)
        return {};
    const MemoText::Stretch stretch = stretchOf(*above);
    return stretch.start + stretch.layout->lineAt(0).xToCursor(cursorX());
}

std::optional<qsizetype> Memo::lineBelow(qsizetype position)
{
    const std::optional<Line> below = m_text.next(m_text.lineAt(position));
    if (!below)
        return {};
    const MemoText::Stretch stretch = stretchOf(*below);
    return stretch.start + stretch.layout->lineAt(0).xToCursor(cursorX());
}

void Memo::moveTo(qsizetype position, bool keepAnchor)
{
    // Takes the position as it is, so callers must keep it within the text. The old ends are saved
    // because cursorChanged() compares them to see whether anything moved.
    const qsizetype oldCursor = m_cursor;
    const qsizetype oldAnchor = m_anchor;
    m_cursor = position;
    if (!keepAnchor)
        m_anchor = position;
    cursorChanged(oldCursor, oldAnchor);
}

void Memo::cursorChanged(qsizetype oldCursor, qsizetype oldAnchor)
{
    // Any move forgets the column kept for Up and Down, even one that ends where it began. Code
    // that wants to keep the column must set m_cursorX after moving.
    m_cursorX = -1;
    if (m_cursor == oldCursor && m_anchor == oldAnchor)
        return;
    viewport()->update();
    // Lets the input method know that its queries, such as the cursor rectangle, have new answers.
    updateMicroFocus();
    if (QAccessible::isActive()) {
        if (m_cursor != oldCursor) {
            QAccessibleTextCursorEvent event(this, int(m_cursor));
            QAccessible::updateAccessibility(&event);
        }
        // Also sent when a selection has just gone away, so that a screen reader does not go on
        // believing in the old one.
        if (hasSelection() || oldCursor != oldAnchor) {
            QAccessibleTextSelectionEvent event(this, int(m_anchor), int(m_cursor));
            QAccessible::updateAccessibility(&event);
        }
    }
}

bool Memo::moveCursor(QKeyEvent *event)
{
    enum class Move { None, Left, Right, WordLeft, WordRight, Up, Down, LineStart, LineEnd, ParagraphStart,
                      ParagraphEnd, Start, End };
    struct Binding {
        QKeySequence::StandardKey key;
        Move move;
        bool select;
    };
    static constexpr Binding bindings[] = {
        {QKeySequence::MoveToNextChar, Move::Right, false},
        {QKeySequence::MoveToPreviousChar, Move::Left, false},
        {QKeySequence::SelectNextChar, Move::Right, true},
        {QKeySequence::SelectPreviousChar, Move::Left, true},
        {QKeySequence::SelectNextWord, Move::WordRight, true},
        {QKeySequence::SelectPreviousWord, Move::WordLeft, true},
        {QKeySequence::SelectStartOfLine, Move::LineStart, true},
        {QKeySequence::SelectEndOfLine, Move::LineEnd, true},
        {QKeySequence::SelectStartOfBlock, Move::ParagraphStart, true},
        {QKeySequence::SelectEndOfBlock, Move::ParagraphEnd, true},
        {QKeySequence::SelectStartOfDocument, Move::Start, true},
        {QKeySequence::SelectEndOfDocument, Move::End, true},
        {QKeySequence::SelectPreviousLine, Move::Up, true},
        {QKeySequence::SelectNextLine, Move::Down, true},
        {QKeySequence::MoveToNextWord, Move::WordRight, false},
        {QKeySequence::MoveToPreviousWord, Move::WordLeft, false},
        {QKeySequence::MoveToEndOfBlock, Move::ParagraphEnd, false},
        {QKeySequence::MoveToStartOfBlock, Move::ParagraphStart, false},
        {QKeySequence::MoveToNextLine, Move::Down, false},
        {QKeySequence::MoveToPreviousLine, Move::Up, false},
        {QKeySequence::MoveToStartOfLine, Move::LineStart, false},
        {QKeySequence::MoveToEndOfLine, Move::LineEnd, false},
        {QKeySequence::MoveToStartOfDocument, Move::Start, false},
        {QKeySequence::MoveToEndOfDocument, Move::End, false},
    };
    // The first binding that matches wins. With none, the key is no movement and keyPressEvent()
    // goes on to its editing keys.
    const auto binding = std::find_if(std::begin(bindings), std::end(bindings),
                                      [event](const Binding &b) { return event->matches(b.key); });
    if (binding == std::end(bindings))
        return false;
    const bool select = binding->select;
    Move move = binding->move;
    // Left and right as the paragraph runs.
    const bool rightToLeft = m_text.option(m_text.paragraphAt(m_cursor)).textDirection() == Qt::RightToLeft;
    // In a right-to-left paragraph the Left key moves forward through the text: (Left == Right) is
    // false, which differs from true.
    const bool forward = (move == Move::Right) != rightToLeft;
    std::optional<qsizetype> target;
    // Stays negative unless the move is Up or Down, and so tells below whether there is a column
    // to keep.
    qreal keptX = -1;
    switch (move) {
    case Move::Left:
    case Move::Right:
        // A plain arrow with text selected puts the cursor at the selection's edge on that side
        // instead of stepping a character from the cursor.
        if (!select && hasSelection())
            target = forward ? selectionEnd() : selectionStart();
        else
            target = forward ? nextCharacter(m_cursor) : previousCharacter(m_cursor);
        break;
    case Move::WordLeft:
    case Move::WordRight:
        target = ((move == Move::WordRight) != rightToLeft) ? nextWord(m_cursor) : previousWord(m_cursor);
        break;
    case Move::Up:
    case Move::Down:
        // Read before the move, because moveTo() clears the kept column. That way a cursor passing
        // through a short line returns to its old column in the next long one.
        keptX = cursorX();
        target = move == Move::Up ? lineAbove(m_cursor) : lineBelow(m_cursor);
        // Selecting past the first line or the last one takes in the rest of the text.
        if (!target && select)
            target = move == Move::Up ? 0 : m_text.text().size();
        break;
    case Move::LineStart:
        target = m_text.lineAt(m_cursor).start;
        break;
    case Move::LineEnd:
        target = lineEndOf(m_text.lineAt(m_cursor));
        break;
    case Move::ParagraphStart:
        target = m_text.paragraphStart(m_text.paragraphAt(m_cursor));
        break;
    case Move::ParagraphEnd:
        target = m_text.paragraphEnd(m_text.paragraphAt(m_cursor));
        break;
    case Move::Start:
        target = 0;
        break;
    case Move::End:
        target = m_text.text().size();
        break;
    case Move::None:
        break;
    }
    if (target)
        moveTo(*target, select);
    // Up and down keep the cursor where it was across the lines.
    if (keptX >= 0)
        m_cursorX = keptX;
    // True even if the cursor could not move, as for Up on the first line: the key belonged to the
    // memo all the same. A selection is then left as it was, since moveTo() was not called.
    return true;
}

void Memo::pageUpDown(bool down, bool keepAnchor)
{
    // As Qt's plain-text edit turns a page: the view moves on to the first line not wholly
    // shown, or back by as much, and the cursor moves with it to where it was on the screen.
    ensureCursorVisible();
    const qreal x = cursorX();
    // lineAbove() and lineBelow() take their column from here while the loop below walks away from
    // m_cursor's line.
    m_cursorX = x;
    const int height = viewport()->height();
    // The top edge of the position's line in viewport coordinates, found by adding heights
    // downwards from the top line or subtracting them upwards. At most one of the two loops runs,
    // and a line above the view gets a negative result.
    const auto cursorY = [this](qsizetype position) {
        const Line line = m_text.lineAt(position);
        qreal y = topOffset();
        const qint64 number = m_text.lineNumber(line);
        for (std::optional<Line> at = topLine(); at && m_text.lineNumber(*at) < number; at = m_text.next(*at))
            y += heightOf(*at);
        for (std::optional<Line> at = topLine(); at && m_text.lineNumber(*at) > number; at = m_text.previous(*at)) {
            const std::optional<Line> above = m_text.previous(*at);
            if (!above)
                break;
            y -= heightOf(*above);
        }
        return y;
    };
    // Measured before the view moves: it is the height on the screen that the cursor should come
    // back to afterwards.
    qreal lastY = cursorY(m_cursor);
    if (down) {
        qreal y = topOffset();
        std::optional<Line> line = topLine();
        for (; line; line = m_text.next(*line)) {
            // With a viewport 100 high, a top offset of 0 and lines of 30, the lines at 0, 30 and
            // 60 fit. The fourth would end at 120, so it becomes the new top.
            if (y + stretchOf(*line).layout->lineAt(0).naturalTextRect().height() > height)
                break;
            y += heightOf(*line);
        }
        // If the rest of the text is already in view, nothing scrolls, and a target at the bottom
        // edge sends the cursor on to the last line.
        if (line)
            setTopLine(*line);
        else
            lastY = height;
    } else {
        // Asked before the view moves. If it already shows the first line, there is nothing to
        // turn back to, and a target of 0 takes the cursor up to that line.
        const bool atTop = m_text.lineNumber(topLine()) == 0;
        qreal y = topOffset();
        Line line = topLine();
        for (std::optional<Line> above = m_text.previous(line); above; above = m_text.previous(line)) {
            const qreal h = heightOf(*above);
            // A line is added while its top stays within one viewport height above the view. At a
            // height of 100 and lines of 30 from y = 0, the tops are -30, -60 and -90; -120 is too
            // far, so the view goes back three lines.
            if (y - h < -height)
                break;
            y -= h;
            line = *above;
        }
        if (atTop)
            lastY = 0;
        setTopLine(line);
    }
    qsizetype cursor = m_cursor;
    // Steps line by line from the old cursor, measured against the new top line, until it reaches
    // the old height on the screen or the text runs out.
    for (;;) {
        const std::optional<qsizetype> next = down ? lineBelow(cursor) : lineAbove(cursor);
        if (!next)
            break;
        cursor = *next;
        const qreal y = cursorY(cursor);
        if (down ? y >= lastY : y <= lastY)
            break;
    }
    moveTo(cursor, keepAnchor);
    // moveTo() has just cleared the column; set again, it holds over several pages in a row.
    m_cursorX = x;
    adjustScrollBars();
}

// --- the lines as they are shown -------------------------------------------------------

MemoText::Stretch Memo::stretchOf(const Line &line)
{
    return m_text.stretch(line.paragraph, line.index, line.index, documentMargin);
}

qreal Memo::heightOf(const Line &line)
{
    return stretchOf(line).heights.front();
}

MemoText::Line Memo::topLine()
{
    // After an edit or a change of width, m_topStart may fall inside a line. It is pulled back to
    // the start of the line that holds it, which setTopLine() and apply() then compare with.
    const Line top = m_text.lineAt(std::min(m_topStart, m_text.text().size()));
    m_topStart = top.start;
    return top;
}

qreal Memo::topOffset()
{
    // Where Qt's plain-text edit draws its top line: below the margin at the very top, at
    // the top for the first line of a paragraph, and otherwise where the previous line's
    // text ends, in whole pixels, rather than below the whole of its height.
    const Line top = topLine();
    if (top.index == 0)
        return top.paragraph == 0 ? documentMargin : 0;
    const MemoText::Stretch above = stretchOf(m_text.line(top.paragraph, top.index - 1));
    // With a line height of 18 and text 17.6 tall this gives 18 - 17 = 1, so the top line begins
    // one pixel down.
    return above.heights.front() - std::floor(above.layout->lineAt(0).naturalTextRect().height());
}

std::vector<Memo::Drawn> Memo::drawnLines(bool withPreedit)
{
    std::vector<Drawn> drawn;
    const int bottom = viewport()->height();
    // Kept at 1 or more because it divides the remaining height below.
    const int lineHeight = std::max(1, QFontMetrics(m_text.font()).height());
    qreal y = topOffset();
    std::optional<Line> line = topLine();
    // The line above the top one is drawn too, as Qt draws the whole of a paragraph: its
    // cursor and its selection reach into the top line's first row of pixels.
    qsizetype above = line->index > 0 ? 1 : 0;
    const Line cursorLine = m_text.lineAt(m_cursor);
    while (line && y < bottom) {
        // As many lines of the paragraph as may fit, the more if they do not reach the bottom.
        const qsizetype paragraph = line->paragraph;
        // The number of lines is guessed from the font's height: 300 free pixels at 15 a line ask
        // for 21. If those turn out not to reach the bottom and the paragraph goes on, the count
        // doubles and the stretch is laid out again.
        for (qsizetype count = int((bottom - y) / lineHeight) + 1;; count *= 2) {
            const Line last = m_text.line(paragraph, line->index + count - 1);
            const bool composing = withPreedit && !m_preedit.isEmpty() && cursorLine.paragraph == paragraph;
            // Composed text is not part of m_text. It is handed to the layout of the cursor's
            // paragraph alone, to be shown at m_cursor.
            MemoText::Stretch stretch = m_text.stretch(paragraph, line->index - above, last.index, documentMargin,
                                                       composing ? m_cursor : -1, m_preedit);
            Drawn part;
            part.stretch = std::move(stretch);
            part.paragraph = paragraph;
            part.first = line->index - above;
            // The stretch may start with the extra line above the top one, so its origin moves up
            // by that line's height. The lines recorded below start at the top line itself, and
            // the extra one is not among them.
            part.top = y - (above ? part.stretch.heights.front() : 0);
            qreal below = y;
            for (size_t i = size_t(above); i < part.stretch.heights.size() && below < bottom; ++i) {
                part.lines.push_back({m_text.line(paragraph, line->index - above + qsizetype(i)), below,
                                      part.stretch.heights[i]});
                below += part.stretch.heights[i];
            }
            const bool paragraphDone = m_text.isLast(last);
            // The stretch will do if it reaches the bottom or the paragraph's end; the last test
            // covers a request for more lines than the paragraph has.
            if (below >= bottom || paragraphDone || last.index < line->index + count - 1) {
                y = below;
                // Read before the part is moved into the result, which empties it.
                const Line lastShown = part.lines.back().line;
                drawn.push_back(std::move(part));
                line = below < bottom ? m_text.next(lastShown) : std::nullopt;
                // Just the first stretch has a line above the view; later ones begin at their
                // paragraph's own first line.
                above = 0;
                break;
            }
        }
    }
    return drawn;
}

std::vector<Memo::Shown> Memo::shownLines()
{
    std::vector<Shown> shown;
    for (Drawn &part : drawnLines())
        shown.insert(shown.end(), part.lines.begin(), part.lines.end());
    return shown;
}

qsizetype Memo::positionAt(QPointF point)
{
    // The point is in viewport coordinates and may lie outside the view, as during a drag: the
    // walk starts at the top line and goes up or down from there. Above the text it ends on the
    // first line, below it on the last.
    Line line = topLine();
    qreal y = topOffset();
    if (point.y() < y) {
        while (point.y() < y) {
            const std::optional<Line> above = m_text.previous(line);
            if (!above)
                break;
            line = *above;
            y -= heightOf(line);
        }
    } else {
        for (qreal height = heightOf(line); point.y() >= y + height; height = heightOf(line)) {
            const std::optional<Line> below = m_text.next(line);
            if (!below)
                break;
            y += height;
            line = *below;
        }
    }
    const MemoText::Stretch stretch = stretchOf(line);
    // Held to the line that was hit, so a point far to the left or right of the text still gives a
    // position on that line.
    return std::clamp<qsizetype>(stretch.start + stretch.layout->lineAt(0).xToCursor(point.x()), line.start, line.end);
}

qreal Memo::cursorX()
{
    // A column kept by Up, Down or a page turn wins over the cursor's real place; a negative value
    // means none is kept.
    if (m_cursorX >= 0)
        return m_cursorX;
    const Line line = m_text.lineAt(m_cursor);
    return stretchOf(line).layout->lineAt(0).cursorToX(int(m_cursor - line.start));
}

QRect Memo::cursorRect()
{
    const Line cursorLine = m_text.lineAt(m_cursor);
    const qint64 number = m_text.lineNumber(cursorLine);
    const Line top = topLine();
    const qint64 topNumber = m_text.lineNumber(top);
    qreal y = topOffset();
    // For up to 255 lines below the top, the real heights are added. Farther away, or above the
    // view, the distance is reckoned from this line's height alone: 1000 lines of 15 give 15000.
    // The cost thus does not grow with the length of the text.
    if (number >= topNumber && number - topNumber < 256) {
        for (Line line = top; !(line == cursorLine);) {
            y += heightOf(line);
            const std::optional<Line> below = m_text.next(line);
            if (!below)
                break;
            line = *below;
        }
    } else {
        y = qreal(number - topNumber) * heightOf(cursorLine);
    }
    const MemoText::Stretch stretch =
        m_text.stretch(cursorLine.paragraph, cursorLine.index, cursorLine.index, documentMargin, m_preedit.isEmpty() ? -1 : m_cursor, m_preedit);
    // During composition the cursor stands inside the composed text, m_preeditCursor characters
    // after m_cursor.
    const int at = int(m_cursor - cursorLine.start) + (m_preedit.isEmpty() ? 0 : m_preeditCursor);
    const int x = int(stretch.layout->lineForTextPosition(at).cursorToX(at));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // A style may report a cursor width of 0; the rectangle is still at least one pixel wide.
    return QRect(x, int(y), std::max(width, 1), int(std::ceil(heightOf(cursorLine))));
}

void Memo::setTopLine(const Line &line)
{
    // Moves the view alone. The scroll bar follows when the caller runs adjustScrollBars(), which
    // calls this in turn.
    if (line.start == m_topStart)
        return;
    m_topStart = line.start;
    viewport()->update();
}

void Memo::ensureCursorVisible()
{
    // As Qt's plain-text edit scrolls: no more than it takes to show the text of the
    // cursor's line, which goes to the top if it was above, and otherwise to the bottom with
    // as many whole lines above it as fit (the top margin counted for those of the first
    // paragraph).
    const Line cursorLine = m_text.lineAt(m_cursor);
    const Line top = topLine();
    // Settled by line numbers, without measuring any of the lines between.
    if (m_text.lineNumber(cursorLine) < m_text.lineNumber(top)) {
        setTopLine(cursorLine);
        adjustScrollBars();
        return;
    }
    const int height = viewport()->height();
    const qreal natural = stretchOf(cursorLine).layout->lineAt(0).naturalTextRect().height();
    qreal y = topOffset();
    for (Line line = top;;) {
        if (line == cursorLine) {
            // The line's text counts as shown when it ends above the bottom edge, and then nothing
            // scrolls. The line's full height may be cut off.
            if (y + natural < height)
                return;
            break;
        }
        y += heightOf(line);
        // The cursor's line lies below the view, so there is no need to walk all the way down to
        // it.
        if (y >= height)
            break;
        const std::optional<Line> below = m_text.next(line);
        if (!below)
            return;
        line = *below;
    }
    Line first = cursorLine;
    qreal used = natural;
    for (std::optional<Line> above = m_text.previous(first); above; above = m_text.previous(first)) {
        const qreal more = heightOf(*above);
        // With a height of 100 and lines of 30, the cursor's line uses 30 and two lines above it
        // bring that to 90. A third would make 120, so the top goes two lines above the cursor.
        if (used + more + (above->paragraph == 0 ? documentMargin : 0) > height)
            break;
        used += more;
        first = *above;
    }
    setTopLine(first);
    adjustScrollBars();
}

void Memo::adjustScrollBars()
{
    // Setting the bar's range or value calls scrollContentsBy(), which would come back here. The
    // flag cuts that loop in both methods, and the rollback clears it on leaving.
    if (m_adjusting)
        return;
    const QScopedValueRollback adjusting(m_adjusting, true);
    QScrollBar *bar = verticalScrollBar();
    int fromBottom = 0;
    // Enough for a hidden memo, which is not laid out just to size its scroll bar.
    const qint64 lines = m_text.lineCount();
    if (isVisible()) {
        // As many lines as fit above the bottom margin, counted from the last one.
        const int visible = viewport()->height() - documentMargin - 1;
        const qsizetype last = m_text.paragraphCount() - 1;
        // As Qt's edit does, the last paragraph is laid out to its end, unless that is long
        // and not known yet: its lines are then reckoned as tall as the font's.
        if (m_text.linesKnown(last) || m_text.paragraphEnd(last) - m_text.paragraphStart(last) <= lastParagraphLaidOut) {
            qreal used = documentMargin;
            // Counts back from the last line to see how many fill a page. The bar's maximum is
            // then the top line at which the end of the text just fits.
            for (std::optional<Line> line = m_text.lastLine(last); line; line = m_text.previous(*line)) {
                const qreal height = heightOf(*line);
                if (used + height > visible)
                    break;
                used += height;
                ++fromBottom;
            }
        } else {
            fromBottom = std::max(0, visible - documentMargin) / std::max(1, QFontMetrics(m_text.font()).height());
        }
        // The lines are counted again, as laying out the last paragraph may have changed their
        // number. With 100 lines and 20 to a page the range is 0 to 80. The count is 64-bit and
        // the bar's range is int, hence the limit.
        bar->setRange(0, int(std::min<qint64>(std::max<qint64>(0, m_text.lineCount() - fromBottom), INT_MAX)));
        bar->setPageStep(fromBottom);
    } else {
        bar->setRange(0, int(std::min<qint64>(std::max<qint64>(0, lines - 1), INT_MAX)));
        const int spacing = QFontMetrics(m_text.font()).lineSpacing();
        bar->setPageStep(spacing ? viewport()->height() / spacing : 0);
    }
    // The range has to be in place first, since the bar forces the value into it.
    bar->setValue(int(std::min<qint64>(m_text.lineNumber(topLine()), INT_MAX)));
    setTopLine(m_text.lineNumbered(bar->value()));
    // Lines wrap at the viewport's width, so there is nothing to scroll sideways.
    horizontalScrollBar()->setRange(0, 0);
}

void Memo::scrollContentsBy(int, int)
{
    if (m_adjusting)
        return;
    // The distances passed in are not used. The bar's value is a line number, and the top line is
    // looked up from it.
    setTopLine(m_text.lineNumbered(verticalScrollBar()->value()));
    adjustScrollBars();
}

void Memo::updateWrapWidth()
{
    const int width = viewport()->width();
    // A margin is taken off on each side: a viewport of 200 wraps at 192. An unsized viewport
    // gives 0, which resizeEvent() takes as a width still to be set.
    m_text.setWidth(width > 0 ? std::max(0, width - 2 * documentMargin) : 0);
}

void Memo::restartBlinking()
{
    m_blink.stop();
    // The cursor is shown at once, so it can be followed while keys are pressed and does not
    // vanish in the off half of its blinking.
    m_cursorOn = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one on and one off phase, so the timer runs at half of it: 1000 ms
    // gives 500. Below 2 the half would be 0, so the cursor stays lit without a timer.
    if (hasFocus() && flash >= 2)
        m_blink.start(flash / 2, this);
    viewport()->update();
}

// --- events ----------------------------------------------------------------------------

bool Memo::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // firing a shortcut of the window.
        if (editingShortcut(static_cast<QKeyEvent *>(event)))
            event->accept();
        break;
    case QEvent::ContextMenu:
        // The menu key has no mouse position of its own, so the menu opens at the cursor, which is
        // scrolled into view first. Returning here keeps the base class from handling the event
        // again.
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            ensureCursorVisible();
            const QPoint at = cursorRect().center();
            QContextMenuEvent atCursor(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
            contextMenuEvent(&atCursor);
            return true;
        }
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

void Memo::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
        // m_text keeps a font of its own for its layouts. Line heights and breaks depend on it, so
        // the scroll bar must be worked out again.
        m_text.setFont(font());
        adjustScrollBars();
        viewport()->update();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::ActivationChange:
        viewport()->update();
        break;
    default:
        break;
    }
}

void Memo::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A change of height alone leaves the line breaks as they are. The second test catches a memo
    // whose wrap width has not been set yet.
    if (event->oldSize().width() != event->size().width() || m_text.width() <= 0)
        updateWrapWidth();
    adjustScrollBars();
}

void Memo::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int cursorWidth = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    // The right margin is kept clear, as Qt's plain-text edit keeps it.
    QRect clip = event->rect();
    // The cursor's width is added back, so that a cursor at the very end of a full line can still
    // be seen.
    clip.setRight(std::min(clip.right(), viewport()->width() - documentMargin + cursorWidth));
    painter.setClipRect(clip);
    painter.setPen(palette().text().color());

    QTextCharFormat selected;
    // Without the focus the selection is drawn in the inactive colours, which is one reason why a
    // change of focus repaints.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    QStyleOption styleOption;
    styleOption.initFrom(this);
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &styleOption, this))
        selected.setProperty(QTextFormat::FullWidthSelection, true);

    // The cursor, or where a drop would go while text is dragged over the memo.
    const qsizetype cursor = m_dropCursor ? *m_dropCursor : m_cursorOn && isEnabled() ? m_cursor : -1;
    const Line cursorLine = m_text.lineAt(cursor >= 0 ? cursor : m_cursor);
    // While a drop is being aimed, the composed text is left out. The same condition goes to
    // drawnLines(), or the cursor's offset would not match the layout.
    const bool composing = !m_preedit.isEmpty() && !m_dropCursor;
    for (const Drawn &part : drawnLines(!m_dropCursor)) {
        const qsizetype start = part.stretch.start;
        QList<QTextLayout::FormatRange> selections;
        if (hasSelection()) {
            QTextLayout::FormatRange range;
            // Counted from the start of the stretch, so it is negative when the selection begins
            // above the drawn part.
            range.start = int(selectionStart() - start);
            range.length = int(selectionEnd() - selectionStart());
            range.format = selected;
            selections << range;
        }
        const QPointF origin(0, part.top);
        part.stretch.layout->draw(&painter, origin, selections, clip);
        // Drawn wherever the stretch holds it, as Qt draws it wherever in the paragraph it is.
        const bool hasCursor = cursorLine.paragraph == part.paragraph && cursorLine.index >= part.first
                               && cursorLine.index < part.first + part.stretch.layout->lineCount();
        if (cursor >= 0 && hasCursor && (!composing || m_preeditCursorShown))
            part.stretch.layout->drawCursor(&painter, origin, int(cursor - start) + (composing ? m_preeditCursor : 0),
                                            cursorWidth);
    }
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    // Select All and Copy return early because neither should scroll to the cursor or restart its
    // blinking.
    if (event == QKeySequence::SelectAll) {
        selectAll();
        setSelectionClipboard();
        event->accept();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectPreviousPage || event == QKeySequence::SelectNextPage
        || event == QKeySequence::MoveToPreviousPage || event == QKeySequence::MoveToNextPage) {
        // Turning a page has already placed the view, so this returns before the
        // ensureCursorVisible() at the end.
        pageUpDown(event == QKeySequence::SelectNextPage || event == QKeySequence::MoveToNextPage,
                   event == QKeySequence::SelectPreviousPage || event == QKeySequence::SelectNextPage);
        event->accept();
        setSelectionClipboard();
        // The cursor shows where it went while the memo has the focus, as Qt's edit shows it.
        m_cursorOn = hasFocus();
        return;
    }
    if (!moveCursor(event)) {
        // Shift+Backspace deletes as well. The later Backspace branch takes any other keys that
        // the platform binds to it.
        if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
            if (hasSelection())
                replaceSelection(QString(), Edit::DeletingBack);
            else
                removeRange(previousCharacter(m_cursor), m_cursor, Edit::DeletingBack);
        } else if (event == QKeySequence::InsertParagraphSeparator) {
            // An LF starts a new paragraph, while the LineSeparator of the next branch breaks the
            // line inside the same one. textBetween() gives out both as LF.
            replaceSelection(u"\n"_s);
        } else if (event == QKeySequence::InsertLineSeparator) {
            replaceSelection(QString(QChar::LineSeparator));
        } else if (event == QKeySequence::Undo) {
            m_undo.undo();
        } else if (event == QKeySequence::Redo) {
            m_undo.redo();
        } else if (event == QKeySequence::Cut) {
            cut();
        } else if (event == QKeySequence::Paste) {
            // Ctrl+Shift+Insert pastes the selection clipboard where there is one; other paste
            // keys use the ordinary clipboard.
            const bool selection = QGuiApplication::clipboard()->supportsSelection()
                                   && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                                   && event->key() == Qt::Key_Insert;
            insertFromMimeData(QGuiApplication::clipboard()->mimeData(selection ? QClipboard::Selection
                                                                                 : QClipboard::Clipboard));
        } else if (event == QKeySequence::Delete) {
            if (hasSelection())
                replaceSelection(QString(), Edit::DeletingForward);
            else
                removeRange(m_cursor, nextCharacter(m_cursor), Edit::DeletingForward);
        } else if (event == QKeySequence::Backspace) {
            if (hasSelection())
                replaceSelection(QString(), Edit::DeletingBack);
            else
                removeRange(previousCharacter(m_cursor), m_cursor, Edit::DeletingBack);
        } else if (event == QKeySequence::DeleteEndOfWord) {
            if (hasSelection())
                replaceSelection(QString());
            else
                removeRange(m_cursor, nextWord(m_cursor), Edit::Other);
        } else if (event == QKeySequence::DeleteStartOfWord) {
            if (hasSelection())
                replaceSelection(QString());
            else
                removeRange(previousWord(m_cursor), m_cursor, Edit::Other);
        } else if (event == QKeySequence::DeleteEndOfLine) {
            // The line is taken to be the whole paragraph, not the wrapped line on the screen. In
            // "ab\ncd" with the cursor at 1, the first press removes "b" and the second the break.
            const qsizetype end = m_text.paragraphEnd(m_text.paragraphAt(m_cursor));
            // At the paragraph's end, the break that joins it to the next.
            removeRange(std::min(m_cursor, selectionStart()), m_cursor == end ? nextCharacter(m_cursor) : end,
                        Edit::Other);
        } else if (typedText(event)) {
            // Tested last, as keys such as Return also carry text and must have had their own
            // branch before this.
            replaceSelection(event->text(), Edit::Typing);
        } else {
            // Passed on to the parent; nothing has changed, so the cursor and the view are left
            // alone.
            event->ignore();
            return;
        }
    }
    setSelectionClipboard();
    event->accept();
    restartBlinking();
    ensureCursorVisible();
}

void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // An event may carry no text and merely ask for characters to be removed; that changes the
    // text too.
    const bool commits = !event->commitString().isEmpty() || event->replacementLength();
    if (commits || !event->preeditString().isEmpty()) {
        if (hasSelection())
            replaceSelection(QString());
    }
    if (commits) {
        // The start is counted from the cursor and may be negative: with the cursor at 10, a start
        // of -3 and a length of 3 replace 7 to 10. Both ends are held within the text.
        const qsizetype from = std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.text().size());
        const qsizetype to = std::clamp<qsizetype>(from + event->replacementLength(), from, m_text.text().size());
        // The range is selected first, so that replacing the selection removes and inserts in one
        // undo step.
        moveTo(from, false);
        moveTo(to, true);
        replaceSelection(normalised(event->commitString()), Edit::Typing);
    }
    // Composed text is kept beside the document, not in it. Undo and textChanged() therefore know
    // nothing of it until it is committed.
    m_preedit = event->preeditString();
    // The default when the event names no cursor place is the end of the composed text.
    m_preeditCursor = int(m_preedit.size());
    m_preeditCursorShown = true;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = attribute.start;
            // By Qt's convention, a cursor attribute of length 0 asks for the cursor to be hidden.
            m_preeditCursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::Selection && !commits) {
            const qsizetype from = std::clamp<qsizetype>(attribute.start, 0, m_text.text().size());
            const qsizetype to = std::clamp<qsizetype>(attribute.start + attribute.length, 0, m_text.text().size());
            moveTo(from, false);
            moveTo(to, true);
        }
    }
    viewport()->update();
    updateMicroFocus();
    if (!m_preedit.isEmpty() || commits)
        ensureCursorVisible();
}

QVariant Memo::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The query is const, but cursorRect() lays out lines and topLine() may pull m_topStart to a
    // line's start.
    auto *self = const_cast<Memo *>(this);
    const qsizetype paragraph = m_text.paragraphAt(m_cursor);
    // The paragraph around the cursor, as much of it as an input method needs.
    const qsizetype from = std::max(m_text.paragraphStart(paragraph), m_cursor - surroundingText);
    const qsizetype to = std::min(m_text.paragraphEnd(paragraph), m_cursor + surroundingText);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImHints:
        return int(inputMethodHints());
    case Qt::ImCursorRectangle:
        // cursorRect() is in viewport coordinates, and an input method expects the widget's own.
        return QRectF(self->cursorRect().translated(viewport()->pos()));
    case Qt::ImAnchorRectangle:
        return QRectF(self->cursorRect().translated(viewport()->pos()));
    case Qt::ImFont:
        return m_text.font();
    case Qt::ImCursorPosition:
        // Relative to the start of the surrounding text. In a paragraph from 0, a cursor at 5000
        // has text from 4000 on and is reported as 1000.
        return int(m_cursor - from);
    case Qt::ImAnchorPosition:
        // The anchor may lie in another paragraph or beyond the text sent; it is brought to the
        // nearest edge so that the offset stays valid.
        return int(std::clamp(m_anchor, from, to) - from);
    case Qt::ImSurroundingText:
        return textBetween(from, to);
    case Qt::ImCurrentSelection:
        return textBetween(selectionStart(), selectionEnd());
    case Qt::ImTextBeforeCursor:
        return textBetween(from, m_cursor);
    case Qt::ImTextAfterCursor:
        return textBetween(m_cursor, to);
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImAbsolutePosition:
        return int(m_cursor);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void Memo::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // After a popup closes, focusOutEvent() had left the cursor as it was, so there is nothing to
    // restart.
    if (event->reason() != Qt::PopupFocusReason)
        restartBlinking();
}

void Memo::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // A context menu of its own leaves the cursor where it is.
    if (event->reason() != Qt::PopupFocusReason) {
        m_blink.stop();
        m_cursorOn = false;
    }
    viewport()->update();
}

bool Memo::focusNextPrevChild(bool next)
{
    // When this is false, Qt hands the Tab key to keyPressEvent(), where typedText() lets it be
    // typed.
    return m_tabChangesFocus && QAbstractScrollArea::focusNextPrevChild(next);
}

void Memo::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position().toPoint();
    m_mightDrag = false;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Done before the position is looked up, because committing changes the text and so what lies
    // under the mouse.
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    const qsizetype oldCursor = m_cursor;
    const qsizetype oldAnchor = m_anchor;
    m_mousePressed = true;
    // The timer runs from a double click, so another press near the same point before it ends is
    // the third click.
    if (m_tripleClick.isActive()
        && (event->position() - m_tripleClickPoint).toPoint().manhattanLength() < QApplication::startDragDistance()) {
        // A third click takes the paragraph, with its break.
        const qsizetype paragraph = m_text.paragraphAt(m_cursor);
        m_anchor = m_text.paragraphStart(paragraph);
        // nextCharacter() steps over the break; in the last paragraph there is none and the end of
        // the text stays.
        m_cursor = nextCharacter(m_text.paragraphEnd(paragraph));
        m_selectedParagraph = {m_anchor, m_cursor};
        m_tripleClick.stop();
        // Both ends were set directly, so the change has to be reported with the values saved
        // above.
        cursorChanged(oldCursor, oldAnchor);
    } else {
        const qsizetype position = positionAt(event->position());
        if (event->modifiers() == Qt::ShiftModifier) {
            moveTo(position, true);
        } else {
            // A press on selected text may be the start of a drag, so the selection must survive
            // it. Nothing moves until the mouse does; if it is let go first, mouseReleaseEvent()
            // puts the cursor there.
            if (hasSelection() && position >= selectionStart() && position <= selectionEnd()) {
                m_mightDrag = true;
                return;
            }
            m_selectedWord.reset();
            m_selectedParagraph.reset();
            moveTo(position, false);
        }
    }
    restartBlinking();
    ensureCursorVisible();
}

void Memo::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    if (m_mightDrag) {
        if ((point - m_pressPoint).manhattanLength() > QApplication::startDragDistance()) {
            m_mightDrag = false;
            // The drag swallows the release of the button, so the press is ended here.
            m_mousePressed = false;
            auto *drag = new QDrag(this);
            drag->setMimeData(selectionMimeData());
            const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
            // Text moved to another widget is removed here. When it lands in this memo,
            // dropEvent() has removed it already, and doing it again would delete other text.
            if (action == Qt::MoveAction && drag->target() != this && drag->target() != viewport())
                replaceSelection(QString());
        }
        return;
    }
    if (!m_mousePressed)
        return;
    const qsizetype position = positionAt(event->position());
    if (m_selectedParagraph) {
        // The paragraph first taken stays selected whichever way the mouse goes: going up, the
        // anchor moves to its end; going down, to its start.
        const auto [start, end] = *m_selectedParagraph;
        const qsizetype paragraph = m_text.paragraphAt(position);
        if (position < start) {
            m_anchor = end;
            moveTo(m_text.paragraphStart(paragraph), true);
        } else if (position > end) {
            m_anchor = start;
            moveTo(nextCharacter(m_text.paragraphEnd(paragraph)), true);
        } else {
            m_anchor = start;
            moveTo(end, true);
        }
    } else if (m_selectedWord) {
        // The same by words. With a word at 4 to 7 and the mouse at 1, in a word from 0 to 3, the
        // anchor goes to 7 and the cursor to 0, so both are selected whole.
        const auto [start, end] = *m_selectedWord;
        const auto [wordStart, wordEnd] = wordAt(position);
        if (position < start) {
            m_anchor = end;
            moveTo(wordStart, true);
        } else if (position > end) {
            m_anchor = start;
            moveTo(wordEnd, true);
        } else {
            m_anchor = start;
            moveTo(end, true);
        }
    } else {
        moveTo(position, true);
    }
    // Outside the viewport a timer takes over, as a mouse held still sends no events while the
    // text should go on scrolling.
    if (viewport()->rect().contains(point))
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start(100, this);
}

void Memo::mouseReleaseEvent(QMouseEvent *event)
{
    // The press on the selection did not become a drag, so it counts as a click: the selection is
    // dropped and the cursor goes to the mouse.
    if (m_mightDrag && event->button() == Qt::LeftButton) {
        m_mightDrag = false;
        moveTo(positionAt(event->position()), false);
    }
    if (m_mousePressed) {
        m_mousePressed = false;
        // Offered once the whole selection is made, not at each mouse move.
        setSelectionClipboard();
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        moveTo(positionAt(event->position()), false);
        insertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
    }
    if (m_autoScroll.isActive()) {
        m_autoScroll.stop();
        ensureCursorVisible();
    }
}

void Memo::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_mightDrag = false;
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    const qsizetype position = positionAt(event->position());
    moveTo(position, false);
    const Line line = m_text.lineAt(position);
    // An empty line has no word, so the cursor is merely placed there.
    if (line.end > line.start) {
        const auto [start, end] = wordAt(position);
        moveTo(start, false);
        moveTo(end, true);
        setSelectionClipboard();
    }
    m_selectedWord = {selectionStart(), selectionEnd()};
    m_tripleClickPoint = event->position();
    // A press before this runs out, and near the point kept above, is taken by mousePressEvent()
    // as the third click.
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
}

void Memo::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu cannot live on the stack; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own captions, in Qt's own translations.
    const auto caption = [](const char *text) { return QCoreApplication::translate("QWidgetTextControl", text); };
    QAction *action = menu->addAction(withShortcut(caption("&Undo"), QKeySequence::Undo), this, [this] { undo(); });
    // The actions are enabled by the state at the moment the menu opens, and a new menu is built
    // each time.
    action->setEnabled(m_undo.canUndo());
    action = menu->addAction(withShortcut(caption("&Redo"), QKeySequence::Redo), this, [this] { redo(); });
    action->setEnabled(m_undo.canRedo());
    menu->addSeparator();
    action = menu->addAction(withShortcut(caption("Cu&t"), QKeySequence::Cut), this, [this] { cut(); });
    action->setEnabled(hasSelection());
    action = menu->addAction(withShortcut(caption("&Copy"), QKeySequence::Copy), this, [this] { copy(); });
    action->setEnabled(hasSelection());
    action = menu->addAction(withShortcut(caption("&Paste"), QKeySequence::Paste), this, [this] { paste(); });
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    action->setEnabled(clipboard && clipboard->hasText());
    action = menu->addAction(caption("Delete"), this, [this] { replaceSelection(QString()); });
    action->setEnabled(hasSelection());
    menu->addSeparator();
    action = menu->addAction(withShortcut(caption("Select All"), QKeySequence::SelectAll), this, [this] {
        selectAll();
        setSelectionClipboard();
    });
    action->setEnabled(!m_text.text().isEmpty());
    menu->popup(event->globalPos());
}

void Memo::dragEnterEvent(QDragEnterEvent *event)
{
    // Tells the timer to go by m_dragPoint, since a drag does not come with mouse moves.
    m_inDrag = true;
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void Memo::dragMoveEvent(QDragMoveEvent *event)
{
    m_dragPoint = event->position().toPoint();
    // Runs throughout the drag, not just outside, because timerEvent() scrolls for a drag as soon
    // as it nears an edge from inside.
    if (!m_autoScroll.isActive())
        m_autoScroll.start(100, this);
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Drawn in place of the cursor. m_cursor and the selection stay as they are, so a drag that
    // leaves again changes nothing.
    m_dropCursor = positionAt(event->position());
    viewport()->update();
    event->acceptProposedAction();
}

void Memo::dragLeaveEvent(QDragLeaveEvent *)
{
    m_inDrag = false;
    m_autoScroll.stop();
    m_dropCursor.reset();
    viewport()->update();
}

void Memo::dropEvent(QDropEvent *event)
{
    m_inDrag = false;
    m_autoScroll.stop();
    m_dropCursor.reset();
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    qsizetype position = positionAt(event->position());
    // Taking the text out and putting it in become one step, so a single undo reverses the move.
    m_undo.beginMacro(QString());
    // Moved within the memo: taken from where it was first.
    if (event->dropAction() == Qt::MoveAction && (event->source() == this || event->source() == viewport())) {
        // The drop position is corrected for the text about to go. With 4 to 7 selected, a drop at
        // 10 becomes 7, and one at 5, inside the selection, becomes 4.
        const qsizetype length = selectionEnd() - selectionStart();
        if (position > selectionEnd())
            position -= length;
        else if (position > selectionStart())
            position = selectionStart();
        replaceSelection(QString());
    }
    moveTo(position, false);
    insertFromMimeData(event->mimeData());
    m_undo.endMacro();
    event->acceptProposedAction();
    ensureCursorVisible();
}

void Memo::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_cursorOn = !m_cursorOn;
        // Beside a selection the cursor blinks only if the style asks for it; otherwise each tick
        // turns it off.
        if (hasSelection())
            m_cursorOn = m_cursorOn && style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, nullptr, this);
        viewport()->update();
    } else if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
    } else if (event->timerId() == m_autoScroll.timerId()) {
        // While a selection or a drag is taken past the memo's edge, it scrolls, the faster
        // the farther.
        QRect visible = viewport()->rect();
        QPoint point;
        if (m_inDrag) {
            point = m_dragPoint;
            // The area shrinks by 20 pixels a side, or a third of a small memo, so scrolling
            // starts before the edge: beyond it dragLeaveEvent() stops the timer.
            visible.adjust(std::min(visible.width() / 3, 20), std::min(visible.height() / 3, 20),
                           -std::min(visible.width() / 3, 20), -std::min(visible.height() / 3, 20));
        } else {
            const QPoint global = QCursor::pos();
            point = viewport()->mapFromGlobal(global);
            // A mouse held still sends nothing, so a move is made up from its present place and
            // the selection grows with the text that scrolls in.
            QMouseEvent moved(QEvent::MouseMove, point, viewport()->mapTo(viewport()->topLevelWidget(), point), global,
                              Qt::LeftButton, Qt::LeftButton, QGuiApplication::keyboardModifiers());
            mouseMoveEvent(&moved);
        }
        // How far the point lies past the top or bottom, negative inside. For a height of 100 from
        // y = 0, a point at 120 gives 20 and one at 50 gives -50.
        const int deltaY = std::max(point.y() - visible.top(), visible.bottom() - point.y()) - visible.height();
        int delta = deltaY;
        if (delta >= 0) {
            // The wait falls with the square of the distance: 7 pixels or fewer give 4900 / 49 =
            // 100 ms, and 20 give 4900 / 400 = 12 ms. The lower limit also keeps a distance of 0
            // from dividing by zero.
            delta = std::max(delta, 7);
            m_autoScroll.start(4900 / (delta * delta), this);
            if (deltaY > 0)
                verticalScrollBar()->triggerAction(point.y() < visible.center().y() ? QAbstractSlider::SliderSingleStepSub
                                                                                    : QAbstractSlider::SliderSingleStepAdd);
        }
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// --- screen readers --------------------------------------------------------------------

// The memo as a screen reader sees it: an editable text of many lines, read by characters,
// words, sentences, the lines it is shown in, and paragraphs.
class MemoAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(Memo *memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each cast must go to the exact interface before it becomes a void pointer: the bases lie
        // at different addresses within the object, and the receiver casts straight back to the
        // interface it asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return memo()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && memo()->hasSelection()) {
            *startOffset = int(memo()->selectionStart());
            *endOffset = int(memo()->selectionEnd());
        }
    }
    int selectionCount() const override { return memo()->hasSelection() ? 1 : 0; }
    // The memo has a single selection, so an added one takes its place.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            memo()->moveTo(memo()->m_cursor, false);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        // The anchor goes to the start offset and the cursor to the end offset, so a reader can
        // also select backwards.
        memo()->moveTo(clamped(startOffset), false);
        memo()->moveTo(clamped(endOffset), true);
    }
    int cursorPosition() const override { return memo()->cursorPosition(); }
    void setCursorPosition(int position) override { memo()->setCursorPosition(clamped(position)); }
    QString text(int startOffset, int endOffset) const override
    {
        // An end before the start gives an empty string, not a negative length.
        return memo()->textBetween(clamped(startOffset), std::max(clamped(startOffset), clamped(endOffset)));
    }
    int characterCount() const override { return int(memo()->m_text.text().size()); }
    QRect characterRect(int offset) const override
    {
        Memo *m = memo();
        // cursorRect() works from m_cursor, so the member is set for a moment and put back below.
        // moveTo() would instead announce a cursor that moved.
        const qsizetype saved = m->m_cursor;
        const qsizetype savedAnchor = m->m_anchor;
        // The cursor's rectangle at the character, without moving the cursor for anyone.
        m->m_cursor = clamped(offset);
        QRect rect = m->cursorRect();
        const MemoText::Line line = m->m_text.lineAt(m->m_cursor);
        const MemoText::Stretch stretch = m->stretchOf(line);
        const int at = int(m->m_cursor - line.start);
        const int next = int(m->nextCharacter(m->m_cursor) - line.start);
        const qreal left = stretch.layout->lineAt(0).cursorToX(at);
        // If the next character starts beyond this line, as at a paragraph's break, the rectangle
        // has no width.
        const qreal right = next <= line.end - line.start ? stretch.layout->lineAt(0).cursorToX(next) : left;
        // In right-to-left text the next character lies to the left, so the edges are sorted. The
        // right edge is one less because QRect counts it as inside.
        rect.setLeft(int(std::min(left, right)));
        rect.setRight(int(std::max(left, right)) - 1);
        m->m_cursor = saved;
        m->m_anchor = savedAnchor;
        return QRect(m->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        Memo *m = memo();
        return int(m->positionAt(m->viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Memo *m = memo();
        const qsizetype saved = m->m_cursor;
        const qsizetype savedAnchor = m->m_anchor;
        // The end is brought into view first and the start last, so the start is what shows if
        // both do not fit.
        m->m_cursor = clamped(endIndex);
        m->ensureCursorVisible();
        m->m_cursor = clamped(startIndex);
        m->ensureCursorVisible();
        m->m_cursor = saved;
        m->m_anchor = savedAnchor;
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        Memo *m = memo();
        const int count = characterCount();
        // Replaced before the range check, which would otherwise turn a request for the text at
        // the cursor away.
        if (offset == -2)
            offset = cursorPosition();
        *startOffset = *endOffset = -1;
        // An offset equal to the count is valid: the cursor may stand behind the last character.
        // Beyond the range both offsets stay -1.
        if (offset < 0 || offset > count)
            return QString();
        switch (boundary) {
        case QAccessible::LineBoundary: {
            const MemoText::Line line = m->m_text.lineAt(offset);
            *startOffset = int(line.start);
            *endOffset = int(line.end);
            break;
        }
        case QAccessible::ParagraphBoundary: {
            const qsizetype paragraph = m->m_text.paragraphAt(offset);
            *startOffset = int(m->m_text.paragraphStart(paragraph));
            *endOffset = int(std::min<qsizetype>(m->m_text.paragraphEnd(paragraph) + 1, count));
            break;
        }
        case QAccessible::NoBoundary:
            *startOffset = 0;
            *endOffset = count;
            break;
        default:
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // Lines and paragraphs are found by their own starts and ends below; the other units are
        // left to Qt's general search over the text.
        if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        int start = 0;
        int end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (start <= 0) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        // The character before this unit's start belongs to the unit before it, even where that
        // character is a paragraph's break.
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        int start = 0;
        int end = 0;
        textAtOffset(offset, boundary, &start, &end);
        // A paragraph's last line ends at its break, which the next line follows.
        const QString &text = memo()->m_text.text();
        // In "ab\ncd" the first line is 0 to 2 and the next starts at 3, past the break. A wrapped
        // line ends where the next one starts, and a paragraph's end already includes its break.
        const int next = end < text.size() && text[end] == u'\n' && boundary == QAccessible::LineBoundary ? end + 1 : end;
        if (next >= characterCount() || next <= offset) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return textAtOffset(next, boundary, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        // Goes through the undo history like a deletion by key. The larger of the two offsets as
        // the end keeps the range from running backwards.
        memo()->removeRange(clamped(startOffset), std::max(clamped(startOffset), clamped(endOffset)), Memo::Edit::Other);
    }
    void insertText(int offset, const QString &text) override
    {
        // Placing the cursor drops any selection, so the text is inserted there and does not
        // replace what was selected.
        memo()->moveTo(clamped(offset), false);
        memo()->replaceSelection(Memo::normalised(text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // The range is selected first, so removing the old text and inserting the new are one undo
        // step.
        memo()->moveTo(clamped(startOffset), false);
        memo()->moveTo(std::max(clamped(startOffset), clamped(endOffset)), true);
        memo()->replaceSelection(Memo::normalised(text));
    }

private:
    Memo *memo() const { return static_cast<Memo *>(object()); }
    // Screen readers may hold offsets from before an edit, so what comes in is brought within the
    // present text.
    qsizetype clamped(int offset) const { return std::clamp<qsizetype>(offset, 0, memo()->m_text.text().size()); }
};

namespace {

QAccessibleInterface *accessibleMemo(const QString &, QObject *object)
{
    // Goes by the object's type and not the class name, so classes derived from Memo are served
    // too. For other objects the null result lets Qt ask its other factories.
    auto *memo = qobject_cast<Memo *>(object);
    return memo ? new MemoAccessible(memo) : nullptr;
}

} // namespace

} // namespace platform
