#include "log/testing/LogCapture.h"

#include "log/Logger.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/spdlog.h>

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    std::vector<Line> lines()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return mLines;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        mLines.push_back({message.level, std::string(message.payload.data(), message.payload.size()),
                          std::string(message.logger_name.data(), message.logger_name.size())});
    }
    void flush_() override {}

private:
    std::vector<Line> mLines;
};

namespace {

// Every logger of the application writes through one distributing sink. The capture joins and leaves
// that sink, whose own lock keeps the change safe against lines that other threads (a device worker) are
// writing at the same moment; the logger's sink list itself is not guarded and is only changed for a
// logger without a distributing sink.
std::shared_ptr<spdlog::sinks::dist_sink_mt> distributorOf(const std::shared_ptr<spdlog::logger>& logger)
{
    const auto& sinks = logger->sinks();
    return sinks.size() == 1 ? std::dynamic_pointer_cast<spdlog::sinks::dist_sink_mt>(sinks.front()) : nullptr;
}

} // namespace

LogCapture::LogCapture() : mSink(std::make_shared<Sink>())
{
    // The log file is named after the application: a test executable that names none still gets one.
    if (QCoreApplication::applicationName().isEmpty()) {
        QCoreApplication::setApplicationName(QStringLiteral("zq-app-tests"));
    }
    Logger::get();
    spdlog::apply_all([this](const std::shared_ptr<spdlog::logger>& logger) {
        if (const auto distributor = distributorOf(logger)) {
            distributor->add_sink(mSink);
        } else {
            logger->sinks().push_back(mSink);
        }
    });
}

LogCapture::~LogCapture()
{
    spdlog::apply_all([this](const std::shared_ptr<spdlog::logger>& logger) {
        if (const auto distributor = distributorOf(logger)) {
            distributor->remove_sink(mSink);
        } else {
            auto& sinks = logger->sinks();
            sinks.erase(std::remove(sinks.begin(), sinks.end(), mSink), sinks.end());
        }
    });
}

std::vector<LogCapture::Line> LogCapture::take()
{
    std::vector<Line> lines = mSink->lines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(mTaken, lines.size())));
    mTaken += lines.size();
    return lines;
}

std::string LogCapture::text() const
{
    std::string text;
    for (const Line& line : mSink->lines()) {
        text += formatted(line) + '\n';
    }
    return text;
}

int LogCapture::linesContaining(const std::string& fragment) const
{
    const std::vector<Line> lines = mSink->lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&fragment](const Line& line) {
        return formatted(line).find(fragment) != std::string::npos;
    }));
}

std::string LogCapture::formatted(const Line& line)
{
    const auto level = spdlog::level::to_string_view(line.level);
    return "[" + line.logger + "] [" + std::string(level.data(), level.size()) + "] " + line.text;
}
