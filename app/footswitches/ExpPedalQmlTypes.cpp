/*
 * Makes the expression-pedal classes known to Qt in two steps: first the value types that
 * properties, signals and invokable calls carry, then the classes that QML code refers to by name.
 * Models and enumerations go into separate QML modules.
 */
#include "footswitches/ExpPedalQmlTypes.h"

#include "footswitches/ExpPedalAssignments.h"
#include "footswitches/ExpPedalMidiFunction.h"
#include "footswitches/ExpPedalOnOffFunction.h"
#include "footswitches/ExpPedalParamFunction.h"
#include "signal-chain/AbstractParameter.h"

#include <QQmlEngine>

void registerExpPedalQmlTypes()
{
    // The name strings have to match the spelling used in the signal and property declarations,
    // because Qt looks these types up by that text.
    qRegisterMetaType<zorv::ExpressionPedalFunction>("zorv::ExpressionPedalFunction");
    qRegisterMetaType<zorv::ExpPedalType>("zorv::ExpPedalType");
    qRegisterMetaType<ExpPedalAssignmentSlot>("ExpPedalAssignmentSlot");
    qRegisterMetaType<std::vector<std::shared_ptr<AbstractExpPedalFunction>>>(
        "std::vector<std::shared_ptr<AbstractExpPedalFunction>>");
    qRegisterMetaType<std::string>("std::string");
    // A second name for the same C++ type: the parameterId property and its signal are declared
    // with this spelling, which Qt would not otherwise connect with std::string.
    qRegisterMetaType<std::string>("zorv::ParameterId");
    qRegisterMetaType<NodeId>("NodeId");
    // The views pass these to invokable methods by name.
    qRegisterMetaType<ExpPedalAssignmentType::Type>();
    qRegisterMetaType<Taper::Type>();
    qRegisterMetaType<ExpAutoOn::Type>();
    qRegisterMetaType<AbstractParameter*>();

    const char* const assignments = "com.quarne.ExpPedalAssignments";
    // Uncreatable types can be named in QML and their properties used, but the objects themselves
    // have to come from C++.
    qmlRegisterUncreatableType<ExpPedalMidiFunction>(assignments, 1, 0, "ExpPedalMidiFunction", QString());
    qmlRegisterUncreatableType<ExpPedalOnOffFunction>(assignments, 1, 0, "ExpPedalOnOffFunction", QString());
    qmlRegisterUncreatableType<ExpPedalParamFunction>(assignments, 1, 0, "ExpPedalParamFunction", QString());
    qmlRegisterUncreatableType<ExpPedalAssignments>(assignments, 1, 0, "ExpPedalAssignments", QString());
    qmlRegisterUncreatableType<ExpPedalAssignmentFunctionsList>(assignments, 1, 0,
                                                                "ExpPedalAssignmentFunctionsList", QString());
    qmlRegisterUncreatableType<ExpPedalAssignmentParamFunctionsList>(
        assignments, 1, 0, "ExpPedalAssignmentParamFunctionsList", QString());

    const char* const enums = "com.quarne.Enums";
    // These classes hold no state; registering them lets QML refer to their enumeration values by
    // name, as in Taper.Slow.
    qmlRegisterType<Taper>(enums, 1, 0, "Taper");
    qmlRegisterType<ExpAutoOn>(enums, 1, 0, "ExpAutoOn");
    qmlRegisterType<ExpPedalAssignmentType>(enums, 1, 0, "ExpPedalAssignmentType");
}
