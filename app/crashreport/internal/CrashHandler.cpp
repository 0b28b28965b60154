#include "crashreport/internal/CrashHandler.h"

#include "crashreport/CrashReport.h"
#include "crashreport/internal/AttachmentCopy.h"
#include "crashreport/internal/SignalSafeWriter.h"
#include "crashreport/internal/Timestamp.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <mutex>

namespace crashreport::internal {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr std::size_t kFatalSignalCount = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);
constexpr int kMaxFrames = 64;
constexpr std::size_t kMaxSymbolLine = 1024;

struct HandlerState
{
    CrashContext contexts[2];
    std::atomic<int> active{-1};
    // Set by the first crashing thread; from then on nothing touches the contexts.
    std::atomic<bool> crashing{false};
    std::atomic<bool> reportDone{false};
    struct sigaction previous[kFatalSignalCount] = {};
    bool installed = false;
    int symbolPipe[2] = {-1, -1};
};

// Created once and never destroyed: a crash during static destruction still finds it.
HandlerState* gState = nullptr;
std::mutex gInstallMutex;

void writeSymbol(SignalSafeWriter& out, void* frame, int const (&pipe)[2])
{
    if (pipe[0] < 0) {
        out.write("null");
        return;
    }
    backtrace_symbols_fd(&frame, 1, pipe[1]);
    char line[kMaxSymbolLine];
    std::size_t length = 0;
    bool endOfLine = false;
    while (!endOfLine) {
        char chunk[256];
        ssize_t const count = read(pipe[0], chunk, sizeof(chunk));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        for (ssize_t i = 0; i < count; ++i) {
            if (chunk[i] == '\n') {
                endOfLine = true; // the rest of the pipe is empty: one frame per call
            } else if (!endOfLine && length < sizeof(line)) {
                line[length++] = chunk[i];
            }
        }
    }
    out.writeJsonString(line, length);
}

// The log as it stands at the crash, before the report that refers to it: a later start rotates the files.
void copyAttachments(CrashContext const& context)
{
    if (context.attachmentSources.empty() || mkdir(context.attachmentsFolder.c_str(), 0700) != 0) {
        return;
    }
    std::size_t const count = std::min(context.attachmentSources.size(), context.attachmentTargets.size());
    for (std::size_t i = 0; i < count; ++i) {
        copyFileTail(context.attachmentSources[i].c_str(), context.attachmentTargets[i].c_str(),
                     kMaxAttachmentBytes);
    }
}

