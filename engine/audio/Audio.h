// One channel of music and any number of sound effects, named by resource file.
#pragma once

#include "engine/audio/AudioOutput.h"

#include <functional>
#include <string_view>

namespace engine {

/// A missing file is logged and stays silent. So does everything until an output is set.
class Audio {
public:
    static Audio& instance();

    void setOutput(std::unique_ptr<AudioOutput> output);
    /// Is told the name of every track and effect that is asked to play, audible or not.
    void setObserver(std::function<void(std::string_view file)> observer) { observer_ = std::move(observer); }

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop = false);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    void preloadEffect(std::string_view file);
    SoundId playEffect(std::string_view file, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();

    /// Volumes are clamped to 0..1.
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }

    /// Stops all sound, frees what was loaded and turns the volumes back up. Playing may start again afterwards.
    void end();

private:
    Audio();

    std::unique_ptr<AudioOutput> output_;
    std::function<void(std::string_view)> observer_;
    SoundId lastId_ = 0;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
};

} // namespace engine
