#include "platform/form/formlayout.h"

#include "platform/text/accelerators.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace platform::formlayout {
namespace {

// Pixels between the ink of a caption and a label that follows it on its line.
constexpr int captionGap = 2;
// A window's controls that lie in its middle by a pixel or two of rounding are centred in it.
constexpr int centringTolerance = 2;

bool isCaptioned(const QWidget *widget)
{
    return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget);
}

bool isPicture(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && !label->pixmap().isNull();
}

// A control that may be centred in its container: a label or edit field whose text is
// centred, a push button or a rule.
bool centredKind(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->alignment() & Qt::AlignHCenter;
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->alignment() & Qt::AlignHCenter;
    const auto *frame = qobject_cast<const QFrame *>(widget);
    return qobject_cast<const QPushButton *>(widget) || (frame && frame->frameShape() == QFrame::HLine);
}

bool sameLine(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Exclusive right edge, as room is reckoned.
int end(const QRect &r)
{
    return r.x() + r.width();
}

// Whether the text of a word-wrapped label fits its box when its lines are `width` wide: no
// more lines than the box has room for in the label's font, and no more than a quarter line
// taller (a fallback font for another script may have taller lines).
bool wrapsInto(const QLabel *label, int width, int height)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal total = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
        total += line.height();
    }
    layout.endLayout();
    const int lineHeight = label->fontMetrics().height();
    return lines <= std::max(1, height / lineHeight) && total <= height + lineHeight / 4.0;
}

// The width a word-wrapped label needs for its text to fit its height, at least its own.
int wrappedWidth(const QLabel *label, const QRect &rect)
{
    int width = rect.width();
    const int widest = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    while (width < widest && !wrapsInto(label, width, rect.height()))
        ++width;
    return width;
}

// The width of a group box's caption with the insets the style gives it on either side.
int groupBoxTitleWidth(const QGroupBox *box)
{
    if (box->title().isEmpty())
        return 0;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.direction = Qt::LeftToRight;
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.rect = QRect(0, 0, 1 << 20, box->height());
    const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return 2 * caption.x() + caption.width();
}

// The first and last rows of a label the ink of its text covers, as Qt places one line of
// it in the label's height.
std::pair<int, int> inkRows(const QLabel *label, int height)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const Qt::Alignment alignment = label->alignment();
    const qreal top = alignment & Qt::AlignVCenter ? (height - line.height()) / 2
        : alignment & Qt::AlignBottom             ? height - line.height()
                                                  : 0;
    const QRect ink = label->fontMetrics().tightBoundingRect(label->text()).translated(0, int(top + line.ascent()));
    return {ink.top(), ink.bottom()};
}

int pushButtonWidth(const QPushButton *button)
{
    // Icon, the gap Qt's push buttons leave after it, caption, and the style's margins.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return icon + button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 2 * margin;
}

// The window's controls, each in its container's coordinates (the window's or its group
// box's) as the definition places it, and the space inserted for their captions.
class Room {
public:
    explicit Room(QWidget *window)
        : m_window(window)
        , m_width(window->width())
        , m_definedWidth(window->width())
    {
        collect(window, -1);
        for (size_t i = 0; i < m_controls.size(); ++i) {
            Control &control = m_controls[i];
            const int left = control.rect.x() - containerMargin(control.container);
            control.centred = centredKind(control.widget)
                && std::abs(2 * control.rect.x() + control.rect.width() - containerWidth(control.container))
                    <= centringTolerance;
            control.spansContainer = control.centred && left <= 0;
        }
        m_margin = containerMargin(-1, true);
    }

    void make()
    {
        // Each insertion settles the leftmost caption that lacks room, and may give room to
        // others; a caption's needs are finite, so this ends.
        bool changed = false;
        for (int guard = 0; guard < 64 * int(m_controls.size()); ++guard) {
            const std::optional<Need> need = firstNeed();
            if (!need)
                break;
            insert(need->container, need->at, need->amount);
            changed = true;
        }
        // A centred push button widens about its middle, a word-wrapped label into the room
        // it has (one-line captions fit themselves as they are shown).
        for (size_t i = 0; i < m_controls.size(); ++i) {
            Control &control = m_controls[i];
            const int width = neededWidth(i);
            if (width <= control.rect.width())
                continue;
            const auto *label = qobject_cast<const QLabel *>(control.widget);
            if (control.centred && qobject_cast<QPushButton *>(control.widget)) {
                control.rect.adjust(-(width - control.rect.width()) / 2, 0, 0, 0);
                control.rect.setWidth(width);
                changed = true;
            } else if (label && label->wordWrap() && !control.centred) {
                control.rect.setWidth(width);
                changed = true;
            }
        }
        if (!changed)
            return;
        for (const Control &control : m_controls)
            control.widget->setGeometry(control.rect);
        m_window->resize(m_width, m_window->height());
    }

