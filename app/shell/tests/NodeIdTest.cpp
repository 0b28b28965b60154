/*
 * Pins the text form of node ids, their equality and hashing, their passage through QVariant, and
 * the tables behind the groups. A text is a group name, a "$" and the id. Guitar and mic groups
 * count from 0 in code and from 1 in text, so MicGroupId{1} prints as M2. A text of the wrong
 * shape and an unknown group raise different exceptions.
 */
#include "shell/NodeId.h"

#include <QVariant>
#include <QVector>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(NodeId, PrintsAndParsesItsTextForm)
{
    struct Case
    {
        const char* text;
        NodeId node;
    };
    // Each case is checked in both directions, printing and parsing. An empty id is valid: "G1$"
    // is group G1 with nothing after the separator.
    const Case kCases[] = {
        {"M2$ACD_CabSimZQV", NodeId{"ACD_CabSimZQV", MicGroupId{1}}},
        {"SplitMix$split1", NodeId{"split1", SplitMixGroupId{0}}},
        {"G7$ACD_Delay_2", NodeId{"ACD_Delay_2", GuitarGroupId{6}}},
        {"G1$", NodeId{"", GuitarGroupId{0}}},
        {"M4$Dalvore \xc3\xa9", NodeId{"Dalvore \xc3\xa9", MicGroupId{3}}}, // the id is UTF-8 both ways
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(QString(c.node), text);
        EXPECT_EQ(NodeId(text), c.node);
    }
}

TEST(NodeId, RefusesMalformedTextsAndUnknownGroups)
{
    // None of these has exactly one separator: "G1$a$b" and "$$" have two, "G1a" and the empty
    // text none.
    for (const char* text : {"G1$a$b", "G1a", "", "$$"}) {
        SCOPED_TRACE(text);
        // Caught by hand so that the message can be compared too. std::out_of_range is not a
        // std::runtime_error, so an unknown-group error would pass this handler by and fail the
        // test.
        try {
            NodeId{QString::fromUtf8(text)};
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("malformed node id: ") + text);
        }
    }
    // One separator each, so the shape is right and the group lookup fails: names are
    // case-sensitive, guitar groups end at G7 and mic groups at M4.
    for (const char* text : {"$x", "X1$x", "g1$x", "G8$x", "M5$x"}) {
        EXPECT_THROW(NodeId{QString::fromUtf8(text)}, std::out_of_range) << text;
    }
    // This constructor takes the bare group name, without a separator.
    EXPECT_EQ(NodeId("x", std::string("M3")), (NodeId{"x", MicGroupId{2}}));
    EXPECT_THROW(NodeId("x", std::string("m3")), std::out_of_range);
}

TEST(NodeId, SameIdInGuitarAndMicGroupOfOneNumberCollideButDiffer)
{
    const NodeId guitar{"ACD_Reverb", GuitarGroupId{1}};
    const NodeId mic{"ACD_Reverb", MicGroupId{1}};
    // The hash does not tell guitar from mic, so hashed containers rely on operator== to keep the
    // two nodes apart.
    EXPECT_EQ(std::hash<NodeId>{}(guitar), std::hash<NodeId>{}(mic));
    EXPECT_NE(guitar, mic);
    EXPECT_NE(guitar, (NodeId{"ACD_Reverb", GuitarGroupId{2}}));
    EXPECT_EQ(guitar, (NodeId{"ACD_Reverb", GuitarGroupId{1}}));

    const std::hash<GroupIdVariant> groupHash;
    EXPECT_EQ(groupHash(GuitarGroupId{3}), groupHash(MicGroupId{3}));
    EXPECT_NE(GroupIdVariant{GuitarGroupId{3}}, GroupIdVariant{MicGroupId{3}});
}

