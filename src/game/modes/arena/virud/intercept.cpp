#include "game/modes/arena/virud/intercept.h"

Vec3 interceptPoint(Vec3 from, float speed, Vec3 target, Vec3 targetVelocity) {
    // They meet at the time t for which |gap + targetVelocity t| = speed t, that is a t² + 2 b t + c = 0.
    const Vec3 gap = target - from;
    const float a = squaredLength(targetVelocity) - speed * speed;
    const float b = dot(gap, targetVelocity);
    const float c = squaredLength(gap);
    const float discriminant = b * b - a * c;
    if (discriminant < 0) return target;

    // This form gives the earliest positive root, and also holds when both are equally fast (a = 0).
    const float divisor = std::sqrt(discriminant) - b;
    return divisor > 0 ? target + targetVelocity * (c / divisor) : target;
}
