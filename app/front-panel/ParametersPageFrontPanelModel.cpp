/*
 * Turns one unit's parameter lists into rows for six fixed footswitch controls. setParametersModel
 * gathers ids through idsOf, setModelData resolves them to weak parameter pointers, and data reads
 * the row's entry on the current page. Three members have to agree at all times: mEntries holds
 * exactly mPagesCount times six entries, and mCurrentPageIndex stays below mPagesCount.
 */
#include "front-panel/ParametersPageFrontPanelModel.h"

#include "front-panel/AbstractFrontPanelItem.h"
#include "signal-chain/MultiParameter.h"

#include <array>

namespace {

// The same controls on every page: footswitches 1 to 3 and 6 to 8.
constexpr std::array<AbstractFrontPanelItem::Identifier, ParametersPageFrontPanelModel::kRowsPerPage>
    kRowControls{AbstractFrontPanelItem::Footswitch1, AbstractFrontPanelItem::Footswitch2,
                 AbstractFrontPanelItem::Footswitch3, AbstractFrontPanelItem::Footswitch6,
                 AbstractFrontPanelItem::Footswitch7, AbstractFrontPanelItem::Footswitch8};

void append(std::vector<zorv::ParameterId>& ids, const std::vector<zorv::ParameterId>& more)
{
    ids.insert(ids.end(), more.begin(), more.end());
}

} // namespace

ParametersPageFrontPanelModel::ParametersPageFrontPanelModel(QObject* parent)
    : QAbstractListModel(parent), mEntries(kRowsPerPage)
{
}

int ParametersPageFrontPanelModel::rowCount(const QModelIndex& parent) const
{
    // A row has no children: answering six below every row would make a view descend forever.
    return parent.isValid() ? 0 : kRowsPerPage;
}

QVariant ParametersPageFrontPanelModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= kRowsPerPage || index.column() < 0) {
        return {};
    }
    switch (role) {
    case FootswitchIdRole:
        return QVariant::fromValue(kRowControls[static_cast<std::size_t>(index.row())]);
    case ParameterModelRole: {
        // Row 2 of page 1 reads entry 6 * 1 + 2 = 8. A padding entry, an unresolved id and a
        // destroyed parameter come out alike as a null pointer, so a view has to expect null.
        const auto entry = static_cast<std::size_t>(kRowsPerPage * mCurrentPageIndex + index.row());
        AbstractRegularParameter* parameter = entry < mEntries.size() ? mEntries[entry].data() : nullptr;
        return QVariant::fromValue(parameter);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ParametersPageFrontPanelModel::roleNames() const
{
    return {{FootswitchIdRole, "footswitchId"}, {ParameterModelRole, "parameterModel"}};
}

std::vector<zorv::ParameterId> ParametersPageFrontPanelModel::idsOf(const ParametersModel& model) const
{
    // A custom order given by the unit wins outright, and mParametersOrder is then not looked at.
    // Otherwise the lists are joined in the sequence mParametersOrder names; an empty order gives
    // no ids.
    std::vector<zorv::ParameterId> ids = model.customFrontPanelParametersOrder();
    if (!ids.empty()) {
        return ids;
    }
    for (const QVariant& element : mParametersOrder) {
        switch (element.toInt()) {
        case Separate:
            append(ids, model.separateParametersIds());
            break;
        case Sliders:
            append(ids, model.sliderParametersIds());
            break;
        default:
            append(ids, model.regularParametersIds());
            // The gate follows the regular parameters, and only when the unit has one.
            if (const MultiParameter* gate = model.noiseGate()) {
                ids.push_back(gate->getParameterId().toStdString());
            }
            break;
        }
    }
    return ids;
}

void ParametersPageFrontPanelModel::setParametersModel(ParametersModel* model)
{
    if (mParametersModel == model) {
        return;
    }
    mParametersModel = model;
    const int oldPages = mPagesCount;
    const int oldPage = mCurrentPageIndex;
    beginResetModel();
    if (model) {
        setModelData(idsOf(*model));
    }
    endResetModel();
    // The signals wait until the reset has ended, so a listener that reads the model finds the new
    // rows and page numbers together.
    if (mCurrentPageIndex != oldPage) {
        emit currentPageIndexChanged(mCurrentPageIndex);
    }
    if (mPagesCount != oldPages) {
        emit pagesCountChanged(mPagesCount);
    }
    emit paramModelChanged(mParametersModel);
}

void ParametersPageFrontPanelModel::setModelData(std::vector<zorv::ParameterId>&& ids)
{
    mEntries.clear();
    for (const zorv::ParameterId& id : ids) {
        mEntries.emplace_back(mParametersModel ? mParametersModel->parameterById(id) : nullptr);
    }
    mCurrentPageIndex = 0;
    const int count = static_cast<int>(ids.size());
    // Rounds up: 7 ids give (7 + 5) / 6 = 2 pages and 6 give 1. No ids give 0, raised to 1 so that
    // one page of empty rows remains and togglePage never divides by zero.
    mPagesCount = std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage);
    // Pads the last page with null entries: 7 ids on 2 pages become 12 entries.
    mEntries.resize(static_cast<std::size_t>(mPagesCount * kRowsPerPage));
}

void ParametersPageFrontPanelModel::setCurrentPageIndex(int index)
{
    if (index < 0 || index >= mPagesCount || index == mCurrentPageIndex) {
        return;
    }
    mCurrentPageIndex = index;
    emit currentPageIndexChanged(index);
    emit dataChanged(this->index(0), this->index(kRowsPerPage - 1), {ParameterModelRole});
}

void ParametersPageFrontPanelModel::togglePage()
{
    // Wraps from the last page to the first: with 3 pages, (2 + 1) % 3 = 0.
    setCurrentPageIndex((mCurrentPageIndex + 1) % mPagesCount);
}

void ParametersPageFrontPanelModel::resetCurrentPageIndex()
{
    setCurrentPageIndex(0);
}

void ParametersPageFrontPanelModel::setParametersOrder(const QVariantList& order)
{
    const bool same = order == mParametersOrder;
    mParametersOrder = order;
    if (same) {
        return;
    }
    ParametersModel* model = mParametersModel;
    if (model) {
        // Cleared first because setParametersModel returns early for the model it already holds.
        // The new order is stored by then, since idsOf reads it during the rebuild.
        mParametersModel.clear();
        setParametersModel(model);
    }
    emit parametersOrderChanged(order);
}
