#pragma once
// The scale of a window laid out from a window definition: the definitions give their
// lengths in pixels at a text height of 13, and a window is laid out for the text height
// of its font.

class QWidget;

namespace platform {

// The text height the window definitions are drawn for.
constexpr int designTextHeight = 13;

// Records the text height a window is laid out for, by which scaled() goes.
void setLaidOutTextHeight(QWidget *window, int textHeight);
// A length of the definitions at the scale of the window the widget is on: its laid-out
// text height over 13; the length itself for no widget, or one on a window laid out for none.
int scaled(int length, const QWidget *widget);

} // namespace platform
