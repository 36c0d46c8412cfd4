#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class Canvas;

enum class Blend {
    Normal,
    /// For light: flashes, fire, tracers.
    Additive,
};

/// A component that is drawn while it is live, at its object's place in the draw order.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    /// Multiplies the picture.
    Color color = colors::white;
    Blend blend = Blend::Normal;

    virtual void draw(Canvas& canvas) const = 0;

private:
    friend class Stage;

    void onLifeChanged() final;

    /// Where it comes among the drawables made, which breaks ties in the draw order.
    std::uint64_t sequence_ = 0;
};

} // namespace engine
