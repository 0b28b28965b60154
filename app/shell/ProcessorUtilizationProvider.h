#pragma once

#include "shell/AbstractProcessorUtilizationProvider.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class ProcessorUtilizationProviderImpl;

// The processor budget as the views and the block library's selection rules ask it. The running total
// follows the signal-chain model's node signals; every change of it is written to the log. The views show
// the total against the budget, so both are readable properties and a changed total is announced.
// GUI thread only.
class ProcessorUtilizationProvider : public QObject, public AbstractProcessorUtilizationProvider
{
    Q_OBJECT
    Q_PROPERTY(double budget READ budget CONSTANT)
    Q_PROPERTY(double utilization READ utilization NOTIFY utilizationChanged)
public:
    // Both throw std::runtime_error when the budget document yields no unit cost; the application cannot
    // run without it. The first reads this product's embedded document.
    ProcessorUtilizationProvider();
    explicit ProcessorUtilizationProvider(const QByteArray& document);
    ~ProcessorUtilizationProvider() override;

    // Parses the embedded document on a thread of its own while start-up goes on; the next provider made
    // with it takes the result.
    static void prefetchBuiltInDocument();

    double budget() const override;
    double utilization() const override;
    double capacity(const QString& quarneId) const override;

public slots:
    void onUnitDeleted(const QString& quarneId) override;
    void onUnitInserted(const QString& quarneId) override;
    void onUnitSwapped(const QString& oldQuarneId, const QString& newQuarneId) override;
    void onAllUnitsReplaced(const QStringList& quarneIds) override;

public:
    Q_INVOKABLE bool insertable(const QString& quarneId) const override;
    Q_INVOKABLE bool swappable(const QString& oldQuarneId, const QString& newQuarneId) const override;

    void logDspUtilization() const;

signals:
    void utilizationChanged(double utilization);

private:
    // Logs the total after an update and announces it when the update changed it.
    void finishUpdate(double previous);

    std::unique_ptr<ProcessorUtilizationProviderImpl> mImpl;
};
