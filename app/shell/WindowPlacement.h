#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>
#include <optional>

class QWindow;

namespace window_placement {

// Where a window stands and how large it is, in the screens' coordinates (its client area, the frame apart).
struct Request
{
    QSize size;
    // None at a first start: the window then stands centred on the primary screen.
    std::optional<QPoint> position;
};

struct Placement
{
    QRect geometry;
    // The window's minimum, lowered to the screen's room where the screen is the smaller.
    QSize minimum;
};

// The place of a window asked to stand at `request`, on screens whose available areas (the desktop less its
// panels) are `screens`, the primary first; `frame` is what the window system's frame adds around it. The
// window goes to the screen that holds most of it, or to the primary screen when it lies on none present now
// (a screen unplugged since); it is no larger than that screen's room, frame included, and stands wholly on
// it. A screen smaller than the window's minimum lowers the minimum: a window larger than its screen hides
// the controls at its edges.
Placement fitted(QVector<QRect> const& screens, Request const& request, QSize minimum, QMargins frame);

} // namespace window_placement

// Gives the desktop window its size and place at start-up, from the values kept since the last run, fitted to
// the screens present (window_placement::fitted). The frame's size is known only once the window system has
// framed the window: the window is fitted again then, once. GUI thread only.
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    // The available areas of the screens, the primary first.
    using ScreenAreas = std::function<QVector<QRect>()>;

    explicit WindowPlacement(ScreenAreas screens = applicationScreenAreas, QObject* parent = nullptr);
    ~WindowPlacement() override;

    static QVector<QRect> applicationScreenAreas();

    // Sizes and places `window` before it is shown. `kept` is the size and position kept from the last run: a
    // size below the window's minimum gives way to `preferred`, and a position of (-1, -1) is none.
    Q_INVOKABLE void place(QWindow* window, QRect const& kept, QSize const& preferred);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(window_placement::Request const& request, QMargins frame);

    ScreenAreas mScreens;
    QPointer<QWindow> mWindow;
    // The minimum the window was made with, before any screen lowered it.
    QSize mMinimum;
    QMargins mFrame;
    bool mAwaitingFrame = false;
};
