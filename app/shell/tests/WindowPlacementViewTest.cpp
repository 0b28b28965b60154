#include "shell/WindowPlacement.h"

#include <QWindow>

#include <gtest/gtest.h>

namespace {

QSize const kPreferred{1440, 900};

struct Case
{
    char const* name;
    QRect screen;
    // As the window keeps them: (-1, -1) for no position yet.
    QRect kept;
    QRect expected;
    QSize expectedMinimum;
};

// The values kept from the last run reach the window fitted to the screen, before it is shown.
TEST(WindowPlacementOfAWindow, PlacesItFromTheKeptValues)
{
    Case const cases[] = {
        {"first start", {0, 0, 1366, 768}, {-1, -1, 1440, 900}, {0, 0, 1366, 768}, {1100, 700}},
        {"kept size and place", {0, 0, 1920, 1080}, {30, 20, 1280, 760}, {30, 20, 1280, 760}, {1100, 700}},
        {"kept size below the minimum", {0, 0, 1920, 1080}, {30, 20, 900, 500}, {30, 20, 1440, 900}, {1100, 700}},
        {"kept place on no screen", {0, 0, 1920, 1080}, {4000, 20, 1280, 760}, {320, 160, 1280, 760}, {1100, 700}},
        {"screen below the minimum", {0, 0, 1280, 690}, {-1, -1, 1440, 900}, {0, 0, 1280, 690}, {1100, 690}},
    };
    for (auto const& c : cases) {
        QRect const screen = c.screen;
        WindowPlacement placement([screen] { return QVector<QRect>{screen}; });
        QWindow window;
        window.setMinimumSize({1100, 700});
        placement.place(&window, c.kept, kPreferred);
        EXPECT_EQ(window.geometry(), c.expected) << c.name;
        EXPECT_EQ(window.minimumSize(), c.expectedMinimum) << c.name;
        EXPECT_FALSE(window.isVisible()) << c.name;
    }
}

} // namespace
