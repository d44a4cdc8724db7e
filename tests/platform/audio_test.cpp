// Playback on SDL's disk driver, which writes the mixed samples to a file: each kind of sound must
// really reach the device, and a file that cannot be played must be refused.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "harness/temp_folder.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "sample_sounds.h"

namespace qel {
namespace {

// Points SDL at a file in the test's own folder and prepares one playable tone for each format.
// The device is left closed, so a test opens it itself or through LoudestSampleOf.
class AudioOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL looks at these variables when its audio starts, so a device left open by an earlier
        // test would keep its old driver.
        Audio::CloseDevice();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", ToHostPath(folder_ / u"out.raw").c_str(), 1);
        wave_ = folder_.WriteBytes(u"tone.wav", samples::ToneWave());
        mp3_ = folder_.WriteBytes(u"tone.mp3", samples::kToneMp3);
        midi_ = folder_.WriteBytes(u"tone.mid", samples::ToneMidi());
    }
    // Closes the device before the temporary folder, a member, is destroyed with the output file
    // in it.
    void TearDown() override { Audio::CloseDevice(); }

    // The loudest sample written while `play` plays for a moment.
    int LoudestSampleOf(const std::function<bool()>& play) {
        EXPECT_TRUE(Audio::OpenDevice());
        EXPECT_TRUE(play());
        // The mixer runs beside the test, so it needs real time to write some samples.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // Closing ends the writing, so the file is complete when it is read.
        Audio::CloseDevice();
        const auto bytes = ReadFileBytes(folder_ / u"out.raw");
        // A missing file counts as silence, which fails the tests that expect a sound.
        if (!bytes) return 0;
        int loudest = 0;
        // Samples are two bytes long, and the bound skips an odd byte at the end.
        for (std::size_t i = 0; i + 1 < bytes->size(); i += 2) {
            // The low byte comes first: 0x34 then 0x12 gives 0x1234, or 4660. Going through
            // unsigned char keeps a low byte of 0x80 or more from spreading its sign over the high
            // byte.
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                                          static_cast<unsigned char>((*bytes)[i + 1]) << 8);
            // Widening to int first lets -32768 become 32768, which does not fit in 16 bits.
            loudest = std::max(loudest, std::abs(int{sample}));
        }
        return loudest;
    }

    TempFolder folder_;
    Text wave_, mp3_, midi_;
};

TEST_F(AudioOnDisk, EveryKindOfSoundReachesTheDevice) {
    // MIDI needs an installed sound font, and without one the whole test is skipped, the other
    // three kinds included.
    if (!Audio::Midi::IsAvailable()) GTEST_SKIP() << "no General MIDI sound font is installed";
    const struct {
        const char* kind;
        std::function<bool()> play;
    } kinds[] = {
        {"wave effect", [&] { return Audio::Effect::Play(wave_); }},
        {"wave music",
         [&] {
             if (!Audio::WaveMusic::Open(wave_)) return false;
             Audio::WaveMusic::Play();
             return Audio::WaveMusic::IsPlaying();
         }},
        {"MP3 stream",
         [&] {
             if (!Audio::Stream::Open(mp3_)) return false;
             Audio::Stream::Play();
             return Audio::Stream::State() == Audio::PlayerState::Playing;
         }},
        {"MIDI", [&] { return Audio::Midi::Play(midi_, false) && Audio::Midi::IsPlaying(); }},
    };
    for (const auto& [kind, play] : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_GT(LoudestSampleOf(play), 100);
    }
    // The MIDI case came last and closed the device behind it, so the font is expected to stay
    // loaded after that.
    EXPECT_TRUE(Audio::Midi::IsSoundFontLoaded());
}

// The counterpart of the test above: with nothing played the output is exactly zero, so the levels
// over 100 come from the players and not from noise.
TEST_F(AudioOnDisk, SilenceIsSilent) {
    EXPECT_EQ(LoudestSampleOf([] { return true; }), 0);
}

TEST_F(AudioOnDisk, MusicThatEndsCanBeStartedAgain) {
    ASSERT_TRUE(Audio::OpenDevice());
    ASSERT_TRUE(Audio::WaveMusic::Open(folder_.WriteBytes(u"short.wav", samples::ToneWave(0.05))));
    Audio::WaveMusic::Play();
    // The wait is far longer than the short tone, so the music ends by itself and not through a
    // call.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(Audio::WaveMusic::IsPlaying());
    // Replay starts the finished music without a second Open.
    Audio::WaveMusic::Replay();
    EXPECT_TRUE(Audio::WaveMusic::IsPlaying());
    Audio::WaveMusic::Close();
    EXPECT_FALSE(Audio::WaveMusic::IsPlaying());
}

TEST_F(AudioOnDisk, MissingDamagedAndEnormousFilesAreRefused) {
    ASSERT_TRUE(Audio::OpenDevice());
    const Text damaged = folder_.WriteBytes(u"damaged.wav", std::string(4000, '\x5A'));
    const Text enormous = folder_.WriteBytes(u"enormous.wav", samples::ToneWave());
    // The file begins as a playable tone and is stretched to one byte past the limit, so its size
    // is what sets it apart from the good one.
    std::filesystem::resize_file(ToHostPath(enormous), Audio::kMaxSoundBytes + 1);
    const Text empty = folder_.WriteBytes(u"empty.mid", "");
    for (const Text& path : {folder_ / u"missing.wav", damaged, enormous, empty}) {
        SCOPED_TRACE(ToHostPath(path));
        EXPECT_FALSE(Audio::Effect::Play(path));
        EXPECT_FALSE(Audio::WaveMusic::Open(path));
        EXPECT_FALSE(Audio::Stream::Open(path));
        EXPECT_FALSE(Audio::Midi::Play(path, true));
    }
    EXPECT_FALSE(Audio::Effect::IsPlaying());
    EXPECT_FALSE(Audio::Midi::IsPlaying());
}

// Uses no fixture, because SetUp would select the disk driver. The unknown driver name makes
// OpenDevice fail, and the players must still go through their states, so that callers need not
// care whether there is sound.
TEST(AudioWithoutDevice, PlayersKeepTheirStateInSilence) {
    Audio::CloseDevice();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempFolder folder;
    const Text mp3 = folder.WriteBytes(u"tone.mp3", samples::kToneMp3);
    EXPECT_FALSE(Audio::OpenDevice());
    ASSERT_TRUE(Audio::Stream::Open(mp3));
    Audio::Stream::Play();
    EXPECT_EQ(Audio::Stream::State(), Audio::PlayerState::Playing);
    Audio::Stream::Stop();
    EXPECT_EQ(Audio::Stream::State(), Audio::PlayerState::Stopped);
    EXPECT_TRUE(Audio::Midi::Play(folder.WriteBytes(u"tone.mid", samples::ToneMidi()), true));
    EXPECT_TRUE(Audio::Midi::IsPlaying());
    // Having no device does not excuse a bad path: the file is still looked for.
    EXPECT_FALSE(Audio::Stream::Open(folder / u"missing.mp3"));
    // Closing stops the MIDI player even though no device was ever opened here.
    Audio::CloseDevice();
    EXPECT_FALSE(Audio::Midi::IsPlaying());
}

}  // namespace
}  // namespace qel
