#pragma once

#include "signal-chain/AbstractRegularParameter.h"
#include "signal-chain/ParametersModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>

#include <vector>

// The parameters of one unit laid out on six footswitch controls of the device's own screen, six at a time:
// the unit's parameters cut into pages of six, one page shown as six rows, each naming its control and the
// parameter for it. It follows only its own writes: a new unit or a new order rebuilds the pages, starting
// again at the first. GUI thread only.
class ParametersPageFrontPanelModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(
        ParametersModel* parametersModel READ paramModel WRITE setParametersModel NOTIFY paramModelChanged)
    Q_PROPERTY(int pagesCount READ pagesCount NOTIFY pagesCountChanged)
    Q_PROPERTY(
        int currentPageIndex READ currentPageIndex WRITE setCurrentPageIndex NOTIFY currentPageIndexChanged)
    Q_PROPERTY(QVariantList parametersOrder READ parametersOrder WRITE setParametersOrder NOTIFY
                   parametersOrderChanged)

public:
    static constexpr int kRowsPerPage = 6;

    enum Roles
    {
        FootswitchIdRole = Qt::UserRole,
        ParameterModelRole,
    };

    // The kinds of parameter list an order names; any other value counts as Regular.
    enum ParametersType
    {
        Regular = 0,
        Sliders = 1,
        Separate = 2,
    };
    Q_ENUM(ParametersType)

    explicit ParametersPageFrontPanelModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    ParametersModel* paramModel() const { return mParametersModel; }
    void setParametersModel(ParametersModel* model);
    int pagesCount() const { return mPagesCount; }
    int currentPageIndex() const { return mCurrentPageIndex; }
    void setCurrentPageIndex(int index);
    QVariantList parametersOrder() const { return mParametersOrder; }
    void setParametersOrder(const QVariantList& order);

    // Fills the pages from the ids, one row each, in order; an id the unit lacks leaves its row empty.
    void setModelData(std::vector<zorv::ParameterId>&& ids);

    Q_INVOKABLE void togglePage();
    Q_INVOKABLE void resetCurrentPageIndex();

signals:
    void paramModelChanged(ParametersModel* parameters);
    void pagesCountChanged(int pagesCount);
    void currentPageIndexChanged(int currentPageIndex);
    void parametersOrderChanged(QVariantList order);

private:
    std::vector<zorv::ParameterId> idsOf(const ParametersModel& model) const;

    QPointer<ParametersModel> mParametersModel;
    int mPagesCount = 1;
    int mCurrentPageIndex = 0;
    std::vector<QPointer<AbstractRegularParameter>> mEntries;
    QVariantList mParametersOrder;
};
