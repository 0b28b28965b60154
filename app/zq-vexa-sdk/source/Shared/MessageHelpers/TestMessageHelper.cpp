/*
 * Builds the messages of the test group, each by the same steps: take a fresh envelope, open the
 * test message inside it, open one leaf in that, fill the leaf and return the envelope. The leaf
 * that was opened is what tells the receiver which command, request or answer it holds. Ownership
 * passes to the caller with the returned unique_ptr, while the leaf pointers are only borrowed
 * from the envelope. Arguments are stored without range checks, and the functions keep no state,
 * so they can be called in any order.
 */
#include "Shared/MessageHelpers/TestMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

// The protobuf setter copies the text into the message, so the caller's string may change or go
// away once this returns. An empty string still gives a message with the loopback leaf present.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getLoopbackTest(const std::string& data)
{
    auto envelope = newEnvelope();
    // A protobuf mutable accessor creates the nested message on first use and marks it as present,
    // so this chain both selects the leaf and gives access to it. The pointer belongs to the
    // envelope and must not be deleted.
    auto* leaf = envelope->mutable_testmessage()->mutable_loopbacktest();
    leaf->set_data(data);
    // Returning the local unique_ptr moves it out, so the message itself is not copied and the
    // leaf stays inside it.
    return envelope;
}

// The command has no parameters. Opening the leaf already identifies it, and the dummy field gives
// it some content, as in the other leaves here without real data.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getStartUmsFwUpdateTest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_startumsfwupdatetest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getCpuTemperatureRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_cputemperaturerequest();
    leaf->set_dummy(true);
    return envelope;
}

// The readings travel in a repeated field that keeps the order of the vector, so a reading is
// identified only by its index. For {41.5, 43.0} the leaf holds 41.5 at index 0 and 43.0 at index
// 1.
std::unique_ptr<QuarneMessageZQV>
TestMessageHelper::getCpuTemperatureResponse(std::vector<float> temperatures)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_cputemperatureresponse();
    leaf->set_dummy(true);
    // Appends one element per reading. An empty vector skips the loop, which leaves a response
    // with the dummy flag set and no temperatures, so a reader must take the count from the field
    // and not assume one.
    for (float value : temperatures) {
        leaf->add_temperature(value);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getSystemInfoRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_systeminforequest();
    leaf->set_dummy(true);
    return envelope;
}

// Five strings in a row, then a flag, then three counters. Swapping two neighbours of the same
// type compiles and simply files the value under the wrong field, so compare a call with this
// order when changing it.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getSystemInfoResponse(
    const std::string& systemFwVersion, const std::string& frontPanelFwVersion,
    const std::string& rearPanelFwVersion, const std::string& xmosFwVersion, const std::string& ubootVersion,
    bool rtcHvacStatus, unsigned int startupSeconds, unsigned int serverRestarts, unsigned int clientRestarts)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_systeminforesponse();
    leaf->set_systemfwversion(systemFwVersion);
    leaf->set_frontpanelfwversion(frontPanelFwVersion);
    leaf->set_rearpanelfwversion(rearPanelFwVersion);
    leaf->set_xmosfwversion(xmosFwVersion);
    leaf->set_ubootversion(ubootVersion);
    leaf->set_rtchvacstatus(rtcHvacStatus);
    // The start-up time is stored as whole seconds in an unsigned field, so a fraction is already
    // lost when a caller passes a floating-point value.
    leaf->set_startupseconds(startupSeconds);
    leaf->set_serverrestarts(serverRestarts);
    leaf->set_clientrestarts(clientRestarts);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getMidiLoopbackRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_midiloopbackrequest();
    leaf->set_dummy(true);
    return envelope;
}

// Carries the test result as a number and not as text; the receiver has to map it back with the
// same enum.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getMidiLoopbackResponse(MidiLoopbackStatus statusEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_midiloopbackresponse();
    // A scoped enum doesn't convert to an integer by itself, hence the cast. The enum's underlying
    // type is uint32_t, so the value is unchanged: WrongDataReceived goes out as 3.
    leaf->set_statusenum(static_cast<uint32_t>(statusEnum));
    return envelope;
}

// Shares its field name and its encoding with getMidiOutputChanged. Only the leaf tells a command
// to switch the output from a report that it has switched, so the two must not be exchanged.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getMidiOutputSet(MidiOutputOption outputOption)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_midioutputset();
    // MidiOut is stored as 0 and MidiThru as 1.
    leaf->set_outputoption(static_cast<uint32_t>(outputOption));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getMidiOutputRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_midioutputrequest();
    // This leaf names its flag requestoutput where most of the parameterless messages use dummy,
    // so it can't be folded into a common helper that calls set_dummy.
    leaf->set_requestoutput(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getMidiOutputChanged(MidiOutputOption outputOption)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_midioutputchanged();
    leaf->set_outputoption(static_cast<uint32_t>(outputOption));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelInputRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelinputrequest();
    leaf->set_dummy(true);
    return envelope;
}

