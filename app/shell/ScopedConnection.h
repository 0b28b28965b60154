#pragma once

#include <QMetaObject>

// Owns one Qt connection and disconnects it when it goes out of scope. Move-only.
class ScopedConnection
{
public:
    ScopedConnection() = default;
    // Takes the connection over; the source is left empty.
    ScopedConnection(QMetaObject::Connection&& connection) noexcept;
    ScopedConnection(ScopedConnection&& other) noexcept;
    // Exchanges the two connections: the one held before is disconnected when `other` is destroyed.
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ~ScopedConnection();

    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

private:
    QMetaObject::Connection mConnection;
};
