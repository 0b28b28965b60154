#pragma once

#include "footswitches/FootswitchFunctionsList.h"

#include <QAbstractListModel>
#include <QVariant>
#include <QVector>

#include <array>
#include <memory>
#include <vector>

class CurrentSceneInfo;
class IPresetFootswitchAssignmentsManager;
class IScenesManager;

// All footswitch assignments of the current preset: twenty rows, one function list per footswitch address
// (footswitches 0-9, then their alternate functions 10-19). The ten physical footswitches show one page of
// ten addresses at a time. Nothing here changes a list by itself: requests go to the device and the lists
// follow its reports. Lives for the whole process. GUI thread only.
class PresetFootswitchAssignments : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QVector<QVariant> page1 READ getPage1Assignments CONSTANT)
    Q_PROPERTY(QVector<QVariant> page2 READ getPage2Assignments CONSTANT)
    Q_PROPERTY(uint pagesCount READ getPagesCount CONSTANT)
    Q_PROPERTY(uint pageIndex READ getPageIndex WRITE setPageIndex NOTIFY pageIndexChanged)

public:
    static constexpr int kAddressCount = 20;
    static constexpr unsigned kFootswitchesPerPage = 10;

    // The references must outlive this object.
    PresetFootswitchAssignments(IPresetFootswitchAssignmentsManager& manager, IScenesManager& scenes,
                                CurrentSceneInfo& currentScene, QObject* parent = nullptr);
    ~PresetFootswitchAssignments() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Empty for a page other than 0 and 1.
    QVector<QVariant> getAssignmentsForPage(unsigned page) const;
    QVector<QVariant> getPage1Assignments() const;
    QVector<QVariant> getPage2Assignments() const;
    uint getPagesCount() const;
    uint getPageIndex() const;
    // Any index other than 0 selects the second page.
    void setPageIndex(uint index);
    void resetPageIndex();
    unsigned hwFootswitchIndexToAssignmentIndex(unsigned hwFootswitchIndex) const;
    // True also for a page that does not exist.
    bool isAssignmentsPageEmpty(unsigned page) const;

    std::vector<std::vector<AbstractFootswitchFunction*>> toStdVector() const;
    // The functions of every footswitch whose first function is in the group, in address order; none for
    // Off.
    std::vector<std::vector<AbstractFootswitchFunction*>> link(SwitchLink::Link group) const;
    void reset(const zorv::FootswitchAssignments& assignments);

    void sendMidiCCMessage(unsigned channel, unsigned number, unsigned value);
    void sendMidiPCMessage(unsigned channel, unsigned number);

    // Exchanges the functions of two footswitches.
    Q_INVOKABLE void swap(FootswitchFunctionsList* source, FootswitchFunctionsList* target);
    // Moves the functions of source onto target, overwriting target's; source's scenes are deleted.
    Q_INVOKABLE void replace(FootswitchFunctionsList* source, FootswitchFunctionsList* target);
    // Invalid for an index of 20 or above.
    Q_INVOKABLE QVariant getFunctionsList(uint index) const;
    Q_INVOKABLE QVariant getFunctionsListForHwFootswitch(uint hwFootswitchIndex) const;

signals:
    void assignmentChanged(AssignmentSlot slot, zorv::FootswitchFunction function);
    void assignmentsChanged();
    void assignmentCleared(AssignmentSlot slot);
    void assignmentsModifiedFromAnotherDevice();
    void pageIndexChanged(uint pageIndex);

private:
    IPresetFootswitchAssignmentsManager& mManager;
    std::array<std::unique_ptr<FootswitchFunctionsList>, kAddressCount> mLists;
    uint32_t mPageIndex = 0;
};
