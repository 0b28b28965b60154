#pragma once

#include "footswitches/ExpPedalAbstractFunction.h"
#include "footswitches/ExpPedalEnums.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

class Translator;

// The function objects of one expression input, in the device's order. The rows follow the device's
// reports only; an object's edit leaves through functionChanged with the object's current row. GUI
// thread only.
class ExpPedalAssignmentFunctionsList : public QAbstractListModel
{
    Q_OBJECT

public:
    using Functions = std::vector<std::shared_ptr<AbstractExpPedalFunction>>;

    enum AssignmentRole
    {
        AssignmentFunctionRole = Qt::UserRole,
    };
    Q_ENUM(AssignmentRole)

    explicit ExpPedalAssignmentFunctionsList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Functions& functions() const { return mFunctions; }
    // Null outside the rows.
    AbstractExpPedalFunction* functionAt(int row) const;

    // Replaces every row (one model reset).
    void reset(Translator& translator, const std::vector<zorv::ExpressionPedalFunction>& functions);
    // A new object at the end, without any model notification: callers give it.
    void append(Translator& translator, const zorv::ExpressionPedalFunction& function);
    // A new last row.
    void add(Translator& translator, const zorv::ExpressionPedalFunction& function);
    // The row's object takes the device's value. A row outside the list, or a value of another kind than
    // the row's object, is refused with a warning and gives false.
    bool change(int index, const zorv::ExpressionPedalFunction& function);
    // The row gets a new object made for the value, whose kind differs from the old object's.
    void replace(Translator& translator, int index, const zorv::ExpressionPedalFunction& function);
    // Later rows move up by one. A row outside the list is refused with a warning.
    void remove(int index);

signals:
    void assignmentFunctionsChanged(std::vector<std::shared_ptr<AbstractExpPedalFunction>> functions);
    void assignmentFunctionRemoved(int index);
    // An object of the list asks for a change of its row.
    void functionChanged(zorv::ExpressionPedalFunction function, int functionIndex);

private:
    std::shared_ptr<AbstractExpPedalFunction> make(Translator& translator,
                                                   const zorv::ExpressionPedalFunction& function);
    int rowOf(const AbstractExpPedalFunction* function) const;

    Functions mFunctions;
};

Q_DECLARE_METATYPE(std::vector<std::shared_ptr<AbstractExpPedalFunction>>)

// The list of an input that sweeps values (a pedal or a MIDI expression controller). Its functions share
// one auto-on state and one live mode, which the views set for the whole list at once.
class ExpPedalAssignmentParamFunctionsList : public ExpPedalAssignmentFunctionsList
{
    Q_OBJECT

public:
    using ExpPedalAssignmentFunctionsList::ExpPedalAssignmentFunctionsList;

    // Each parameter function asks for the state; the other kinds have none.
    Q_INVOKABLE void setAutoOn(ExpAutoOn::Type autoOn) const;
    // Each parameter and MIDI function asks for the mode; on/off functions have none.
    Q_INVOKABLE void setLiveMode(bool active) const;

    // The first function's, when it has one; Off and false otherwise.
    ExpAutoOn::Type getAutoOn() const;
    bool getLiveMode() const;
};
