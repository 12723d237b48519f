/*
 * Builds small WAV files in memory and checks how audio_clips measures, loads, holds and forgets
 * them. The byte helpers nest: put16 and put32 write numbers, chunk wraps a body, and riff wraps
 * the chunks, which lets the tests make valid, truncated and malformed files alike. The length
 * tests need no files, while the fixture writes real ones under a temporary resource root. Held
 * clips are shared state, so they are reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/core/app.h"
#include "engine/resources/resources.h"

namespace {

using engine::audio_clips;

// Writes the lowest byte first, as RIFF requires: 8000 (0x1F40) becomes 40 1F 00 00.
void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// The stored size is that of the body alone, without the padding byte. "abc" stores 3 but takes 8
// + 3 + 1 = 12 bytes, and a reader that skipped only 11 would miss the next chunk.
std::string chunk(const std::string& id, const std::string& body) {
  std::string s = id;
  put32(s, static_cast<std::uint32_t>(body.size()));
  s += body;
  if (body.size() % 2) s.push_back('\0');
  return s;
}

// Byte rate and frame size are derived from the arguments: 8000 Hz, 1 channel and 16 bits give
// 16000 bytes a second and 2 bytes a frame.
std::string fmt_body(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits) {
  std::string f;
  put16(f, 1);
  put16(f, channels);
  put32(f, rate);
  put32(f, rate * channels * bits / 8);
  put16(f, static_cast<std::uint16_t>(channels * bits / 8));
  put16(f, bits);
  return f;
}

std::string riff(const std::string& chunks) {
  std::string s = "RIFF";
  // The RIFF size counts the four letters of "WAVE" and the chunks, but not the first eight bytes.
  put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
  return s + "WAVE" + chunks;
}

// 8 kHz mono 16-bit: 16,000 bytes a second.
std::string wav(double seconds) {
  return riff(chunk("fmt ", fmt_body(8000, 1, 16)) + chunk("data", std::string(static_cast<std::size_t>(seconds * 16000), '\0')));
}

TEST(AudioWavTest, LengthComesFromTheHeader) {
  EXPECT_FLOAT_EQ(audio_clips::wav_length(wav(1.5)), 1.5f);
  // An odd-sized chunk before the samples is padded; a stereo 44.1 kHz file counts its own rate.
  const std::string stereo = riff(chunk("fmt ", fmt_body(44100, 2, 16)) + chunk("LIST", "abc") +
                                  chunk("data", std::string(44100 * 4 / 2, '\0')));
  // 88,200 sample bytes at 44100 x 4 = 176,400 bytes a second make half a second.
  EXPECT_FLOAT_EQ(audio_clips::wav_length(stereo), 0.5f);
  // A data chunk that claims more than the file holds counts what is there.
  std::string truncated = wav(1.0);
  // The header still claims 16,000 bytes of samples, but 8,000 remain.
  truncated.resize(truncated.size() - 8000);
  EXPECT_FLOAT_EQ(audio_clips::wav_length(truncated), 0.5f);
  // In turn: a wrong signature, a file that ends after four bytes, samples before their format, a
  // sample rate of zero that would divide by zero, and a format chunk that is too short. A
  // negative length marks the failure, since zero could be a real length.
  for (const std::string& bad : {std::string("RIFX0000WAVE"), std::string("RIFF"),
                                 riff(chunk("data", "xx") + chunk("fmt ", fmt_body(8000, 1, 16))),
                                 riff(chunk("fmt ", fmt_body(0, 1, 16)) + chunk("data", "xx")),
                                 riff(chunk("fmt ", "short"))}) {
    EXPECT_LT(audio_clips::wav_length(bad), 0.0f);
  }
}

class AudioClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the path keeps tests of this fixture out of each other's directories.
    // Leftovers of an earlier run are removed before the directory is made.
    dir = std::filesystem::temp_directory_path() / ("tw_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                    "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "res/sound/bgm");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(dir / "res/sound/bgm/theme.wav", std::ios::binary) << wav(2.0);
    // This file really exists just above the resource root. A null result for "../outside"
    // therefore shows that the path was refused, not that the file was missing.
    std::ofstream(dir / "outside.wav", std::ios::binary) << wav(1.0);
    engine::resources::set_root(dir / "res");
    audio_clips::reset();
  }
  void TearDown() override {
    audio_clips::reset();
    engine::resources::reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(AudioClipsTest, LoadsWavFilesAndDescriptionsByPathAndHoldsThem) {
  auto theme = audio_clips::load("sound/bgm/theme");
  ASSERT_TRUE(theme);
  EXPECT_FLOAT_EQ(theme->length(), 2.0f);
  EXPECT_EQ(theme->name(), "sound/bgm/theme");
  // A second load returns the same object, not an equal copy.
  EXPECT_EQ(audio_clips::load("sound/bgm/theme"), theme);
  // A JSON text can stand in for a sound file if it gives a length. The "broken" one below lacks
  // that key and yields no clip.
  ASSERT_TRUE(engine::resources::add_text("sound/effect/click", R"({"length": 0.25})"));
  auto click = audio_clips::load("sound/effect/click");
  ASSERT_TRUE(click);
  EXPECT_FLOAT_EQ(click->length(), 0.25f);
  ASSERT_TRUE(engine::resources::add_text("sound/effect/broken", R"({"len": 1})"));
  EXPECT_EQ(audio_clips::load("sound/effect/broken"), nullptr);
  EXPECT_EQ(audio_clips::load("sound/bgm/missing"), nullptr);
  EXPECT_EQ(audio_clips::load("../outside"), nullptr);
  EXPECT_EQ(audio_clips::load_async("../outside"), nullptr);
  EXPECT_EQ(audio_clips::load_async(""), nullptr);
  std::error_code ec;
  std::filesystem::create_symlink(dir / "outside.wav", dir / "res/sound/link.wav", ec);
  // Some systems do not let a test create symbolic links, so the check is skipped when creation
  // fails.
  if (!ec) {
    EXPECT_EQ(audio_clips::load("sound/link"), nullptr);
  }
}

TEST_F(AudioClipsTest, AsyncLoadCompletesNextFrameOrAtOnceWhenHeldAndUnloadForgets) {
  // The app supplies the frame in which a pending request completes.
  engine::app a;
  auto req = audio_clips::load_async("sound/bgm/theme");
  ASSERT_TRUE(req);
  EXPECT_FALSE(req->done());
  EXPECT_EQ(req->clip(), nullptr);
  a.step();
  ASSERT_TRUE(req->done());
  auto clip = req->clip();
  ASSERT_TRUE(clip);
  auto again = audio_clips::load_async("sound/bgm/theme");
  EXPECT_TRUE(again->done());
  EXPECT_EQ(again->clip(), clip);
  // A missing file still gets a request, which finishes with a null clip. A refused path gets no
  // request at all.
  auto missing = audio_clips::load_async("sound/bgm/none");
  a.step();
  EXPECT_TRUE(missing->done());
  EXPECT_EQ(missing->clip(), nullptr);

  EXPECT_TRUE(audio_clips::unload(clip));
  // The caller's pointer keeps the unloaded object alive, so it can still be asked for its state.
  EXPECT_FALSE(clip->loaded());
  EXPECT_FALSE(audio_clips::held("sound/bgm/theme"));
  EXPECT_FALSE(audio_clips::unload(clip));
  EXPECT_FALSE(audio_clips::unload(nullptr));
  auto fresh = audio_clips::load("sound/bgm/theme");
  // The old clip is still owned here, so the new one cannot reuse its address and the comparison
  // is reliable.
  EXPECT_NE(fresh, clip);
  EXPECT_TRUE(fresh->loaded());
}

}  // namespace
