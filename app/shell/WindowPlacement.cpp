#include "shell/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace window_placement {

namespace {

long long overlap(QRect const& a, QRect const& b)
{
    auto const common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// Where a span of `length` that asks to begin at `wanted` begins inside the room [first, first + room): as
// asked where that fits, else moved just inside; one longer than the room begins with the room.
int placedSpan(int wanted, int length, int first, int room)
{
    if (length >= room)
        return first;
    return std::clamp(wanted, first, first + room - length);
}

} // namespace

Placement fitted(QVector<QRect> const& screens, Request const& request, QSize minimum, QMargins frame)
{
    if (screens.isEmpty())
        return {QRect(request.position.value_or(QPoint()), request.size), minimum};
    // The screen most of the window stands on, frame included; a window on none stands on the primary screen
    // as if it had no place yet.
    int chosen = 0;
    bool onAScreen = false;
    if (request.position) {
        QRect const wanted = QRect(*request.position, request.size).marginsAdded(frame);
        long long most = 0;
        for (int i = 0; i < screens.size(); ++i) {
            auto const area = overlap(wanted, screens[i]);
            if (area > most) {
                most = area;
                chosen = i;
                onAScreen = true;
            }
        }
    }
    QRect const room = screens[chosen].marginsRemoved(frame);
    QSize const lowest = minimum.boundedTo(room.size()).expandedTo(QSize(0, 0));
    QSize const size = request.size.boundedTo(room.size()).expandedTo(lowest);
    QPoint position;
    if (onAScreen) {
        position = {placedSpan(request.position->x(), size.width(), room.left(), room.width()),
                    placedSpan(request.position->y(), size.height(), room.top(), room.height())};
    } else {
        position = {room.left() + std::max(0, (room.width() - size.width()) / 2),
                    room.top() + std::max(0, (room.height() - size.height()) / 2)};
    }
    return {QRect(position, size), lowest};
}

} // namespace window_placement

WindowPlacement::WindowPlacement(ScreenAreas screens, QObject* parent) : QObject(parent), mScreens(std::move(screens))
{
}

WindowPlacement::~WindowPlacement()
{
    if (mWindow && mAwaitingFrame)
        mWindow->removeEventFilter(this);
}

QVector<QRect> WindowPlacement::applicationScreenAreas()
{
    QVector<QRect> areas;
    auto* const primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.push_back(primary->availableGeometry());
    for (auto* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.push_back(screen->availableGeometry());
    }
    return areas;
}

void WindowPlacement::place(QWindow* window, QRect const& kept, QSize const& preferred)
{
    if (!window)
        return;
    if (mWindow && mWindow != window && mAwaitingFrame)
        mWindow->removeEventFilter(this);
    mWindow = window;
    mMinimum = window->minimumSize();
    window_placement::Request request;
    bool const keptSizeUsable = kept.width() >= mMinimum.width() && kept.height() >= mMinimum.height();
    request.size = keptSizeUsable ? kept.size() : preferred;
    if (kept.x() != -1 || kept.y() != -1)
        request.position = kept.topLeft();
    // A window shown before knows its frame already; a new one learns it once it is framed.
    mFrame = window->frameMargins();
    apply(request, mFrame);
    if (!mAwaitingFrame) {
        mAwaitingFrame = true;
        window->installEventFilter(this);
    }
}

void WindowPlacement::apply(window_placement::Request const& request, QMargins frame)
{
    auto const placement = window_placement::fitted(mScreens(), request, mMinimum, frame);
    if (mWindow->minimumSize() != placement.minimum)
        mWindow->setMinimumSize(placement.minimum);
    if (mWindow->geometry() != placement.geometry)
        mWindow->setGeometry(placement.geometry);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    auto const type = event->type();
    if (!mAwaitingFrame || watched != mWindow ||
        (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize))
        return false;
    // A maximised window's place is the window system's; it is fitted once it stands on its own again.
    if (mWindow->windowStates() != Qt::WindowNoState)
        return false;
    auto const frame = mWindow->frameMargins();
    if (frame.isNull())
        return false;
    mAwaitingFrame = false;
    mWindow->removeEventFilter(this);
    if (frame == mFrame)
        return false;
    mFrame = frame;
    // After the event: the window is not moved while it is telling of a move.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (mWindow)
                apply({mWindow->size(), mWindow->position()}, mFrame);
        },
        Qt::QueuedConnection);
    return false;
}
