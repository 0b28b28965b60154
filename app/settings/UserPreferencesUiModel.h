#pragma once

#include "Shared/GlobalSettings.h"

#include <QObject>

class IUserPreferencesManager;

// Where the looper sits in the signal path, as the views name it. fromSDKPosition throws
// std::out_of_range for a device value without a pair; toSDKPosition throws std::invalid_argument
// ("Cannot retrieve map key ...") for a view value without one.
class LooperPosition : public QObject
{
    Q_OBJECT

public:
    enum Position : int
    {
        InstrumentPre = 0,
        InstrumentPost = 1,
        MicLinePre = 2,
        MicLinePost = 3,
    };
    Q_ENUM(Position)

    explicit LooperPosition(QObject* parent = nullptr) : QObject(parent) {}

    static Position fromSDKPosition(zorv::GlobalSettings::LooperPosition position);
    static zorv::GlobalSettings::LooperPosition toSDKPosition(Position position);
};

// The tuner's display style; numbered as the device numbers it.
class TunerDisplay : public QObject
{
    Q_OBJECT

public:
    enum Display : int
    {
        Needle = 0,
        StrobeRGB = 1,
        StrobeRed = 2,
        StrobeGreen = 3,
        StrobeBlue = 4,
    };
    Q_ENUM(Display)

    explicit TunerDisplay(QObject* parent = nullptr) : QObject(parent) {}
};

// The device's user preferences. A write from the views goes to the device and leaves the property alone;
// the property follows the device's reports. Without a manager nothing is sent and nothing is reported.
// GUI thread only.
class UserPreferencesUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enableSwipeToLoadPreset READ enableSwipeToLoadPreset WRITE setEnableSwipeToLoadPreset
                   NOTIFY enableSwipeToLoadPresetChanged)
    Q_PROPERTY(bool retainGlobalEQ READ retainGlobalEQ WRITE setRetainGlobalEQ NOTIFY retainGlobalEQChanged)
    Q_PROPERTY(bool brightnessAuto READ brightnessAuto WRITE setBrightnessAuto NOTIFY brightnessAutoChanged)
    Q_PROPERTY(
        int brightnessLevel READ brightnessLevel WRITE setBrightnessLevel NOTIFY brightnessLevelChanged)
    Q_PROPERTY(LooperPosition::Position looperPosition READ looperPosition WRITE setLooperPosition NOTIFY
                   looperPositionChanged)
    Q_PROPERTY(bool wrapAroundSignalPath READ wrapAroundSignalPath WRITE setWrapAroundSignalPath NOTIFY
                   wrapAroundSignalPathChanged)
    Q_PROPERTY(bool seamlessDelay READ seamlessDelay WRITE setSeamlessDelay NOTIFY seamlessDelayChanged)
    Q_PROPERTY(
        TunerDisplay::Display tunerDisplay READ tunerDisplay WRITE setTunerDisplay NOTIFY tunerDisplayChanged)

public:
    // The manager is not owned and may be null.
    explicit UserPreferencesUiModel(IUserPreferencesManager* manager);

    // The views' 0-100 scale against the device's fraction 0.02-1.0, both rounded half away from zero.
    static float levelToFraction(int level);
    static int fractionToLevel(float fraction);

    bool enableSwipeToLoadPreset() const { return mEnableSwipeToLoadPreset; }
    bool retainGlobalEQ() const { return mRetainGlobalEQ; }
    bool brightnessAuto() const { return mBrightnessAuto; }
    int brightnessLevel() const;
    LooperPosition::Position looperPosition() const { return mLooperPosition; }
    bool wrapAroundSignalPath() const { return mWrapAroundSignalPath; }
    bool seamlessDelay() const { return mSeamlessDelay; }
    TunerDisplay::Display tunerDisplay() const { return mTunerDisplay; }

    void setEnableSwipeToLoadPreset(bool enabled);
    void setRetainGlobalEQ(bool retain);
    void setBrightnessAuto(bool automatic);
    void setBrightnessLevel(int level);
    void setLooperPosition(LooperPosition::Position position);
    void setWrapAroundSignalPath(bool enabled);
    void setSeamlessDelay(bool enabled);
    void setTunerDisplay(TunerDisplay::Display display);

public slots:
    // The brightness of a device that went is no longer known: it reads as unknown (below 0) until the next
    // device reports its own.
    void onDeviceConnectedChanged(bool connected);

signals:
    void enableSwipeToLoadPresetChanged(bool enabled);
    // The device refused to change `setting` (the name of the property the views wrote): a watch waiting
    // for it ends at once.
    void changeRefused(const QString& setting);
    void retainGlobalEQChanged(bool retain);
    void brightnessAutoChanged(bool automatic);
    void brightnessLevelChanged(int level);
    void looperPositionChanged(LooperPosition::Position position);
    void wrapAroundSignalPathChanged(bool enabled);
    void seamlessDelayChanged(bool enabled);
    void tunerDisplayChanged(TunerDisplay::Display display);

private:
    IUserPreferencesManager* mManager;
    bool mEnableSwipeToLoadPreset = true;
    bool mWrapAroundSignalPath = false;
    bool mRetainGlobalEQ = false;
    bool mBrightnessAuto = false;
    float mBrightness = 0.0f;
    LooperPosition::Position mLooperPosition = LooperPosition::InstrumentPre;
    bool mSeamlessDelay = false;
    TunerDisplay::Display mTunerDisplay = TunerDisplay::Needle;
};
