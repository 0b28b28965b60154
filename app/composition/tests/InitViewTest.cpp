// The main document failing to load ends the event loop with -1. This executable does not sit beside the
// view bundles, so the layout's main document cannot be found.
#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/InitView.h"
#include "composition/QmlRegistration.h"
#include "composition/Startup.h"
#include "composition/UiDependencies.h"
#include "shell/Application.h"
#include "shell/Portal.h"

#include <QQmlApplicationEngine>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int runWithoutBundles()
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
    return application.exec();
}

TEST(InitView, MissingMainDocumentEndsTheLoopWithMinusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(runWithoutBundles()), ::testing::ExitedWithCode(255),
                "");
}

} // namespace
