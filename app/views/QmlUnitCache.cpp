#include "views/QmlUnitCache.h"

#include "views/QmlUnitTable.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlprivate.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The units of one layout by resource path. Built once and never changed, so that the engine's loader
// thread reads it without a lock.
struct Table
{
    std::vector<QQmlPrivate::CachedQmlUnit> units;
    QHash<QString, QQmlPrivate::CachedQmlUnit const*> byPath;
};

std::unique_ptr<Table> buildTable(QString const& layout, QSet<QString> const& bundles)
{
    auto table = std::make_unique<Table>();
    std::vector<QmlUnitEntry const*> entries;
    for (auto const* entry = kQmlUnitEntries; entry->resourcePath; ++entry) {
        auto const owner = QLatin1String(entry->layout);
        if ((owner == QLatin1String("common") || owner == layout) && bundles.contains(QString::fromUtf8(entry->bundle)))
            entries.push_back(entry);
    }
    // Reserved first: the table hands out pointers into it.
    table->units.reserve(entries.size());
    for (auto const* entry : entries) {
        table->units.push_back(QQmlPrivate::CachedQmlUnit{
            reinterpret_cast<QV4::CompiledData::Unit const*>(entry->unit), nullptr, nullptr});
        table->byPath.insert(QString::fromUtf8(entry->resourcePath), &table->units.back());
    }
    return table;
}

std::mutex gMutex;
std::map<QString, std::unique_ptr<Table>> gTables;
std::atomic<Table const*> gActive{nullptr};

QQmlPrivate::CachedQmlUnit const* lookupHook(QUrl const& url)
{
    return QmlUnitCache::lookup(url);
}

} // namespace

namespace QmlUnitCache {

void activate(QString const& layout, QStringList const& registeredBundles)
{
    QStringList bundles = registeredBundles;
    bundles.sort();
    bundles.removeDuplicates();
    // Tables are kept for the process: the engine may still hold units of an earlier one.
    QString const key = layout + QLatin1Char('\n') + bundles.join(QLatin1Char('\n'));
    std::lock_guard lock(gMutex);
    auto& table = gTables[key];
    if (!table)
        table = buildTable(layout, QSet<QString>(bundles.begin(), bundles.end()));
    bool const first = gActive.exchange(table.get()) == nullptr;
    if (first) {
        QQmlPrivate::RegisterQmlUnitCacheHook registration;
        registration.version = 0;
        registration.lookupCachedQmlUnit = &lookupHook;
        QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &registration);
    }
}

QQmlPrivate::CachedQmlUnit const* lookup(QUrl const& url)
{
    auto const* table = gActive.load();
    if (!table || url.scheme() != QLatin1String("qrc"))
        return nullptr;
    QString path = QDir::cleanPath(url.path());
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return table->byPath.value(path, nullptr);
}

} // namespace QmlUnitCache
