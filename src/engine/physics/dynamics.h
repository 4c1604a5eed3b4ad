#pragma once

#include "engine/physics/body.h"
#include "engine/physics/contact_solver.h"

namespace engine {

/// The physics step. Scene objects are the one truth: each step reads the bodies' places from them and writes them
/// back.
class Dynamics {
public:
    /// Moves the bodies by 1/60 s, then makes the trigger and contact calls.
    void step();

private:
    static void updateTouches();
    static void noticeChanges(Body& body);
    /// Whether the body has to be simulated in this step.
    static bool stirs(Body& body);
    static void accelerate(Body& body);
    static void advance(Motion& motion);
    static void place(const Motion& motion);

    ContactSolver solver_;
    std::vector<Motion> motions_;
};

}  // namespace engine
