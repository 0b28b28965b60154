#pragma once

#include "Connection/Clock.h"
#include "Connection/FrontPanelTypes.h"
#include "Shared/ColorTypes.h"
#include "Shared/Signal.h"
#include "dsp4-core/Messaging/MessageManager.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace zorv {

class ConnectionManager;
class FrontPanel;

// What the encoder gestures remember of each encoder between two reports of the front board.
struct FrontPanelModel
{
    static constexpr std::size_t kEncoderCount = 12;

    struct Encoder
    {
        bool pressed = false;
        Clock::TimePoint lastChange;
        bool pressedReported = false;
        bool heldReported = false;
        bool dualGesture = false;
    };

    explicit FrontPanelModel(Clock::TimePoint start)
    {
        for (Encoder& encoder : encoders) {
            encoder.lastChange = start;
        }
    }

    std::array<Encoder, kEncoderCount> encoders;
};

// Turns the front board's encoder reports into press, hold and release gestures, single and dual.
class FrontPanelHandler
{
public:
    FrontPanelHandler(FrontPanel& frontPanel, FrontPanelModel& model,
                      MessageManager<FrontPanelMessageZQV>& messageManager);

    // The front-panel protocol is not spoken on this platform: these do nothing.
    void handleFrontPanelMessage(std::unique_ptr<FrontPanelMessageZQV> message);
    void handleFromFrontBoard(const FromFrontBoard& report);
    void processEncoderPressState(const FromFrontBoard& report);

    void processIndividualEncoders(const FromFrontBoard& report);
    void processDualEncoders(const FromFrontBoard& report);
    bool twoEncodersActive(const FromFrontBoard& report) const;

private:
    FrontPanel& mFrontPanel;
    FrontPanelModel& mModel;
    [[maybe_unused]] MessageManager<FrontPanelMessageZQV>& mMessageManager;
};

// A directly attached front panel (encoders, screens, RGB lights). None is attached on this platform: its
// commands do nothing and its worker never starts.
class FrontPanel
{
public:
    FrontPanel(ConnectionManager& manager,
               std::unique_ptr<MessageManager<FrontPanelMessageZQV>> messageManager);
    FrontPanel(const FrontPanel&) = delete;
    FrontPanel& operator=(const FrontPanel&) = delete;

    Signal<void(EncoderAddress)> EncoderPressed;
    Signal<void(EncoderAddress)> EncoderHeld;
    Signal<void(EncoderAddress)> EncoderReleased;
    Signal<void(EncoderAddress, int)> EncoderTurned;
    Signal<void(float)> LightSensorChanged;
    Signal<void(EncoderAddress, EncoderAddress)> DualEncodersPressed;
    Signal<void(EncoderAddress, EncoderAddress)> DualEncodersHeld;

    void setScreen(ScreenAddress screen, ScreenFormat format, const std::string& line1,
                   const std::string& line2);
    void setFootswitchLed(RgbAddress light, RgbColor color);
    void setFootswitchLedTapTempo(RgbAddress light, std::chrono::milliseconds period);
    void setGlobalBrightness(unsigned int brightness);
    void setOutdoorMode(bool enabled);
    void workerThread();
    void processWaitingFrames();
    void startApp();
    void sendFrontPanelDataUpdate();

    FrontPanelHandler& handler() { return mHandler; }
    Clock& clock() { return *mClock; }

private:
    [[maybe_unused]] ConnectionManager& mManager;
    std::shared_ptr<Clock> mClock;
    std::unique_ptr<MessageManager<FrontPanelMessageZQV>> mMessageManager;
    FrontPanelModel mModel;
    FrontPanelHandler mHandler;
    std::thread mWorker;
    std::atomic<bool> mStop{false};
};

} // namespace zorv
