#pragma once

#include "engine/draw/overlay_image.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/sound/sound_source.h"

#include <vector>

/// Makes the hero wince whenever he loses hit points: he reddens, bleeds and grunts, and the view's rim flushes.
class HurtSigns : public engine::Behaviour {
public:
    struct View {
        std::vector<engine::Ref<engine::Sprite>> figure;
        engine::Ref<engine::OverlayImage> rim;
        engine::Ref<engine::Particles> blood;
        engine::Ref<engine::SoundSource> voice;
        engine::Clip grunt;
    };

    explicit HurtSigns(View view) : view_(std::move(view)) {}

private:
    void onLateFrame() override;

    View view_;
    float lastHP_ = 0;
    /// 1 at a wince, and 0 when it has passed.
    float pain_ = 0;
};
