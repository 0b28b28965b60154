#pragma once

#include "settings/GlobalEqBandsList.h"

#include "Shared/MixerTypes.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>
#include <utility>

class IGlobalEqSettingsManager;

// A curve the views keep; only the views create and read it.
class GlobalEqPreset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY valuesChanged)

public:
    explicit GlobalEqPreset(QObject* parent = nullptr) : QObject(parent) {}

    QVariantMap values() const { return mValues; }
    void setValues(const QVariantMap& values);
    QVariantMap::const_iterator begin() const { return mValues.cbegin(); }
    QVariantMap::const_iterator end() const { return mValues.cend(); }

signals:
    void valuesChanged(QVariantMap values);

private:
    QVariantMap mValues;
};

// The four user EQ slots of the global EQ; at most one is active, the one the device last recalled. GUI
// thread only.
class GlobalEqUserSlots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool user1 READ user1 WRITE setUser1 NOTIFY user1StateChanged)
    Q_PROPERTY(bool user2 READ user2 WRITE setUser2 NOTIFY user2StateChanged)
    Q_PROPERTY(bool user3 READ user3 WRITE setUser3 NOTIFY user3StateChanged)
    Q_PROPERTY(bool user4 READ user4 WRITE setUser4 NOTIFY user4StateChanged)

public:
    enum DataOrigin
    {
        FromUi = 0,
        FromDevice = 1,
    };
    Q_ENUM(DataOrigin)

    // The manager is not owned and must outlive the slots.
    explicit GlobalEqUserSlots(IGlobalEqSettingsManager* manager);

    bool user1() const { return mActive[0]; }
    bool user2() const { return mActive[1]; }
    bool user3() const { return mActive[2]; }
    bool user4() const { return mActive[3]; }

    void setUser1State(bool on, DataOrigin origin);
    void setUser2State(bool on, DataOrigin origin);
    void setUser3State(bool on, DataOrigin origin);
    void setUser4State(bool on, DataOrigin origin);
    // Switching a slot on switches the others off; one switched on by the views is recalled on the device.
    void setUserState(zorv::UserEq slot, bool on, DataOrigin origin);

    // Saves the current curve into slot 0-3 on the device; other indices do nothing.
    Q_INVOKABLE void saveToSlot(int slotIndex);
    // Clears the four flags; the device is told nothing.
    Q_INVOKABLE void reset();

signals:
    void user1StateChanged(bool isActive);
    void user2StateChanged(bool isActive);
    void user3StateChanged(bool isActive);
    void user4StateChanged(bool isActive);

private:
    void setUser1(bool on) { setUser1State(on, FromUi); }
    void setUser2(bool on) { setUser2State(on, FromUi); }
    void setUser3(bool on) { setUser3State(on, FromUi); }
    void setUser4(bool on) { setUser4State(on, FromUi); }
    void announce(size_t slot, bool on);

    IGlobalEqSettingsManager* mManager;
    std::array<bool, 4> mActive{};
};

// The device's global EQ for the views: the bands, the user slots, the built-in curve the levels match, the
// EQ switch of outputs 1 and 2 and the user slots' names. Changes from the views go to the device; the
// shown values follow the device's reports. GUI thread only.
class GlobalEqUiSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(GlobalEqBandsList* bands READ bands CONSTANT)
    Q_PROPERTY(GlobalEqUserSlots* userSlots READ userSlots CONSTANT)
    Q_PROPERTY(EqPresetType presetType READ presetType WRITE setPresetType NOTIFY presetTypeChanged)
    // The built-in curve of the levels the device itself last reported; presetType may show a curve chosen
    // here at once, as the device's link echoes its levels.
    Q_PROPERTY(EqPresetType reportedPresetType READ reportedPresetType NOTIFY reportedPresetTypeChanged)
    Q_PROPERTY(bool output1 READ output1 WRITE setOutput1FromUi NOTIFY output1Changed)
    Q_PROPERTY(bool output2 READ output2 WRITE setOutput2FromUi NOTIFY output2Changed)
    // The switches as the device itself last reported them; output1 and output2 show a request at once.
    Q_PROPERTY(bool reportedOutput1 READ reportedOutput1 NOTIFY reportedOutput1Changed)
    Q_PROPERTY(bool reportedOutput2 READ reportedOutput2 NOTIFY reportedOutput2Changed)
    Q_PROPERTY(QString userEq1Name READ userEq1Name NOTIFY userEqNamesChanged)
    Q_PROPERTY(QString userEq2Name READ userEq2Name NOTIFY userEqNamesChanged)
    Q_PROPERTY(QString userEq3Name READ userEq3Name NOTIFY userEqNamesChanged)
    Q_PROPERTY(QString userEq4Name READ userEq4Name NOTIFY userEqNamesChanged)

