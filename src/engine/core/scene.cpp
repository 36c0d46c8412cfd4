/*
 * Gives game code free functions over two services: `World` for making and finding objects,
 * `SceneList` for scenes. Searches take a list from the index, already oldest first, and pick out
 * the active objects. Loading a scene only records its number as a request. Both services must be
 * running, or their `get` throws.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_list.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

namespace {

Object* firstActive(std::span<Object* const> objects) {
    const auto found = std::ranges::find_if(objects, &Object::active);
    return found == objects.end() ? nullptr : *found;
}

} // namespace

Object& create(std::string_view name, Vec2 position, float angle) {
    return World::get().create(name, nullptr, position, angle);
}

Object& spawn(const Template& recipe, Vec2 position, float angle) {
    return World::get().create(recipe, nullptr, position, angle);
}

Object* findNamed(std::string_view name) {
    return firstActive(World::get().byName[name]);
}

Object* findTagged(std::string_view tag) {
    return firstActive(World::get().byTag[tag]);
}

std::vector<Object*> findAllTagged(std::string_view tag) {
    // The span looks into the index itself. The result is a separate vector, so a caller may retag
    // or create objects while going through it.
    const auto tagged = World::get().byTag[tag];
    std::vector<Object*> active;
    active.reserve(tagged.size());
    std::ranges::copy_if(tagged, std::back_inserter(active), &Object::active);
    return active;
}

Object& requireNamed(std::string_view name) {
    Object* object = findNamed(name);
    if (!object)
        throw Error("the scene \"" + scene::name() + "\" has no object \"" + std::string(name) + '"');
    return *object;
}

const std::string& scene::name() {
    return SceneList::get().scenes[static_cast<std::size_t>(number())].name;
}

int scene::number() {
    return SceneList::get().current;
}

void scene::load(std::string_view name) {
    const std::vector<Scene>& scenes = SceneList::get().scenes;
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    if (found == scenes.end())
        throw Error("there is no scene \"" + std::string(name) + '"');
    // The distance from the start is the scene's number: a match on the third entry loads scene 2.
    load(static_cast<int>(found - scenes.begin()));
}

void scene::load(int number) {
    SceneList& list = SceneList::get();
    // Checked before storing, so a bad number leaves an earlier request in place.
    if (number < 0 || number >= std::ssize(list.scenes))
        throw Error("there is no scene " + std::to_string(number));
    list.requested = number;
}

void scene::reload() {
    // Asks for the open scene, not the requested one, and so replaces an earlier request.
    load(number());
}

bool scene::loading() {
    return SceneList::get().requested.has_value();
}

} // namespace engine
