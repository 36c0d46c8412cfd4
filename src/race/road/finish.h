#pragma once

#include "engine/core/component.h"

/// Marks the finish line. The car does the rest when it touches an object with "Finish" in its name.
class Finish : public engine::Behaviour {};
