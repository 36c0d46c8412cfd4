/*
 * Owns the objects, keyed by serial, and leads their components from building to destruction.
 * Objects made during a build wait in `unbuilt_` until the outermost builder returns. Queued
 * components get `onStart`, pass through `started_` and join the callback lists, which `run` walks
 * in order of age. Destruction is only noted at first; `destroyDoomed` later switches off, delists
 * and frees, in that order, because the lists hold plain pointers.
 */
#include "engine/core/world.h"

#include "engine/core/time.h"

#include <algorithm>
#include <utility>

namespace engine {

void ObjectIndex::add(const std::string& word, Object& object) {
    if (word.empty())
        return;
    std::vector<Object*>& objects = entries_[word];
    // Keeps the list oldest first even when an old object is tagged late: adding serial 3 to 2 and
    // 5 gives 2, 3, 5.
    objects.insert(std::ranges::lower_bound(objects, object.serial(), {}, &Object::serial), &object);
}

void ObjectIndex::remove(const std::string& word, Object& object) {
    if (word.empty())
        return;
    std::vector<Object*>& objects = entries_[word];
    // The object must be listed under this word. The search stops at the first serial not below
    // its own, and that entry is erased without a comparison.
    objects.erase(std::ranges::lower_bound(objects, object.serial(), {}, &Object::serial));
}

std::span<Object* const> ObjectIndex::operator[](std::string_view word) const {
    // `find` adds no entry for an unknown word. The span is good only until that word's list
    // changes.
    const auto entry = entries_.find(word);
    return entry == entries_.end() ? std::span<Object* const>() : entry->second;
}

World::~World() {
    // No callbacks at the very end: the game may be half built, after an error.
    while (!objects_.empty())
        objects_.erase(std::prev(objects_.end()));
}

Object& World::create(std::string_view name, Object* parent, Vec2 localPosition, float localAngle) {
    const std::uint64_t serial = nextSerial_++;
    // Serials only grow, so the end is always the right place for the new entry.
    Object& object = *objects_.emplace_hint(objects_.end(), serial, new Object(name, serial))->second;
    object.localPosition_ = localPosition;
    object.localAngle_ = wrapAngle(localAngle);
    if (parent) {
        object.parent_ = parent;
        object.active_ = parent->active_;
        parent->children_.push_back(&object);
    }
    // `built_` stays false while building, so moves made by the builder aren't drawn as strides.
    object.built_ = !building_;
    if (building_)
        unbuilt_.push_back(&object);
    byName.add(object.name_, object);
    return object;
}

Object& World::create(const Template& recipe, Object* parent, Vec2 localPosition, float localAngle) {
    if (!recipe)
        throw Error("an empty template was used: \"" + recipe.name + '"');
    Object* object = nullptr;
    build([&] {
        object = &create(recipe.name, parent, localPosition, localAngle);
        recipe.build(*object);
    });
    return *object;
}

void World::build(const std::function<void()>& builder) {
    // Only the outermost build wakes objects. A template spawned inside a scene's builder returns
    // here and leaves its objects waiting with the rest.
    const bool nested = std::exchange(building_, true);
    builder();
    if (nested)
        return;
    building_ = false;
    // Waking runs callbacks that may build more. The flag is already down and the list taken out,
    // so those builds fill a fresh list and wake their own objects.
    for (Object* object : std::exchange(unbuilt_, {})) {
        object->built_ = true;
        object->refreshLives();
    }
}

void World::runStarts() {
    // An `onStart` may queue further components, so this goes on until a pass adds none.
    while (!starts_.empty()) {
        for (const Ref<Component>& component : std::exchange(starts_, {})) {
            if (!component || !component->live_ || component->started_)
                continue;
            // Set before the call, so a second entry for the same component is skipped.
            component->started_ = true;
            started_.push_back(component.get());
            component->onStart();
        }
    }
}

void World::enlistStarted() {
    if (started_.empty())
        return;
    const auto older = [](const Component* a, const Component* b) {
        // The object's age decides first, then the component's place in it: component 1 of object
        // 3 runs before component 0 of object 4.
        return std::pair(a->object_->serial_, a->serial_) < std::pair(b->object_->serial_, b->serial_);
    };
    std::ranges::sort(started_, older);
    for (std::vector<Component*>& list : lists_) {
        // If the last one listed is older than the first newcomer, appending is enough. Otherwise
        // two sorted runs are merged. Newcomers join all the lists; `run` drops those that decline
        // a callback.
        const bool inOrder = list.empty() || older(list.back(), started_.front());
        const auto joined = list.insert(list.end(), started_.begin(), started_.end());
        if (!inOrder)
            std::inplace_merge(list.begin(), joined, list.end(), older);
    }
    started_.clear();
}

void World::run(Callback callback, void (*before)()) {
    static constexpr std::array calls{&Component::onStep, &Component::onFrame, &Component::onLateFrame,
                                      &Component::onGui};
    runStarts();
    enlistStarted();

    const auto index = static_cast<std::size_t>(callback);
    bool declined = false;
    for (Component* component : lists_[index]) {
        // An earlier callback in this same pass may have switched it off.
        if (!component->live_)
            continue;
        if (before)
            before();
        (component->*calls[index])();
        // Asked after the call and only noted, since erasing here would upset the loop.
        declined |= !component->wants(callback);
    }
    if (declined)
        std::erase_if(lists_[index], [&](const Component* component) { return !component->wants(callback); });
}

void World::doom(Object& object) {
    // The flag keeps an object from being listed twice. Children aren't marked; they go with their
    // parent.
    if (!std::exchange(object.doomed_, true))
        doomed_.emplace_back(object);
}

void World::destroyDoomed() {
    const double now = time::game();
    // A timer is dropped once its object is gone or doomed, whether by this timer or by something
    // else.
    std::erase_if(timers_, [&](const Timer& timer) {
        if (timer.object && timer.due <= now)
            doom(*timer.object);
        return !timer.object || timer.object->doomed_;
    });
    if (doomed_.empty() && removals_.empty())
        return;

    // Everything is switched off before anything is freed. Switching off may doom more, so the list can grow.
    for (std::size_t n = 0; n < doomed_.size(); ++n) // NOLINT(modernize-loop-convert)
        doomed_[n]->hide();
    // Nothing has been freed yet, so these handles can still be followed.
    for (const Ref<Object>& object : doomed_)
        retire(*object);
    delistRemoved();

    // The plain pointer is taken beforehand because the handle reads as empty once the component
    // is freed, which can happen partway through the erase.
    for (const Ref<Component>& component : std::exchange(removals_, {}))
        if (component)
            std::erase_if(component->object_->components_,
                          [target = component.get()](const auto& owned) { return owned.get() == target; });
    for (; !doomed_.empty(); doomed_.pop_back()) {
        // Empty if the object was freed along with a doomed parent earlier in this loop.
        if (Object* object = doomed_.back().get()) {
            if (object->parent_)
                std::erase(object->parent_->children_, object);
            erase(*object);
        }
    }
}

void World::retire(Object& object) {
    for (const auto& component : object.components_)
        component->removed_ = true;
    for (Object* child : object.children_)
        retire(*child);
}

void World::delistRemoved() {
    const auto removed = [](const Component* component) { return component->removed_; };
    std::erase_if(started_, removed);
    for (std::vector<Component*>& list : lists_)
        std::erase_if(list, removed);
}

void World::erase(Object& object) {
    // Children go before their parent. The caller must unlink the topmost object from its own
    // parent, as this doesn't.
    for (; !object.children_.empty(); object.children_.pop_back())
        erase(*object.children_.back());
    byName.remove(object.name_, object);
    byTag.remove(object.tag_, object);
    // This frees the object, so it must come last: the index removals above still read its name,
    // tag and serial.
    objects_.erase(object.serial());
}

void World::clearScene() {
    // A second round takes what was spawned by objects on their way out.
    for (int round = 0; round < 2; ++round) {
        // Only objects without a parent are checked. A persistent mark on a child doesn't save it
        // when its parent goes.
        for (const auto& [serial, object] : objects_)
            if (!object->parent_ && !object->persistent_)
                doom(*object);
        destroyDoomed();
    }
}

std::vector<Object*> World::activeObjects() const {
    std::vector<Object*> active;
    // The map runs by serial, so the result is oldest first.
    for (const auto& [serial, object] : objects_)
        if (object->active_)
            active.push_back(object.get());
    return active;
}

} // namespace engine
