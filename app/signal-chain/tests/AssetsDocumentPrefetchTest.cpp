/*
 * Checks how AssetsDocumentPrefetch hands a document to AssetsProvider: once, for the matching
 * path, and only while the prefetch object lives. The store behind the static take() is shared
 * across the process, so each test leaves nothing waiting in it.
 */
#include "signal-chain/AssetsProvider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

const char* const kDocument = R"json({
  "modules": {
    "ACD_PlaceholderBlock": { "static": "placeholder_block", "panelStyle": "Pedal" },
    "ACD_Amp": { "static": "amp_combo", "panelStyle": "Head" }
  }
})json";

class AssetsDocumentPrefetchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets its own temporary directory, so a file rewritten by one cannot reach
        // another.
        ASSERT_TRUE(mDir.isValid());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kDocument);
    }

    QString path(QString const& name = QStringLiteral("extender.json")) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
};

TEST_F(AssetsDocumentPrefetchTest, TheProviderTakesThePrefetchedDocumentOnce)
{
    AssetsDocumentPrefetch const prefetch{QFileInfo(path())};
    // Another document's provider reads its own file and leaves the prefetch alone.
    EXPECT_FALSE(AssetsDocumentPrefetch::take(path("other.json")));

    AssetsProvider const assets{QFileInfo(path())};
    EXPECT_EQ(assets.nodePanelStyle("ACD_Amp"), "Head");
    EXPECT_EQ(assets.staticNodeImagePath("ACD_Amp"), "qrc:/vexaapp-assets/amp_combo");
    // Taken: a later read of the same document goes to the file again.
    EXPECT_FALSE(AssetsDocumentPrefetch::take(path()));
}

TEST_F(AssetsDocumentPrefetchTest, AFileThatCannotBeReadFailsWhereTheDocumentIsTaken)
{
    // Built outside the try block: a missing file must not throw here, only when the provider
    // takes the document.
    AssetsDocumentPrefetch const prefetch{QFileInfo(path("missing.json"))};
    try {
        AssetsProvider const assets{QFileInfo(path("missing.json"))};
        ADD_FAILURE() << "no exception";
    } catch (std::runtime_error const& error) {
        EXPECT_EQ(std::string(error.what()), "AssetsProvider: cannot open assets json");
    }
}

TEST_F(AssetsDocumentPrefetchTest, APrefetchNobodyTookEndsWithItsOwner)
{
    { AssetsDocumentPrefetch const prefetch{QFileInfo(path())}; }
    // The inner scope has destroyed the prefetch, so there is nothing left to take.
    EXPECT_FALSE(AssetsDocumentPrefetch::take(path()));
    // A broken document read afterwards is the file's, not a stale copy.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Valid JSON, but an array without a "modules" object. The provider therefore gives an empty
    // style, where a stale copy would still give "Head".
    file.write("[1]");
    file.close();
    AssetsProvider const assets{QFileInfo(path())};
    EXPECT_EQ(assets.nodePanelStyle("ACD_Amp"), "");
}

} // namespace
