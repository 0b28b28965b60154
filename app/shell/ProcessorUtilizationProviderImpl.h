#pragma once

#include "shell/AbstractProcessorUtilizationProvider.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>

// Counts the units it is told about against the costs of a budget document
// {"utilizationBudget": <percent>, "modules": [{"quarneId": <unit id>, "utilizationPercentage": <percent>}]}.
// GUI thread only.
class ProcessorUtilizationProviderImpl : public AbstractProcessorUtilizationProvider
{
public:
    static constexpr double kFallbackBudget = 76.0;
    static constexpr double kUnknownUnitCost = 20.0;

    // Reads this product's embedded budget document, or takes it as prefetchBuiltInDocument() parsed it.
    ProcessorUtilizationProviderImpl();
    // Throws std::runtime_error when the document yields no valid unit cost.
    explicit ProcessorUtilizationProviderImpl(const QByteArray& document);

    // Starts parsing the embedded document on a thread of its own, for the next provider made with it to
    // take; the rest of start-up goes on meanwhile.
    static void prefetchBuiltInDocument();

    double budget() const override;
    // An unknown unit costs kUnknownUnitCost, logged at every lookup.
    double capacity(const QString& quarneId) const override;
    double utilization() const override;
    void onUnitDeleted(const QString& quarneId) override;
    void onUnitInserted(const QString& quarneId) override;
    void onUnitSwapped(const QString& oldQuarneId, const QString& newQuarneId) override;
    void onAllUnitsReplaced(const QStringList& quarneIds) override;
    // Whether the new total, rounded to a whole percent, stays within the budget.
    bool insertable(const QString& quarneId) const override;
    bool swappable(const QString& oldQuarneId, const QString& newQuarneId) const override;

private:
    explicit ProcessorUtilizationProviderImpl(const QJsonObject& root);

    QHash<QString, double> mCapacities;
    double mBudget = kFallbackBudget;
    // Kept rounded to two decimals; never clamped, so deleting units that were never counted can take it
    // below zero.
    double mUtilization = 0.0;
};
