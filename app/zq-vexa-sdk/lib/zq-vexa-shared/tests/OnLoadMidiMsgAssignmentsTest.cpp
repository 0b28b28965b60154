#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace zorv;
using nlohmann::json;

OnLoadMidiMessageFunction message(uint32_t n)
{
    return {n, n + 1, n + 2, n + 3};
}

OnLoadMidiMsgAssignments listOf(unsigned count)
{
    OnLoadMidiMsgAssignments list;
    for (unsigned n = 0; n < count; ++n) {
        list.addAssignment(message(n * 10));
    }
    return list;
}

TEST(OnLoadMidiMsgAssignments, HoldsAtMostFiveAddedMessagesAndRefusesTheSixthSilently)
{
    OnLoadMidiMsgAssignments list = listOf(5);
    ASSERT_EQ(list.getAssignmentCount(), 5u);
    const OnLoadMidiMsgAssignments before = list;

    LogCapture log;
    EXPECT_FALSE(list.addAssignment(message(99)));
    EXPECT_EQ(log.finish(), "");
    EXPECT_EQ(list, before);
}

TEST(OnLoadMidiMsgAssignments, RemoveAndChangeAddressMessagesByIndex)
{
    OnLoadMidiMsgAssignments list = listOf(3);
    EXPECT_TRUE(list.removeAssignment(1));
    ASSERT_EQ(list.getAssignmentCount(), 2u);
    EXPECT_EQ(list.getAssignment(0), message(0));
    EXPECT_EQ(list.getAssignment(1), message(20));

    EXPECT_TRUE(list.changeAssignment(1, message(7)));
    EXPECT_EQ(list.getAssignment(1), message(7));
    EXPECT_EQ(list.getAssignment(2), std::nullopt);

    list.clearAssignments();
    EXPECT_EQ(list.getAssignmentCount(), 0u);
    EXPECT_TRUE(list.addAssignment(message(1)));
}

TEST(OnLoadMidiMsgAssignments, IndexAtOrPastTheCountWarnsWithBothNumbersAndKeepsTheList)
{
    OnLoadMidiMsgAssignments list = listOf(2);
    const OnLoadMidiMsgAssignments before = list;
    {
        LogCapture log;
        EXPECT_FALSE(list.changeAssignment(2, message(9)));
        const std::string text = log.finish();
        EXPECT_TRUE(contains(text, "Warn")) << text;
        EXPECT_TRUE(contains(text, "Attempting to change assignment index 2, but size is 2.")) << text;
    }
    {
        LogCapture log;
        EXPECT_FALSE(list.removeAssignment(7));
        const std::string text = log.finish();
        EXPECT_TRUE(contains(text, "Warn")) << text;
        EXPECT_TRUE(contains(text, "Attempting to remove assignment index 7, but size is 2.")) << text;
    }
    EXPECT_EQ(list, before);
}

TEST(OnLoadMidiMessageJson, MessageIsWrittenWithSortedKeysAndReadBack)
{
    const json written = OnLoadMidiMessageFunction{1, 2, 3, 4};
    EXPECT_EQ(written.dump(), R"({"ccNumber":3,"ccValue":4,"channel":1,"pcValue":2})");
    EXPECT_EQ(written.get<OnLoadMidiMessageFunction>(), (OnLoadMidiMessageFunction{1, 2, 3, 4}));
}

TEST(OnLoadMidiMessageJson, ListIsAnArrayInOrderAndAnEmptyListIsNull)
{
    EXPECT_TRUE(json(OnLoadMidiMsgAssignments{}).is_null());

    const OnLoadMidiMsgAssignments list = listOf(3);
    const json written = list;
    ASSERT_TRUE(written.is_array());
    EXPECT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1]["channel"], 10);

    OnLoadMidiMsgAssignments read;
    from_json(json::parse(written.dump()), read);
    EXPECT_EQ(read, list);
}

TEST(OnLoadMidiMessageJson, ReaderTakesMoreThanFiveSkipsEmptyElementsAndAppends)
{
    json document = json::array();
    for (uint32_t n = 0; n < 7; ++n) {
        document.push_back(message(n));
    }
    document.insert(document.begin() + 2, nullptr);
    document.push_back(json::object());
    document.push_back(json::array());

    OnLoadMidiMsgAssignments read = listOf(1);
    from_json(document, read);
    ASSERT_EQ(read.getAssignmentCount(), 8u);
    EXPECT_EQ(read.getAssignment(0), message(0));
    for (unsigned n = 0; n < 7; ++n) {
        EXPECT_EQ(read.getAssignment(n + 1), message(n)) << n;
    }

    OnLoadMidiMsgAssignments fromNull;
    from_json(json(nullptr), fromNull);
    EXPECT_EQ(fromNull.getAssignmentCount(), 0u);
}

TEST(OnLoadMidiMessageJson, BadMessagesAreRefusedByBothReadersAndLeaveTheTargetUnchanged)
{
    const char* kBad[] = {
        R"({"channel":1,"pcValue":2,"ccNumber":3})",                      // no ccValue
        R"({"channel":1,"pcValue":2,"ccNumber":3,"ccValue":"4"})",        // a text
        R"({"channel":1,"pcValue":2,"ccNumber":3,"ccValue":true})",       // a flag is no number
        R"({"channel":1,"pcValue":2,"ccNumber":3,"ccValue":null})",       // present but null
        R"({"channel":-1,"pcValue":2,"ccNumber":3,"ccValue":4})",         // would wrap around
        R"({"channel":4294967296,"pcValue":2,"ccNumber":3,"ccValue":4})", // does not fit 32 bits
        R"(5)",
        R"("channel")",
    };
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        const json element = json::parse(text);
        std::vector<OnLoadMidiMessageFunction> list{message(0)};
        EXPECT_THROW(parseOnLoadMidiMessageFunction(element, list), json::exception);
        EXPECT_EQ(list.size(), 1u);

        OnLoadMidiMsgAssignments assignments = listOf(1);
        const json document = json::array({message(5), element});
        EXPECT_THROW(from_json(document, assignments), json::exception);
        EXPECT_EQ(assignments, listOf(1));
    }
}

TEST(OnLoadMidiMessageJson, FloatingValuesAreTruncated)
{
    const auto read = json::parse(R"({"channel":1.9,"pcValue":2,"ccNumber":3,"ccValue":4})")
                          .get<OnLoadMidiMessageFunction>();
    EXPECT_EQ(read.channel, 1u);
}

} // namespace
