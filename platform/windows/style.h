#pragma once
// The program's look: Fusion, with the measures the window definitions were laid out for.

class QStyle;

namespace platform {

// A new Fusion style whose check boxes, radio buttons and group boxes follow the window
// definitions: their indicators, gaps and caption insets are the definition's, scaled with
// the form they are on, and a group box's frame line runs through the middle of its caption.
// A click on a slider's track moves it by a page. The caller (QApplication) takes ownership.
QStyle *createDefinitionStyle();

} // namespace platform
