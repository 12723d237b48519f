/*
 * Exercises the sound manager: effects limited by counts that fall on real time, music that loads
 * over later frames, and refusals that leave the state alone. An effect has to be registered, by
 * SetUp or by the loader, before it can play; music is found by its resource path. Volume and
 * pause also arrive through game_info_mgr and sleep mode through battle_mgr, so some tests act on
 * those singletons instead of the manager. The helper sits on top and turns skill numbers into
 * effects.
 */
#include "tests/services/app/app_fixture.h"
#include "engine/audio/audio_clip.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/app/sound/sound_loader.h"

namespace {

using ns_sound::sound_enum;
using effect = sound_enum::effect_type;
using bgm = sound_enum::bgm_type;

class sound_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    click_ = engine::audio_clip::create("click", 1.0f);
    sound().add_effect(effect::BTN_CLICK, click_);
    // The casts give the effect values 100, 101 and 102. More than one type is needed because a
    // single one stops at 15 and never reaches the overall limit of 30.
    for (int i = 0; i < 3; ++i) {
      sound().add_effect(static_cast<effect>(100 + i), engine::audio_clip::create("atk" + std::to_string(i), 1.0f));
    }
    // The music entries have to exist before play_bgm asks for them by path; the missing-file test
    // removes one again.
    engine::resources::add_text("sound/bgm/sunday_in_heaven", R"({"length": 60})");
    engine::resources::add_text("sound/bgm/combat_orchestral", R"({"length": 60})");
  }
  // Returns how many of the n plays were accepted, so a limit shows as a smaller number than was
  // asked for.
  int plays(effect t, int n, bool force = false) {
    int ok = 0;
    for (int i = 0; i < n; ++i) ok += sound().play_effect(t, 1.0f, force) ? 1 : 0;
    return ok;
  }
  std::shared_ptr<engine::audio_clip> click_;
};

TEST_F(sound_test, effects_are_rationed_per_clip_and_overall_unless_forced) {
  EXPECT_EQ(plays(effect::BTN_CLICK, 16), 15);
  EXPECT_EQ(sound().effect_use_count(effect::BTN_CLICK), 15);
  EXPECT_EQ(plays(effect::ATTACK_SWORD_1, 15), 15);
  // This effect has not been played yet, so its own limit cannot be the cause: 15 clicks and 15
  // sword sounds already make 30.
  EXPECT_EQ(plays(effect::ATTACK_SWORD_2, 1), 0);  // 30 sounding overall
  // A forced play passes both limits but is still counted, taking the clip from 15 to 16 and the
  // total from 30 to 31.
  EXPECT_TRUE(sound().play_effect(effect::BTN_CLICK, 1.0f, true));
  EXPECT_EQ(sound().effect_use_count(effect::BTN_CLICK), 16);
  EXPECT_EQ(sound().total_playing_effect_count(), 31);

  // Counts fall after the clip's length + 0.1 s; the scene change clears them at once.
  app_->run_seconds(1.2);
  // The clips last 1 s, so each count falls after 1.1 s and a run of 1.2 s covers all 31, the
  // forced one included.
  EXPECT_EQ(sound().total_playing_effect_count(), 0);
  EXPECT_EQ(plays(effect::BTN_CLICK, 3), 3);
  sound().stop_effect();
  EXPECT_EQ(sound().total_playing_effect_count(), 0);
  // Runs past the moment when the three stopped plays would have been counted down. They must not
  // be taken off a second time, which would leave -3.
  app_->run_seconds(1.2);
  EXPECT_EQ(sound().effect_use_count(effect::BTN_CLICK), 0);
}

TEST_F(sound_test, counts_fall_on_real_time_while_the_game_is_paused) {
  game_info_mgr::instance().set_is_pause(true);
  // Game time stands still at scale 0, so counts tied to it would stay at 15 and block the click
  // for good.
  ASSERT_EQ(app_->time_scale(), 0.0f);
  EXPECT_EQ(plays(effect::BTN_CLICK, 15), 15);
  app_->run_seconds(1.2);
  EXPECT_EQ(sound().effect_use_count(effect::BTN_CLICK), 0);
  EXPECT_TRUE(sound().play_effect(effect::BTN_CLICK, 1.0f, false));
}

