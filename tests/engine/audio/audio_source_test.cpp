/*
 * Plays clips on an audio_source and checks the result both on the source and in the shared
 * audio_mixer. The source has one main voice, which can loop, and any number of overlapping
 * one-shots with their own volume scale. Time advances only through the app's frames, at 60 a
 * second. The mixer is a singleton, so it is reset before a test counts voices or plays.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace {

using engine::audio_clip;
using engine::audio_mixer;
using engine::audio_source;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_mixer::instance().reset();
    src = engine::game_object::create("sound")->add_component<audio_source>();
    a.step();
  }
  // Constructed before SetUp runs, so the app exists when the game object is created.
  engine::app a;
  audio_source* src = nullptr;
  std::shared_ptr<audio_clip> music = audio_clip::create("music", 1.0f);
  std::shared_ptr<audio_clip> hit = audio_clip::create("hit", 0.5f);
};

TEST_F(AudioSourceTest, MainVoicePlaysItsLengthOnRealTimeAndLoopsWhenAsked) {
  a.set_time_scale(0.0f);  // a paused game still sounds
  src->set_clip(music);
  src->set_volume(1.5f);
  // A volume above 1 is cut to 1.
  EXPECT_EQ(src->volume(), 1.0f);
  ASSERT_TRUE(src->play());
  // The clip lasts 60 frames: it still sounds after 59 and has ended by 61.
  a.run_frames(59);
  EXPECT_TRUE(src->is_playing());
  a.run_frames(2);
  EXPECT_FALSE(src->is_playing());
  src->set_loop(true);
  ASSERT_TRUE(src->play());
  // 150 frames are 2.5 s, so the looping one-second clip is half way through its third pass.
  a.run_frames(150);
  EXPECT_TRUE(src->is_playing());
  EXPECT_NEAR(src->time(), 0.5f, 0.02f);
  EXPECT_TRUE(src->play());  // restarts from the beginning
  EXPECT_EQ(src->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithTheirOwnScaleAndEndAtTheirLength) {
  src->set_clip(music);
  src->set_volume(0.5f);
  src->set_loop(true);
  src->play();
  ASSERT_TRUE(src->play_one_shot(hit, 1.0f));
  a.run_frames(15);
  ASSERT_TRUE(src->play_one_shot(hit, 2.0f));
  auto voices = audio_mixer::instance().voices();
  // The looping main voice comes first, then the two hits in the order they were started.
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_FALSE(voices[0].one_shot);
  EXPECT_EQ(voices[0].clip, "music");
  EXPECT_FLOAT_EQ(voices[2].volume, 1.0f);  // 0.5 x 2
  a.run_frames(16);                          // the first hit has sounded its 0.5 s
  EXPECT_EQ(src->one_shots().size(), 1u);
  // The second hit has now had 16 + 15 = 31 frames, just over its half second.
  a.run_frames(15);
  EXPECT_TRUE(src->one_shots().empty());
  // The counter covers every start, including voices that have already ended.
  EXPECT_EQ(audio_mixer::instance().plays_started(), 3);
  EXPECT_EQ(audio_mixer::instance().log().back().volume, 1.0f);
  src->play_one_shot(hit);
  // Stopping the source silences its one-shots together with the main voice.
  src->stop();
  EXPECT_EQ(audio_mixer::instance().voice_count(), 0);
}

TEST_F(AudioSourceTest, SilentSourcesRefuseAndUnloadedOrDisabledVoicesStop) {
  EXPECT_FALSE(src->play());  // no clip
  EXPECT_FALSE(src->play_one_shot(nullptr));
  src->set_clip(music);
  src->play();
  src->play_one_shot(hit);
  src->set_enabled(false);
  EXPECT_EQ(audio_mixer::instance().voice_count(), 0);
  EXPECT_FALSE(src->play());
  EXPECT_FALSE(src->play_one_shot(hit));
  // Enabling the source again does not resume the old voices; it only allows a new play.
  src->set_enabled(true);
  ASSERT_TRUE(src->play());
  // Unloading affects a clip still assigned to a source: its voice is gone after the next frame,
  // and play is refused from then on.
  EXPECT_TRUE(engine::audio_clips::unload(music));
  a.step();
  EXPECT_FALSE(src->is_playing());
  EXPECT_FALSE(src->play());
  src->game_obj().destroy();
  EXPECT_EQ(audio_mixer::instance().voice_count(), 0);
}

}  // namespace
