/*
 * Declares stateless static builders for looper messages, each returning a new envelope that the
 * caller owns and may still alter before passing it on.
 */
#pragma once

#include "Shared/LooperTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

// Factories of the looper group: the looper's transport, volume, filter and position commands, and the
// device's state, position and error reports.
class LooperMessageHelper
{
public:
    // All members are static, so an instance would have no use; trying to create one fails to
    // compile.
    LooperMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getLooperDataRequest();
    // The three leading floats share a type, so swapping them still compiles, while the four
    // arguments after them differ in type and a swap there is rejected.
    static std::unique_ptr<QuarneMessageZQV> getLooperDataChanged(float voldB, float hpfFc, float lpfFc,
                                                                  const ZQVLooperPosition& positionEnum,
                                                                  const LooperState& stateEnum,
                                                                  const LooperSpeedMode& speedEnum,
                                                                  const LooperDirectionMode& directionEnum);
    // The setter commands return nothing about success: a returned envelope means the message was
    // built, not that a looper acted on it.
    static std::unique_ptr<QuarneMessageZQV> getSetLooperPosition(ZQVLooperPosition positionEnum);
    static std::unique_ptr<QuarneMessageZQV> getSetLooperVolumedB(float decibels);
    static std::unique_ptr<QuarneMessageZQV> getIncrementLooperVolume();
    static std::unique_ptr<QuarneMessageZQV> getDecrementLooperVolume();
    static std::unique_ptr<QuarneMessageZQV> getSetLooperHighPassFc(float hz);
    static std::unique_ptr<QuarneMessageZQV> getSetLooperLowPassFc(float hz);
    static std::unique_ptr<QuarneMessageZQV> getLooperRecDub();
    static std::unique_ptr<QuarneMessageZQV> getLooperPlayStop();
    static std::unique_ptr<QuarneMessageZQV> getLooperOneShot();
    static std::unique_ptr<QuarneMessageZQV> getLooperUndo();
    static std::unique_ptr<QuarneMessageZQV> getLooperHalfSpeedToggle();
    static std::unique_ptr<QuarneMessageZQV> getLooperFwdRwdToggle();
    // The reference is read during the call and not kept, so a temporary may be passed.
    static std::unique_ptr<QuarneMessageZQV> getLooperErrorMessage(const LooperError& error);
    static std::unique_ptr<QuarneMessageZQV> getLooperPositionChanged(const ZQVLooperPosition& position);
};

} // namespace zorv
