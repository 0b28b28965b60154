// Bodies of the cloud services' answers, read by the cloud client's own readers: capped, parsed as a JSON
// object, then taken apart into preset records (a list page, a preset's details) and backup records, which
// fill the models the views show.

#include "cloud/BackupsListModel.h"
#include "cloud/CloudPresetData.h"
#include "cloud/CloudPresetListModel.h"
#include "cloud/CommonReplies.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QNetworkReply>

#include <cstddef>
#include <cstdint>
#include <algorithm>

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
    // A list page, then the next page, then one preset's details, then the backups: as the client takes
    // each answer apart.
    if (const auto page = cloud::presetsPageFrom(*object)) {
        list->reset(page->presets, QStringLiteral("all"), static_cast<unsigned long>(std::max(page->total, 0)),
                    static_cast<unsigned long>(std::max(page->quantity, 1)));
        list->append(page->presets);
    }
    if (const auto preset = cloud::presetDetailFrom(*object)) {
        list->resetItem(*preset);
    }
    backups->reset(backupsFrom(*object));
    return 0;
}
