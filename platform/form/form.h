#pragma once
// The form: a window built from a .ui definition, with the rules every window of the
// program follows (dialog border, centred on screen, scaling by text height, default and
// cancel buttons, accelerators in definition order, hint timing).
//
// Definitions give font heights in pixels at 96 pixels per inch with the dynamic property
// "fontHeight" (the form's own right after its font, before any control), name the built-in
// picture a label, a button or the form's window shows with "picture" (platform/windows/pictures.h),
// and mark their special controls with properties: QPushButton "default" for the default
// button (Enter), "cancel" for the cancel button (Esc), "modalResult" for a button that closes
// the form with that result when it runs modally. A one-line label is at least as wide as its
// caption, and has room for each of the captions its property "captions" (a QStringList) names.
// Captions longer than the definition allows for (a translation's) get the room they need, and
// a right-to-left language mirrors the form (platform/form/formlayout.h).

#include "platform/message/errorbox.h"
#include "platform/windows/window.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class QLabel;

namespace platform {

// The system colours an edit control can have as its background: the desktop's window
// colour, or its menu colour, which reads as the window's own background.
enum TColor { clWindow, clMenu };
void setColor(QWidget *control, TColor color);

class Form : public QDialog {
    Q_OBJECT

public:
    explicit Form(QWidget *owner = nullptr);
    ~Form() override;

    // Shows the form modally and returns its modal result; the screen cursor is the
    // default again when it returns.
    int showModal();
    // Hides the form and destroys it once the events pending for it are handled.
    void release();

signals:
    // The form is being shown (the window definition's OnShow).
    void OnShow();

protected:
    // Applies the definition's rules; the derived form calls it right after setupUi.
    void loadDefinition();

    // Wraps a handler for connect(): an error it raises goes to the default error box.
    template <class F>
    auto handler(void (F::*method)())
    {
        return [this, method] { guard([&] { (static_cast<F *>(this)->*method)(); }); };
    }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void paintBeforeMap();
    void applyDefinitionFont();
    void fitToWorkArea();
    void scaleToTextHeight();
    void preparePictures();
    void prepareControls();
    bool handleKey(QWidget *target, class QKeyEvent *key);
    bool pressAccelerator(QChar letter);
    void fitLabel(QLabel *label);
    // A control's place in its parent as the definition has it, from the left, also once the
    // window is mirrored for a right-to-left language.
    QRect logicalGeometry(const QWidget *control) const;
    void setLogicalGeometry(QWidget *control, const QRect &geometry);
    QWidget *hintedControl(QWidget *widget) const;
    void showHint();
    void hideHint();

    QList<QAbstractButton *> m_accelerated;   // definition order
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    QPointer<QWidget> m_hintControl;
    QTimer m_hintTimer;
    int m_textHeight = 0; // the text height the form is laid out for: its font's, or more where it was made to fit
    bool m_shownOnce = false;
    bool m_modal = false;
    bool m_mirrored = false;
};

} // namespace platform