public:
    enum EqPresetType : int
    {
        EqCustom = 0,
        EqFlat = 1,
        EqHighCut = 2,
        EqLowCut = 3,
    };
    Q_ENUM(EqPresetType)

    enum DataOrigin
    {
        FromUi = 0,
        FromDevice = 1,
    };
    Q_ENUM(DataOrigin)

    // Throws std::invalid_argument ("Settings manager can't be nullptr") for a null manager, which is not
    // owned and must outlive the model.
    explicit GlobalEqUiSettings(IGlobalEqSettingsManager* manager);

    // The built-in curve the ten levels match within 1/240 each, EqCustom when none does.
    static EqPresetType recogniseCurve(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels);

    GlobalEqBandsList* bands() { return &mBands; }
    GlobalEqUserSlots* userSlots() { return &mUserSlots; }
    EqPresetType presetType() const { return mPresetType; }
    EqPresetType reportedPresetType() const { return mReportedPresetType; }
    // Sends the curve's ten levels; the type shown follows the device's next report. EqCustom sends nothing.
    void setPresetType(EqPresetType type);
    bool output1() const { return mOutput1; }
    bool output2() const { return mOutput2; }
    bool reportedOutput1() const { return mReportedOutput1; }
    bool reportedOutput2() const { return mReportedOutput2; }
    void setOutput1(bool on, DataOrigin origin);
    void setOutput2(bool on, DataOrigin origin);
    QString userEq1Name() const { return mUserEqNames[0]; }
    QString userEq2Name() const { return mUserEqNames[1]; }
    QString userEq3Name() const { return mUserEqNames[2]; }
    QString userEq4Name() const { return mUserEqNames[3]; }

    // Sends a new name for slot 0-3; the shown name follows the device's report. Other slots do nothing.
    Q_INVOKABLE void setUserEqName(int slot, const QString& name) const;

public slots:
    // Each connection's device link starts with an EQ it knows nothing of, so the volume shown is kept
    // again until that connection's device reports its own; the levels of a device that went read as
    // unknown.
    void onDeviceConnectedChanged(bool connected);

signals:
    void presetTypeChanged(GlobalEqUiSettings::EqPresetType presetType);
    void reportedPresetTypeChanged(GlobalEqUiSettings::EqPresetType presetType);
    // The device refused to change `setting` (the name of the property the views wrote): a watch waiting
    // for it ends at once.
    void changeRefused(const QString& setting);
    void output1Changed(bool output1);
    void output2Changed(bool output2);
    void reportedOutput1Changed(bool on);
    void reportedOutput2Changed(bool on);
    void userEqNamesChanged();

private:
    void setOutput1FromUi(bool on) { setOutput1(on, FromUi); }
    void setOutput2FromUi(bool on) { setOutput2(on, FromUi); }
    void onBandLevelChanged(GlobalEqBandsList::Bands band, float level);
    void onDisplayInfo(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels, float overallGain);

    IGlobalEqSettingsManager* mManager;
    GlobalEqBandsList mBands;
    GlobalEqUserSlots mUserSlots;
    EqPresetType mPresetType = EqCustom;
    EqPresetType mReportedPresetType = EqCustom;
    // The output whose EQ switch was last asked for, and what it showed before: a refusal puts that back.
    std::optional<std::pair<zorv::MixerOutputID, bool>> mEqStateBefore;
    bool mOutput1 = false;
    bool mOutput2 = false;
    bool mReportedOutput1 = false;
    bool mReportedOutput2 = false;
    // Whether the overall gain in a report is the device's: once the device of the current connection
    // reported all ten bands, or once the views set the gain themselves over it.
    bool mGainKnown = false;
    std::array<QString, 4> mUserEqNames{QStringLiteral("USER 1"), QStringLiteral("USER 2"),
                                        QStringLiteral("USER 3"), QStringLiteral("USER 4")};
};
