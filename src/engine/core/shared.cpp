/*
 * Links shared values into a list as they are made, so that `resetAll` can restore them.
 */
#include "engine/core/shared.h"

namespace engine::detail {

namespace {
// Set before any constructor runs, so cells made during static initialization can link up in any
// order.
SharedCell* newest = nullptr;
}

SharedCell::SharedCell() : next_(newest) {
    newest = this;
}

void SharedCell::resetAll() {
    for (SharedCell* cell = newest; cell; cell = cell->next_)
        cell->reset();
}

} // namespace engine::detail
