/*
 * Keeps the run's services: byType_ finds an instance by its type's index, and byAge_ owns the
 * instances in order of arrival. A replaced instance therefore lives on until the run ends.
 */
#include "engine/base/services.h"

#include "engine/base/fault.h"
#include "engine/base/names.h"

namespace engine {

Services::Services() {
    if (current_) fault("only one game can run at a time");
    current_ = this;
}

Services::~Services() {
    while (!byAge_.empty()) {
        auto [index, instance] = std::move(byAge_.back());
        // The entry leaves the list before its instance ends, so a service adopted during that
        // destructor is simply the next to go.
        byAge_.pop_back();
        instance.reset();
        byType_[index] = nullptr;
    }
    current_ = nullptr;
}

std::size_t Services::nextIndex() {
    static std::size_t count = 0;
    return count++;
}

void Services::adopt(std::size_t index, std::shared_ptr<void> instance) {
    if (index >= byType_.size()) byType_.resize(index + 1);
    byType_[index] = instance.get();
    byAge_.emplace_back(index, std::move(instance));
}

void missingServiceFault(const std::type_info& type) {
    fault("this run has no " + nameOf(type));
}

}  // namespace engine
