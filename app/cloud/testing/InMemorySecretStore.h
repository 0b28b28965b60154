#pragma once

#include "cloud/SecretStore.h"

#include <QHash>

// The secret store of the tests: the items in memory, visible to the test.
class InMemorySecretStore : public ISecretStore
{
public:
    std::optional<QByteArray> read(const QString& name) override
    {
        const auto found = items.constFind(name);
        if (found == items.constEnd())
            return std::nullopt;
        return *found;
    }
    void write(const QString& name, const QByteArray& value) override { items.insert(name, value); }
    void remove(const QString& name) override { items.remove(name); }
    bool remembersItems() const override { return remembers; }

    QHash<QString, QByteArray> items;
    // False plays a desktop without a reachable keyring.
    bool remembers = true;
};
