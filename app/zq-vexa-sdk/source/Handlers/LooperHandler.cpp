/*
 * Translates looper commands into device messages and looper messages from the device into facade
 * signals. Each command builds one message and hands it to sendLooperMessage, which logs it and
 * queues it on the link. In the other direction handleLooperMessage picks the signal by the member
 * that is set. The handler keeps no looper state of its own, so what the application shows comes
 * from the device's reports. Volume is the one value converted on the way, by a pair of functions
 * that must use the same taper.
 */
#include "Handlers/LooperHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/LooperInterface.h"
#include "Shared/MessageHelpers/LooperMessageHelper.h"
#include "dsp4-math/Taper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <array>
#include <cmath>

namespace zorv {

namespace {

// The looper volume knob follows the same curve as the volume controls of the units.
constexpr const char* kVolumeTaper = "t10";

// Indexed by the device's error code minus one.
constexpr std::array<Signal<void()> LooperInterface::*, 12> kErrorSignals = {
    &LooperInterface::looperError1,  &LooperInterface::looperError2,  &LooperInterface::looperError3,
    &LooperInterface::looperError4,  &LooperInterface::looperError5,  &LooperInterface::looperError6,
    &LooperInterface::looperError7,  &LooperInterface::looperError8,  &LooperInterface::looperError9,
    &LooperInterface::looperError10, &LooperInterface::looperError11, &LooperInterface::looperError12,
};

// Written so that NaN, which fails every comparison, ends at the quiet end rather than on the wire.
float clampVolume(float volume)
{
    // With this form 0, negative values and NaN all give kMinVolume, whereas a plain test for
    // "less than" would let NaN through.
    if (!(volume >= LooperHandler::kMinVolume)) {
        return LooperHandler::kMinVolume;
    }
    return volume > 1.0f ? 1.0f : volume;
}

} // namespace

LooperHandler::LooperHandler(ServerComm& serverComm, LooperInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

float LooperHandler::volumeToDecibels(float volume)
{
    StandardTaper taper(kVolumeTaper);
    const float gain = taper.calc(clampVolume(volume));
    return 20.0f * std::log10(gain);
}

// Runs the steps of volumeToDecibels backwards: -6.02 dB gives a gain of about 0.5, which the
// taper turns back into a position. The clamp comes last here, so even an extreme report ends
// within the control's range.
float LooperHandler::decibelsToVolume(float decibels)
{
    StandardTaper taper(kVolumeTaper);
    const float gain = std::pow(10.0f, decibels / 20.0f);
    return clampVolume(taper.invert(gain));
}

void LooperHandler::requestData()
{
    sendLooperMessage(LooperMessageHelper::getLooperDataRequest());
}

void LooperHandler::setPosition(ZQVLooperPosition position)
{
    sendLooperMessage(LooperMessageHelper::getSetLooperPosition(position));
}

void LooperHandler::setVolume(float volume)
{
    // Only the absolute setting needs a conversion. The increment and decrement commands carry no
    // level, so the size of the step is left to the device.
    sendLooperMessage(LooperMessageHelper::getSetLooperVolumedB(volumeToDecibels(volume)));
}

void LooperHandler::incrementVolume()
{
    sendLooperMessage(LooperMessageHelper::getIncrementLooperVolume());
}

void LooperHandler::decrementVolume()
{
    sendLooperMessage(LooperMessageHelper::getDecrementLooperVolume());
}

void LooperHandler::setHighPassFc(float hz)
{
    sendLooperMessage(LooperMessageHelper::getSetLooperHighPassFc(hz));
}

void LooperHandler::setLowPassFc(float hz)
{
    sendLooperMessage(LooperMessageHelper::getSetLooperLowPassFc(hz));
}

void LooperHandler::recDub()
{
    sendLooperMessage(LooperMessageHelper::getLooperRecDub());
}

void LooperHandler::playStop()
{
    sendLooperMessage(LooperMessageHelper::getLooperPlayStop());
}

void LooperHandler::oneShot()
{
    sendLooperMessage(LooperMessageHelper::getLooperOneShot());
}

void LooperHandler::undo()
{
    sendLooperMessage(LooperMessageHelper::getLooperUndo());
}

void LooperHandler::halfSpeedToggle()
{
    sendLooperMessage(LooperMessageHelper::getLooperHalfSpeedToggle());
}

void LooperHandler::fwdRwdToggle()
{
    sendLooperMessage(LooperMessageHelper::getLooperFwdRwdToggle());
}

bool LooperHandler::sendLooperMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        // Must come before the move below, which empties the pointer.
        logSending(TAG, message->loopermessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void LooperHandler::handleLooperMessage(const LooperMessage& message)
{
    logReceived(TAG, message);

    switch (message.type_case()) {
    case LooperMessage::kLooperDataChanged:
        handleLooperDataChanged(message.looperdatachanged());
        break;
    case LooperMessage::kLooperPositionChanged:
        // The cast relies on the message and ZQVLooperPosition using the same numbers, as do the
        // casts in handleLooperDataChanged.
        mFacade.LooperPositionChanged(
            static_cast<ZQVLooperPosition>(message.looperpositionchanged().position()));
        break;
    case LooperMessage::kLooperError:
        handleLooperError(message.loopererror());
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void LooperHandler::handleLooperDataChanged(const LooperDataChanged& report)
{
    LooperInterface::LooperData data;
    // The facade gets a control position, not decibels; the two filter frequencies are passed on
    // unchanged.
    data.volume = decibelsToVolume(report.voldb());
    data.highPassFc = report.hpffc();
    data.lowPassFc = report.lpffc();
    data.position = static_cast<ZQVLooperPosition>(report.positionenum());
    data.state = static_cast<LooperState>(report.stateenum());
    data.speed = static_cast<LooperSpeedMode>(report.speedenum());
    data.direction = static_cast<LooperDirectionMode>(report.directionenum());
    mFacade.LooperDataChanged(data);
}

void LooperHandler::handleLooperError(const LooperErrorMessage& error)
{
    // Codes the editor has no signal for are the device's business alone.
    const uint32_t code = error.error();
    // Code 1 selects looperError1 at index 0 and code 12 selects looperError12 at index 11, while
    // 0 and 13 emit nothing. The lower bound also keeps the unsigned code - 1 from wrapping.
    if (code >= 1 && code <= kErrorSignals.size()) {
        (mFacade.*kErrorSignals[code - 1])();
    }
}

} // namespace zorv
