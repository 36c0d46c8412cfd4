/*
 * Sends what scenes want heard down one of two paths. Effects go straight to `speaker`, if one is
 * set, while streamed clips start in `mixer` and their sources stay in `streaming_`, so that
 * `endFrame` can pass on their current volume and filters. Both paths call `note` first, so the
 * log fills even with no audio device. `streaming_` holds bare pointers, so a source has to leave
 * it before it dies, which its destructor sees to through `stop`.
 */
#include "engine/sound/sounds.h"

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/draw/camera.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t longestLog = 20000;
/// A sound this far from the camera, in world units, is at half its volume.
constexpr float halfVolumeDistance = 8;
constexpr float widestPan = 0.7f;
} // namespace

void Sounds::note(Clip clip) {
    // If nobody takes the log, it stops growing here and loses its oldest entry.
    if (started_.size() == longestLog)
        started_.pop_front();
    started_.push_back(clip);
}

std::vector<std::string> Sounds::takeStarted() {
    std::vector<std::string> names;
    for (const Clip clip : std::exchange(started_, {}))
        names.push_back(clip.name());
    return names;
}

void Sounds::playEffect(Clip clip, float volume, float pan) {
    if (!clip)
        return;
    // Logged before the volume is looked at, so a muted effect still counts as started.
    note(clip);
    if (speaker && volume > 0)
        speaker(clip, clamp01(volume), pan);
}

StreamMixer::Settings Sounds::settingsOf(const SoundSource& source) {
    return {clamp01(source.volume), source.loop, source.lowPassCutoff, source.highPassCutoff, source.highPass};
}

void Sounds::startStream(SoundSource& source) {
    note(source.clip);
    // It stays silent until the end of the frame, by when the game has set its volume.
    source.stream_ = mixer.start(source.clip.file(), {.volume = 0});
    streaming_.push_back(&source);
}

void Sounds::stopStream(SoundSource& source) {
    // Clearing the number makes a second `stop` do nothing.
    mixer.stop(std::exchange(source.stream_, 0));
    std::erase(streaming_, &source);
}

void Sounds::endFrame() {
    for (const SoundSource* source : streaming_)
        mixer.adjust(source->stream_, settingsOf(*source));
}

void SoundSource::play() {
    // Otherwise a streamed clip that is started again would leave its first stream running, with
    // its number lost.
    stop();
    if (!clip || !object().active())
        return;
    endsAt_ = Clock::get().real + clip.seconds();
    if (clip.streamed())
        Sounds::get().startStream(*this);
    else
        playOnce(clip);
}

void SoundSource::stop() {
    // An effect already handed to the speaker sounds on, but no longer counts as playing.
    endsAt_ = 0;
    if (stream_ != 0)
        Sounds::get().stopStream(*this);
}

bool SoundSource::isPlaying() const {
    // A looping stream outlasts `endsAt_`, so its number tells instead.
    return (loop && stream_ != 0) || Clock::get().real < endsAt_;
}

void SoundSource::playOnce(Clip effect, float gain) {
    Sounds::get().playEffect(effect, volume * gain);
}

void SoundSource::onEnable() {
    if (autoPlay)
        play();
}

void SoundSource::onDisable() {
    stop();
}

SoundSource::~SoundSource() {
    stop();
}

void sound::playAt(Clip effect, Vec2 position, float volume) {
    const Camera* camera = Camera::current();
    if (!camera)
        return Sounds::get().playEffect(effect, volume);
    // At 8 units this is 1 and the volume is halved; at 16 it is 2, which leaves a fifth.
    const float far = distance(position, camera->object().position()) / halfVolumeDistance;
    // A screen x of 0.75 gives a side of 0.5 and so a pan of 0.35.
    const float side = camera->worldToScreen(position).x * 2 - 1;
    Sounds::get().playEffect(effect, volume / (1 + far * far), std::clamp(side, -1.f, 1.f) * widestPan);
}

} // namespace engine
