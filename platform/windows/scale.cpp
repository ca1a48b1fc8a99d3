#include "platform/windows/scale.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace platform {
namespace {

constexpr char laidOutTextHeight[] = "laidOutTextHeight";

} // namespace

void setLaidOutTextHeight(QWidget *window, int textHeight)
{
    window->setProperty(laidOutTextHeight, textHeight);
}

int scaled(int length, const QWidget *widget)
{
    const int textHeight = widget ? widget->window()->property(laidOutTextHeight).toInt() : 0;
    return textHeight ? int(std::lround(double(length) * textHeight / designTextHeight)) : length;
}

} // namespace platform
