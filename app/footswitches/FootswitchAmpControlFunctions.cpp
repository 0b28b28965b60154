/*
 * Constructs the two amp control functions, which add no fields or behaviour to the common
 * footswitch function.
 */
#include "footswitches/FootswitchAmpControlFunctions.h"

// The function's type alone tells output 1 from output 2, so each default constructor passes on a
// value-initialised function of its own type.
FootswitchAmpControl1Function::FootswitchAmpControl1Function(QObject* parent)
    : FootswitchAmpControl1Function(zorv::FtswAmpControl1Function{}, parent)
{
}

FootswitchAmpControl1Function::FootswitchAmpControl1Function(const zorv::FtswAmpControl1Function& function,
                                                             QObject* parent)
    : AbstractFootswitchFunction(function, parent)
{
}

FootswitchAmpControl2Function::FootswitchAmpControl2Function(QObject* parent)
    : FootswitchAmpControl2Function(zorv::FtswAmpControl2Function{}, parent)
{
}

FootswitchAmpControl2Function::FootswitchAmpControl2Function(const zorv::FtswAmpControl2Function& function,
                                                             QObject* parent)
    : AbstractFootswitchFunction(function, parent)
{
}
