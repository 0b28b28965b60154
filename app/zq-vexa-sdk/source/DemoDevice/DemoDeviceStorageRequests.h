#pragma once

#include "DemoDevice/DemoDeviceStorage.h"
#include "Shared/PresetTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace zorv {

// The tables of the store. Table names reach SQL only from this closed list, never from a caller's text.
enum class StorageTable
{
    UserPresets,
    CurrentPreset,
    FavoritePresets,
};

const char* storageTableName(StorageTable table);

// Requests that only write: a row would be a fault, so step() throws.
class WriteRequest : public DemoDeviceStorage::BaseRequest<void>
{
public:
    void step(DemoDeviceStorage::Row& row) override;
    void finalize() override {}

protected:
    explicit WriteRequest(const char* name) : mName(name) {}

private:
    const char* mName;
};

class NumOfTableRowsRequest : public DemoDeviceStorage::BaseRequest<int>
{
public:
    explicit NumOfTableRowsRequest(StorageTable table) : mTable(table) {}
    std::string query() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    int finalize() override { return mCount; }

private:
    StorageTable mTable;
    int mCount = 0;
};

// Empty when the current preset row refers to no user preset.
class CurrentPresetRequest : public DemoDeviceStorage::BaseRequest<std::optional<PresetData>>
{
public:
    std::string query() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    std::optional<PresetData> finalize() override { return mPreset; }

private:
    std::optional<PresetData> mPreset;
};

class StoreCurrentPresetRequest : public WriteRequest
{
public:
    StoreCurrentPresetRequest(int presetId, std::string name, bool isDirty, TabType tabType);
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;

private:
    int mPresetId;
    std::string mName;
    bool mIsDirty;
    TabType mTabType;
};

class UserPresetsRequest : public DemoDeviceStorage::BaseRequest<std::vector<PresetListEntry>>
{
public:
    std::string query() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    std::vector<PresetListEntry> finalize() override { return mEntries; }

private:
    std::vector<PresetListEntry> mEntries;
};

// Empty when no user preset has the slot.
class UserPresetForSlotRequest : public DemoDeviceStorage::BaseRequest<std::optional<PresetListEntry>>
{
public:
    explicit UserPresetForSlotRequest(int slot) : mSlot(slot) {}
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    std::optional<PresetListEntry> finalize() override { return mEntry; }

private:
    int mSlot;
    std::optional<PresetListEntry> mEntry;
};

// Writes slot, displayName and isEmpty of the entry's row (by its id).
class UpdateUserPresetRequest : public WriteRequest
{
public:
    explicit UpdateUserPresetRequest(PresetListEntry entry);
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;

private:
    PresetListEntry mEntry;
};

// Shifts the presets between the two slots by one towards `from`; the preset at `from` is left alone.
class MoveUserPresetsRequest : public WriteRequest
{
public:
    MoveUserPresetsRequest(int from, int to);
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;

private:
    int mFrom;
    int mTo;
};

// Appends the preset of the user slot to the favourites; nothing changes when it already is one or when
// the slot has no preset.
class AddFavoriteRequest : public WriteRequest
{
public:
    explicit AddFavoriteRequest(int userSlot);
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;

private:
    int mUserSlot;
};

class RemoveFavoriteRequest : public WriteRequest
{
public:
    explicit RemoveFavoriteRequest(int userSlot);
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;

private:
    int mUserSlot;
};

// The favourite entry of one user preset (by its row id); empty when it is no favourite.
class GetFavoritePresetsRequest : public DemoDeviceStorage::BaseRequest<std::optional<FavoriteListEntry>>
{
public:
    explicit GetFavoritePresetsRequest(int presetId) : mPresetId(presetId) {}
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    std::optional<FavoriteListEntry> finalize() override { return mEntry; }

private:
    int mPresetId;
    std::optional<FavoriteListEntry> mEntry;
};

class FavoritePresetsRequest : public DemoDeviceStorage::BaseRequest<std::vector<FavoriteListEntry>>
{
public:
    std::string query() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    std::vector<FavoriteListEntry> finalize() override { return mEntries; }

private:
    std::vector<FavoriteListEntry> mEntries;
};

// The favourite position of the preset in a user slot, -1 when it is no favourite.
class PresetToFavoriteSlotRequest : public DemoDeviceStorage::BaseRequest<int>
{
public:
    explicit PresetToFavoriteSlotRequest(int userSlot) : mUserSlot(userSlot) {}
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    int finalize() override { return mPosition; }

private:
    int mUserSlot;
    int mPosition = -1;
};

// How long the connection waits for a file that another connection holds, in milliseconds, as SQLite has
// it set.
class BusyTimeoutRequest : public DemoDeviceStorage::BaseRequest<int>
{
public:
    std::string query() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    int finalize() override { return mTimeoutMs; }

private:
    int mTimeoutMs = -1;
};

// How many favourites stand elsewhere than at their place in 1..n.
class MisplacedFavoritesRequest : public DemoDeviceStorage::BaseRequest<int>
{
public:
    std::string query() const override;
    DemoDeviceStorage::Row pattern() const override;
    void step(DemoDeviceStorage::Row& row) override;
    int finalize() override { return mCount; }

private:
    int mCount = 0;
};

// Renumbers the favourite positions 1..n in the order they stand (two sharing a position by row id),
// closing any gap.
class ValidateFavoriteSlotsRequest : public WriteRequest
{
public:
    ValidateFavoriteSlotsRequest();
    std::string query() const override;
};

// Moves the favourite at position `from` to `to`; those between shift by one towards `from`.
class MoveFavoritePresetsRequest : public WriteRequest
{
public:
    MoveFavoritePresetsRequest(int from, int to);
    std::string query() const override;
    DemoDeviceStorage::Arguments args() const override;

private:
    int mFrom;
    int mTo;
};

} // namespace zorv