TEST_F(sound_test, refusals_change_nothing) {
  EXPECT_FALSE(sound().play_effect(effect::BTN_CLICK, 0.0f, false));
  // Force lifts the limits only; it does not help an effect without a type, an unregistered one or
  // sleep mode.
  EXPECT_FALSE(sound().play_effect(effect::NONE, 1.0f, true));
  EXPECT_FALSE(sound().play_effect(effect::BOMB, 1.0f, true));  // nothing registered
  battle_mgr::instance().set_is_sleep_mode(true);
  EXPECT_FALSE(sound().play_effect(effect::BTN_CLICK, 1.0f, true));
  EXPECT_FALSE(sound().play_bgm(bgm::NORMAL_1, true));
  // Sleep mode is lifted first, so that the refusal after the volume change has the volume as its
  // cause.
  battle_mgr::instance().reset_for_test();
  ASSERT_TRUE(sound().effect_volume_set(0.0f));
  EXPECT_FALSE(ns_sound::sound_helper::instance().play_effect_btn_click());
  // None of the refused plays above may have left a count behind.
  EXPECT_EQ(sound().total_playing_effect_count(), 0);
  EXPECT_FALSE(sound().add_effect(effect::BTN_CLICK, click_));  // registered already
  EXPECT_FALSE(sound().add_effect(effect::BOMB, nullptr));
}

TEST_F(sound_test, pause_silences_and_resume_waits_a_frame) {
  ASSERT_TRUE(sound().play_effect(effect::BTN_CLICK, 0.5f, false));
  EXPECT_EQ(engine::audio_mixer::instance().voice_count(), 1);
  sound().pause();
  EXPECT_EQ(engine::audio_mixer::instance().voice_count(), 0);
  // Even a forced effect is refused during a pause.
  EXPECT_FALSE(sound().play_effect(effect::BTN_CLICK, 1.0f, true));
  sound().resume();
  // Resume does not act at once: a play in the same frame is still refused, and the next frame
  // lifts the pause.
  EXPECT_FALSE(sound().play_effect(effect::BTN_CLICK, 1.0f, false));
  frames(1);
  EXPECT_FALSE(sound().is_pause());
  EXPECT_TRUE(sound().play_effect(effect::BTN_CLICK, 1.0f, false));
}

TEST_F(sound_test, music_loads_once_plays_and_follows_the_volume) {
  ASSERT_TRUE(sound().play_bgm(bgm::NORMAL_1, false));
  // The clip has not arrived yet, but the asked type is already recorded, so the same request
  // without force is refused instead of loading twice.
  EXPECT_FALSE(sound().play_bgm(bgm::NORMAL_1, false));
  frames(2);
  ASSERT_TRUE(sound().current_bgm());
  EXPECT_TRUE(sound().audio_bgm()->is_playing());
  EXPECT_EQ(sound().audio_bgm()->clip()->name(), "sound/bgm/sunday_in_heaven");
  // Force asks again for music that is already playing. The new load is still on its way when the
  // volume drops to zero below.
  EXPECT_TRUE(sound().play_bgm(bgm::NORMAL_1, true));

  EXPECT_FALSE(sound().bgm_volume_set(1.0f));  // approximately the same
  ASSERT_TRUE(sound().bgm_volume_set(0.0f));
  // Volume zero stops the music and clears the current type as well, so a late load no longer has
  // anything to belong to.
  EXPECT_EQ(sound().current_bgm_type(), bgm::NONE);
  EXPECT_FALSE(sound().audio_bgm()->is_playing());
  frames(2);  // the forced load arrives after the stop: destroyed, nothing plays
  EXPECT_FALSE(sound().audio_bgm()->is_playing());
  EXPECT_FALSE(sound().play_bgm(bgm::VORUN_1, false));  // volume 0

  // The type was cleared to NONE, yet NORMAL_1 comes back: the manager remembers what played
  // before the mute. VORUN_1, refused at volume zero, has not replaced it.
  ASSERT_TRUE(sound().bgm_volume_set(0.5f));  // back to the music before
  frames(2);
  EXPECT_EQ(sound().current_bgm_type(), bgm::NORMAL_1);
  EXPECT_TRUE(sound().audio_bgm()->is_playing());
  EXPECT_FLOAT_EQ(sound().audio_bgm()->volume(), 0.5f);
  EXPECT_FALSE(sound().bgm_volume_set(0.5f));
  EXPECT_EQ(ns_sound::sound_mgr::get_bgm_path(bgm::NONE), "");
  EXPECT_EQ(ns_sound::sound_mgr::get_bgm_path(bgm::VORUN_1), "sound/bgm/combat_orchestral");
}

