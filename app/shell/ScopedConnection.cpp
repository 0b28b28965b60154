#include "shell/ScopedConnection.h"

#include <QObject>

#include <utility>

// Moving a Qt connection leaves the source empty.
ScopedConnection::ScopedConnection(QMetaObject::Connection&& connection) noexcept
    : mConnection(std::move(connection))
{
}

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept
    : mConnection(std::move(other.mConnection))
{
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept
{
    std::swap(mConnection, other.mConnection);
    return *this;
}

ScopedConnection::~ScopedConnection()
{
    // A connection whose sender or receiver is gone already reads as disconnected.
    if (mConnection) {
        QObject::disconnect(mConnection);
    }
}
