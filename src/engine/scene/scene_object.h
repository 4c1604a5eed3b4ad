#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/value.h"

namespace engine {

template <class T>
const TypeInfo& typeOf();

/// A named place in the scene's tree that carries components. Templates are scene objects outside the scene.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer);
    std::string path() const;
    std::string label() const override { return path(); }
    /// Counts up in order of creation: the key for any order that has to repeat from run to run.
    std::uint64_t serial() const { return serial_; }

    // Activity

    /// Its own switch. It is active when it and all above it are shown, and it is in the scene.
    bool shown() const { return shown_; }
    bool active() const { return active_; }
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    /// Counts deactivations, so that what ends with one can tell that it happened.
    std::uint32_t deactivations() const { return deactivations_; }

    /// At the end of the frame, with everything below it.
    void remove();
    void removeAfter(float seconds);
    /// Keeps this top-level object across scene changes.
    void keepAcrossScenes() { keptAcrossScenes_ = true; }

    // The tree

    enum class Keep { WorldPlace, LocalPlace };

    Ref<SceneObject> parent() const { return parent_; }
    SceneObject& root();
    /// Makes it the last child of `parent`, or a top-level object when that is empty.
    void setParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlace);
    int siblingIndex() const;
    bool isWithin(const SceneObject& ancestor) const;  ///< True for itself too.

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Faults when there is no such child. A path is names joined by "/", and sees inactive children too.
    SceneObject& child(int index) const;
    SceneObject& child(std::string_view path) const;
    Ref<SceneObject> findChild(std::string_view path) const;
    /// The first object of that name anywhere below, depth first.
    Ref<SceneObject> findDescendant(std::string_view name) const;
    /// A copy, so the tree may change while it is walked.
    List<Ref<SceneObject>> children() const;

    // Place, relative to the parent

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    Vec3 localAngles() const { return toAngles(localRotation_); }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& position);
    void setLocalRotation(const Quat& rotation);
    void setLocalAngles(const Vec3& degrees) { setLocalRotation(fromAngles(degrees)); }
    void setLocalScale(const Vec3& scale);

    // Place in the world

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return refreshed().worldRotation_; }
    Vec3 angles() const { return toAngles(rotation()); }
    Vec3 worldScale() const { return refreshed().worldScale_; }
    const Mat4& matrix() const { return refreshed().matrix_; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void setAngles(const Vec3& degrees) { setRotation(fromAngles(degrees)); }
    void setWorldScale(const Vec3& scale);
    void moveBy(const Vec3& worldOffset) { setPosition(position() + worldOffset); }
    void moveAlongOwnAxes(const Vec3& offset) { moveBy(rotation() * offset); }
    void turnAboutOwnAxes(const Vec3& degrees) { setLocalRotation(localRotation_ * fromAngles(degrees)); }
    /// Points the forward axis. Looking along zero changes nothing.
    void faceAlong(const Vec3& direction, const Vec3& up = kUp);
    void face(const Vec3& point) { faceAlong(point - position()); }
    /// The angles that `face` would give it.
    Vec3 anglesFacing(const Vec3& point) const {
        const Vec3 direction = normalized(point - position());
        return direction == Vec3(0) ? angles() : toAngles(lookAlong(direction));
    }

    Vec3 toWorld(const Vec3& localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
    Vec3 toLocal(const Vec3& worldPoint) const;  ///< An axis that is scaled to nothing gives 0.
    float distanceTo(const SceneObject& other) const { return distance(position(), other.position()); }

    /// From now on this object's components get onMoved, also when its layer or its parent changes.
    void reportMoves() { reportsMoves_ = true; }

    // Components

    /// Adds one, which is created at once if the object is active.
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeOf<T>()));
    }
    Component& add(const TypeInfo& type);

    /// The first component that is a T: `find` may come back empty, `get` faults instead.
    template <class T>
    Ref<T> find() const {
        return findAs<T>();
    }
    template <class T>
    T& get() const {
        T* found = findAs<T>();
        if (!found) missingComponentFault(typeid(T));
        return *found;
    }
    /// As `find`, and also for an interface that is not itself a component.
    template <class T>
    T* findAs() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> findAbove() const {
        for (const SceneObject* at = this; at; at = at->parent_) {
            if (T* match = at->findAs<T>()) return match;
        }
        return {};
    }

    enum class Search { Shown, All };

    /// On this object and below it, depth first. Hidden children are passed over unless `search` says otherwise.
    template <class T>
    List<Ref<T>> findAllBelow(Search search = Search::Shown) const {
        List<Ref<T>> found;
        for (Component* component : componentsBelow(search)) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    Ref<T> findBelow(Search search = Search::Shown) const {
        const List<Ref<T>> found = findAllBelow<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& component(int index) const { return *components_.at(index); }
    std::vector<Component*> componentsBelow(Search search) const;

    /// A named message: runs the operation of that name on every component, disabled ones too. An inactive object
    /// hears nothing, and no receiver is no error.
    void send(std::string_view message, const Value& value = {});

    /// For the engine's systems: makes one of Component's calls on every created component, each guarded.
    template <class... Params, class... Args>
    void tell(void (Component::*call)(Params...), Args&&... args) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            Component& component = *components_[i];
            if (component.created_) guarded(component, [&] { (component.*call)(args...); });
        }
    }

private:
    friend class World;
    friend class Cloner;
    friend class ObjectBuilder;

    explicit SceneObject(std::string name);

    const SceneObject& refreshed() const {
        if (stale_) refresh();
        return *this;
    }
    void refresh() const;
    void markMoved();
    void updateActivity();
    void setActiveBelow(bool parentActive, std::vector<Component*>& affected);
    static void catchUp(const std::vector<Component*>& affected, bool activating);
    void collectComponents(Search search, std::vector<Component*>& into) const;
    /// Adds a component without creating it.
    Component& attach(const TypeInfo& type, bool enabled);
    [[noreturn]] void missingComponentFault(const std::type_info& type) const;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 matrix_{1};
    mutable Quat worldRotation_ = kNoRotation;
    mutable Vec3 worldScale_{1};
    mutable bool stale_ = true;  ///< The three above are out of date, and so are those of everything below.

    bool shown_ = true;
    bool active_ = false;
    bool inScene_ = false;
    bool leaving_ = false;  ///< Its removal is under way, so it cannot become active again.
    bool keptAcrossScenes_ = false;
    bool reportsMoves_ = false;
    int layer_ = 0;
    std::uint32_t deactivations_ = 0;
    std::uint64_t serial_ = 0;

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

}  // namespace engine