TEST_F(sound_test, volumes_come_from_the_settings) {
  // Writing the setting is enough; the manager's value and its audio source both follow without a
  // call to the sound manager.
  game_info_mgr::instance().set_sound_volume_effect(0.25f);
  EXPECT_FLOAT_EQ(sound().volume_effect(), 0.25f);
  EXPECT_FLOAT_EQ(sound().audio_effect()->volume(), 0.25f);
  game_info_mgr::instance().set_sound_volume_bgm(0.0f);
  EXPECT_FALSE(sound().use_bgm());
}

TEST_F(sound_test, a_missing_music_file_keeps_the_asked_type) {
  engine::resources::remove_text("sound/bgm/combat_orchestral");
  // The request itself is accepted, as the missing file only shows when the load is carried out.
  ASSERT_TRUE(sound().play_bgm(bgm::VORUN_1, false));
  frames(2);
  // The type stays although no clip came, so a repeated request without force is refused and does
  // not try the missing file each time.
  EXPECT_EQ(sound().current_bgm_type(), bgm::VORUN_1);
  EXPECT_FALSE(sound().current_bgm());
  EXPECT_FALSE(sound().play_bgm(bgm::VORUN_1, false));
}

TEST_F(sound_test, loader_registers_its_clips_once_keeping_the_first_of_a_type) {
  auto& loader = *ns_sound::sound_loader::instance();
  auto a = engine::audio_clip::create("levelup_a", 1.0f);
  auto b = engine::audio_clip::create("levelup_b", 1.0f);
  // Types and clips are paired by position: NONE is skipped, LEVEL_UP takes the first clip, its
  // second entry is ignored, and PICK has no clip to register.
  loader.set_items({effect::NONE, effect::LEVEL_UP, effect::LEVEL_UP, effect::PICK}, {a, a, b, nullptr});
  ASSERT_TRUE(loader.load());
  EXPECT_EQ(sound().get_effect(effect::LEVEL_UP), a);
  EXPECT_EQ(sound().get_effect(effect::PICK), nullptr);
  EXPECT_FALSE(loader.load());
  // The loader's own list keeps all four entries as given, so index 2 still holds the clip that
  // the manager turned down. Indexes 4 and -1 lie outside and give null.
  EXPECT_EQ(loader.get_effect_item(2), b);
  EXPECT_EQ(loader.get_effect_item(4), nullptr);
  EXPECT_EQ(loader.get_effect_item(-1), nullptr);
}

// A plain test without the app fixture: mapping a skill to an effect needs no sound manager, while
// playing it does.
TEST(sound_helper_test, skill_sounds) {
  auto& h = ns_sound::sound_helper::instance();
  struct row {
    int skill;
    effect expected;
  };
  // Several skill numbers share one effect, and a number without an entry, negative ones included,
  // gives NONE.
  for (const row& r : {row{0, effect::SKILL_FIREBALL}, row{16, effect::SKILL_FIREBALL},
                       row{6212, effect::SKILL_FIREBALL}, row{1, effect::SKILL_PINK_FLARE},
                       row{912, effect::SKILL_PINK_FLARE}, row{2, effect::NONE}, row{-1, effect::NONE}}) {
    EXPECT_EQ(h.get_skill_effect(r.skill), r.expected) << r.skill;
  }
  EXPECT_FALSE(h.play_effect_skill(0));  // no sound manager
  // Skill 2 has no effect, so this one would have nothing to play in any case.
  EXPECT_FALSE(h.play_effect_skill(2));
}

}  // namespace
