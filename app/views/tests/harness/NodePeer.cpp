/*
 * Speaks for the device about nodes, the product profile, block presets, outputs and the looper. A
 * sender turns the test's Qt values into standard strings and numbers, lets a message helper build
 * the device message, and pushes it into the SDK through the tap, so the editor sees it as
 * something the device said. In the other direction, the tap's record of what the editor sent is
 * read back as short text lines. The class keeps no state of its own beyond the reference to the
 * tap, so the senders can be called in any order.
 */
#include "NodePeer.h"

#include "device-bridge/tests/SimulatedDeviceTap.h"

#include "DemoDevice/DemoDevicePreset.h"
#include "DemoDevice/DemoDeviceProductProfile.h"
#include "Shared/MessageHelpers/LooperMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/compression/Lz4.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>
#include <string>

namespace {

using zorv::PresetMessageHelper;

// Compression needs room for the worst case, which can be larger than the text itself, so the
// buffer starts at that bound.
std::string compressed(const std::string& text)
{
    std::string buffer(zorv::Lz4::compressBound(text.size()), '\0');
    // The buffer is cut to the number of bytes written; otherwise the zeros left over from the
    // worst-case size would travel as part of the compressed data.
    buffer.resize(zorv::Lz4::compress(text.data(), text.size(), &buffer[0], buffer.size()));
    return buffer;
}

// Gives the text line of a node command, and an empty string for any other message. Callers rely
// on the empty string to skip what is not about nodes, so a new node command has to be described
// here before a test can see it.
std::string describeNodeCommand(const QuarneMessageZQV& m)
{
    if (!m.has_presetmessage()) {
        return {};
    }
    const auto& p = m.presetmessage();
    if (p.has_insertnode()) {
        const auto& r = p.insertnode();
        return "insert " + r.groupid() + "," + r.nodeidinsertlocation() + "," + r.quarneid();
    }
    // An insertion by block index reads exactly like the plain one above: both become "insert
    // <group>,<location>,<unit>". A test therefore cannot tell from the line which of the two
    // forms the editor used.
    if (p.has_insertnodeatblockindex()) {
        const auto& r = p.insertnodeatblockindex();
        return "insert " + r.groupid() + "," + r.nodeidinsertlocation() + "," + r.quarneid();
    }
    if (p.has_removenode()) {
        return "remove " + p.removenode().destgroup() + "," + p.removenode().nodetoremove();
    }
    if (p.has_movenode()) {
        const auto& r = p.movenode();
        return "move " + r.sourcegroup() + "," + r.destgroup() + "," + r.nodeidtomove() + "," +
               r.nodeidinsertlocation();
    }
    if (p.has_replacenode()) {
        const auto& r = p.replacenode();
        return "replace " + r.destgroup() + "," + r.nodeidtoreplace() + "," + r.quarneid();
    }
    return {};
}

} // namespace

NodePeer::NodePeer(SimulatedDeviceTap& tap) : mTap(tap) {}

