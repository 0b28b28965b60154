import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The kinds of function to add, each with the fields it takes beside its Add; they wrap onto more
// lines where the panel is narrow.
Flow {
    id: forms
    // The footswitch assignment editor whose choices the forms show and whose Adds they call.
    property var editor: null
    objectName: "functionForms"
    spacing: Theme.spacing
    // A value still being typed is taken as it stands; false when one is refused.
    function commitValues() { return offValueField.commit() && onValueField.commit() }

    readonly property real halfWidth: Math.max(Theme.sliderLength * 2, (width - spacing) / 2)

    AssignmentForm {
        objectName: "onOffForm"
        width: Math.min(forms.width, forms.halfWidth)
        note: editor.noteAt("onOff")
        // The block's whole name has the width of the form; its Add goes on the line below.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                ChoiceList {
                    objectName: "newBlockChoice"
                    Layout.fillWidth: true
                    Layout.minimumWidth: Theme.sliderLength / 2
                    label: qsTr("Block to switch")
                    placeholder: qsTr("No blocks in this preset")
                    values: editor.blocks.map(function(node) { return node.nodeName })
                    currentIndex: editor.blockIndex
                    onChoiceRequested: editor.blockIndex = index
                }
                // The block selected in the signal path, if the assignment can take it.
                SelectedBlockButton {
                    objectName: "pickSelectedBlockButton"
                    Layout.alignment: Qt.AlignBottom
                    onClicked: {
                        var index = editor.chainBlocks.pick(BlockSelection.node)
                        if (index >= 0)
                            editor.blockIndex = index
                    }
                }
            }
            FlatButton {
                objectName: "add_onOff"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Add block on/off")
                enabled: editor.canAdd && editor.block !== null
                onClicked: editor.addNamed("onOff")
            }
        }
    }
    // The kinds that take nothing but their Add.
    AssignmentForm {
        objectName: "plainForm"
        width: Math.min(forms.width, forms.halfWidth)
        note: editor.noteAt("ampControl1") || editor.noteAt("ampControl2") || editor.noteAt("midiCc")
              || editor.noteAt("midiPc")
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Repeater {
                model: editor.addable.filter(function(choice) { return !choice.prepare })
                delegate: FlatButton {
                    objectName: "add_" + modelData.name
                    text: qsTr("Add %1").arg(modelData.text)
                    enabled: editor.canAdd
                    onClicked: editor.addNamed(modelData.name)
                }
            }
        }
    }
    AssignmentForm {
        objectName: "sceneForm"
        width: Math.min(forms.width, forms.halfWidth)
        note: editor.noteAt("scene")
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ChoiceList {
                objectName: "newSceneChoice"
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.sliderLength / 2
                label: qsTr("Scene")
                placeholder: qsTr("No scenes in this preset")
                values: editor.sceneNames
                currentIndex: editor.sceneIndex
                onChoiceRequested: editor.sceneIndex = index
            }
            FlatButton {
                objectName: "add_scene"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Add scene")
                enabled: editor.canAdd && editor.sceneNames.length > 0
                onClicked: editor.addNamed("scene")
            }
        }
    }
    AssignmentForm {
        objectName: "looperForm"
        width: Math.min(forms.width, forms.halfWidth)
        note: editor.noteAt("looper")
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ChoiceList {
                objectName: "newLooperChoice"
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.sliderLength / 2
                label: qsTr("Looper")
                values: editor.looperNames
                currentIndex: editor.looperIndex
                onChoiceRequested: editor.looperIndex = index
            }
            FlatButton {
                objectName: "add_looper"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Add looper")
                enabled: editor.canAdd
                onClicked: editor.addNamed("looper")
            }
        }
    }
    // A parameter change: the block, its parameter and the values it takes, in the parameter's unit.
    AssignmentForm {
        objectName: "paramChangeForm"
        width: forms.width
        note: offValueField.refusal !== "" ? offValueField.refusal
              : onValueField.refusal !== "" ? onValueField.refusal : editor.noteAt("paramChange")
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ChoiceList {
                objectName: "newParameterBlockChoice"
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.sliderLength / 2
                Layout.alignment: Qt.AlignTop
                label: qsTr("Block")
                placeholder: qsTr("No block with a parameter")
                values: editor.parameterBlocks.blocks.map(function(node) { return node.nodeName })
                currentIndex: editor.parameterBlockIndex
                onChoiceRequested: {
                    editor.parameterBlockIndex = index
                    editor.parameterIndex = 0
                }
            }
            SelectedBlockButton {
                objectName: "pickSelectedParameterBlockButton"
                Layout.alignment: Qt.AlignBottom
                onClicked: {
                    var index = editor.parameterBlocks.pick(BlockSelection.node)
                    if (index >= 0 && index !== editor.parameterBlockIndex) {
                        editor.parameterBlockIndex = index
                        editor.parameterIndex = 0
                    }
                }
            }
            ChoiceList {
                objectName: "newParameterChoice"
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.sliderLength / 2
                label: qsTr("Parameter")
                placeholder: qsTr("No parameter")
                values: editor.parameters.map(function(parameter) { return parameter.name || "" })
                currentIndex: editor.parameterIndex
                onChoiceRequested: editor.parameterIndex = index
            }
            ParameterValueField {
                id: offValueField
                objectName: "newOffValue"
                Layout.alignment: Qt.AlignBottom
                label: qsTr("Off value")
                showsProblem: false
                parameter: editor.parameter
                value: editor.newOffValue
                onValueRequested: editor.newOffValue = value
            }
            ParameterValueField {
                id: onValueField
                objectName: "newOnValue"
                Layout.alignment: Qt.AlignBottom
                label: qsTr("On value")
                showsProblem: false
                parameter: editor.parameter
                value: editor.newOnValue
                onValueRequested: editor.newOnValue = value
            }
            FlatButton {
                objectName: "add_paramChange"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Add parameter")
                enabled: editor.canAdd && editor.parameter !== null && !offValueField.refused
                         && !onValueField.refused
                onClicked: editor.addNamed("paramChange")
            }
        }
    }
}