// Packs one snapshot of the rear panel into a single leaf: two pedal positions as floats, then
// fifteen flags. The flags are told apart only by their place in the argument list, so a new one
// inserted in the middle shifts the meaning of those after it without a compile error at callers
// that happen to match.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelInputResponse(
    float expPedal1Position, float expPedal2Position, bool expPedal1Sense, bool expPedal2Sense,
    bool headphonesSense, bool fxLoop1ReturnSense, bool fxLoop2ReturnSense, bool fxLoop3ReturnSense,
    bool fxLoop4ReturnSense, bool toeSwitchSense, bool toeSwitchState, bool guitarInputSense, bool auxInSense,
    bool comboQtrInSense, bool comboXlrInSense, bool softwareUpdateButton, bool softwareBootButton)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelinputresponse();
    // The positions are stored as given, with no scaling or clamping, so sender and receiver have
    // to agree on the range.
    leaf->set_exppedal1position(expPedal1Position);
    leaf->set_exppedal2position(expPedal2Position);
    leaf->set_exppedal1sense(expPedal1Sense);
    leaf->set_exppedal2sense(expPedal2Sense);
    leaf->set_headphonessense(headphonesSense);
    leaf->set_fxloop1returnsense(fxLoop1ReturnSense);
    leaf->set_fxloop2returnsense(fxLoop2ReturnSense);
    leaf->set_fxloop3returnsense(fxLoop3ReturnSense);
    leaf->set_fxloop4returnsense(fxLoop4ReturnSense);
    // The toe switch has two separate flags, sense and state, and they sit side by side in the
    // argument list. Neither is derived from the other here, so any combination can be sent.
    leaf->set_toeswitchsense(toeSwitchSense);
    leaf->set_toeswitchstate(toeSwitchState);
    leaf->set_guitarinputsense(guitarInputSense);
    leaf->set_auxinsense(auxInSense);
    leaf->set_comboqtrinsense(comboQtrInSense);
    leaf->set_comboxlrinsense(comboXlrInSense);
    leaf->set_softwareupdatebutton(softwareUpdateButton);
    leaf->set_softwarebootbutton(softwareBootButton);
    return envelope;
}

// Pad, instrument select and phantom power each come as a set, a request and a response. The set
// and response leaves are different types with different field names, here active against
// padisactive, so a reader can't handle both with the same accessor.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelPadSet(bool active)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelpadset();
    leaf->set_active(active);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelPadRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelpadrequest();
    leaf->set_dummy(true);
    return envelope;
}

// Reports the state given by the caller; nothing here remembers what an earlier getRearPanelPadSet
// asked for.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelPadResponse(bool padIsActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelpadresponse();
    leaf->set_padisactive(padIsActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelInstrumentSelSet(bool select)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelinstrumentselset();
    leaf->set_select(select);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelInstrumentSelRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelinstrumentselrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelInstrumentSelResponse(bool selectResponse)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelinstrumentselresponse();
    leaf->set_selectresponse(selectResponse);
    return envelope;
}

// Only builds the command. Nothing is switched until the caller sends the message and the receiver
// acts on it.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelPhantomPowerSet(bool powerOn)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelphantompowerset();
    leaf->set_poweron(powerOn);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelPhantomPowerRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelphantompowerrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelPhantomPowerResponse(bool powerIsOn)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelphantompowerresponse();
    leaf->set_powerison(powerIsOn);
    return envelope;
}

// Loops 1 and 2 store their flag as relaystate, while loops 3 and 4 use operationlevel. The loop
// number is part of the leaf type and not a field, which is why there are four functions and not
// one with an index.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelFxLoop1Set(bool relayState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelfxloop1set();
    leaf->set_relaystate(relayState);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelFxLoop2Set(bool relayState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelfxloop2set();
    leaf->set_relaystate(relayState);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelSwBootLedSet(bool ledState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelswbootledset();
    leaf->set_ledstate(ledState);
    return envelope;
}

// Takes a bool although the field is called a level, so only two settings can be expressed; a
// number passed here becomes true unless it is zero.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelFxLoop3Set(bool operationLevel)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelfxloop3set();
    leaf->set_operationlevel(operationLevel);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelFxLoop4Set(bool operationLevel)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelfxloop4set();
    leaf->set_operationlevel(operationLevel);
    return envelope;
}

// Ring and tip have a leaf each, so setting both takes two messages.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelAmpRingSet(bool controlState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelampringset();
    leaf->set_controlstate(controlState);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelAmpTipSet(bool controlState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelamptipset();
    leaf->set_controlstate(controlState);
    return envelope;
}

