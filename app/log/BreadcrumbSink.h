#pragma once

#include "crashreport/CrashReport.h"

#include <spdlog/details/log_msg.h>
#include <spdlog/sinks/base_sink.h>

#include <utility>

namespace Sentry {

// Hands warnings and worse to the crash reporter as breadcrumbs: the raw text (not the formatted line), the
// logger's name as the category and the level's printed name ("warning", "error", "critical"). Lower levels
// are ignored. It keeps nothing itself, so flushing has nothing to do.
template <typename Mutex>
class breadcrumb_sink : public spdlog::sinks::base_sink<Mutex>
{
protected:
    void sink_it_(spdlog::details::log_msg const& msg) override
    {
        if (msg.level <= spdlog::level::info) {
            return;
        }
        crashreport::Breadcrumb breadcrumb;
        breadcrumb.type = "default";
        breadcrumb.message.assign(msg.payload.data(), msg.payload.size());
        breadcrumb.category.assign(msg.logger_name.data(), msg.logger_name.size());
        auto const level = spdlog::level::to_string_view(msg.level);
        breadcrumb.level.assign(level.data(), level.size());
        crashreport::addBreadcrumb(std::move(breadcrumb));
    }

    void flush_() override {}
};

} // namespace Sentry
