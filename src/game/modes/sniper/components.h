#pragma once

namespace engine {
class Registry;
}

void registerSniperComponents(engine::Registry& registry);