// The level is again a two-state flag and not a volume; passing 0.5 would convert to true.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelMainOutsSet(bool outputLevel)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelmainoutsset();
    leaf->set_outputlevel(outputLevel);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanel2OutsSet(bool outputLevel)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanel2outsset();
    leaf->set_outputlevel(outputLevel);
    return envelope;
}

// The flag has the opposite sense to the function name: it is stored as unmutedstate, so pass
// false to ask for mute and true to ask for sound.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelGlobalMuteSet(bool unmutedState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelglobalmuteset();
    leaf->set_unmutedstate(unmutedState);
    return envelope;
}

// True asks for the resistor to be in. The 22k and 330k loads and the 330pF one are independent
// messages, and choosing one doesn't clear another here.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanel22kLoadingSet(bool withResistor)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanel22kloadingset();
    leaf->set_withresistor(withResistor);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanel330kLoadingSet(bool withResistor)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanel330kloadingset();
    leaf->set_withresistor(withResistor);
    return envelope;
}

// Same pattern as the two resistor loads, but the field is withcapacitor.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanel330pFLoadingSet(bool withCapacitor)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanel330pfloadingset();
    leaf->set_withcapacitor(withCapacitor);
    return envelope;
}

// The gain goes into the leaf unchanged, with no upper limit applied: 300 is stored as 300. Limits
// have to be applied before the call or by the receiver.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelMicGainSet(unsigned int micGain)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelmicgainset();
    leaf->set_micgain(micGain);
    return envelope;
}

// False still yields a message with the programxmos leaf present, so a receiver has to read the
// flag and not act on the leaf alone.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getProgramXmos(bool startProgramming)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_programxmos();
    leaf->set_startprogramming(startProgramming);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelVersionRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelversionrequest();
    leaf->set_dummy(true);
    return envelope;
}

// The software version is free text and the hardware version a number, so only the latter can be
// compared directly as an integer.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getRearPanelVersionResponse(const std::string& swVersion,
                                                                                 unsigned int hwVersion)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_rearpanelversionresponse();
    leaf->set_swversion(swVersion);
    leaf->set_hwversion(hwVersion);
    return envelope;
}

// Sets four levels in one message, so a caller that wants to change one has to supply the current
// values of the other three as well. The floats are stored without clamping.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::passthroughControlsSet(float micLine, float out1,
                                                                            float out2, float phones)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_passthroughcontrolsset();
    leaf->set_micline(micLine);
    leaf->set_out1(out1);
    leaf->set_out2(out2);
    leaf->set_phones(phones);
    return envelope;
}

// One command covers both directions: true asks for test mode and false asks to leave it.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getSetTestAppMode(bool testAppMode)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_settestappmode();
    leaf->set_testappmode(testAppMode);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getTestSDCardRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_testsdcardrequest();
    leaf->set_dummy(true);
    return envelope;
}

// Carries only a pass flag, so a failed test arrives without a reason.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getTestSDCardResponse(bool passed)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_testsdcardresponse();
    leaf->set_passed(passed);
    return envelope;
}

// The float is read during the call and stored by value, so the reference isn't kept. No range is
// enforced, and getBrightnessResponse stores its value just as directly.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getSetBrightness(const float& data)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_setbrightness();
    leaf->set_data(data);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getBrightnessRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_brightnessrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getBrightnessResponse(float data)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_brightnessresponse();
    leaf->set_data(data);
    return envelope;
}

// Like the MIDI output request, this has its own flag name, requestccdata, in place of dummy.
std::unique_ptr<QuarneMessageZQV> TestMessageHelper::getMidiCCDataRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_midiccdatarequest();
    leaf->set_requestccdata(true);
    return envelope;
}

// Six unsigned values in a row, so their order is the only thing that separates them at the call
// site. Pedals 3 and 4 are reported here as integers, while pedals 1 and 2 travel as floats in
// getRearPanelInputResponse; code that treats the four alike has to convert.
std::unique_ptr<QuarneMessageZQV>
TestMessageHelper::getMidiCCDataResponse(unsigned int bankChange, unsigned int expPedal3Position,
                                         unsigned int expPedal4Position, unsigned int latestChannel,
                                         unsigned int latestParameter, unsigned int latestValue)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_testmessage()->mutable_midiccdataresponse();
    leaf->set_bankchange(bankChange);
    leaf->set_exppedal3position(expPedal3Position);
    leaf->set_exppedal4position(expPedal4Position);
    // The last three fields describe one event together, so pass the channel, parameter and value
    // of the same MIDI message and not a mix of old and new ones.
    leaf->set_latestchannel(latestChannel);
    leaf->set_latestparameter(latestParameter);
    leaf->set_latestvalue(latestValue);
    return envelope;
}

} // namespace zorv
