#include "Handlers/UserIRHandler.h"
#include "Connection/tests/ScriptedDeviceTest.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-utility/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace zorv::test {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;
using Events = std::vector<std::string>;

Names namesOf(const UserIRList& list)
{
    Names names;
    for (const UserIRListEntry& entry : list) {
        names.push_back(entry.name);
    }
    return names;
}

UserIRList listOf(const Names& names)
{
    UserIRList list;
    for (const std::string& name : names) {
        list.push_back({name, true});
    }
    return list;
}

TEST(UserIRHandlerListEdits, MovesAndRemovalsFollowTheSlotsCountedFromOne)
{
    struct Move
    {
        unsigned int oldSlot;
        unsigned int newSlot;
        Names expected;
    };
    const Names abcd{"A", "B", "C", "D"};
    const std::vector<Move> moves{
        {1, 3, {"B", "C", "A", "D"}},
        {3, 1, {"C", "A", "B", "D"}},
        {4, 4, abcd},
        {2, 4, {"A", "C", "D", "B"}},
        {0, 2, abcd},
        {2, 0, abcd},
        {5, 1, abcd},
        {1, 5, abcd},
    };
    for (const Move& move : moves) {
        UserIRList list = listOf(abcd);
        UserIRHandler::moveListEntry(list, move.oldSlot, move.newSlot);
        EXPECT_EQ(namesOf(list), move.expected) << move.oldSlot << " -> " << move.newSlot;
    }

    const std::vector<std::pair<unsigned int, Names>> removals{
        {2, {"A", "C"}}, {1, {"B", "C"}}, {3, {"A", "B"}}, {0, {"A", "B", "C"}}, {4, {"A", "B", "C"}}};
    for (const auto& [slot, expected] : removals) {
        UserIRList list = listOf({"A", "B", "C"});
        UserIRHandler::removeListEntry(list, slot);
        EXPECT_EQ(namesOf(list), expected) << "slot " << slot;
    }
    UserIRList empty;
    UserIRHandler::moveListEntry(empty, 1, 1);
    UserIRHandler::removeListEntry(empty, 1);
    EXPECT_TRUE(empty.empty());
}

TEST(UserIRHandlerUnit, TheFileControlOffersTheDevicesImpulseResponses)
{
    const char* unit = UserIRHandler::kUserIRUnitId;
    CddAcdTranslator translator({cddDefinitionText(unit)}, {acdDefinitionText(unit)});
    translator.addUserIRs(unit);
    const size_t controls = translator.getUiElements(unit).size();

    // Every entry is offered, whether or not the device still has its file.
    UserIRHandler::rebuildUserIRUnit(translator, {{"Room", true}, {"Missing", false}});
    EXPECT_EQ(translator.getControlList(unit, "file"),
              (std::vector<DisplayNames>{{"Room", ""}, {"Missing", ""}}));
    UiElementAcdParameterPair file = translator.findUiElementAcdParameterPair(unit, "file");
    EXPECT_EQ(file.uiElement.displayType, "multi");
    EXPECT_EQ(file.acdParameter.controlType, "list");
    EXPECT_EQ(file.acdParameter.listItems, (Names{"Room", "Missing"}));
    EXPECT_EQ(translator.getUiElements(unit).size(), controls);

    UserIRHandler::rebuildUserIRUnit(translator, {});
    EXPECT_TRUE(translator.getControlList(unit, "file").empty());
    file = translator.findUiElementAcdParameterPair(unit, "file");
    EXPECT_TRUE(file.acdParameter.listItems.empty());
    EXPECT_EQ(file.acdParameter.controlType, "list");
}

TEST(UserIRHandlerUnit, AFailedRebuildChangesNothingAndIsLogged)
{
    LogCapture log;
    CddAcdTranslator other({cddDefinitionText("ACD_EchoMachine")}, {acdDefinitionText("ACD_EchoMachine")});
    UserIRHandler::rebuildUserIRUnit(other, {{"Room", true}});
    // The debug file writes the level word and the text without a blank between them.
    EXPECT_TRUE(log.contains("Error:Failed to populate user IRs in CDD/ACD database: ")) << log.text();
    EXPECT_EQ(other.readDatabase([](const CddAcdDatabase& db) { return db.getCddDatabase().size(); }), 1u);
}

class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        char pattern[] = "/tmp/zqv-userir-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        mPath = made == nullptr ? "" : made;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return mPath; }
    size_t fileCount() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(mPath), fs::directory_iterator()));
    }

private:
    std::string mPath;
};

