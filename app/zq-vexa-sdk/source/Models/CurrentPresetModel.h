#pragma once

#include "Models/DspUnitHostZQV.h"
#include "Shared/ColorTypes.h"
#include "Shared/CurrentPresetStructs.h"
#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <mutex>
#include <string>
#include <vector>

class IDspUnit;
class ParameterChanged;

namespace zorv {

// The SDK's copy of the preset loaded on the device: its signal graph, name and flags, preset-level
// settings, assignments and scene state, with the tempo, the product profile and this client's originator
// id. The device object builds one per connection and hands it to the facades and handlers.
//
// Threads: the device worker alone writes the model, and everything but three members is read on the worker
// only. The preset facade's queries read currentScene, sceneNames and activeDisplayParameters from
// application threads under stateMutex, so the worker writes those three only while holding stateMutex (its
// own reads of them need no lock, since no other thread writes them). The members are public: the handlers
// keep them up to date directly.
class CurrentPresetModel
{
public:
    // Registers the effects-loop units with the unit database; a second model registers nothing new.
    explicit CurrentPresetModel(CddAcdTranslator& translator);

    CurrentPresetModel(const CurrentPresetModel&) = delete;
    CurrentPresetModel& operator=(const CurrentPresetModel&) = delete;

    // The initial data sync is complete once the current preset's info and its data have both arrived.
    bool isFullyInitialized() const;

    // Stores one parameter value that the device reported. Unknown nodes and parameters and a value of
    // another type than the parameter's are logged and change nothing.
    void setParameter(const ParameterChanged& message);

    // The chain shown to the user, built afresh from the graph, the control definitions and the settings.
    // Never throws an SDK exception: a unit without a control definition gives the default chain.
    SignalChain getCurrentSignalChain();

    // The control data of one parameter of the unit at its current value. The translator's exceptions and
    // the unit's own, for a parameter it does not have, reach the caller.
    ControlDataVariant getControlDataFromParam(IDspUnit* unit, const std::string& parameterId,
                                               const std::string& quarneId);

    // The unit id of a node of a group ("SplitMix" for the split and mix points), or "" after an error
    // line when there is no such node.
    std::string getQuarneId(const std::string& groupId, const std::string& nodeId);

    std::string displayName;
    bool isFavorite = false;
    bool isDirty = false;
    std::string inputImpedanceMode;
    bool infoReceived = false;
    bool dataReceived = false;
    AcdDspUnitDatabase& unitDatabase;
    ProcessorUtilizationData budget;
    DspUnitHostZQV host;
    FootswitchAssignments footswitchAssignments;
    CddAcdTranslator& translator;
    bool fxLoop1Enabled = false;
    bool fxLoop2Enabled = false;
    bool fxLoop1Bypassed = false;
    bool fxLoop2Bypassed = false;
    ExpPedalAssignments expPedalAssignments;
    ProductProfile productProfile;
    // Rows by OutputType; columns headphone, output 1, output 2.
    bool outputStates[3][3] = {{true, true, true}, {true, true, true}, {true, true, true}};
    bool ampControl1 = false;
    bool ampControl2 = false;
    OnLoadMidiMsgAssignments onLoadMidiMsgAssignments;
    RgbColor presetFootswitchColorActive = RgbColor::NotSet;
    RgbColor presetFootswitchColorInactive = RgbColor::NotSet;
    float tempo = 120.0f;                // beats per minute
    float expAutoOffTime = 300.0f;       // milliseconds
    CurrentSceneData currentScene;       // under stateMutex
    std::vector<std::string> sceneNames; // under stateMutex
    int originatorId = 1;
    std::vector<DisplayParameterData> activeDisplayParameters; // under stateMutex
    mutable std::mutex stateMutex;

private:
    // The unit of a node: a split or mix point of the graph for "SplitMix", else a unit inside the group
    // node. std::out_of_range when there is none.
    IDspUnit* findUnit(const std::string& groupId, const std::string& nodeId);
};

} // namespace zorv
