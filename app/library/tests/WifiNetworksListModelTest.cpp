/*
 * Checks the Wi-Fi list model by filling it with networks and reading it back through its roles,
 * as a view would. One test covers what each row reports, the other which row a removal picks when
 * networks share a name.
 */
#include "library/WifiNetworksListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorv::WifiSecurity;

// Collects the displayed names in row order, so a test can compare the whole list at once.
std::vector<std::string> ssids(const WifiNetworksListModel& model)
{
    std::vector<std::string> all;
    for (int row = 0; row < model.rowCount(); ++row) {
        all.push_back(model.data(model.index(row), Qt::DisplayRole).toString().toStdString());
    }
    return all;
}

TEST(WifiNetworksListModelTest, RowsShowTheDevicesNetworksAndWhetherTheyNeedAPassword)
{
    WifiNetworksListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    struct Case
    {
        const char* ssid;
        WifiSecurity security;
        bool saved;
        bool requiresPassword;
    };
    // A password is needed for the unsaved networks whose security is not None, including the
    // unsupported kind. Being saved lifts the need, as the first two rows show.
    const std::vector<Case> cases = {
        {"Saved WPA", WifiSecurity::WpaWpa2Personal, true, false},
        {"New WPA", WifiSecurity::WpaWpa2Personal, false, true},
        {"Open", WifiSecurity::None, false, false},
        {"Unsupported", WifiSecurity::Unsupported, false, true},
        {"Caf\xc3\xa9 \xe2\x98\x95", WifiSecurity::WEP, false, true},
    };
    std::vector<zorv::WifiNetworkInfo> networks;
    for (const Case& c : cases) {
        // The fields are filled by position: name, security, saved, connected, signal. Reordering
        // the struct would silently swap the two flags.
        networks.push_back({c.ssid, c.security, c.saved, false, 40});
    }
    networks.back().isConnected = true;
    model.reset(networks);

    const QHash<int, QByteArray> roles = model.roleNames();
    ASSERT_EQ(roles.size(), 6);
    // Looks the role number up by its name. A name missing from the table yields 0, which is
    // Qt::DisplayRole, so a misspelt role reads the display text instead of failing here.
    const auto value = [&](int row, const QByteArray& role) { return model.data(model.index(row), roles.key(role)); };
    for (int row = 0; row < static_cast<int>(cases.size()); ++row) {
        SCOPED_TRACE(cases[static_cast<std::size_t>(row)].ssid);
        EXPECT_EQ(value(row, "requiresPassword").toBool(), cases[static_cast<std::size_t>(row)].requiresPassword);
        EXPECT_EQ(value(row, "security").toInt(), static_cast<int>(cases[static_cast<std::size_t>(row)].security));
        EXPECT_EQ(value(row, "saved").toBool(), cases[static_cast<std::size_t>(row)].saved);
        EXPECT_EQ(value(row, "signal").toUInt(), 40u);
    }
    // The name was given as UTF-8 bytes, so this proves that they are decoded as such: c3 a9 must
    // come back as the one character U+00E9.
    EXPECT_EQ(value(4, "ssid").toString(), QStringLiteral(u"Caf\u00e9 \u2615"));
    EXPECT_TRUE(value(4, "connected").toBool());
    // A role outside the table gives an invalid value, and so does row 5, as the five networks
    // occupy rows 0 to 4.
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());
    EXPECT_FALSE(model.data(model.index(5, 0, {}), 0).isValid());
}

TEST(WifiNetworksListModelTest, RemovingTakesOutTheFirstNetworkOfTheSameNameAndSecurity)
{
    WifiNetworksListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // The two Home entries differ only in saved, connected and signal, which lets the last check
    // tell which one is left.
    model.reset({{"Home", WifiSecurity::WpaWpa2Personal, false, false, 10},
                 {"Home", WifiSecurity::WpaWpa2Personal, true, true, 90},
                 {"Cafe", WifiSecurity::None, false, false, 30}});
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // The name matches but the security does not, so no row goes and no signal is sent.
    model.remove({"Home", WifiSecurity::WEP, false, false, 10});
    EXPECT_EQ(removed.count(), 0);
    // Saved, connected and signal do not count.
    model.remove({"Home", WifiSecurity::WpaWpa2Personal, true, true, 0});
    ASSERT_EQ(removed.count(), 1);
    // Argument 1 of the signal is the first removed row.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(ssids(model), (std::vector<std::string>{"Home", "Cafe"}));
    // The remaining Home is the saved one, so the earlier entry was taken although the request
    // resembled the later one more.
    EXPECT_TRUE(model.data(model.index(0), model.roleNames().key("saved")).toBool());
}

} // namespace
