/*
 * Builds the messages of the settings group: single settings, requests for a value or a group of
 * values, and the responses to them. Each method starts from newEnvelope(), walks through
 * mutable_settingsmessage() to one submessage, fills it and returns the envelope, which the caller
 * then owns. Enumerators pass through number() on the way. The group responses instead fill a
 * larger submessage with one nested entry for each setting. No method sends anything, keeps state
 * or checks a value, and newEnvelope() has to return a non-null message because its result is used
 * at once.
 */
#include "Shared/MessageHelpers/SettingsMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

#include <type_traits>
#include <utility>

namespace zorv {

namespace {

// The number an enumerator travels as.
template <typename Enum>
uint32_t number(Enum value)
{
    // Stops the build for an enum whose underlying type isn't exactly uint32_t, so the cast below
    // can't narrow or change a sign. An enum class declared without a type has int underneath and
    // is refused here, so a new settings enum has to name uint32_t itself.
    static_assert(std::is_same_v<std::underlying_type_t<Enum>, uint32_t>);
    // The numeric value goes out unchanged, so an enumerator equal to 3 travels as 3. Renumbering
    // an enumerator therefore changes what the other side receives, and a value that matches no
    // enumerator isn't caught.
    return static_cast<uint32_t>(value);
}

} // namespace

// A request has no parameter, so its kind is told only by which submessage is filled.
// getCurrentFwResponse builds the matching answer.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getCurrentFwRequest()
{
    auto envelope = newEnvelope();
    // The mutable_ accessors create the nested messages when they are absent and mark them as
    // present, so no separate allocation is needed. The true is a fixed filler and carries no
    // setting.
    envelope->mutable_settingsmessage()->mutable_currentfwrequest()->set_dummy(true);
    return envelope;
}

// The version text is copied as it stands, with no check of its format. An empty string still
// produces a response, because the submessage is created before the text is set.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getCurrentFwResponse(const std::string& version)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_currentfwresponse()->set_data(version);
    return envelope;
}

// Passing false is as meaningful as passing true: reaching the submessage through its mutable_
// accessor already makes it present, so switching the option off yields a complete message and not
// an empty one.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getRetainGlobalEq(bool retainGlobalEq)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_retainglobaleq()->set_value(retainGlobalEq);
    return envelope;
}

// The level is stored as the float it arrives as. No range is enforced here, so clamping or
// rejecting a value such as NaN has to happen before the call.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getDisplayBrightnessLevel(float level)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_displaybrightnesslevel()->set_value(level);
    return envelope;
}

// Carries only the automatic flag. A change of both the flag and the level takes two messages,
// this one and getDisplayBrightnessLevel; getUserPreferencesResponse is where the two travel
// together.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getDisplayBrightnessAuto(bool displayBrightnessAuto)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_displaybrightnessauto()->set_value(displayBrightnessAuto);
    return envelope;
}

// The submessage holds a plain number, so the receiver must use the same numbering of
// LooperPosition to read it back.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getLooperPosition(GlobalSettings::LooperPosition looperPosition)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_looperposition()->set_value(number(looperPosition));
    return envelope;
}

// Sets this one preference and leaves the others out, so a receiver can't read their current
// values from the message.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getShowSavePrompt(bool showSavePrompt)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_showsaveprompt()->set_value(showSavePrompt);
    return envelope;
}

// Preset and effects layouts have separate parameter types and separate submessages, so changing
// one says nothing about the other.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getPresetFootswitchModeLayout(
    GlobalSettings::PresetFootswitchModeLayout presetFootswitchModeLayout)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_presetfootswitchmodelayout()->set_value(
        number(presetFootswitchModeLayout));
    return envelope;
}

// Counterpart of getPresetFootswitchModeLayout for the effects mode; the submessage that is
// filled, not the number, tells the receiver which layout is meant.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getEffectsFootswitchModeLayout(
    GlobalSettings::EffectsFootswitchModeLayout effectsFootswitchModeLayout)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_effectsfootswitchmodelayout()->set_value(
        number(effectsFootswitchModeLayout));
    return envelope;
}

// The same submessage name appears in getFootswitchSettingsResponse, there nested in the group. A
// change to how this setting is encoded has to be made in both places.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getFootswitchLeds(GlobalSettings::FootswitchLeds footswitchLeds)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_footswitchleds()->set_value(number(footswitchLeds));
    return envelope;
}

// Carries the mode without a tempo. The tempo goes separately through getTapTempoBpm, so changing
// both takes two messages.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getTapTempoMode(GlobalSettings::TapTempoMode tapTempoMode)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_taptempomode()->set_value(number(tapTempoMode));
    return envelope;
}

