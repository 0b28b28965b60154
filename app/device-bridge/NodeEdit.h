#pragma once

#include <QMetaType>

// The structural edits of the current chain that the device answers with a failure when it does not make
// them; such an edit has no report of its own.
enum class NodeEdit
{
    Insert,
    Replace,
    Move,
    Remove,
};

Q_DECLARE_METATYPE(NodeEdit)
