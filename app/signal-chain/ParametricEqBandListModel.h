#pragma once

#include "signal-chain/ParametricEqBandModel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

class ParametersModel;

// The bands of one parametric EQ node as the EQ editor lists them, the node's summed response and the
// parameters the footswitch and expression-pedal editors may assign. The unit decides the bands once, at
// construction; the rows never change afterwards. The bands refer to parameter objects that the node's
// parameters model owns, so the list must go before that model does. GUI thread only.
class ParametricEqBandListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(EqType eqType READ eqType CONSTANT)
    Q_PROPERTY(std::vector<QVariant> paramChangeAssignmentParameters READ getParamChangeAssignmentParameters
                   NOTIFY paramChangeAssignmentParametersChanged)
    Q_PROPERTY(std::vector<QVariant> expAssignmentParameters READ getExpAssignmentParameters NOTIFY
                   expAssignmentParametersChanged)

public:
    // The numbers are shared with the views.
    enum EqType
    {
        UNKNOWN = 0,
        HIGHPASS = 1,
        LOWPASS = 2,
        HIGHLOWPASS = 3,
        NOTCH = 4,
        FIVEBAND = 5,
    };
    Q_ENUM(EqType)

    enum PointListRoles
    {
        PointModelRole = Qt::UserRole + 1,
    };
    Q_ENUM(PointListRoles)

    static constexpr int kFiveBandCount = 5;

    // A unit outside the parametric EQs gives no bands.
    ParametricEqBandListModel(const QString& quarneId, ParametersModel* parametersModel,
                              QObject* parent = nullptr);
    ~ParametricEqBandListModel() override;

    static EqType eqTypeOf(const QString& quarneId);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    EqType eqType() const;

    Q_INVOKABLE ParametricEqBandModel* get(int index) const;
    // In dB; 0 dB when no band is enabled.
    Q_INVOKABLE float getResponseAt(float freq) const;
    Q_INVOKABLE int indexOf(ParametricEqBandModel* bandModel) const;
    // Entries may be null where a band lacks a parameter.
    Q_INVOKABLE std::vector<QVariant> getParamChangeAssignmentParameters() const;
    // The knobs of the list above, in its order.
    Q_INVOKABLE std::vector<QVariant> getExpAssignmentParameters() const;

signals:
    void filterTypeChanged();
    void paramChangeAssignmentParametersChanged();
    void expAssignmentParametersChanged();

private:
    void addBand(ParametricEqBandModel* band);

    ParametersModel* mParametersModel;
    EqType mEqType;
    std::vector<ParametricEqBandModel*> mBands;
};

// Registers the list for the views as an uncreatable type.
void registerParametricEqBandListModelQmlType();