    // A one-line label whose text reaches above or below it, as a script of taller letters
    // than the definition's font does, grows by as much where that leaves it clear of the
    // controls around it; its text stays where it is.
    void makeHeadroom()
    {
        for (size_t i = 0; i < m_controls.size(); ++i) {
            Control &control = m_controls[i];
            auto *label = qobject_cast<QLabel *>(control.widget);
            if (!label || label->wordWrap() || isPicture(label) || label->text().isEmpty())
                continue;
            const QRect box = label->geometry();
            const auto [inkTop, inkBottom] = inkRows(label, box.height());
            const int above = std::max(0, -inkTop);
            const int below = std::max(0, inkBottom + 1 - box.height());
            if (above == 0 && below == 0)
                continue;
            const QRect grown = box.adjusted(0, -above, 0, below);
            const bool clear = std::none_of(m_controls.begin(), m_controls.end(), [&](const Control &other) {
                return &other != &control && other.container == control.container && other.widget->geometry().intersects(grown);
            });
            if (!clear || grown.top() < 0)
                continue;
            label->setGeometry(grown);
            label->setContentsMargins(0, above, 0, below);
        }
    }

private:
    struct Control {
        QWidget *widget;
        int container; // index of the group box it lies in, -1 for the window
        QRect defined;
        QRect rect;
        bool centred = false;
        bool spansContainer = false; // centred and as wide as the container's margins allow
    };
    struct Need {
        int container;
        int at; // in the container
        int amount;
    };

    void collect(QWidget *parent, int container)
    {
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            m_controls.push_back({child, container, child->geometry(), child->geometry()});
            if (qobject_cast<QGroupBox *>(child))
                collect(child, int(m_controls.size()) - 1);
        }
    }

    int containerWidth(int container) const
    {
        return container < 0 ? m_width : m_controls[size_t(container)].rect.width();
    }

    int definedContainerWidth(int container) const
    {
        return container < 0 ? m_definedWidth : m_controls[size_t(container)].defined.width();
    }

    int containerLeft(int container) const
    {
        int left = 0;
        for (; container >= 0; container = m_controls[size_t(container)].container)
            left += m_controls[size_t(container)].rect.x();
        return left;
    }

    // The least distance the definition leaves between the container's left edge (or right
    // edge) and a control in it.
    int containerMargin(int container, bool right = false) const
    {
        int margin = definedContainerWidth(container);
        for (const Control &control : m_controls) {
            if (control.container == container)
                margin = std::min(margin, right ? definedContainerWidth(container) - end(control.defined) : control.defined.x());
        }
        return margin;
    }

    // Where a caption must end at the latest: before the next control on its line, inside its
    // group box, or inside the window's margin.
    int obstacle(size_t index) const
    {
        const Control &control = m_controls[index];
        int limit = containerWidth(control.container) - (control.container < 0 ? m_margin : 0);
        for (size_t other = 0; other < m_controls.size(); ++other) {
            const Control &sibling = m_controls[other];
            if (other != index && sibling.container == control.container && sibling.rect.x() >= end(control.rect)
                && sameLine(sibling.rect, control.rect))
                limit = std::min(limit, sibling.rect.x());
        }
        return limit;
    }

    // Where a label that follows a check box or radio button on its line starts: clear of the
    // caption's ink.
    int labelLeft(size_t index) const
    {
        const Control &label = m_controls[index];
        int left = label.rect.x();
        for (const Control &sibling : m_controls) {
            if (sibling.container != label.container || !isCaptioned(sibling.widget)
                || sibling.rect.x() >= label.rect.x() || !sameLine(sibling.rect, label.rect))
                continue;
            left = std::max(left, followingLabelLeft(static_cast<const QAbstractButton *>(sibling.widget), sibling.rect.x()));
        }
        return left;
    }

    // The width a control needs for its caption, or 0 for one without a caption.
    int neededWidth(size_t index) const
    {
        const Control &control = m_controls[index];
        QWidget *widget = control.widget;
        if (isCaptioned(widget))
            return captionWidth(static_cast<QAbstractButton *>(widget));
        if (auto *button = qobject_cast<QPushButton *>(widget))
            return pushButtonWidth(button);
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            return groupBoxTitleWidth(box);
        if (auto *label = qobject_cast<QLabel *>(widget); label && !isPicture(label) && !label->text().isEmpty())
            return label->wordWrap() ? wrappedWidth(label, control.rect) : labelWidth(label);
        return 0;
    }

    std::optional<Need> firstNeed() const
    {
        std::optional<Need> first;
        int firstAt = 0;
        const auto consider = [&](Need need) {
            const int at = containerLeft(need.container) + need.at;
            if (need.amount > 0 && (!first || at < firstAt || (at == firstAt && need.amount > first->amount))) {
                first = need;
                firstAt = at;
            }
        };
        for (size_t i = 0; i < m_controls.size(); ++i) {
            const Control &control = m_controls[i];
            const int width = neededWidth(i);
            if (width == 0)
                continue;
            if (control.centred) {
                // Room between the container's margins; space goes into the middle.
                const int room = containerWidth(control.container) - 2 * containerMargin(control.container);
                consider({control.container, containerWidth(control.container) / 2, width - room});
            } else if (qobject_cast<QPushButton *>(control.widget) || qobject_cast<QGroupBox *>(control.widget)) {
                // A box grows by what its caption lacks, and the controls beyond it move on.
                consider({control.container, end(control.rect), width - control.rect.width()});
            } else {
                // A caption may reach into the free space after it; past that, the space it
                // needs beyond its own box is inserted, which keeps its gap to what follows.
                const int left = qobject_cast<QLabel *>(control.widget) ? labelLeft(i) : control.rect.x();
                if (left + width > obstacle(i))
                    consider({control.container, end(control.rect), left + width - end(control.rect)});
            }
        }
        return first;
    }

    // Inserts space into a container at `at`, and into its ancestors at their right edges:
    // what lies beyond moves on, what spans it grows.
    void insert(int container, int at, int amount)
    {
        widen(container, at, amount, -1);
        for (int inner = container; inner >= 0;) {
            const Control &box = m_controls[size_t(inner)];
            const int outer = box.container;
            widen(outer, end(box.rect) - amount, amount, inner);
            inner = outer;
        }
    }

    // Widens the container by `amount` at `at`, its children and those of the group boxes in
    // it that span that place with it, but for the child `grown` that has grown already.
    void widen(int container, int at, int amount, int grown)
    {
        for (size_t i = 0; i < m_controls.size(); ++i) {
            Control &control = m_controls[i];
            QRect &r = control.rect;
            if (control.container != container || int(i) == grown || control.centred)
                continue;
            if (r.x() >= at) {
                r.translate(amount, 0);
            } else if (end(r) >= at && isPicture(control.widget)) {
                r.translate(r.center().x() >= at ? amount : 0, 0);
            } else if (end(r) >= at) {
                if (qobject_cast<QGroupBox *>(control.widget))
                    widen(int(i), at - r.x(), amount, -1);
                else
                    r.setWidth(r.width() + amount);
            }
        }
        if (container < 0)
            m_width += amount;
        else
            m_controls[size_t(container)].rect.setWidth(m_controls[size_t(container)].rect.width() + amount);
        // Centred controls stay in the middle, as wide as they were, or grown with the
        // container where they span it.
        const int growth = containerWidth(container) - definedContainerWidth(container);
        for (Control &control : m_controls) {
            if (control.container != container || !control.centred)
                continue;
            if (control.spansContainer)
                control.rect.setWidth(control.defined.width() + growth);
            else
                control.rect.moveLeft(control.defined.x() + growth / 2);
        }
    }

    QWidget *m_window;
    std::vector<Control> m_controls;
    int m_width;
    int m_definedWidth;
    int m_margin = 0; // the window's right margin
};

} // namespace

