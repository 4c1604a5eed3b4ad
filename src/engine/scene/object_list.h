#pragma once

#include <iterator>
#include <memory>

#include "engine/base/list.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

/// A registry of scene objects, oldest first. A walk sees the entries as they were when it began, so a hit may
/// change the list that is being walked; and one list can be lent, so that two holders see the same entries.
/// An entry whose object was removed stays, and reads as empty.
class ObjectList {
    using Entries = List<Ref<SceneObject>>;

public:
    class Walk {
    public:
        explicit Walk(std::shared_ptr<const Entries> entries) : entries_(std::move(entries)) {}
        Ref<SceneObject> operator*() const { return (*entries_)[index_]; }
        void operator++() { ++index_; }
        bool operator==(std::default_sentinel_t) const { return index_ >= entries_->count(); }

    private:
        std::shared_ptr<const Entries> entries_;
        int index_ = 0;
    };

    ObjectList() = default;
    /// Copies are independent; see `share`.
    ObjectList(const ObjectList& other) { *shared_ = *other.shared_; }
    ObjectList& operator=(const ObjectList& other) {
        *shared_ = *other.shared_;
        return *this;
    }

    /// From now on this is another name for `other`.
    void share(const ObjectList& other) { shared_ = other.shared_; }

    Walk begin() const { return Walk(*shared_); }
    std::default_sentinel_t end() const { return {}; }
    const Entries& entries() const { return **shared_; }
    Ref<SceneObject> operator[](int index) const { return entries()[index]; }
    int count() const { return entries().count(); }
    bool empty() const { return entries().empty(); }
    bool contains(Ref<SceneObject> object) const { return entries().contains(object); }

    void add(Ref<SceneObject> object) { edit().push_back(object); }
    void addOnce(Ref<SceneObject> object) {
        if (!contains(object)) add(object);
    }
    void remove(Ref<SceneObject> object) { edit().remove(object); }
    void removeAt(int index) { edit().removeAt(index); }
    void clear() { edit().clear(); }

    /// The entries for changing in place. Walks under way keep the old ones.
    Entries& edit() {
        if (shared_->use_count() > 1) *shared_ = std::make_shared<Entries>(entries());
        return **shared_;
    }

private:
    std::shared_ptr<std::shared_ptr<Entries>> shared_ =
        std::make_shared<std::shared_ptr<Entries>>(std::make_shared<Entries>());
};

}  // namespace engine
