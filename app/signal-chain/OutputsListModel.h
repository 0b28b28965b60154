#pragma once

#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "device-bridge/IOutputAssignManager.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// The current preset's output routing as a small matrix: one row per signal source (upper path, lower
// path, USB 1/2) with whether the preset's template uses that source and which of the headphone output,
// output 1 and output 2 it feeds. A ticked flag goes to the device at once as the source's whole
// assignment and shows once the device's output state reports set it. GUI thread only.
//
// The mic-only templates run their signal through the lower path while the views still offer the upper
// path's row, so in those templates every row except USB 1/2 shows and edits the lower path's flags.
class OutputsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        InputName = Qt::UserRole + 1,
        InputEnabled,
        Headphones,
        Out1,
        Out2,
    };
    Q_ENUM(Roles)

    struct OutputData
    {
        // A placeholder row: no source, nothing enabled, nothing routed.
        OutputData() = default;
        // An enabled row of the source, routed as the assignment says.
        OutputData(zorv::OutputType type, zorv::OutputAssign assign);

        // The source and its assignment; throws std::runtime_error for a placeholder row.
        std::pair<zorv::OutputType, zorv::OutputAssign> sdk() const;

        QString name;
        bool enabled = false;
        bool headphones = false;
        bool out1 = false;
        bool out2 = false;
    };

    // The manager is not owned and must outlive the model.
    explicit OutputsListModel(IOutputAssignManager& manager);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the routing and the template of a new chain of the current preset.
    void fill(const zorv::SignalChain& chain);
    // Re-applies which sources the template uses; the routing flags stay as they are.
    void updateInputsAvailability(zorv::TemplateType templateType);
    // Whether the row shows and edits the lower path's flags instead of its own.
    bool needToForceLowerPathOutputs(const QModelIndex& index) const;

private:
    void onOutputStateChanged(Roles role, bool state, zorv::OutputType type);
    void applyAvailability();
    void announceAllRows(const QVector<int>& roles = {});
    bool isRow(const QModelIndex& index) const;
    OutputData& effectiveRow(const QModelIndex& index);
    const OutputData& effectiveRow(const QModelIndex& index) const;

    IOutputAssignManager& mManager;
    std::vector<OutputData> mRows;
    zorv::TemplateType mTemplateType = zorv::TemplateType::GtrSeries;
};

// Makes OutputsListModel known to QML under "com.quarne.OutputsListModel" 1.0; the views only receive it.
void registerOutputsListModelQmlType();
