#pragma once
// The program's built-in pictures, kept in its resources under ":/icons/": NAME.xpm, the
// picture as drawn pixel by pixel for its own size, and NAME.svg, the same picture as a
// drawing for every other size.

#include <QPixmap>
#include <QString>

namespace platform {

// The picture NAME at the given size: the bitmap at its own size, drawn from the drawing at
// any other. Never a bitmap stretched, and no image format plugin is asked to read either.
QPixmap picture(const QString &name, QSize size);

} // namespace platform