TEST(UserIRHandlerTemporaryFiles, EachIsNewEmptyAndPrivateToTheUser)
{
    TemporaryFolder folder;
    std::vector<std::string> paths;
    for (const std::string& base : {folder.path(), folder.path() + "/"}) {
        paths.push_back(UserIRHandler::createTemporaryFile(base));
        paths.push_back(UserIRHandler::createTemporaryFile(base));
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        const fs::path path(paths[i]);
        EXPECT_EQ(path.parent_path(), fs::path(folder.path())) << paths[i];
        EXPECT_THAT(path.filename().string(), ::testing::MatchesRegex("file[0-9A-Za-z]{10}\\.tmp"));
        struct stat status = {};
        ASSERT_EQ(::lstat(paths[i].c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(status.st_size, 0);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(paths[i], paths[j]);
        }
    }
    EXPECT_EQ(folder.fileCount(), 4u);

    // Without a folder of the application's own: the system's temporary folder.
    const fs::path fallback(UserIRHandler::createTemporaryFile(""));
    EXPECT_EQ(fallback.parent_path(), fs::temp_directory_path());
    fs::remove(fallback);

    EXPECT_THROW(UserIRHandler::createTemporaryFile(folder.path() + "/missing"), Exception);
}

// The handler inside a connected device object, driven by a scripted peer.
class UserIRHandlerTest : public ScriptedDeviceTest
{
protected:
    void SetUp() override
    {
        startDevice();
        UserIRInterface& userIRs = device->mUserIRInterface;
        userIRs.UserIRListReceived.connect([this](const std::vector<UserIRListEntry>& list) {
            std::string text = "List(";
            for (const UserIRListEntry& entry : list) {
                text += entry.name + (entry.exists ? "+" : "-") + ";";
            }
            events.push(text + ")");
        });
        userIRs.UserIRAdded.connect([this](const std::string& name) { events.push("Added(" + name + ")"); });
        userIRs.UserIRMoved.connect([this](unsigned int from, unsigned int to) {
            events.push("Moved(" + std::to_string(from) + "," + std::to_string(to) + ")");
        });
        userIRs.UserIRRemoved.connect(
            [this](unsigned int slot) { events.push("Removed(" + std::to_string(slot) + ")"); });
        userIRs.AddUserIRFailed.connect(
            [this](const std::string& name) { events.push("AddFailed(" + name + ")"); });
        userIRs.UserIRLimitReached.connect([this] { events.push("LimitReached"); });
        userIRs.MoveUserIRFailed.connect([this] { events.push("MoveFailed"); });
        userIRs.RemoveUserIRFailed.connect([this] { events.push("RemoveFailed"); });
        ASSERT_NO_FATAL_FAILURE(connect());
    }

    // The events since the last call, once the worker has handled everything the peer sent before: the
    // device handles messages in order, so a marker sent last is seen last.
    Events takeEvents()
    {
        peer.send(UserIRMessageHelper::getAddUserIRFailed("marker"));
        for (size_t size = taken + 1;; ++size) {
            if (!events.waitForSize(size)) {
                ADD_FAILURE() << "the device stopped answering";
                return {};
            }
            const Events all = events.values();
            if (all[size - 1] != "AddFailed(marker)") {
                continue;
            }
            Events fresh(all.begin() + static_cast<std::ptrdiff_t>(taken),
                         all.begin() + static_cast<std::ptrdiff_t>(size - 1));
            taken = size;
            return fresh;
        }
    }

    Inbox<std::string> events;
    size_t taken = 0;
};

TEST_F(UserIRHandlerTest, DeviceRepliesEditTheListAndReachTheSignals)
{
    peer.send(UserIRMessageHelper::getUserIRListResponse({{"A", true}, {"B", false}, {"C", true}}));
    peer.send(UserIRMessageHelper::getUserIRAdded("D"));
    peer.send(UserIRMessageHelper::getMoveUserIR(3, 1));
    peer.send(UserIRMessageHelper::getMoveUserIR(0, 9));
    peer.send(UserIRMessageHelper::getRemoveUserIR(2));
    peer.send(UserIRMessageHelper::getRemoveUserIR(7));
    peer.send(UserIRMessageHelper::getAddUserIRFailed("Hall"));
    EXPECT_EQ(takeEvents(), (Events{"List(A+;B-;C+;)", "Added(D)", "Moved(3,1)", "Moved(0,9)", "Removed(2)",
                                    "Removed(7)", "AddFailed(Hall)"}));

    // Only a list response replaces the list whole.
    peer.send(UserIRMessageHelper::getUserIRListResponse({}));
    EXPECT_EQ(takeEvents(), Events{"List()"});
}

TEST_F(UserIRHandlerTest, ErrorCodesAndUnexpectedMessages)
{
    for (uint32_t code = 0; code <= 5; ++code) {
        peer.send(UserIRMessageHelper::getUserIRErrorMessage(static_cast<UserIRError>(code)));
    }
    // Requests that only the editor sends.
    peer.send(UserIRMessageHelper::getUserIRListRequest());
    peer.send(UserIRMessageHelper::getAddUserIR("X", "RIFF"));
    EXPECT_EQ(takeEvents(), (Events{"LimitReached", "MoveFailed", "RemoveFailed"}));
    EXPECT_EQ(log.count("Unhandled user IR error received."), 2u);
    EXPECT_TRUE(log.contains("Received unexpected message type while waiting for control message. Type: 2"));
    EXPECT_TRUE(log.contains("Received unexpected message type while waiting for control message. Type: 4"));
}

} // namespace
} // namespace zorv::test