int captionWidth(const QAbstractButton *button)
{
    const bool radio = qobject_cast<const QRadioButton *>(button);
    const QStyle *look = button->style();
    const int indicator = look->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button)
        + look->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    return indicator + button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
}

int followingLabelLeft(const QAbstractButton *button, int left)
{
    // The ink ends short of the advance; a label's text starts with no ink to the left of its box.
    const QString caption = withoutAccelerators(button->text());
    return left + captionWidth(button) - button->fontMetrics().horizontalAdvance(caption)
        + button->fontMetrics().tightBoundingRect(caption).right() + 1 + captionGap;
}

int labelWidth(const QLabel *label)
{
    int width = label->fontMetrics().horizontalAdvance(label->text());
    for (const QString &caption : label->property("captions").toStringList())
        width = std::max(width, label->fontMetrics().horizontalAdvance(caption));
    return width;
}

void makeRoomForCaptions(QWidget *window)
{
    Room room(window);
    room.make();
    room.makeHeadroom();
}

void mirror(QWidget *window)
{
    const auto mirrorChildren = [](QWidget *parent, const auto &self) -> void {
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            child->move(parent->width() - child->x() - child->width(), child->y());
            // Qt aligns a plain label by the direction of its text; in a mirrored window it keeps
            // to the side the definition aligns it to, mirrored, whatever script it is written in.
            if (auto *label = qobject_cast<QLabel *>(child); label && !(label->alignment() & Qt::AlignHCenter)) {
                const Qt::Alignment side = label->alignment() & Qt::AlignRight ? Qt::AlignLeft : Qt::AlignRight;
                label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | side | Qt::AlignAbsolute);
            }
            if (qobject_cast<QGroupBox *>(child))
                self(child, self);
        }
    };
    mirrorChildren(window, mirrorChildren);
}

} // namespace platform::formlayout
