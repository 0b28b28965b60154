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
    EXPECT_EQ(evaluate("IOLevel.Line").toInt(), 1);
    EXPECT_EQ(evaluate("SampleRate.Rate192000Hz").toInt(), 5);
    EXPECT_EQ(evaluate("MidiOptions.Midi_Usb").toInt(), 3);
    EXPECT_EQ(evaluate("ExpGlobalVolume.ExpressionTwo").toInt(), 2);
    EXPECT_EQ(evaluate("LooperPosition.MicLinePost").toInt(), 3);
    EXPECT_EQ(evaluate("TunerDisplay.StrobeBlue").toInt(), 4);
    EXPECT_EQ(evaluate("MusicalNote.Unknown").toInt(), -1);
    EXPECT_EQ(evaluate("WifiSecurity.WPA_WPA2_EAP").toInt(), 4);
    EXPECT_EQ(evaluate("GlobalEqUiSettings.EqLowCut").toInt(), 3);
    EXPECT_EQ(evaluate("CreditsProvider.credits.length").toInt(), 445);
}

TEST_F(SettingsQmlTypesTest, ACallFromTheViewsWithAnUnknownValueGivesASafeAnswer)
{
    EXPECT_EQ(evaluate("Qt.createQmlObject('import com.quarne.Enums 1.0; WifiSecurity {}', this)"
                       ".toDisplayString(42)")
                  .toString(),
              "Unsupported");
}

TEST_F(SettingsQmlTypesTest, OnlyTheEnumerationHoldersCanBeCreated)
{
    for (const char* creatable : {"PresetModeLayout", "SongsModeLayout", "SongsLabelDisplay",
                                  "EffectsModeLayout", "TapLed", "TapTempoMode", "SceneChangeBehavior"}) {
        EXPECT_EQ(creationError(creatable), QString()) << creatable;
    }
    for (const char* creatable : {"IOLevel", "OutputType", "SampleRate", "MidiOut", "MidiOptions",
                                  "MidiReceiveClock", "ExpGlobalVolume", "ExpToeSwitch", "ExpPolarity",
                                  "LooperPosition", "TunerDisplay", "MusicalNote", "WifiSecurity"}) {
        EXPECT_EQ(creationError(creatable), QString()) << creatable;
    }
    for (const char* uncreatable :
         {"InputImpedance", "PresetSettingsModel", "PresetMidiSettingsUiModel", "GlobalSettingsUiModel",
          "BluetoothSettingsUiModel", "FootswitchUiSettings", "GlobalEqBandsList", "GlobalEqUiSettings",
          "GlobalEqPreset", "InputOutputUiSettings", "OutputMixerUiSettings", "TunerSettingsUiModel",
          "UserPreferencesUiModel", "WifiSettingsUiModel"}) {
        EXPECT_NE(creationError(uncreatable).indexOf("not creatable"), -1) << uncreatable;
    }
    // The application's own layouts are not for the views to create.
    EXPECT_NE(creationError("ModeLayout"), QString());
}

} // namespace
