/*
 * Plays music and effects through SDL_mixer. openSoundCard() brings up the audio subsystem and
 * then the mixer, and the SoundCard it returns shuts both down in its destructor. Sounds are
 * loaded on first use, or ahead by a preload, and stay cached by path until unloadAll(). Each
 * effect runs on a mixer channel, and playing_ links that channel to the caller's id so that the
 * sound can be stopped later.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

// Maps 0..1 to the mixer's whole steps, of which there are 128: 0.5 becomes 64, and 0.3 becomes
// 38.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SoundCard final : public AudioOutput {
public:
    SoundCard() { Mix_AllocateChannels(kEffectChannels); }

    ~SoundCard() override
    {
        // The sounds must be freed while the mixer is still open. The maps themselves are
        // destroyed only after this body, which would be too late.
        unloadAll();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& path) override { track(path); }

    void playMusic(const std::string& path, bool loop) override
    {
        // Stopping first ends the old track even when the new one fails to load.
        stopMusic();
        if (Mix_Music* music = track(path))
            Mix_PlayMusic(music, loop ? kForever : 1);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void preloadEffect(const std::string& path) override { effect(path); }

    void playEffect(SoundId id, const std::string& path, bool loop) override
    {
        Mix_Chunk* chunk = effect(path);
        // Here 0 means no repeats, while Mix_PlayMusic above counts plays and so takes 1. When all
        // channels are busy the result is -1 and the effect is dropped.
        const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0) : -1;
        if (channel >= 0)
            playing_[channel] = id;
    }

    void stopEffect(SoundId id) override
    {
        // An id stays in the table after its sound ends, until the channel is used again. Halting
        // an idle channel does nothing.
        for (int channel = 0; channel < kEffectChannels; ++channel)
            if (playing_[channel] == id)
                Mix_HaltChannel(channel);
    }

    void stopAllEffects() override { Mix_HaltChannel(kAnyChannel); }
    void setEffectVolume(float volume) override { Mix_Volume(kAnyChannel, mixerVolume(volume)); }

    void unloadAll() override
    {
        stopMusic();
        // Channels read straight from the cached chunks, so they are halted before the chunks are
        // freed.
        stopAllEffects();
        tracks_.clear();
        effects_.clear();
    }

private:
    // A file that fails to load is remembered as null, so that it is tried and logged once.
    template <class Sound, class Load>
    static auto* cached(std::unordered_map<std::string, Sound>& sounds, const std::string& path, Load load)
    {
        auto [entry, added] = sounds.try_emplace(path);
        if (added) {
            entry->second.reset(load(path.c_str()));
            if (!entry->second)
                log("cannot play {}: {}", path, Mix_GetError());
        }
        return entry->second.get();
    }

    Mix_Music* track(const std::string& path) { return cached(tracks_, path, Mix_LoadMUS); }

    Mix_Chunk* effect(const std::string& path)
    {
        return cached(effects_, path, [](const char* file) { return Mix_LoadWAV(file); });
    }

    std::unordered_map<std::string, Music> tracks_;
    std::unordered_map<std::string, Chunk> effects_;
    std::array<SoundId, kEffectChannels> playing_{}; // the last sound started on each channel
};

} // namespace

std::unique_ptr<AudioOutput> openSoundCard()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no sound: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log("no sound: {}", Mix_GetError());
        // Undoes the successful start above, since no SoundCard exists yet to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SoundCard>();
}

} // namespace engine
