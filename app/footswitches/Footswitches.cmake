# Footswitch functions and the preset footswitch assignments.
set(ZQ_FOOTSWITCH_SOURCES
    FootswitchEnums.h FootswitchMetaTypes.h
    AbstractFootswitchFunction.cpp FootswitchAmpControlFunctions.cpp FootswitchMidiFunction.cpp
    FootswitchMidiPCFunction.cpp FootswitchOnOffFunction.cpp FootswitchParamChangeFunction.cpp
    FootswitchLooperFunction.cpp UnsupportedFootswitchFunction.cpp PlaceholderFootswitchFunction.cpp
    SceneMIDIList.cpp FootswitchSceneFunction.cpp
    FootswitchFunctionsList.cpp FootswitchActiveData.cpp PresetFootswitchAssignments.cpp
    FootswitchQmlTypes.cpp)

# The function objects, the lists and the preset's assignments over recording managers; a Qt warning fails
# the running test through the signal-chain tests' main.
zq_add_test(zq_footswitch_tests APP
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/../signal-chain/tests/NodeTestMain.cpp
        tests/FootswitchTestSupport.h tests/RecordingPresetFootswitchAssignmentsManager.h
        ${ZQ_APP_INCLUDE_ROOT}/device-bridge/testing/RecordingScenesManager.h
        tests/FootswitchFunctionTest.cpp tests/FootswitchSceneFunctionTest.cpp
        tests/FootswitchFunctionsListTest.cpp tests/PresetFootswitchAssignmentsTest.cpp
        tests/FootswitchQmlTypesTest.cpp
    LIBS zq_footswitches zq_log_testing Qt5::Qml Qt5::Test)
