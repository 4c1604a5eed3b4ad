#include "engine/platform/quit_request.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> quitSignalled = false;
struct sigaction previousOnInterrupt = {};
struct sigaction previousOnTerminate = {};

void noteQuit(int signal, siginfo_t* info, void* context) {
    quitSignalled.store(true, std::memory_order_relaxed);
    const struct sigaction& previous = signal == SIGINT ? previousOnInterrupt : previousOnTerminate;
    if (previous.sa_flags & SA_SIGINFO) return previous.sa_sigaction(signal, info, context);
    if (previous.sa_handler != SIG_DFL) return previous.sa_handler(signal);
    // Nobody else was listening, so the signal ends the process as it would have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

bool quitRequested() {
    return quitSignalled.load(std::memory_order_relaxed);
}

void watchQuitSignals() {
    struct sigaction watch = {};
    watch.sa_sigaction = noteQuit;
    watch.sa_flags = SA_SIGINFO;
    sigemptyset(&watch.sa_mask);
    for (const auto& [signal, previous] : {std::pair{SIGINT, &previousOnInterrupt}, {SIGTERM, &previousOnTerminate}}) {
        sigaction(signal, nullptr, previous);
        // A signal that the process was started to ignore, as one in the background is SIGINT, asks for nothing.
        const bool ignored = !(previous->sa_flags & SA_SIGINFO) && previous->sa_handler == SIG_IGN;
        if (!ignored) sigaction(signal, &watch, nullptr);
    }
}

}  // namespace engine
