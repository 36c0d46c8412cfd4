#pragma once

#include "engine/core/object.h"

/// For an object that the garage builds at every load, but that the game needs once: the first one lives on through
/// every scene, and later copies switch themselves off. Call it on waking.
inline void keepFirstCopy(engine::Object& object, bool& created) {
    if (created)
        object.hide();
    else
        object.persist();
    created = true;
}
