#pragma once

#include "engine/device/screen.h"

/// Of the garage's overlay texts, in pixels. They follow the screen's width.
namespace fontSize {

inline int cornerLabel() {
    return engine::screen::width() / 20;
}
inline int name() {
    return engine::screen::width() / 22;
}
inline int description() {
    return engine::screen::width() / 28;
}
inline int footnote() {
    return engine::screen::width() / 36;
}

} // namespace fontSize
