#include "Interfaces/SetlistsInterface.h"
#include "Handlers/tests/SongsSetlistsTestDevice.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

class SetlistsInterfaceTest : public SongsSetlistsTestDevice
{
protected:
    SetlistsInterface& setlists() { return device->mSetlistsInterface; }
};

std::string setlistText(const QuarneMessageZQV& message)
{
    return message.setlistmessage().ShortDebugString();
}

TEST_F(SetlistsInterfaceTest, EveryOperationSendsItsMessageInCallOrder)
{
    struct Case
    {
        std::function<void(SetlistsInterface&)> call;
        std::unique_ptr<QuarneMessageZQV> expected;
    };
    std::vector<Case> cases;
    cases.push_back(
        {[](SetlistsInterface& s) { s.getSetlistList(); }, SetlistMessageHelper::getSetlistListRequest()});
    cases.push_back({[](SetlistsInterface& s) { s.addSetlist("Festival"); },
                     SetlistMessageHelper::getAddSetlist("Festival")});
    cases.push_back(
        {[](SetlistsInterface& s) { s.moveSetlist(3, 1); }, SetlistMessageHelper::getMoveSetlist(3, 1)});
    cases.push_back(
        {[](SetlistsInterface& s) { s.removeSetlist(7); }, SetlistMessageHelper::getRemoveSetlist(7)});
    cases.push_back({[](SetlistsInterface& s) { s.renameSetlist(2, "Club"); },
                     SetlistMessageHelper::getRenameSetlist(2, "Club")});
    cases.push_back({[](SetlistsInterface& s) { s.getSetlistSongList(2); },
                     SetlistMessageHelper::getSetlistSongListRequest(2)});
    cases.push_back({[](SetlistsInterface& s) { s.addSetlistSong(2, 19); },
                     SetlistMessageHelper::getAddSetlistSong(2, 19)});
    cases.push_back({[](SetlistsInterface& s) { s.moveSetlistSong(2, 5, 1); },
                     SetlistMessageHelper::getMoveSetlistSong(2, 5, 1)});
    cases.push_back({[](SetlistsInterface& s) { s.removeSetlistSong(2, 4); },
                     SetlistMessageHelper::getRemoveSetlistSong(2, 4)});

    std::vector<std::string> expected;
    for (Case& c : cases) {
        c.call(setlists());
        expected.push_back(setlistText(*c.expected));
    }
    std::vector<std::string> sent;
    for (const auto& message : sentLibraryMessages(cases.size())) {
        sent.push_back(setlistText(*message));
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(SetlistsInterfaceTest, CommandsKeepTheirOwnCopiesOfTheCallersTexts)
{
    holdWorker();
    auto name = std::make_unique<std::string>("Summer tour, second leg, with the long encore");
    std::string newName = "Winter";
    setlists().addSetlist(*name);
    setlists().renameSetlist(4, newName);
    name.reset();
    newName = "Spring";
    releaseWorker();

    const auto sent = sentLibraryMessages(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->setlistmessage().addsetlist().setlistname(),
              "Summer tour, second leg, with the long encore");
    EXPECT_EQ(sent[1]->setlistmessage().renamesetlist().setlistname(), "Winter");
}

} // namespace
} // namespace zorv::test
