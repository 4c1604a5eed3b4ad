/*
 * Smooth pictures are drawn into one framebuffer and read from another; without smoothing, the
 * texture's own framebuffer serves for both. Drawing follows bind, and resolve must come before
 * the texture, copyToWindow or pixels are used, as these look at the single-sampled side. Without
 * smoothing, resolve has nothing to do.
 */
#include "engine/render/render_target.h"

namespace engine {

namespace {

constexpr int kSmoothSamples = 4;  ///< Every OpenGL ES 3 driver has this many.

void attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, bool smooth) : texture_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    if (smooth) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.emplace(Multisampled{}).frame);
        attach(multisampled_->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSmoothSamples);
    }
    // Goes to whichever framebuffer was bound last, with as many samples as its colour has, or
    // that framebuffer would be incomplete.
    attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, smooth ? kSmoothSamples : 0);
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_->frame : frame_);
    glViewport(0, 0, size().x, size().y);
}

void RenderTarget::resolve() const {
    if (multisampled_) copy(multisampled_->frame, frame_);
}

void RenderTarget::copyToWindow() const {
    copy(frame_, 0);
}

std::vector<std::uint8_t> RenderTarget::pixels() const {
    const int rowLength = 4 * size().x;
    std::vector<std::uint8_t> bytes(rowLength * size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glReadPixels(0, 0, size().x, size().y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // OpenGL hands over the bottom row first, so rows swap from both ends inward. Of three rows
    // the middle one stays, as top has then met bottom.
    for (auto top = bytes.begin(), bottom = bytes.end() - rowLength; top < bottom;
         top += rowLength, bottom -= rowLength) {
        std::swap_ranges(top, top + rowLength, bottom);
    }
    return bytes;
}

void RenderTarget::copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
