#include "engine/sound/speaker.h"

#include "engine/core/assets.h"
#include "engine/sound/ogg_file.h"

#include <SDL.h>

#include <algorithm>
#include <dlfcn.h>

namespace engine {

namespace {

constexpr int blockFrames = 1024;
constexpr int channels = 32;
/// Effects are mixed this many times quieter, so that their sum cannot clip before the limiter has seen it.
constexpr float headroom = 3;
constexpr float ceiling = 0.95f;
constexpr float limiterRecovery = 0.00005f;
/// Many hits in one step are one sound, and a clip that keeps coming takes over its own oldest voice.
constexpr Uint64 shortestRepeatMilliseconds = 40;
constexpr int voicesPerClip = 4;

Mix_Chunk* loadEffect(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    // It comes in a buffer twice as large as it needs, left over from making it stereo.
    if (void* fitted = chunk ? SDL_realloc(chunk->abuf, chunk->alen) : nullptr)
        chunk->abuf = static_cast<Uint8*>(fitted);
    return chunk;
}

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

/// ALSA tells the terminal of every card that it looks for and does not find, but a game without sound says nothing.
/// SDL loads the library itself, so it is looked up here rather than linked.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Never closed, so that the handler stays when SDL lets go of the library and loads it again.
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(sayNothing);
}

} // namespace

Speaker::Speaker() : streams_(Sounds::get().mixer), effects_(assets::list().size()) {
    quietenAlsa();
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, blockFrames, nullptr, 0) == 0;
    if (!open_)
        return;
    Mix_AllocateChannels(channels);
    Mix_SetPostMix(
        [](void* self, Uint8* bytes, int count) {
            static_cast<Speaker*>(self)->finishMix(
                {reinterpret_cast<Sint16*>(bytes), static_cast<std::size_t>(count) / sizeof(Sint16)});
        },
        this);
    loader_ = std::jthread([this](const std::stop_token& stop) { loadEffects(stop); });
    Sounds::get().speaker = [this](Clip clip, float volume, float pan) { play(clip, volume, pan); };
}

Speaker::~Speaker() {
    if (!open_)
        return;
    Sounds::get().speaker = nullptr;
    loader_ = {};
    Mix_SetPostMix(nullptr, nullptr);
    for (const Effect& effect : effects_)
        Mix_FreeChunk(effect.chunk);
    Mix_CloseAudio();
}

void Speaker::loadEffects(const std::stop_token& stop) {
    // A scene names its clips as it is built, long before most of them play, and most of the game's effects belong
    // to scenes that a session may never enter.
    for (std::size_t seen = 0; !stop.stop_requested();)
        for (const int id : awaitNamedClips(seen, stop))
            chunkOf(id);
}

Mix_Chunk* Speaker::chunkOf(int id) {
    Effect& effect = effects_[static_cast<std::size_t>(id)];
    if (!effect.claimed.exchange(true)) {
        if (assets::list()[static_cast<std::size_t>(id)].ends_with(".wav"))
            effect.chunk = loadEffect(assets::file(id));
        effect.ready = true;
        effect.ready.notify_all();
    }
    effect.ready.wait(false);
    return effect.chunk;
}

void Speaker::play(Clip clip, float volume, float pan) {
    Effect& effect = effects_[static_cast<std::size_t>(clip.id())];
    const Uint64 now = SDL_GetTicks64();
    // A clip that plays as soon as it is named is read here rather than missed.
    if (!chunkOf(clip.id()) || (now - effect.startedAt < shortestRepeatMilliseconds && volume <= effect.volume))
        return;
    effect.startedAt = now;
    effect.volume = volume;

    int free = -1;
    int voices = 0;
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel) == 0)
            free = channel;
        else if (Mix_GetChunk(channel) == effect.chunk)
            ++voices;
    }
    const int channel = voices >= voicesPerClip ? Mix_GroupOldest(clip.id()) : free >= 0 ? free : Mix_GroupOldest(-1);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    Mix_GroupChannel(channel, clip.id());
    Mix_Volume(channel, roundToInt(volume / headroom * MIX_MAX_VOLUME));
    Mix_SetPanning(channel, static_cast<Uint8>(255 * clamp01(1 - pan)), static_cast<Uint8>(255 * clamp01(1 + pan)));
    Mix_PlayChannel(channel, effect.chunk, 0);
}

void Speaker::finishMix(std::span<Sint16> stereo) {
    block_.resize(stereo.size());
    streams_.mix(block_);
    for (std::size_t n = 0; n < stereo.size(); ++n) {
        const float sample = block_[n] + static_cast<float>(stereo[n]) / 32768 * headroom;
        limiterGain_ = std::min({1.f, limiterGain_ + limiterRecovery, ceiling / std::max(std::abs(sample), 0.01f)});
        stereo[n] = static_cast<Sint16>(sample * limiterGain_ * 32767);
    }
}

} // namespace engine
