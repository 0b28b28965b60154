#include "ViewTestSetup.h"

#include <QtQuickTest>

namespace {

// One executable per view module, device and layout: the build names all three.
class ModuleTestSetup : public ViewTestSetup
{
public:
    ModuleTestSetup()
        : ViewTestSetup(ZQ_QML_TEST_SCRIPTED_PEER ? Peer::Scripted : Peer::Simulated,
                        static_cast<LayoutInfo::LayoutType>(ZQ_QML_TEST_LAYOUT))
    {
    }
};

} // namespace

// Expands the executable's name before Qt's macro turns it into the test's name.
#define ZQ_QUICK_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
ZQ_QUICK_TEST_MAIN(ZQ_QML_TEST_NAME, ModuleTestSetup)