// Besides the tempo this message has an originator id, as the two input gain messages do. The
// caller supplies both, and neither is checked.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getTapTempoBpm(float bpm, int originatorId)
{
    auto envelope = newEnvelope();
    // The pointer is kept so that both values land in the same submessage. It belongs to the
    // envelope and must not be deleted; it stays valid when the envelope is returned, since moving
    // a unique_ptr doesn't move the message it owns.
    auto* leaf = envelope->mutable_settingsmessage()->mutable_taptempobpm();
    leaf->set_value(bpm);
    // The cast wraps a negative id instead of rejecting it: -1 becomes 4294967295. A receiver that
    // compares ids has to compare the unsigned form.
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

// Independent of getFootswitchLeds: each has its own enum parameter and its own submessage, so
// neither call implies the other.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getTapLed(GlobalSettings::TapLed tapLed)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_tapled()->set_value(number(tapLed));
    return envelope;
}

// A plain flag, sent without an originator id, although the gain messages for the other inputs
// carry one.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getInstrumentInputPadActive(bool instrumentInputPadActive)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_instrumentinputpadactive()->set_value(
        instrumentInputPadActive);
    return envelope;
}

// The gain is signed and goes to the setter without an explicit cast, while the id is cast to
// unsigned. No limit is applied to the gain, so its valid range has to be kept by the caller.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getMicInputGain(int gain, int originatorId)
{
    auto envelope = newEnvelope();
    // One submessage receives both fields; a second message for the id would leave the receiver
    // unable to pair it with the gain.
    auto* leaf = envelope->mutable_settingsmessage()->mutable_micinputgain();
    leaf->set_value(gain);
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

// Same shape as getMicInputGain but a different submessage. Both take two ints in the order gain,
// then id, so reversed arguments compile and would send the id as the gain: (10, 2) means gain 10
// from originator 2.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getLineInputGain(int gain, int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_settingsmessage()->mutable_lineinputgain();
    leaf->set_value(gain);
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

// Only records the wanted state in a message; no hardware is switched by this call.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getPlus45PhantomPower(bool plus45PhantomPower)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_plus45phantompower()->set_value(plus45PhantomPower);
    return envelope;
}

// Loop 3 and loop 4 each have a parameter type and a submessage of their own. The loop is
// identified by the submessage, as the number holds only the level.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getLoop3Level(GlobalSettings::Loop3Level loop3Level)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_loop3level()->set_value(number(loop3Level));
    return envelope;
}

// Has to fill the loop4level submessage; with the loop 3 accessor the code would still compile,
// because both setters receive a uint32_t from number().
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getLoop4Level(GlobalSettings::Loop4Level loop4Level)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_loop4level()->set_value(number(loop4Level));
    return envelope;
}

// Sends the level of outputs 1 alone. What getOutputs1 carries is a separate setting, so updating
// both takes two messages.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getOutputs1Level(GlobalSettings::Outputs1Level outputs1Level)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_outputs1level()->set_value(number(outputs1Level));
    return envelope;
}

// Pairs with getOutputs1Level but uses another submessage. The names differ by one word only,
// which makes the accessors easy to confuse when editing.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getOutputs1(GlobalSettings::Outputs1 outputs1)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_outputs1()->set_value(number(outputs1));
    return envelope;
}

// Mirrors getOutputs1Level for the second pair; there is no field naming the output, since the
// choice of submessage does that.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getOutputs2Level(GlobalSettings::Outputs2Level outputs2Level)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_outputs2level()->set_value(number(outputs2Level));
    return envelope;
}

// Mirrors getOutputs1. All four output settings are sent together by getOutputSettingsResponse.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getOutputs2(GlobalSettings::Outputs2 outputs2)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_outputs2()->set_value(number(outputs2));
    return envelope;
}

// One value with no expression input number beside it, unlike the polarity settings, which have a
// method for each input.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getExpressionGlobalVolume(
    GlobalSettings::ExpressionGlobalVolume expressionGlobalVolume)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_expressionglobalvolume()->set_value(
        number(expressionGlobalVolume));
    return envelope;
}

// The input number is part of the message kind and not a field, so supporting another expression
// input would need another submessage and another method.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getExpression1Polarity(GlobalSettings::Expression1Polarity expression1Polarity)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_expression1polarity()->set_value(
        number(expression1Polarity));
    return envelope;
}

