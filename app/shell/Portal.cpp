/*
 * Stands in for UI automation by writing one fixed info line per call to the Server log, with no
 * state kept between calls and no order required.
 */
#include "shell/Portal.h"

#include "log/Logger.h"

namespace {

void writeServerLine(const std::string& text)
{
    Logger::get().write(LogCategory::Server, spdlog::level::info, text);
}

} // namespace

Portal::Portal(QQuickView*)
{
    writeServerLine("Portal::Portal(QQuickView *)");
}

Portal::~Portal()
{
    writeServerLine("virtual Portal::~Portal()");
}

void Portal::init()
{
    writeServerLine("void Portal::init()");
}

void Portal::setRoot(QObject*)
{
    writeServerLine("void Portal::setRoot(QObject *)");
}

void Portal::shutdown()
{
    writeServerLine("void Portal::shutdown()");
}

void Portal::start()
{
    writeServerLine("void Portal::start()");
}

void RunServer(Portal*)
{
    writeServerLine("Automation is OFF");
}

bool postAppEvent()
{
    // Callers are told the event was accepted, although nothing is posted.
    writeServerLine("bool postAppEvent()");
    return true;
}

void processChild(QObject* object)
{
    // Logs the object's name instead of a signature; null gives an empty line.
    writeServerLine(object ? object->objectName().toStdString() : std::string());
}
