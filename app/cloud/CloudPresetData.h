#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One preset of the cloud library as the REST client reads it, the list models keep it and the views show
// and fill it.
namespace cloud {

using PresetId = QString;
using SignalPathData = QString;
using UserId = QString;

class AuthorData
{
public:
    AuthorData& setId(const QString& id);
    AuthorData& setName(const QString& name);
    AuthorData& setFollowedByUser(bool followed);
    // Reads the author keys that lie beside the other keys of a preset object.
    AuthorData& fromJson(const QJsonObject& object);

    QString id;
    QString name;
    bool followedByUser = false;
};

class Statistics
{
public:
    Statistics& setLikes(int32_t value);
    Statistics& setDownloads(int32_t value);
    static Statistics fromJson(const QJsonObject& object);

    int32_t likes = 0;
    int32_t downloads = 0;
};

class PresetStates
{
public:
    PresetStates& setDownloaded(bool value);
    PresetStates& setLiked(bool value);
    PresetStates& setOnAudition(bool value);
    PresetStates& setQuarnePreset(bool value);
    // downloaded and onAudition belong to this device and this session: never read from the service.
    static PresetStates fromJson(const QJsonObject& object);

    bool downloaded = false;
    bool liked = false;
    bool onAudition = false;
    bool quarnePreset = false;
};

class PresetData
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString genre MEMBER genre)
    Q_PROPERTY(QString songName MEMBER songName)
    Q_PROPERTY(QString artistName MEMBER artistName)
    Q_PROPERTY(QString signalPathData MEMBER signalPathData)
    Q_PROPERTY(unsigned int presetIndex MEMBER presetIndex)

public:
    PresetData& setId(const PresetId& value);
    PresetData& setUploadedDate(const QDateTime& value);
    PresetData& setName(const QString& value);
    PresetData& setDescription(const QString& value);
    PresetData& setGenre(const QString& value);
    PresetData& setSongName(const QString& value);
    PresetData& setArtistName(const QString& value);
    PresetData& setAuthor(const AuthorData& value);
    PresetData& setStatistics(Statistics value);
    PresetData& setStates(PresetStates value);
    PresetData& setSignalPathData(const QString& value);
    PresetData& setPresetIndex(uint32_t value);

    // Replaces every field; what the object does not give reads as empty, false or 0.
    PresetData& fromJson(const QJsonObject& object);
    // Case-insensitive search in name, description, author's name, song and artist.
    bool contains(const QString& text) const;

    PresetId id;
    QDateTime uploadedDate;
    QString name;
    QString description;
    QString genre;
    QString songName;
    QString artistName;
    AuthorData author;
    Statistics statistics;
    PresetStates states;
    QString signalPathData;
    uint32_t presetIndex = 0;
};

// One page of a preset list answer ("results", "total-results", "quantity"); nothing for an answer that
// holds no list of presets.
struct PresetsPage
{
    std::vector<PresetData> presets;
    int total = 0;
    int quantity = 0;
};
std::optional<PresetsPage> presetsPageFrom(const QJsonObject& answer);

// The preset of a preset-detail answer ("preset"); nothing when it holds none.
std::optional<PresetData> presetDetailFrom(const QJsonObject& answer);

} // namespace cloud

Q_DECLARE_METATYPE(cloud::PresetData)
Q_DECLARE_METATYPE(std::vector<cloud::PresetData>)