// The accessor must name input 2 here. number() erases the enum type, so the compiler wouldn't
// notice the value being written to the submessage of input 1.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getExpression2Polarity(GlobalSettings::Expression2Polarity expression2Polarity)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_expression2polarity()->set_value(
        number(expression2Polarity));
    return envelope;
}

// Sent apart from the two polarity settings; getExpressionControlSettingsResponse collects all
// three with the remaining settings of that group.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getExpressionToeSwitch(GlobalSettings::ExpressionToeSwitch expressionToeSwitch)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_expressiontoeswitch()->set_value(
        number(expressionToeSwitch));
    return envelope;
}

// Follows the scheme of the expression polarities, with one submessage for each control.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getAmpControl1Polarity(GlobalSettings::AmpControl1Polarity ampControl1Polarity)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_ampcontrol1polarity()->set_value(
        number(ampControl1Polarity));
    return envelope;
}

// Second amp control; a change to the way a polarity is encoded has to be repeated here, in its
// sibling and in the group response.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getAmpControl2Polarity(GlobalSettings::AmpControl2Polarity ampControl2Polarity)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_ampcontrol2polarity()->set_value(
        number(ampControl2Polarity));
    return envelope;
}

// Together with getSampleRate this makes up the pair that getUsbSettingsResponse reports in one
// message.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getReampModeActive(bool reampModeActive)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_reampmodeactive()->set_value(reampModeActive);
    return envelope;
}

// The number sent is the enumerator's value and shouldn't be taken for a rate in hertz; reading it
// needs the SampleRate numbering.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getSampleRate(GlobalSettings::SampleRate sampleRate)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_samplerate()->set_value(number(sampleRate));
    return envelope;
}

// Covers a choice expressed as one enum value, so no combination of separate flags can be sent.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiOutThruMerge(GlobalSettings::MidiOutThruMerge midiOutThruMerge)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midioutthrumerge()->set_value(number(midiOutThruMerge));
    return envelope;
}

// The same enum serves as the index in getSetMidiChannelName. Renumbering it would therefore
// change both the channel selection and which name is edited.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiReceiveChannel(GlobalSettings::MidiReceiveChannel midiReceiveChannel)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midireceivechannel()->set_value(number(midiReceiveChannel));
    return envelope;
}

// Takes the general MidiOptions type, which three more MIDI settings share. The compiler can't
// catch a value meant for one of them being passed to another, so the method chosen decides what
// is changed.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiSendClock(GlobalSettings::MidiOptions midiSendClock)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midisendclock()->set_value(number(midiSendClock));
    return envelope;
}

// Uses its own enum, not the MidiOptions of getMidiSendClock, so the receiving and sending clock
// settings needn't have the same set of choices.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiReceiveClock(GlobalSettings::MidiReceiveClock midiReceiveClock)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midireceiveclock()->set_value(number(midiReceiveClock));
    return envelope;
}

// The sending side covers preset and control changes with one value, while the receiving side
// splits them between getMidiReceivePresetChange and getMidiReceiveControlChange.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiSendPresetControlChange(GlobalSettings::MidiOptions midiSendPresetControlChange)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midisendpresetcontrolchange()->set_value(
        number(midiSendPresetControlChange));
    return envelope;
}

// Affects preset changes only; to alter the handling of control changes as well, a second message
// is needed.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiReceivePresetChange(GlobalSettings::MidiOptions midiReceivePresetChange)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midireceivepresetchange()->set_value(
        number(midiReceivePresetChange));
    return envelope;
}

// Differs from getMidiReceivePresetChange only in the accessor, with the same parameter type, so a
// copied body with the wrong accessor would compile.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiReceiveControlChange(GlobalSettings::MidiOptions midiReceiveControlChange)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midireceivecontrolchange()->set_value(
        number(midiReceiveControlChange));
    return envelope;
}

// Carries the selected mapping as a number, without the contents of the mapping.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getMidiMapping(GlobalSettings::MidiMapping midiMapping)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midimapping()->set_value(number(midiMapping));
    return envelope;
}

// The on/off state travels alone. A full answer to getWifiSettingsRequest has its own submessage,
// built by getWifiSettingsResponse.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getWifiEnabled(bool wifiEnabled)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_wifienabled()->set_value(wifiEnabled);
    return envelope;
}

// Changes the enabled state and leaves out the device name, which getBluetoothDeviceName sends
// separately.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothEnabled(bool bluetoothEnabled)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_bluetoothenabled()->set_value(bluetoothEnabled);
    return envelope;
}

