#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

/// What stays in place while the screens slide: the currency bar, the corner buttons, the chosen item's texts,
/// the loading sign and the cracks in the glass.
void addChrome(const Layout& glass);

} // namespace scenes
