#include "shell/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using window_placement::fitted;
using window_placement::Request;

QSize const kMinimum{1100, 700};
QSize const kFirstStartSize{1440, 900};
// What a window manager's frame adds: side borders, a title bar, a bottom edge.
QMargins const kFrame{1, 25, 1, 1};

std::string text(QRect const& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
           std::to_string(rect.height());
}

struct Case
{
    char const* name;
    QVector<QRect> screens;
    Request request;
    QMargins frame;
    QRect expected;
};

TEST(WindowPlacement, FitsTheWindowOntoAScreenPresentNow)
{
    QRect const laptop{0, 0, 1366, 768};
    QRect const fullHd{0, 0, 1920, 1080};
    // A second screen to the right of the full HD one, and one to the left of it.
    QRect const rightOfFullHd{1920, 0, 1366, 768};
    QRect const leftOfFullHd{-1366, 200, 1366, 768};
    Case const cases[] = {
        {"first start on 1366x768", {laptop}, {kFirstStartSize, {}}, {}, {0, 0, 1366, 768}},
        {"first start on 1366x768, framed", {laptop}, {kFirstStartSize, {}}, kFrame, {1, 25, 1364, 742}},
        {"first start on 1366x768 below a panel", {{0, 27, 1366, 741}}, {kFirstStartSize, {}}, kFrame,
         {1, 52, 1364, 715}},
        {"first start on 1920x1080 stands centred", {fullHd}, {kFirstStartSize, {}}, {}, {240, 90, 1440, 900}},
        {"first start on 1920x1080, framed", {fullHd}, {kFirstStartSize, {}}, kFrame, {240, 102, 1440, 900}},
        {"first start on 1280x720, framed", {{0, 0, 1280, 720}}, {kFirstStartSize, {}}, kFrame, {1, 25, 1278, 694}},
        {"first start goes to the primary screen", {fullHd, rightOfFullHd}, {kFirstStartSize, {}}, {},
         {240, 90, 1440, 900}},
        {"restored where it fits stays", {fullHd}, {{1280, 760}, QPoint(30, 20)}, {}, {30, 20, 1280, 760}},
        {"restored larger than the screen", {laptop}, {{1920, 1040}, QPoint(0, 0)}, kFrame, {1, 25, 1364, 742}},
        {"restored on a second screen now gone", {fullHd}, {{1200, 800}, QPoint(2020, 100)}, {},
         {360, 140, 1200, 800}},
        {"restored on a second screen now gone, larger than the primary", {laptop}, {{1440, 900}, QPoint(1500, 40)},
         kFrame, {1, 25, 1364, 742}},
        {"restored on a second screen still there", {fullHd, rightOfFullHd}, {{1200, 700}, QPoint(2000, 40)}, {},
         {2000, 40, 1200, 700}},
        {"restored on a second screen smaller than it", {fullHd, rightOfFullHd}, {{1440, 900}, QPoint(2000, 40)},
         kFrame, {1921, 25, 1364, 742}},
        {"restored on a screen left of the primary", {fullHd, leftOfFullHd}, {{1100, 700}, QPoint(-1300, 220)}, {},
         {-1300, 220, 1100, 700}},
        {"restored partly off the bottom right", {fullHd}, {{1200, 800}, QPoint(1000, 500)}, {},
         {720, 280, 1200, 800}},
        {"restored partly off the top left", {fullHd}, {{1200, 800}, QPoint(-300, -40)}, {}, {0, 0, 1200, 800}},
        {"restored with its title bar above the screen", {fullHd}, {{1200, 800}, QPoint(100, 10)}, kFrame,
         {100, 25, 1200, 800}},
        {"restored mostly on the second screen goes there", {fullHd, rightOfFullHd}, {{1200, 700}, QPoint(1500, 30)},
         {}, {1920, 30, 1200, 700}},
    };
    for (auto const& c : cases) {
        auto const placement = fitted(c.screens, c.request, kMinimum, c.frame);
        EXPECT_EQ(text(placement.geometry), text(c.expected)) << c.name;
        EXPECT_EQ(placement.minimum, kMinimum.boundedTo(placement.geometry.size())) << c.name;
    }
}

TEST(WindowPlacement, AScreenSmallerThanTheMinimumLowersTheMinimum)
{
    auto const placement = fitted({{0, 0, 1024, 600}}, {kFirstStartSize, {}}, kMinimum, kFrame);
    EXPECT_EQ(text(placement.geometry), text({1, 25, 1022, 574}));
    EXPECT_EQ(placement.minimum, QSize(1022, 574));

    // A screen smaller in one direction only keeps the minimum of the other.
    auto const short_ = fitted({{0, 0, 1600, 690}}, {{1200, 800}, QPoint(50, 0)}, kMinimum, {});
    EXPECT_EQ(text(short_.geometry), text({50, 0, 1200, 690}));
    EXPECT_EQ(short_.minimum, QSize(1100, 690));
}

TEST(WindowPlacement, WithoutScreensTheWindowIsAsAsked)
{
    auto const placement = fitted({}, {{1280, 760}, QPoint(30, 20)}, kMinimum, kFrame);
    EXPECT_EQ(text(placement.geometry), text({30, 20, 1280, 760}));
    EXPECT_EQ(placement.minimum, kMinimum);
}

} // namespace
