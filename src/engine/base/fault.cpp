/*
 * Throws the engine's Fault, and words the one for a bad list index.
 */
#include "engine/base/fault.h"

#include <fmt/core.h>

namespace engine {

void fault(const std::string& what) {
    throw Fault(what);
}

void indexFault(long long index, std::size_t size) {
    fault(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace engine
