import QtQuick 2.15

// The pointer's travel since a press, for a control that a drag moves. It is measured in the window, not on
// the control: taking the focus may scroll the control under a still pointer, and that scroll is no drag.
// Nothing travels until the pointer has gone the drag distance from the press, so that a press with a
// tremor of the hand stays a press; from there the travel counts from where that distance was reached, so
// the control moves on from the value it stood at rather than jumping by the whole distance.
//     DragTravel { id: travel; axes: Qt.Vertical }
//     onPressed: travel.press(this, mouse)
//     onPositionChanged: { var t = travel.at(this, mouse); if (travel.dragging) ... t.y ... }
QtObject {
    // The directions that count towards the drag distance: Qt.Vertical, Qt.Horizontal or both.
    property int axes: Qt.Vertical | Qt.Horizontal
    readonly property bool dragging: _dragging

    property bool _dragging: false
    property point _origin: Qt.point(0, 0)

    function press(area, mouse) {
        _origin = area.mapToItem(null, mouse.x, mouse.y)
        _dragging = false
    }

    // The travel (x to the right, y down) from the press, in window pixels; (0, 0) until the drag has begun.
    function at(area, mouse) {
        var p = area.mapToItem(null, mouse.x, mouse.y)
        var dx = axes & Qt.Horizontal ? p.x - _origin.x : 0
        var dy = axes & Qt.Vertical ? p.y - _origin.y : 0
        if (!_dragging) {
            var distance = Math.sqrt(dx * dx + dy * dy)
            var threshold = Qt.styleHints.startDragDistance
            if (distance < threshold)
                return Qt.point(0, 0)
            _origin = Qt.point(_origin.x + dx * threshold / distance, _origin.y + dy * threshold / distance)
            _dragging = true
        }
        return Qt.point(axes & Qt.Horizontal ? p.x - _origin.x : 0, axes & Qt.Vertical ? p.y - _origin.y : 0)
    }
}
