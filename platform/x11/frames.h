#pragma once
// The frame the window manager draws around a window: what it is or will be, and the point
// of a window by which the manager places it.

#include <QMargins>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;

namespace platform::x11 {

// The frame the window manager gives the window, or has said it will give it
// (_NET_FRAME_EXTENTS); nothing off X11 or before the manager has said.
std::optional<QMargins> frameExtents(QWidget *window);
// Whether the window manager states the frame extents of the windows it manages.
bool managerStatesFrames();
// The point of a window by which the window manager is to place its frame (ICCCM's
// win_gravity): its top-left corner, the middle of its top edge, ..., its centre.
enum class Gravity { NorthWest = 1, North, NorthEast, West, Centre, East, SouthWest, South, SouthEast };
// For a top-level window about to be mapped: the manager puts the frame's point `gravity`
// where that point of the window itself is, whatever size the frame turns out to have. Qt
// rewrites the hints that say so as it maps the window, so the X server holds every other
// client from here until the event loop next runs and the hints are written again.
// Does nothing off X11.
void placeFrameBy(QWidget *window, Gravity gravity);
// For a top-level window that is not mapped yet: asks the window manager what frame it
// will give it and waits for the answer, handling the pending events that are no user
// input meanwhile. Returns at once when the manager cannot say, off X11, or after one
// manager has failed to answer in time.
std::optional<QMargins> awaitFrameExtents(QWidget *window);
// Calls `changed` each time the window manager sets the window's frame extents, for as
// long as the returned object lives.
std::unique_ptr<QObject> watchFrameExtents(QWidget *window, std::function<void()> changed);

} // namespace platform::x11
