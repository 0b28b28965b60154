#include "settings/SettingsQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SettingsQmlTypesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerSettingsQmlTypes(); }

    // The value of `expression` in a document that imports the settings modules; invalid on an error.
    QVariant evaluate(const QString& expression)
    {
        QQmlComponent component(&engine);
        component.setData(("import QtQml 2.15\nimport com.quarne.Enums 1.0\nimport com.quarne.Settings 1.0\n"
                           "QtObject { property var result: " +
                           expression + " }\n")
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        return object->property("result");
    }

    QString creationError(const QString& type)
    {
        QQmlComponent component(&engine);
        component.setData(
            ("import com.quarne.Enums 1.0\nimport com.quarne.Settings 1.0\n" + type + " {}\n").toUtf8(),
            QUrl());
        if (component.isError()) {
            return component.errorString();
        }
        std::unique_ptr<QObject> object(component.create());
        return object ? QString() : component.errorString();
    }

    QQmlEngine engine;
};

TEST_F(SettingsQmlTypesTest, ViewsNameTheSettingsValuesByClass)
{
    EXPECT_EQ(evaluate("PresetModeLayout.ThreePresetsThreeEffects").toInt(), 3);
    EXPECT_EQ(evaluate("SongsModeLayout.ThreePresetsThreeEffectsUpperLeft").toInt(), 7);
    EXPECT_EQ(evaluate("SongsLabelDisplay.LabelOnly").toInt(), 2);
    EXPECT_EQ(evaluate("EffectsModeLayout.Unknown").toInt(), 2);
    EXPECT_EQ(evaluate("TapLed.Off").toInt(), 2);
    EXPECT_EQ(evaluate("TapTempoMode.Preset").toInt(), 1);
    EXPECT_EQ(evaluate("SceneChangeBehavior.Revert").toInt(), 1);
    EXPECT_EQ(evaluate("InputImpedance.Fixed1mPlusCap").toInt(), 6);
}

TEST_F(SettingsQmlTypesTest, OnlyTheEnumerationHoldersCanBeCreated)
{
    for (const char* creatable : {"PresetModeLayout", "SongsModeLayout", "SongsLabelDisplay",
                                  "EffectsModeLayout", "TapLed", "TapTempoMode", "SceneChangeBehavior"}) {
        EXPECT_EQ(creationError(creatable), QString()) << creatable;
    }
    for (const char* uncreatable : {"InputImpedance", "PresetSettingsModel", "PresetMidiSettingsUiModel"}) {
        EXPECT_NE(creationError(uncreatable).indexOf("not creatable"), -1) << uncreatable;
    }
    // The application's own layouts are not for the views to create.
    EXPECT_NE(creationError("ModeLayout"), QString());
}

} // namespace
