#pragma once

#include "footswitches/AbstractFootswitchFunction.h"
#include "footswitches/FootswitchQmlTypes.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Registers the footswitch types once per test executable, so that signals carrying them can be recorded.
class FootswitchTypesRegistered
{
public:
    FootswitchTypesRegistered()
    {
        static const bool registered = [] {
            registerFootswitchQmlTypes();
            return true;
        }();
        (void)registered;
    }
};

// Notes the signals of a footswitch function in the order they come, as "name" or "name:argument".
class FunctionSignals
{
public:
    explicit FunctionSignals(AbstractFootswitchFunction& function)
    {
        QObject::connect(&function, &AbstractFootswitchFunction::labelChanged, &mContext,
                         [this](const QString& label) { note("label:" + label.toStdString()); });
        QObject::connect(&function, &AbstractFootswitchFunction::colorAChanged, &mContext,
                         [this](FootswitchColors::Rgb color) { note("colorA:" + std::to_string(color)); });
        QObject::connect(&function, &AbstractFootswitchFunction::colorBChanged, &mContext,
                         [this](FootswitchColors::Rgb color) { note("colorB:" + std::to_string(color)); });
        QObject::connect(
            &function, &AbstractFootswitchFunction::switchTypeChanged, &mContext,
            [this](SwitchTypes::ActivationMethod type) { note("switchType:" + std::to_string(type)); });
        QObject::connect(&function, &AbstractFootswitchFunction::switchLinkChanged, &mContext,
                         [this](SwitchLink::Link link) { note("switchLink:" + std::to_string(link)); });
        QObject::connect(&function, &AbstractFootswitchFunction::activeChanged, &mContext,
                         [this](bool active) { note(std::string("active:") + (active ? "true" : "false")); });
        QObject::connect(&function, &AbstractFootswitchFunction::dataChanged, &mContext,
                         [this](const zorv::FootswitchFunction& value) {
                             sent.push_back(value);
                             note("data");
                         });
    }

    // Also for the signals of a kind's own fields.
    void note(const std::string& event) { events.push_back(event); }

    // The events since the last take, after the event loop has run what was posted to it.
    std::vector<std::string> take()
    {
        QCoreApplication::processEvents();
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    QObject* context() { return &mContext; }

    std::vector<std::string> events;
    std::vector<zorv::FootswitchFunction> sent;

private:
    QObject mContext;
};

using Events = std::vector<std::string>;

// A MIDI control-change function of that controller, in a link group or none.
inline zorv::FootswitchFunction midi(uint32_t cc, zorv::LinkGroup link = zorv::LinkGroup::None)
{
    zorv::FtswMidiFunction function;
    function.cc = cc;
    function.linkGroup = link;
    return function;
}

// A scene function of that scene.
inline zorv::FootswitchFunction scene(zorv::SceneSlot slot)
{
    zorv::FtswSceneFunction function;
    function.sceneSlot = slot;
    return function;
}
