#pragma once

// Checks shared by the tests of the message groups beside those of MessageChecks.h.

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

namespace zorv::test {

// Every member of a group sits in the one-of `type`, so that a group message holds exactly one leaf.
inline void expectOneOfType(const char* group)
{
    SCOPED_TRACE(group);
    const auto* message = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(group);
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(message->oneof_decl_count(), 1);
    EXPECT_EQ(message->oneof_decl(0)->name(), "type");
    EXPECT_EQ(message->oneof_decl(0)->field_count(), message->field_count());
}

} // namespace zorv::test
