/*
 * Derives gestures by comparing each report with the state kept per encoder in FrontPanelModel and
 * with the time since that encoder went down. The handler reads the time through its FrontPanel,
 * updates the model and raises the panel's signals. The two-encoder path claims what it recognises
 * as a pair and hands anything else to the single-encoder path, both working on the same flags. No
 * timer runs here, so a press or hold is noticed only when a further report arrives after its
 * threshold.
 */
#include "Connection/FrontPanel.h"

#include "Connection/ConnectionManager.h"
#include "dsp4-utility/Exception.h"

#include <algorithm>

namespace zorv {

namespace {

// A press counts once it has lasted this long; shorter presses are reported when they end.
constexpr double kPressSeconds = 0.03;
constexpr double kHoldSeconds = 0.75;

// Called from the FrontPanel initialiser list, so a null pipeline throws before the handler's
// reference to it is formed.
std::unique_ptr<MessageManager<FrontPanelMessageZQV>>
requirePipeline(std::unique_ptr<MessageManager<FrontPanelMessageZQV>> messageManager)
{
    if (!messageManager) {
        ZQ_THROW("A front panel needs a message pipeline.");
    }
    return messageManager;
}

// Bounds the loops by both sizes: of 14 entries the first 12 are read, and after a report of 4
// entries encoders 4 to 11 keep their state.
std::size_t encodersIn(const FromFrontBoard& report)
{
    return std::min(report.encoderPressed.size(), FrontPanelModel::kEncoderCount);
}

} // namespace

FrontPanelHandler::FrontPanelHandler(FrontPanel& frontPanel, FrontPanelModel& model,
                                     MessageManager<FrontPanelMessageZQV>& messageManager)
    : mFrontPanel(frontPanel), mModel(model), mMessageManager(messageManager)
{
}

void FrontPanelHandler::handleFrontPanelMessage(std::unique_ptr<FrontPanelMessageZQV> /*message*/) {}

void FrontPanelHandler::handleFromFrontBoard(const FromFrontBoard& /*report*/) {}

void FrontPanelHandler::processEncoderPressState(const FromFrontBoard& /*report*/) {}

void FrontPanelHandler::processIndividualEncoders(const FromFrontBoard& report)
{
    const Clock::TimePoint now = mFrontPanel.clock().now();
    for (std::size_t i = 0; i < encodersIn(report); ++i) {
        const bool pressed = report.encoderPressed[i];
        FrontPanelModel::Encoder& encoder = mModel.encoders[i];
        const auto address = static_cast<EncoderAddress>(i);
        // lastChange moves only when an encoder goes down, so this is a holding time only while
        // the encoder is pressed.
        const double pressedFor = secondsBetween(encoder.lastChange, now);

        if (pressed == encoder.pressed) {
            // Down at 0 ms with reports at 20, 40 and 800 ms: nothing at 20, the press at 40, the
            // hold at 800. Press and hold sit in separate branches, so one report never raises
            // both for the same encoder.
            if (pressed && !encoder.pressedReported) {
                if (pressedFor > kPressSeconds) {
                    mFrontPanel.EncoderPressed(address);
                    encoder.pressedReported = true;
                }
            } else if (pressed) {
                if (!encoder.heldReported && pressedFor > kHoldSeconds) {
                    mFrontPanel.EncoderHeld(address);
                    encoder.heldReported = true;
                }
            } else if (encoder.pressedReported) {
                mFrontPanel.EncoderReleased(address);
                encoder.pressedReported = false;
            }
            continue;
        }

        encoder.pressed = pressed;
        if (pressed) {
            encoder.lastChange = now;
        } else if (encoder.pressedReported) {
            mFrontPanel.EncoderReleased(address);
            // A heldReported left set would suppress the hold of the next press.
            encoder.heldReported = false;
            encoder.pressedReported = false;
            encoder.dualGesture = false;
        } else {
            // A press too short to be seen while it lasted: reported now, its release with the next report.
            mFrontPanel.EncoderPressed(address);
            encoder.pressedReported = true;
        }
    }
}

bool FrontPanelHandler::twoEncodersActive(const FromFrontBoard& report) const
{
    if (report.encoderPressed.empty()) {
        return false;
    }
    // Needs exactly two, so three encoders down are no pair. Entries beyond kEncoderCount count
    // here too, which is why processDualEncoders() can find fewer than two.
    return std::count(report.encoderPressed.begin(), report.encoderPressed.end(), true) == 2;
}

void FrontPanelHandler::processDualEncoders(const FromFrontBoard& report)
{
    std::size_t pressedIndices[2] = {0, 0};
    std::size_t found = 0;
    for (std::size_t i = 0; i < encodersIn(report) && found < 2; ++i) {
        if (report.encoderPressed[i]) {
            pressedIndices[found++] = i;
        }
    }
    if (found < 2) {
        processIndividualEncoders(report);
        return;
    }

    const Clock::TimePoint now = mFrontPanel.clock().now();
    FrontPanelModel::Encoder& a = mModel.encoders[pressedIndices[0]];
    FrontPanelModel::Encoder& b = mModel.encoders[pressedIndices[1]];
    // Both are marked down before the times are taken, so a newly pressed encoder starts at 0 s.
    // The single path then sees no change of state and leaves lastChange alone.
    for (FrontPanelModel::Encoder* encoder : {&a, &b}) {
        if (!encoder->pressed) {
            encoder->pressed = true;
            encoder->lastChange = now;
        }
    }
    const auto addressA = static_cast<EncoderAddress>(pressedIndices[0]);
    const auto addressB = static_cast<EncoderAddress>(pressedIndices[1]);
    const double sinceA = secondsBetween(a.lastChange, now);
    const double sinceB = secondsBetween(b.lastChange, now);

    // If one went down 20 ms ago, still unreported, and the other now, they form a pair; at 50 ms
    // they are handled singly.
    if (sinceA < kPressSeconds && sinceB < kPressSeconds && !a.pressedReported && !b.pressedReported) {
        mFrontPanel.DualEncodersPressed(addressA, addressB);
        for (FrontPanelModel::Encoder* encoder : {&a, &b}) {
            encoder->pressedReported = true;
            encoder->dualGesture = true;
        }
        return;
    }
    // dualGesture keeps two separately reported presses from ending in a dual hold.
    if (sinceA > kHoldSeconds && sinceB > kHoldSeconds && !a.heldReported && !b.heldReported &&
        a.dualGesture && b.dualGesture) {
        mFrontPanel.DualEncodersHeld(addressA, addressB);
        // Also stops the single path from raising a hold for each of the two.
        a.heldReported = true;
        b.heldReported = true;
        return;
    }
    processIndividualEncoders(report);
}

FrontPanel::FrontPanel(ConnectionManager& manager,
                       std::unique_ptr<MessageManager<FrontPanelMessageZQV>> messageManager)
    : mManager(manager), mClock(manager.clock()), mMessageManager(requirePipeline(std::move(messageManager))),
      mModel(mClock->now()), mHandler(*this, mModel, *mMessageManager)
{
}

void FrontPanel::setScreen(ScreenAddress /*screen*/, ScreenFormat /*format*/, const std::string& /*line1*/,
                           const std::string& /*line2*/)
{
}

void FrontPanel::setFootswitchLed(RgbAddress /*light*/, RgbColor /*color*/) {}

void FrontPanel::setFootswitchLedTapTempo(RgbAddress /*light*/, std::chrono::milliseconds /*period*/) {}

void FrontPanel::setGlobalBrightness(unsigned int /*brightness*/) {}

void FrontPanel::setOutdoorMode(bool /*enabled*/) {}

void FrontPanel::workerThread() {}

void FrontPanel::processWaitingFrames() {}

void FrontPanel::startApp() {}

void FrontPanel::sendFrontPanelDataUpdate() {}

} // namespace zorv