// The name is taken by value so that a caller can give its string away with std::move; a caller
// that passes an ordinary variable keeps its own copy. Length and content aren't checked.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothDeviceName(std::string deviceName)
{
    auto envelope = newEnvelope();
    // After the move the parameter must not be read again for its text, as its content is
    // unspecified.
    envelope->mutable_settingsmessage()->mutable_bluetoothdevicename()->set_value(std::move(deviceName));
    return envelope;
}

// Asks for all pairings to be dropped at once: there is no field to pick a single device.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothUnpairAllRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_bluetoothunpairallrequest()->set_dummy(true);
    return envelope;
}

// The flag is named for the request and not for a result, so true shouldn't be read as proof that
// unpairing has finished.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothUnpairAllResponse(bool isRequested)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_bluetoothunpairallresponse()->set_isrequested(isRequested);
    return envelope;
}

// Starts the group requests. Each one asks for a whole set of settings in one exchange, and its
// answer comes from the method with the same name ending in Response.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getUserPreferencesRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_userpreferencesrequest()->set_dummy(true);
    return envelope;
}

// The answer, getFootswitchSettingsResponse, also includes the tap tempo settings, so they need no
// request of their own.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getFootswitchSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_footswitchsettingsrequest()->set_dummy(true);
    return envelope;
}

// Answered by getInputSettingsResponse, which covers the instrument pad, both gains, the two loop
// levels and phantom power.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getInputSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_inputsettingsrequest()->set_dummy(true);
    return envelope;
}

// Has no way to ask for just one output; the answer holds both outputs with their levels.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getOutputSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_outputsettingsrequest()->set_dummy(true);
    return envelope;
}

// The group behind this request includes the amp control polarities as well as the expression
// settings, though the name mentions only the latter.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getExpressionControlSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_expressioncontrolsettingsrequest()->set_dummy(true);
    return envelope;
}

// Answered by the reamp flag and the sample rate together.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getUsbSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_usbsettingsrequest()->set_dummy(true);
    return envelope;
}

// The answer is the one group response that also carries a list, the channel names.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getMidiSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_midisettingsrequest()->set_dummy(true);
    return envelope;
}

// Answered by getWifiSettingsResponse, which holds the enabled flag and no network details.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getWifiSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_wifisettingsrequest()->set_dummy(true);
    return envelope;
}

// The answer combines the device name and the enabled flag, which are otherwise set through two
// separate messages.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_bluetoothsettingsrequest()->set_dummy(true);
    return envelope;
}

// Although the parameter is a const reference, number() takes its argument by value and so deduces
// the plain SettingsError type. The check of the underlying type applies to error codes as it does
// to settings, and only the code travels, with no text.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getSettingsErrorMessage(const SettingsError& error)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_settingserror()->set_error(number(error));
    return envelope;
}

// Building the message has no effect by itself. It holds no confirmation field either, so any
// question to the user has to come before it is sent.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getFactoryResetRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_factoryresetrequest()->set_dummy(true);
    return envelope;
}

// The method name has an extra word that the submessage lacks: the field filled is
// factoryresetresponse, the partner of the one in getFactoryResetRequest.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getFactoryResetRequestResponse(bool isRequested)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_factoryresetresponse()->set_isrequested(isRequested);
    return envelope;
}

// Asks for the tempo alone, a lighter exchange than the whole footswitch group, which also
// contains it.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getCurrentBPMRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_currentbpmrequest()->set_dummy(true);
    return envelope;
}

// The value sits in a field called bpm, not value, and has no originator id. It is therefore a
// different message from getTapTempoBpm even when both carry the same tempo.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getCurrentBPMResponse(float bpm)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_currentbpmresponse()->set_bpm(bpm);
    return envelope;
}

// The PIN travels as an integer, so leading zeros are lost: 001234 is sent as 1234. Whoever
// displays it has to pad it again to the expected width.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothPairRequest(uint32_t pin)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_bluetoothpairrequest()->set_pin(pin);
    return envelope;
}

// Carries the yes or no without repeating the PIN, so the message alone doesn't tell which pairing
// request it answers. False is a real answer, not a missing one.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothPinConfirmation(bool confirmation)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_bluetoothpinconfirmation()->set_confirmation(confirmation);
    return envelope;
}

// The reading is passed on as a raw float, without scaling, smoothing or a unit, so the sender and
// the receiver must agree on its range.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getLightSensorUpdate(float lightSensorValue)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_lightsensorupdate()->set_lightsensorvalue(lightSensorValue);
    return envelope;
}