TEST(NodeId, UserImpulseResponseMarkerIsCaseSensitive)
{
    EXPECT_TRUE((NodeId{"ACD_UserIRZQV_3", GuitarGroupId{0}}.containQuarneIrId()));
    EXPECT_TRUE((NodeId{"ACD_UserIRZQV", MicGroupId{0}}.containQuarneIrId()));
    // Differs from the first id only in "Ir" for "IR"; the "_3" at the end plays no part.
    EXPECT_FALSE((NodeId{"ACD_UserIrZQV_3", GuitarGroupId{0}}.containQuarneIrId()));
    EXPECT_FALSE((NodeId{"", GuitarGroupId{0}}.containQuarneIrId()));
}

TEST(NodeId, TravelsInVariantsAloneAndInBothListTypes)
{
    const NodeId node{"ACD_Delay", MicGroupId{2}};
    EXPECT_EQ(QVariant::fromValue(node).value<NodeId>(), node);
    const std::vector<NodeId> list = {node, NodeId{"split1", SplitMixGroupId{0}}};
    EXPECT_EQ(QVariant::fromValue(list).value<std::vector<NodeId>>(), list);
    const QVector<NodeId> vector = {node};
    EXPECT_EQ(QVariant::fromValue(vector).value<QVector<NodeId>>(), vector);
}

TEST(GroupTables, NamesAndDeviceGroupIds)
{
    struct Case
    {
        GroupIdVariant group;
        const char* name;
        zorv::GroupId sdkGroup;
    };
    const Case kCases[] = {
        {SplitMixGroupId{0}, "SplitMix", zorv::GroupId::SplitMix},
        {GuitarGroupId{0}, "G1", zorv::GroupId::G1},
        {GuitarGroupId{6}, "G7", zorv::GroupId::G7},
        {MicGroupId{0}, "M1", zorv::GroupId::M1},
        {MicGroupId{3}, "M4", zorv::GroupId::M4},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(groupToString(c.group), c.name);
        EXPECT_EQ(groupToSdkGroup(c.group), c.sdkGroup) << c.name;
    }
    // The cases above compare enumerators and would still pass if these were renumbered; this
    // fixes the number behind M4.
    EXPECT_EQ(static_cast<uint32_t>(groupToSdkGroup(MicGroupId{3})), 11u);
    // Each group is one past the end of its table: one split/mix group, seven guitar groups, four
    // mic groups.
    for (const GroupIdVariant& group : {GroupIdVariant{SplitMixGroupId{1}}, GroupIdVariant{GuitarGroupId{7}},
                                        GroupIdVariant{MicGroupId{4}}}) {
        EXPECT_THROW(groupToString(group), std::out_of_range);
        EXPECT_THROW(groupToSdkGroup(group), std::out_of_range);
    }
}

TEST(GroupTables, LineKindsAndGroups)
{
    // The number passes through unchanged, while Split and Mix both land in the mic groups.
    EXPECT_EQ(getGroupId(GroupType::Guitar, 3), GroupIdVariant{GuitarGroupId{3}});
    EXPECT_EQ(getGroupId(GroupType::Mic, 1), GroupIdVariant{MicGroupId{1}});
    EXPECT_EQ(getGroupId(GroupType::Split, 2), GroupIdVariant{MicGroupId{2}});
    EXPECT_EQ(getGroupId(GroupType::Mix, 0), GroupIdVariant{MicGroupId{0}});
    // A guitar group past G7 has no name, so it cannot be printed.
    EXPECT_THROW(QString(NodeId("x", getGroupId(GroupType::Guitar, 7))), std::out_of_range);

    // Not a full inverse of getGroupId: (Split, 2) becomes MicGroupId{2}, which parses back as
    // (Mic, 2).
    EXPECT_EQ(parseGroupId(GuitarGroupId{5}), std::make_pair(GroupType::Guitar, 5u));
    EXPECT_EQ(parseGroupId(MicGroupId{2}), std::make_pair(GroupType::Mic, 2u));
    // A split/mix group has no line kind, and the failure is a variant access error, not the
    // out_of_range of the name tables.
    EXPECT_THROW(parseGroupId(SplitMixGroupId{0}), std::bad_variant_access);
}

} // namespace
