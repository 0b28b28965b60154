/*
 * Works out the two lines of text and the layout that a footswitch shows, from its assignments
 * list, the signal chain and the looper. Nothing computed is kept: topText, bottomText and format
 * read their sources on each call, and dataChanged announces all three together. The setters and
 * relink connect the sources' signals to dataChanged. Both texts stay empty until a list with a
 * first function and a signal chain are set, and looper functions need the looper manager too.
 */
#include "front-panel/FootswitchDisplayData.h"

#include "footswitches/AbstractFootswitchFunction.h"
#include "footswitches/FootswitchAmpControlFunctions.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/FootswitchMidiPCFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"
#include "footswitches/FootswitchParamChangeFunction.h"
#include "footswitches/FootswitchSceneFunction.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"

namespace {

using Formats = AbstractFrontPanelItem::Formats;
using State = zorv::LooperState;

// Shown when a function points at no node, at a node the chain does not have, or is of a type with
// no text here.
const QString kNotAvailable = QStringLiteral("N/A");
const QString kMulti = QStringLiteral("MULTI");

// The wording changes only for the two types with a second line. RecDub in S_RECORD reads
// RECORDING; in S_DUB it reads RECORD, and the bottom line shows OVERDUBBING instead.
QString looperTopText(LooperFunctionTypes::Type type, State state)
{
    switch (type) {
    case LooperFunctionTypes::Single:
        return QStringLiteral("EZ LOOPER");
    case LooperFunctionTypes::PlayStop:
        return state == State::S_PLAY ? QStringLiteral("PLAYING") : QStringLiteral("PLAY");
    case LooperFunctionTypes::RecDub:
        return state == State::S_RECORD ? QStringLiteral("RECORDING") : QStringLiteral("RECORD");
    case LooperFunctionTypes::OneShot:
        return QStringLiteral("1-SHOT");
    case LooperFunctionTypes::Undo:
        return QStringLiteral("UNDO");
    case LooperFunctionTypes::HalfSpeed:
        return QStringLiteral("1/2 SPEED");
    case LooperFunctionTypes::Reverse:
        return QStringLiteral("REVERSE");
    }
    return QString();
}

QString looperBottomText(LooperFunctionTypes::Type type, State state)
{
    switch (type) {
    case LooperFunctionTypes::PlayStop:
        return state == State::S_STOP ? QStringLiteral("STOPPED") : QStringLiteral("STOP");
    case LooperFunctionTypes::RecDub:
        return state == State::S_DUB ? QStringLiteral("OVERDUBBING") : QStringLiteral("OVERDUB");
    // The remaining types have a single action and no second line, which matches the centred
    // layout format() gives them.
    default:
        return QString();
    }
}

} // namespace

FootswitchDisplayData::FootswitchDisplayData(QObject* parent) : QObject(parent) {}

AbstractFootswitchFunction* FootswitchDisplayData::firstFunction() const
{
    return mAssignments ? mAssignments->firstFunction() : nullptr;
}

// Counts from the top and stops at the first empty or placeholder row, so a function, a
// placeholder and another function count as 1. The cap costs nothing, since callers only tell
// apart none, one and more.
int FootswitchDisplayData::countAssignments(FootswitchFunctionsList* list) const
{
    if (!list) {
        return 0;
    }
    const std::vector<AbstractFootswitchFunction*> functions = list->toStdVector();
    int count = 0;
    while (count < kCountedRows && static_cast<std::size_t>(count) < functions.size() &&
           functions[static_cast<std::size_t>(count)] &&
           !isPlaceholder(functions[static_cast<std::size_t>(count)])) {
        ++count;
    }
    return count;
}

zorv::LooperState FootswitchDisplayData::looperState() const
{
    // Without a manager the looper counts as being in its initial state, so callers need no null
    // check.
    return mLooperManager ? mLooperManager->getLooperData().state : State::S_INIT;
}

QString FootswitchDisplayData::shortNodeName(const NodeId& node) const
{
    const NodeUiModel* model = mSignalChain ? mSignalChain->nodeModelForId(node) : nullptr;
    // The name is looked up on every call, so a replaced node shows its new name as soon as
    // dataChanged runs.
    return model ? model->getShortNodeName() : kNotAvailable;
}

