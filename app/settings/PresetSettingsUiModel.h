#pragma once

#include "footswitches/FootswitchEnums.h"
#include "settings/InputImpedance.h"

#include <QObject>

class IPresetSettingsManager;

namespace zorv {
struct SignalChain;
}

// The current preset's own settings besides its units: level, spillover, amp controls, input impedance and
// footswitch colours. Writes go to the device and leave the shown values alone; the values change only
// with the device's reports and with each new signal chain. GUI thread only.
class PresetSettingsUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float presetLevel READ presetLevel WRITE setPresetLevel NOTIFY presetLevelChanged)
    Q_PROPERTY(
        bool presetSpillover READ presetSpillover WRITE setPresetSpillover NOTIFY presetSpilloverChanged)
    Q_PROPERTY(bool ampControl1 READ ampControl1 WRITE setAmpControl1 NOTIFY ampControl1Changed)
    Q_PROPERTY(bool ampControl2 READ ampControl2 WRITE setAmpControl2 NOTIFY ampControl2Changed)
    Q_PROPERTY(InputImpedance::Value inputImpedance READ inputImpedance WRITE setInputImpedance NOTIFY
                   inputImpedanceChanged)
    Q_PROPERTY(FootswitchColors::Rgb presetFootswitchActiveColor READ getPresetFootswitchActiveColor WRITE
                   setPresetFootswitchActiveColor NOTIFY presetFootswitchColorActiveChanged)
    Q_PROPERTY(FootswitchColors::Rgb presetFootswitchInactiveColor READ getPresetFootswitchInactiveColor WRITE
                   setPresetFootswitchInactiveColor NOTIFY presetFootswitchColorInactiveChanged)

public:
    // Subscribes to the manager's reports for its own lifetime; the manager must outlive it.
    explicit PresetSettingsUiModel(IPresetSettingsManager& manager, QObject* parent = nullptr);

    // Takes the settings of a newly built chain; each property that changes is notified on its own.
    void update(zorv::SignalChain const& chain);

    float presetLevel() const;
    bool presetSpillover() const;
    bool ampControl1() const;
    bool ampControl2() const;
    InputImpedance::Value inputImpedance() const;
    // Default stands for the global default colour.
    FootswitchColors::Rgb getPresetFootswitchActiveColor() const;
    FootswitchColors::Rgb getPresetFootswitchInactiveColor() const;

    // Sent only when it differs from the shown level.
    void setPresetLevel(float level);
    void setPresetSpillover(bool enabled);
    void setAmpControl1(bool enabled);
    void setAmpControl2(bool enabled);
    // The amp controls of the loaded scene rather than of the preset.
    void setSceneAmpControl1(bool enabled);
    void setSceneAmpControl2(bool enabled);
    // Sent only when it differs from the shown mode. Unknown has no device text: it is logged and not sent.
    void setInputImpedance(InputImpedance::Value value);
    void setPresetFootswitchActiveColor(FootswitchColors::Rgb color);
    void setPresetFootswitchInactiveColor(FootswitchColors::Rgb color);

signals:
    void presetLevelChanged(float level);
    void presetSpilloverChanged(bool enabled);
    void ampControl1Changed(bool enabled);
    void ampControl2Changed(bool enabled);
    void inputImpedanceChanged(InputImpedance::Value value);
    void presetFootswitchColorActiveChanged(FootswitchColors::Rgb color);
    void presetFootswitchColorInactiveChanged(FootswitchColors::Rgb color);
    // After the device reported either colour of the loaded preset; not after a new chain.
    void presetFootswitchColorsChanged();

private:
    void takePresetLevel(float level);
    void takePresetSpillover(bool enabled);
    void takeAmpControl1(bool enabled);
    void takeAmpControl2(bool enabled);
    void takeInputImpedance(InputImpedance::Value value);
    bool takeActiveColor(FootswitchColors::Rgb color);
    bool takeInactiveColor(FootswitchColors::Rgb color);

    IPresetSettingsManager& mManager;
    float mPresetLevel = 0.0f;
    bool mPresetSpillover = false;
    bool mAmpControl1 = false;
    bool mAmpControl2 = false;
    InputImpedance::Value mInputImpedance = InputImpedance::Auto;
    FootswitchColors::Rgb mPresetFootswitchActiveColor = FootswitchColors::Default;
    FootswitchColors::Rgb mPresetFootswitchInactiveColor = FootswitchColors::Default;
};
