#pragma once
// Where the message dialog puts its parts, reckoned without any widget: from its text, its
// icon, its buttons' captions, its font and the room the screen gives it. The layout rules
// hold as long as the dialog fits the screen's work area. Where it does not, the buttons go
// on as many rows as they need, a word wider than the work area allows breaks where the
// line is full, and a text too tall for it scrolls.

#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>

namespace platform {

class TextFlow;

namespace messagelayout {

// What the screen gives the dialog.
struct Screen {
    QSize room;             // for the client area: the work area less the frame
    int wrapWidth = 0;      // where lines wrap at words: half the screen's width
    int textHeightAt96 = 0; // of the dialog's font at 96 pixels per inch, by which the
                            // icon and the least width scale
    int scrollBarWidth = 0; // of a vertical scroll bar, should the text need one
    bool rightToLeft = false;
};

// Where everything goes in the client area, mirrored for a right-to-left language.
struct Plan {
    QSize client;
    QRect icon;             // empty without an icon
    QRect text;
    QRect scrollBar;        // beside the text, where it scrolls
    QList<QRect> buttons;   // in the order of the captions
    int rows = 1;           // of buttons
    bool scrolls = false;
};

// The font the dialog is laid out in: `font`, or where the buttons and the icon alone would
// not fit the room in it (a density too high for the screen), the largest smaller pixel
// size in which they do.
QFont fittedFont(const QFont &font, const QStringList &captions, bool hasIcon, const Screen &screen);
// The plan for a dialog in `font` (fitted already). `flow` holds the text in that font, or
// is null for a dialog without text; it is left laid out as the dialog shows it.
Plan plan(TextFlow *flow, bool hasIcon, const QStringList &captions, const QFont &font, const Screen &screen);

} // namespace messagelayout
} // namespace platform