// Reported back by getInternalSettingsResponse, not by the user preferences group.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getInSignalChainView(bool inSignalChainView)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_insignalchainview()->set_value(inSignalChainView);
    return envelope;
}

// Asks for a group of two flags, the signal chain view and the display of favourite block presets.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getInternalSettingsRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_internalsettingsrequest()->set_dummy(true);
    return envelope;
}

// First of four methods that share one colour enum. The submessage alone distinguishes active from
// inactive and the preset colours from the others.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getDefaultFootswitchColorActive(
    GlobalSettings::DefaultFootswitchColorActive defaultFootswitchColorActive)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_defaultfootswitchcoloractive()->set_value(
        number(defaultFootswitchColorActive));
    return envelope;
}

// The parameter type has Active in its name, yet the value is the inactive colour; both states
// draw on the same list of colours.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getDefaultFootswitchColorInactive(
    GlobalSettings::DefaultFootswitchColorActive defaultFootswitchColorInactive)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_defaultfootswitchcolorinactive()->set_value(
        number(defaultFootswitchColorInactive));
    return envelope;
}

// A query about the present state of the card; the reply is built by getIsSdCardMountedResponse.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getIsSdCardMountedRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_issdcardmountedrequest()->set_dummy(true);
    return envelope;
}

// False means that the card was reported as not mounted, which differs from getting no reply at
// all.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getIsSdCardMountedResponse(bool isMounted)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_issdcardmountedresponse()->set_ismounted(isMounted);
    return envelope;
}

// The number goes into a field named modelayoutenum, not value. The parameter type is ModeLayout,
// separate from the preset, effects and songs layout settings above and below.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getModeLayoutChanged(GlobalSettings::ModeLayout modeLayout)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_modelayoutchanged()->set_modelayoutenum(number(modeLayout));
    return envelope;
}

// Belongs to the footswitch group, where getFootswitchSettingsResponse takes the same setting
// under the shorter name songsLayout.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getSongsFootswitchModeLayoutAuto(
    GlobalSettings::SongsFootswitchModeLayoutAuto songsFootswitchModeLayoutAuto)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_songsfootswitchmodelayoutauto()->set_value(
        number(songsFootswitchModeLayoutAuto));
    return envelope;
}

// Sends the active preset colour, though neither the method nor the submessage says so; the
// inactive one has its own method further down.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getDefaultPresetFootswitchColor(
    GlobalSettings::DefaultFootswitchColorActive defaultPresetFootswitchColor)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_defaultpresetfootswitchcolor()->set_value(
        number(defaultPresetFootswitchColor));
    return envelope;
}

// Only the display choice is sent, and no label text goes with it.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getSongsLabelDisplay(GlobalSettings::SongsLabelDisplay songsLabelDisplay)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_songslabeldisplay()->set_value(number(songsLabelDisplay));
    return envelope;
}

// Individual form of a flag that getUserPreferencesResponse also reports; both write the same kind
// of nested value.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getWrapAroundSignalChain(bool wrapAroundSignalChain)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_wraparoundsignalchain()->set_value(wrapAroundSignalChain);
    return envelope;
}

// An enum and not a flag, so more behaviours can be added without changing the shape of the
// message, as long as the existing numbers stay the same.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getSceneChangeBehavior(GlobalSettings::SceneChangeBehavior sceneChangeBehavior)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_scenechangebehavior()->set_value(
        number(sceneChangeBehavior));
    return envelope;
}

// Renames one channel. The index has to go with the name because only one entry is sent, whereas
// getMidiSettingsResponse sends the full list and lets the position identify the channel.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getSetMidiChannelName(GlobalSettings::MidiReceiveChannel index,
                                             const std::string& channelName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_settingsmessage()->mutable_setmidichannelname();
    leaf->set_index(number(index));
    // An empty name is passed on like any other. Whether it clears the name is up to the receiver.
    leaf->set_channelname(channelName);
    return envelope;
}

// Hardware and mobile have separate flags. Turning the gesture off in both places takes this
// message and getSwipeToLoadPresetMobile.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getSwipeToLoadPresetHardware(bool swipeToLoadPresetHardware)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_swipetoloadpresethardware()->set_value(
        swipeToLoadPresetHardware);
    return envelope;
}

// Same parameter type as the hardware version, so calling the wrong one compiles and changes the
// setting for the other kind of device.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getSwipeToLoadPresetMobile(bool swipeToLoadPresetMobile)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_swipetoloadpresetmobile()->set_value(
        swipeToLoadPresetMobile);
    return envelope;
}

