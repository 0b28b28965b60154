/*
 * Passes each category question on to the device bridge's provider, with the unit id converted to
 * a UTF-8 std::string, and catches none of its exceptions.
 */
#include "signal-chain/NodeCategoriesProvider.h"

#include "device-bridge/INodeInfoProvider.h"

NodeCategoriesProvider::NodeCategoriesProvider(QObject* parent) : QObject(parent) {}

NodeCategoriesProvider::NodeCategoriesProvider(INodeInfoProvider* provider, QObject* parent)
    : QObject(parent), mProvider(provider)
{
}

NodeCategory NodeCategoriesProvider::categoryForQuarneId(const QString& quarneId) const
{
    if (mProvider == nullptr) {
        return NodeCategory::Unknown;
    }
    return mProvider->categoryForQuarneId(quarneId.toStdString());
}
