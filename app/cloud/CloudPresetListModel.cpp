#include "cloud/CloudPresetListModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace {

constexpr unsigned long kListLimit = 100;

} // namespace

CloudPresetListModel::CloudPresetListModel(QObject* parent) : VexaListModel(parent)
{
    setListLimit(kListLimit);
}

int CloudPresetListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

QVariant CloudPresetListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const cloud::PresetData& row = mRows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Id: return row.id;
    case UploadedDate: return row.uploadedDate;
    case PresetName: return row.name;
    case AuthorId: return row.author.id;
    case AuthorName: return row.author.name;
    case FollowedByUser: return row.author.followedByUser;
    case Description: return row.description;
    case PresetLiked: return row.states.liked;
    case QuarnePreset: return row.states.quarnePreset;
    case Genre: return row.genre;
    case LikesCount: return row.statistics.likes;
    case DownloadsCount: return row.statistics.downloads;
    case PresetDownloaded: return row.states.downloaded;
    case OnAudition: return row.states.onAudition;
    case SignalPathData: return row.signalPathData;
    case PresetIndex: return row.presetIndex;
    case SongName: return row.songName;
    case ArtistName: return row.artistName;
    case Section: return QStringLiteral("cloud");
    default: return {};
    }
}

bool CloudPresetListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    cloud::PresetData& row = mRows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SignalPathData:
        row.signalPathData = value.toString();
        break;
    case OnAudition:
    case PresetDownloaded: {
        bool& state = role == OnAudition ? row.states.onAudition : row.states.downloaded;
        if (state == value.toBool())
            return false;
        state = value.toBool();
        break;
    }
    default:
        return false;
    }
    emitDataChangedForRoles({static_cast<Roles>(role)});
    return true;
}

QHash<int, QByteArray> CloudPresetListModel::roleNames() const
{
    return {
        {Id, "id"},
        {UploadedDate, "uploadedDate"},
        {PresetName, "presetName"},
        {AuthorId, "authorId"},
        {AuthorName, "authorName"},
        {FollowedByUser, "followedByUser"},
        {Description, "description"},
        {PresetLiked, "presetLiked"},
        {QuarnePreset, "quarnePreset"},
        {Genre, "genre"},
        {LikesCount, "likesCount"},
        {DownloadsCount, "downloadsCount"},
        {PresetDownloaded, "presetDownloaded"},
        {OnAudition, "onAudition"},
        {SignalPathData, "signalPathData"},
        {PresetIndex, "presetIndex"},
        {SongName, "songName"},
        {ArtistName, "artistName"},
        {Section, "section"},
    };
}

// The views' list delegates share these names with the device's lists, where they act; the cloud list
// has its own roads (the client's like, download and delete operations).
void CloudPresetListModel::changeLikedStatus(int) {}
void CloudPresetListModel::changeFollowStatus(QString) {}
void CloudPresetListModel::downloadPreset(int) {}
void CloudPresetListModel::deletePreset(int) {}

void CloudPresetListModel::deletePreset(QString presetId)
{
    const auto found = findPresetById(presetId);
    if (found.second)
        removeCloudPreset(found.first, true);
}

void CloudPresetListModel::resetOnAuditionForAll()
{
    for (auto& row : mRows)
        row.states.onAudition = false;
    emitDataChangedForRoles({OnAudition});
}

void CloudPresetListModel::resetDownloadedForAll()
{
    for (auto& row : mRows)
        row.states.downloaded = false;
    emitDataChangedForRoles({PresetDownloaded});
}

void CloudPresetListModel::reset(std::vector<cloud::PresetData> data)
{
    bool same = data.size() == mRows.size();
    for (std::size_t i = 0; same && i < data.size(); ++i)
        same = data[i].id == mRows[i].id;
    if (same)
        return;
    beginResetModel();
    mRows.assign(data.begin(), data.end());
    endResetModel();
    mPresetsCategory.clear();
    mPageSize = mRows.size();
    mLoadedPages = mRows.empty() ? 0 : 1;
    setTotal(static_cast<int32_t>(mRows.size()));
    setAllPagesLoaded(true);
}

