#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/world/scene_painter.h"

namespace engine {

class Camera;
class GlWorker;

/// Draws cameras' pictures, with smooth edges, into textures that the canvases show. It draws with the worker, so that
/// a software renderer works out their triangles while the main thread hands over the world's.
///
/// The drawing goes into smoothed buffers that both contexts share. Only the main context fills the textures from
/// them, and only it draws from the textures: the other context touches nothing that the main one draws with.
class PicturePainter {
public:
    explicit PicturePainter(GlWorker& worker);
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    /// Makes the camera's texture anew where it is not of that size, and then returns true: it holds no picture yet.
    bool fit(const Camera& camera, glm::ivec2 size);
    /// It holds the picture last filled into it, and lasts until `forget`, which takes a camera that may be gone.
    /// None of these three may come between `start` and `finish`.
    const gl::Texture& texture(const Camera& camera) const;
    void forget(const Camera* camera);

    /// What a camera sees, to be drawn into its texture. A picture that is not wanted at once is only drawn now, and
    /// fills the texture at the next `start`: until then the texture keeps the one before.
    struct Order {
        const Camera* camera;
        Sight sight;
        bool atOnce;
    };

    /// Fills the textures from what was drawn before, and starts drawing the orders.
    void start(std::vector<Order> orders);
    /// Fills the textures of the pictures wanted at once, once they are drawn.
    void finish();

private:
    /// Made and ended in the main context.
    struct Target {
        explicit Target(glm::ivec2 size);
        void fill() const;

        gl::Texture texture;
        gl::Name color{glGenRenderbuffers, glDeleteRenderbuffers};
        gl::Name depth{glGenRenderbuffers, glDeleteRenderbuffers};
        gl::Name smoothed{glGenFramebuffers, glDeleteFramebuffers};  ///< Reads `color`.
        gl::Name filled{glGenFramebuffers, glDeleteFramebuffers};    ///< Writes `texture`.
        bool drawn = false;  ///< Its buffers hold a picture that its texture does not have yet.
    };
    /// The drawing context's framebuffer on a target's buffers, made and ended there.
    struct Easel {
        Easel(GLuint color, GLuint depth, glm::ivec2 size);
        gl::Name frame{glGenFramebuffers, glDeleteFramebuffers};
        glm::ivec2 size;
    };

    /// Fills the textures of all that was drawn, once it is.
    void fillDrawn();
    /// Waits until all that was handed over is drawn.
    void wait();

    GlWorker& worker_;
    std::map<const Camera*, Target> targets_;
    std::vector<const Camera*> atOnce_;

    // Only the drawing context uses these.
    std::unique_ptr<ScenePainter> painter_;
    std::map<const Camera*, Easel> easels_;
    GLsync drawn_ = nullptr;  ///< Passed once the orders are drawn.
};

}  // namespace engine
