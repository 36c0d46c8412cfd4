#pragma once

#include "engine/core/object.h"
#include "engine/sound/clip.h"

/// What is heard and seen when a hazard blows up.
struct Charge {
    engine::Clip boom;
    engine::Template exp;

    /// Puts the explosion in the hazard's place.
    void blowUp(engine::Object& hazard) const;
};
