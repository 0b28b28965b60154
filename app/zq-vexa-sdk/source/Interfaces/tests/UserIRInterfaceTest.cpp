#include "Connection/tests/ScriptedDeviceTest.h"
#include "dsp4-utility/UserIRPreProcessor/FloatWavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

namespace fs = std::filesystem;

// A short stereo response at 48 kHz, as a user might pick one.
std::string stereoImpulseResponse()
{
    std::vector<float> samples;
    for (int frame = 0; frame < 600; ++frame) {
        const float value = std::exp(-frame / 80.0f) * std::cos(frame * 0.3f);
        samples.push_back(value);
        samples.push_back(0.5f * value);
    }
    const std::vector<uint8_t> file = floatWavFile(48000, 2, samples);
    return std::string(file.begin(), file.end());
}

// A connected device object whose user impulse-response commands go to a scripted peer; imports make their
// temporary files in a folder of the test's own.
class UserIRInterfaceTest : public ScriptedDeviceTest
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zqv-userir-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;

        startDevice();
        device->mUserIRInterface.setAppDataLocation(folder);
        device->mUserIRInterface.AddUserIRFailed.connect(
            [this](const std::string& name) { failed.push(name); });
        ASSERT_NO_FATAL_FAILURE(connect());
        received.clear();
    }

    void TearDown() override
    {
        device.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Waits until `count` more user impulse-response messages have arrived, leaving out the data sync's.
    std::vector<UserIRMessage> nextUserIRMessages(size_t count)
    {
        std::vector<UserIRMessage> messages;
        EXPECT_TRUE(pumpUntil(peer, received, [&] {
            for (auto& message : received) {
                if (message->has_userirmessage() && message->batchstatus() == 0) {
                    messages.push_back(message->userirmessage());
                }
            }
            received.clear();
            return messages.size() >= count;
        }));
        return messages;
    }

    size_t filesLeft() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    std::string folder;
    Inbox<std::string> failed;
};

TEST_F(UserIRInterfaceTest, ListMoveAndRemoveSendTheirRequests)
{
    UserIRInterface& userIRs = device->mUserIRInterface;
    userIRs.getUserIRList();
    userIRs.moveUserIR(3, 1);
    userIRs.removeUserIR(2);

    const std::vector<UserIRMessage> sent = nextUserIRMessages(3);
    ASSERT_EQ(sent.size(), 3u);
    ASSERT_TRUE(sent[0].has_userirlistrequest());
    EXPECT_TRUE(sent[0].userirlistrequest().dummy());
    EXPECT_EQ(sent[1].moveuserir().oldslot(), 3u);
    EXPECT_EQ(sent[1].moveuserir().newslot(), 1u);
    EXPECT_EQ(sent[2].removeuserir().slot(), 2u);
}

TEST_F(UserIRInterfaceTest, AnImportIsConvertedBeforeItIsSent)
{
    std::string name = "Cab 4x12";
    std::string audio = stereoImpulseResponse();
    device->mUserIRInterface.addUserIR(name, audio);
    // The command has its own copies.
    name.assign("changed");
    audio.clear();

    const std::vector<UserIRMessage> sent = nextUserIRMessages(1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].has_adduserir());
    EXPECT_EQ(sent[0].adduserir().name(), "Cab 4x12");
    // One channel of 4096 float samples at 44.1 kHz after the 44-byte header.
    const std::string& converted = sent[0].adduserir().irdata();
    ASSERT_EQ(converted.size(), 44u + 4096u * 4u);
    const auto header = floatWavHeader(44100, 1, 4096);
    EXPECT_EQ(converted.substr(0, 44), std::string(header.begin(), header.end()));
    EXPECT_EQ(filesLeft(), 0u);
    EXPECT_EQ(failed.size(), 0u);
}

TEST_F(UserIRInterfaceTest, AnImportThatCannotBeConvertedIsNotSent)
{
    UserIRInterface& userIRs = device->mUserIRInterface;
    userIRs.addUserIR("Noise", "not an audio file");
    ASSERT_TRUE(failed.waitForSize(1));
    EXPECT_EQ(filesLeft(), 0u);

    // More than the converter reads: refused before anything is written to disk.
    std::string huge = stereoImpulseResponse();
    huge.resize(50u * 1024u * 1024u + 1u, '\0');
    userIRs.addUserIR("Huge", huge);
    huge = std::string();
    ASSERT_TRUE(failed.waitForSize(2));
    EXPECT_EQ(filesLeft(), 0u);
    EXPECT_FALSE(log.contains("the file is larger than 50 MB")) << "the converter never saw it";

    // No folder to make the temporary files in.
    userIRs.setAppDataLocation(folder + "/gone");
    userIRs.addUserIR("Room", stereoImpulseResponse());
    ASSERT_TRUE(failed.waitForSize(3));
    EXPECT_EQ(failed.values(), (std::vector<std::string>{"Noise", "Huge", "Room"}));
    EXPECT_EQ(log.count("Failed to add user IR."), 3u);

    // Requests are handled in order: had anything gone out for the imports, it would come first.
    userIRs.getUserIRList();
    const std::vector<UserIRMessage> sent = nextUserIRMessages(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].has_userirlistrequest());
}

} // namespace
} // namespace zorv::test
