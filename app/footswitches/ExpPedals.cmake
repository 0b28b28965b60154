# Expression-pedal functions and assignments.
set(ZQ_EXP_PEDAL_SOURCES
    ExpPedalEnums.cpp ExpPedalAssignmentType.h ExpPedalMetaTypes.h
    ExpPedalAbstractFunction.cpp ExpPedalMidiFunction.cpp ExpPedalOnOffFunction.cpp ExpPedalParamFunction.cpp
    ExpPedalAssignmentFunctionsList.cpp ExpPedalAssignments.cpp ExpPedalQmlTypes.cpp)

# The function objects and the assignments model over a recording manager and a bridge without a device;
# the model tests check the lists with the item-model tester, which turns any Qt warning into a failure
# through the signal-chain tests' main.
zq_add_test(zq_exp_pedal_tests APP
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/../signal-chain/tests/NodeTestMain.cpp
        tests/ExpPedalFunctionsTest.cpp tests/ExpPedalAssignmentsTest.cpp
        tests/ExpPedalParameterFixture.h tests/ExpPedalRecordingAssignmentsManager.h
    LIBS zq_footswitches zq_signal_chain zq_log_testing Qt5::Qml Qt5::Test)

# Heel and toe defaults of knobs and sliders from the SDK's simulated device, whose threads make this
# executable a threaded one.
zq_add_test(zq_exp_pedal_device_tests APP THREADED
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/../signal-chain/tests/NodeTestMain.cpp tests/ExpPedalDeviceTest.cpp
        tests/ExpPedalParameterFixture.h
    LIBS zq_footswitches zq_signal_chain zq_log_testing zqv_demo_device Qt5::Qml Qt5::Test)
