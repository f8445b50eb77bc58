/*
 * Builds small sound files in memory and plays them in two ways. One fixture steps game time and
 * compares what the source reports, with a device and without one. The other lets SDL write the
 * output to a file in real time, then closes the device and searches the samples for jumps. The
 * last test needs no device and looks at how clips are named, measured and refused.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/node.h"
#include "support/device_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Gives the lowest byte first, as WAV and Ogg store numbers: Number(8000, 4) is 40 1F 00 00 in
// hexadecimal. The width may be 8 at most, the size of the value.
std::string Number(std::uint64_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// 8,000 one-byte samples a second.
std::string Wav(double seconds) {
  // A quarter of a second makes 2,000 bytes of samples; the RIFF size is then 2,036, as 36 bytes
  // of headers follow that field. The byte 0x80 is silence in unsigned 8-bit sound.
  const auto size = static_cast<std::size_t>(seconds * 8000);
  return "RIFF" + Number(36 + size, 4) + "WAVEfmt " + Number(16, 4) + Number(1, 2) + Number(1, 2) +
         Number(8000, 4) + Number(8000, 4) + Number(1, 2) + Number(8, 2) + "data" + Number(size, 4) +
         std::string(size, '\x80');
}

// 44,100 stereo frames a second of 16-bit samples at one level, which as a loop begins and ends at full
// height.
std::string LevelWav(double seconds, std::int16_t level) {
  // Cut to whole frames before the multiplication by 4, the bytes of a frame, so that no frame is
  // split: half a second is 22,050 frames or 88,200 bytes.
  const auto size = static_cast<std::size_t>(seconds * 44100) * 4;
  std::string samples;
  for (std::size_t n = 0; n < size / 2; ++n) samples += Number(static_cast<std::uint16_t>(level), 2);
  return "RIFF" + Number(36 + size, 4) + "WAVEfmt " + Number(16, 4) + Number(1, 2) + Number(2, 2) +
         Number(44100, 4) + Number(44100 * 4, 4) + Number(4, 2) + Number(16, 2) + "data" + Number(size, 4) +
         samples;
}

// Only the headers that tell the length, at 1,000 samples a second.
std::string HollowOgg(std::uint64_t samples) {
  // The eight bytes after these six are the page's position, which on the last page is the number
  // of samples: 2,500 of them at 1,000 a second last 2.5 seconds.
  const std::string page = "OggS" + Number(0, 2);
  return page + Number(0, 8) + "\x01vorbis" + Number(0, 5) + Number(1000, 4) + page + Number(samples, 8);
}

// The parameter is SDL's sound driver.
class Audio : public support::DeviceTest, public ::testing::WithParamInterface<std::string> {
 protected:
  Audio() {
    // SDL reads the variable when the device is opened, so it is set before that and put back to
    // "dummy" afterwards for whatever opens next.
    setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
    _hasDevice = OpenSoundDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  bool _hasDevice;
  AudioSource& _source = Node::Create("speaker").AddComponent<AudioSource>();
};

TEST_P(Audio, PlaysByGameTime) {
  ASSERT_EQ(_hasDevice, GetParam() == "dummy");
  _source.PlayOneShot(AudioClip::FromBytes(Wav(1), "long.wav"));
  _source.PlayOneShot(AudioClip::FromBytes(Wav(0.25), "short.wav"));
  // After 0.9 seconds the one-second sound is still on; after 1.1 both are over. Without a device
  // the answers have to be the same.
  StepSeconds(0.9);
  EXPECT_TRUE(_source.IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(_source.IsPlaying());

  _source.SetClip(AudioClip::FromBytes(Wav(10), "music.wav"));
  _source.SetLoop(true);
  _source.Play();
  // Taking the clip away does not end a loop that already plays, nor does muting it, and 12
  // seconds outlast the 10 of the clip.
  _source.SetClip(nullptr);
  _source.SetMute(true);
  StepSeconds(12);
  EXPECT_TRUE(_source.IsPlaying());
  _source.node().SetActive(false);
  // On an inactive node the sound is neither started nor recorded, which is why "unheard" is
  // absent from the list below.
  _source.PlayOneShot(AudioClip::FromBytes(Wav(1), "unheard.wav"));
  EXPECT_FALSE(_source.IsPlaying());
  EXPECT_THAT(playedSounds, ElementsAre("long", "short", "music"));
}

TEST_P(Audio, SurvivesUndecodableClipsAndMoreSoundsThanChannels) {
  // The headers suffice to make a clip, but there is no sound to decode, which shows when a device
  // is to play it. Without a device nothing is reported.
  _source.PlayOneShot(AudioClip::FromBytes(HollowOgg(500), "hollow.ogg"));
  EXPECT_EQ(TakeErrors().size(), _hasDevice ? 1u : 0u);
  for (int i = 0; i < 50; ++i) _source.PlayOneShot(AudioClip::FromBytes(Wav(0.5), "many.wav"));
  _source.Stop();
  EXPECT_FALSE(_source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Audio, ::testing::Values("dummy", "absent"));

// SDL's disk driver writes what the device would have played to a file, in real time.
class HeardAudio : public support::DeviceTest {
 protected:
  HeardAudio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _heard.c_str(), 1);
    _hasDevice = OpenSoundDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // Real time, because the driver writes at the pace of a real device whatever the game's clock
  // does.
  static void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

  // Closes the device and reads its signed 16-bit samples.
  std::vector<std::int16_t> Heard() {
    RestartDevice();
    std::ifstream file(_heard, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), 2 * samples.size());
    return samples;
  }

  static constexpr std::int16_t kLevel = 16000;

  // Half a second at one level, in the device's format.
  void PlayLevelLoop() {
    _source.SetClip(AudioClip::FromBytes(LevelWav(0.5, kLevel), "loop.wav"));
    _source.SetLoop(true);
    _source.Play();
  }

  // Between two samples of one channel.
  static int LargestStep(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    // Samples of the two channels alternate, so the previous one of the same channel lies two
    // back.
    for (std::size_t n = 2; n < samples.size(); ++n)
      largest = std::max(largest, std::abs(samples[n] - samples[n - 2]));
    return largest;
  }

  std::string _heard = dataFolder.PathOf("heard.raw");
  bool _hasDevice;
  AudioSource& _source = Node::Create("speaker").AddComponent<AudioSource>();
};

TEST_F(HeardAudio, FadesALoopThatStartsStopsIsMutedOrPausedAtFullHeight) {
  ASSERT_TRUE(_hasDevice);
  PlayLevelLoop();
  Wait(0.15);
  _source.SetMute(true);
  Wait(0.1);
  _source.SetMute(false);
  Wait(0.1);
  SetSoundPaused(true);
  SetSoundPaused(false);
  Wait(0.1);
  _source.Stop();
  Wait(0.15);

  const std::vector<std::int16_t> heard = Heard();
  // Without this, a recording of pure silence would pass the check for jumps.
  EXPECT_EQ(std::ranges::max(heard), kLevel);
  // A whole rise takes 20 ms, 882 frames.
  EXPECT_LE(LargestStep(heard), kLevel / 882 + 1);
  EXPECT_EQ(heard.back(), 0);
}

// A WAV file in the device's format plays from the clip's own bytes, so they must outlast the fade that
// follows the stop of its last owner.
TEST_F(HeardAudio, APlainWavFadesOutFromItsOwnBytesAfterItsLastOwnerLetsGo) {
  ASSERT_TRUE(_hasDevice);
  PlayLevelLoop();
  Wait(0.1);
  _source.SetClip(nullptr);
  _source.Stop();
  Wait(0.15);

  const std::vector<std::int16_t> heard = Heard();
  EXPECT_LE(LargestStep(heard), kLevel / 882 + 1);
  EXPECT_EQ(heard.back(), 0);
}

TEST(AudioClips, KnowTheirNameAndLengthAndRefuseOtherData) {
  const auto bundle = Bundle::FromEntries("b", {{"sounds/tap.wav", Wav(0.5)}, {"song.ogg", HollowOgg(2500)}});
  EXPECT_EQ(bundle->Load<AudioClip>("sounds/tap")->Name(), "tap");
  EXPECT_EQ(bundle->Load<AudioClip>("sounds/tap")->Length(), 0.5f);
  EXPECT_EQ(bundle->Load<AudioClip>("song")->Length(), 2.5f);
  EXPECT_EQ(bundle->Load<AudioClip>("missing"), nullptr);

  // No data at all, a web page, a WAV cut off inside its 44 bytes of headers, and an Ogg that
  // states an impossible number of samples.
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), Wav(1).substr(0, 30), HollowOgg(~0ull)}) {
    EXPECT_THAT([&] { AudioClip::FromBytes(bytes, "bad.wav"); },
                ThrowsMessage<FormatError>(HasSubstr("bad.wav")));
  }
}

}  // namespace
}  // namespace engine
