#pragma once

#include "notifications/MailboxEventType.h"

#include <QAbstractListModel>
#include <QString>

#include <cstdint>

// What the lists of the device's libraries share: the number of entries the device can hold, a flag that
// tells the views a reset is under way, and the notice shown when the user asks for a free slot and there
// is none. GUI thread only.
class VexaListModel : public QAbstractListModel
{
    Q_OBJECT
    // Set once by the owner before the views bind, hence constant.
    Q_PROPERTY(bool isResetActive READ isResetActive CONSTANT)
    Q_PROPERTY(bool hasEmptySlots READ hasEmptySlots NOTIFY hasEmptySlotsChanged)
    Q_PROPERTY(int maximumListSize READ getMaximumListSize CONSTANT)

public:
    explicit VexaListModel(QObject* parent = nullptr);

    // Whether the list can take another entry; by default, fewer rows than the limit.
    virtual bool hasEmptySlots() const;
    // Keeps the low 32 bits.
    virtual void setListLimit(unsigned long limit);
    virtual void setNoEmptySlotsMessage(MailboxEventType::Value message);
    // The display name of the entry in a row.
    virtual QString getListItemName(int row) const = 0;
    // Posts the no-empty-slots notice when the list is full. The views call it before they add an entry.
    Q_INVOKABLE virtual void requestEmptySlotsCheck() const;
    // How many rows carry exactly this name: an entry asked for is there once the count grows.
    Q_INVOKABLE int nameCount(const QString& name) const;

    bool isResetActive() const;
    int getMaximumListSize() const;

signals:
    // The views' own: they emit it and listen to it.
    void listPositionChanged(double position) const;
    void hasEmptySlotsChanged(bool hasEmptySlots) const;
    // After every change of the rows; true when only scene rows changed.
    void updated(bool onlyScenes = false) const;

protected:
    // Hide the item model's own, so that the flag brackets every reset. The flag is still set while
    // modelReset is delivered.
    void beginResetModel();
    void endResetModel();

private:
    int32_t mListLimit = 0;
    bool mResetActive = false;
    MailboxEventType::Value mNoEmptySlotsMessage = MailboxEventType::ConnectionUnsuccessful;
};
