/*
 * Plays effects and music through the engine's audio output, turning plain names into ".ogg"
 * files. playBGM() records the current track, and playScheduledBGM() keeps it going: it starts the
 * track when the music is silent, then checks again until it has ended. Fades and these checks run
 * as actions on this one node, and starting either cancels the other. The queue behind
 * playNextMusicTimer() is separate from the track and keeps its own names.
 */
#include "ui/resources/AudioManager.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Widget.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

struct Track {
    std::string_view key;
    // How long playScheduledBGM() waits after starting the track before it first looks whether the
    // music has ended.
    float replaySeconds;
    bool stopsMusicFirst = true;
};

constexpr Track kTracks[] = {
    {"bg001", 122},       {"bg003", 63}, {"bg004", 35}, {"bg005", 35, false}, {"bg006", 29}, {"bg007", 31, false},
    {"bg009", 41, false}, {"bg010", 56}, {"bg011", 67}, {"bg012", 3.97f},     {"bg013", 17},
};

constexpr std::string_view kEffects[] = {
    "sound_startgame",    "sound_ui_click",     "sound_ui_cancel",    "sound_bagtap",       "sound_hero_click",
    "sound_fight_button", "sound_map_change",   "sound_mission_gift", "sound_mission_fail", "sound_gold",
    "sound_equip",        "sound_hero_upgrade", "sound_skill_unlock", "sound_hero_lvlup",   "sound_battle_win",
    "sound_battle_lose",  "sound_skillrelease", "sound_fury_full",    "sound_battle_gift",  "sound_battle_change",
    "sound_battle_loop",  "sound_hero_sum",     "sound_battle_money", "sound_turntip",      "sound_turntable",
    "sound_card_gold",    "sound_card_dia",     "sound_battle_cheer", "sound_card_build",   "sound_turntable_build",
    "sound_card_drop",    "sound_card_turn",    "sound_card_bgm",
};

constexpr int kMusicActionTag = 1;
constexpr int kFadeSteps = 10;
constexpr float kReplayFadeSeconds = 1;
// After the 122 seconds of "bg001", for example, the music is checked at this interval until it
// has stopped.
constexpr float kReplayPollSeconds = 0.1f;

AudioManager* instance = nullptr;

Audio& audio()
{
    return Audio::instance();
}

std::string soundFile(std::string_view name)
{
    return fmt::format("{}.ogg", name);
}

} // namespace

AudioManager* AudioManager::getInstance()
{
    if (!instance) {
        instance = new AudioManager;
        // The lambda reads the global without a null check, so destoryInstance() clears the hook
        // before it clears the instance.
        Widget::setSoundHook([](const std::string& name) { instance->playEff(name); });
    }
    return instance;
}

void AudioManager::destoryInstance()
{
    audio().end();
    Widget::setSoundHook({});
    if (AudioManager* manager = std::exchange(instance, nullptr)) {
        // The parent lets go first, then release() gives up the reference held since `new`.
        manager->removeFromParent();
        manager->release();
    }
}

void AudioManager::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    audio().setMusicVolume(volume);
}

void AudioManager::setEffectVolume(float volume)
{
    effectVolume_ = volume;
    audio().setEffectVolume(volume);
}

void AudioManager::prepareAllEffect()
{
    for (const std::string_view name : kEffects)
        audio().preloadEffect(soundFile(name));
}

SoundId AudioManager::playEff(std::string_view name, bool loop)
{
    return audio().playEffect(soundFile(name), loop);
}

void AudioManager::playHeroVoice(int voiceId)
{
    // Voices are not among kEffects, so each is preloaded just before it plays; voiceId 7 gives
    // "Voice_007".
    const std::string name = fmt::format("Voice_{:03}", voiceId);
    audio().preloadEffect(soundFile(name));
    playEff(name);
}

void AudioManager::stopAllEffects()
{
    audio().stopAllEffects();
}

void AudioManager::playAndRemember(const char* name, bool loop)
{
    // A second start overwrites the first id, so only the newest playback of a name can be stopped
    // later.
    effectIds_[name] = playEff(name, loop);
}

void AudioManager::stopRemembered(const char* name)
{
    if (const auto found = effectIds_.find(name); found != effectIds_.end())
        audio().stopEffect(found->second);
}

