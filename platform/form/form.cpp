#include "platform/form/form.h"

#include "platform/form/formlayout.h"
#include "platform/base/language.h"
#include "platform/text/accelerators.h"
#include "platform/text/memo.h"
#include "platform/windows/pictures.h"
#include "platform/windows/program.h"
#include "platform/windows/scale.h"
#include "platform/windows/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

namespace platform {
namespace {

// The definitions give their font heights at this density.
constexpr int designDpi = 96;
constexpr int hintPause = 500;
constexpr int hintShortPause = 50;
constexpr int hintHidePause = 2500;

int mulDiv(int value, int numerator, int denominator)
{
    return int(std::lround(double(value) * numerator / denominator));
}

bool isMemo(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const Memo *>(widget))
            return true;
    return false;
}

} // namespace

void setColor(QWidget *control, TColor color)
{
    const QPalette desktop = QApplication::palette();
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, desktop.color(color == clWindow ? QPalette::Base : QPalette::Window));
    control->setPalette(palette);
}

Form::Form(QWidget *owner)
    : QDialog(owner)
{
    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, this, &Form::showHint);
}

Form::~Form() = default;

void Form::loadDefinition()
{
    setDialogBorder(this);
    if (!m_textHeight)
        applyDefinitionFont();
    fitToWorkArea();
    scaleToTextHeight();
    preparePictures();
    formlayout::makeRoomForCaptions(this);
    setFixedSize(size());
    prepareControls();
    if (isRightToLeft()) {
        formlayout::mirror(this);
        m_mirrored = true;
    }
}

void Form::applyDefinitionFont()
{
    // A definition gives its font height in pixels at 96 pixels per inch ("fontHeight",
    // negative as a character height); the form's font follows the screen's density. Its
    // family is resolved here, through the substitutes for a font this system lacks, so that
    // every control is created with the one font it will be drawn in and no other is matched.
    QFont f = font();
    f.setFamilies(QStringList{QFont::substitute(f.families().value(0, f.family()))} + language::fontFallbacks());
    if (const int height = property("fontHeight").toInt())
        f.setPixelSize(std::max(1, mulDiv(std::abs(height), logicalDpiY(), designDpi)));
    setFont(f);
    m_textHeight = QFontMetrics(f).height();
    setLaidOutTextHeight(this, m_textHeight);
}

// A window that would be larger than the screen's work area at the screen's density, frame
// included, is laid out smaller until it fits, with the largest font whose text is no
// taller than the lines it is laid out for: every control stays in sight.
void Form::fitToWorkArea()
{
    // Asked for as for a window of a fixed size, which the form is once scaled.
    const QSize room = roomOnScreen(this);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize design = size();
    const auto fits = [&](int textHeight) {
        return mulDiv(design.width(), textHeight, designTextHeight) <= room.width()
            && mulDiv(design.height(), textHeight, designTextHeight) <= room.height();
    };
    if (fits(m_textHeight) || font().pixelSize() <= 0)
        return;
    while (m_textHeight > 1 && !fits(m_textHeight))
        --m_textHeight;
    setLaidOutTextHeight(this, m_textHeight);
    QFont f = font();
    while (f.pixelSize() > 1 && QFontMetrics(f).height() > m_textHeight)
        f.setPixelSize(f.pixelSize() - 1);
    setFont(f);
}

void Form::scaleToTextHeight()
{
    // Every position, size, glyph and own font follows the text height the form's font
    // really has. A control's own font height is given at the definition's scale.
    const auto definedFont = [](QWidget *widget, int pixels) {
        QFont f = widget->font();
        f.setPixelSize(std::max(1, pixels));
        widget->setFont(f);
    };
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (const int height = child->property("fontHeight").toInt())
            definedFont(child, scaled(std::abs(height), this));
        if (m_textHeight == designTextHeight)
            continue;
        const QRect g = child->geometry();
        child->setGeometry(scaled(g.x(), this), scaled(g.y(), this), scaled(g.width(), this), scaled(g.height(), this));
        if (auto *button = qobject_cast<QAbstractButton *>(child))
            button->setIconSize(QSize(scaled(button->iconSize().width(), this), scaled(button->iconSize().height(), this)));
    }
    resize(scaled(width(), this), scaled(height(), this));
}

