/*
 * Checks the automation entry points and the registry that finds objects by name. The portal and
 * the server functions are expected to do no more than write log lines. The attached test object
 * puts its owner into the registry while it is enabled, and follows the owner's name once its
 * connections are set up. The registry is one instance for the whole process, so the tests use
 * distinct object names and take their entries out again.
 */
#include "log/testing/LogCapture.h"

#include "shell/AccessibleUiObjects.h"
#include "shell/Portal.h"
#include "shell/TestObject.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Line = LogCapture::Line;

// Expected level and logger are fixed here, so a line written at another level or to another
// logger fails the comparison.
Line serverLine(const std::string& text)
{
    return {spdlog::level::info, text, "Server"};
}

// Builds an object from QML source held in memory. A compile error is recorded as a test failure
// with its text, but null is still returned, so a caller that uses the object has to check it. The
// engine must outlive the result.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& source)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

TEST(PortalTest, EveryOperationOnlyWritesItsSignature)
{
    LogCapture log;
    {
        // Declared before the engine, so the engine and the QML that refers to the portal are gone
        // before the portal is destroyed. The inner scope ends before the log is read because the
        // destructor's line is expected too.
        Portal portal(nullptr);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("portal"), &portal);
        const auto object =
            create(engine, "import QtQml 2.15\n"
                           "QtObject { Component.onCompleted: {\n"
                           "    portal.init(); portal.setRoot(this); portal.start(); portal.shutdown()\n"
                           "} }\n");
        EXPECT_EQ(portal.children().size(), 0);
    }
    EXPECT_EQ(
        log.take(),
        (std::vector<Line>{serverLine("Portal::Portal(QQuickView *)"), serverLine("void Portal::init()"),
                           serverLine("void Portal::setRoot(QObject *)"), serverLine("void Portal::start()"),
                           serverLine("void Portal::shutdown()"), serverLine("virtual Portal::~Portal()")}));
}

TEST(PortalTest, TheServerEntriesAreSwitchedOff)
{
    LogCapture log;
    Portal portal(nullptr);
    QObject child;
    child.setObjectName(QStringLiteral("tunerNeedle"));
    // Throws away the line written by the portal's constructor, leaving only what the three calls
    // below write.
    log.take();

    RunServer(&portal);
    EXPECT_TRUE(postAppEvent());
    processChild(&child);

    EXPECT_EQ(log.take(), (std::vector<Line>{serverLine("Automation is OFF"),
                                             serverLine("bool postAppEvent()"), serverLine("tunerNeedle")}));
}

TEST(AccessibleUiObjectsTest, KeepsTheLatestObjectOfANameAndForgetsDestroyedOnes)
{
    AccessibleUiObjects& registry = AccessibleUiObjects::getInstance();
    QObject first;
    QObject second;
    first.setObjectName(QStringLiteral("registryTwin"));
    second.setObjectName(QStringLiteral("registryTwin"));

    // The second object takes over the shared name, and adding null is ignored.
    registry.add(&first);
    registry.add(&second);
    registry.add(nullptr);
    EXPECT_EQ(registry.get(QStringLiteral("registryTwin")), &second);

    // The name now belongs to the second object, so removing the first must leave the entry alone.
    // A removal by name alone would lose it.
    registry.remove(&first);
    EXPECT_EQ(registry.get(QStringLiteral("registryTwin")), &second);
    registry.remove(&second);
    EXPECT_EQ(registry.get(QStringLiteral("registryTwin")), nullptr);

    auto gone = std::make_unique<QObject>();
    gone->setObjectName(QStringLiteral("registryGone"));
    registry.add(gone.get());
    // Destroyed without a call to remove: the registry must answer null and not hand out a
    // dangling pointer.
    gone.reset();
    EXPECT_EQ(registry.get(QStringLiteral("registryGone")), nullptr);
    EXPECT_EQ(registry.get(QStringLiteral("neverRegistered")), nullptr);
}

TEST(TestObjectTest, ConnectedAttachedObjectFollowsNameAndFlag)
{
    AccessibleUiObjects& registry = AccessibleUiObjects::getInstance();
    QObject attachee;
    attachee.setObjectName(QStringLiteral("attachedKnob"));
    // Called by hand, without a QML engine. The attached object becomes a child of the attachee,
    // which deletes it.
    auto* attached = TestObject::qmlAttachedProperties(&attachee);
    ASSERT_EQ(attached->parent(), &attachee);
    // Without an engine to complete the object, the test makes this call itself, before enabling,
    // so that the flag and the name are followed.
    attached->setupConnections();

    attached->setEnabled(true);
    EXPECT_EQ(registry.get(QStringLiteral("attachedKnob")), &attachee);

    // A renamed object is reachable by its new name only.
    attachee.setObjectName(QStringLiteral("attachedKnobRenamed"));
    EXPECT_EQ(registry.get(QStringLiteral("attachedKnob")), nullptr);
    EXPECT_EQ(registry.get(QStringLiteral("attachedKnobRenamed")), &attachee);

    attached->setEnabled(false);
    EXPECT_EQ(registry.get(QStringLiteral("attachedKnobRenamed")), nullptr);
}

TEST(TestObjectTest, EnabledFromAViewSignalsEachChangeAndRegistersNothing)
{
    qmlRegisterUncreatableType<TestObject>(
        "com.quarne.TestObject", 1, 0, "TestObject",
        QStringLiteral("TestObject is only available via attached properties."));
    QQmlEngine engine;
    const auto view = create(engine, "import QtQml 2.15\n"
                                     "import com.quarne.TestObject 1.0\n"
                                     "QtObject {\n"
                                     "    property bool reachable: false\n"
                                     "    objectName: \"viewTapTempo\"\n"
                                     "    TestObject.enabled: reachable\n"
                                     "}\n");
    ASSERT_TRUE(view);
    // The last argument forbids creation, so the result is null unless the view's own use of
    // TestObject.enabled has already made the attached object.
    auto* attached =
        qobject_cast<TestObjectAttached*>(qmlAttachedPropertiesObject<TestObject>(view.get(), false));
    ASSERT_NE(attached, nullptr);
    QSignalSpy changed(attached, &TestObjectAttached::enabledChanged);

    // The flag starts as false. The first true is a change, the second is not, and the final false
    // is one again, which gives two signals.
    for (bool reachable : {true, true, false}) {
        view->setProperty("reachable", reachable);
        EXPECT_EQ(attached->enabled(), reachable);
    }

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(AccessibleUiObjects::getInstance().get(QStringLiteral("viewTapTempo")), nullptr);
}

} // namespace