// Changes the flag alone; its current state comes back with the user preferences group.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getSeamlessDelay(bool seamlessDelay)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_seamlessdelay()->set_value(seamlessDelay);
    return envelope;
}

// Despite the reversed word order this is an ordinary request without parameters, answered by
// getProductIdResponse.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getRequestProductId()
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_requestproductid()->set_dummy(true);
    return envelope;
}

// The product is identified by its enum number, so a new product needs a new number; reusing an
// old one would make two products look the same to the receiver.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getProductIdResponse(GlobalSettings::ProductId productId)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_productidresponse()->set_productid(number(productId));
    return envelope;
}

// Completes the four colour methods. All four values come back in one message through
// getFootswitchSettingsResponse.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getDefaultPresetFootswitchColorInactive(
    GlobalSettings::DefaultFootswitchColorActive defaultPresetFootswitchColorInactive)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_defaultpresetfootswitchcolorinactive()->set_value(
        number(defaultPresetFootswitchColorInactive));
    return envelope;
}

// The submessage is called settunerdisplay, and the user preferences response uses that same name
// when it merely reports the value.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getSetTunerDisplay(GlobalSettings::TunerDisplay tunerDisplay)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_settunerdisplay()->set_value(number(tunerDisplay));
    return envelope;
}

// Separate from the choice of tuner display, so either can be changed without resending the other.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getCloseTunerOnPresetLoad(bool closeTunerOnPresetLoad)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_closetuneronpresetload()->set_value(closeTunerOnPresetLoad);
    return envelope;
}

// Grouped with the internal settings when read back, next to the signal chain view flag.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getShowFavoriteBlockPresets(bool showFavoriteBlockPresets)
{
    auto envelope = newEnvelope();
    envelope->mutable_settingsmessage()->mutable_showfavoriteblockpresets()->set_value(
        showFavoriteBlockPresets);
    return envelope;
}

// Six bools follow one another after looperPosition, so arguments in the wrong order compile
// without a word. Check each call against this signature, since the order here isn't that of the
// methods above. Every setting must be given; there is no way to mark one as unknown.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getUserPreferencesResponse(
    bool displayBrightnessAuto, float displayBrightnessLevel, GlobalSettings::LooperPosition looperPosition,
    bool retainGlobalEq, bool showSavePrompt, bool wrapAroundSignalChain, bool swipeToLoadPresetHardware,
    bool swipeToLoadPresetMobile, bool seamlessDelay, GlobalSettings::TunerDisplay tunerDisplay,
    bool closeTunerOnPresetLoad)
{
    auto envelope = newEnvelope();
    // Borrowed pointer into the envelope, used to fill one submessage several times without
    // walking down from the top again.
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_userpreferencesresponse();
    // Each setting is a nested message with its own value, not a bare field. Going through the
    // mutable_ accessor makes it present even when the value is false or 0, so a receiver can tell
    // an option that is off from one that was left out.
    snapshot->mutable_displaybrightnessauto()->set_value(displayBrightnessAuto);
    snapshot->mutable_displaybrightnesslevel()->set_value(displayBrightnessLevel);
    snapshot->mutable_looperposition()->set_value(number(looperPosition));
    snapshot->mutable_retainglobaleq()->set_value(retainGlobalEq);
    snapshot->mutable_showsaveprompt()->set_value(showSavePrompt);
    snapshot->mutable_wraparoundsignalchain()->set_value(wrapAroundSignalChain);
    snapshot->mutable_swipetoloadpresethardware()->set_value(swipeToLoadPresetHardware);
    snapshot->mutable_swipetoloadpresetmobile()->set_value(swipeToLoadPresetMobile);
    snapshot->mutable_seamlessdelay()->set_value(seamlessDelay);
    snapshot->mutable_settunerdisplay()->set_value(number(tunerDisplay));
    snapshot->mutable_closetuneronpresetload()->set_value(closeTunerOnPresetLoad);
    return envelope;
}

