/*
 * Checks the request objects that carry backup bytes: a new one is empty but keeps its title or
 * timestamp, and each filling announces the bytes, also when seen through the base class.
 */
#include "cloud/CloudBackupRestoreRequest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

TEST(CloudBackupRestoreRequest, HoldsNothingUntilFilledAndKeepsWhatItWasMadeWith)
{
    const CloudBackupRequest backup(QStringLiteral("Before the gig"));
    const CloudRestoreRequest restore(-17);

    EXPECT_TRUE(backup.data().isEmpty());
    EXPECT_TRUE(restore.data().isEmpty());
    EXPECT_EQ(backup.title(), QStringLiteral("Before the gig"));
    EXPECT_EQ(restore.timestamp(), -17);
    EXPECT_EQ(backup.parent(), nullptr);
}

TEST(CloudBackupRestoreRequest, AnnouncesEveryFillingAlsoWithTheSameBytes)
{
    // Held through the base, as the device side and the cloud side each see it.
    std::unique_ptr<CloudBackupRestoreRequest> request = std::make_unique<CloudRestoreRequest>(5);
    QSignalSpy changed(request.get(), &CloudBackupRestoreRequest::dataChanged);
    // The length 8 (2 + 6) is given because the first byte is zero; without it the array would end
    // there and be empty. The literal is split so that the hex escape does not take in the letters
    // "ba".
    const QByteArray bytes("\x00\x01"
                           "backup",
                           8);

    request->setData(bytes);
    request->setData(bytes);

    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toByteArray(), bytes);
    EXPECT_EQ(changed.at(1).at(0).toByteArray(), bytes);
    EXPECT_EQ(request->data(), bytes);
    EXPECT_EQ(request->property("data").toByteArray(), bytes);
}