void CloudPresetListModel::reset(const std::vector<cloud::PresetData>& data, const QString& category,
                                 unsigned long total, unsigned long pageSize)
{
    reset(data);
    mPresetsCategory = category;
    mPageSize = pageSize;
    updatePaging();
    setTotal(static_cast<int32_t>(total));
    setAllPagesLoaded(static_cast<int64_t>(mRows.size()) >= mTotalPresets);
}

void CloudPresetListModel::append(const std::vector<cloud::PresetData>& data)
{
    if (!data.empty()) {
        const int first = rowCount();
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(data.size()) - 1);
        mRows.insert(mRows.end(), data.begin(), data.end());
        endInsertRows();
    }
    updatePaging();
    setAllPagesLoaded(static_cast<int64_t>(mRows.size()) >= mTotalPresets);
}

void CloudPresetListModel::updatePaging()
{
    mLoadedPages = mPageSize == 0
                       ? 0
                       : static_cast<uint64_t>(std::ceil(static_cast<float>(mRows.size()) / static_cast<float>(mPageSize)));
}

void CloudPresetListModel::setTotal(int32_t total)
{
    if (mTotalPresets == total)
        return;
    mTotalPresets = total;
    emit totalPresetsChanged(total);
}

void CloudPresetListModel::setAllPagesLoaded(bool value)
{
    if (mAllPagesLoaded == value)
        return;
    mAllPagesLoaded = value;
    emit allPagesLoadedChanged(value);
}

void CloudPresetListModel::clear()
{
    beginResetModel();
    mRows.clear();
    endResetModel();
}

int CloudPresetListModel::getDisplayIndex(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return static_cast<int>(mRows[static_cast<std::size_t>(row)].presetIndex);
}

int CloudPresetListModel::getListIndexByDisplayIndex(int displayIndex) const
{
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        if (static_cast<int64_t>(mRows[i].presetIndex) == displayIndex)
            return static_cast<int>(i);
    }
    return -1;
}

int CloudPresetListModel::getPresetDisplayIndexBefore(int displayIndex) const
{
    const int row = getListIndexByDisplayIndex(displayIndex);
    if (row < 0)
        return -1;
    return getDisplayIndex(row == 0 ? rowCount() - 1 : row - 1);
}

int CloudPresetListModel::getPresetDisplayIndexAfter(int displayIndex) const
{
    const int row = getListIndexByDisplayIndex(displayIndex);
    if (row < 0)
        return -1;
    return getDisplayIndex(row == rowCount() - 1 ? 0 : row + 1);
}

std::vector<cloud::PresetData> CloudPresetListModel::getPresetsForFilter(QString text) const
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList parts = text.split(whiteSpace, Qt::SkipEmptyParts);
    std::vector<cloud::PresetData> found;
    for (const auto& row : mRows) {
        bool all = true;
        for (const auto& part : parts)
            all = all && row.contains(part);
        if (all)
            found.push_back(row);
    }
    return found;
}

QString CloudPresetListModel::getListItemName(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    return mRows[static_cast<std::size_t>(index)].name;
}

QString CloudPresetListModel::convertToDictionary() const
{
    QJsonArray presets;
    for (const auto& row : mRows) {
        presets.append(QJsonObject{{QStringLiteral("name"), row.name},
                                   {QStringLiteral("description"), row.description},
                                   {QStringLiteral("author"), row.author.name},
                                   {QStringLiteral("songName"), row.songName},
                                   {QStringLiteral("artistName"), row.artistName}});
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("cloudPresets"), presets}}).toJson(QJsonDocument::Compact));
}

cloud::PresetData CloudPresetListModel::presetAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return mRows[static_cast<std::size_t>(row)];
}

int CloudPresetListModel::getTotalPresets() const { return mTotalPresets; }
bool CloudPresetListModel::allPagesLoaded() const { return mAllPagesLoaded; }
QString CloudPresetListModel::getPresetsCategory() const { return mPresetsCategory; }
unsigned long CloudPresetListModel::getLoadedPages() const { return mLoadedPages; }
unsigned long CloudPresetListModel::getPageSize() const { return mPageSize; }

