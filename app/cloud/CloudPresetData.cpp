#include "cloud/CloudPresetData.h"

#include "cloud/CommonReplies.h"
#include "shell/PresetGenre.h"

#include <QJsonArray>
#include <QJsonValue>

namespace cloud {

namespace {

QString textAt(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

using cloudreply::int32At;

AuthorData& AuthorData::setId(const QString& value) { id = value; return *this; }
AuthorData& AuthorData::setName(const QString& value) { name = value; return *this; }
AuthorData& AuthorData::setFollowedByUser(bool value) { followedByUser = value; return *this; }

AuthorData& AuthorData::fromJson(const QJsonObject& object)
{
    const QString byline = textAt(object, "byline");
    name = byline.isEmpty() ? QStringLiteral("Unknown") : byline;
    id = textAt(object, "author_id");
    followedByUser = object.value(QLatin1String("is_artist_signature")).toBool(false);
    return *this;
}

Statistics& Statistics::setLikes(int32_t value) { likes = value; return *this; }
Statistics& Statistics::setDownloads(int32_t value) { downloads = value; return *this; }

Statistics Statistics::fromJson(const QJsonObject& object)
{
    return Statistics().setLikes(int32At(object, "likes")).setDownloads(int32At(object, "downloads"));
}

PresetStates& PresetStates::setDownloaded(bool value) { downloaded = value; return *this; }
PresetStates& PresetStates::setLiked(bool value) { liked = value; return *this; }
PresetStates& PresetStates::setOnAudition(bool value) { onAudition = value; return *this; }
PresetStates& PresetStates::setQuarnePreset(bool value) { quarnePreset = value; return *this; }

PresetStates PresetStates::fromJson(const QJsonObject& object)
{
    return PresetStates()
        .setLiked(object.value(QLatin1String("is_user_liked")).toBool(false))
        .setQuarnePreset(object.value(QLatin1String("is_author_quarne")).toBool(false));
}

PresetData& PresetData::setId(const PresetId& value) { id = value; return *this; }
PresetData& PresetData::setUploadedDate(const QDateTime& value) { uploadedDate = value; return *this; }
PresetData& PresetData::setName(const QString& value) { name = value; return *this; }
PresetData& PresetData::setDescription(const QString& value) { description = value; return *this; }
PresetData& PresetData::setGenre(const QString& value) { genre = value; return *this; }
PresetData& PresetData::setSongName(const QString& value) { songName = value; return *this; }
PresetData& PresetData::setArtistName(const QString& value) { artistName = value; return *this; }
PresetData& PresetData::setAuthor(const AuthorData& value) { author = value; return *this; }
PresetData& PresetData::setStatistics(Statistics value) { statistics = value; return *this; }
PresetData& PresetData::setStates(PresetStates value) { states = value; return *this; }
PresetData& PresetData::setSignalPathData(const QString& value) { signalPathData = value; return *this; }
PresetData& PresetData::setPresetIndex(uint32_t value) { presetIndex = value; return *this; }

PresetData& PresetData::fromJson(const QJsonObject& object)
{
    id = textAt(object, "shared_preset_id");
    uploadedDate = QDateTime::fromSecsSinceEpoch(int32At(object, "created_at")).toLocalTime();
    name = textAt(object, "name");
    description = textAt(object, "description");
    genre = PresetGenre::convertToDisplayName(textAt(object, "genre"));
    author = AuthorData().fromJson(object);
    statistics = Statistics::fromJson(object);
    states = PresetStates::fromJson(object);
    songName = textAt(object, "song_name");
    artistName = textAt(object, "artist_name");
    signalPathData.clear();
    presetIndex = 0;
    return *this;
}

bool PresetData::contains(const QString& text) const
{
    for (const QString* field : {&name, &description, &author.name, &songName, &artistName}) {
        if (field->contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<PresetsPage> presetsPageFrom(const QJsonObject& answer)
{
    const QJsonValue results = answer.value(QLatin1String("results"));
    if (!results.isArray())
        return std::nullopt;
    PresetsPage page;
    for (const auto& value : results.toArray())
        page.presets.push_back(PresetData().fromJson(value.toObject()));
    page.total = answer.value(QLatin1String("total-results")).toInt(0);
    page.quantity = answer.value(QLatin1String("quantity")).toInt(0);
    return page;
}

std::optional<PresetData> presetDetailFrom(const QJsonObject& answer)
{
    const QJsonValue preset = answer.value(QLatin1String("preset"));
    if (!preset.isObject())
        return std::nullopt;
    return PresetData().fromJson(preset.toObject());
}

} // namespace cloud
