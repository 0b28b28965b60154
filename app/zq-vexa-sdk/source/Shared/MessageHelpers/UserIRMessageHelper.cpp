/*
 * Builds the protobuf messages for managing user impulse responses, from listing them to adding,
 * moving and removing them and reporting failures. Each function fills one leaf of the user IR
 * group inside an envelope from newEnvelope and passes ownership of the envelope to the caller.
 * Entries are named by text when added and by slot number when moved or removed; neither form is
 * checked here.
 */
#include "Shared/MessageHelpers/UserIRMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> UserIRMessageHelper::getUserIRErrorMessage(const UserIRError& error)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_userirerror();
    // The enumerator travels as its plain number, so renumbering UserIRError would change the
    // meaning of the message for the receiver.
    leaf->set_error(static_cast<uint32_t>(error));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> UserIRMessageHelper::getUserIRListRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_userirlistrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
UserIRMessageHelper::getUserIRListResponse(const std::vector<UserIRListEntry>& list)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_userirlistresponse();
    // Set outside the loop, so an empty list still gives a response with this field set and no
    // records.
    leaf->set_dummy(true);
    for (const auto& entry : list) {
        // Records are appended in the order of the list. No index is written, so an entry's
        // position is conveyed by that order alone: list[2] becomes the third record.
        auto* record = leaf->add_record();
        record->set_name(entry.name);
        record->set_exists(entry.exists);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> UserIRMessageHelper::getAddUserIR(const std::string& name,
                                                                    const std::string& irData)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_adduserir();
    leaf->set_name(name);
    // The string's full length is copied, so zero bytes inside the data do not cut it short. The
    // envelope holds its own copy, and the caller's string may be released afterwards.
    leaf->set_irdata(irData);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> UserIRMessageHelper::getUserIRAdded(const std::string& name)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_useriradded();
    leaf->set_name(name);
    return envelope;
}

// Both slots have the same type, so swapped arguments compile and would describe the opposite
// move.
std::unique_ptr<QuarneMessageZQV> UserIRMessageHelper::getMoveUserIR(unsigned int oldSlot,
                                                                     unsigned int newSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_moveuserir();
    leaf->set_oldslot(oldSlot);
    leaf->set_newslot(newSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> UserIRMessageHelper::getRemoveUserIR(unsigned int slot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_removeuserir();
    leaf->set_slot(slot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> UserIRMessageHelper::getAddUserIRFailed(const std::string& irName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_userirmessage()->mutable_adduserirfailed();
    leaf->set_irname(irName);
    return envelope;
}

} // namespace zorv
