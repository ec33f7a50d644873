/*
 * Plays a generated tune, a damaged file and an absent one through the one shared Audio object, to
 * check its volumes, its pausing and its silence on bad files. The fixture writes the files to a
 * temporary folder and makes that the resource root.
 */
#include "engine/audio/Audio.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// A second of silence as a WAVE file: 8,000 mono samples of 8 bits.
std::string silentWave()
{
    constexpr char kHeader[] = "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                               "data\x40\x1F\0\0";
    // The explicit length keeps the zero bytes inside the header and drops only the literal's
    // closing one. Samples of 8 bits are unsigned, so silence is the midpoint, 0x80.
    return std::string(kHeader, sizeof kHeader - 1) + std::string(8000, '\x80');
}

class Sound : public testing::Test {
protected:
    Sound()
    {
        files::setResourceRoot(folder.path());
        folder.write("tune.wav", silentWave());
        folder.write("damaged.ogg", "OggS and no more");
    }

    ~Sound() override
    {
        // The shared object outlives each test, so its playing and its output are ended here,
        // while the folder still exists.
        audio.end();
        audio.setOutput(nullptr);
    }

    TempFolder folder;
    Audio& audio = Audio::instance();
};

TEST_F(Sound, VolumesAreClamped)
{
    audio.setMusicVolume(50);
    audio.setEffectVolume(-0.1f);
    EXPECT_EQ(audio.musicVolume(), 1);
    EXPECT_EQ(audio.effectVolume(), 0);
}

TEST_F(Sound, TheSoundCardPlaysPausesAndStaysSilentOnBadFiles)
{
    // Must come before the card is opened, so that SDL needs no real device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto card = openSoundCard();
    ASSERT_NE(card, nullptr);
    audio.setOutput(std::move(card));

    for (const char* bad : {"damaged.ogg", "absent.ogg"}) {
        // Each round starts with music playing, so the silence at its end is the bad file's doing.
        audio.playMusic("tune.wav", true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());

        audio.playEffect(bad);
        audio.playMusic(bad);
        EXPECT_FALSE(audio.isMusicPlaying()) << bad;
    }
    EXPECT_NE(audio.playEffect("tune.wav"), audio.playEffect("tune.wav"));
}

} // namespace
