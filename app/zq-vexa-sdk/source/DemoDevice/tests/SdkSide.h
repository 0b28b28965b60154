/*
 * Plays the SDK's part in the device tests: it encodes requests into frames on one queue, decodes
 * replies from the other, and turns each reply into a line of text that a test can compare. A
 * request goes in through send(), the device handles it, and receive() then gathers whatever
 * replies have arrived. Both directions share one message pipeline. The text functions keep no
 * state and work on any decoded message.
 */
#pragma once

#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "DemoDevice/FrameQueue.h"
#include "dsp4-core/Messaging/MessageManager.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include "QuarneMessageZQV.pb.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test {

// The SDK's end of the link to the simulated device: the real message pipeline (framer, composer, codec)
// in streaming mode over the two frame queues. Used by one thread.
class SdkSide
{
public:
    // The sender writes to the queue the device reads, and the receiver reads the one the device
    // writes. Both queues are taken by reference, and DeviceFixture declares them before its
    // SdkSide so that they are built first and destroyed last.
    SdkSide(FrameQueue& toDevice, FrameQueue& fromDevice)
        : mPipeline(std::make_unique<DemoDeviceSender>(toDevice, 0xFFFF),
                    std::make_unique<DemoDeviceReceiver>(fromDevice, 0xFFFF),
                    std::make_unique<PbEncoder<QuarneMessageZQV>>(),
                    std::make_unique<PbDecoder<QuarneMessageZQV>>(), 0xFFFF, 1000, 1000,
                    MessageComposer::CompositionMode::Streaming)
    {
    }

    // Sends the message whole, with the given batch status.
    void send(std::unique_ptr<QuarneMessageZQV> message, int32_t batchStatus = 0)
    {
        // The status has to be set before the message is moved into the pipeline. The message must
        // not be null, as it is dereferenced here.
        message->set_batchstatus(batchStatus);
        mPipeline.encodeAndSend(std::move(message));
        // Keeps sending until a call returns anything but Success. The last status is not passed
        // on, so a test learns the outcome from the device's replies.
        while (mPipeline.sendNextFrame() == TransportStatus::Success) {
        }
    }

    // Every message that has arrived so far, oldest first.
    std::vector<std::unique_ptr<QuarneMessageZQV>> receive()
    {
        std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
        // All waiting frames are taken in before any message is asked for. The receiver's poll
        // leaves a frame where it is, so the retrieve in the body is what moves the loop on.
        while (mPipeline.pollAndQueueFrame() == TransportStatus::Success) {
            mPipeline.retrieveNextFrame();
        }
        while (mPipeline.isMsgWaiting()) {
            // A null result is skipped, which keeps the returned list free of null pointers;
            // summaries() dereferences every entry.
            if (auto message = mPipeline.retrieveDecodedMessage()) {
                messages.push_back(std::move(message));
            }
        }
        return messages;
    }

    // For a device on another thread: collects messages until `count` have come or a generous time has
    // passed, whichever is first.
    std::vector<std::unique_ptr<QuarneMessageZQV>>
    receive(size_t count, std::chrono::seconds timeout = std::chrono::seconds(30))
    {
        std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        // The count is a minimum to wait for, not a limit: with a count of 3, two messages held
        // and four more arriving together, six are returned. On a timeout the list is shorter, so
        // the caller has to check its size. A count of zero returns at once without polling.
        while (messages.size() < count && std::chrono::steady_clock::now() < deadline) {
            auto more = receive();
            if (more.empty()) {
                std::this_thread::yield();
            }
            for (auto& message : more) {
                messages.push_back(std::move(message));
            }
        }
        return messages;
    }

private:
    MessageManager<QuarneMessageZQV> mPipeline;
};

