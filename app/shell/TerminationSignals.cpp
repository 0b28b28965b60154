#include "shell/TerminationSignals.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

int gPipe[2] = {-1, -1};
struct sigaction gPrevious[2] = {};
// Signals received since the handlers were installed; only the handler changes it.
volatile sig_atomic_t gReceived = 0;

void onSignal(int signalNumber)
{
    // A second Ctrl+C means the orderly end is stuck (a hung shutdown, a blocked write): the signal takes
    // its default course, as if the editor had never handled it. It is blocked while this handler runs, so
    // it is delivered the moment the handler returns. Nothing is written: the output may be what is stuck.
    // A SIGTERM after the first signal is the same request once more: timeout(1) and service managers send
    // it to the process and then to its process group, a moment apart.
    if (gReceived > 0) {
        if (signalNumber != SIGINT) {
            return;
        }
        struct sigaction fallback = {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(signalNumber, &fallback, nullptr);
        raise(signalNumber);
        return;
    }
    gReceived = 1;
    int const savedErrno = errno;
    unsigned char const byte = static_cast<unsigned char>(signalNumber);
    // A full pipe means a signal is already waiting to be handled: this one may go.
    [[maybe_unused]] ssize_t const written = write(gPipe[1], &byte, 1);
    errno = savedErrno;
}

char const* nameOf(int signalNumber)
{
    return signalNumber == SIGINT ? "SIGINT" : signalNumber == SIGTERM ? "SIGTERM" : "a signal";
}

void logGeneric(spdlog::level::level_enum level, std::string const& text)
{
    Logger::get().write(LogCategory::Generic, level, text);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (gPipe[0] >= 0) {
        logGeneric(spdlog::level::warn, "Termination signals are already handled");
        return;
    }
    if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        logGeneric(spdlog::level::warn,
                   std::string("Termination signals cannot be handled: ") + std::strerror(errno));
        gPipe[0] = gPipe[1] = -1;
        return;
    }
    mOwnsPipe = true;
    gReceived = 0;
    mNotifier = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    connect(mNotifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

    struct sigaction action = {};
    action.sa_handler = &onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < 2; ++i) {
        if (sigaction(kSignals[i], &action, &gPrevious[i]) != 0) {
            logGeneric(spdlog::level::warn,
                       std::string("Termination signals cannot be handled: ") + std::strerror(errno));
            for (std::size_t j = 0; j < i; ++j) {
                sigaction(kSignals[j], &gPrevious[j], nullptr);
            }
            return;
        }
    }
    mActive = true;
}

TerminationSignals::~TerminationSignals()
{
    if (mActive) {
        for (std::size_t i = 0; i < 2; ++i) {
            sigaction(kSignals[i], &gPrevious[i], nullptr);
        }
    }
    mNotifier.reset();
    if (mOwnsPipe) {
        ::close(gPipe[0]);
        ::close(gPipe[1]);
        gPipe[0] = gPipe[1] = -1;
    }
}

void TerminationSignals::onReadable()
{
    unsigned char byte = 0;
    int signalNumber = 0;
    while (read(gPipe[0], &byte, 1) == 1) {
        signalNumber = byte;
    }
    if (signalNumber == 0 || mQuitting) {
        return;
    }
    mQuitting = true;
    logGeneric(spdlog::level::info, std::string("Received ") + nameOf(signalNumber) + ", shutting down");
    emit terminationRequested(signalNumber);
    QCoreApplication::quit();
}