// Expects the only real function of a footswitch; topText has dealt with labels, empty lists and
// several functions before calling it.
QString FootswitchDisplayData::singleFunctionTopText(const AbstractFootswitchFunction& function) const
{
    if (const auto* onOff = qobject_cast<const FootswitchOnOffFunction*>(&function)) {
        const std::vector<NodeId> nodes = onOff->nodes();
        if (nodes.empty()) {
            return kNotAvailable;
        }
        // Several nodes in one on/off function read the same as several functions on one
        // footswitch.
        return nodes.size() == 1 ? shortNodeName(nodes.front()) : kMulti;
    }
    if (const auto* param = qobject_cast<const FootswitchParamChangeFunction*>(&function)) {
        return shortNodeName(param->node());
    }
    if (qobject_cast<const FootswitchMidiFunction*>(&function) ||
        qobject_cast<const FootswitchMidiPCFunction*>(&function) ||
        qobject_cast<const FootswitchSceneFunction*>(&function)) {
        return function.name();
    }
    if (const auto* looper = qobject_cast<const FootswitchLooperFunction*>(&function)) {
        return mLooperManager ? looperTopText(looper->looperType(), looperState()) : QString();
    }
    if (qobject_cast<const FootswitchAmpControl1Function*>(&function) ||
        qobject_cast<const FootswitchAmpControl2Function*>(&function)) {
        return function.shortName();
    }
    return kNotAvailable;
}

QString FootswitchDisplayData::topText() const
{
    const AbstractFootswitchFunction* first = firstFunction();
    if (!mAssignments || !mSignalChain || !first) {
        return QString();
    }
    // A label wins over everything else, including the MULTI of a footswitch with several
    // functions.
    if (!first->label().isEmpty()) {
        return first->label();
    }
    const int count = countAssignments(mAssignments);
    // There is a first row but it is a placeholder: the footswitch is free to be assigned.
    if (count == 0) {
        return QStringLiteral("+");
    }
    if (count > 1) {
        return kMulti;
    }
    return singleFunctionTopText(*first);
}

QString FootswitchDisplayData::bottomText() const
{
    const AbstractFootswitchFunction* first = firstFunction();
    // A second line makes sense for exactly one function without a label; a label or MULTI stands
    // for the whole footswitch and has no detail below it.
    if (!mAssignments || !mSignalChain || !first || countAssignments(mAssignments) != 1 ||
        !first->label().isEmpty()) {
        return QString();
    }
    if (const auto* param = qobject_cast<const FootswitchParamChangeFunction*>(first)) {
        // Each step may come back empty, for instance when the node has left the chain; the line
        // is then blank while the top line reads N/A.
        const NodeUiModel* node = mSignalChain->nodeModelForId(param->node());
        const ParametersModel* parameters = node ? node->parametersModel() : nullptr;
        const AbstractRegularParameter* parameter =
            parameters ? parameters->parameterById(param->parameter()) : nullptr;
        return parameter ? parameter->getShortName() : QString();
    }
    if (const auto* looper = qobject_cast<const FootswitchLooperFunction*>(first)) {
        return mLooperManager ? looperBottomText(looper->looperType(), looperState()) : QString();
    }
    return QString();
}

