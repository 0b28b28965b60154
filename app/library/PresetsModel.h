#pragma once

#include "Shared/SceneTypes.h"
#include "library/PresetListExchangeInfo.h"
#include "library/VexaListModel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One preset list of the device (user presets, favourites, factory presets or downloaded cloud presets) as
// the library views show it. Under at most one preset its scenes may be shown as extra rows ("revealed");
// the model keeps every preset's scene names so it can reveal them without asking the device.
//
// Each row carries a list index (its position among the preset rows, -1 in scene rows) and a display index
// (the preset's 1-based slot in the device's list; for a favourite, the user slot it points to). Lookups by
// either take the first matching row from the top, which is always a preset row. GUI thread only.
class PresetsModel : public VexaListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ rowCount NOTIFY sizeChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    // The numbers are shared with the views.
    enum PresetRole
    {
        NameRole = Qt::DisplayRole,
        IdRole = Qt::UserRole,
        IsEmptyRole,
        ListIndexRole,
        DisplayIndexRole,
        SceneSlotRole,
        IsSceneRole,
        PrevSceneRole,
        NextSceneRole,
    };
    Q_ENUM(PresetRole)

    using Rows = std::vector<PresetListExchangeInfo>;

    explicit PresetsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // True when some row is an empty device slot; the list limit plays no part.
    bool hasEmptySlots() const override;

    bool isEmpty() const;
    const Rows& rows() const;

    // Whole list.
    Q_INVOKABLE void resetList(QList<PresetListExchangeInfo> presets);
    Q_INVOKABLE void clear();
    void appendPreset(const PresetListExchangeInfo& info);
    // Later rows move one list index down, and one display index too when asked.
    void prependPreset(const PresetListExchangeInfo& info, bool shiftDisplayIndices);

    // By row. `at` expects an existing row.
    PresetListExchangeInfo at(unsigned row) const;
    void removeRow(int row, bool shiftDisplayIndices);
    void updateRow(int row, const PresetListExchangeInfo& info, bool emitUpdated);

    // By list index.
    std::optional<PresetListExchangeInfo> getPresetByListIndex(unsigned listIndex) const;
    Rows::const_iterator findPresetByListIndex(unsigned listIndex) const;
    void removePresetByListIndex(unsigned listIndex);
    void updatePresetByListIndex(unsigned listIndex, const PresetListExchangeInfo& info, bool emitUpdated);

    // By display index.
    std::optional<PresetListExchangeInfo> getPresetByDisplayIndex(unsigned displayIndex) const;
    Rows::const_iterator findPresetByDisplayIndex(unsigned displayIndex) const;
    void removePresetByDisplayIndex(unsigned displayIndex, bool shiftDisplayIndices);
    void updatePresetByDisplayIndex(unsigned displayIndex, const PresetListExchangeInfo& info,
                                    bool emitUpdated);
    // Moves the preset to another list index. Display indices stay: the device reports the new slots.
    void movePresetByDisplayIndex(unsigned displayIndex, unsigned toListIndex, bool emitUpdated);

    // Scenes of the preset with the display index.
    void resetPresetScenesByDisplayIndex(unsigned displayIndex, const std::vector<std::string>& sceneNames);
    Q_INVOKABLE void revealPresetScenes(uint displayIndex);
    Q_INVOKABLE void hideAllPresetScenes();
    void addPresetSceneByDisplayIndex(unsigned displayIndex, zorv::SceneSlot slot, const QString& name);
    void updatePresetSceneByDisplayIndex(unsigned displayIndex, zorv::SceneSlot slot, const QString& name);
    void removePresetSceneByDisplayIndex(unsigned displayIndex, zorv::SceneSlot slot);
    // The first row at or after `position` whose scenes are revealed, or the end.
    Rows::const_iterator findOpenedPreset(Rows::const_iterator position) const;

    // Queries for the views. Rows out of range give the empty name and display index 0; absent display
    // indices give -1.
    Q_INVOKABLE QString getListItemName(int row) const override;
    Q_INVOKABLE int getDisplayIndex(int row) const;
    Q_INVOKABLE int getListIndexByDisplayIndex(int displayIndex) const;
    // The neighbouring presets in row order, wrapping at either end; scene rows are stepped over.
    Q_INVOKABLE int getPresetDisplayIndexBefore(int displayIndex) const;
    Q_INVOKABLE int getPresetDisplayIndexAfter(int displayIndex) const;
    // The presets whose names hold every word of the text, ignoring case, renumbered 0, 1, 2 ... in their
    // list index; a revealed preset brings its scene rows along.
    Q_INVOKABLE QList<PresetListExchangeInfo> getPresetsForFilter(QString filterText) const;
    Q_INVOKABLE QList<PresetListExchangeInfo> getAllPresets() const;
    Q_INVOKABLE QList<PresetListExchangeInfo> getPresetsWithoutScenes() const;
    // {"items": [{"id", "name", "listIndex", "displayIndex", "isScene"}, ...]} as compact JSON.
    Q_INVOKABLE QString convertToDictionary() const;

    void notifySizeChanges();

signals:
    void isEmptyChanged(bool isEmpty);
    void sizeChanged(int size);
    void presetAppended();

private:
    std::optional<int> rowOfListIndex(unsigned listIndex) const;
    std::optional<int> rowOfDisplayIndex(int64_t displayIndex) const;
    std::optional<int> revealedRow() const;
    // Scene rows directly under the row.
    int sceneRowsUnder(int row) const;
    PresetListExchangeInfo sceneRowOf(const PresetListExchangeInfo& preset, int slot,
                                      const QString& name) const;
    void emitRowsChanged(int first, int last, const QVector<int>& roles = {});
    void replaceRows(Rows rows);

    Rows mRows;
    bool mSomeScenesRevealed = false;
};