void writeCrashReport(CrashContext const& context, int signalNumber, siginfo_t const* info)
{
    copyAttachments(context);
    int const fd =
        open(context.reportPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return;
    }
    std::int64_t const now = nowMs();
    char timestamp[kTimestampLength + 1];
    formatUtcTimestamp(now, timestamp);

    void* frames[kMaxFrames];
    int const frameCount = backtrace(frames, kMaxFrames);
    {
        SignalSafeWriter out(fd);
        // The scope is a JSON object: reopen it by leaving out its closing brace.
        if (context.scope.size() >= 2) {
            out.write(context.scope.data(), context.scope.size() - 1);
            out.write(",");
        } else {
            out.write("{");
        }
        out.write("\"type\":\"crash\",\"level\":\"fatal\",\"event_id\":");
        out.writeJsonString(context.eventId.data(), context.eventId.size());
        out.write(",\"timestamp\":\"");
        out.write(timestamp, kTimestampLength);
        out.write("\",\"signal\":{\"number\":");
        out.writeSigned(signalNumber);
        out.write(",\"name\":\"");
        out.write(signalName(signalNumber));
        out.write("\"");
        if (info != nullptr) {
            out.write(",\"code\":");
            out.writeSigned(info->si_code);
            out.write(",\"address\":\"");
            out.writeHex(reinterpret_cast<std::uintptr_t>(info->si_addr));
            out.write("\"");
        }
        out.write("},\"backtrace\":[");
        for (int i = 0; i < frameCount; ++i) {
            out.write(i == 0 ? "{\"address\":\"" : ",{\"address\":\"");
            out.writeHex(reinterpret_cast<std::uintptr_t>(frames[i]));
            out.write("\",\"symbol\":");
            writeSymbol(out, frames[i], gState->symbolPipe);
            out.write("}");
        }
        out.write("]}\n");
    }
    fsync(fd);
    ::close(fd);

    if (context.sessionPath.empty()) {
        return;
    }
    int const sessionFd = open(context.sessionPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    if (sessionFd < 0) {
        return;
    }
    {
        SignalSafeWriter out(sessionFd);
        out.write(context.sessionHead.data(), context.sessionHead.size());
        out.write("\"status\":\"crashed\",\"timestamp\":\"");
        out.write(timestamp, kTimestampLength);
        out.write("\",\"duration_ms\":");
        out.writeSigned(std::max<std::int64_t>(0, now - context.sessionStartedMs));
        out.write("}\n");
    }
    fsync(sessionFd);
    ::close(sessionFd);
}

void restorePreviousAction(int signalNumber)
{
    for (std::size_t i = 0; i < kFatalSignalCount; ++i) {
        if (kFatalSignals[i] == signalNumber) {
            sigaction(signalNumber, &gState->previous[i], nullptr);
            return;
        }
    }
}

void onFatalSignal(int signalNumber, siginfo_t* info, void*)
{
    int const savedErrno = errno;
    HandlerState& state = *gState;
    if (state.crashing.exchange(true)) {
        // Another thread is writing the report; give it time before the process goes down.
        for (int i = 0; i < 300 && !state.reportDone.load(); ++i) {
            timespec pause{0, 10'000'000};
            nanosleep(&pause, nullptr);
        }
    } else {
        int const slot = state.active.load();
        if (slot >= 0) {
            writeCrashReport(state.contexts[slot], signalNumber, info);
        }
        state.reportDone.store(true);
    }
    // The signal stays blocked while this handler runs: raised again, it reaches the previous action (the
    // default one ends the process) as soon as the handler returns. A fault that is not raised again simply
    // repeats when the instruction runs again.
    restorePreviousAction(signalNumber);
    raise(signalNumber);
    errno = savedErrno;
}

void prepareAlternateStack()
{
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) {
        return; // someone (a sanitizer, the application) already gave this thread one
    }
    std::size_t const size = std::max<std::size_t>(65536, static_cast<std::size_t>(SIGSTKSZ));
    stack_t stack{};
    stack.ss_sp = new char[size]; // kept for the life of the thread that crashes on it
    stack.ss_size = size;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);
}

} // namespace

char const* signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    case SIGTRAP:
        return "SIGTRAP";
    default:
        return "unknown";
    }
}

bool installCrashHandler()
{
    std::lock_guard<std::mutex> lock(gInstallMutex);
    if (gState == nullptr) {
        gState = new HandlerState;
        // Nonblocking both ways: a symbol line that does not fit is cut rather than hanging the handler.
        if (pipe2(gState->symbolPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            gState->symbolPipe[0] = -1;
            gState->symbolPipe[1] = -1;
        }
        // The first backtrace() loads the unwinder, which allocates: do it here, not in the handler.
        void* frame = nullptr;
        backtrace(&frame, 1);
    }
    if (gState->installed) {
        return true;
    }
    prepareAlternateStack();

    struct sigaction action = {};
    action.sa_sigaction = &onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignalCount; ++i) {
        if (sigaction(kFatalSignals[i], &action, &gState->previous[i]) != 0) {
            for (std::size_t j = 0; j < i; ++j) {
                sigaction(kFatalSignals[j], &gState->previous[j], nullptr);
            }
            return false;
        }
    }
    gState->installed = true;
    return true;
}

void uninstallCrashHandler()
{
    std::lock_guard<std::mutex> lock(gInstallMutex);
    if (gState == nullptr || !gState->installed) {
        return;
    }
    for (std::size_t i = 0; i < kFatalSignalCount; ++i) {
        sigaction(kFatalSignals[i], &gState->previous[i], nullptr);
    }
    gState->installed = false;
}

void publishCrashContext(CrashContext const& context)
{
    if (gState == nullptr || gState->crashing.load()) {
        return;
    }
    // Only the buffer the handler cannot be reading is written: it reads the active one, and a handler that
    // starts after this check has already stopped every later publication.
    int const next = gState->active.load() == 0 ? 1 : 0;
    gState->contexts[next] = context;
    gState->active.store(next);
}

void clearCrashContext()
{
    if (gState != nullptr) {
        gState->active.store(-1);
    }
}

} // namespace crashreport::internal
