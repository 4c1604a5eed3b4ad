/*
 * Runs posted tasks in order on one thread with its own context, or straight away on the caller's
 * when there is no such thread. One mutex guards the queue, the flags and the stored failure, and
 * one condition variable wakes both the worker and whoever waits for it.
 */
#include "engine/render/gl_worker.h"

#include "engine/render/gl_window.h"

namespace engine {

GlWorker::GlWorker(std::unique_ptr<SharedContext> context) : context_(std::move(context)) {
    if (!context_) return;
    thread_ = std::thread([this] { work(); });
    bool started = false;
    post([&] { started = context_->makeCurrent(); });
    wait();
    // Once `stop` has joined the thread, `isApart` is false, so later tasks run on the caller's
    // thread.
    if (!started) {
        stop();
        context_.reset();
    }
}

GlWorker::~GlWorker() {
    if (!isApart()) return;
    post([this] { context_->release(); });
    stop();
}

void GlWorker::stop() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void GlWorker::post(std::function<void()> task) {
    if (!isApart()) return task();
    {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    changed_.notify_all();
}

void GlWorker::wait() {
    if (!isApart()) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

GLsync GlWorker::fence() const {
    if (!isApart()) return nullptr;
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // A fence that is never flushed may not reach the GPU, and a wait for it in the other context
    // might not end.
    glFlush();
    return fence;
}

void GlWorker::await(GLsync& fence) {
    if (!fence) return;
    glClientWaitSync(fence, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(std::exchange(fence, nullptr));
}

void GlWorker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
        // The queue is looked at before leaving, so tasks posted before `stop` still run.
        if (tasks_.empty()) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Others can post while the task runs; `busy_` keeps `wait` from returning although the
        // queue may be empty.
        lock.unlock();
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            failure = std::current_exception();  // `wait` throws it where it was asked for.
        }
        lock.lock();
        if (failure && !failure_) failure_ = failure;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
