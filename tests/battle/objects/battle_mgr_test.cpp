#include "src/battle/objects/battle_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/app/sound/sound_enum.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/util_tween.h"
#include "tests/battle/battle_fixture.h"

namespace {

class battle_mgr_test : public battle_fixture {
 public:
  void onSleep(bool in_visible) { heard.push_back(in_visible); }

 protected:
  battle_mgr& bm() { return battle_mgr::instance(); }
  std::vector<bool> heard;
};

// Going to sleep applies the frame rate, raises the hub's event and stops the music, once per
// change; waking does not bring the music back.
TEST_F(battle_mgr_test, sleep_mode_applies_once_per_change) {
  game_event_mgr::instance().event_sleep_mode_visible.add(this, &battle_mgr_test::onSleep);
  engine::resources::add_text("sound/bgm/sunday_in_heaven", R"({"length": 60})");
  ASSERT_TRUE(sound().play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, false));
  frames(2);
  ASSERT_TRUE(sound().audio_bgm()->is_playing());

  bm().set_is_sleep_mode(true);
  EXPECT_TRUE(bm().is_sleep_mode());
  EXPECT_EQ(app_->target_frame_rate(), 30);
  EXPECT_FALSE(sound().audio_bgm()->is_playing());
  app_->set_target_frame_rate(45);
  bm().set_is_sleep_mode(true);  // no change: nothing happens again
  EXPECT_EQ(app_->target_frame_rate(), 45);
  EXPECT_EQ(heard, std::vector<bool>{true});

  bm().set_is_sleep_mode(false);
  EXPECT_EQ(app_->target_frame_rate(), 60);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  frames(2);
  EXPECT_FALSE(sound().audio_bgm()->is_playing());
  EXPECT_FALSE(bm().is_sleep_mode_reserved());
  bm().set_is_sleep_mode_reserved(true);  // a plain flag
  EXPECT_TRUE(bm().is_sleep_mode_reserved());
  EXPECT_FALSE(bm().is_sleep_mode());
  game_event_mgr::instance().event_sleep_mode_visible.remove(this, &battle_mgr_test::onSleep);
}

// In sleep mode nothing shows whatever the settings; awake each switch follows its setting.
TEST_F(battle_mgr_test, display_switches_follow_sleep_mode_and_settings) {
  auto& info = game_info_mgr::instance();
  for (bool sleep : {false, true}) {
    for (bool use_effect : {false, true}) {
      for (bool use_damage : {false, true}) {
        bm().set_is_sleep_mode(sleep);
        info.set_use_effect(use_effect);
        info.set_use_damage(use_damage);
        EXPECT_EQ(bm().is_effect_enable(), !sleep && use_effect) << sleep << use_effect << use_damage;
        EXPECT_EQ(bm().is_damage_enable(), !sleep && use_damage) << sleep << use_effect << use_damage;
        // The screen shake asks the same switch.
        EXPECT_EQ(util_tween::instance().is_effect_enable(), bm().is_effect_enable());
      }
    }
  }
  info.set_use_effect(true);
  info.set_use_damage(true);
}

}  // namespace