void Form::preparePictures()
{
    // Each picture is drawn at the size it is shown.
    if (const QString name = property("picture").toString(); !name.isEmpty())
        setWindowIcon(QIcon(picture(name, QSize(32, 32))));
    for (QWidget *child : findChildren<QWidget *>()) {
        const QString name = child->property("picture").toString();
        if (name.isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(child))
            label->setPixmap(picture(name, label->size()));
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            button->setIcon(QIcon(picture(name, button->iconSize())));
    }
}

void Form::prepareControls()
{
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // Accelerators are resolved here in definition order; Qt's own mnemonics would
        // cycle through clashing letters instead.
        button->setShortcut({});
        if (!acceleratorOf(button->text()).isNull())
            m_accelerated << button;
        if (auto *push = qobject_cast<QPushButton *>(button); push && push->isDefault())
            m_defaultButton = push;
        if (button->property("cancel").toBool())
            m_cancelButton = button;
        if (const int result = button->property("modalResult").toInt())
            connect(button, &QAbstractButton::clicked, this, [this, result] {
                if (m_modal)
                    done(result);
            });
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            if (const int needed = formlayout::captionWidth(button); needed > button->width())
                button->resize(needed, button->height());
        // Only the checked button of a radio group is a tab stop; arrows move within it.
        if (auto *radio = qobject_cast<QRadioButton *>(button)) {
            const auto tabStop = [radio](bool checked) {
                radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            };
            tabStop(radio->isChecked());
            connect(radio, &QRadioButton::toggled, radio, tabStop);
        }
    }
    for (QWidget *child : findChildren<QWidget *>()) {
        child->installEventFilter(this);
        if (!child->toolTip().isEmpty())
            child->setAccessibleDescription(child->toolTip());
        if (auto *label = qobject_cast<QLabel *>(child)) {
            fitLabel(label);
            // A picture has no caption to be named by; its hint says what it shows.
            if (!label->pixmap().isNull() && label->accessibleName().isEmpty())
                label->setAccessibleName(label->toolTip());
        }
    }
}

int Form::showModal()
{
    const screen::TCursor cursorBefore = screen::cursor();
    const unsigned changesBefore = screen::cursorChanges();
    m_modal = true;
    setResult(mrNone);
    const int result = program::runModal(*this);
    m_modal = false;
    screen::setCursor(screen::cursorChanges() == changesBefore ? cursorBefore : screen::crDefault);
    return result;
}

void Form::release()
{
    hide();
    deleteLater();
}

bool Form::event(QEvent *event)
{
    // Set by the definition right after the form's font and before its first control.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "fontHeight")
        applyDefinitionFont();
    if (event->type() == QEvent::KeyPress && handleKey(this, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::ToolTip)
        return true;
    if (event->type() == QEvent::Leave) {
        m_hintControl = nullptr;
        hideHint();
    }
    return QDialog::event(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        hideHint();
        return handleKey(widget, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        hideHint();
        return false;
    case QEvent::ToolTip:
        return true; // the hints keep their own timing
    case QEvent::Enter:
        if (QWidget *control = hintedControl(widget); control != m_hintControl) {
            m_hintControl = control;
            const bool tipUp = QToolTip::isVisible();
            QToolTip::hideText();
            if (control)
                m_hintTimer.start(tipUp ? hintShortPause : hintPause);
            else
                m_hintTimer.stop();
        }
        return false;
    case QEvent::LayoutRequest:
        // Posted to the parent when a label's text changes.
        for (QLabel *label : widget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            fitLabel(label);
        return false;
    case QEvent::ToolTipChange:
        widget->setAccessibleDescription(widget->toolTip());
        return false;
    default:
        return false;
    }
}

void Form::showEvent(QShowEvent *event)
{
    if (!event->spontaneous() && !std::exchange(m_shownOnce, true)) {
        QWidget *firstTabStop = nextInFocusChain();
        while (firstTabStop != this
               && !((firstTabStop->focusPolicy() & Qt::TabFocus) && firstTabStop->isEnabled()
                    && firstTabStop->window() == this))
            firstTabStop = firstTabStop->nextInFocusChain();
        placeAndFocus(this, firstTabStop != this ? firstTabStop : nullptr);
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        emit OnShow();
        // Once Qt has asked for the map, which comes right after this event.
        QMetaObject::invokeMethod(this, &Form::paintBeforeMap, Qt::QueuedConnection);
    }
}

void Form::paintBeforeMap()
{
    // Qt paints a window once it is mapped, so that one full of controls would come up blank
    // while they are drawn. Drawn into its backing store now, after Qt has asked for the map
    // and before the window manager has made it, it is only copied to the screen then; the
    // updates Qt has asked for meanwhile are taken in first, so that none is left to paint.
    if (!isVisible() || !windowHandle() || windowHandle()->isExposed())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    const bool mapped = testAttribute(Qt::WA_Mapped);
    setAttribute(Qt::WA_Mapped);
    repaint();
    setAttribute(Qt::WA_Mapped, mapped);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    hideHint();
    if (m_modal)
        done(mrCancel);
}

bool Form::handleKey(QWidget *target, QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QWidget *focus = focusWidget() ? focusWidget() : target;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods != Qt::NoModifier || isMemo(focus))
            return false;
        if (auto *push = qobject_cast<QPushButton *>(focus)) {
            push->click();
            return true;
        }
        if (m_defaultButton && m_defaultButton->isEnabled())
            m_defaultButton->click();
        return true;
    case Qt::Key_Escape:
        if (mods != Qt::NoModifier)
            return false;
        if (!isMemo(focus) && m_cancelButton && m_cancelButton->isEnabled())
            m_cancelButton->click();
        return true; // a form without a cancel button ignores Esc
    default:
        break;
    }
    const QChar letter = acceleratorLetter(key);
    if (letter.isNull())
        return false;
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) {
        pressAccelerator(letter);
        return true;
    }
    if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && qobject_cast<QAbstractButton *>(focus))
        return pressAccelerator(letter);
    return false;
}

