/*
 * Attaches a memory sink to the Generic logger when the test environment is set up. The static
 * take and clear share that one sink, so lines stay from test to test until one of them is called.
 */
#pragma once

#include "log/Logger.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Keeps the lines of the application log's Generic category in memory, and points the log file at a
// temporary folder so that test runs leave nothing in the user's data folder.
class LogCapture : public ::testing::Environment
{
public:
    struct Line
    {
        spdlog::level::level_enum level;
        std::string text;

        friend bool operator==(const Line& left, const Line& right)
        {
            return left.level == right.level && left.text == right.text;
        }
        friend void PrintTo(const Line& line, std::ostream* out)
        {
            *out << "(" << spdlog::level::to_string_view(line.level).data() << ") " << line.text;
        }
    };

    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        // The folder and application name are set before Logger::get(), so a log file opened there
        // lands in the temporary folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(mFolder.path()));
        QCoreApplication::setApplicationName(QStringLiteral("zq-assets-tests"));
        Logger::get();
        const std::shared_ptr<spdlog::logger> generic = spdlog::get("Generic");
        // spdlog::get gives null for an unregistered name, so this must hold before the sink is
        // added.
        ASSERT_TRUE(generic) << "the log has no Generic logger";
        generic->sinks().push_back(sink());
    }

    static void clear() { sink()->take(); }
    // The captured lines since the last call, oldest first.
    static std::vector<Line> take() { return sink()->take(); }

private:
    class Sink : public spdlog::sinks::base_sink<std::mutex>
    {
    public:
        std::vector<Line> take()
        {
            // base_sink holds this same mutex while calling sink_it_, so taking lines cannot
            // collide with a thread that is logging.
            std::lock_guard<std::mutex> lock(mutex_);
            return std::exchange(mLines, {});
        }

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override
        {
            // The payload is a view valid only during the call, so its text is copied. It is the
            // bare message, without the pattern's time or level.
            mLines.push_back({message.level, std::string(message.payload.data(), message.payload.size())});
        }
        void flush_() override {}

    private:
        std::vector<Line> mLines;
    };

    static std::shared_ptr<Sink> sink()
    {
        static const auto instance = std::make_shared<Sink>();
        return instance;
    }

    // QTemporaryDir deletes the folder when destroyed, so this object must outlive the logging
    // into it.
    QTemporaryDir mFolder;
};