// The first four parameters have the same colour type, in the order active, inactive, preset
// active, preset inactive. Swapping two of them compiles and swaps the colours, so call sites need
// care. Parameters and assignments follow the same order, which makes the two easy to compare.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getFootswitchSettingsResponse(
    GlobalSettings::DefaultFootswitchColorActive activeColor,
    GlobalSettings::DefaultFootswitchColorActive inactiveColor,
    GlobalSettings::DefaultFootswitchColorActive presetColor,
    GlobalSettings::DefaultFootswitchColorActive inactivePresetColor,
    GlobalSettings::EffectsFootswitchModeLayout effectsLayout, GlobalSettings::FootswitchLeds footswitchLeds,
    GlobalSettings::PresetFootswitchModeLayout presetLayout,
    GlobalSettings::SceneChangeBehavior sceneChangeBehavior,
    GlobalSettings::SongsFootswitchModeLayoutAuto songsLayout,
    GlobalSettings::SongsLabelDisplay songsLabelDisplay, GlobalSettings::TapLed tapLed, float tapTempoBpm,
    GlobalSettings::TapTempoMode tapTempoMode)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_footswitchsettingsresponse();
    snapshot->mutable_defaultfootswitchcoloractive()->set_value(number(activeColor));
    snapshot->mutable_defaultfootswitchcolorinactive()->set_value(number(inactiveColor));
    snapshot->mutable_defaultpresetfootswitchcolor()->set_value(number(presetColor));
    snapshot->mutable_defaultpresetfootswitchcolorinactive()->set_value(number(inactivePresetColor));
    snapshot->mutable_effectsfootswitchmodelayout()->set_value(number(effectsLayout));
    snapshot->mutable_footswitchleds()->set_value(number(footswitchLeds));
    snapshot->mutable_presetfootswitchmodelayout()->set_value(number(presetLayout));
    snapshot->mutable_scenechangebehavior()->set_value(number(sceneChangeBehavior));
    snapshot->mutable_songsfootswitchmodelayoutauto()->set_value(number(songsLayout));
    snapshot->mutable_songslabeldisplay()->set_value(number(songsLabelDisplay));
    snapshot->mutable_tapled()->set_value(number(tapLed));
    // Only the tempo is written. This is a report of the current state, so no originator id is
    // supplied, in contrast to getTapTempoBpm.
    snapshot->mutable_taptempobpm()->set_value(tapTempoBpm);
    snapshot->mutable_taptempomode()->set_value(number(tapTempoMode));
    return envelope;
}

// The two gains are both int and stand apart in the list, the line gain second and the microphone
// gain fifth. Mixing them up isn't a type error.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getInputSettingsResponse(
    bool instrumentInputPadActive, int lineInputGain, GlobalSettings::Loop3Level loop3Level,
    GlobalSettings::Loop4Level loop4Level, int micInputGain, bool plus45PhantomPower)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_inputsettingsresponse();
    snapshot->mutable_instrumentinputpadactive()->set_value(instrumentInputPadActive);
    // As with the microphone gain below, the value is passed on signed and unlimited, and no
    // originator id is set in this group.
    snapshot->mutable_lineinputgain()->set_value(lineInputGain);
    snapshot->mutable_loop3level()->set_value(number(loop3Level));
    snapshot->mutable_loop4level()->set_value(number(loop4Level));
    snapshot->mutable_micinputgain()->set_value(micInputGain);
    snapshot->mutable_plus45phantompower()->set_value(plus45PhantomPower);
    return envelope;
}

// Each output is followed by its own level, first for outputs 1 and then for outputs 2. Leaving
// out one assignment below would send a group without that setting, and nothing here would report
// it.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getOutputSettingsResponse(
    GlobalSettings::Outputs1 outputs1, GlobalSettings::Outputs1Level outputs1Level,
    GlobalSettings::Outputs2 outputs2, GlobalSettings::Outputs2Level outputs2Level)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_outputsettingsresponse();
    snapshot->mutable_outputs1()->set_value(number(outputs1));
    snapshot->mutable_outputs1level()->set_value(number(outputs1Level));
    snapshot->mutable_outputs2()->set_value(number(outputs2));
    snapshot->mutable_outputs2level()->set_value(number(outputs2Level));
    return envelope;
}

// The parameters run in the order of the submessage names, with the amp controls before the
// expression inputs. The values are all reduced to uint32_t, so pairing an accessor with the wrong
// parameter would go unnoticed by the compiler.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getExpressionControlSettingsResponse(
    GlobalSettings::AmpControl1Polarity ampControl1Polarity,
    GlobalSettings::AmpControl2Polarity ampControl2Polarity,
    GlobalSettings::Expression1Polarity expression1Polarity,
    GlobalSettings::Expression2Polarity expression2Polarity,
    GlobalSettings::ExpressionGlobalVolume expressionGlobalVolume,
    GlobalSettings::ExpressionToeSwitch expressionToeSwitch)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_expressioncontrolsettingsresponse();
    snapshot->mutable_ampcontrol1polarity()->set_value(number(ampControl1Polarity));
    snapshot->mutable_ampcontrol2polarity()->set_value(number(ampControl2Polarity));
    snapshot->mutable_expression1polarity()->set_value(number(expression1Polarity));
    snapshot->mutable_expression2polarity()->set_value(number(expression2Polarity));
    snapshot->mutable_expressionglobalvolume()->set_value(number(expressionGlobalVolume));
    snapshot->mutable_expressiontoeswitch()->set_value(number(expressionToeSwitch));
    return envelope;
}

