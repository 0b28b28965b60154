#pragma once

#include "footswitches/AbstractFootswitchFunction.h"

// Switch the amp's control outputs 1 and 2; they have no fields besides the common ones.
class FootswitchAmpControl1Function : public AbstractFootswitchFunction
{
    Q_OBJECT

public:
    explicit FootswitchAmpControl1Function(QObject* parent = nullptr);
    FootswitchAmpControl1Function(const zorv::FtswAmpControl1Function& function, QObject* parent = nullptr);
};

class FootswitchAmpControl2Function : public AbstractFootswitchFunction
{
    Q_OBJECT

public:
    explicit FootswitchAmpControl2Function(QObject* parent = nullptr);
    FootswitchAmpControl2Function(const zorv::FtswAmpControl2Function& function, QObject* parent = nullptr);
};
