#pragma once

#include "engine/core/service.h"
#include "engine/input/gui.h"

#include <string>
#include <vector>

namespace engine {

/// What the immediate-mode GUI has to remember: which finger holds which button, and what to draw.
class GuiState : public Service<GuiState> {
public:
    static constexpr int passes = 2;

    struct Drawing {
        Rect area;
        Color color;
        /// An image has a picture, and a frame a label.
        Picture picture;
        std::string label;
    };

    void beginPass(int number);
    void endFrame();
    void forgetAll();

    bool button(Rect area, std::string_view group, const std::source_location& where);
    void add(Drawing drawing);
    const std::vector<Drawing>& drawings() const { return drawings_; }

    Color color;

private:
    struct Press {
        int finger;
        Rect area;
        std::string group;
        std::source_location where;
        bool buttonSeen;
    };

    int pass_ = 0;
    std::vector<Press> presses_;
    std::vector<Drawing> drawings_;
};

} // namespace engine