// Mixes a flag, stored directly, with an enum, which has to go through number() first.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getUsbSettingsResponse(bool reampModeActive, GlobalSettings::SampleRate sampleRate)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_usbsettingsresponse();
    snapshot->mutable_reampmodeactive()->set_value(reampModeActive);
    snapshot->mutable_samplerate()->set_value(number(sampleRate));
    return envelope;
}

// Four parameters share the MidiOptions type: receive control change, receive preset change, send
// clock, send preset control change. Their order is the only thing that keeps them apart. The name
// array has a fixed size, so a caller can't pass too few or too many entries, though it can leave
// some of them empty.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getMidiSettingsResponse(
    GlobalSettings::MidiMapping midiMapping, GlobalSettings::MidiOutThruMerge midiOutThruMerge,
    GlobalSettings::MidiReceiveChannel midiReceiveChannel, GlobalSettings::MidiReceiveClock midiReceiveClock,
    GlobalSettings::MidiOptions midiReceiveControlChange, GlobalSettings::MidiOptions midiReceivePresetChange,
    GlobalSettings::MidiOptions midiSendClock, GlobalSettings::MidiOptions midiSendPresetControlChange,
    const std::array<std::string, GlobalSettings::NUM_MIDI_CHANNELS>& channelNames)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_midisettingsresponse();
    snapshot->mutable_midimapping()->set_value(number(midiMapping));
    snapshot->mutable_midioutthrumerge()->set_value(number(midiOutThruMerge));
    snapshot->mutable_midireceivechannel()->set_value(number(midiReceiveChannel));
    snapshot->mutable_midireceiveclock()->set_value(number(midiReceiveClock));
    snapshot->mutable_midireceivecontrolchange()->set_value(number(midiReceiveControlChange));
    snapshot->mutable_midireceivepresetchange()->set_value(number(midiReceivePresetChange));
    snapshot->mutable_midisendclock()->set_value(number(midiSendClock));
    snapshot->mutable_midisendpresetcontrolchange()->set_value(number(midiSendPresetControlChange));
    // Entry i names channel number i, so every name is sent, empty ones included, in array order.
    auto* names = snapshot->mutable_midichannelnames();
    // add_value appends, so the position in the message follows the loop. With the names A, empty
    // and B the entries are 0, 1 and 2; skipping the empty one would move B from 2 to 1 and give
    // its name to another channel.
    for (const auto& name : channelNames) {
        names->add_value(name);
    }
    return envelope;
}

// Keeps the nested group form although there is only one setting, so the result isn't
// interchangeable with getWifiEnabled, which fills a different submessage with the same flag.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getWifiSettingsResponse(bool wifiEnabled)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_wifisettingsresponse();
    snapshot->mutable_wifienabled()->set_value(wifiEnabled);
    return envelope;
}

// Takes the name by value for the same reason as getBluetoothDeviceName, sparing a copy when the
// caller passes a temporary or moves its string in.
std::unique_ptr<QuarneMessageZQV> SettingsMessageHelper::getBluetoothSettingsResponse(std::string deviceName,
                                                                                      bool bluetoothEnabled)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_bluetoothsettingsresponse();
    // The text is handed over to the message here, so any later use of the name in this method
    // would have to come before this line.
    snapshot->mutable_bluetoothdevicename()->set_value(std::move(deviceName));
    snapshot->mutable_bluetoothenabled()->set_value(bluetoothEnabled);
    return envelope;
}

// Both parameters are bool, so their order matters: the signal chain view comes first. For
// example, (true, false) reports that view as active and the favourites as hidden.
std::unique_ptr<QuarneMessageZQV>
SettingsMessageHelper::getInternalSettingsResponse(bool inSignalChainView, bool showFavoriteBlockPresets)
{
    auto envelope = newEnvelope();
    auto* snapshot = envelope->mutable_settingsmessage()->mutable_internalsettingsresponse();
    snapshot->mutable_insignalchainview()->set_value(inSignalChainView);
    snapshot->mutable_showfavoriteblockpresets()->set_value(showFavoriteBlockPresets);
    return envelope;
}

} // namespace zorv
