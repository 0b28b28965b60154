#pragma once

#include <spdlog/common.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Records what the application log writes, in every category, from construction to destruction. One
// capture at a time.
class LogCapture
{
public:
    struct Line
    {
        spdlog::level::level_enum level;
        std::string text;
        std::string logger;

        friend bool operator==(const Line& left, const Line& right)
        {
            return left.level == right.level && left.text == right.text && left.logger == right.logger;
        }
        friend void PrintTo(const Line& line, std::ostream* out) { *out << formatted(line); }
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written since the last take (or since construction), oldest first.
    std::vector<Line> take();

    // Every line captured so far as the log file shows it, without the time stamp:
    // "[logger] [level] text", one per line.
    std::string text() const;
    // How many captured lines, in that form, contain the fragment.
    int linesContaining(const std::string& fragment) const;

    static std::string formatted(const Line& line);

private:
    class Sink;
    std::shared_ptr<Sink> mSink;
    std::size_t mTaken = 0;
};
