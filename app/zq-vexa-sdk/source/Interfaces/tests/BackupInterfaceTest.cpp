/*
 * Checks what the backup commands put on the wire, by calling the real interface and reading the
 * messages a scripted peer receives. The fixture connects the device before each test, and
 * nextBackupMessages() then pumps the peer until enough backup messages are in. It may return too
 * few after a failed wait, so the tests assert the count before they index the result.
 */
#include "Connection/tests/ScriptedDeviceTest.h"
#include "dsp4-utility/compression/CrcTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

// A connected device object whose backup commands go to a scripted peer.
class BackupInterfaceTest : public ScriptedDeviceTest
{
protected:
    void SetUp() override
    {
        startDevice();
        ASSERT_NO_FATAL_FAILURE(connect());
    }

    // Waits until `count` more backup messages have arrived and returns them.
    std::vector<BackupMessage> nextBackupMessages(size_t count)
    {
        std::vector<BackupMessage> messages;
        // Other kinds of message are dropped. Clearing the received list on each pass keeps a
        // message from being counted twice, and more than `count` are returned if they arrive in
        // the same pass.
        EXPECT_TRUE(pumpUntil(peer, received, [&] {
            for (auto& message : received) {
                if (message->has_backupmessage()) {
                    messages.push_back(message->backupmessage());
                }
            }
            received.clear();
            return messages.size() >= count;
        }));
        return messages;
    }
};

TEST_F(BackupInterfaceTest, EachRequestSendsItsMessage)
{
    BackupInterface& backup = device->mBackupInterface;
    backup.requestBackupToSdCard("nightly 01.bak");
    backup.requestRestoreFromSdCard("before-gig.bak");
    backup.requestListOfRestoreFilesOnSdCard();
    backup.requestBackup();

    // Commands leave in the order they were issued, so each message is matched to its request by
    // index.
    const std::vector<BackupMessage> sent = nextBackupMessages(4);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].sdbackuprequest().filename(), "nightly 01.bak");
    EXPECT_EQ(sent[1].sdrestorerequest().filename(), "before-gig.bak");
    ASSERT_TRUE(sent[2].has_sdbackupfilelistrequest());
    EXPECT_TRUE(sent[2].sdbackupfilelistrequest().dummy());
    ASSERT_TRUE(sent[3].has_backuprequest());
    EXPECT_TRUE(sent[3].backuprequest().dummy());
}

// Chunks of at most 10000 bytes, each with the whole backup's CRC-32, length and chunk count; a length that
// fills the last chunk exactly is followed by an empty one.
TEST_F(BackupInterfaceTest, ARestoreSendsTheBackupInChunks)
{
    struct Case
    {
        size_t size;
        std::vector<size_t> chunkSizes;
    };
    // The count is size / 10000 + 1: 25000 gives 3 chunks with 5000 bytes in the last, 20000 gives
    // 3 with an empty last one, and an empty backup still sends 1.
    const std::vector<Case> cases{{25000, {10000, 10000, 5000}}, {20000, {10000, 10000, 0}}, {0, {0}}};
    for (const Case& c : cases) {
        std::string data(c.size, '\0');
        for (size_t i = 0; i < data.size(); ++i) {
            // The pattern's period of 251 does not divide 10000, so the first two full chunks
            // differ: one starts with byte 0, the next with 10000 % 251 = 211. Chunks sent in the
            // wrong order would therefore show up in the joined data.
            data[i] = static_cast<char>(i % 251);
        }
        device->mBackupInterface.restoreFromBackup(data);
        const std::vector<BackupMessage> sent = nextBackupMessages(c.chunkSizes.size());
        ASSERT_EQ(sent.size(), c.chunkSizes.size()) << c.size;

        const auto crc = static_cast<int32_t>(CrcTools::crc32buf(data.data(), data.size()));
        std::string joined;
        for (size_t i = 0; i < sent.size(); ++i) {
            ASSERT_TRUE(sent[i].has_backuprestoredata());
            const BackupRestoreData& chunk = sent[i].backuprestoredata();
            EXPECT_EQ(chunk.uuid(), 0);
            EXPECT_EQ(chunk.crc(), crc);
            EXPECT_EQ(chunk.numbytes(), c.size);
            EXPECT_EQ(chunk.numchunks(), c.chunkSizes.size());
            // Chunks are numbered from 1, so the last number equals the chunk count.
            EXPECT_EQ(chunk.chunknum(), i + 1);
            EXPECT_EQ(chunk.chunkdata().size(), c.chunkSizes[i]) << c.size << " chunk " << i + 1;
            joined += chunk.chunkdata();
        }
        EXPECT_EQ(joined, data);
    }
}

} // namespace
} // namespace zorv::test
