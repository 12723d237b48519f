// The dungeon run's scenery: the dungeon's chapter placed from the view's left edge, the vorun
// chapter placed beyond its right edge on the way out, the bridge strip laid over the end of the
// current chapter with the next chapter under its last piece, and the hand-over when the camera
// has arrived.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "src/features/dungeon/scene/background.h"
#include "src/model/battle/scene_ingame/buffer_obj.h"
#include "src/services/game/game_event_mgr.h"
#include "tests/model/battle/battle_camera.h"
#include "tests/services/app/app_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ns_scene_dungeon::background;
using ns_scene_ingame::buffer_obj;
using ns_scene_ingame::buffer_obj_list;
using ns_scene_ingame::chapter;

struct scroll_refresh_count {
  int count = 0;
  scroll_refresh_count() { game_event_mgr::instance().event_scroll_obj_refresh.add(this, &scroll_refresh_count::on); }
  ~scroll_refresh_count() { game_event_mgr::instance().event_scroll_obj_refresh.remove(this, &scroll_refresh_count::on); }
  void on(bool) { ++count; }
};

class dungeon_background_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    // The view: centre 0, 20 wide.
    tw_battle::make_battle_camera({0.0f, 0.0f, -10.0f});
    root_ = engine::game_object::create("background");
    root_->set_active(false);
    bg_ = root_->add_component<background>();
    dungeon_ = make_chapter("chapter_slime");
    vorun_ = make_chapter("vorun_normal");
    strip_ = make_strip("bridge", {4.0f, 10.0f, 6.0f});
    strip_enter_ = make_strip("bridge_enter", {6.0f, 12.0f, 6.0f});
    bg_->set_parts({.buffer = strip_, .buffer_enter = strip_enter_, .chapter_main = dungeon_, .chapter_vorun = vorun_});
    root_->set_active(true);
    frames(2);  // the strips init their pieces and hide
  }

  chapter* make_chapter(const std::string& in_name) {
    engine::game_object* obj = engine::templates::instantiate("prefab/background/game/chapter/" + in_name, root_);
    return obj ? obj->get_component<chapter>() : nullptr;
  }
  buffer_obj_list* make_strip(const char* in_name, const std::vector<float>& in_widths) {
    auto* obj = engine::game_object::create(in_name, root_);
    std::vector<buffer_obj*> items;
    for (float w : in_widths) {
      auto* piece = engine::game_object::create("piece", obj);
      auto* r = piece->add_component<engine::sprite_renderer>();
      r->set_sprite(in_name);
      r->set_size({w, 10.0f});
      auto* b = piece->add_component<buffer_obj>();
      b->set_sprite_renderer(r);
      items.push_back(b);
    }
    auto* strip = obj->add_component<buffer_obj_list>();
    strip->set_items(items);
    return strip;
  }
  static float z_of(const chapter* in_chapter) { return in_chapter->transform().local_position().z; }

  engine::game_object* root_ = nullptr;
  background* bg_ = nullptr;
  chapter* dungeon_ = nullptr;
  chapter* vorun_ = nullptr;
  buffer_obj_list* strip_ = nullptr;
  buffer_obj_list* strip_enter_ = nullptr;
};

TEST_F(dungeon_background_test, the_first_refresh_places_the_dungeon_chapter_and_a_later_one_only_on_the_way_out) {
  ASSERT_TRUE(dungeon_ && vorun_);
  // Before any chapter is current, even the way out makes the dungeon's chapter current.
  EXPECT_TRUE(bg_->refresh(true));
  EXPECT_EQ(bg_->chapter_current(), dungeon_);
  EXPECT_EQ(bg_->chapter_next(), nullptr);
  EXPECT_NEAR(dungeon_->left(), -10.0f, 0.01f);
  EXPECT_FLOAT_EQ(z_of(dungeon_), 0.0f);

  EXPECT_FALSE(bg_->refresh(false));
  EXPECT_EQ(bg_->chapter_next(), nullptr);

  EXPECT_TRUE(bg_->refresh(true));
  EXPECT_EQ(bg_->chapter_next(), vorun_);
  EXPECT_NEAR(vorun_->left(), 10.0f, 0.01f);  // just beyond the view's right edge
  EXPECT_FLOAT_EQ(z_of(vorun_), -0.1f);
  EXPECT_TRUE(vorun_->game_obj().active_self());

  EXPECT_FALSE(bg_->set_chapter(nullptr, true));
}

