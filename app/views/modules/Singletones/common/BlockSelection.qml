pragma Singleton
import QtQuick 2.15

// The block the user selected in the signal path; the detailed view shows its parameters. The reference
// is guarded: it turns null when the chain drops the node model.
QtObject {
    property QtObject node: null
}
