/*
 * Registers the component types of rendering with a registry in one call, so the caller need not
 * include their headers.
 */
#include "engine/render/components.h"

#include "engine/content/registry.h"
#include "engine/render/atmosphere.h"
#include "engine/render/figure.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/vehicle_lights.h"

namespace engine {

void registerRenderComponents(Registry& registry) {
    registry.add<Atmosphere, Figure, LineRenderer, ModelRenderer, Trail, VehicleLights>();
}

}  // namespace engine
