#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

#include <array>

namespace LevelInfo {

/// The objects of the tasks screen. Total experience takes its first two lines.
struct TaskView {
    static constexpr int lineCount = 8;
    static constexpr int starsInLine = 5;
    /// The local scale of a full bar.
    static constexpr engine::Vec2 fullBar{80, 3};

    struct Line {
        engine::Ref<engine::Text> TextTask, TextProgress;
        engine::Ref<engine::Object> line;
        std::array<engine::Ref<engine::Sprite>, starsInLine> s;
    };
    std::array<Line, lineCount> lines;
    /// The star total, wherever it is shown.
    std::vector<engine::Ref<engine::Text>> TextAllStars;

    /// Writes the titles.
    void TaskText() const;
    /// Draws the stars, bars and counts.
    void draw() const;
};

} // namespace LevelInfo
