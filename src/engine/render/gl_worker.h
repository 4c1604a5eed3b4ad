#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/gl.h"

namespace engine {

class SharedContext;

/// A thread that draws in a second context, which shares the objects of the main one, so that a software renderer
/// works out two sets of triangles at once. Without a context it runs what it is given at once, in the current one.
///
/// Objects made by its tasks that hold others, such as framebuffers, belong to its context and must be ended there.
class GlWorker {
public:
    explicit GlWorker(std::unique_ptr<SharedContext> context);
    ~GlWorker();
    GlWorker(const GlWorker&) = delete;
    GlWorker& operator=(const GlWorker&) = delete;

    /// Whether its tasks run on a thread of their own.
    bool isApart() const { return thread_.joinable(); }
    /// Runs the task where it draws.
    void post(std::function<void()> task);
    /// Waits until all that was posted has run, and throws what one of those tasks threw.
    void wait();

    /// Where it is apart, a fence after what the current context has handed over, which it flushes; else null.
    GLsync fence() const;
    /// Waits until the fence has passed, and ends it.
    static void await(GLsync& fence);

private:
    void work();
    /// Ends the thread once its tasks are done.
    void stop();

    std::unique_ptr<SharedContext> context_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    std::exception_ptr failure_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace engine
