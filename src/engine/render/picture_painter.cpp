/*
 * Paints the views of cameras into multisampled buffers in the worker's context, and copies them
 * to textures in the caller's. Contexts share renderbuffers but not framebuffers, so each camera
 * has a `Target` on this side and an `Easel` on the other. `fit` must come before `start`;
 * `finish` then takes the pictures wanted at once, and the rest are taken by the next `start`.
 * Only the worker's tasks touch `easels_` and `painter_`.
 */
#include "engine/render/picture_painter.h"

#include <algorithm>

#include "engine/render/gl_worker.h"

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
    // This framebuffer only gives its colours to `fill`, so it needs no depth; the easel's has
    // both.
    glBindFramebuffer(GL_FRAMEBUFFER, smoothed);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glBindFramebuffer(GL_FRAMEBUFFER, filled);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

void PicturePainter::Target::fill() const {
    const glm::ivec2 size = texture.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothed);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, filled);
    // Blitting from a multisampled buffer averages its samples, and OpenGL ES demands equal
    // rectangles on both sides for that.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

PicturePainter::Easel::Easel(GLuint color, GLuint depth, glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

PicturePainter::PicturePainter(GlWorker& worker) : worker_(worker) {
    worker_.post([this] { painter_ = std::make_unique<ScenePainter>(); });
    worker_.wait();
}

PicturePainter::~PicturePainter() {
    // What was made in its context is ended there, before the buffers that it draws into.
    worker_.post([this] {
        easels_.clear();
        painter_.reset();
    });
    wait();
}

bool PicturePainter::fit(const Camera& camera, glm::ivec2 size) {
    const auto found = targets_.find(&camera);
    if (found != targets_.end() && found->second.texture.size() == size) return false;
    // `try_emplace` would keep an entry of the old size, here and among the easels.
    forget(&camera);
    const Target& target = targets_.try_emplace(&camera, size).first->second;
    // The buffers' names are copied as numbers, so the task never reads `targets_` from the other
    // thread.
    worker_.post([this, &camera, color = GLuint{target.color}, depth = GLuint{target.depth}, size] {
        easels_.try_emplace(&camera, color, depth, size);
    });
    return true;
}

const gl::Texture& PicturePainter::texture(const Camera& camera) const {
    return targets_.at(&camera).texture;
}

void PicturePainter::forget(const Camera* camera) {
    if (!targets_.contains(camera)) return;
    worker_.post([this, camera] { easels_.erase(camera); });
    // The easel's framebuffer must be gone before the buffers attached to it are, and a task may
    // still be drawing into them.
    wait();
    targets_.erase(camera);
}

void PicturePainter::start(std::vector<Order> orders) {
    // The last pictures have to be copied out before their buffers are drawn over, and this
    // happens even when there are no new orders.
    fillDrawn();
    if (orders.empty()) return;
    for (const Order& order : orders) targets_.at(order.camera).drawn = true;
    // The drawing context may draw into the buffers again only once the fills from them are done.
    GLsync read = worker_.fence();
    // `std::function` needs a task that can be copied; the pointer spares copying the orders with
    // it.
    auto drawing = std::make_shared<std::vector<Order>>(std::move(orders));
    atOnce_.clear();
    for (const Order& order : *drawing) {
        if (order.atOnce) atOnce_.push_back(order.camera);
    }
    worker_.post([this, read, drawing]() mutable {
        GlWorker::await(read);
        for (Order& order : *drawing) {
            const Easel& easel = easels_.at(order.camera);
            painter_->paint(order.sight, [&] {
                glBindFramebuffer(GL_FRAMEBUFFER, easel.frame);
                glViewport(0, 0, easel.size.x, easel.size.y);
            });
        }
        // Set on the worker's thread without a lock, so it may be read only after
        // `worker_.wait()`.
        drawn_ = worker_.fence();
    });
}

void PicturePainter::finish() {
    if (atOnce_.empty()) return;
    // The orders were posted as one task, so a single picture wanted at once waits for all of
    // them.
    wait();
    for (const Camera* camera : std::exchange(atOnce_, {})) {
        Target& target = targets_.at(camera);
        target.fill();
        // Otherwise the next `start` would copy the same picture again.
        target.drawn = false;
    }
}

void PicturePainter::fillDrawn() {
    const auto drawn = [](const auto& entry) { return entry.second.drawn; };
    // Spares the wait when `finish` has already taken every picture.
    if (std::ranges::none_of(targets_, drawn)) return;
    wait();
    for (auto& [camera, target] : targets_) {
        if (std::exchange(target.drawn, false)) target.fill();
    }
}

void PicturePainter::wait() {
    // The task must have run before `drawn_` holds its fence; only then can the wait for the GPU
    // follow. That wait clears the fence, so calling this again does no harm.
    worker_.wait();
    GlWorker::await(drawn_);
}

}  // namespace engine
