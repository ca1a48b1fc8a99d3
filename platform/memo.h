#pragma once
// The memo: a multi-line plain-text edit whose lines wrap at word boundaries, a word too
// long for a line being broken anywhere (QTextOption::WrapAtWordBoundaryOrAnywhere), with
// line breaking whose cost grows with the length of the text, not with its square.

#include <QPlainTextEdit>

namespace platform {

class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);
};

} // namespace platform
