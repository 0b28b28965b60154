// The compiled view documents offered to the QML engine: only the active layout's (and every layout's
// common ones) whose bundle registered, each under the resource path it has in its bundle.
#include "views/QmlUnitCache.h"
#include "views/QmlUnitTable.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlprivate.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

bool servesLayout(QmlUnitEntry const& entry, std::string const& layout)
{
    return entry.layout == std::string("common") || entry.layout == layout;
}

QUrl qrcUrl(char const* path)
{
    return QUrl(QStringLiteral("qrc:") + QString::fromUtf8(path));
}

// Every bundle that holds a document of `layout`, as start-up registers them all.
QStringList bundlesOf(std::string const& layout)
{
    QStringList bundles;
    for (auto const* entry = kQmlUnitEntries; entry->resourcePath; ++entry) {
        auto const bundle = QString::fromUtf8(entry->bundle);
        if (servesLayout(*entry, layout) && !bundles.contains(bundle))
            bundles.append(bundle);
    }
    return bundles;
}

TEST(QmlUnitCache, OffersNothingBeforeItIsActivated)
{
    ASSERT_NE(kQmlUnitEntries[0].resourcePath, nullptr) << "no view document was compiled";
    EXPECT_EQ(QmlUnitCache::lookup(qrcUrl(kQmlUnitEntries[0].resourcePath)), nullptr);
}

// One process, the layouts in turn: a later activation changes the layout for what is looked up next.
TEST(QmlUnitCache, OffersTheActiveLayoutsDocumentsAndNoOthers)
{
    for (std::string const layout : {"desktop", "mobile", "hardware", "desktop"}) {
        SCOPED_TRACE(layout);
        QmlUnitCache::activate(QString::fromStdString(layout), bundlesOf(layout));
        std::set<std::string> served;
        int common = 0;
        for (auto const* entry = kQmlUnitEntries; entry->resourcePath; ++entry) {
            if (!servesLayout(*entry, layout))
                continue;
            served.insert(entry->resourcePath);
            common += entry->layout == std::string("common");
            auto const* unit = QmlUnitCache::lookup(qrcUrl(entry->resourcePath));
            ASSERT_NE(unit, nullptr) << entry->resourcePath;
            EXPECT_EQ(static_cast<void const*>(unit->qmlData), static_cast<void const*>(entry->unit))
                << entry->resourcePath;
        }
        EXPECT_GT(common, 0);
        EXPECT_GT(served.size(), static_cast<std::size_t>(common)) << "the layout has no documents of its own";
        // Another layout's own documents are compiled from their source.
        for (auto const* entry = kQmlUnitEntries; entry->resourcePath; ++entry) {
            if (!served.count(entry->resourcePath)) {
                EXPECT_EQ(QmlUnitCache::lookup(qrcUrl(entry->resourcePath)), nullptr) << entry->resourcePath;
            }
        }
    }
}

TEST(QmlUnitCache, OffersNothingOutsideTheBundles)
{
    QmlUnitCache::activate(QStringLiteral("desktop"), bundlesOf("desktop"));
    char const* const path = kQmlUnitEntries[0].resourcePath;
    ASSERT_NE(QmlUnitCache::lookup(qrcUrl(path)), nullptr);
    // The same path as a file, a document the bundles do not hold, and the path spelt with "..".
    EXPECT_EQ(QmlUnitCache::lookup(QUrl::fromLocalFile(QString::fromUtf8(path))), nullptr);
    EXPECT_EQ(QmlUnitCache::lookup(QUrl(QStringLiteral("qrc:/content/NoSuchModule/NoSuchView.qml"))), nullptr);
    EXPECT_NE(QmlUnitCache::lookup(QUrl(QStringLiteral("qrc:/content/../") + QString::fromUtf8(path + 1))),
              nullptr);
}

// A bundle that did not register costs its documents: neither its layout's own nor its common ones are
// offered, while every other registered bundle's still are.
TEST(QmlUnitCache, OffersNothingOfABundleThatDidNotRegister)
{
    struct Case
    {
        std::string layout;
        char const* ownBundle;
    };
    for (Case const& c : {Case{"mobile", "qml/qml_DetailedView_mobile.rcc"},
                          Case{"hardware", "qml/qml_FrontPanelView_hardware.rcc"}}) {
        std::string const& layout = c.layout;
        SCOPED_TRACE(layout);
        QStringList const all = bundlesOf(layout);
        QString const ownBundle = QString::fromUtf8(c.ownBundle);
        QString const commonBundle = QStringLiteral("qml/qml_SignalPathView_common.rcc");
        ASSERT_TRUE(all.contains(ownBundle));
        ASSERT_TRUE(all.contains(commonBundle));
        QStringList registered = all;
        registered.removeAll(ownBundle);
        registered.removeAll(commonBundle);
        QmlUnitCache::activate(QString::fromStdString(layout), registered);

        int missing = 0;
        int offered = 0;
        for (auto const* entry = kQmlUnitEntries; entry->resourcePath; ++entry) {
            if (!servesLayout(*entry, layout))
                continue;
            auto const bundle = QString::fromUtf8(entry->bundle);
            auto const* unit = QmlUnitCache::lookup(qrcUrl(entry->resourcePath));
            if (bundle == ownBundle || bundle == commonBundle) {
                EXPECT_EQ(unit, nullptr) << entry->resourcePath;
                ++missing;
            } else {
                EXPECT_NE(unit, nullptr) << entry->resourcePath;
                ++offered;
            }
        }
        EXPECT_GT(missing, 1);
        EXPECT_GT(offered, 1);

        // Registered after all (the activation of a later start), the bundle's documents are offered again.
        QmlUnitCache::activate(QString::fromStdString(layout), all);
        for (auto const* entry = kQmlUnitEntries; entry->resourcePath; ++entry) {
            if (servesLayout(*entry, layout) && QString::fromUtf8(entry->bundle) == ownBundle) {
                EXPECT_NE(QmlUnitCache::lookup(qrcUrl(entry->resourcePath)), nullptr) << entry->resourcePath;
            }
        }
    }
}

} // namespace
