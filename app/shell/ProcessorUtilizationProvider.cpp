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
    mImpl->onUnitDeleted(quarneId);
    logDspUtilization();
}

void ProcessorUtilizationProvider::onUnitInserted(const QString& quarneId)
{
    mImpl->onUnitInserted(quarneId);
    logDspUtilization();
}

void ProcessorUtilizationProvider::onUnitSwapped(const QString& oldQuarneId, const QString& newQuarneId)
{
    mImpl->onUnitSwapped(oldQuarneId, newQuarneId);
    logDspUtilization();
}

void ProcessorUtilizationProvider::onAllUnitsReplaced(const QStringList& quarneIds)
{
    mImpl->onAllUnitsReplaced(quarneIds);
    logDspUtilization();
}

bool ProcessorUtilizationProvider::insertable(const QString& quarneId) const
{
    return mImpl->insertable(quarneId);
}

bool ProcessorUtilizationProvider::swappable(const QString& oldQuarneId, const QString& newQuarneId) const
{
    return mImpl->swappable(oldQuarneId, newQuarneId);
}

void ProcessorUtilizationProvider::logDspUtilization() const
{
    const QString line =
        QStringLiteral("Processor Utilization: %1/%2")
            .arg(QString::number(mImpl->utilization(), 'g', 16), QString::number(mImpl->budget(), 'g', 16));
    Logger::get().write(LogCategory::Backend, spdlog::level::info, line.toStdString());
}
