#include "shell/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each round delivers what the previous round queued; the longest chain here (a change, its store and
// notice, the other instance's write, that instance's own store and notice) takes four turns.
void runQueuedWork()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
    }
}

class AppSettingsTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qmlRegisterType<AppSettings>("com.quarne.AppSettings", 1, 0, "AppSettings");
    }

    void SetUp() override
    {
        // A settings folder of its own per test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path());
    }

    std::unique_ptr<QObject> create(const QString& category, const QString& declarations)
    {
        QQmlComponent component(&mEngine);
        component.setData(
            QStringLiteral("import com.quarne.AppSettings 1.0\nAppSettings { category: \"%1\"; %2 }")
                .arg(category, declarations)
                .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    QVariant stored(const QString& key) const { return QSettings().value(key); }

    QTemporaryDir mFolder;
    QQmlEngine mEngine;
};

TEST_F(AppSettingsTest, FirstRunRecordsTheDeclaredProperties)
{
    auto view = create("view", "property int x: 5; property string name: \"lead\"; property bool open: true");
    runQueuedWork();
    EXPECT_EQ(stored("view/x").toInt(), 5);
    EXPECT_EQ(stored("view/name").toString(), "lead");
    EXPECT_TRUE(stored("view/open").toBool());
    // Only what the view declared: neither the category nor the QObject properties.
    const QStringList keys = QSettings().allKeys();
    EXPECT_FALSE(keys.contains("view/category"));
    EXPECT_FALSE(keys.contains("view/objectName"));
    EXPECT_EQ(keys.size(), 3);
}

TEST_F(AppSettingsTest, StoredValuesAreLoadedExceptNull)
{
    {
        QSettings settings;
        settings.setValue("view/x", 9);
        settings.setValue("view/name", QVariant());
    }
    auto view = create("view", "property int x: 5; property string name: \"lead\"");
    EXPECT_EQ(view->property("x").toInt(), 9);
    EXPECT_EQ(view->property("name").toString(), "lead");
}

TEST_F(AppSettingsTest, ChangesAreStoredAndReachOtherInstancesOfTheCategory)
{
    auto first = create("a", "property int x: 5");
    auto second = create("a", "property int x: 5");
    auto other = create("b", "property int x: 5");
    runQueuedWork();
    QSignalSpy firstSpy(first.get(), SIGNAL(xChanged()));
    QSignalSpy secondSpy(second.get(), SIGNAL(xChanged()));

    first->setProperty("x", 7);
    EXPECT_EQ(second->property("x").toInt(), 5); // one event-loop turn later, not at once
    runQueuedWork();

    EXPECT_EQ(stored("a/x").toInt(), 7);
    EXPECT_EQ(second->property("x").toInt(), 7);
    EXPECT_EQ(other->property("x").toInt(), 5);
    EXPECT_EQ(stored("b/x").toInt(), 5);
    // The first instance ignores its own notice and the echo of the second.
    EXPECT_EQ(firstSpy.count(), 1);
    EXPECT_EQ(secondSpy.count(), 1);
}

TEST_F(AppSettingsTest, CategoryMatchesAsATextPrefix)
{
    auto shortCategory = create("a", "property int x: 5");
    auto longCategory = create("ab", "property int x: 5");
    runQueuedWork();
    longCategory->setProperty("x", 3);
    runQueuedWork();
    EXPECT_EQ(shortCategory->property("x").toInt(), 3);
    EXPECT_EQ(stored("ab/x").toInt(), 3);
}

TEST_F(AppSettingsTest, ChangingTheCategoryCopiesTheCurrentValues)
{
    QSettings().setValue("b/x", 42);
    auto view = create("a", "property int x: 5");
    runQueuedWork();

    view->setProperty("category", "b");
    runQueuedWork();
    // Copied, not loaded: the value stored under b is replaced by the current one.
    EXPECT_EQ(view->property("x").toInt(), 5);
    EXPECT_EQ(stored("b/x").toInt(), 5);
    EXPECT_EQ(stored("a/x").toInt(), 5);

    view->setProperty("x", 8);
    runQueuedWork();
    EXPECT_EQ(stored("b/x").toInt(), 8);
    EXPECT_EQ(stored("a/x").toInt(), 5);
}

TEST_F(AppSettingsTest, ValuesSurviveTheInstance)
{
    {
        auto view = create("panel", "property real width: 120.5; property string mode: \"compact\"");
        runQueuedWork();
        view->setProperty("mode", "wide");
        runQueuedWork();
    }
    auto view = create("panel", "property real width: 80; property string mode: \"compact\"");
    EXPECT_DOUBLE_EQ(view->property("width").toDouble(), 120.5);
    EXPECT_EQ(view->property("mode").toString(), "wide");
}

// A store written by hand or damaged: a value the property's type cannot take is left out, the rest loads.
TEST_F(AppSettingsTest, AValueOfTheWrongKindIsLeftOut)
{
    {
        QSettings settings;
        settings.setValue("window/width", "banana");
        settings.setValue("window/height", "720");
        settings.setValue("window/open", "maybe");
    }
    auto view = create("window", "property int width: 1440; property int height: 900; property string screen: \"editor\"");
    EXPECT_EQ(view->property("width").toInt(), 1440);
    EXPECT_EQ(view->property("height").toInt(), 720);
    EXPECT_EQ(view->property("screen").toString(), "editor");
}

// A settings file that cannot be parsed, or that is not text at all, starts the views without a crash:
// what can still be read of the right kind, the views' own values for the rest; changes are stored again.
TEST_F(AppSettingsTest, ADamagedStoreGivesTheDefaults)
{
    const QString file = QSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray damaged[] = {
        QByteArray("[window]\nheight=720\n[layout\n\"\\x\nwidth=\xff\xfe\n"),
        QByteArray("\x00\x01\x02\xff\xfe[\x00=\x00\n\x89PNG\r\n\x1a\n", 19),
    };
    for (const QByteArray& bytes : damaged) {
        {
            QFile store(file);
            ASSERT_TRUE(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
            store.write(bytes);
        }
        auto view = create("window", "property int width: 1440; property int height: 900; property string screen: \"editor\"");
        EXPECT_EQ(view->property("width").toInt(), 1440);
        EXPECT_EQ(view->property("screen").toString(), "editor");
        EXPECT_TRUE(view->property("height").toInt() == 900 || view->property("height").toInt() == 720);
        view->setProperty("screen", "settings");
        runQueuedWork();
        EXPECT_EQ(stored("window/screen").toString(), "settings");
    }
}

} // namespace
