#include "shell/ProcessorUtilizationProviderImpl.h"

#include "log/Logger.h"

#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <future>
#include <mutex>
#include <stdexcept>

namespace {

// std::round rounds halves away from zero.
double roundToCents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// An unparsable document reads as an empty object and fails for want of modules.
QJsonObject parsed(const QByteArray& document)
{
    return QJsonDocument::fromJson(document).object();
}

std::mutex& builtInMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The embedded document being parsed, until a provider takes it.
std::future<QJsonObject>& builtInPrefetch()
{
    static std::future<QJsonObject> prefetch;
    return prefetch;
}

QJsonObject builtInDocument()
{
    std::lock_guard lock(builtInMutex());
    auto& prefetch = builtInPrefetch();
    return prefetch.valid() ? prefetch.get() : parsed(QByteArray(PU_ZQ_PRO));
}

} // namespace

void ProcessorUtilizationProviderImpl::prefetchBuiltInDocument()
{
    std::lock_guard lock(builtInMutex());
    auto& prefetch = builtInPrefetch();
    if (!prefetch.valid())
        prefetch = std::async(std::launch::async, [] { return parsed(QByteArray(PU_ZQ_PRO)); });
}

ProcessorUtilizationProviderImpl::ProcessorUtilizationProviderImpl()
    : ProcessorUtilizationProviderImpl(builtInDocument())
{
}

ProcessorUtilizationProviderImpl::ProcessorUtilizationProviderImpl(const QByteArray& document)
    : ProcessorUtilizationProviderImpl(parsed(document))
{
}

ProcessorUtilizationProviderImpl::ProcessorUtilizationProviderImpl(const QJsonObject& root)
{

    const QJsonValue budget = root.value(QStringLiteral("utilizationBudget"));
    if (budget.isDouble()) {
        mBudget = budget.toDouble();
    } else {
        mBudget = kFallbackBudget;
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Unable to read the utilization budget value, falling back to default");
    }

    for (const QJsonValue& module : root.value(QStringLiteral("modules")).toArray()) {
        const QJsonObject entry = module.toObject();
        const QString quarneId = entry.value(QStringLiteral("quarneId")).toString();
        const QJsonValue percentage = entry.value(QStringLiteral("utilizationPercentage"));
        // A cost that is present but not a number would otherwise read as 0 and make the unit free.
        const bool costReadable = percentage.isUndefined() || percentage.isDouble();
        const double cost = percentage.toDouble(0.0);
        if (quarneId.isEmpty() || !costReadable || cost < 0.0) {
            Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                                "The processor utilization config contains an invalid entry");
            continue;
        }
        if (!mCapacities.contains(quarneId)) {
            mCapacities.insert(quarneId, cost);
        }
    }
    if (mCapacities.isEmpty()) {
        throw std::runtime_error(
            "Can't initialize ProcessorUtilizationProvider: json is missing or malformed");
    }

    // The device's first two effects loops cost nothing.
    for (const QString& loop : {QStringLiteral("ACD_FxLoop1"), QStringLiteral("ACD_FxLoop2")}) {
        if (!mCapacities.contains(loop)) {
            mCapacities.insert(loop, 0.0);
        }
    }
    mUtilization = 0.0;
}

double ProcessorUtilizationProviderImpl::budget() const
{
    return mBudget;
}

double ProcessorUtilizationProviderImpl::capacity(const QString& quarneId) const
{
    const auto found = mCapacities.constFind(quarneId);
    if (found == mCapacities.constEnd()) {
        Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                            "There is no capacity entry for " + quarneId.toStdString() +
                                ", the default value will be used");
        return kUnknownUnitCost;
    }
    return found.value();
}

double ProcessorUtilizationProviderImpl::utilization() const
{
    return mUtilization;
}

void ProcessorUtilizationProviderImpl::onUnitDeleted(const QString& quarneId)
{
    mUtilization = roundToCents(mUtilization - capacity(quarneId));
}

void ProcessorUtilizationProviderImpl::onUnitInserted(const QString& quarneId)
{
    mUtilization = roundToCents(mUtilization + capacity(quarneId));
}

void ProcessorUtilizationProviderImpl::onUnitSwapped(const QString& oldQuarneId, const QString& newQuarneId)
{
    const double added = capacity(newQuarneId);
    mUtilization = roundToCents(added + mUtilization - capacity(oldQuarneId));
}

void ProcessorUtilizationProviderImpl::onAllUnitsReplaced(const QStringList& quarneIds)
{
    double total = 0.0;
    for (const QString& quarneId : quarneIds) {
        total = roundToCents(total + capacity(quarneId));
    }
    mUtilization = total;
}

bool ProcessorUtilizationProviderImpl::insertable(const QString& quarneId) const
{
    return mBudget >= std::round(roundToCents(mUtilization + capacity(quarneId)));
}

bool ProcessorUtilizationProviderImpl::swappable(const QString& oldQuarneId, const QString& newQuarneId) const
{
    const double added = capacity(newQuarneId);
    return mBudget >= std::round(roundToCents(added + mUtilization - capacity(oldQuarneId)));
}
