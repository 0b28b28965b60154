#pragma once

// Checks shared by the message-group tests: factory results against the envelope they must build, and
// the compiled schema against a table of fields.

#include "QuarneMessageZQV.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {

using Factory = std::function<std::unique_ptr<QuarneMessageZQV>()>;

// One factory call with distinct, non-default arguments and the envelope it must build, in protobuf text
// form (for example R"(connectionMessage { connectionResponse { clientId: 3 } })").
struct FactoryCase
{
    const char* factory;
    Factory build;
    const char* expected;
};

// Builds each envelope, sends it through the wire format and compares it field by field with the expected
// text, so that a swapped argument or a field filled from the wrong argument shows.
inline void expectFactoriesBuild(const std::vector<FactoryCase>& cases)
{
    for (const auto& row : cases) {
        SCOPED_TRACE(row.factory);
        const auto envelope = row.build();
        ASSERT_TRUE(envelope);
        EXPECT_EQ(envelope->batchstatus(), 0);
        QuarneMessageZQV expected;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(row.expected, &expected)) << row.expected;

        const std::string bytes = envelope->SerializeAsString();
        QuarneMessageZQV parsed;
        ASSERT_TRUE(parsed.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
        google::protobuf::util::MessageDifferencer differencer;
        std::string difference;
        differencer.ReportDifferencesToString(&difference);
        EXPECT_TRUE(differencer.Compare(expected, parsed)) << difference;
    }
}

// Bytes as upper-case hexadecimal pairs separated by blanks: "22 04 0A 02 08 01".
inline std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// One envelope and its exact bytes on the wire.
struct GoldenCase
{
    const char* name;
    Factory factory;
    const char* bytes;
};

// Each envelope encodes to exactly its bytes and parses back to the same message.
inline void expectGoldenBytes(const std::vector<GoldenCase>& cases)
{
    for (const auto& golden : cases) {
        SCOPED_TRACE(golden.name);
        const auto envelope = golden.factory();
        ASSERT_TRUE(envelope);
        const std::string bytes = envelope->SerializeAsString();
        EXPECT_EQ(hex(bytes), golden.bytes);

        QuarneMessageZQV parsed;
        ASSERT_TRUE(parsed.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(parsed, *envelope));
    }
}

// One field of the schema: message, field, number and type as protoc spells it ("bool", "uint32",
// "string", "bytes", "float", "int32", "sint32", or the message type's name), with "repeated " in front
// for a repeated field and "map<K, V>" for a map.
struct SchemaField
{
    const char* message; // full name, e.g. "GlobalSettingsMessage.SomeNested" for a nested type
    const char* field;
    int number;
    const char* type;
};

inline std::string typeName(const google::protobuf::FieldDescriptor* field)
{
    using google::protobuf::FieldDescriptor;
    if (field->is_map()) {
        const auto* entry = field->message_type();
        return "map<" + typeName(entry->field(0)) + ", " + typeName(entry->field(1)) + ">";
    }
    std::string name;
    if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
        name = field->message_type()->full_name();
    } else if (field->type() == FieldDescriptor::TYPE_ENUM) {
        name = field->enum_type()->full_name();
    } else {
        name = field->type_name();
    }
    return field->is_repeated() ? "repeated " + name : name;
}

// Compares the generated descriptors with the table: every row must exist with its number and type, and
// every message named in the table must have no field the table lacks.
inline void expectSchema(const std::vector<SchemaField>& table)
{
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    std::map<std::string, int> rowsPerMessage;
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.message) + "." + row.field);
        ++rowsPerMessage[row.message];
        const auto* message = pool->FindMessageTypeByName(row.message);
        ASSERT_NE(message, nullptr) << "no message " << row.message;
        const auto* field = message->FindFieldByName(row.field);
        ASSERT_NE(field, nullptr) << "no field " << row.field;
        EXPECT_EQ(field->number(), row.number);
        EXPECT_EQ(typeName(field), row.type);
    }
    for (const auto& [name, rows] : rowsPerMessage) {
        const auto* message = pool->FindMessageTypeByName(name);
        if (message != nullptr) {
            EXPECT_EQ(message->field_count(), rows) << name << " has fields the table does not list";
        }
    }
}

} // namespace zorv::test
