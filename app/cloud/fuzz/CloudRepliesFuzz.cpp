// Bodies of the cloud services' answers, read the way the cloud client reads them: capped, parsed as a
// JSON object, then taken apart into preset records (a list page, a preset's details) and backup records,
// which fill the models the views show.

#include "cloud/BackupsListModel.h"
#include "cloud/CloudPresetData.h"
#include "cloud/CloudPresetListModel.h"
#include "cloud/CommonReplies.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QNetworkReply>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A finished reply whose body is the fuzzer's input.
class CannedReply : public QNetworkReply
{
public:
    explicit CannedReply(const QByteArray& body)
    {
        mBody.setData(body);
        mBody.open(QIODevice::ReadOnly);
        open(QIODevice::ReadOnly);
    }
    void abort() override { close(); }
    qint64 bytesAvailable() const override { return mBody.bytesAvailable() + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override { return mBody.read(data, maxSize); }

private:
    QBuffer mBody;
};

std::vector<cloud::PresetData> presetsAt(const QJsonObject& object, const char* key)
{
    std::vector<cloud::PresetData> presets;
    for (const auto& value : object.value(QLatin1String(key)).toArray()) {
        presets.push_back(cloud::PresetData().fromJson(value.toObject()));
    }
    return presets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_cloud_replies";
    static char* argv[] = {name, nullptr};
    static auto* application = new QCoreApplication(argc, argv);
    static auto* list = new CloudPresetListModel();
    static auto* backups = new BackupsListModel();
    (void)application;

    CannedReply reply(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    const auto object = cloudreply::readObject(&reply);
    if (!object) {
        return 0;
    }
    // A list page, then the next page, then one preset's details.
    const auto page = presetsAt(*object, "results");
    list->reset(page, QStringLiteral("all"),
                static_cast<unsigned long>(std::max(cloudreply::int32At(*object, "total-results"), 0)),
                static_cast<unsigned long>(std::max(cloudreply::int32At(*object, "quantity"), 1)));
    list->append(page);
    if (object->value(QLatin1String("preset")).isObject()) {
        list->resetItem(cloud::PresetData().fromJson(object->value(QLatin1String("preset")).toObject()));
    }
    std::vector<BackupData> found;
    for (const auto& value : object->value(QLatin1String("backups")).toArray()) {
        const QJsonObject backup = value.toObject();
        found.push_back(BackupData{backup.value(QLatin1String("title")).toString(),
                                   backup.value(QLatin1String("timestamp")).toInt(0)});
    }
    backups->reset(std::move(found));
    return 0;
}
