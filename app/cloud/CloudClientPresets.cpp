// The cloud preset library: lists by category and genre, search, details, downloads, sharing and likes.
#include "cloud/CloudClient.h"

#include "cloud/CloudLog.h"
#include "cloud/CommonReplies.h"
#include "shell/PresetGenre.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlEngine>

namespace {

constexpr size_t kCategoryPageSize = 100;
constexpr size_t kSearchPageSize = 50;
constexpr size_t kUploadedPageSize = 504;

QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

QByteArray categoryQuery(size_t pageIndex)
{
    return "model=pro&quantity=" + QByteArray::number(static_cast<qulonglong>(kCategoryPageSize)) +
           "&offset=" + QByteArray::number(static_cast<qulonglong>(pageIndex * kCategoryPageSize));
}

QByteArray toIndentedJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Why a list answer could not be used. A reply without any HTTP status never reached the service.
QString listProblem(const QNetworkReply& reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return CloudClient::tr("The cloud library could not be reached. Check your internet connection, then try "
                               "again.");
    return CloudClient::tr("The cloud library did not answer as expected. Please try again in a moment.");
}

} // namespace

QNetworkRequest CloudClient::makePresetListRequest(const QString& category, const QByteArray& query) const
{
    // Categories are ours ("featured", "genre/rock"); only the separators between their pieces stay.
    return apiRequest("/tone/" + QUrl::toPercentEncoding(category, "/") + "?" + query);
}

void CloudClient::requestPresetList(const QString& category, size_t pageIndex)
{
    requestPresetList(category, categoryQuery(pageIndex), pageIndex, kCategoryPageSize);
}

void CloudClient::requestPresetList(const QString& category, const QByteArray& query, size_t pageIndex,
                                    size_t pageSize)
{
    mCurrentCategory = category;
    QNetworkReply* reply = send("GET", makePresetListRequest(category, query));
    connect(reply, &QNetworkReply::finished, this, [this, reply, category, pageIndex, pageSize] {
        if (mCurrentCategory != category) {
            reply->deleteLater();
            return;
        }
        if (processPresetsListReply(reply, mCurrentList, category, pageIndex, pageSize))
            emit currentListReceived();
        else
            emit currentListFailed(listProblem(*reply));
    });
}

void CloudClient::requestFeaturedPresets() { requestPresetList(QStringLiteral("featured"), 0); }
void CloudClient::requestArtistPresets() { requestPresetList(QStringLiteral("artist"), 0); }
void CloudClient::requestPopularPresets() { requestPresetList(QStringLiteral("popular"), 0); }
void CloudClient::requestRecentPresets() { requestPresetList(QStringLiteral("recent"), 0); }

namespace {

QByteArray uploadedQuery(size_t offset)
{
    QByteArray query = "model=pro&sort=recent&quantity=" + QByteArray::number(static_cast<qulonglong>(kUploadedPageSize));
    if (offset != 0)
        query += "&offset=" + QByteArray::number(static_cast<qulonglong>(offset));
    return query;
}

} // namespace

void CloudClient::requestUploadedPresets()
{
    requestPresetList(QStringLiteral("user"), uploadedQuery(0), 0, kUploadedPageSize);
}

void CloudClient::requestGenrePresets(int genre)
{
    if (genre == PresetGenre::Undefined)
        return;
    const QString cloudString = PresetGenre::convertToCloudAcceptedString(static_cast<PresetGenre::Genre>(genre));
    if (cloudString.isEmpty()) {
        cloudlog::warn("Invalid genre provided: " + std::to_string(genre));
        return;
    }
    requestPresetList(QStringLiteral("genre/") + cloudString, 0);
    cloudlog::debug(cloudString.toStdString() + " presets requested");
}

void CloudClient::requestNextBunchOfCurrentCategoryPresets()
{
    // A list without a page size has no next page to ask for: asking would repeat the first page forever.
    if (mCurrentList.getPageSize() == 0 || mCurrentList.getPresetsCategory().isEmpty()) {
        cloudlog::warn("Next page of the cloud list refused: the list has no page size");
        return;
    }
    // The uploads come in pages of their own size: the next one starts after the rows loaded, never in
    // the middle of them.
    if (mCurrentList.getPresetsCategory() == QLatin1String("user")) {
        const auto rows = static_cast<size_t>(mCurrentList.rowCount());
        requestPresetList(QStringLiteral("user"), uploadedQuery(rows), mCurrentList.getLoadedPages(), kUploadedPageSize);
        return;
    }
    requestPresetList(mCurrentList.getPresetsCategory(), mCurrentList.getLoadedPages());
}

