#pragma once

#include "profile/levels/panel/level_view.h"
#include "profile/levels/panel/set_view.h"
#include "profile/levels/panel/task_view.h"

#include <memory>

namespace LevelInfo {

/// Watches the chosen set and level. On a change it hands the level off to the play scenes and redraws the screens.
class Panel : public engine::Behaviour {
public:
    Panel(const SetView& sets, LevelView levels, TaskView tasks)
        : sets_(sets), levels_(std::move(levels)), tasks_(std::move(tasks)) {}

private:
    void onStart() override;
    void onFrame() override;
    void refreshSet();
    void refreshLevel();

    SetView sets_;
    LevelView levels_;
    TaskView tasks_;
    /// Built at the start, once the language is known.
    std::unique_ptr<Catalogue> catalogue_;
    /// The level that was handed off last.
    int LastLev = 0;
};

} // namespace LevelInfo
