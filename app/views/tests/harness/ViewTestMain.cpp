#include "ViewTestSetup.h"

#include "shell/Application.h"

#include <QtQuickTest>

namespace {

// One executable per view module, device and layout: the build names all three, and whether the start's
// connection waits for the test.
class ModuleTestSetup : public ViewTestSetup
{
public:
    ModuleTestSetup()
        : ViewTestSetup(ZQ_QML_TEST_SCRIPTED_PEER ? Peer::Scripted : Peer::Simulated,
                        static_cast<LayoutInfo::LayoutType>(ZQ_QML_TEST_LAYOUT),
                        ZQ_QML_TEST_START_HELD ? Start::Held : Start::Free)
    {
    }
};

} // namespace

#define ZQ_STRINGIFY_NAME(name) #name
#define ZQ_TEST_NAME(name) ZQ_STRINGIFY_NAME(name)

// Qt's QUICK_TEST_MAIN_WITH_SETUP, with the editor's application object in place of a plain one: the device
// bridge and the mailbox hand their work to the GUI thread as tasks that only the application object runs.
// The setup object still exists before the application, as it does under Qt's macro.
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    ModuleTestSetup setup;
    Application application(argc, argv);
    return quick_test_main_with_setup(argc, argv, ZQ_TEST_NAME(ZQ_QML_TEST_NAME), QUICK_TEST_SOURCE_DIR, &setup);
}
