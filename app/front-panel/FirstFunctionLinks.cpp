/*
 * Keeps two separate sets of connections, one to the list and one to its first function, so that
 * the second can be renewed while the first stays.
 */
#include "front-panel/FirstFunctionLinks.h"

#include <QAbstractItemModel>

namespace {

void disconnectAll(FirstFunctionLinks::Connections& connections)
{
    for (const auto& connection : connections) {
        QObject::disconnect(connection);
    }
    connections.clear();
}

} // namespace

void FirstFunctionLinks::followList(FootswitchFunctionsList* list, QObject* context,
                                    const std::function<void()>& listChanged)
{
    drop();
    if (!list) {
        return;
    }
    mList.push_back(QObject::connect(list, &QAbstractItemModel::modelReset, context, listChanged));
    mList.push_back(QObject::connect(list, &QAbstractItemModel::dataChanged, context, listChanged));
}

void FirstFunctionLinks::linkFirst(AbstractFootswitchFunction* first, const Link& link)
{
    // A destroyed function leaves mLinked null with old handles still in mFunction. A null `first`
    // then matches, but the handles must still be cleared.
    if (first == mLinked && (first || mFunction.empty())) {
        return;
    }
    disconnectAll(mFunction);
    mLinked = first;
    if (first) {
        link(*first, mFunction);
    }
}

void FirstFunctionLinks::drop()
{
    disconnectAll(mList);
    disconnectAll(mFunction);
    mLinked.clear();
}
