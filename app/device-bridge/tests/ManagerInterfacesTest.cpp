// Qt's keyword macros come first on purpose: every interface header must compile after them, whatever a
// user includes first.
#include <QObject>

// The interfaces are header-only; including them all here keeps every one of them compiling.
#include "device-bridge/AssignmentSlot.h"
#include "device-bridge/ExpPedalAssignmentSlot.h"
#include "device-bridge/IBaseAssignmentsManager.h"
#include "device-bridge/IExpPedalAssignmentsManager.h"
#include "device-bridge/IPresetFootswitchAssignmentsManager.h"
#include "device-bridge/IPresetMidiSettingsManager.h"
#include "device-bridge/IPresetSettingsManager.h"
#include "device-bridge/IScenesManager.h"
#include "device-bridge/ISignalChainManager.h"
#include "device-bridge/ITapTempoManager.h"
#include "device-bridge/LoadedPresetInfo.h"
#include "device-bridge/NodeAuditionData.h"
#include "device-bridge/NodeDataIR.h"
#include "device-bridge/PresetAssignmentsManager.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>
#include <vector>

namespace {

// Each change touches one field; a field that equality forgets shows up as a change it does not see.
template <typename T>
void expectEveryFieldCounts(const T& base, const std::vector<std::function<void(T&)>>& changes)
{
    // Each round starts again from a fresh copy of base, so changes do not add up and a failure
    // belongs to one field. A change must write a value that base does not already hold; writing
    // the same value would leave the copies equal and fail the test.
    for (size_t i = 0; i < changes.size(); ++i) {
        // The lambdas have no names, so a failure is traced by its position in the list, counted
        // from 0.
        SCOPED_TRACE(::testing::Message() << "change " << i);
        T changed = base;
        EXPECT_TRUE(changed == base);
        changes[i](changed);
        EXPECT_FALSE(changed == base);
        // Inequality is checked on its own because a type can define it separately from equality,
        // and the two could drift apart.
        EXPECT_TRUE(changed != base);
    }
}

TEST(LoadedPresetInfo, SimpleIsAPartialSelectionWithoutSongOrSetlist)
{
    // The slot lands in presetSlot even though the tab is Songs; songSlot and songPresetSlot stay
    // 0. A caller that wants a song's preset has to fill those fields itself.
    const LoadedPresetInfo info = LoadedPresetInfo::simple(zorv::TabType::Songs, 2);
    EXPECT_EQ(info.tab, zorv::TabType::Songs);
    EXPECT_EQ(info.presetSlot, 2u);
    EXPECT_EQ(info.setlistSlot, 0u);
    EXPECT_EQ(info.setlistSongSlot, 0u);
    EXPECT_EQ(info.songSlot, 0u);
    EXPECT_EQ(info.songPresetSlot, 0u);
    EXPECT_TRUE(info.partially);
    EXPECT_FALSE(info.sync);
}

TEST(ManagerValueTypes, EqualityComparesEveryField)
{
    // The five slot numbers are nonzero and the flags are the opposite of what the lambdas write,
    // so setting a slot to 0, partially to true or sync to false really alters the value.
    LoadedPresetInfo preset{zorv::TabType::Setlists, 2, 3, 4, 1, 12, false, true};
    expectEveryFieldCounts<LoadedPresetInfo>(preset, {
                                                         [](auto& v) { v.tab = zorv::TabType::Songs; },
                                                         [](auto& v) { v.setlistSlot = 0; },
                                                         [](auto& v) { v.setlistSongSlot = 0; },
                                                         [](auto& v) { v.songSlot = 0; },
                                                         [](auto& v) { v.songPresetSlot = 0; },
                                                         [](auto& v) { v.presetSlot = 0; },
                                                         [](auto& v) { v.partially = true; },
                                                         [](auto& v) { v.sync = false; },
                                                     });

    // The values are chosen to differ from those the lambdas write. Both indexes of an impulse
    // response and its block, for example, are positive here and become -1 there.
    NodeAuditionData audition;
    audition.nodeJson = "{}";
    audition.groupType = GroupType::Mic;
    audition.groupIndex = 1;
    audition.nodeIndex = 2;
    audition.quarneId = "ACD_UserIRZQV";
    audition.name = QStringLiteral("Room \u00e9");
    audition.irIndex = 3;
    audition.blockIndex = 4;
    audition.addMode = true;
    expectEveryFieldCounts<NodeAuditionData>(audition, {
                                                           [](auto& v) { v.nodeJson.clear(); },
                                                           [](auto& v) { v.groupType = GroupType::Guitar; },
                                                           [](auto& v) { v.groupIndex = 0; },
                                                           [](auto& v) { v.nodeIndex = 0; },
                                                           [](auto& v) { v.quarneId = "ACD_Delay"; },
                                                           [](auto& v) { v.name = QStringLiteral("Room"); },
                                                           [](auto& v) { v.irIndex = -1; },
                                                           [](auto& v) { v.blockIndex = -1; },
                                                           [](auto& v) { v.addMode = false; },
                                                       });

    // The changed name differs in the case of one letter, so the comparison of names has to be
    // case-sensitive.
    expectEveryFieldCounts<NodeDataIR>(NodeDataIR{QStringLiteral("Hall"), 4},
                                       {
                                           [](auto& v) { v.name = QStringLiteral("hall"); },
                                           [](auto& v) { v.irIndex = 0; },
                                       });
    // Footswitch3Alternate and Footswitch3 share a number but are separate addresses, and equality
    // must not fold them together.
    expectEveryFieldCounts<AssignmentSlot>(
        AssignmentSlot{zorv::FootswitchAddress::Footswitch3Alternate, 1},
        {
            [](auto& v) { v.footswitchAddress = zorv::FootswitchAddress::Footswitch3; },
            [](auto& v) { v.functionIndex = 0; },
        });
    expectEveryFieldCounts<ExpPedalAssignmentSlot>(
        ExpPedalAssignmentSlot{zorv::ExpPedalType::ToeSwitch, 2},
        {
            [](auto& v) { v.expPedalType = zorv::ExpPedalType::Exp1; },
            [](auto& v) { v.functionIndex = 0; },
        });
}

TEST(AssignmentSlot, HashedSetKeepsCollidingSlotsApart)
{
    // Address 2 with index 0 and address 0 with index 1 hash alike; equality must still tell them apart.
    const AssignmentSlot a{zorv::FootswitchAddress::Footswitch2, 0};
    const AssignmentSlot b{zorv::FootswitchAddress::Footswitch0, 1};
    // The collision is asserted first because the set below proves little without it. If the hash
    // function changes, this line fails and a new colliding pair has to be picked.
    EXPECT_EQ(std::hash<AssignmentSlot>{}(a), std::hash<AssignmentSlot>{}(b));
    // Three values go in and two stay: the repeated a is dropped as equal, while b is kept
    // although its hash is the same.
    const std::unordered_set<AssignmentSlot> known{a, b, a};
    EXPECT_EQ(known.size(), 2u);
    // The key is built anew, so the lookup succeeds by hash and equality of the fields, not by the
    // identity of an object.
    EXPECT_EQ(known.count(AssignmentSlot{zorv::FootswitchAddress::Footswitch2, 0}), 1u);
}

// Queued connections look argument types up by the names the signals spell, so each type must be known
// under exactly that name and survive the copy through a QVariant.
template <typename T>
void expectQueuedType(const char* name, const T& value)
{
    SCOPED_TRACE(name);
    // Asking for the id by type also registers the type if that has not happened yet, so this has
    // to come before the lookup by name on the next line.
    const int id = qMetaTypeId<T>();
    EXPECT_EQ(QMetaType::type(name), id);
    EXPECT_TRUE(QMetaType::isRegistered(id));
    const QVariant variant = QVariant::fromValue(value);
    // The test stops here on failure, because value() on a variant that cannot convert returns a
    // default-constructed object and the next comparison would mislead.
    ASSERT_TRUE(variant.canConvert<T>());
    EXPECT_TRUE(variant.value<T>() == value);
    // Creating a copy from an id and an untyped pointer is the way a queued connection stores an
    // argument until the receiver's thread handles it.
    void* copy = QMetaType::create(id, &value);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(*static_cast<T*>(copy) == value);
    // QMetaType allocated the copy, so it must be released through QMetaType with the same id. The
    // comparison above does not stop the test when it fails, so this line still runs.
    QMetaType::destroy(id, copy);
}

TEST(ManagerValueTypes, TravelThroughQueuedConnectionsAndVariants)
{
    NodeAuditionData audition;
    audition.quarneId = "ACD_Chorus";
    audition.name = QStringLiteral("x");
    audition.addMode = true;
    // The name is plain text that the compiler cannot check against the type. Renaming the type or
    // moving it into a namespace needs the same change here and in the signals.
    expectQueuedType("NodeAuditionData", audition);
    expectQueuedType("NodeDataIR", NodeDataIR{QStringLiteral("Hall"), 4});
    expectQueuedType("LoadedPresetInfo",
                     LoadedPresetInfo{zorv::TabType::Setlists, 2, 3, 4, 1, 12, false, true});
    expectQueuedType("AssignmentSlot", AssignmentSlot{zorv::FootswitchAddress::Footswitch9Alternate, 4});
    expectQueuedType("ExpPedalAssignmentSlot", ExpPedalAssignmentSlot{zorv::ExpPedalType::ExpMidi2, 3});
}

TEST(NodeDataIR, OnlyAVariantHoldingOneConvertsToIt)
{
    // moveNode tells an impulse-response move from a plain one by this test alone.
    EXPECT_TRUE(QVariant::fromValue(NodeDataIR{QStringLiteral("Hall"), 4}).canConvert<NodeDataIR>());
    EXPECT_FALSE(QVariant().canConvert<NodeDataIR>());
    // The string and the number match the two fields of the NodeDataIR above, yet neither half
    // counts as one. Registering a converter from QString or int with Qt would turn these checks
    // around.
    EXPECT_FALSE(QVariant(QStringLiteral("Hall")).canConvert<NodeDataIR>());
    EXPECT_FALSE(QVariant(4).canConvert<NodeDataIR>());
}

} // namespace
