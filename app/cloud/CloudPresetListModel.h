#pragma once

#include "cloud/CloudPresetData.h"
#include "library/VexaListModel.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

// The presets of one cloud list: a browsing category, a search on the service, or a local search. Filled
// page by page by the cloud client; the views change the per-row states (downloaded, on audition, signal
// path). GUI thread only.
class CloudPresetListModel : public VexaListModel
{
    Q_OBJECT
    Q_PROPERTY(int totalPresets READ getTotalPresets NOTIFY totalPresetsChanged)
    Q_PROPERTY(bool allPagesLoaded READ allPagesLoaded NOTIFY allPagesLoadedChanged)

public:
    enum Roles
    {
        Id = Qt::UserRole + 1,
        UploadedDate,
        PresetName,
        AuthorId,
        AuthorName,
        FollowedByUser,
        Description,
        PresetLiked,
        QuarnePreset,
        Genre,
        LikesCount,
        DownloadsCount,
        PresetDownloaded,
        OnAudition,
        SignalPathData,
        PresetIndex,
        SongName,
        ArtistName,
        Section,
    };
    Q_ENUM(Roles)

    explicit CloudPresetListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void changeLikedStatus(int presetIndex);
    Q_INVOKABLE void changeFollowStatus(QString authorName);
    Q_INVOKABLE void downloadPreset(int presetIndex);
    Q_INVOKABLE void deletePreset(int presetIndex);
    Q_INVOKABLE void deletePreset(QString presetId);
    Q_INVOKABLE void resetOnAuditionForAll();
    // The whole list in one page.
    Q_INVOKABLE void reset(std::vector<cloud::PresetData> data);
    Q_INVOKABLE void clear();
    Q_INVOKABLE int getDisplayIndex(int row) const;
    Q_INVOKABLE int getListIndexByDisplayIndex(int displayIndex) const;
    Q_INVOKABLE int getPresetDisplayIndexBefore(int displayIndex) const;
    Q_INVOKABLE int getPresetDisplayIndexAfter(int displayIndex) const;
    Q_INVOKABLE std::vector<cloud::PresetData> getPresetsForFilter(QString text) const;
    Q_INVOKABLE QString getListItemName(int index) const override;
    Q_INVOKABLE QString convertToDictionary() const;
    // The row's record (an empty one outside the list): what the views hand to sharing or downloading.
    Q_INVOKABLE cloud::PresetData presetAt(int row) const;

    int getTotalPresets() const;
    bool allPagesLoaded() const;

    // The first page of a category or search.
    void reset(const std::vector<cloud::PresetData>& data, const QString& category, unsigned long total,
               unsigned long pageSize);
    // A further page.
    void append(const std::vector<cloud::PresetData>& data);
    // Replaces the row of the same id with a fresher answer of the service, keeping this device's marks
    // (downloaded, on audition) and, with `keepLike`, the like made here since the answer was asked for.
    void resetItem(const cloud::PresetData& data, bool keepLike = false);
    void likePreset(const QString& id);
    void unlikePreset(const QString& id);
    bool setSignalPathDataForId(const QString& id, const QString& data);
    void resetDownloadedForAll();
    QString getPresetsCategory() const;
    unsigned long getLoadedPages() const;
    unsigned long getPageSize() const;

    void setCurrentPresetSlot(int slot);
    bool loaded() const;
    void addCloudPreset(const QString& name);

signals:
    void totalPresetsChanged(int totalPresets);
    void allPagesLoadedChanged(bool allPagesLoaded);

private:
    std::pair<int, cloud::PresetData*> findPresetById(const QString& id);
    void removeCloudPreset(int position, bool isRow);
    void emitDataChangedForRoles(std::initializer_list<Roles> roles);
    void emitRowChanged(int row, std::initializer_list<Roles> roles);
    void updatePaging();
    void setTotal(int32_t total);
    void setAllPagesLoaded(bool value);
    void changeLike(const QString& id, bool liked, int delta);

    std::deque<cloud::PresetData> mRows;
    QString mPresetsCategory;
    int32_t mCurrentPresetSlot = 0;
    int32_t mTotalPresets = 0;
    uint64_t mPageSize = 1;
    uint64_t mLoadedPages = 0;
    bool mAllPagesLoaded = false;
};
