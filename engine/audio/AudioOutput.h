// The sound device behind Audio: it plays files that are known to exist, by their full paths.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Names one play of an effect. Ids are never reused, and 0 names nothing.
using SoundId = std::uint32_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(SoundId id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectVolume(float volume) = 0;

    /// Silences everything and frees the decoded sounds.
    virtual void unloadAll() = 0;
};

/// The system's default sound card, or null (with a log line) when there is none.
std::unique_ptr<AudioOutput> openSoundCard();

} // namespace engine
