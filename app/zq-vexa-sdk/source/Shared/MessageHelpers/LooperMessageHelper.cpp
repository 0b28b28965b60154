/*
 * Builds the looper group's messages, each in a fresh envelope from newEnvelope() with one leaf
 * opened under loopermessage. Opening the leaf through its mutable_ accessor selects the kind of
 * message, even when the values written to it are zero. Enums are written as uint32 numbers and
 * floats pass through as given. No state is kept between calls, so the factories can be called in
 * any order.
 */
#include "Shared/MessageHelpers/LooperMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperDataRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperdatarequest();
    // The request has no parameters, so the leaf's presence carries the meaning and dummy is just
    // a filler value.
    leaf->set_dummy(true);
    return envelope;
}

// Packs a full snapshot: all seven values are written on each call and nothing marks which of them
// changed, so the caller must also pass the current value of those that did not.
std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperDataChanged(
    float voldB, float hpfFc, float lpfFc, const ZQVLooperPosition& positionEnum,
    const LooperState& stateEnum, const LooperSpeedMode& speedEnum, const LooperDirectionMode& directionEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperdatachanged();
    leaf->set_voldb(voldB);
    leaf->set_hpffc(hpfFc);
    leaf->set_lpffc(lpfFc);
    leaf->set_positionenum(static_cast<uint32_t>(positionEnum));
    leaf->set_stateenum(static_cast<uint32_t>(stateEnum));
    leaf->set_speedenum(static_cast<uint32_t>(speedEnum));
    leaf->set_directionenum(static_cast<uint32_t>(directionEnum));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getSetLooperPosition(ZQVLooperPosition positionEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_setlooperposition();
    leaf->set_positionenum(static_cast<uint32_t>(positionEnum));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getSetLooperVolumedB(float decibels)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_setloopervolumedb();
    // The level is written unclamped; keeping it in range is left to the caller.
    leaf->set_db(decibels);
    return envelope;
}

// Carries no step size, so the message alone does not say how far the volume moves.
// getDecrementLooperVolume() is built the same way.
std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getIncrementLooperVolume()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_incrementloopervolume();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getDecrementLooperVolume()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_decrementloopervolume();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getSetLooperHighPassFc(float hz)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_setlooperhighpassfc();
    // The low-pass leaf has an hz field too, so the accessor chosen here is all that tells the two
    // filters apart.
    leaf->set_hz(hz);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getSetLooperLowPassFc(float hz)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_setlooperlowpassfc();
    leaf->set_hz(hz);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperRecDub()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperrecdub();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperPlayStop()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperplaystop();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperOneShot()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperoneshot();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperUndo()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperundo();
    leaf->set_dummy(true);
    return envelope;
}

// Names no target speed, unlike the full report with its speedenum, so a sender cannot ask for a
// definite speed with this message.
std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperHalfSpeedToggle()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperhalfspeedtoggle();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperFwdRwdToggle()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperfwdrwdtoggle();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> LooperMessageHelper::getLooperErrorMessage(const LooperError& error)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_loopererror();
    // The error goes out as its bare number, without text, so both ends need the same numbering of
    // LooperError.
    leaf->set_error(static_cast<uint32_t>(error));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
LooperMessageHelper::getLooperPositionChanged(const ZQVLooperPosition& position)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_loopermessage()->mutable_looperpositionchanged();
    // The field here is position, while getSetLooperPosition() and the full report write
    // positionenum; the value is converted the same way in all three.
    leaf->set_position(static_cast<uint32_t>(position));
    return envelope;
}

} // namespace zorv
