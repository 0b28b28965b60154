/*
 * Presents the routing of three sound sources to the headphones and two outputs as a list of rows
 * with one flag per destination. A chain fills the rows, and the device's state reports then
 * update single flags. An edit from a view only sends a request through the manager; the flag
 * moves when the report comes back. Which sources are usable depends on the template type, and in
 * some templates the Upper Path row reads and edits the flags of the Lower Path row.
 */
#include "signal-chain/OutputsListModel.h"

#include "log/Logger.h"

#include <QQmlEngine>

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

struct Source
{
    zorv::OutputType type;
    const char* name;
};

// The rows in the order the views show them.
constexpr std::array<Source, 3> kSources = {{
    {zorv::OutputType::InstrumentOutput, "Upper Path"},
    {zorv::OutputType::ComboOutput, "Lower Path"},
    {zorv::OutputType::USB12Input, "USB 1/2"},
}};

// Both numbers are positions in kSources and must move with it. The same order also indexes the
// columns of kAvailability and the rows of the chain's outputStates.
constexpr int kLowerPathRow = 1;
constexpr int kUsbRow = 2;

// Which sources each template uses, by template number; columns in row order.
constexpr std::array<std::array<bool, 3>, 12> kAvailability = {{
    {true, false, true}, // gtrSeries
    {true, false, true}, // gtrParallel1
    {true, false, true}, // gtrParallel2
    {true, true, true},  // gtrMicSeries
    {true, false, true}, // micSeries
    {true, false, true}, // micParallel1
    {true, true, true},  // gtrMicParallel
    {true, false, true}, // gtrMicMix
    {true, false, true}, // gtrMicMix2
    {true, false, true}, // gtrMicMix3
    {true, true, true},  // gtrSplit
    {true, true, true},  // micSplit
}};

std::optional<int> rowOf(zorv::OutputType type)
{
    for (std::size_t row = 0; row < kSources.size(); ++row) {
        if (kSources[row].type == type) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

// Reads the three states as headphones, output 1 and output 2, in that order. Binding them to an
// array reference of size 3 keeps the code from compiling if the chain's row had another length.
zorv::OutputAssign assignmentOf(const zorv::SignalChain& chain, zorv::OutputType type)
{
    const auto row = rowOf(type);
    if (!row) {
        throw std::runtime_error("Impossible to get assigns for type");
    }
    const bool(&states)[3] = chain.outputStates[*row];
    return zorv::OutputAssign{states[0], states[1], states[2]};
}

// In these templates the Upper Path row has no routing of its own to show: effectiveRow sends it
// to the Lower Path row.
bool forcesLowerPath(zorv::TemplateType type)
{
    return type == zorv::TemplateType::MicSeries || type == zorv::TemplateType::MicParallel1;
}

// Returns null for a role that is not a destination flag, which is how setData turns down
// InputEnabled.
bool* flagOf(OutputsListModel::OutputData& row, int role)
{
    switch (role) {
    case OutputsListModel::Headphones:
        return &row.headphones;
    case OutputsListModel::Out1:
        return &row.out1;
    case OutputsListModel::Out2:
        return &row.out2;
    default:
        return nullptr;
    }
}

void logLine(spdlog::level::level_enum level, const std::string& text)
{
    Logger::get().write(LogCategory::Backend, level, "OutputsListModel: " + text);
}

} // namespace

OutputsListModel::OutputData::OutputData(zorv::OutputType type, zorv::OutputAssign assign)
    : enabled(true), headphones(assign.headphones), out1(assign.out1), out2(assign.out2)
{
    if (const auto row = rowOf(type)) {
        name = QString::fromLatin1(kSources[static_cast<std::size_t>(*row)].name);
    }
}

// The displayed name is the row's only link back to its source, so the names in kSources must stay
// distinct. A row that no source has filled matches none of them and throws, which setData relies
// on to refuse early edits.
std::pair<zorv::OutputType, zorv::OutputAssign> OutputsListModel::OutputData::sdk() const
{
    for (const Source& source : kSources) {
        if (name == QLatin1String(source.name)) {
            return {source.type, zorv::OutputAssign{headphones, out1, out2}};
        }
    }
    throw std::runtime_error("Invalid name");
}

OutputsListModel::OutputsListModel(IOutputAssignManager& manager) : mManager(manager)
{
    beginResetModel();
    // The rows have to exist before the subscriptions below, because onOutputStateChanged indexes
    // mRows without checking its size.
    mRows.assign(kSources.size(), OutputData());
    endResetModel();

    mManager.callOnHeadphoneOutputStateChanged(
        this, [this](bool state, zorv::OutputType type) { onOutputStateChanged(Headphones, state, type); });
    mManager.callOnOutput1StateChanged(
        this, [this](bool state, zorv::OutputType type) { onOutputStateChanged(Out1, state, type); });
    mManager.callOnOutput2StateChanged(
        this, [this](bool state, zorv::OutputType type) { onOutputStateChanged(Out2, state, type); });
}

int OutputsListModel::rowCount(const QModelIndex& parent) const
{
    // A list has no rows below its rows; views that walk the tree rely on it.
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

QVariant OutputsListModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index)) {
        return {};
    }
    // The name and the enabled state belong to the row itself, while the flags may come from the
    // Lower Path row.
    const OutputData& own = mRows[static_cast<std::size_t>(index.row())];
    const OutputData& effective = effectiveRow(index);
    switch (role) {
    case InputName:
        return own.name;
    case InputEnabled:
        return own.enabled;
    case Headphones:
        return effective.headphones;
    case Out1:
        return effective.out1;
    case Out2:
        return effective.out2;
    default:
        return {};
    }
}

