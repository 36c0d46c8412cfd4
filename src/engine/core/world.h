#pragma once

#include "engine/core/object.h"
#include "engine/core/service.h"

#include <array>
#include <map>

namespace engine {

/// Objects filed under a word, oldest first.
class ObjectIndex {
public:
    void add(const std::string& word, Object& object);
    void remove(const std::string& word, Object& object);
    std::span<Object* const> operator[](std::string_view word) const;

private:
    std::map<std::string, std::vector<Object*>, std::less<>> entries_;
};

/// Owns the objects, and calls their components in the order of their creation.
class World : public Service<World> {
public:
    using Callback = Component::Callback;

    ~World();

    Object& create(std::string_view name, Object* parent, Vec2 localPosition, float localAngle);
    Object& create(const Template& recipe, Object* parent, Vec2 localPosition, float localAngle);
    /// Wakes the objects that `builder` makes only when it is done.
    void build(const std::function<void()>& builder);

    void queueStart(Component& component) { starts_.emplace_back(component); }
    void runStarts();
    /// Runs the start-ups that are due, and then one of the four regular callbacks, with `before` ahead of each call.
    void run(Callback callback, void (*before)() = nullptr);

    void doom(Object& object);
    void doomAt(Object& object, double gameTime) { timers_.push_back({object, gameTime}); }
    void doom(Component& component) { removals_.emplace_back(component); }
    void destroyDoomed();
    /// Destroys all but the persistent objects.
    void clearScene();

    std::vector<Object*> activeObjects() const;
    std::size_t objectCount() const { return objects_.size(); }

    ObjectIndex byName;
    ObjectIndex byTag;

private:
    struct Timer {
        Ref<Object> object;
        double due;
    };

    void enlistStarted();
    void delistRemoved();
    void retire(Object& object);
    void erase(Object& object);

    std::map<std::uint64_t, std::unique_ptr<Object>> objects_;
    std::uint64_t nextSerial_ = 1;
    bool building_ = false;
    std::vector<Object*> unbuilt_;

    std::vector<Ref<Component>> starts_;
    std::vector<Component*> started_;
    /// Who is called for a step, a frame, a late frame and a GUI pass.
    std::array<std::vector<Component*>, 4> lists_;

    std::vector<Ref<Object>> doomed_;
    std::vector<Timer> timers_;
    std::vector<Ref<Component>> removals_;
};

} // namespace engine
