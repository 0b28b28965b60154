/*
 * Turns a protobuf message into one short log line without the listed secret values.
 * getMessageDebugString() first searches the message tree through reflection; if it finds a secret
 * that is set, it clears it in a copy, so the caller's message stays as it was. The printer then
 * runs on the copy or the original, and the text is cut to the limit last.
 */
#include "Shared/MessageHelpers/MessageHelper.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <cstring>
#include <memory>
#include <vector>

namespace zorv {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Names a field by its message's short name, without the package, and its own name. Both must
// match the .proto spelling exactly, so renaming either there means changing the table too.
struct SecretField
{
    const char* messageName;
    const char* fieldName;
};

// Fields whose values never reach a log line or a debug string.
constexpr SecretField kSecretFields[] = {
    {"WifiConnect", "passphrase"},
    {"BluetoothPairRequest", "pin"},
};

// Byte payloads longer than this are shown as their length.
constexpr size_t kMaxBytesShown = 32;

bool isSecret(const FieldDescriptor* field)
{
    for (const auto& secret : kSecretFields) {
        if (field->containing_type()->name() == secret.messageName && field->name() == secret.fieldName) {
            return true;
        }
    }
    return false;
}

// ListFields gives just the fields that are set. The list is complete before the first visit,
// which lets clearSecrets() clear fields during the walk.
template <typename Visit>
void forEachSetField(const Message& message, const Visit& visit)
{
    std::vector<const FieldDescriptor*> fields;
    message.GetReflection()->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        visit(field);
    }
}

// Searches depth first. The tests of found keep a later field or element from overwriting a hit
// with false; an unset secret does not count, which spares the copy.
bool holdsSecret(const Message& message)
{
    bool found = false;
    const Reflection* reflection = message.GetReflection();
    forEachSetField(message, [&](const FieldDescriptor* field) {
        if (found) {
            return;
        }
        // No secret lives in a map, and walking a map through reflection rebuilds its entry list inside
        // the message: a log line must not change the message it describes.
        if (isSecret(field)) {
            found = true;
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !field->is_map()) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(message, field) && !found; ++i) {
                    found = holdsSecret(reflection->GetRepeatedMessage(message, field, i));
                }
            } else {
                found = holdsSecret(reflection->GetMessage(message, field));
            }
        }
    });
    return found;
}

// Changes the message in place, so it is given the copy. Unlike holdsSecret() it does not stop at
// a hit, since several secrets may be set.
void clearSecrets(Message* message)
{
    const Reflection* reflection = message->GetReflection();
    forEachSetField(*message, [&](const FieldDescriptor* field) {
        if (isSecret(field)) {
            reflection->ClearField(message, field);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !field->is_map()) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(*message, field); ++i) {
                    clearSecrets(reflection->MutableRepeatedMessage(message, field, i));
                }
            } else {
                clearSecrets(reflection->MutableMessage(message, field));
            }
        }
    });
}

class LengthOnlyBytesPrinter : public google::protobuf::TextFormat::FastFieldValuePrinter
{
public:
    void PrintBytes(const std::string& value,
                    google::protobuf::TextFormat::BaseTextGenerator* generator) const override
    {
        if (value.size() <= kMaxBytesShown) {
            FastFieldValuePrinter::PrintBytes(value, generator);
            return;
        }
        // A 32-byte value is still printed in full, while 33 bytes become <33 bytes>, without
        // quotes.
        generator->PrintString("<" + std::to_string(value.size()) + " bytes>");
    }
};

std::string shortText(const Message& message)
{
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    printer.SetExpandAny(true);
    // The printer takes ownership of this object and deletes it.
    printer.SetDefaultFieldValuePrinter(new LengthOnlyBytesPrinter);
    std::string text;
    printer.PrintToString(message, &text);
    // Single-line mode leaves a blank after the last field.
    if (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string MessageHelper::getMessageDebugString(const google::protobuf::Message& message, unsigned int limit)
{
    std::string text;
    if (holdsSecret(message)) {
        std::unique_ptr<Message> copy(message.New());
        copy->CopyFrom(message);
        clearSecrets(copy.get());
        text = shortText(*copy);
    } else {
        text = shortText(message);
    }
    // Without this floor, limit - 3 would wrap around in unsigned arithmetic.
    if (limit < 3) {
        limit = 3;
    }
    if (text.size() <= limit) {
        return text;
    }
    // With a limit of 10, a 14-byte text keeps its first 7 bytes and gains three dots.
    return text.substr(0, limit - 3) + "...";
}

} // namespace zorv
