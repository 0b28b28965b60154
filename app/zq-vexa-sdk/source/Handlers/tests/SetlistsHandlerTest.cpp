/*
 * Checks how setlist messages from the device become signals. `deliver` passes a batch of messages
 * in and returns the texts of the events raised, which ElementsAre compares one by one and in
 * order, so a missing, extra or misplaced signal fails the test. The batches cover lists, change
 * reports, single events, error codes and requests that come in from the wrong side. A second
 * fixture switches on two log categories to check which direction is logged under which name.
 */
#include "Handlers/tests/SongsSetlistsTestDevice.h"
#include "Shared/MessageHelpers/Envelope.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SetlistsHandlerTest = SongsSetlistsTestDevice;

SetlistListEntry setlistNamed(const std::string& name, uint32_t slot = 0)
{
    SetlistListEntry entry;
    entry.setlistSlot = slot;
    entry.setlistName = name;
    return entry;
}

// Sets only the song slot; the received entries are printed with the name fields behind it empty.
SetlistSongListEntry songAt(uint32_t songSlot)
{
    SetlistSongListEntry entry;
    entry.songSlot = songSlot;
    return entry;
}

TEST_F(SetlistsHandlerTest, ListsKeepRecordOrderAndOnlyTheFieldsTheDeviceSends)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    // The records carry no slot; whatever the sender's entries held, the list order gives the slots.
    messages.push_back(SetlistMessageHelper::getSetlistListResponse(
        {setlistNamed("Friday", 5), setlistNamed("Saturday"), setlistNamed("Rehearsal")}));
    // An empty list is still news: it raises its signal with "[]" instead of being skipped.
    messages.push_back(SetlistMessageHelper::getSetlistListResponse({}));
    messages.push_back(
        SetlistMessageHelper::getSetlistSongListResponse(2, {songAt(9), songAt(3), songAt(9)}));
    messages.push_back(SetlistMessageHelper::getSetlistSongListResponse(4, {}));

    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("SetlistListReceived[{0,Friday}{0,Saturday}{0,Rehearsal}]",
                            "SetlistListReceived[]", "SetlistSongListReceived(2)[{0,9,,}{0,3,,}{0,9,,}]",
                            "SetlistSongListReceived(4)[]"));
}

TEST_F(SetlistsHandlerTest, ChangeReportsRaiseOneSignalPerMessage)
{
    SetlistChangedListEntry renamed{3, "Sunday"};
    SetlistSongChangedListEntry moved{1, 2, 14, {}};
    SetlistSongChangedListEntry replaced{1, 3, 15, {}};

    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(SetlistMessageHelper::getSetlistChanged({renamed}));
    // Two entries in one message give one signal that carries both, not a signal for each.
    messages.push_back(SetlistMessageHelper::getSetlistSongChanged({moved, replaced}));
    messages.push_back(SetlistMessageHelper::getSetlistSongRemoved({{1, 4}, {1, 5}}));
    messages.push_back(SetlistMessageHelper::getSetlistSongRemoved({}));

    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("SetlistChanged[{3,Sunday}]", "SetlistSongChanged[{1,2,14,}{1,3,15,}]",
                            "SetlistSongRemoved[{1,4}{1,5}]", "SetlistSongRemoved[]"));
}

TEST_F(SetlistsHandlerTest, SetlistEventsPassTheirFields)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(SetlistMessageHelper::getSetlistAdded("Tour"));
    messages.push_back(SetlistMessageHelper::getSetlistMoved(2, 5));
    messages.push_back(SetlistMessageHelper::getSetlistRemoved(6));
    messages.push_back(SetlistMessageHelper::getSetlistSongAdded(2, 11));
    // The three numbers differ, so any two fields passed on in the wrong order would change the
    // text.
    messages.push_back(SetlistMessageHelper::getSetlistSongMoved(2, 4, 1));

    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("SetlistAdded(Tour)", "SetlistMoved(2,5)", "SetlistRemoved(6)",
                            "SetlistSongAdded(2,11)", "SetlistSongMoved(2,4,1)"));
}

TEST_F(SetlistsHandlerTest, ErrorCodesRaiseTheirSignalAndOthersNothing)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    // Codes 0 and 8 enclose the range that has signals: nine messages go in, and only 1 to 7 raise
    // one.
    for (uint32_t code = 0; code <= 8; ++code) {
        messages.push_back(SetlistMessageHelper::getSetlistErrorMessage(static_cast<SetlistError>(code)));
    }

    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("addSetlistFailed", "moveSetlistFailed", "removeSetlistFailed",
                            "renameSetlistFailed", "addSetlistSongFailed", "moveSetlistSongFailed",
                            "removeSetlistSongFailed"));
}

TEST_F(SetlistsHandlerTest, RequestsFromTheDeviceAreLoggedAndDropped)
{
    auto nothingSet = newEnvelope();
    // Selects the setlist part of the envelope without choosing a message inside it; the handler
    // logs this as type 0.
    nothingSet->mutable_setlistmessage();

    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(SetlistMessageHelper::getMoveSetlist(1, 2));
    messages.push_back(SetlistMessageHelper::getRemoveSetlistSong(1, 2));
    messages.push_back(std::move(nothingSet));

    EXPECT_THAT(deliver(std::move(messages)), IsEmpty());
    // The types belong to the three messages in order: 5 for the move, 16 for the song removal and
    // 0 for the envelope with nothing set.
    for (const char* type : {"Type: 5", "Type: 16", "Type: 0"}) {
        EXPECT_TRUE(log.contains(std::string("Received unexpected message type while waiting for control "
                                             "message. ") +
                                 type))
            << type;
    }
}

// Sent and received setlist messages are logged under two categories, so that one direction can be
// switched on alone. The categories are switched on before the device's threads start and off after.
class SetlistsHandlerLogTest : public SongsSetlistsTestDevice
{
protected:
    void SetUp() override
    {
        // The two names differ by a single "s": requests are logged under SetlistHandler, received
        // messages under SetlistsHandler. With one of them left out, half of the expected lines
        // would be missing.
        QuarneDebug::enableInfoCategory("SetlistHandler");
        QuarneDebug::enableInfoCategory("SetlistsHandler");
        SongsSetlistsTestDevice::SetUp();
    }

    void TearDown() override
    {
        SongsSetlistsTestDevice::TearDown();
        // The categories are not tied to the fixture object, so one left on would stay on for
        // later tests in the same process.
        QuarneDebug::disableInfoCategory("SetlistsHandler");
        QuarneDebug::disableInfoCategory("SetlistHandler");
    }
};

TEST_F(SetlistsHandlerLogTest, RequestsAndRepliesAreLoggedUnderCategoriesOfTheirOwn)
{
    device->mSetlistsInterface.removeSetlist(3);
    // Makes sure the request has gone out, and so has been logged, before the reply is delivered.
    ASSERT_EQ(sentLibraryMessages(1).size(), 1u);
    EXPECT_THAT(deliver(SetlistMessageHelper::getSetlistRemoved(3)), ElementsAre("SetlistRemoved(3)"));

    EXPECT_TRUE(log.contains("SetlistHandler: Sending removeSetlist {")) << log.text();
    EXPECT_TRUE(log.contains("SetlistsHandler: Received setlistRemoved {")) << log.text();
    // Looks for the crossed pairs, a request under the receiving name and the reverse. The "s"
    // before "Handler" keeps either name from matching inside the other.
    EXPECT_FALSE(log.contains("SetlistsHandler: Sending")) << log.text();
    EXPECT_FALSE(log.contains("SetlistHandler: Received")) << log.text();
}

} // namespace
} // namespace zorv::test