TEST_F(dungeon_background_test, the_strip_overlaps_the_current_chapter_and_the_next_chapter_starts_under_its_last_piece) {
  bg_->refresh(false);
  bg_->set_normal_mode();
  // A chapter change inside the scene: the next chapter is the dungeon's own again, laid beyond.
  bg_->set_chapter(vorun_, false);
  const float right = dungeon_->right();
  ASSERT_GT(right, 10.0f);
  ASSERT_TRUE(bg_->set_buffer_mode(false));
  EXPECT_EQ(bg_->current_buffer(), strip_);
  EXPECT_TRUE(strip_->game_obj().active_self());
  // Pieces 4, 10 and 6: the strip starts 4 before the chapter's end, the next chapter's layers
  // 20 - 6 - 0.05 after that.
  EXPECT_NEAR(strip_->left(), right - 4.0f, 1e-3f);
  EXPECT_NEAR(vorun_->left(), right - 4.0f + 20.0f - 6.0f - 0.05f, 1e-3f);
  EXPECT_FLOAT_EQ(bg_->buffer_bridge_right_width(), 6.0f);
  EXPECT_FLOAT_EQ(bg_->chapter_next_left(), vorun_->left());
  EXPECT_FLOAT_EQ(z_of(dungeon_), 0.0f);
  EXPECT_FLOAT_EQ(z_of(vorun_), -0.1f);

  scroll_refresh_count refreshes;
  ASSERT_TRUE(bg_->set_normal_mode());
  EXPECT_EQ(bg_->chapter_current(), vorun_);
  EXPECT_EQ(bg_->chapter_next(), nullptr);
  EXPECT_EQ(bg_->current_buffer(), nullptr);
  EXPECT_FALSE(dungeon_->game_obj().active_self());
  EXPECT_FALSE(strip_->game_obj().active_self());
  EXPECT_FLOAT_EQ(z_of(vorun_), 0.0f);
  EXPECT_EQ(refreshes.count, 1);
}

TEST_F(dungeon_background_test, the_way_out_lays_its_own_strip_and_a_missing_next_chapter_pauses_nothing) {
  bg_->refresh(false);
  bg_->set_normal_mode();
  // No next chapter yet: refused, but the way-out strip is chosen already.
  EXPECT_FALSE(bg_->set_buffer_mode(true));
  EXPECT_EQ(bg_->current_buffer(), strip_enter_);
  EXPECT_FALSE(strip_enter_->game_obj().active_self());

  // Without a next chapter the current one stays, the strip hides and the origin refresh is raised.
  scroll_refresh_count refreshes;
  EXPECT_TRUE(bg_->set_normal_mode());
  EXPECT_EQ(bg_->chapter_current(), dungeon_);
  EXPECT_EQ(bg_->current_buffer(), nullptr);
  EXPECT_EQ(refreshes.count, 1);

  bg_->refresh(true);
  ASSERT_TRUE(bg_->set_buffer_mode(true));
  EXPECT_EQ(bg_->current_buffer(), strip_enter_);
  EXPECT_NEAR(strip_enter_->left(), dungeon_->right() - 6.0f, 1e-3f);
  EXPECT_NEAR(vorun_->left(), strip_enter_->left() + 24.0f - 6.0f - 0.05f, 1e-3f);
  bg_->set_normal_mode();
  EXPECT_EQ(bg_->chapter_current(), vorun_);
}

TEST_F(dungeon_background_test, nothing_is_current_until_the_first_refresh) {
  scroll_refresh_count refreshes;
  EXPECT_FALSE(bg_->set_normal_mode());
  EXPECT_FALSE(bg_->set_buffer_mode(false));
  EXPECT_EQ(refreshes.count, 0);
  EXPECT_FALSE(bg_->set_pos_z(nullptr, 0.0f));
  EXPECT_FALSE(bg_->set_chapter_visible(nullptr, true));
  EXPECT_FALSE(bg_->set_buffer_visible(nullptr, true));
}

}  // namespace
