#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"

#include <vector>

/// Holds the chosen car's number, and leaves only that car's model in a scene.
class CarSelect : public engine::Behaviour {
public:
    static inline int& carnumber = engine::shared(0);
    /// The player's own car while a level forces another, else 0.
    static inline int& carlast = engine::shared(0);

    /// Reads `carnumber` from the save.
    static void load();
    /// Changes `carnumber` and its key.
    static void choose(int number);

    struct Model {
        int number;
        engine::Ref<engine::Object> object;
    };

    /// With `once`, the other models are destroyed at the start; without it, the models follow the choice.
    explicit CarSelect(std::vector<Model> models, bool once = true) : car(std::move(models)), start(once) {}

private:
    void onStart() override;
    void onFrame() override;

    std::vector<Model> car;
    bool start;
};
