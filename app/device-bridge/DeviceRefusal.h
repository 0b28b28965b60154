/*
 * Gives the device's many failure signals one common form and lets a model learn which of its own
 * settings a refusal touches. One macro list pairs each facade with a failure signal, and the enum
 * is generated from the signal names, so a refusal is a plain value. That value goes through
 * IDeviceRefusals to a callback in the context object's thread. There forwardRefusals looks it up
 * in a table supplied by the model and reports the setting names beside it. The names used by the
 * views thus stay apart from the names of the device's signals.
 */
#pragma once

#include <QMetaObject>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The failure reports of the device's mixer, settings, songs and setlists, and of its preset's template, that
// refuse a change the application asked for, each as the facade of zorv::CalvexVexa and the failure signal
// that carries it. The device names only the command it refused, never its target or its value.
#define ZQ_DEVICE_REFUSALS(X)                                                                                \
    X(mMixerInterface, clearMutesFailed)                                                                     \
    X(mMixerInterface, clearSolosFailed)                                                                     \
    X(mMixerInterface, resetChannelClippingFailed)                                                           \
    X(mMixerInterface, setChannelFaderLevelFailed)                                                           \
    X(mMixerInterface, setChannelGlobalEqStateFailed)                                                        \
    X(mMixerInterface, setChannelMonoMixdownFailed)                                                          \
    X(mMixerInterface, setChannelMuteStateFailed)                                                            \
    X(mMixerInterface, setChannelSoloStateFailed)                                                            \
    X(mMixerInterface, setChannelSourceStateFailed)                                                          \
    X(mMixerInterface, setGlobalEqBandLevelFailed)                                                           \
    X(mMixerInterface, setGlobalEqOverallGainFailed)                                                         \
    X(mMixerInterface, setReampModeFailed)                                                                   \
    X(mMixerInterface, setChannelPreEnabledFailed)                                                           \
    X(mSettingsInterface, setRetainGlobalEqFailed)                                                           \
    X(mSettingsInterface, setDisplayBrightnessAutoFailed)                                                    \
    X(mSettingsInterface, setDisplayBrightnessLevelFailed)                                                   \
    X(mSettingsInterface, setLooperPositionFailed)                                                           \
    X(mSettingsInterface, setInstrumentInputPadActiveFailed)                                                 \
    X(mSettingsInterface, setMicInputGainFailed)                                                             \
    X(mSettingsInterface, setLineInputGainFailed)                                                            \
    X(mSettingsInterface, setPlus45PhantomPowerFailed)                                                       \
    X(mSettingsInterface, setLoop3LevelFailed)                                                               \
    X(mSettingsInterface, setLoop4LevelFailed)                                                               \
    X(mSettingsInterface, setOutputs1LevelFailed)                                                            \
    X(mSettingsInterface, setOutputs1Failed)                                                                 \
    X(mSettingsInterface, setOutputs2LevelFailed)                                                            \
    X(mSettingsInterface, setOutputs2Failed)                                                                 \
    X(mSettingsInterface, setExpressionGlobalVolumeFailed)                                                   \
    X(mSettingsInterface, setExpression1PolarityFailed)                                                      \
    X(mSettingsInterface, setExpression2PolarityFailed)                                                      \
    X(mSettingsInterface, setExpressionToeSwitchFailed)                                                      \
    X(mSettingsInterface, setAmpControl1PolarityFailed)                                                      \
    X(mSettingsInterface, setAmpControl2PolarityFailed)                                                      \
    X(mSettingsInterface, setReampModeActiveFailed)                                                          \
    X(mSettingsInterface, setSampleRateFailed)                                                               \
    X(mSettingsInterface, setMidiOutThruMergeFailed)                                                         \
    X(mSettingsInterface, setMidiReceiveChannelFailed)                                                       \
    X(mSettingsInterface, setMidiSendClockFailed)                                                            \
    X(mSettingsInterface, setMidiReceiveClockFailed)                                                         \
    X(mSettingsInterface, setMidiSendPresetControlChangeFailed)                                              \
    X(mSettingsInterface, setMidiReceivePresetChangeFailed)                                                  \
    X(mSettingsInterface, setMidiReceiveControlChangeFailed)                                                 \
    X(mSettingsInterface, setMidiChannelNameFailed)                                                          \
    X(mSettingsInterface, setPresetFootswitchModeLayoutFailed)                                               \
    X(mSettingsInterface, setSongsFootswitchModeLayoutAutoFailed)                                            \
    X(mSettingsInterface, setSongsLabelDisplayFailed)                                                        \
    X(mSettingsInterface, setEffectsFootswitchModeLayoutFailed)                                              \
    X(mSettingsInterface, setTapTempoModeFailed)                                                             \
    X(mSettingsInterface, setTapLedFailed)                                                                   \
    X(mSettingsInterface, setSceneBehaviorFailed)                                                            \
    X(mSettingsInterface, setCloseTunerOnPresetLoadFailed)                                                   \
    X(mSettingsInterface, setBluetoothEnabledFailed)                                                         \
    X(mSettingsInterface, setBluetoothDeviceNameFailed)                                                      \
    X(mSettingsInterface, setTapTempoBpmFailed)                                                              \
    X(mSettingsInterface, setFootswitchLedsFailed)                                                           \
    X(mSettingsInterface, setMidiMappingFailed)                                                              \
    X(mSettingsInterface, setWifiEnabledFailed)                                                              \
    X(mSettingsInterface, setDefaultFootswitchColorActiveFailed)                                             \
    X(mSettingsInterface, setDefaultFootswitchColorInactiveFailed)                                           \
    X(mSettingsInterface, setDefaultPresetFootswitchColorFailed)                                             \
    X(mSettingsInterface, setDefaultPresetFootswitchColorInactiveFailed)                                     \
    X(mSettingsInterface, setWrapAroundSignalChainFailed)                                                    \
    X(mSettingsInterface, setSwipeToLoadPresetFailed)                                                        \
    X(mSettingsInterface, setSeamlessDelayFailed)                                                            \
    X(mSettingsInterface, setTunerDisplayFailed)                                                             \
    X(mSongsInterface, addSongFailed)                                                                        \
    X(mSongsInterface, moveSongFailed)                                                                       \
    X(mSongsInterface, removeSongFailed)                                                                     \
    X(mSongsInterface, renameSongFailed)                                                                     \
    X(mSongsInterface, swapSongPresetFailed)                                                                 \
    X(mSongsInterface, clearSongPresetFailed)                                                                \
    X(mSongsInterface, assignSongPresetFailed)                                                               \
    X(mSongsInterface, setSongNotesFailed)                                                                   \
    X(mSongsInterface, setSongBpmFailed)                                                                     \
    X(mSongsInterface, setSongBpmActiveFailed)                                                               \
    X(mSetlistsInterface, addSetlistFailed)                                                                  \
    X(mSetlistsInterface, moveSetlistFailed)                                                                 \
    X(mSetlistsInterface, removeSetlistFailed)                                                               \
    X(mSetlistsInterface, renameSetlistFailed)                                                               \
    X(mSetlistsInterface, addSetlistSongFailed)                                                              \
    X(mSetlistsInterface, moveSetlistSongFailed)                                                             \
    X(mSetlistsInterface, removeSetlistSongFailed)                                                           \
    X(mPresetInterface, switchTemplateFailed)

