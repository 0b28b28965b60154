/*
 * Declares the two enums whose numbers are sent in test messages and the static factories that
 * build those messages. A factory takes plain values and returns a message the caller owns;
 * sending it and matching an answer to a request are left to the caller. Many subjects come as a
 * set, a request and a response, where the request takes no arguments and the other two carry the
 * value.
 */
#pragma once

#include "QuarneMessageZQV.pb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Results of the device's MIDI loopback production test.
enum class MidiLoopbackStatus : uint32_t
{
    // The numbers are written out because they are what goes into the message. Reordering or
    // renumbering them changes what the other side reads, so add new results at the end with
    // unused values.
    NotRun = 0,
    Passed = 1,
    NoDataReceived = 2,
    // Kept apart from NoDataReceived, so a receiver can tell silence from data that came back
    // different.
    WrongDataReceived = 3,
};

// What the device's MIDI output socket carries.
enum class MidiOutputOption : uint32_t
{
    // These numbers are sent as they stand, both in the set command and in the changed report, so
    // one edit here affects both directions.
    MidiOut = 0,
    MidiThru = 1,
};

// Factories of the test group. Only the loopback is used by the editor; the production-test commands
// exist so that the whole group can be built and read.
class TestMessageHelper
{
public:
    // Not constructible, since the functions are static and need no object.
    TestMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getLoopbackTest(const std::string& data);
    static std::unique_ptr<QuarneMessageZQV> getStartUmsFwUpdateTest();
    static std::unique_ptr<QuarneMessageZQV> getCpuTemperatureRequest();
    // Takes the vector by value, so a caller's lvalue is copied while a temporary can be moved in;
    // the caller's own vector is never altered.
    static std::unique_ptr<QuarneMessageZQV> getCpuTemperatureResponse(std::vector<float> temperatures);
    static std::unique_ptr<QuarneMessageZQV> getSystemInfoRequest();
    static std::unique_ptr<QuarneMessageZQV>
    getSystemInfoResponse(const std::string& systemFwVersion, const std::string& frontPanelFwVersion,
                          const std::string& rearPanelFwVersion, const std::string& xmosFwVersion,
                          const std::string& ubootVersion, bool rtcHvacStatus, unsigned int startupSeconds,
                          unsigned int serverRestarts, unsigned int clientRestarts);
    static std::unique_ptr<QuarneMessageZQV> getMidiLoopbackRequest();
    static std::unique_ptr<QuarneMessageZQV> getMidiLoopbackResponse(MidiLoopbackStatus statusEnum);
    // The enum parameter keeps plain integers out at compile time, but a value cast from an
    // unknown number would still be passed on unchanged.
    static std::unique_ptr<QuarneMessageZQV> getMidiOutputSet(MidiOutputOption outputOption);
    static std::unique_ptr<QuarneMessageZQV> getMidiOutputRequest();
    static std::unique_ptr<QuarneMessageZQV> getMidiOutputChanged(MidiOutputOption outputOption);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelInputRequest();
    // Bool and float convert into each other silently, so even a position passed in place of a
    // flag compiles. Named local variables at the call site make the order easier to check.
    static std::unique_ptr<QuarneMessageZQV>
    getRearPanelInputResponse(float expPedal1Position, float expPedal2Position, bool expPedal1Sense,
                              bool expPedal2Sense, bool headphonesSense, bool fxLoop1ReturnSense,
                              bool fxLoop2ReturnSense, bool fxLoop3ReturnSense, bool fxLoop4ReturnSense,
                              bool toeSwitchSense, bool toeSwitchState, bool guitarInputSense,
                              bool auxInSense, bool comboQtrInSense, bool comboXlrInSense,
                              bool softwareUpdateButton, bool softwareBootButton);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelPadSet(bool active);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelPadRequest();
    static std::unique_ptr<QuarneMessageZQV> getRearPanelPadResponse(bool padIsActive);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelInstrumentSelSet(bool select);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelInstrumentSelRequest();
    static std::unique_ptr<QuarneMessageZQV> getRearPanelInstrumentSelResponse(bool selectResponse);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelPhantomPowerSet(bool powerOn);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelPhantomPowerRequest();
    static std::unique_ptr<QuarneMessageZQV> getRearPanelPhantomPowerResponse(bool powerIsOn);
    // Bool setters such as this one also accept integers and pointers by implicit conversion, so a
    // call with the wrong variable may still compile.
    static std::unique_ptr<QuarneMessageZQV> getRearPanelFxLoop1Set(bool relayState);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelFxLoop2Set(bool relayState);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelSwBootLedSet(bool ledState);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelFxLoop3Set(bool operationLevel);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelFxLoop4Set(bool operationLevel);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelAmpRingSet(bool controlState);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelAmpTipSet(bool controlState);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelMainOutsSet(bool outputLevel);
    static std::unique_ptr<QuarneMessageZQV> getRearPanel2OutsSet(bool outputLevel);
    // The parameter says whether the output is unmuted, so getRearPanelGlobalMuteSet(true) asks
    // for sound and not for silence.
    static std::unique_ptr<QuarneMessageZQV> getRearPanelGlobalMuteSet(bool unmutedState);
    static std::unique_ptr<QuarneMessageZQV> getRearPanel22kLoadingSet(bool withResistor);
    static std::unique_ptr<QuarneMessageZQV> getRearPanel330kLoadingSet(bool withResistor);
    static std::unique_ptr<QuarneMessageZQV> getRearPanel330pFLoadingSet(bool withCapacitor);
    // Unsigned, so a negative gain can't be expressed: -1 would wrap round to a very large number.
    static std::unique_ptr<QuarneMessageZQV> getRearPanelMicGainSet(unsigned int micGain);
    static std::unique_ptr<QuarneMessageZQV> getProgramXmos(bool startProgramming);
    static std::unique_ptr<QuarneMessageZQV> getRearPanelVersionRequest();
    static std::unique_ptr<QuarneMessageZQV> getRearPanelVersionResponse(const std::string& swVersion,
                                                                         unsigned int hwVersion);
    // The one factory without the get prefix; it still only builds a message and changes no
    // control by itself.
    static std::unique_ptr<QuarneMessageZQV> passthroughControlsSet(float micLine, float out1, float out2,
                                                                    float phones);
    static std::unique_ptr<QuarneMessageZQV> getSetTestAppMode(bool testAppMode);
    static std::unique_ptr<QuarneMessageZQV> getTestSDCardRequest();
    static std::unique_ptr<QuarneMessageZQV> getTestSDCardResponse(bool passed);
    // The const reference behaves like a plain float for callers, and a literal such as 0.5f can
    // be passed directly.
    static std::unique_ptr<QuarneMessageZQV> getSetBrightness(const float& data);
    static std::unique_ptr<QuarneMessageZQV> getBrightnessRequest();
    static std::unique_ptr<QuarneMessageZQV> getBrightnessResponse(float data);
    static std::unique_ptr<QuarneMessageZQV> getMidiCCDataRequest();
    // The pedal positions come between the bank change and the latest channel, parameter and
    // value, so the three that belong to one event are the last three arguments.
    static std::unique_ptr<QuarneMessageZQV>
    getMidiCCDataResponse(unsigned int bankChange, unsigned int expPedal3Position,
                          unsigned int expPedal4Position, unsigned int latestChannel,
                          unsigned int latestParameter, unsigned int latestValue);
};

} // namespace zorv
