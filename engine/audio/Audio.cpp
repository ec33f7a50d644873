/*
 * Turns requests by resource name into calls on the current output with full paths. Names go
 * through findSound(), which logs a miss, so the output gets no empty path. Volumes are kept here
 * as well as in the output, which lets a new output take over the current settings. Until a real
 * output is set, Silence stands in and keeps only the state of the music.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// With nothing to hear, a track counts as playing from its start until it is stopped.
class Silence final : public AudioOutput {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override { started_ = true, paused_ = false; }
    void stopMusic() override { started_ = false; }
    void setMusicPaused(bool paused) override { paused_ = paused; }
    bool isMusicPlaying() const override { return started_ && !paused_; }
    void setMusicVolume(float) override {}

    void preloadEffect(const std::string&) override {}
    void playEffect(SoundId, const std::string&, bool) override {}
    void stopEffect(SoundId) override {}
    void stopAllEffects() override {}
    void setEffectVolume(float) override {}

    void unloadAll() override { stopMusic(); }

private:
    bool started_ = false;
    bool paused_ = false;
};

std::string findSound(std::string_view file)
{
    std::string path = files::fullPath(file);
    if (path.empty())
        log("no sound file {}", file);
    return path;
}

// NaN fails the comparison and becomes 0, like a negative volume; 1.5 becomes 1.
float clampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio& Audio::instance()
{
    static Audio audio;
    return audio;
}

// output_ is filled from the start and setOutput() replaces null with Silence, so the other
// methods call it without a check.
Audio::Audio() : output_(std::make_unique<Silence>()) {}

void Audio::setOutput(std::unique_ptr<AudioOutput> output)
{
    output_ = output ? std::move(output) : std::make_unique<Silence>();
    output_->setMusicVolume(musicVolume_);
    output_->setEffectVolume(effectVolume_);
}

void Audio::preloadMusic(std::string_view file)
{
    if (const std::string path = findSound(file); !path.empty())
        output_->preloadMusic(path);
}

void Audio::playMusic(std::string_view file, bool loop)
{
    if (observer_)
        observer_(file);
    // A missing track still ends the one before it, so the old music does not run on in the wrong
    // place.
    if (const std::string path = findSound(file); !path.empty())
        output_->playMusic(path, loop);
    else
        stopMusic();
}

void Audio::stopMusic()
{
    output_->stopMusic();
}

void Audio::pauseMusic()
{
    output_->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    output_->setMusicPaused(false);
}

bool Audio::isMusicPlaying() const
{
    return output_->isMusicPlaying();
}

void Audio::preloadEffect(std::string_view file)
{
    if (const std::string path = findSound(file); !path.empty())
        output_->preloadEffect(path);
}

SoundId Audio::playEffect(std::string_view file, bool loop)
{
    if (observer_)
        observer_(file);
    const std::string path = findSound(file);
    if (path.empty())
        return 0;
    // Counted up before use, so the first id is 1 and 0 stays free to mean that no file was found.
    output_->playEffect(++lastId_, path, loop);
    return lastId_;
}

void Audio::stopEffect(SoundId id)
{
    if (id != 0)
        output_->stopEffect(id);
}

void Audio::stopAllEffects()
{
    output_->stopAllEffects();
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = clampVolume(volume);
    output_->setMusicVolume(musicVolume_);
}

void Audio::setEffectVolume(float volume)
{
    effectVolume_ = clampVolume(volume);
    output_->setEffectVolume(effectVolume_);
}

void Audio::end()
{
    // The volumes go through the setters so that the output is reset along with the fields.
    output_->unloadAll();
    setMusicVolume(1);
    setEffectVolume(1);
}

} // namespace engine
