#pragma once

#include "library/VexaListModel.h"

#include "Shared/UserIRTypes.h"

#include <QString>

#include <atomic>
#include <string>
#include <vector>

// The user impulse responses stored on the device, in the device's order (row r is slot r + 1), and the
// progress of a running import. Its owner feeds it from the device's events; the list never talks to the
// device. GUI thread, except that the import worker reads whether an import is running.
class UserIRListModel : public VexaListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ getIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(int itemsCountToLoad READ getItemsCountToLoad NOTIFY itemsCountToLoadChanged)
    Q_PROPERTY(int loadedItemsCount READ getLoadedItemsCount NOTIFY loadedItemsCountChanged)
    // Whether the connected device has sent its list; until then no row says what the device holds.
    Q_PROPERTY(bool listReceived READ listReceived NOTIFY listReceivedChanged)

public:
    // The device holds this many.
    static constexpr unsigned long kListLimit = 256;

    enum Roles
    {
        Slot = Qt::UserRole,
        Name,
    };
    Q_ENUM(Roles)

    explicit UserIRListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString getListItemName(int index) const override;
    Q_INVOKABLE QString getFileName(int index) const;
    // The first row of exactly that name, -1 when none.
    Q_INVOKABLE int getFileIndex(QString name) const;

    // The device's reports. Slots outside the list change nothing.
    void reset(const std::vector<zorv::UserIRListEntry>& entries);
    // The device that sent the list has gone: its names go with it.
    void forgetListReceived();
    bool listReceived() const { return mListReceived; }
    void append(const std::string& name);
    void remove(unsigned int slot);
    // The views see a reset, not a row move.
    void move(unsigned int from, unsigned int to);

    // "Unsupported IR Files Not Imported..."
    void addUserIRFailed() const;
    // "IR Limit Reached", whatever the row count.
    void limitReached() const;

    void initiateItemsLoading(int count);
    void incrementLoadedItemsCount();
    void completeItemsLoading();

    bool getIsLoading() const { return mIsLoading.load(); }
    int getItemsCountToLoad() const { return mItemsCountToLoad; }
    int getLoadedItemsCount() const { return mLoadedItemsCount; }

signals:
    void isLoadingChanged(bool isLoading);
    void itemsCountToLoadChanged(int count);
    void loadedItemsCountChanged(int count);
    void listReceivedChanged(bool received);

private:
    std::vector<QString> mNames;
    std::atomic<bool> mIsLoading{false};
    int mItemsCountToLoad = 0;
    int mLoadedItemsCount = 0;
    bool mListReceived = false;
};