bool OutputsListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index) || role == InputName) {
        return false;
    }
    OutputData& effective = effectiveRow(index);
    bool* flag = flagOf(effective, role);
    if (flag == nullptr) {
        return false;
    }
    const bool wanted = value.toBool();
    if (*flag == wanted) {
        return false;
    }

    // Before the first chain the rows stand for no source: a tick there could never reach the device
    // and would show a routing that does not exist.
    std::pair<zorv::OutputType, zorv::OutputAssign> assignment;
    // The edit is made on a copy, so the shown row stays as it is, and the request carries all
    // three flags. Ticking Out1 on row 0 under MicSeries copies row 1, sets out1 and yields an
    // assignment for ComboOutput with the other two flags unchanged.
    OutputData changed = effective;
    *flagOf(changed, role) = wanted;
    try {
        assignment = changed.sdk();
    } catch (const std::exception& error) {
        logLine(spdlog::level::warn, std::string("routing change on row ") + std::to_string(index.row()) +
                                         " refused: " + error.what());
        return false;
    }

    // The tick shows what the device reports: its output state reports set the flag, here as for a change
    // made on the device.
    try {
        mManager.reassignOutput(assignment.first, assignment.second);
    } catch (const std::exception& error) {
        logLine(spdlog::level::err, std::string("sending the routing failed: ") + error.what());
    }
    return true;
}

QHash<int, QByteArray> OutputsListModel::roleNames() const
{
    return {
        {InputName, "inputName"}, {InputEnabled, "inputEnabled"}, {Headphones, "headphones"}, {Out1, "out1"},
        {Out2, "out2"},
    };
}

void OutputsListModel::fill(const zorv::SignalChain& chain)
{
    mTemplateType = chain.type;
    std::vector<OutputData> rows;
    rows.reserve(kSources.size());
    for (const Source& source : kSources) {
        rows.emplace_back(source.type, assignmentOf(chain, source.type));
    }
    mRows = std::move(rows);
    // New rows start out enabled, so the template has to be applied after they are in place and
    // before the views are told. The row count stays at three, so a data change is enough and no
    // model reset is needed.
    applyAvailability();
    announceAllRows();
}

void OutputsListModel::updateInputsAvailability(zorv::TemplateType templateType)
{
    mTemplateType = templateType;
    applyAvailability();
    // The flags are untouched, but a new template can change which row's flags the Upper Path
    // shows, so more than the enabled state may look different.
    announceAllRows();
}

bool OutputsListModel::needToForceLowerPathOutputs(const QModelIndex& index) const
{
    // True for the Upper and the Lower Path row alike; for the Lower Path the redirection leads
    // back to itself. USB keeps its own flags in every template.
    return forcesLowerPath(mTemplateType) && index.row() != kUsbRow;
}

// The flag is stored in the row of the reported source, never in a redirected one. The role must
// be a destination flag, as the pointer from flagOf is used unchecked. All rows are announced
// because a Lower Path report can also change what the Upper Path row shows.
void OutputsListModel::onOutputStateChanged(Roles role, bool state, zorv::OutputType type)
{
    const auto row = rowOf(type);
    if (!row) {
        logLine(spdlog::level::warn, "output state report for unknown source " +
                                         std::to_string(static_cast<unsigned>(type)) + " ignored");
        return;
    }
    *flagOf(mRows[static_cast<std::size_t>(*row)], role) = state;
    // The device repeats states the model already shows; the views just read the same value again.
    announceAllRows({role});
}

void OutputsListModel::applyAvailability()
{
    // The conversion to an unsigned type turns a negative number into a huge one, so a single
    // comparison catches both ends. Template 3 enables all three rows; template 12 lies past the
    // table and disables them all.
    const auto templateIndex = static_cast<std::size_t>(mTemplateType);
    if (templateIndex >= kAvailability.size()) {
        // No table entry to read: show no source as usable rather than read past the table.
        logLine(spdlog::level::err,
                "unknown template type " + std::to_string(templateIndex) + ": every source shown unused");
    }
    for (std::size_t row = 0; row < mRows.size(); ++row) {
        mRows[row].enabled = templateIndex < kAvailability.size() && kAvailability[templateIndex][row];
    }
}

void OutputsListModel::announceAllRows(const QVector<int>& roles)
{
    // An empty role list tells the views that any role may have changed.
    emit dataChanged(index(0), index(static_cast<int>(mRows.size()) - 1), roles);
}

bool OutputsListModel::isRow(const QModelIndex& index) const
{
    // Quietly, unlike checkIndex: the views ask with stale and empty indexes as a matter of course.
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() >= 0 &&
           index.row() < static_cast<int>(mRows.size());
}

// The index must have passed isRow, since its row is used to index mRows directly.
OutputsListModel::OutputData& OutputsListModel::effectiveRow(const QModelIndex& index)
{
    const int row = needToForceLowerPathOutputs(index) ? kLowerPathRow : index.row();
    return mRows[static_cast<std::size_t>(row)];
}

const OutputsListModel::OutputData& OutputsListModel::effectiveRow(const QModelIndex& index) const
{
    const int row = needToForceLowerPathOutputs(index) ? kLowerPathRow : index.row();
    return mRows[static_cast<std::size_t>(row)];
}

// QML can refer to the type but not create it, as the constructor needs the output manager.
void registerOutputsListModelQmlType()
{
    qmlRegisterUncreatableType<OutputsListModel>("com.quarne.OutputsListModel", 1, 0, "OutputsListModel",
                                                 QString());
}
