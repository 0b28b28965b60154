/*
 * Sends looper commands to the device bridge and turns the looper data it reports into properties
 * for the views. Commands are passed on without touching the stored data; a report comes in
 * through one callback, which updates the volume, the before-or-after flag and finally the whole
 * record, with signals along the way. The getters derive their numbers and texts from those stored
 * values on each call. Only the active flag is local: it is set by callers and never sent to the
 * device.
 */
#include "looper/LooperManager.h"

#include "device-bridge/ILooperManager.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <cmath>

namespace {

// The bottom and the span of the looper's volume control.
constexpr float kMinimumVolume = 1e-6f;
// One minus the minimum, so that a volume of 1 gives exactly 100 percent; the two constants have
// to change together.
constexpr float kVolumeSpan = 0.999999f;

// Nothing reported yet: all zero, the looper after the instrument's effects.
zorv::LooperInterface::LooperData noLooperData()
{
    zorv::LooperInterface::LooperData data;
    data.volume = 0.0f;
    data.highPassFc = 0.0f;
    data.lowPassFc = 0.0f;
    data.position = zorv::ZQVLooperPosition::InstrumentPost;
    data.state = zorv::LooperState::S_INIT;
    data.speed = zorv::LooperSpeedMode::Normal;
    data.direction = zorv::LooperDirectionMode::Forward;
    return data;
}

// Any other position, including a value this code does not know, counts as after the effects.
bool isPre(zorv::ZQVLooperPosition position)
{
    return position == zorv::ZQVLooperPosition::InstrumentPre ||
           position == zorv::ZQVLooperPosition::MicLinePre;
}

} // namespace

// The initial data name a position after the effects, which agrees with the false that mPre starts
// with. A first report of such a position therefore shows no message.
LooperManager::LooperManager(ILooperManager& manager)
    : QObject(nullptr), mManager(manager), mLooperData(noLooperData())
{
    // The subscription ends with this object; its handle is not needed.
    mManager.callOnLooperDataChanged(
        this, [this](const zorv::LooperInterface::LooperData& data) { onLooperDataChanged(data); });
}

void LooperManager::setPosition(zorv::ZQVLooperPosition position)
{
    mManager.looperSetPosition(position);
}

void LooperManager::setVolume(float volume)
{
    mManager.looperSetVolume(volume);
}

void LooperManager::incrementVolume()
{
    mManager.looperIncrementVolume();
}

void LooperManager::decrementVolume()
{
    mManager.looperDecrementVolume();
}

void LooperManager::setHighPassFc(float hz)
{
    mManager.looperSetHighPassFc(hz);
}

void LooperManager::setLowPassFc(float hz)
{
    mManager.looperSetLowPassFc(hz);
}

void LooperManager::recDub()
{
    mManager.looperRecDub();
}

void LooperManager::playStop()
{
    mManager.looperPlayStop();
}

void LooperManager::oneShot()
{
    mManager.looperOneShot();
}

void LooperManager::undo()
{
    mManager.looperUndo();
}

void LooperManager::halfSpeedToggle()
{
    mManager.looperHalfSpeedToggle();
}

void LooperManager::fwdRwdToggle()
{
    mManager.looperFwdRwdToggle();
}

void LooperManager::setActive(bool active)
{
    mActive = active;
    emit looperActiveChanged();
}

bool LooperManager::getIsActive() const
{
    return mActive;
}

// Kept apart from the looper data: it starts at 1 while the volume in the initial data is 0, and
// the first report brings the two together.
float LooperManager::getVolume() const
{
    return mVolume;
}

float LooperManager::getVolumePct() const
{
    // The fraction is cut off, not rounded: a volume of 0.5 gives about 49.99995 and is shown as
    // 49, while 1 gives 100.
    const float percentage = (mVolume - kMinimumVolume) / kVolumeSpan * 100.0f;
    // Adding zero turns the -0 of a volume below the bottom into 0, which is what the views should show.
    return std::trunc(percentage) + 0.0f;
}

bool LooperManager::getIsPre() const
{
    return mPre;
}

const zorv::LooperInterface::LooperData& LooperManager::getLooperData() const
{
    return mLooperData;
}

int LooperManager::getState() const
{
    return static_cast<int>(mLooperData.state);
}

bool LooperManager::getHalfSpeed() const
{
    return mLooperData.speed == zorv::LooperSpeedMode::Half;
}

bool LooperManager::getReverse() const
{
    return mLooperData.direction == zorv::LooperDirectionMode::Reverse;
}

QString LooperManager::getStateText() const
{
    switch (mLooperData.state) {
    case zorv::LooperState::S_INIT:
        return QStringLiteral("Empty");
    case zorv::LooperState::S_RECORD:
        return QStringLiteral("Recording");
    case zorv::LooperState::S_PLAY:
        return QStringLiteral("Playing");
    case zorv::LooperState::S_DUB:
        return QStringLiteral("Overdubbing");
    case zorv::LooperState::S_STOP:
        return QStringLiteral("Stopped");
    case zorv::LooperState::S_ONE_SHOT:
        return QStringLiteral("One shot");
    default:
        return QStringLiteral("State %1").arg(static_cast<unsigned>(mLooperData.state));
    }
}

QString LooperManager::getPositionText() const
{
    switch (mLooperData.position) {
    case zorv::ZQVLooperPosition::InstrumentPre:
        return QStringLiteral("Instrument, before the effects");
    case zorv::ZQVLooperPosition::InstrumentPost:
        return QStringLiteral("Instrument, after the effects");
    case zorv::ZQVLooperPosition::MicLinePre:
        return QStringLiteral("Mic/line, before the effects");
    case zorv::ZQVLooperPosition::MicLinePost:
        return QStringLiteral("Mic/line, after the effects");
    default:
        return QStringLiteral("Position %1").arg(static_cast<unsigned>(mLooperData.position));
    }
}

// The order is visible to listeners: during looperVolumeChanged the new volume is set, but
// getLooperData() still returns the previous report. looperDataChanged comes last, when everything
// is stored, and is emitted for every report, even one equal to the last.
void LooperManager::onLooperDataChanged(const zorv::LooperInterface::LooperData& data)
{
    // Written so that a volume that is not a number always counts as a change.
    if (!(data.volume == mVolume)) {
        mVolume = data.volume;
        emit looperVolumeChanged(mVolume);
    }
    // Only crossing between before and after counts. A move from the instrument to the mic/line
    // input, both before the effects, shows no message.
    const bool pre = isPre(data.position);
    if (pre != mPre) {
        mPre = pre;
        auto& mailbox = Singleton<SnackbarMessageMailboxBackend>::getInstance();
        // The message for the opposite place is disposed of first, so that a quick move back and
        // forth does not leave two contradicting messages.
        mailbox.dispose(pre ? MailboxEventType::LooperPositionPost : MailboxEventType::LooperPositionPre);
        mailbox.notify(pre ? MailboxEventType::LooperPositionPre : MailboxEventType::LooperPositionPost);
    }
    mLooperData = data;
    emit looperDataChanged();
}
