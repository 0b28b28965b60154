#pragma once

#include "library/VexaListModel.h"

#include <QString>

#include <vector>

class ISetlistsManager;

// The device's setlists in the device's order: row r is setlist slot r + 1. Every edit is a request to the
// device; the rows change only when the device reports the change. Several setlists are removed one at a
// time, highest slot first, each after the device confirmed the previous one. GUI thread only.
class SetlistListModel : public VexaListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    static constexpr unsigned long kListLimit = 50;

    enum Roles
    {
        NameRole = Qt::UserRole,
        DisplayIndexRole,
    };
    Q_ENUM(Roles)

    explicit SetlistListModel(ISetlistsManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool isEmpty() const { return mNames.empty(); }

    Q_INVOKABLE void add(QString name);
    Q_INVOKABLE void move(uint fromSlot, uint toSlot);
    Q_INVOKABLE void remove(uint setlistSlot);
    Q_INVOKABLE void removeSlots(std::vector<int> chosenSlots);
    Q_INVOKABLE void rename(uint setlistSlot, QString name);
    Q_INVOKABLE QString getListItemName(int index) const override;

    // Takes the highest slot off the removal queue, which must not be empty.
    int nextSlotToRemove();

signals:
    void setlistsAboutToBeRemoved(std::vector<uint> chosenSlots);
    // The device refused `setting` (the name of the operation the views called): a watch waiting for it
    // ends at once.
    void changeRefused(const QString& setting);
    void setlistRemoved(uint slot);
    void isEmptyChanged(bool isEmpty);

private:
    void subscribe();
    bool isSlotInList(unsigned slot) const { return slot >= 1 && slot <= mNames.size(); }

    ISetlistsManager* mManager;
    std::vector<QString> mNames;
    std::vector<int> mRemovalQueue;
};