AbstractFrontPanelItem::Formats FootswitchDisplayData::format() const
{
    const AbstractFootswitchFunction* first = firstFunction();
    if (!mAssignments || !mSignalChain || !mLooperManager || !first) {
        return Formats::BigTopSmallBotFormat;
    }
    const auto* looper = qobject_cast<const FootswitchLooperFunction*>(first);
    if (!looper) {
        return Formats::BigTopSmallBotFormat;
    }
    const State state = looperState();
    switch (looper->looperType()) {
    case LooperFunctionTypes::PlayStop:
        // The active half is large and inverted. S_PLAY gives a big PLAYING over a small STOP,
        // S_STOP a small PLAY over a big STOPPED, and any other state shows both small.
        return state == State::S_PLAY   ? Formats::BigTopInvertedSmallBotFormat
               : state == State::S_STOP ? Formats::SmallTopBigBotInvertedFormat
                                        : Formats::SmallTopSmallBotFormat;
    case LooperFunctionTypes::RecDub:
        // Follows the same scheme with S_RECORD for the top half and S_DUB for the bottom one.
        return state == State::S_RECORD ? Formats::BigTopInvertedSmallBotFormat
               : state == State::S_DUB  ? Formats::SmallTopBigBotInvertedFormat
                                        : Formats::SmallTopSmallBotFormat;
    default:
        return Formats::BigCenteredFormat;
    }
}

// Sends all three signals whether or not a value differs, so any source can be connected to it
// without working out what it affects.
void FootswitchDisplayData::dataChanged()
{
    emit topTextChanged(topText());
    emit bottomTextChanged(bottomText());
    emit formatChanged(format());
}

void FootswitchDisplayData::setAssignments(FootswitchFunctionsList* assignments)
{
    if (mAssignments == assignments) {
        return;
    }
    mAssignments = assignments;
    // Must come before relink, because followList drops the first function's links too. The
    // pointer is already stored by then, so firstFunction() reads the new list.
    mLinks.followList(assignments, this, [this] {
        dataChanged();
        relink();
    });
    if (assignments) {
        relink();
    }
    emit assignmentsChanged(assignments);
    dataChanged();
}

void FootswitchDisplayData::setSignalChain(SignalChainUiModel* signalChain)
{
    if (mSignalChain == signalChain) {
        return;
    }
    // Otherwise the previous chain would keep causing updates here after being replaced.
    disconnect(mChainConnection);
    mSignalChain = signalChain;
    if (signalChain) {
        // A replaced node can change the node name on the top line and the parameter name below
        // it.
        mChainConnection = connect(signalChain, &SignalChainUiModel::nodeReplaced, this,
                                   &FootswitchDisplayData::dataChanged);
    }
    dataChanged();
    emit signalChainChanged(signalChain);
}

void FootswitchDisplayData::setLooperManager(LooperManager* looperManager)
{
    if (mLooperManager == looperManager) {
        return;
    }
    disconnect(mLooperConnection);
    mLooperManager = looperManager;
    if (looperManager) {
        mLooperConnection = connect(looperManager, &LooperManager::looperDataChanged, this,
                                    &FootswitchDisplayData::dataChanged);
    }
    // Texts and layout both depend on having a manager, so setting or removing one must refresh
    // them at once.
    dataChanged();
    emit looperManagerChanged(looperManager);
}

void FootswitchDisplayData::relink()
{
    using Self = FootswitchDisplayData;
    // Hands the current first function to linkFirst, which calls the lambda only if that function
    // is not linked already; repeated list edits therefore do not pile up duplicate connections.
    mLinks.linkFirst(firstFunction(), [this](AbstractFootswitchFunction& first,
                                             FirstFunctionLinks::Connections& links) {
        // Every function type can carry a label. The branches below add the signals for what else
        // the texts read from that type: looper type, nodes, or node and parameter.
        links.push_back(connect(&first, &AbstractFootswitchFunction::labelChanged, this, &Self::dataChanged));
        if (auto* looper = qobject_cast<FootswitchLooperFunction*>(&first)) {
            links.push_back(
                connect(looper, &FootswitchLooperFunction::looperTypeChanged, this, &Self::dataChanged));
        } else if (auto* onOff = qobject_cast<FootswitchOnOffFunction*>(&first)) {
            links.push_back(connect(onOff, &FootswitchOnOffFunction::nodesChanged, this, &Self::dataChanged));
        } else if (auto* param = qobject_cast<FootswitchParamChangeFunction*>(&first)) {
            links.push_back(
                connect(param, &FootswitchParamChangeFunction::nodeChanged, this, &Self::dataChanged));
            links.push_back(
                connect(param, &FootswitchParamChangeFunction::parameterChanged, this, &Self::dataChanged));
        }
    });
}
