#include "footswitches/ExpPedalAbstractFunction.h"

#include "log/Logger.h"

AbstractExpPedalFunction::AbstractExpPedalFunction(zorv::ExpressionPedalFunction function)
    : mFunction(std::move(function))
{
}

void AbstractExpPedalFunction::update(const zorv::ExpressionPedalFunction& function)
{
    if (function.index() != mFunction.index()) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Expression function: a reported value of kind " +
                                std::to_string(function.index()) + " cannot update a function of kind " +
                                std::to_string(mFunction.index()));
        return;
    }
    mFunction = function;
    handleUpdate();
}

void AbstractExpPedalFunction::warnRefused(const std::string& what, const std::string& reason)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        "Expression function: " + what + " refused: " + reason);
}
