#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/render_target.h"
#include "engine/render/world/scene_painter.h"

namespace engine {

class Camera;
class SharedContext;

/// Draws cameras' pictures, with smooth edges, into textures that the canvases show. Given a context of its own it
/// draws on a thread of its own, so that a software renderer works out their triangles while the main thread hands
/// over the world's. Without one it draws at once, in the current context.
class PicturePainter {
public:
    explicit PicturePainter(std::unique_ptr<SharedContext> context);
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    /// Makes the camera's texture anew where it is not of that size, and then returns true: it holds no picture yet.
    bool fit(const Camera& camera, glm::ivec2 size);
    /// It holds the picture last drawn into it, and lasts until `forget`, which takes a camera that may be gone.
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

    /// Starts drawing, and nothing may draw from the textures until `finish`.
    void start(std::vector<Order> orders);
    /// Waits until the textures hold what they will show.
    void finish();

private:
    struct Target {
        explicit Target(glm::ivec2 size) : target(size, true) {}
        RenderTarget target;
        bool drawn = false;  ///< It holds a picture that its texture does not have yet.
    };

    const RenderTarget& draw(Order& order);
    /// Runs the task where the pictures are drawn.
    void post(std::function<void()> task);
    void work();
    /// Ends the thread once its tasks are done.
    void stop();

    std::unique_ptr<SharedContext> context_;
    std::unique_ptr<ScenePainter> painter_;
    std::map<const Camera*, Target> targets_;
    std::vector<Order> orders_;
    GLsync filled_ = nullptr;  ///< Passed once the textures that show are filled.

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    std::exception_ptr failure_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace engine