RequestTracker* CloudClient::searchPresetsRequest(QString text)
{
    return searchPresetsRequest(text, 0);
}

RequestTracker* CloudClient::searchPresetsRequest(QString text, size_t pageIndex)
{
    cloudlog::info("Searching presets for text: " + text.toStdString());
    const QByteArray query = "model=pro&sort=recent&quantity=" + QByteArray::number(static_cast<qulonglong>(kSearchPageSize)) +
                             "&offset=" + QByteArray::number(static_cast<qulonglong>(pageIndex * kSearchPageSize)) +
                             "&type=match&text=" + encoded(text);
    auto* tracker = new RequestTracker();
    QQmlEngine::setObjectOwnership(tracker, QQmlEngine::JavaScriptOwnership);
    QPointer<RequestTracker> guarded(tracker);
    QNetworkReply* reply = send("GET", makePresetListRequest(QStringLiteral("search"), query));
    connect(reply, &QNetworkReply::finished, this, [this, reply, guarded, text, pageIndex] {
        auto error = reply->error();
        // An answer that is not a list of presets ends the search as failed, whatever its status said.
        if (!processPresetsListReply(reply, mGlobalSearchResults, text, pageIndex, kSearchPageSize)) {
            if (error == QNetworkReply::NoError)
                error = QNetworkReply::UnknownContentError;
            emit searchFailed(listProblem(*reply));
        }
        if (!guarded) {
            cloudlog::warn("Request tracker is destroyed");
            return;
        }
        try {
            guarded->complete(error);
        } catch (const std::exception& failure) {
            cloudlog::error(failure.what());
        }
    });
    return tracker;
}

RequestTracker* CloudClient::requestNextBunchOfSearchResults()
{
    if (mGlobalSearchResults.getPageSize() == 0) {
        cloudlog::warn("Next page of the search refused: the results have no page size");
        return nullptr;
    }
    return searchPresetsRequest(mGlobalSearchResults.getPresetsCategory(), mGlobalSearchResults.getLoadedPages());
}

bool CloudClient::processPresetsListReply(QNetworkReply* reply, CloudPresetListModel& model, const QString& category,
                                          size_t pageIndex, size_t requestedPageSize)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        return false;
    }
    const auto object = cloudreply::readObject(reply);
    const auto page = object ? cloud::presetsPageFrom(*object) : std::nullopt;
    if (!page) {
        cloudlog::error("The cloud presets list answer is not a list of presets");
        return false;
    }
    if (pageIndex != 0) {
        if (!page->presets.empty())
            model.append(page->presets);
        return true;
    }
    // A page size the answer does not give is the one we asked for: paging must never divide by zero.
    const unsigned long pageSize = page->quantity > 0 ? static_cast<unsigned long>(page->quantity) : requestedPageSize;
    model.reset(page->presets, category, static_cast<unsigned long>(std::max(page->total, 0)), pageSize);
    return true;
}

void CloudClient::requestPresetDetail(cloud::PresetId presetId)
{
    QNetworkReply* reply = send("GET", apiRequest("/tone/detail/" + encoded(presetId)));
    mLikedSinceDetailAsked.remove(presetId);
    connect(reply, &QNetworkReply::finished, this, [this, reply, presetId] {
        // A like or unlike made while the answer was on its way is newer than what the answer says.
        const bool keepLike = mLikedSinceDetailAsked.remove(presetId);
        onPresetDetailReply(reply, keepLike);
    });
}

void CloudClient::onPresetDetailReply(QNetworkReply* reply, bool keepLike)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        return;
    }
    const auto object = cloudreply::readObject(reply);
    const auto preset = object ? cloud::presetDetailFrom(*object) : std::nullopt;
    if (!preset) {
        cloudlog::error("The cloud preset detail answer holds no preset");
        return;
    }
    mCurrentList.resetItem(*preset, keepLike);
}

void CloudClient::requestPresetDSP(QString sharedPresetId)
{
    QNetworkReply* reply = send("GET", apiRequest("/tone/preset/" + encoded(sharedPresetId)));
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, sharedPresetId] { onPresetDSPReply(sharedPresetId, reply); });
}

void CloudClient::onPresetDSPReply(QString sharedPresetId, QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        emit presetDSPReceivingError(sharedPresetId);
        return;
    }
    const auto object = cloudreply::readObject(reply);
    if (!object) {
        cloudlog::error("The downloaded cloud preset is not a preset document");
        emit presetDSPReceivingError(sharedPresetId);
        return;
    }
    const QString document = QString::fromUtf8(toIndentedJson(*object));
    forEachList([&](CloudPresetListModel& model) { model.setSignalPathDataForId(sharedPresetId, document); });
}

