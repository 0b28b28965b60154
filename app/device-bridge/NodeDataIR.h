#pragma once

#include <QMetaType>
#include <QString>

// What a move of an impulse-response node into another group must carry: the device gives the moved node a
// new id, and the new node is then told which impulse response it plays.
struct NodeDataIR
{
    // The impulse response's shown name.
    QString name;
    int irIndex = 0;
};

inline bool operator==(const NodeDataIR& left, const NodeDataIR& right)
{
    return left.name == right.name && left.irIndex == right.irIndex;
}

inline bool operator!=(const NodeDataIR& left, const NodeDataIR& right)
{
    return !(left == right);
}

// Travels inside the QVariant of ISignalChainManager::moveNode.
Q_DECLARE_METATYPE(NodeDataIR)
