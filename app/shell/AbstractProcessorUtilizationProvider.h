#pragma once

#include <QString>
#include <QStringList>

// The processor budget of the current preset: what each unit model costs, in percent of the device's
// processor, the running total of the units in the chain, and whether one more unit would still fit.
class AbstractProcessorUtilizationProvider
{
public:
    virtual ~AbstractProcessorUtilizationProvider() = default;

    virtual double budget() const = 0;
    virtual double capacity(const QString& quarneId) const = 0;
    virtual double utilization() const = 0;
    virtual void onUnitDeleted(const QString& quarneId) = 0;
    virtual void onUnitInserted(const QString& quarneId) = 0;
    virtual void onUnitSwapped(const QString& oldQuarneId, const QString& newQuarneId) = 0;
    virtual void onAllUnitsReplaced(const QStringList& quarneIds) = 0;
    virtual bool insertable(const QString& quarneId) const = 0;
    virtual bool swappable(const QString& oldQuarneId, const QString& newQuarneId) const = 0;
};
