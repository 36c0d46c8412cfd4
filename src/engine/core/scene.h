#pragma once

#include "engine/core/object.h"

namespace engine {

/// A scene is a function that builds objects. None of them wakes up until it returns.
struct Scene {
    std::string name;
    std::function<void()> build;
};

/// Makes an empty object without a parent.
Object& create(std::string_view name, Vec2 position = {}, float angle = 0);

/// Builds a copy of a template. It wakes up at once and starts later, so the caller can still set its fields.
/// In a scene that is being built it waits with the rest.
Object& spawn(const Template& recipe, Vec2 position, float angle = 0);

// Searches see active objects only, oldest first, and give null or nothing when there is no match.

Object* findNamed(std::string_view name);
Object* findTagged(std::string_view tag);
std::vector<Object*> findAllTagged(std::string_view tag);
/// As `findNamed`, but a miss is an `Error` that names the object.
Object& requireNamed(std::string_view name);

namespace scene {

const std::string& name();
int number();
/// The load happens at the end of the frame. The last request of a frame wins.
void load(std::string_view name);
void load(int number);
void reload();
/// A load has been asked for in this frame.
bool loading();

} // namespace scene
} // namespace engine
