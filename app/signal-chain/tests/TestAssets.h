#pragma once

#include "signal-chain/AssetsProvider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Writes an assets document into a temporary folder and reads it the way the application does.
class AssetsFixture
{
public:
    explicit AssetsFixture(const char* document)
    {
        const QString path = mFolder.filePath(QStringLiteral("extender.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(document) != qint64(qstrlen(document))) {
            ADD_FAILURE() << "cannot write the assets fixture";
        }
        file.close();
        mAssets = std::make_unique<AssetsProvider>(QFileInfo(path));
    }

    const AssetsProvider& get() const { return *mAssets; }

private:
    QTemporaryDir mFolder;
    std::unique_ptr<AssetsProvider> mAssets;
};

// An assets document for the block library's tests. Only "qrc_probe_combo" is an image that exists (the
// test resources carry it); every other image falls back to the placeholder. "_combo" at the end of a
// static image name marks a combo amp.
class TestAssets : public AssetsFixture
{
public:
    static constexpr const char* kProbeImage = "qrc:/vexaapp-assets/qrc_probe_combo";

    TestAssets() : AssetsFixture(kDocument) {}

private:
    static constexpr const char* kDocument = R"json({
      "modules": {
        "ACD_PlaceholderBlock": { "static": "placeholder_block" },
        "ACD_Combo": { "static": "qrc_probe_combo", "defaultCab": "ACD_CabProbe", "tags": ["Clean", "Vintage"] },
        "ACD_BassCombo": { "static": "bass_combo", "defaultCab": "ACD_CabProbe" },
        "ACD_BassHead": { "static": "bass_head", "defaultCab": "ACD_CabProbe" },
        "ACD_Stack": { "static": "stack_combo", "defaultCab": "ACD_CabProbe" },
        "ACD_Head": { "static": "amp_head", "defaultCab": "ACD_CabProbe" },
        "ACD_CabProbe": { "static": "qrc_probe_combo" },
        "ACD_ExternalCab": { "static": "qrc_probe_combo" },
        "ACD_Chorus": { "static": "chorus", "tags": ["Modulation"] }
      },
      "defaultKnobLayouts": {}
    })json";
};