void CloudPresetListModel::resetItem(const cloud::PresetData& data, bool keepLike)
{
    const auto found = findPresetById(data.id);
    if (!found.second)
        return;
    // The marks of this device and session are not the service's to know: a detail answer keeps them.
    const bool downloaded = found.second->states.downloaded;
    const bool onAudition = found.second->states.onAudition;
    const bool liked = found.second->states.liked;
    const int32_t likes = found.second->statistics.likes;
    *found.second = data;
    found.second->states.downloaded = downloaded;
    found.second->states.onAudition = onAudition;
    if (keepLike) {
        found.second->states.liked = liked;
        found.second->statistics.likes = likes;
    }
    emit dataChanged(index(found.first), index(found.first), {});
}

void CloudPresetListModel::changeLike(const QString& id, bool liked, int delta)
{
    const auto found = findPresetById(id);
    if (!found.second)
        return;
    found.second->states.liked = liked;
    found.second->statistics.likes += delta;
    emitRowChanged(found.first, {PresetLiked, LikesCount});
}

void CloudPresetListModel::likePreset(const QString& id) { changeLike(id, true, 1); }
void CloudPresetListModel::unlikePreset(const QString& id) { changeLike(id, false, -1); }

bool CloudPresetListModel::setSignalPathDataForId(const QString& id, const QString& data)
{
    const auto found = findPresetById(id);
    if (!found.second)
        return false;
    found.second->signalPathData = data;
    emitDataChangedForRoles({SignalPathData});
    return true;
}

void CloudPresetListModel::setCurrentPresetSlot(int slot)
{
    const auto inList = [this](int position) { return position > 0 && position <= rowCount(); };
    if (inList(mCurrentPresetSlot)) {
        mRows[static_cast<std::size_t>(mCurrentPresetSlot - 1)].states.onAudition = false;
        emitRowChanged(mCurrentPresetSlot - 1, {OnAudition});
    }
    if (inList(slot)) {
        mRows[static_cast<std::size_t>(slot - 1)].states.onAudition = true;
        emitRowChanged(slot - 1, {OnAudition});
    }
    mCurrentPresetSlot = slot;
}

bool CloudPresetListModel::loaded() const
{
    return mCurrentPresetSlot > 0 && mCurrentPresetSlot <= rowCount();
}

void CloudPresetListModel::addCloudPreset(const QString& name)
{
    beginInsertRows(QModelIndex(), 0, 0);
    cloud::PresetData preset;
    preset.setId(QUuid::createUuid().toString()).setName(name).setPresetIndex(1);
    mRows.push_front(preset);
    endInsertRows();
    if (mRows.size() > 1) {
        for (std::size_t i = 1; i < mRows.size(); ++i)
            ++mRows[i].presetIndex;
        emit dataChanged(index(1), index(rowCount() - 1), {PresetIndex});
    }
}

std::pair<int, cloud::PresetData*> CloudPresetListModel::findPresetById(const QString& id)
{
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        if (mRows[i].id == id)
            return {static_cast<int>(i), &mRows[i]};
    }
    return {-1, nullptr};
}

void CloudPresetListModel::removeCloudPreset(int position, bool isRow)
{
    const int row = isRow ? position : position - 1;
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    mRows.erase(mRows.begin() + row);
    endRemoveRows();
    for (std::size_t i = static_cast<std::size_t>(row); i < mRows.size(); ++i)
        --mRows[i].presetIndex;
    if (row < rowCount())
        emit dataChanged(index(row), index(rowCount() - 1), {PresetIndex});
}

void CloudPresetListModel::emitDataChangedForRoles(std::initializer_list<Roles> roles)
{
    if (mRows.empty())
        return;
    emit dataChanged(index(0), index(rowCount() - 1), QVector<int>(roles.begin(), roles.end()));
}

void CloudPresetListModel::emitRowChanged(int row, std::initializer_list<Roles> roles)
{
    emit dataChanged(index(row), index(row), QVector<int>(roles.begin(), roles.end()));
}