// One of the refusals above, named as its failure signal is.
enum class DeviceRefusal
{
// Keeps the second argument and drops the facade, so X(mMixerInterface, clearMutesFailed) becomes
// the enumerator clearMutesFailed followed by a comma. The comma after the last entry is allowed
// in an enum. Because the facade is lost, two facades cannot both list a signal of the same name:
// the enumerators would clash and the enum would not compile.
#define ZQ_DEVICE_REFUSAL_NAME(facade, member) member,
    // The values follow the order of the list and count from 0: clearMutesFailed is 0,
    // clearSolosFailed 1, resetChannelClippingFailed 2. Inserting or moving an entry shifts those
    // after it, so refer to a refusal by name and do not store its number. The helper macro is
    // undefined right after use, while ZQ_DEVICE_REFUSALS stays defined and can be expanded again
    // with another X.
    ZQ_DEVICE_REFUSALS(ZQ_DEVICE_REFUSAL_NAME)
#undef ZQ_DEVICE_REFUSAL_NAME
};
// Lets a refusal be held in a QVariant and travel as a queued argument. The macro specialises a Qt
// template, so it has to stand outside any class or other namespace, and after the enum is
// complete.
Q_DECLARE_METATYPE(DeviceRefusal)

// The refusals of the connected device, on the GUI side. The subscription delivers through a queued
// connection in the context object's thread, ends when the context object is destroyed and stays in place
// across disconnections.
class IDeviceRefusals
{
public:
    // The callback is given no filter: it hears whichever refusal arrives and has to pick out its
    // own, as forwardRefusals does. It is taken by value because it is called after this function
    // has returned, so anything it captures by reference or pointer must live as long as the
    // subscription. The returned connection can be passed to QObject::disconnect to end the
    // subscription before the context object goes.
    virtual QMetaObject::Connection callOnDeviceRefused(const QObject* context,
                                                        std::function<void(DeviceRefusal)> callback) = 0;

protected:
    // Protected and not virtual: deleting an implementation through a pointer to this interface
    // does not compile. Whoever holds an IDeviceRefusals therefore only uses it, and the
    // implementation is destroyed through its own type.
    ~IDeviceRefusals() = default;
};

// What a model tells its views of a refusal: which of its settings (the name of the property, or of the
// operation, the views wrote) the device refused to change. One refusal may concern several settings when
// one command of the device sets them all.
using RefusedSettings = std::vector<std::pair<DeviceRefusal, const char*>>;

// Subscribes `context` to the refusals of `source` that `settings` lists; `refused` hears the setting's
// name of each.
inline QMetaObject::Connection forwardRefusals(IDeviceRefusals& source, const QObject* context,
                                               RefusedSettings settings,
                                               std::function<void(const QString&)> refused)
{
    // The table and the callback are moved into the lambda because it runs long after this
    // function has returned. The names in the table are bare pointers and their text is not
    // copied, so it must outlive the subscription, as string literals do. The source is needed for
    // this call alone and is not captured, and the caller may keep or ignore the connection that
    // is returned.
    return source.callOnDeviceRefused(
        context, [settings = std::move(settings), refused = std::move(refused)](DeviceRefusal refusal) {
            // The walk does not stop at the first match, since one refusal may stand in several
            // rows. With the rows (setOutputs1Failed, "left"), (setSampleRateFailed, "rate") and
            // (setOutputs1Failed, "right"), a setOutputs1Failed calls refused twice, first with
            // left and then with right. A row entered twice is likewise reported twice.
            for (const auto& [which, setting] : settings) {
                // A refusal without a row matches nothing and passes in silence, so a model that
                // starts to write a new setting needs a new row here to hear of its failure. An
                // empty table makes a valid subscription that never calls refused.
                if (which == refusal) {
                    // fromLatin1 turns each byte into one character, so the names have to be plain
                    // ASCII, as C++ property names usually are; a letter of two bytes in UTF-8
                    // would come out as two characters. The callback runs inside the loop, so the
                    // names arrive one after another in table order. It is called without a check,
                    // and an empty std::function would throw here.
                    refused(QString::fromLatin1(setting));
                }
            }
        });
}