void CloudClient::onIsDeviceConnectedChanged()
{
    mCurrentList.resetDownloadedForAll();
}

void CloudClient::forEachList(const std::function<void(CloudPresetListModel&)>& action)
{
    action(mCurrentList);
    action(mGlobalSearchResults);
    action(mLocalSearchResults);
}

cloud::PresetData CloudClient::getEmptyPresetData()
{
    return {};
}

void CloudClient::sharePreset(cloud::PresetData presetData)
{
    QJsonParseError parseError{};
    const QJsonDocument parsed = QJsonDocument::fromJson(presetData.signalPathData.toUtf8(), &parseError);
    QJsonObject preset = parsed.isObject() ? parsed.object() : QJsonObject();
    QJsonObject info = preset.value(QLatin1String("info")).toObject();
    info.insert(QStringLiteral("displayName"), presetData.name);
    info.insert(QStringLiteral("author"), userId());
    info.insert(QStringLiteral("product_id"), QStringLiteral("pro"));
    info.insert(QStringLiteral("created_at"), QDateTime::currentSecsSinceEpoch());
    info.insert(QStringLiteral("song_name"), presetData.songName);
    info.insert(QStringLiteral("artist_name"), presetData.artistName);
    const QString given = QString::fromUtf8(mTokenProvider.givenName());
    const QString family = QString::fromUtf8(mTokenProvider.familyName());
    if (!given.isEmpty() || !family.isEmpty())
        info.insert(QStringLiteral("byline"), QStringLiteral("%1 %2").arg(given, family));
    preset.insert(QStringLiteral("info"), info);

    const QJsonObject data{{QStringLiteral("genre"), PresetGenre::convertToCloudAcceptedString(presetData.genre)},
                           {QStringLiteral("description"), presetData.description},
                           {QStringLiteral("preset"), preset}};
    const QJsonObject body{{QStringLiteral("user_id"), userId()}, {QStringLiteral("data"), data}};
    QNetworkReply* reply = send("POST", apiRequest("/amp-share/share-preset"), toIndentedJson(body));
    reply->setObjectName(QStringLiteral("void CloudClient::sharePreset(const cloud::PresetData &)"));
    connectCommonReplies(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onSharePresetReply(reply); });
}

void CloudClient::onSharePresetReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        return;
    }
    const auto object = cloudreply::readObject(reply);
    emit presetShared(object ? object->toVariantMap() : QVariantMap());
}

void CloudClient::deleteSharedPreset(QString presetId)
{
    const QJsonObject body{{QStringLiteral("user_id"), userId()},
                           {QStringLiteral("data"), QJsonObject{{QStringLiteral("shared_preset_id"), presetId}}}};
    QNetworkReply* reply = send("DELETE", apiRequest("/amp-share/share-preset"), toIndentedJson(body));
    reply->setObjectName(QStringLiteral("void CloudClient::deleteSharedPreset(const QString &)"));
    connectCommonReplies(reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, presetId] { onDeleteSharedPresetReply(reply, presetId); });
}

void CloudClient::onDeleteSharedPresetReply(QNetworkReply* reply, QString presetId)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        return;
    }
    emit sharedPresetDeleted(presetId);
}

QByteArray CloudClient::createLikePresetRequestBody(const cloud::PresetId& presetId) const
{
    const QJsonObject body{
        {QStringLiteral("user-id"), userId()},
        {QStringLiteral("entities"),
         QJsonArray{QJsonObject{{QStringLiteral("data_type"), QStringLiteral("preset")}, {QStringLiteral("id"), presetId}}}}};
    return toIndentedJson(body);
}

void CloudClient::likePreset(cloud::PresetId presetId)
{
    QNetworkReply* reply = send("POST", apiRequest("/like"), createLikePresetRequestBody(presetId));
    reply->setObjectName(QStringLiteral("void CloudClient::likePreset(const cloud::PresetId &)"));
    connectCommonReplies(reply);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    mLikedSinceDetailAsked.insert(presetId);
    forEachList([&](CloudPresetListModel& model) { model.likePreset(presetId); });
}

void CloudClient::unlikePreset(cloud::PresetId presetId)
{
    QNetworkReply* reply = send("DELETE", apiRequest("/like"), createLikePresetRequestBody(presetId));
    reply->setObjectName(QStringLiteral("void CloudClient::unlikePreset(const cloud::PresetId &)"));
    connectCommonReplies(reply);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    mLikedSinceDetailAsked.insert(presetId);
    forEachList([&](CloudPresetListModel& model) { model.unlikePreset(presetId); });
}
