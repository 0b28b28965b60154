#include "trace/TraceLine.h"

#include "log/Logger.h"

#include <exception>

namespace trace {

void writeLine(const std::string& text)
{
    try {
        Logger::get().write(LogCategory::Generic, spdlog::level::debug, text);
    } catch (const std::exception&) {
        // The log is the only place this could be reported; a line it cannot take is lost, nothing more.
    }
}

void writePlainLine(const std::string& name)
{
    writeLine(name + " called");
}

} // namespace trace
