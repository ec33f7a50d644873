// The game's one way to sound: music by track, named effects, hero voices and the two volumes.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Node.h"

#include <deque>
#include <map>

/// A node under the heartbeat, so that its fades and replays outlast scene changes.
class AudioManager : public engine::Node {
public:
    // The first call makes the manager and routes widget sounds to playEff(). The new node has no
    // parent at that point.
    static AudioManager* getInstance();
    // Ends the audio output as well. A later getInstance() starts over with a new manager and the
    // first volumes.
    static void destoryInstance();

    // The value is kept here as well as applied, because fades change the output's own volume and
    // stopAndResetVolumn() restores this one.
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }
    float getEffectVolume() const { return effectVolume_; }

    // ---- Effects, named without their extension.

    void prepareAllEffect();
    // Returns the id without remembering it, unlike the playEffsound_ methods, which go through
    // playAndRemember().
    engine::SoundId playEff(std::string_view name, bool loop = false);
    void playHeroVoice(int voiceId);
    void stopAllEffects();

    // These methods store the id under the effect's name, where a later start of the same effect
    // replaces it.
    void playEffsound_startgame() { playAndRemember("sound_startgame"); }
    void playEffsound_ui_click() { playAndRemember("sound_ui_click"); }
    void playEffsound_ui_cancel() { playAndRemember("sound_ui_cancel"); }
    void playEffsound_hero_click() { playAndRemember("sound_hero_click"); }
    void playEffsound_fight_button() { playAndRemember("sound_fight_button"); }
    void playEffsound_mission_gift() { playAndRemember("sound_mission_gift"); }
    void playEffsound_mission_fail() { playAndRemember("sound_mission_fail"); }
    void playEffsound_gold() { playAndRemember("sound_gold"); }
    void playEffsound_equip() { playAndRemember("sound_equip"); }
    void playEffsound_hero_upgrade() { playAndRemember("sound_hero_upgrade"); }
    void playEffsound_hero_lvlup() { playAndRemember("sound_hero_lvlup"); }
    void playEffsound_battle_win() { playAndRemember("sound_battle_win"); }
    void playEffsound_battle_lose() { playAndRemember("sound_battle_lose"); }
    void playEffsound_fury_full() { playAndRemember("sound_fury_full"); }
    void playEffsound_battle_gift() { playAndRemember("sound_battle_gift"); }
    void playEffsound_battle_change() { playAndRemember("sound_battle_change"); }
    void playEffsound_hero_sum() { playAndRemember("sound_hero_sum"); }
    void playEffsound_battle_money() { playAndRemember("sound_battle_money"); }
    void playEffsound_turntip() { playAndRemember("sound_turntip"); }
    void playEffsound_turntable() { playAndRemember("sound_turntable"); }
    void playEffsound_card_gold() { playAndRemember("sound_card_gold"); }
    void playEffsound_card_dia() { playAndRemember("sound_card_dia"); }
    void playEffsound_battle_cheer() { playAndRemember("sound_battle_cheer"); }
    void playEffsound_card_build() { playAndRemember("sound_card_build"); }
    void playEffsound_turntable_build() { playAndRemember("sound_turntable_build"); }
    void playEffsound_card_drop() { playAndRemember("sound_card_drop"); }
    // Loops until stopEffsound_card_bgm() or stopAllEffects() ends it, so a start needs a matching
    // stop.
    void playEffsound_card_bgm() { playAndRemember("sound_card_bgm", true); }
    void stopEffsound_card_bgm() { stopRemembered("sound_card_bgm"); }

    // ---- Music. A track plays once, and asking for the current one does nothing.

    /// By key: "bg001".
    void playBGM(std::string_view key);
    // The keys must match entries of kTracks, as playBGM() ignores others without a report.
    void playBGMbg001() { playBGM("bg001"); }
    void playBGMbg003() { playBGM("bg003"); }
    void playBGMbg004() { playBGM("bg004"); }
    void playBGMbg005() { playBGM("bg005"); }
    void playBGMbg006() { playBGM("bg006"); }
    void playBGMbg007() { playBGM("bg007"); }
    void playBGMbg009() { playBGM("bg009"); }
    void playBGMbg010() { playBGM("bg010"); }
    void playBGMbg011() { playBGM("bg011"); }
    void playBGMbg012() { playBGM("bg012"); }
    void playBGMbg013() { playBGM("bg013"); }
    // Brings the output back to the chosen volume. With `stopActions`, a waiting replay check or
    // fade is cancelled too.
    void stopAndResetVolumn(bool stopActions);

    /// Plays the current track again whenever it has ended; without `keepPlaying` it is faded out first.
    void playScheduledBGM(bool keepPlaying);
    // Lowers the volume in ten equal steps, then stops the music. Zero seconds does nothing, and a
    // new fade replaces a running one.
    void musicFadeout(float seconds, bool thenReplay);
    /// One step of a fade that runs as this node's timer "Fadeout".
    void musicFadeoutTimer(float seconds, float step, std::string_view name);
    // Takes a tenth of the chosen volume off the output's current one.
    void volumnDown();

    // Takes a whole file name, extension included, unlike the names given to registerNextMusic().
    void playBGMusic(std::string_view file);
    void registerNextMusic(std::string_view name);
    // Also switches the queue off, so playNextMusicTimer() no longer repeats the last file.
    void clearNextMusic();
    // Acts only when the music is silent and the queue is in use: it plays the oldest queued name,
    // or else the last file.
    void playNextMusicTimer(float seconds);

private:
    static constexpr float kFirstVolume = 50;

    AudioManager() = default;

    void playAndRemember(const char* name, bool loop = false);
    void stopRemembered(const char* name);
    void playCurrentTrack();
    void checkReplayAfter(float seconds);

    // Empty until playBGM() accepts a key; till then playScheduledBGM() has no track to start.
    std::string trackKey_;
    float replaySeconds_ = 0;
    bool replayPending_ = false;
    // Counted down by musicFadeoutTimer() alone. The fade made of actions sets it but follows its
    // own list of steps.
    int fadeStepsLeft_ = 0;

    std::deque<std::string> nextMusic_;
    std::string lastMusicFile_;
    bool musicQueued_ = false;

    // The newest id for each effect name. Entries stay after the sound has ended or been stopped.
    std::map<std::string, engine::SoundId> effectIds_;
    float musicVolume_ = kFirstVolume;
    float effectVolume_ = kFirstVolume;
};