// A short, exact text of a reply, so that a test states a whole exchange as a list of lines.
inline std::string summary(const QuarneMessageZQV& message)
{
    std::ostringstream out;
    // A zero status adds no prefix, so an ordinary reply reads "FavoriteMoved 1->5", while status
    // 2 would give "batch 2: FavoriteMoved 1->5".
    if (message.batchstatus() != 0) {
        out << "batch " << message.batchstatus() << ": ";
    }
    if (message.has_connectionmessage() && message.connectionmessage().has_connectionresponse()) {
        out << "ConnectionResponse " << message.connectionmessage().connectionresponse().clientid();
        return out.str();
    }
    if (message.has_testmessage() && message.testmessage().has_loopbacktest()) {
        out << "Loopback " << message.testmessage().loopbacktest().data();
        return out.str();
    }
    if (!message.has_presetmessage()) {
        // Messages without a form of their own fall back to protobuf's one-line debug text, so an
        // unexpected reply still shows up in a test's list.
        out << message.ShortDebugString();
        return out.str();
    }
    const PresetMessage& preset = message.presetmessage();
    switch (preset.type_case()) {
    case PresetMessage::kCurrentPresetInfoChanged: {
        const auto& info = preset.currentpresetinfochanged();
        // Clean or dirty is always written, but favorite only when set, as in "Info Held dirty
        // favorite" against "Info Held clean".
        out << "Info " << info.displayname() << (info.isdirty() ? " dirty" : " clean")
            << (info.isfavorite() ? " favorite" : "");
        break;
    }
    case PresetMessage::kPresetLoaded: {
        const auto& loaded = preset.presetloaded();
        out << "Loaded tab " << loaded.tabenum() << " slot " << loaded.presetslot();
        // One non-zero song field is enough to write all four, so a song slot of 2 alone gives "
        // song 0/0/2/0". A plain preset load has no song part.
        if (loaded.setlistslot() || loaded.setlistsongslot() || loaded.songslot() ||
            loaded.songpresetslot()) {
            out << " song " << loaded.setlistslot() << "/" << loaded.setlistsongslot() << "/"
                << loaded.songslot() << "/" << loaded.songpresetslot();
        }
        out << (loaded.sync() ? " sync" : "");
        break;
    }
    case PresetMessage::kCurrentPresetDataChanged:
        // Tells only that preset data came and whether a scene was loaded; the data itself is not
        // compared.
        out << "Data" << (preset.currentpresetdatachanged().sceneloaded() ? " scene" : "");
        break;
    case PresetMessage::kPresetListResponse: {
        const auto& list = preset.presetlistresponse();
        out << "List " << list.listenum() << ":";
        for (const auto& record : list.record()) {
            out << " " << record.displayname() << "/" << record.activecolor() << "/" << record.inactivecolor()
                << ";";
        }
        break;
    }
    case PresetMessage::kFavoriteListResponse: {
        const auto& list = preset.favoritelistresponse();
        // The unusual case is the one spelled out: the note appears when the dummy flag is not
        // set.
        out << "Favorites" << (list.dummy() ? "" : " (no dummy)") << ":";
        for (const auto& record : list.record()) {
            out << " " << record.presetslot();
        }
        break;
    }
    case PresetMessage::kPresetChanged: {
        const auto& changed = preset.presetchanged();
        out << "Changed " << changed.listenum() << ":";
        for (const auto& record : changed.record()) {
            // Each record is slot, name, active colour and inactive colour, so "Changed 1: 3
            // Held/20/20" is list 1, slot 3, with both colours 20.
            out << " " << record.slot() << " " << record.displayname() << "/" << record.activecolor() << "/"
                << record.inactivecolor();
        }
        break;
    }
    case PresetMessage::kFavoriteChanged: {
        out << "FavoriteChanged:";
        for (const auto& record : preset.favoritechanged().record()) {
            out << " " << record.favoriteslot() << "<-" << record.presetslot();
        }
        break;
    }
    case PresetMessage::kUserPresetMoved:
        out << "UserPresetMoved " << preset.userpresetmoved().oldslot() << "->"
            << preset.userpresetmoved().newslot();
        break;
    case PresetMessage::kFavoriteAdded:
        out << "FavoriteAdded " << preset.favoriteadded().favoriteslot() << "<-"
            << preset.favoriteadded().presetslot();
        break;
    case PresetMessage::kFavoriteRemoved:
        // The favourite's slot stands left of the arrow and the preset's slot right:
        // "FavoriteRemoved 3<-4" means favourite slot 3 pointed at preset slot 4.
        out << "FavoriteRemoved " << preset.favoriteremoved().favoriteslot() << "<-"
            << preset.favoriteremoved().presetslot();
        break;
    case PresetMessage::kFavoriteMoved:
        out << "FavoriteMoved " << preset.favoritemoved().oldslot() << "->"
            << preset.favoritemoved().newslot();
        break;
    case PresetMessage::kProductProfileResponse:
        out << "Profile";
        break;
    case PresetMessage::kPresetError:
        out << "Error " << preset.preseterror().error();
        break;
    // Also reached when the preset message has no type set.
    default:
        out << message.ShortDebugString();
        break;
    }
    return out.str();
}

// Keeps the order of arrival. No messages give an empty list, which is what the store tests
// compare with when a request must go unanswered.
inline std::vector<std::string> summaries(const std::vector<std::unique_ptr<QuarneMessageZQV>>& messages)
{
    std::vector<std::string> lines;
    for (const auto& message : messages) {
        lines.push_back(summary(*message));
    }
    return lines;
}

} // namespace zorv::test
