#include "engine/render/picture_painter.h"

#include <algorithm>

#include "engine/render/gl_window.h"

namespace engine {

namespace {

constexpr int kSmoothSamples = 4;  ///< Every OpenGL ES 3 driver has this many.

void store(GLuint buffer, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSmoothSamples, format, size.x, size.y);
}

}  // namespace

PicturePainter::Target::Target(glm::ivec2 size) : texture(size) {
    store(color, GL_RGBA8, size);
    store(depth, GL_DEPTH_COMPONENT24, size);
    glBindFramebuffer(GL_FRAMEBUFFER, smoothed);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glBindFramebuffer(GL_FRAMEBUFFER, filled);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

void PicturePainter::Target::fill() const {
    const glm::ivec2 size = texture.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothed);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, filled);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

PicturePainter::Easel::Easel(GLuint color, GLuint depth, glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

PicturePainter::PicturePainter(std::unique_ptr<SharedContext> context) : context_(std::move(context)) {
    if (context_) {
        thread_ = std::thread([this] { work(); });
        bool started = false;
        post([&] {
            started = context_->makeCurrent();
            if (started) painter_ = std::make_unique<ScenePainter>();
        });
        try {
            wait();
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
    // What was made in its context is ended there, before the buffers that it draws into.
    post([this] {
        easels_.clear();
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
    if (found != targets_.end() && found->second.texture.size() == size) return false;
    forget(&camera);
    const Target& target = targets_.try_emplace(&camera, size).first->second;
    post([this, &camera, color = GLuint{target.color}, depth = GLuint{target.depth}, size] {
        easels_.try_emplace(&camera, color, depth, size);
    });
    return true;
}

const gl::Texture& PicturePainter::texture(const Camera& camera) const {
    return targets_.at(&camera).texture;
}

void PicturePainter::forget(const Camera* camera) {
    if (!targets_.contains(camera)) return;
    post([this, camera] { easels_.erase(camera); });
    wait();
    targets_.erase(camera);
}

void PicturePainter::start(std::vector<Order> orders) {
    fillDrawn();
    if (orders.empty()) return;
    for (const Order& order : orders) targets_.at(order.camera).drawn = true;
    // The drawing context may draw into the buffers again only once the fills from them are done.
    GLsync read = nullptr;
    if (thread_.joinable()) {
        read = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    }
    auto drawing = std::make_shared<std::vector<Order>>(std::move(orders));
    atOnce_.clear();
    for (const Order& order : *drawing) {
        if (order.atOnce) atOnce_.push_back(order.camera);
    }
    post([this, read, drawing] {
        if (read) {
            glClientWaitSync(read, 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(read);
        }
        for (Order& order : *drawing) {
            const Easel& easel = easels_.at(order.camera);
            painter_->paint(order.sight, [&] {
                glBindFramebuffer(GL_FRAMEBUFFER, easel.frame);
                glViewport(0, 0, easel.size.x, easel.size.y);
            });
        }
        if (thread_.joinable()) {
            drawn_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
        }
    });
}

void PicturePainter::finish() {
    if (atOnce_.empty()) return;
    wait();
    for (const Camera* camera : std::exchange(atOnce_, {})) {
        Target& target = targets_.at(camera);
        target.fill();
        target.drawn = false;
    }
}

void PicturePainter::fillDrawn() {
    const auto drawn = [](const auto& entry) { return entry.second.drawn; };
    if (std::ranges::none_of(targets_, drawn)) return;
    wait();
    for (auto& [camera, target] : targets_) {
        if (std::exchange(target.drawn, false)) target.fill();
    }
}

void PicturePainter::wait() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    if (drawn_) {
        glClientWaitSync(drawn_, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(drawn_, nullptr));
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
            failure_ = std::current_exception();  // `wait` throws it where it was asked for.
        }
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
