// The view set-up: the application's window icon, and the main document failing to load ending the event
// loop with -1. This executable does not sit beside the view bundles, so the layout's main document cannot be
// found.
#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/InitView.h"
#include "composition/QmlRegistration.h"
#include "composition/Startup.h"
#include "composition/UiDependencies.h"
#include "shell/Application.h"
#include "shell/Portal.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Runs the view set-up as start-up does, without the bundles, and returns what `then` makes of the
// application afterwards.
template <typename Then>
int afterInitView(Then then)
{
    static char name[] = "zq_composition_view_tests";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    Application application(argc, argv);
    cloudtesting::writeSettings(cloudtesting::unreachableConfig());
    registerMetaTypes();
    registerQMLTypes();
    UiDependencies dependencies(std::nullopt);
    Portal portal(nullptr);
    QQmlApplicationEngine engine;
    initView(engine, application, dependencies, &portal);
    return then(application);
}

int runWithoutBundles()
{
    return afterInitView([](Application& application) { return application.exec(); });
}

// 0 when the view set-up gave the application its window icon.
int iconAfterInitView()
{
    return afterInitView([](Application&) {
        auto const icon = QGuiApplication::windowIcon();
        return !icon.isNull() && !icon.availableSizes().isEmpty() ? 0 : 3;
    });
}

TEST(InitView, GivesTheApplicationItsWindowIcon)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(iconAfterInitView()), ::testing::ExitedWithCode(0), "");
}

TEST(InitView, MissingMainDocumentEndsTheLoopWithMinusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(runWithoutBundles()), ::testing::ExitedWithCode(255),
                "");
}

} // namespace
