/*
 * Makes the footswitch classes, enumerations and values known to Qt, so that QML can name them and
 * variants, properties and signals can carry them. Registration goes from the plain values to the
 * enumerations and then to the classes, with the enumerations in one QML module and the classes in
 * another. The conversion from a script array to a node list stands apart from the rest and guards
 * itself against repetition.
 */
#include "footswitches/FootswitchQmlTypes.h"

#include "footswitches/FootswitchActiveData.h"
#include "footswitches/FootswitchAmpControlFunctions.h"
#include "footswitches/FootswitchFunctionsList.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/FootswitchMidiPCFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"
#include "footswitches/FootswitchParamChangeFunction.h"
#include "footswitches/FootswitchSceneFunction.h"
#include "footswitches/PlaceholderFootswitchFunction.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "footswitches/UnsupportedFootswitchFunction.h"

#include <QQmlEngine>

#include <vector>

namespace {

// QML files import these module names with version 1.0, so a change here must be made in every
// import as well.
constexpr const char* kModule = "com.quarne.PresetFootswitchAssignments";
constexpr const char* kEnums = "com.quarne.Enums";

} // namespace

// The static is initialised on the first call only. Qt refuses a second converter for the same
// pair of types and logs a warning, so repeated calls must not reach registerConverter() again.
void registerNodeListConverter()
{
    // The views write an on/off function's blocks as a script array of the blocks' node ids, which
    // reaches native code as a variant list; an entry that is no node id is left out.
    static const bool nodeListConverter = QMetaType::registerConverter<QVariantList, std::vector<NodeId>>(
        [](const QVariantList& list) {
            std::vector<NodeId> nodes;
            for (const QVariant& entry : list) {
                // Order and duplicates are kept: an array of two node ids with an undefined entry
                // between them gives a vector of two, and an empty array gives an empty vector.
                if (entry.canConvert<NodeId>()) {
                    nodes.push_back(entry.value<NodeId>());
                }
            }
            return nodes;
        });
    (void)nodeListConverter;
}

void registerFootswitchQmlTypes()
{
    // The names given as text must match the spelling in signal and property declarations, because
    // Qt looks the types up by that text.
    qRegisterMetaType<zorv::FootswitchFunction>("zorv::FootswitchFunction");
    qRegisterMetaType<zorv::FootswitchAssignments>("zorv::FootswitchAssignments");
    qRegisterMetaType<AssignmentSlot>("AssignmentSlot");
    qRegisterMetaType<std::vector<zorv::OnLoadMidiMessageFunction>>(
        "std::vector<zorv::OnLoadMidiMessageFunction>");
    qRegisterMetaType<zorv::SceneSlot>("zorv::SceneSlot");
    qRegisterMetaType<NodeId>("NodeId");
    qRegisterMetaType<std::vector<NodeId>>("std::vector<NodeId>");
    // Without this converter a script array could not be assigned to a property of the vector type
    // registered just above.
    registerNodeListConverter();
    qRegisterMetaType<std::string>("std::string");
    // A second name for the same type: FootswitchParamChangeFunction declares its property as
    // std::string but its signal argument as zorv::ParameterId, and both spellings have to be
    // found.
    qRegisterMetaType<std::string>("zorv::ParameterId");
    qRegisterMetaType<FootswitchColors::Rgb>("FootswitchColors::Rgb");
    qRegisterMetaType<SwitchTypes::ActivationMethod>("SwitchTypes::ActivationMethod");
    qRegisterMetaType<SwitchLink::Link>("SwitchLink::Link");
    qRegisterMetaType<LooperFunctionTypes::Type>("LooperFunctionTypes::Type");
    qRegisterMetaType<PresetSceneSlot::Slot>("PresetSceneSlot::Slot");

    // Registered through their meta-objects, these only lend their enumerators to QML; no instance
    // can be created there.
    qmlRegisterUncreatableMetaObject(FootswitchColors::staticMetaObject, kEnums, 1, 0, "FootswitchColors",
                                     "");
    qmlRegisterUncreatableMetaObject(SwitchTypes::staticMetaObject, kEnums, 1, 0, "SwitchTypes", "");
    qmlRegisterUncreatableMetaObject(SwitchLink::staticMetaObject, kEnums, 1, 0, "SwitchLink", "");
    qmlRegisterUncreatableMetaObject(LooperFunctionTypes::staticMetaObject, kEnums, 1, 0,
                                     "LooperFunctionTypes", "");

    // The base class is registered so that QML knows its properties and can use it as a type,
    // while instances come from the concrete functions.
    qmlRegisterUncreatableType<AbstractFootswitchFunction>(kModule, 1, 0, "AbstractFootswitchFunction", "");
    // A type registered as creatable needs a constructor that can be called without arguments,
    // which is why the function classes give their parent parameter a default.
    qmlRegisterType<FootswitchAmpControl1Function>(kModule, 1, 0, "FootswitchAmpControl1Function");
    qmlRegisterType<FootswitchAmpControl2Function>(kModule, 1, 0, "FootswitchAmpControl2Function");
    qmlRegisterType<FootswitchMidiFunction>(kModule, 1, 0, "FootswitchMidiFunction");
    qmlRegisterType<FootswitchMidiPCFunction>(kModule, 1, 0, "FootswitchMidiPCFunction");
    qmlRegisterType<FootswitchOnOffFunction>(kModule, 1, 0, "FootswitchOnOffFunction");
    qmlRegisterType<FootswitchParamChangeFunction>(kModule, 1, 0, "FootswitchParamChangeFunction");
    qmlRegisterType<FootswitchLooperFunction>(kModule, 1, 0, "FootswitchLooperFunction");
    qmlRegisterType<FootswitchSceneFunction>(kModule, 1, 0, "FootswitchSceneFunction");
    qmlRegisterUncreatableType<UnsupportedFootswitchFunction>(kModule, 1, 0, "UnsupportedFootswitchFunction",
                                                              "");
    qmlRegisterType<PlaceholderFootswitchFunction>(kModule, 1, 0, "PlaceholderFootswitchFunction");
    // QML can use this type but not create it, so its instances have to be handed over by native
    // code.
    qmlRegisterUncreatableType<FootswitchFunctionsList>(kModule, 1, 0, "FootswitchFunctionsList", "");
    qmlRegisterType<FootswitchActiveData>(kModule, 1, 0, "FootswitchActiveData");
    qmlRegisterUncreatableType<PresetFootswitchAssignments>(kModule, 1, 0, "PresetFootswitchAssignments", "");
}
