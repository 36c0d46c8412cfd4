#pragma once

#include "engine/core/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Body;

/// A recipe for an object. `build` fills a fresh object that already has its name, position and angle.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
    /// The template's own rotation, for spawners that turn a copy by it.
    float angle = 0;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A named place in the scene's tree, carrying components. The scene owns it; keep a `Ref` to it.
/// Setters return the object, so scene data can chain them.
class Object final : public Tracked {
public:
    ~Object() override;

    /// Grows with every object made.
    std::uint64_t serial() const { return serial_; }
    const std::string& name() const { return name_; }
    bool nameHas(std::string_view word) const { return name_.find(word) != std::string::npos; }
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    Object& setTag(std::string_view tag);
    /// The physics layer, 0 to 31. Children do not inherit it.
    int layer() const { return layer_; }
    Object& setLayer(int layer);

    /// True while this object and all its parents are switched on.
    bool active() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    Object& setActive(bool active);
    Object& show() { return setActive(true); }
    Object& hide() { return setActive(false); }

    /// Left undrawn with its children, though it runs on: for what is far out of the camera's view.
    bool unseen() const { return unseen_; }
    Object& setUnseen(bool unseen);

    /// Destroys it with its children at the end of this frame, or after `seconds` of game time.
    void destroy();
    void destroyAfter(float seconds);
    /// It or a parent is going at the end of this frame.
    bool doomed() const;
    /// Lets an object without a parent survive scene loads.
    void persist();

    // The tree

    Object* parent() const { return parent_; }
    /// Keeps the placement in the world and the place in the draw order. Null frees the object.
    Object& setParent(Object* parent);
    const std::vector<Object*>& children() const { return children_; }
    /// A direct child, active or not; null when there is none.
    Object* findChild(std::string_view name) const;
    Object& addChild(std::string_view name, Vec2 localPosition = {}, float localAngle = 0);
    Object& addChild(const Template& recipe, Vec2 localPosition = {}, float localAngle = 0);

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        adopt(std::unique_ptr<Component>(component));
        return *component;
    }
    /// The first component of that type, or null.
    template <class T>
    T* find() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// The first component of that type; its absence is an `Error` that names the object.
    template <class T>
    T& get() const {
        T* component = find<T>();
        if (!component)
            throwMissing(typeid(T));
        return *component;
    }

    // Placement in the world. Angles read back in [0, 360).

    Vec2 position() const { return transform().origin; }
    float x() const { return position().x; }
    float y() const { return position().y; }
    /// In a physics step the move is drawn smoothly; anywhere else it is drawn at once.
    Object& setPosition(Vec2 position);
    /// A move that is never drawn smoothly, and that sweeps no trigger through what lies between.
    Object& jumpTo(Vec2 position);
    /// Goes to the leader's position plus `offset`, and is drawn in step with it until moved otherwise.
    Object& follow(Object& leader, Vec2 offset = {});
    /// Depth is kept for the rules that read it. It plays no part in drawing.
    float z() const { return z_; }
    Object& setZ(float z);

    float angle() const;
    Object& setAngle(float degrees);
    /// The z term of the rotation's quaternion, between -1 and 1.
    float quaternionZ() const;
    /// The object's own x and y axes, as unit vectors.
    Vec2 right() const { return heading(angle()); }
    Vec2 up() const { return heading(angle() + 90); }
    /// From local to world space.
    const Affine& transform() const;
    /// As `transform`, but part of the way through the last physics step's move, where the object is drawn.
    Affine drawnTransform() const;
    /// The product of the scales up the parent chain.
    Vec2 worldScale() const { return parent_ ? localScale_ * parent_->worldScale() : localScale_; }

    // Placement within the parent

    Vec2 localPosition() const { return localPosition_; }
    Object& setLocalPosition(Vec2 position);
    float localAngle() const { return localAngle_; }
    Object& setLocalAngle(float degrees);
    Vec2 localScale() const { return localScale_; }
    Object& setLocalScale(Vec2 scale);
    Object& setLocalScale(float scale) { return setLocalScale({scale, scale}); }

    /// Draw order, added to the parent's. Higher is drawn later; ties go in the order the pictures were added.
    /// World and overlay pictures share the one order.
    Object& setOrder(int order);
    int order() const { return order_ + (parent_ ? parent_->order() : 0); }

private:
    friend class Component;
    friend class World;
    friend class Contacts;
    friend class Body;
    friend class Collider;
    friend class PhysicsPart;
    friend class Simulation;

    struct Stride;

    Object(std::string_view name, std::uint64_t serial);
    void adopt(std::unique_ptr<Component> component);
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    void refreshActive();
    void refreshLives();
    void refreshUnseen();
    Vec2 toParentSpace(Vec2 worldPosition) const;
    Stride& currentStride();
    void placeByPhysics(Vec2 position, float degrees);
    void moved(bool tellPhysics);
    void tellPhysicsOfChange() { moved(true); }
    void forgetPaths();

    std::string name_;
    std::string tag_;
    std::uint64_t serial_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Ref<class PhysicsPart>> physicsParts_;
    Body* liveBody_ = nullptr;

    Vec2 localPosition_;
    Vec2 localScale_{1, 1};
    float localAngle_ = 0;
    float z_ = 0;
    mutable Affine transform_;
    mutable bool transformStale_ = true;

    /// How far the last physics step moved the object, for drawing it part of the way there.
    struct Stride {
        std::uint64_t step = 0;
        Vec2 offset;
        float turn = 0;
    } stride_;
    Ref<Object> leader_;

    int layer_ = 0;
    int order_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool unseenSelf_ = false;
    bool unseen_ = false;
    bool built_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
};

} // namespace engine
