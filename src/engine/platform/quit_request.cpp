#include "engine/platform/quit_request.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> quitSignalled = false;
struct sigaction previousOnInterrupt = {};
struct sigaction previousOnTerminate = {};

void noteQuit(int signal) {
    quitSignalled.store(true, std::memory_order_relaxed);
    const struct sigaction& previous = signal == SIGINT ? previousOnInterrupt : previousOnTerminate;
    if (previous.sa_handler == SIG_IGN) return;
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
    watch.sa_handler = noteQuit;
    sigemptyset(&watch.sa_mask);
    sigaction(SIGINT, &watch, &previousOnInterrupt);
    sigaction(SIGTERM, &watch, &previousOnTerminate);
}

}  // namespace engine
