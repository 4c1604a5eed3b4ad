/*
 * Gives each entity a slot and a generation, by which a Ref tells a living target from a removed
 * one.
 */
#include "engine/scene/ref.h"

#include "engine/base/fault.h"
#include "engine/base/names.h"

namespace engine {

Slots::Slots() {
    if (current_) fault("only one game can run at a time");
    current_ = this;
}

Slots::~Slots() {
    current_ = nullptr;
}

Entity::Entity() {
    Slots& table = *Slots::current_;
    if (table.free_.empty()) {
        index_ = static_cast<std::uint32_t>(table.slots_.size());
        table.slots_.emplace_back();
    } else {
        index_ = table.free_.back();
        table.free_.pop_back();
    }
    table.slots_[index_].entity = this;
    generation_ = table.slots_[index_].generation;
}

Entity::~Entity() {
    Slots& table = *Slots::current_;
    // If this was slot 7 at generation 2, the slot now holds 3, so an old Ref reads as empty even
    // after a new entity takes slot 7.
    table.slots_[index_] = {nullptr, generation_ + 1};
    table.free_.push_back(index_);
}

void emptyRefFault(const std::type_info& type) {
    fault("used an empty reference to a " + nameOf(type));
}

}  // namespace engine
