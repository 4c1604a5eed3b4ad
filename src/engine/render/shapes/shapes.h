#pragma once

#include <vector>

#include "engine/math/vector.h"

/// The faces of the shapes that models are made of, each centred on the origin.
namespace engine::shapes {

using Face = std::vector<Vec3>;  ///< Convex, and clockwise from outside.
using Faces = std::vector<Face>;

Faces box(const Vec3& size, float bevel);
Faces wedge(const Vec3& size);
Faces cylinder(const Vec3& size, int sides);
Faces cone(const Vec3& size, int sides);
Faces sphere(const Vec3& size, int sides);
Faces dome(const Vec3& size, int sides);
Faces capsule(const Vec3& size, int sides);

Faces quad(const Vec2& size);
Faces tile(const Vec2& size);
Faces disc(const Vec2& size, int sides);
Faces ring(const Vec2& size, int sides, float hole);

/// Outward and of length 1; zero for a face without area.
Vec3 normalOf(const Face& face);

}  // namespace engine::shapes
