#pragma once
// The room a window laid out by absolute positions gives its captions: a translated caption
// is often longer than the one the window definition was drawn for, and a right-to-left
// language mirrors the whole window.

#include <QRect>

class QAbstractButton;
class QLabel;
class QWidget;

namespace platform::formlayout {

// The width a check box or radio button needs for its indicator and caption.
int captionWidth(const QAbstractButton *button);
// Where a label that follows a check box or radio button (placed at `left`) on its line
// starts at the earliest: a little clear of the ink of its caption.
int followingLabelLeft(const QAbstractButton *button, int left);
// The width a one-line label needs for the widest of its captions: its text and those its
// "captions" property (a QStringList) names.
int labelWidth(const QLabel *label);

// Makes room, before the window is shown, for every caption that does not fit where the
// definition puts it: a check box, radio button or label that would run into the next control
// on its line or out of its group box, a push button or a group box too narrow for its
// caption. Space is inserted to the right of the caption, across the whole window: what lies
// beyond moves right, what spans it (group boxes, the window) grows, and a window's centred
// controls stay centred. The definition's gaps and margins are kept. A window whose captions
// all fit is left exactly as it is.
void makeRoomForCaptions(QWidget *window);

// Mirrors the positions of the window's controls, as a right-to-left language reads it.
void mirror(QWidget *window);

} // namespace platform::formlayout
