#include "shell/ImageHelper.h"
#include "shell/VersionCompatibilityChecker.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Status = VersionCompatibilityChecker::Status;

TEST(VersionCompatibilityChecker, ComparesMajorAndMinorOnly)
{
    const struct
    {
        const char* required;
        const char* firmware;
        Status status;
    } cases[] = {
        {"1.8", "1.8.10", Status::None},
        {"1.8", "1.7.3", Status::UpdateFirmware},
        {"1.8", "1.9", Status::UpdateControlApp},
        {"1.8", "2.0", Status::UpdateControlApp},
        {"1.8", "1", Status::UpdateFirmware},
        {"2", "2.0.7", Status::None},
        {"1.10", "1.9", Status::UpdateFirmware},
        {"1.8", "", Status::None},
        {"", "1.8", Status::None},
        {"1.8", "v1.7", Status::None},
        {"beta", "1.7", Status::None},
    };
    for (const auto& c : cases) {
        VersionCompatibilityChecker checker;
        checker.setRequiredVersion(c.required);
        checker.setFirmwareVersion(c.firmware);
        EXPECT_EQ(checker.status(), c.status) << c.required << " / " << c.firmware;
        EXPECT_EQ(checker.property("status").toInt(), c.status);
    }
}

TEST(VersionCompatibilityChecker, ReadsTheLeadingRunOfNumbers)
{
    const struct
    {
        const char* text;
        const char* stored;
    } cases[] = {
        {"1.8.10-beta", "1.8.10"},
        {"1.8.", "1.8"},
        {"1..8", "1"},
        {"01.08", "1.8"},
        {" 1.8", ""},
        {"v1.8", ""},
        {"", ""},
        {"1.-2", "1"},
        {"1. 2", "1"},
        {"99999999999.1", ""},
        {"3.99999999999", "3"},
        {"2.0.0", "2.0.0"},
    };
    for (const auto& c : cases) {
        VersionCompatibilityChecker checker;
        checker.setFirmwareVersion(c.text);
        EXPECT_EQ(checker.firmwareVersion(), QString(c.stored)) << c.text;
    }
}

TEST(VersionCompatibilityChecker, StatusIsAnnouncedOnEverySet)
{
    VersionCompatibilityChecker checker;
    checker.setRequiredVersion("1.8");
    QSignalSpy firmwareSpy(&checker, &VersionCompatibilityChecker::firmwareVersionChanged);
    QSignalSpy statusSpy(&checker, &VersionCompatibilityChecker::statusChanged);

    checker.setFirmwareVersion("1.7");
    checker.setFirmwareVersion("1.7");
    EXPECT_EQ(firmwareSpy.count(), 1);
    ASSERT_EQ(statusSpy.count(), 2);
    EXPECT_EQ(statusSpy.at(1).at(0).toInt(), Status::UpdateFirmware);

    // A shorter number differs from a longer one with the same beginning.
    checker.setFirmwareVersion("1.8.0");
    checker.setFirmwareVersion("1.8");
    ASSERT_EQ(firmwareSpy.count(), 3);
    EXPECT_EQ(firmwareSpy.at(2).at(0).toString(), QStringLiteral("1.8"));
    EXPECT_EQ(checker.firmwareVersion(), QStringLiteral("1.8"));
    EXPECT_EQ(statusSpy.constLast().at(0).toInt(), Status::None);

    QSignalSpy requiredSpy(&checker, &VersionCompatibilityChecker::requiredVersionChanged);
    checker.setRequiredVersion("1.8.0-rc1");
    ASSERT_EQ(requiredSpy.count(), 1);
    EXPECT_EQ(requiredSpy.at(0).at(0).toString(), QStringLiteral("1.8.0"));
}

bool writeImage(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image.save(path, "PNG");
}

TEST(ImageHelper, ReadsTheSizesOfTheBundlesCabinetImages)
{
    ImageHelper helper;
    EXPECT_EQ(helper.getDualCabReferenceImageSize(), QSize(8, 4));
    EXPECT_EQ(helper.getDualCabReferenceImageSize(false), QSize(8, 4));
    EXPECT_EQ(helper.getDualCabReferenceImageSize(true), QSize(16, 4));
    EXPECT_EQ(helper.getWidestCabImageSize(), QSize(12, 6));
    // The views' resource address and the resource path name the same image.
    EXPECT_EQ(helper.getImageSize("qrc:/vexaapp-assets/cab_2x12_tl30"), QSize(12, 6));
    EXPECT_EQ(helper.getImageSize(":/vexaapp-assets/cab_2x12_tl30"), QSize(12, 6));
}

TEST(ImageHelper, KeepsWhatItReadAndRetriesWhatItCouldNot)
{
    QTemporaryDir dir;
    const QString name = QDir(dir.path()).filePath("cab");
    ImageHelper helper;

    EXPECT_EQ(helper.getImageSize(QString()), QSize(0, 0));
    EXPECT_EQ(helper.getImageSize(name), QSize(-1, -1));

    ASSERT_TRUE(writeImage(name + ".png", 30, 20));
    EXPECT_EQ(helper.getImageSize(name), QSize(30, 20));

    // Answered from the cache from then on, under either spelling.
    ASSERT_TRUE(writeImage(name + ".png", 50, 10));
    EXPECT_EQ(helper.getImageSize(name), QSize(30, 20));
    EXPECT_EQ(helper.getImageSize("qrc" + name), QSize(30, 20));
    EXPECT_EQ(ImageHelper().getImageSize(name), QSize(50, 10));

    QFile notAnImage(QDir(dir.path()).filePath("notes.png"));
    ASSERT_TRUE(notAnImage.open(QIODevice::WriteOnly));
    notAnImage.write("not a picture");
    notAnImage.close();
    EXPECT_EQ(helper.getImageSize(notAnImage.fileName()), QSize(-1, -1));
}

} // namespace
