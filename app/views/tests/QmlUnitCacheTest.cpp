// The compiled view documents offered to the QML engine: only the active layout's (and every layout's
// common ones), each under the resource path it has in its bundle.
#include "views/QmlUnitCache.h"
#include "views/QmlUnitTable.h"

#include <QString>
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
        QmlUnitCache::activate(QString::fromStdString(layout));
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
    QmlUnitCache::activate(QStringLiteral("desktop"));
    char const* const path = kQmlUnitEntries[0].resourcePath;
    ASSERT_NE(QmlUnitCache::lookup(qrcUrl(path)), nullptr);
    // The same path as a file, a document the bundles do not hold, and the path spelt with "..".
    EXPECT_EQ(QmlUnitCache::lookup(QUrl::fromLocalFile(QString::fromUtf8(path))), nullptr);
    EXPECT_EQ(QmlUnitCache::lookup(QUrl(QStringLiteral("qrc:/content/NoSuchModule/NoSuchView.qml"))), nullptr);
    EXPECT_NE(QmlUnitCache::lookup(QUrl(QStringLiteral("qrc:/content/../") + QString::fromUtf8(path + 1))),
              nullptr);
}

} // namespace
