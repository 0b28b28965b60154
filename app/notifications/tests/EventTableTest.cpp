/*
 * Checks the fixed table that turns an event value into a notice's tags, text, severity, priority,
 * time to live and discardable flag. The first test makes sure the values run from zero without
 * gaps, so that the second can walk through them by index and test each row against general rules.
 * The third compares chosen rows field by field, and the last reads values that have no row. No
 * mailbox is involved: an Event is built from its value alone, so the tests share no state and can
 * run in any order.
 */
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using Event = SnackbarMessageMailboxBackend::Event;
using Tags = std::set<std::string>;

TEST(EventTable, EnumerationIsNumberedWithoutGaps)
{
    const QMetaEnum values = QMetaEnum::fromType<MailboxEventType::Value>();
    // Stops here on a different count, so a new event has to be entered in this test too.
    ASSERT_EQ(values.keyCount(), 45);
    for (int i = 0; i < values.keyCount(); ++i) {
        // Index and value must agree, so a skipped number or a second name for the same value
        // fails here.
        EXPECT_EQ(values.value(i), i) << values.key(i);
    }
    EXPECT_STREQ(values.valueToKey(MailboxEventType::CannotAddSecondMicSecondCab),
                 "CannotAddSecondMicSecondCab");

    const QMetaEnum severities = QMetaEnum::fromType<EventSeverity::Severity>();
    ASSERT_EQ(severities.keyCount(), 4);
    // An unknown name would read as -1, so this also fails if the severity is renamed.
    EXPECT_EQ(severities.keyToValue("Status"), 3);
}

// Mailboxes pick notices by tags, so every row must carry its own name as a tag except the rows that
// deliberately share a tag set with others.
TEST(EventTable, EveryRowCarriesItsNameTagExceptTheSharedSets)
{
    // The four backup and restore events carry only "cloud", so a mailbox can hold just one of
    // them at a time. The permanent SD card event carries the name tag of NoSdCardInserted instead
    // of its own.
    const std::map<MailboxEventType::Value, Tags> exceptions{
        {MailboxEventType::BlockAssignmentConflict, {"assignments", "presets"}},
        {MailboxEventType::BackupFailed, {"cloud"}},
        {MailboxEventType::BackupSuccessful, {"cloud"}},
        {MailboxEventType::RestoreFailed, {"cloud"}},
        {MailboxEventType::RestoreSuccessful, {"cloud"}},
        {MailboxEventType::NoSdCardInsertedPermanent, {"NoSdCardInserted", "hardware", "sdcard"}},
    };
    const QMetaEnum values = QMetaEnum::fromType<MailboxEventType::Value>();
    for (int i = 0; i < values.keyCount(); ++i) {
        const Event event(static_cast<MailboxEventType::Value>(values.value(i)));
        const std::string name = values.key(i);
        SCOPED_TRACE(name);
        EXPECT_FALSE(event.text().empty());
        // Smaller is more urgent: 26 comes before 32, 48 and 64.
        EXPECT_TRUE(std::set<int>({26, 32, 48, 64}).count(event.priority()));
        // Zero is a valid time to live; the NoInternet row has it.
        EXPECT_GE(event.ttl().count(), 0);
        const auto exception = exceptions.find(event.value());
        if (exception != exceptions.end()) {
            EXPECT_EQ(event.tags(), exception->second);
        } else {
            EXPECT_EQ(event.tags().count(name), 1u);
            // Besides its name, a row needs at least one tag more, so that a filter can also pick
            // it as part of a group.
            EXPECT_GE(event.tags().size(), 2u);
        }
    }
}

TEST(EventTable, RowsReadAsWritten)
{
    struct Row
    {
        MailboxEventType::Value value;
        Tags tags;
        std::string text;
        EventSeverity::Severity severity;
        int priority;
        long long ttl;
        bool discardable;
    };
    // Between them the rows cover all four severities, all four priorities, a zero and a non-zero
    // time to live, and both discardable values. Tags are compared as sets, so the order they are
    // written in doesn't matter.
    const Row rows[] = {
        {MailboxEventType::ConnectionUnsuccessful,
         {"ConnectionUnsuccessful", "hardware", "cloud", "cognito"},
         "Connection Unsuccessful. Please Try Again.",
         EventSeverity::Critical,
         26,
         5000,
         false},
        {MailboxEventType::NoInternet,
         {"NoInternet", "cloud"},
         "No Internet Connection Detected",
         EventSeverity::Critical,
         32,
         0,
         false},
        {MailboxEventType::FootswitchPresetsModeInfo,
         {"FootswitchPresetsModeInfo", "footswitch", "footswitch_presets_mode_info"},
         "Select Footswitch To Activate. Select Footswitch Display To Edit. Drag & Drop Footswitch To "
         "Reorder",
         EventSeverity::Info,
         64,
         0,
         true},
        {MailboxEventType::AccountDeleted,
         {"AccountDeleted", "cloud", "cognito"},
         "Account Deleted",
         EventSeverity::Confirmation,
         26,
         5000,
         false},
        {MailboxEventType::IRImportFailed,
         {"IR", "IRImportFailed"},
         "Unsupported IR Files Not Imported. See Owner's Manual for IR Specifications",
         EventSeverity::Critical,
         48,
         5000,
         false},
        {MailboxEventType::LooperPositionPost,
         {"LooperPositionPost", "hardware", "looper"},
         "LOOPER POSITION: POST",
         EventSeverity::Status,
         48,
         5000,
         false},
        {MailboxEventType::CannotAddSecondMicSecondCab,
         {"CannotAddSecondMicSecondCab", "second_mic", "second_cab", "cabinet_settings", "edit_drawer"},
         "Presets are limited to two impulse responses",
         EventSeverity::Critical,
         48,
         3000,
         true},
    };
    for (const auto& row : rows) {
        const Event event(row.value);
        SCOPED_TRACE(row.text);
        EXPECT_EQ(event.tags(), row.tags);
        EXPECT_EQ(event.text(), row.text);
        EXPECT_EQ(event.severity(), row.severity);
        EXPECT_EQ(event.priority(), row.priority);
        EXPECT_EQ(event.ttl().count(), row.ttl);
        EXPECT_EQ(event.discardable(), row.discardable);
    }
}

TEST(EventTable, ValueOutsideTheTableReadsAsTheEmptyRow)
{
    // The table's values end at 44, so 45 is the first one past it. A lookup that checked only the
    // upper bound would fail on -1.
    for (const int value : {45, -1, 1000}) {
        const Event event(static_cast<MailboxEventType::Value>(value));
        EXPECT_TRUE(event.tags().empty());
        EXPECT_TRUE(event.text().empty());
        EXPECT_EQ(event.severity(), EventSeverity::Critical);
        // Zero is more urgent than the 26 at the top of the table, so a notice made from the empty
        // row goes ahead of the regular ones.
        EXPECT_EQ(event.priority(), 0);
        EXPECT_EQ(event.ttl().count(), 0);
        EXPECT_FALSE(event.discardable());
    }
}

} // namespace
