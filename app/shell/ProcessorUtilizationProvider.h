#pragma once

#include "shell/AbstractProcessorUtilizationProvider.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class ProcessorUtilizationProviderImpl;

// The processor budget as the views and the block library's selection rules ask it. The running total
// follows the signal-chain model's node signals; every change of it is written to the log. GUI thread only.
class ProcessorUtilizationProvider : public QObject, public AbstractProcessorUtilizationProvider
{
    Q_OBJECT
public:
    // Both throw std::runtime_error when the budget document yields no unit cost; the application cannot
    // run without it. The first reads this product's embedded document.
    ProcessorUtilizationProvider();
    explicit ProcessorUtilizationProvider(const QByteArray& document);
    ~ProcessorUtilizationProvider() override;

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

private:
    std::unique_ptr<ProcessorUtilizationProviderImpl> mImpl;
};
