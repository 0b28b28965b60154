#pragma once

#include "shell/NodeCategory.h"

#include <QObject>
#include <QString>

class INodeInfoProvider;

// Tells the block category of a unit id, for the rules that decide which units may still be added. GUI
// thread only.
class NodeCategoriesProvider : public QObject
{
    Q_OBJECT

public:
    // Without a provider every unit is of the Unknown category.
    explicit NodeCategoriesProvider(QObject* parent = nullptr);
    // The provider is not owned and must outlive this object.
    NodeCategoriesProvider(INodeInfoProvider* provider, QObject* parent = nullptr);

    // Throws std::runtime_error for a unit id the provider does not know.
    NodeCategory categoryForQuarneId(const QString& quarneId) const;

private:
    INodeInfoProvider* mProvider = nullptr;
};
