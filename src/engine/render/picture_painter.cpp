#include "engine/render/picture_painter.h"

#include <algorithm>

#include "engine/render/gl_window.h"

namespace engine {

PicturePainter::PicturePainter(std::unique_ptr<SharedContext> context) : context_(std::move(context)) {
    if (context_) {
        thread_ = std::thread([this] { work(); });
        bool started = false;
        post([&] {
            started = context_->makeCurrent();
            if (started) painter_ = std::make_unique<ScenePainter>();
        });
        try {
            finish();
        } catch (...) {
            stop();
            throw;
        }
        if (!started) {
            stop();
            context_.reset();
        }
    }
    if (!painter_) painter_ = std::make_unique<ScenePainter>();
}

PicturePainter::~PicturePainter() {
    if (!thread_.joinable()) return;
    // What was made in its context is ended there.
    post([this] {
        targets_.clear();
        painter_.reset();
        context_->release();
    });
    stop();
}

void PicturePainter::stop() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool PicturePainter::fit(const Camera& camera, glm::ivec2 size) {
    const auto found = targets_.find(&camera);
    if (found != targets_.end() && found->second.target.size() == size) return false;
    post([this, &camera, size] {
        targets_.erase(&camera);
        targets_.try_emplace(&camera, size);
    });
    finish();
    return true;
}

const gl::Texture& PicturePainter::texture(const Camera& camera) const {
    return targets_.at(&camera).target.texture();
}

void PicturePainter::forget(const Camera* camera) {
    post([this, camera] { targets_.erase(camera); });
    finish();
}

void PicturePainter::start(std::vector<Order> orders) {
    const auto drawn = [](const auto& entry) { return entry.second.drawn; };
    if (orders.empty() && std::ranges::none_of(targets_, drawn)) return;
    orders_ = std::move(orders);
    // Filling a texture from a smoothed drawing waits until all that was handed over before is drawn, so those drawn
    // in the last frame are filled first, and those wanted at once next. The other context may draw from the textures
    // only once they are filled; what is drawn after that is for the next frame.
    const bool elsewhere = thread_.joinable();
    post([this, elsewhere] {
        for (auto& [camera, target] : targets_) {
            if (std::exchange(target.drawn, false)) target.target.resolve();
        }
        for (Order& order : orders_) {
            if (order.atOnce) draw(order).resolve();
        }
        if (elsewhere) {
            filled_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
        }
        for (Order& order : orders_) {
            if (order.atOnce) continue;
            draw(order);
            targets_.at(order.camera).drawn = true;
        }
        glFlush();
    });
}

const RenderTarget& PicturePainter::draw(Order& order) {
    const RenderTarget& target = targets_.at(order.camera).target;
    painter_->paint(order.sight, [&] { target.bind(); });
    return target;
}

void PicturePainter::finish() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    if (filled_) {
        glClientWaitSync(filled_, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(filled_, nullptr));
    }
}

void PicturePainter::post(std::function<void()> task) {
    if (!thread_.joinable()) return task();
    {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    changed_.notify_all();
}

void PicturePainter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            task();
        } catch (...) {
            failure_ = std::current_exception();  // `finish` throws it where it was asked for.
        }
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
