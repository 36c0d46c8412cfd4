#pragma once

#include <string>

namespace engine {

/// Shows a few lines across the top of the screen for some seconds, over whichever scenes come and go.
void showNotice(const std::string& text);

} // namespace engine
