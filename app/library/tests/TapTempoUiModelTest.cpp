#include "library/TapTempoUiModel.h"
#include "library/LibraryQmlTypes.h"
#include "library/tests/RecordingTapTempoManager.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// std::to_string prints six decimals, so 120 becomes "set 120.000000" and 1e-30 becomes "set
// 0.000000". For such tiny values the text proves that a write went out, not which one.
std::string sent(float bpm)
{
    return "set " + std::to_string(bpm);
}

class TapTempoUiModelTest : public ::testing::Test
{
protected:
    // The device's report, delivered as the bridge does: queued, then run by the event loop.
    void deviceReports(float bpm)
    {
        device.report(bpm);
        QCoreApplication::sendPostedEvents();
    }

    // The model holds on to the device, so the device is declared first and destroyed last. The
    // spy comes after the model and counts nothing from its construction.
    RecordingTapTempoManager device;
    TapTempoUiModel model{device};
    QSignalSpy changed{&model, &TapTempoUiModel::tapTempoBpmChanged};
};

// A report is passed on just when it differs from the stored tempo, and no report may lead to a
// request to the device.
TEST_F(TapTempoUiModelTest, ShowsOnlyTempoChangesTheDeviceReports)
{
    EXPECT_EQ(device.subscriberCount(), 1u);
    EXPECT_EQ(model.tapTempoBpm(), 0.0f);

    deviceReports(120.0f);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toFloat(), 120.0f);
    EXPECT_EQ(model.property("tapTempoBpm").toFloat(), 120.0f);

    deviceReports(120.0f);
    EXPECT_EQ(changed.count(), 0);

    // Reports are compared exactly: a step far below the tolerance of a write is still shown.
    deviceReports(std::nextafter(120.0f, 200.0f));
    EXPECT_EQ(changed.count(), 1);

    // A NaN never equals the stored value, so each one is passed on.
    changed.clear();
    deviceReports(std::numeric_limits<float>::quiet_NaN());
    deviceReports(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(std::isnan(model.tapTempoBpm()));
    EXPECT_TRUE(device.requests.empty());
}

TEST_F(TapTempoUiModelTest, WritesSendOnlyTempoChangesAndLeaveTheShownTempoToTheDevice)
{
    struct Case
    {
        const char* name;
        float shown;
        float written;
        bool sendsIt;
    };
    // The cases enclose the tolerance of a write: 0.0001 away from 120 is not sent, 0.002 away
    // from 100 is. From zero even 1e-30 counts as a change.
    const std::vector<Case> cases = {
        {"zero before any report", 0.0f, 0.0f, false},
        {"the shown tempo", 120.0f, 120.0f, false},
        {"within float precision", 120.0f, 120.0001f, false},
        {"a tenth off", 119.9f, 120.0f, true},
        {"just past the tolerance", 100.0f, 100.002f, true},
        {"anything from zero", 0.0f, 1e-30f, true},
        {"zero from a tempo", 60.0f, 0.0f, true},
        {"negative, passed on unchecked", 60.0f, -60.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The report sets the starting tempo of the case. The record and the spy are cleared after
        // it, so the checks below see the effects of the write alone.
        deviceReports(c.shown);
        device.requests.clear();
        changed.clear();

        // Goes through Qt's property system by name, as a view's assignment does, and not through
        // the C++ setter.
        model.setProperty("tapTempoBpm", c.written);
        QCoreApplication::sendPostedEvents();

        EXPECT_EQ(device.requests, c.sendsIt ? Strings{sent(c.written)} : Strings{});
        EXPECT_EQ(model.tapTempoBpm(), c.shown);
        EXPECT_EQ(changed.count(), 0);
    }

    // The device's answer is what the views then see.
    deviceReports(-60.0f);
    EXPECT_EQ(model.tapTempoBpm(), -60.0f);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TapTempoUiModelTest, TapsAndRequestsGoToTheDevice)
{
    // The call by name works only while the method is known to Qt's meta-object system, which a
    // view needs as well.
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "tempoButtonTap"));
    model.tempoButtonTap();
    model.requestCurrentTapTempoBPM();
    EXPECT_EQ(device.requests, (Strings{"tap", "tap", "request"}));
    EXPECT_EQ(changed.count(), 0);
}

TEST(TapTempoUiModelSubscription, EndsWithTheModel)
{
    RecordingTapTempoManager device;
    auto model = std::make_unique<TapTempoUiModel>(device);
    device.report(90.0f);
    // The model must go while the report is still queued; running the events first would deliver
    // it to a living model.
    model.reset();
    // The report queued for the destroyed model is dropped, not delivered to freed memory.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(device.requests.empty());
}

TEST(LibraryQmlTypes, TapTempoModelIsKnownButNotCreatableInViews)
{
    // The types have to be registered before setData(), which resolves the import at once.
    registerLibraryQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import com.quarne.TapTempoModel 1.0\nTapTempoModel {}\n", QUrl());
    ASSERT_TRUE(component.isError());
    EXPECT_NE(component.errorString().indexOf("not creatable"), -1) << component.errorString().toStdString();

    QQmlComponent typed(&engine);
    // Naming the type for a property must still work, since a view receives the model from outside
    // and does not create it.
    typed.setData("import QtQml 2.15\nimport com.quarne.TapTempoModel 1.0\n"
                  "QtObject { property TapTempoModel model: null }\n",
                  QUrl());
    std::unique_ptr<QObject> object(typed.create());
    EXPECT_NE(object, nullptr) << typed.errorString().toStdString();
}

} // namespace