void AudioManager::playBGM(std::string_view key)
{
    const Track* track = std::ranges::find(kTracks, key, &Track::key);
    // An unknown key leaves the current music alone.
    if (track == std::end(kTracks) || trackKey_ == key)
        return;
    if (track->stopsMusicFirst)
        audio().stopMusic();
    // The key outlives stopAndResetVolumn(), which lets playScheduledBGM() start the track again
    // after a fade.
    trackKey_ = key;
    replaySeconds_ = track->replaySeconds;
    playCurrentTrack();
}

void AudioManager::playCurrentTrack()
{
    audio().preloadMusic(soundFile(trackKey_));
    audio().playMusic(soundFile(trackKey_));
}

void AudioManager::stopAndResetVolumn(bool stopActions)
{
    audio().stopMusic();
    // A fade has lowered the output's volume, and the next music must start at the chosen one.
    audio().setMusicVolume(musicVolume_);
    if (stopActions)
        stopAllActions();
}

void AudioManager::playScheduledBGM(bool keepPlaying)
{
    if (!audio().isMusicPlaying()) {
        if (trackKey_.empty())
            return;
        playCurrentTrack();
        checkReplayAfter(replaySeconds_);
    } else if (!keepPlaying) {
        // The fade ends by calling back here with `keepPlaying` set, and as the music is silent by
        // then, the track starts afresh.
        musicFadeout(kReplayFadeSeconds, true);
    } else if (!std::exchange(replayPending_, true)) {
        // The flag is set before the wait begins, so repeated calls do not keep putting the check
        // off.
        checkReplayAfter(kReplayPollSeconds);
    }
}

void AudioManager::checkReplayAfter(float seconds)
{
    Action* check = act::call([this] {
        // Cleared first, or playScheduledBGM() would find the flag set and arrange no further
        // check.
        replayPending_ = false;
        playScheduledBGM(true);
    });
    stopAllActions();
    runAction(act::sequence({act::delay(seconds), check})->withTag(kMusicActionTag));
}

void AudioManager::musicFadeout(float seconds, bool thenReplay)
{
    // No time means no fade at all: the music plays on and nothing is replayed.
    if (seconds == 0)
        return;
    fadeStepsLeft_ = kFadeSteps;
    std::vector<Action*> steps;
    for (int step = 0; step < kFadeSteps; ++step) {
        // One second gives ten waits of 0.1 seconds; at a chosen volume of 0.5 each step takes off
        // 0.05.
        steps.push_back(act::delay(seconds / kFadeSteps));
        steps.push_back(act::call([this] { volumnDown(); }));
    }
    steps.push_back(act::call([this, thenReplay] {
        // The music must stop before the replay, or playScheduledBGM(true) would find it playing
        // and merely wait.
        stopAndResetVolumn(!thenReplay);
        if (thenReplay)
            playScheduledBGM(true);
    }));
    stopAllActions();
    runAction(act::sequence(steps)->withTag(kMusicActionTag));
}

void AudioManager::volumnDown()
{
    audio().setMusicVolume(audio().musicVolume() - musicVolume_ / kFadeSteps);
}

void AudioManager::musicFadeoutTimer(float, float step, std::string_view)
{
    audio().setMusicVolume(audio().musicVolume() - step);
    // The fade ends when the steps run out or the volume reaches zero, whichever comes first.
    if (--fadeStepsLeft_ > 0 && audio().musicVolume() > 0)
        return;
    timers().cancel("Fadeout");
    stopAndResetVolumn(false);
    // The music has just been stopped, so this starts the track instead of fading again.
    playScheduledBGM(false);
}

void AudioManager::playBGMusic(std::string_view file)
{
    musicQueued_ = true;
    lastMusicFile_ = file;
    if (audio().isMusicPlaying())
        musicFadeout(kReplayFadeSeconds, !file.empty());
    else
        audio().playMusic(file);
}

void AudioManager::registerNextMusic(std::string_view name)
{
    musicQueued_ = true;
    nextMusic_.emplace_back(name);
}

void AudioManager::clearNextMusic()
{
    nextMusic_.clear();
    musicQueued_ = false;
}

void AudioManager::playNextMusicTimer(float)
{
    if (!musicQueued_ || audio().isMusicPlaying())
        return;
    if (nextMusic_.empty()) {
        // With nothing queued, the last file given to playBGMusic() repeats. It is passed as it
        // stands, while queued names get their ".ogg" below.
        audio().playMusic(lastMusicFile_);
        return;
    }
    audio().playMusic(soundFile(nextMusic_.front()));
    nextMusic_.pop_front();
}
