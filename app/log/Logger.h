#pragma once

#include <spdlog/common.h>

#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace spdlog {
class logger;
}

// Categories of the application log; each one writes through its own named logger.
enum class LogCategory : int
{
    Cloud = 0,
    Backend = 1,
    QML = 2,
    Server = 3,
    Generic = 4,
    Input = 5,
    Infrastructure = 6,
};

// The application's one log: every line goes to standard output and to a size-rotated file in the
// application's data folder; warnings and worse also become crash-report breadcrumbs (except the
// crash reporter's own lines, written under Infrastructure).
class Logger
{
public:
    static Logger& get();

    // Writes the text as it stands (nothing in it is read as a placeholder). Categories above
    // Infrastructure are dropped. Callable from any thread.
    void write(LogCategory category, spdlog::level::level_enum level, std::string const& text);

    // Writes out what the file has not yet received (it is otherwise flushed once a second and on errors).
    void flush();

    // The current file first, then the four rotated files, newest first.
    static std::array<std::string, 5> logPaths();
    static QString baseLogPath();

    ~Logger();
    Logger(Logger const&) = delete;
    Logger& operator=(Logger const&) = delete;

private:
    Logger();

    std::shared_ptr<spdlog::logger> mBackend;
    std::shared_ptr<spdlog::logger> mCloud;
    std::shared_ptr<spdlog::logger> mQml;
    std::shared_ptr<spdlog::logger> mServer;
    std::shared_ptr<spdlog::logger> mGeneric;
    std::shared_ptr<spdlog::logger> mInput;
    std::shared_ptr<spdlog::logger> mInfrastructure;
    std::array<spdlog::logger*, 7> mByCategory{};
};

// Writes how long its scope took to the Backend log at debug level.
class Timer
{
public:
    explicit Timer(std::string const& name);
    ~Timer();
    Timer(Timer const&) = delete;
    Timer& operator=(Timer const&) = delete;

private:
    std::chrono::steady_clock::time_point mStart;
    std::string mName;
};
