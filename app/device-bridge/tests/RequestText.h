/*
 * Turns a protobuf message into one line of text through reflection, so that tests can compare
 * requests as strings. It goes from the message to a group and from there to a leaf, and describes
 * the first leaf it finds. An empty result means that there is nothing to compare.
 */
#pragma once

#include "QuarneMessageZQV.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <sstream>
#include <string>
#include <vector>

// "<request> <field>=<value> ..." of a message the SDK sent: the leaf message's field name in its group and
// its scalar fields in declaration order; byte fields by their size, nested messages and maps left out.
// Empty for the link's own traffic.
inline std::string describeRequest(const QuarneMessageZQV& message)
{
    using google::protobuf::FieldDescriptor;
    using google::protobuf::Message;
    // ListFields returns only fields that are set. A proto3 scalar without presence that holds its
    // default value is therefore missing from the text, not shown as zero.
    const auto setFields = [](const Message& m) {
        std::vector<const FieldDescriptor*> fields;
        m.GetReflection()->ListFields(m, &fields);
        return fields;
    };
    for (const FieldDescriptor* groupField : setFields(message)) {
        if (groupField->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || groupField->is_repeated()) {
            continue;
        }
        const Message& group = message.GetReflection()->GetMessage(message, groupField);
        // Ends the search for the whole message instead of going on to another group.
        if (group.GetDescriptor()->name() == "ConnectionMessage") {
            return {};
        }
        for (const FieldDescriptor* leafField : setFields(group)) {
            if (leafField->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || leafField->is_repeated()) {
                continue;
            }
            const Message& leaf = group.GetReflection()->GetMessage(group, leafField);
            const auto* reflection = leaf.GetReflection();
            std::string text = leafField->name();
            for (const FieldDescriptor* field : setFields(leaf)) {
                // These fields leave no trace in the text, so two messages that differ only in
                // them read the same.
                if (field->is_repeated() || field->name() == "dummy" ||
                    field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                    continue;
                }
                std::ostringstream value;
                switch (field->cpp_type()) {
                case FieldDescriptor::CPPTYPE_UINT32:
                    value << reflection->GetUInt32(leaf, field);
                    break;
                case FieldDescriptor::CPPTYPE_INT32:
                    value << reflection->GetInt32(leaf, field);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    // Written as 1 or 0, while an enum below is written as its number, not its
                    // name.
                    value << (reflection->GetBool(leaf, field) ? 1 : 0);
                    break;
                case FieldDescriptor::CPPTYPE_FLOAT:
                    value << reflection->GetFloat(leaf, field);
                    break;
                case FieldDescriptor::CPPTYPE_ENUM:
                    value << reflection->GetEnumValue(leaf, field);
                    break;
                case FieldDescriptor::CPPTYPE_STRING:
                    // Strings and bytes share one C++ type; the declared type tells them apart.
                    // Twelve bytes read "<12 bytes>".
                    if (field->type() == FieldDescriptor::TYPE_BYTES) {
                        value << "<" << reflection->GetString(leaf, field).size() << " bytes>";
                    } else {
                        value << reflection->GetString(leaf, field);
                    }
                    break;
                // Types without a case, such as 64-bit integers and doubles, still show that the
                // field was set.
                default:
                    value << "?";
                    break;
                }
                text += " " + field->name() + "=" + value.str();
            }
            // Returns inside the loops, so further leaves or groups are not looked at.
            return text;
        }
    }
    return {};
}
