#pragma once
// The memo: a multi-line plain-text edit that looks and answers as Qt's QPlainTextEdit does
// (its lines, keys, mouse, clipboard, undo, input methods and screen readers), made for any
// text: its lines are found as far as they are shown (MemoText), where QPlainTextEdit lays out
// a whole paragraph, and shapes it whole, at every key.

#include "platform/text/memotext.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QUndoStack>

#include <optional>

class QMimeData;

namespace platform {

class Memo : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText NOTIFY textChanged USER true)
    Q_PROPERTY(bool tabChangesFocus READ tabChangesFocus WRITE setTabChangesFocus)

public:
    explicit Memo(QWidget *parent = nullptr);
    ~Memo() override;

    // The text as a plain-text edit gives it: paragraphs and line breaks as LF, no-break
    // spaces as spaces.
    QString toPlainText() const;
    // Replaces the whole text; the cursor goes to its start, and nothing is left to undo.
    void setPlainText(const QString &text);

    // Whether Tab and Shift+Tab move the focus on, rather than typing a tab.
    bool tabChangesFocus() const { return m_tabChangesFocus; }
    void setTabChangesFocus(bool changes) { m_tabChangesFocus = changes; }

    // The cursor and the other end of the selection, as positions in the text.
    int cursorPosition() const { return int(m_cursor); }
    int anchorPosition() const { return int(m_anchor); }
    // Moves the cursor there, the selection's other end with it unless it is kept.
    void setCursorPosition(int position, bool keepAnchor = false);

    void selectAll();
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();

signals:
    void textChanged();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    friend class MemoEdit;
    friend class MemoAccessible;
    using Line = MemoText::Line;
    struct Shown {
        Line line;
        qreal top = 0;
        qreal height = 0;
    };
    // The lines shown of one paragraph, laid out together.
    struct Drawn {
        MemoText::Stretch stretch;
        qsizetype paragraph = 0;
        qsizetype first = 0; // the number of the stretch's first line in its paragraph
        qreal top = 0;
        std::vector<Shown> lines;
    };
    enum class Edit { Typing, DeletingBack, DeletingForward, Other };

    // The text as it is kept: line breaks as LF, the characters of a text edit's own.
    static QString normalised(const QString &text);
    QString textBetween(qsizetype from, qsizetype to) const;
    bool hasSelection() const { return m_cursor != m_anchor; }
    qsizetype selectionStart() const { return std::min(m_cursor, m_anchor); }
    qsizetype selectionEnd() const { return std::max(m_cursor, m_anchor); }

    // Editing, each step one entry of the undo history.
    void replaceSelection(const QString &text, Edit kind = Edit::Other);
    void removeRange(qsizetype from, qsizetype to, Edit kind);
    void apply(qsizetype position, qsizetype length, const QString &text);
    void insertFromMimeData(const QMimeData *source);
    QMimeData *selectionMimeData() const;
    void setSelectionClipboard();

    // Where the cursor goes.
    qsizetype nextCharacter(qsizetype position) const;
    qsizetype previousCharacter(qsizetype position) const;
    qsizetype nextWord(qsizetype position) const;
    qsizetype previousWord(qsizetype position) const;
    std::pair<qsizetype, qsizetype> wordAt(qsizetype position) const;
    qsizetype lineEndOf(const Line &line);
    std::optional<qsizetype> lineAbove(qsizetype position);
    std::optional<qsizetype> lineBelow(qsizetype position);
    bool moveCursor(QKeyEvent *event);
    void pageUpDown(bool down, bool keepAnchor);
    void moveTo(qsizetype position, bool keepAnchor);
    void cursorChanged(qsizetype oldCursor, qsizetype oldAnchor);

    // The lines as they are shown.
    MemoText::Stretch stretchOf(const Line &line);
    qreal heightOf(const Line &line);
    Line topLine();
    std::vector<Drawn> drawnLines(bool withPreedit = false);
    std::vector<Shown> shownLines();
    qreal topOffset();
    qsizetype positionAt(QPointF point);
    QRect cursorRect();
    qreal cursorX();
    void ensureCursorVisible();
    void setTopLine(const Line &line);
    void adjustScrollBars();
    void updateWrapWidth();
    void restartBlinking();

    MemoText m_text;
    QUndoStack m_undo;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    qreal m_cursorX = -1;       // kept going up and down; -1: from the cursor's position
    qsizetype m_topStart = 0;   // where the top line starts
    bool m_tabChangesFocus = false;
    bool m_cursorOn = false;
    QBasicTimer m_blink;
    QBasicTimer m_autoScroll;
    QBasicTimer m_tripleClick;
    QPointF m_tripleClickPoint;
    QString m_preedit;
    int m_preeditCursor = 0;
    bool m_preeditCursorShown = true;
    QPoint m_pressPoint;
    bool m_mousePressed = false;
    bool m_mightDrag = false;
    bool m_inDrag = false;
    QPoint m_dragPoint;
    std::optional<std::pair<qsizetype, qsizetype>> m_selectedWord;
    std::optional<std::pair<qsizetype, qsizetype>> m_selectedParagraph;
    std::optional<qsizetype> m_dropCursor;
    std::optional<int> m_pageCursorY;
    bool m_adjusting = false;
    bool m_adjustPosted = false;
};

} // namespace platform
