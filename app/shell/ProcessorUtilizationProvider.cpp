#include "shell/ProcessorUtilizationProvider.h"

#include "shell/ProcessorUtilizationProviderImpl.h"

#include "log/Logger.h"

ProcessorUtilizationProvider::ProcessorUtilizationProvider()
    : mImpl(std::make_unique<ProcessorUtilizationProviderImpl>())
{
}

ProcessorUtilizationProvider::ProcessorUtilizationProvider(const QByteArray& document)
    : mImpl(std::make_unique<ProcessorUtilizationProviderImpl>(document))
{
}

ProcessorUtilizationProvider::~ProcessorUtilizationProvider() = default;

void ProcessorUtilizationProvider::prefetchBuiltInDocument()
{
    ProcessorUtilizationProviderImpl::prefetchBuiltInDocument();
}

double ProcessorUtilizationProvider::budget() const
{
    return mImpl->budget();
}

double ProcessorUtilizationProvider::utilization() const
{
    return mImpl->utilization();
}

double ProcessorUtilizationProvider::capacity(const QString& quarneId) const
{
    return mImpl->capacity(quarneId);
}

void ProcessorUtilizationProvider::onUnitDeleted(const QString& quarneId)
{
    const double previous = mImpl->utilization();
    mImpl->onUnitDeleted(quarneId);
    finishUpdate(previous);
}

void ProcessorUtilizationProvider::onUnitInserted(const QString& quarneId)
{
    const double previous = mImpl->utilization();
    mImpl->onUnitInserted(quarneId);
    finishUpdate(previous);
}

void ProcessorUtilizationProvider::onUnitSwapped(const QString& oldQuarneId, const QString& newQuarneId)
{
    const double previous = mImpl->utilization();
    mImpl->onUnitSwapped(oldQuarneId, newQuarneId);
    finishUpdate(previous);
}

void ProcessorUtilizationProvider::onAllUnitsReplaced(const QStringList& quarneIds)
{
    const double previous = mImpl->utilization();
    mImpl->onAllUnitsReplaced(quarneIds);
    finishUpdate(previous);
}

bool ProcessorUtilizationProvider::insertable(const QString& quarneId) const
{
    return mImpl->insertable(quarneId);
}

bool ProcessorUtilizationProvider::swappable(const QString& oldQuarneId, const QString& newQuarneId) const
{
    return mImpl->swappable(oldQuarneId, newQuarneId);
}

void ProcessorUtilizationProvider::finishUpdate(double previous)
{
    logDspUtilization();
    const double total = mImpl->utilization();
    if (total != previous) {
        emit utilizationChanged(total);
    }
}

void ProcessorUtilizationProvider::logDspUtilization() const
{
    const QString line =
        QStringLiteral("Processor Utilization: %1/%2")
            .arg(QString::number(mImpl->utilization(), 'g', 16), QString::number(mImpl->budget(), 'g', 16));
    Logger::get().write(LogCategory::Backend, spdlog::level::info, line.toStdString());
}
