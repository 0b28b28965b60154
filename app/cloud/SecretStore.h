#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where the sign-in session lives between runs: named items of bytes. Reads answer at once; writes and
// removals may complete later but keep their order.
class ISecretStore
{
public:
    virtual ~ISecretStore() = default;

    virtual std::optional<QByteArray> read(const QString& name) = 0;
    virtual void write(const QString& name, const QByteArray& value) = 0;
    virtual void remove(const QString& name) = 0;
    // Waits, for a bounded time, until the writes and removals asked so far are done. Before shutdown.
    virtual void flush() {}
    // False when the store keeps nothing past this run (no keyring reachable): a sign-in is then not
    // remembered.
    virtual bool remembersItems() const { return true; }
};