// Builds {"effectCategories": [{"categoryName": ..., "dspUnits": [{"QuarneId": ...}]}]}. A
// QVariantMap is sorted by key, so the categories go out alphabetically and not as the test wrote
// them: {"delay": [...], "combos": [...]} sends "combos" first. A category with an empty list is
// still sent, with no units.
void NodePeer::sendProductProfile(const QVariantMap& categories)
{
    QJsonArray list;
    for (auto it = categories.begin(); it != categories.end(); ++it) {
        QJsonArray units;
        for (const QString& unit : it.value().toStringList()) {
            units.append(QJsonObject{{QStringLiteral("QuarneId"), unit}});
        }
        list.append(QJsonObject{{QStringLiteral("categoryName"), it.key()}, {QStringLiteral("dspUnits"), units}});
    }
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("effectCategories"), list}}).toJson(QJsonDocument::Compact);
    // A failure while building or sending ends as a warning here, as in the other senders, because
    // an exception must not escape from an invokable into the QML engine. The test runs on and
    // notices only that the message had no effect.
    try {
        mTap.sendToSdk(PresetMessageHelper::getProductProfileResponse(json.toStdString()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendDemoProductProfile()
{
    try {
        mTap.sendToSdk(PresetMessageHelper::getProductProfileResponse(zorv::demoProductProfileJson()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

// Hands out the document as uncompressed text, which is the form sendPreset takes.
QString NodePeer::demoPreset() const
{
    return QString::fromUtf8(zorv::PresetKV30BrilliantV2_0);
}

void NodePeer::sendPreset(const QString& presetJson, bool sceneLoaded)
{
    try {
        // The preset document travels compressed, unlike the node documents of sendNodeInserted,
        // sendNodeReplaced and sendNodeJson, which go out as the plain text they were given.
        mTap.sendToSdk(
            PresetMessageHelper::getCurrentPresetDataChanged(compressed(presetJson.toStdString()), sceneLoaded));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendNodeInserted(const QString& group, const QString& insertLocation, const QString& nodeJson)
{
    try {
        mTap.sendToSdk(PresetMessageHelper::getNodeInserted(group.toStdString(), insertLocation.toStdString(),
                                                            nodeJson.toStdString()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendNodeRemoved(const QString& group, const QString& nodeId)
{
    try {
        mTap.sendToSdk(PresetMessageHelper::getNodeRemoved(group.toStdString(), nodeId.toStdString()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendNodeMoved(const QString& sourceGroup, const QString& destGroup, const QString& nodeId,
                             const QString& insertLocation)
{
    try {
        mTap.sendToSdk(PresetMessageHelper::getNodeMoved(sourceGroup.toStdString(), destGroup.toStdString(),
                                                         nodeId.toStdString(), insertLocation.toStdString()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

// Rebuilds the list from the tap's record at every call and clears nothing, so commands from
// earlier steps of a test stay in it. To check one step, compare with the length of the list
// before it.
QStringList NodePeer::nodeCommands() const
{
    QStringList commands;
    mTap.count([&commands](const QuarneMessageZQV& message) {
        const std::string command = describeNodeCommand(message);
        if (!command.empty()) {
            commands.append(QString::fromStdString(command));
        }
        // The count itself is not wanted: the walk over the messages is, and the lambda collects
        // as it goes.
        return false;
    });
    return commands;
}

void NodePeer::sendLooperData(float volumeDb, int position, int state)
{
    try {
        mTap.sendToSdk(zorv::LooperMessageHelper::getLooperDataChanged(
            volumeDb, 0.0f, 0.0f, static_cast<zorv::ZQVLooperPosition>(position), static_cast<zorv::LooperState>(state),
            zorv::LooperSpeedMode::Normal, zorv::LooperDirectionMode::Forward));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendNodeSceneEdit(const QString& group, const QString& nodeId, bool enabled)
{
    try {
        mTap.sendToSdk(PresetMessageHelper::getNodeSceneEditSet(group.toStdString(), nodeId.toStdString(), enabled));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

// The unit's own id takes the first entry and its presets follow: two preset names give lists of
// three entries.
void NodePeer::sendBlockPresets(const QString& quarneId, const QStringList& presetNames)
{
    std::vector<std::string> names{quarneId.toStdString()};
    for (const QString& name : presetNames) {
        names.push_back(name.toStdString());
    }
    // The flags and cabinets run parallel to the names, so they are sized after the unit's entry
    // was added. All flags are false and all cabinets empty.
    const std::vector<bool> flags(names.size(), false);
    const std::vector<std::string> cabinets(names.size());
    try {
        mTap.sendToSdk(
            PresetMessageHelper::getBlockPresetUpdated(quarneId.toStdString(), names, flags, cabinets, cabinets, flags));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

// Neither number is checked: the source is cast as it is, and an output other than 0 or 1, such as
// 7 or -1, is reported as output 2.
void NodePeer::sendOutputState(int output, int source, bool enabled)
{
    const auto type = static_cast<zorv::OutputType>(source);
    try {
        switch (output) {
        case 0:
            mTap.sendToSdk(PresetMessageHelper::getHeadphoneOutputStateChanged(enabled, type));
            break;
        case 1:
            mTap.sendToSdk(PresetMessageHelper::getOutput1StateChanged(enabled, type));
            break;
        default:
            mTap.sendToSdk(PresetMessageHelper::getOutput2StateChanged(enabled, type));
            break;
        }
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendTemplateSwitched(const QString& templateName)
{
    try {
        mTap.sendToSdk(PresetMessageHelper::getTemplateSwitched(templateName.toStdString()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendNodeReplaced(const QString& group, const QString& replacedNodeId, const QString& nodeJson)
{
    try {
        mTap.sendToSdk(PresetMessageHelper::getNodeReplaced(group.toStdString(), replacedNodeId.toStdString(),
                                                            nodeJson.toStdString()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}

void NodePeer::sendNodeJson(const QString& group, const QString& nodeId, const QString& nodeJson)
{
    try {
        mTap.sendToSdk(
            PresetMessageHelper::getNodeJsonResponse(nodeJson.toStdString(), group.toStdString(), nodeId.toStdString()));
    } catch (const std::exception& error) {
        qWarning("Node peer: %s", error.what());
    }
}