bool Form::pressAccelerator(QChar letter)
{
    QAbstractButton *button = acceleratedButton(m_accelerated, letter);
    if (!button)
        return false;
    if (qobject_cast<QPushButton *>(button)) {
        button->click();
    } else {
        // A check box toggles; a radio button is selected as it takes the focus.
        button->setFocus(Qt::ShortcutFocusReason);
        if (qobject_cast<QCheckBox *>(button) || !button->isChecked())
            button->click();
    }
    return true;
}

// The boxes were drawn for captions in the definition's own font, which the font standing in
// for it does not match exactly, nor do the widths of a font grow exactly with its text height:
// a one-line caption too wide for its box widens it rather than be cut off, and
// a label that follows a check box or radio button on its line starts clear of its caption.
// Reckoned as the definition reads, from the left, in a mirrored window too.
void Form::fitLabel(QLabel *label)
{
    if (label->wordWrap() || label->text().isEmpty())
        return;
    QRect box = logicalGeometry(label);
    for (QAbstractButton *button : label->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = logicalGeometry(button);
        const bool captioned = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
        const bool sameLine = other.y() <= box.bottom() && box.top() <= other.bottom();
        if (!captioned || !sameLine || other.x() >= box.x())
            continue;
        if (const int clear = formlayout::followingLabelLeft(button, other.x()); clear > box.x())
            box.moveLeft(clear);
    }
    // A centred caption stays centred where the definition puts it.
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > box.width()) {
        const int left = label->alignment() & Qt::AlignHCenter ? box.x() - (needed - box.width()) / 2 : box.x();
        box = QRect(left, box.y(), needed, box.height());
    }
    if (box != logicalGeometry(label))
        setLogicalGeometry(label, box);
}

QRect Form::logicalGeometry(const QWidget *control) const
{
    const QRect r = control->geometry();
    return m_mirrored ? QRect(control->parentWidget()->width() - r.x() - r.width(), r.y(), r.width(), r.height()) : r;
}

void Form::setLogicalGeometry(QWidget *control, const QRect &r)
{
    control->setGeometry(m_mirrored ? QRect(control->parentWidget()->width() - r.x() - r.width(), r.y(), r.width(), r.height()) : r);
}

QWidget *Form::hintedControl(QWidget *widget) const
{
    for (; widget && widget != this; widget = widget->parentWidget())
        if (!widget->toolTip().isEmpty())
            return widget;
    return nullptr;
}

void Form::showHint()
{
    if (m_hintControl)
        QToolTip::showText(QCursor::pos(), m_hintControl->toolTip(), m_hintControl, {}, hintHidePause);
}

void Form::hideHint()
{
    m_hintTimer.stop();
    // At once: QToolTip::hideText() leaves the hint up for another 300 ms.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            window->hide();
}

} // namespace platform
