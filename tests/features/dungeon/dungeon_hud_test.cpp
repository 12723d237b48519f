// The dungeon run's HUD widgets: the count-down's text and colour, the metre counter, the name
// banner, the auto-stop button and what the HUD base does on reset, at the battle's start and on
// the dungeon's refresh.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/scene/ui/btn_auto_stop.h"
#include "src/features/dungeon/scene/ui/distance.h"
#include "src/features/dungeon/scene/ui/hud_dungeon.h"
#include "src/features/dungeon/scene/ui/remain_time.h"
#include "src/features/dungeon/scene/ui/stage_name_dungeon.h"
#include "engine/ui/image.h"
#include "src/framework/widget/gauge.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge_time.h"
#include "tests/services/app/popup_fixture.h"

namespace {

using engine::color;
using engine::game_object;

// The builders return the component and, where a case has to wake, hide or destroy the object,
// pass the object out through out_obj as well.
class dungeon_hud_test : public popup_fixture {
 protected:
  // An inactive object, so the component's references are set before it wakes.
  template <class T>
  static T* make(const char* in_name, game_object** out_obj) {
    game_object* obj = game_object::create(in_name);
    obj->set_active(false);
    *out_obj = obj;
    return obj->add_component<T>();
  }
  static engine::ui::text* make_text(game_object* in_parent) {
    return game_object::create("txt", in_parent)->add_component<engine::ui::text>();
  }
  static gauge* make_gauge(game_object* in_parent) {
    game_object* obj = game_object::create("gauge", in_parent);
    // make_boss_gauge has already switched the parent off when it calls this, so the gauge needs
    // no set_active(false) of its own before its image and text are set.
    auto* g = obj->add_component<gauge>();
    g->set_img_gauge(game_object::create("img", obj)->add_component<engine::ui::image>());
    g->set_txt(make_text(obj));
    return g;
  }
  // A boss gauge with its picture and gauges, inactive until the caller wakes it.
  template <class Gauge>
  static Gauge* make_boss_gauge(game_object* in_parent, game_object** out_obj) {
    game_object* obj = game_object::create("boss_gauge", in_parent);
    obj->set_active(false);
    auto* g = obj->add_component<Gauge>();
    g->set_img_pic(game_object::create("pic", obj)->add_component<engine::ui::image>());
    g->set_hp_gauge(make_gauge(obj));
    // Only the timed gauge gets a second gauge. For the plain boss_gauge this branch is discarded
    // at compile time, so that type needs no set_time_gauge.
    if constexpr (std::is_same_v<Gauge, ns_scene_ingame::boss_gauge_time>) g->set_time_gauge(make_gauge(obj));
    *out_obj = obj;
    return g;
  }
};

// look_of is a static function of the value alone, so this runs without the popup fixture. It has
// a suite name of its own because gtest does not allow TEST and TEST_F in one suite.
TEST(remain_time_look, the_count_down_reads_seconds_and_hundredths_and_turns_red_below_ten) {
  struct row {
    float value;
    const char* text;
    // An empty tint means the value asks for no colour, which is different from asking for white.
    std::optional<color> tint;
  };
  // The part before the colon is whole seconds and the part after it hundredths, both padded to
  // two digits: 5.25 gives 05:25. Ten itself is still white and 9.99 is the red side of the limit.
  // Zero and below give neither text nor colour.
  const row rows[] = {
      {10.0f, "10:00", color::white()}, {9.99f, "09:99", color::red()}, {39.5f, "39:50", color::white()},
      {5.25f, "05:25", color::red()},   {0.0f, "", std::nullopt},       {-0.3f, "", std::nullopt},
  };
  for (const row& r : rows) {
    const auto look = ns_scene_dungeon::remain_time::look_of(r.value);
    EXPECT_EQ(look.text, r.text) << r.value;
    EXPECT_EQ(look.color, r.tint) << r.value;
  }
}

TEST_F(dungeon_hud_test, the_count_down_empties_at_zero_and_keeps_the_last_colour) {
  game_object* obj = nullptr;
  auto* w = make<ns_scene_dungeon::remain_time>("remain_time", &obj);
  engine::ui::text* txt = make_text(obj);
  w->set_txt_value(txt);
  obj->set_active(true);
  EXPECT_EQ(txt->get_text(), "");
  ASSERT_TRUE(w->set_value(9.99f));
  EXPECT_EQ(txt->get_text(), "09:99");
  EXPECT_EQ(txt->get_color(), color::red());
  // A value below zero is still accepted. Its look has no tint, so the text is emptied while the
  // red set by 9.99 stays.
  EXPECT_TRUE(w->set_value(-0.3f));
  EXPECT_EQ(txt->get_text(), "");
  EXPECT_EQ(txt->get_color(), color::red());
  w->set_value(10.0f);
  EXPECT_EQ(txt->get_color(), color::white());
  // With no text to write to, even a value that could be shown is reported as a failure.
  w->set_txt_value(nullptr);
  EXPECT_FALSE(w->set_value(3.0f));
}

TEST_F(dungeon_hud_test, the_metre_counter_shows_at_once_below_one_and_counts_up_from_the_value_shown) {
  // The number has at most two decimals and no trailing zeros: 12.5 stays 12.5 and 3.14159 is cut
  // to 3.14.
  EXPECT_EQ(ns_scene_dungeon::distance::str_value(0.0f), "0m");
  EXPECT_EQ(ns_scene_dungeon::distance::str_value(12.5f), "12.5m");
  EXPECT_EQ(ns_scene_dungeon::distance::str_value(3.14159f), "3.14m");

  game_object* obj = nullptr;
  auto* w = make<ns_scene_dungeon::distance>("distance", &obj);
  engine::ui::text* txt = make_text(obj);
  auto* tween = game_object::create("tween", obj)->add_component<ns_tween::tween_value_dispatch>();
  w->set_txt_value(txt);
  w->set_tween(tween);
  obj->set_active(true);
  EXPECT_EQ(txt->get_text(), "0m");

  // The tween refuses a target of 0, but set_info still succeeds because it writes such a value
  // directly.
  EXPECT_FALSE(w->start_tween(0));
  EXPECT_TRUE(w->set_info(0));
  EXPECT_EQ(txt->get_text(), "0m");

  // From 0 shown: from one below, 4 to 5, over half a second.
  w->set_info(5);
  frames(6);  // 0.1 s
  // The bounds catch the tween in mid-run: 0.1 s into half a second it has left 4 and not yet
  // reached 5. The 30 frames that follow bring the total to 0.6 s, past the end.
  EXPECT_GT(w->current_tween_value(), 4.0f);
  EXPECT_LT(w->current_tween_value(), 5.0f);
  frames(30);
  EXPECT_FLOAT_EQ(w->current_tween_value(), 5.0f);
  EXPECT_EQ(txt->get_text(), "5m");
  // From the value shown: 5 to 8.
  w->set_info(8);
  frames(1);
  // One frame in, the value lies just above 5. Had the count started one below the target, as it
  // did from 0, it would read at least 7 here.
  EXPECT_GT(w->current_tween_value(), 5.0f);
  EXPECT_LT(w->current_tween_value(), 5.5f);
  frames(40);
  EXPECT_EQ(txt->get_text(), "8m");

  w->set_tween(nullptr);
  EXPECT_TRUE(w->set_info(9));  // no tween: shown at once
  EXPECT_EQ(txt->get_text(), "9m");
}

TEST_F(dungeon_hud_test, the_banner_names_the_dungeon_and_level_and_hides_outside_a_dungeon_scene) {
  game_object* obj = nullptr;
  auto* w = make<ns_scene_dungeon::stage_name_dungeon>("stage_name", &obj);
  engine::ui::text* txt = make_text(obj);
  w->set_txt_name(txt);
  obj->set_active(true);
  EXPECT_FALSE(obj->active_self());  // hidden when made

  ASSERT_TRUE(w->set_name(ns_dungeon::dungeon_enum::index::DWARF, 3));
  const auto& mgr = ns_dungeon::dungeon_mgr::instance();
  EXPECT_EQ(txt->get_text(), mgr.str_name(ns_dungeon::dungeon_enum::index::DWARF) + " Lv3");
  // Without this check an empty name would pass the comparison above, with " Lv3" on both sides.
  EXPECT_FALSE(mgr.str_name(ns_dungeon::dungeon_enum::index::DWARF).empty());

  // The banner is still hidden from its creation, so it is shown first; otherwise the hidden check
  // below would prove nothing. set_info reports true although all it does here is hide the banner.
  w->show();
  EXPECT_TRUE(w->set_info());  // no dungeon scene is current
  EXPECT_FALSE(obj->active_self());
  w->set_txt_name(nullptr);
  EXPECT_FALSE(w->set_name(ns_dungeon::dungeon_enum::index::DWARF, 3));
}

TEST_F(dungeon_hud_test, the_auto_stop_button_follows_the_flag_and_a_tap_turns_it_off_with_a_toast) {
  auto& mgr = ns_dungeon::dungeon_mgr::instance();
  game_object* obj = nullptr;
  auto* btn = make<ns_scene_dungeon::btn_auto_stop>("btn_auto_stop", &obj);
  obj->set_active(true);
  EXPECT_FALSE(obj->active_self());
  // The button's object is inactive at this point, yet the flag's event brings it back. Its
  // listener therefore has to stay registered while the button is hidden.
  mgr.set_is_enter_auto(true);
  EXPECT_TRUE(obj->active_self());

  btn->onClick();
  EXPECT_FALSE(mgr.is_enter_auto());
  EXPECT_FALSE(obj->active_self());
  frames(2);
  ASSERT_NE(held<ns_notice::notice>(ns_popup::popup_enum::index::NOTICE), nullptr);
  EXPECT_EQ(held<ns_notice::notice>(ns_popup::popup_enum::index::NOTICE)->txt()->get_text(),
            lang_mgr::instance().get_text("AUTO_STOP_NOTI"));
  // The first notice is taken down so that the second check cannot be met by a leftover.
  ns_notice::notice_mgr::instance().hide_notice();
  frames(2);

  // Already off: the toast still shows and the button hides.
  btn->show();
  btn->onClick();
  EXPECT_FALSE(obj->active_self());
  frames(2);
  EXPECT_NE(held<ns_notice::notice>(ns_popup::popup_enum::index::NOTICE), nullptr);

  // Gone with its object: the flag's event reaches nothing.
  obj->destroy();
  // Both values are raised, since on shows the button and off hides it. There is no expectation
  // here: a listener left behind could only show itself as a memory error.
  mgr.set_is_enter_auto(true);
  mgr.set_is_enter_auto(false);
}

// A dungeon HUD that counts what the base asks of it.
class counting_hud : public ns_scene_dungeon::hud_dungeon {
 public:
  // Each counter goes up once per call from the base, so the case can tell one reset or refresh
  // from two.
  int stage_info = 0;
  int dungeon_info = 0;
  bool set_stage_info() override {
    ++stage_info;
    // The base's own helper still writes the line, which lets the case read "stage" back from the
    // text.
    return set_stage_info_internal("stage");
  }
  bool set_dungeon_info() override {
    ++dungeon_info;
    return true;
  }
};

// The listener is tied to the object's lifetime. The event manager is a singleton, so leaving the
// case early through a failed assertion must not leave a pointer to a dead local in it.
struct back_key_count {
  int count = 0;
  back_key_count() { game_event_mgr::instance().event_touch_back_btn.add(this, &back_key_count::on); }
  ~back_key_count() { game_event_mgr::instance().event_touch_back_btn.remove(this, &back_key_count::on); }
  void on() { ++count; }
};

TEST_F(dungeon_hud_test, the_hud_resets_its_lines_shows_the_banner_at_the_start_and_follows_the_count_down) {
  game_object* obj = nullptr;
  auto* hud = make<counting_hud>("hud", &obj);
  engine::ui::text* txt_stage = make_text(obj);
  engine::ui::text* txt_reward = make_text(obj);
  game_object* remain_obj = game_object::create("remain", obj);
  auto* remain = remain_obj->add_component<ns_scene_dungeon::remain_time>();
  engine::ui::text* txt_remain = make_text(remain_obj);
  remain->set_txt_value(txt_remain);
  game_object* name_obj = game_object::create("name", obj);
  auto* name = name_obj->add_component<ns_scene_dungeon::stage_name_dungeon>();
  name->set_txt_name(make_text(name_obj));
  game_object* gauge_obj = nullptr;
  auto* plain = make_boss_gauge<ns_scene_ingame::boss_gauge>(obj, &gauge_obj);
  // The HUD above it is still inactive, so this only sets the gauge's own flag; the gauge wakes
  // together with the HUD.
  gauge_obj->set_active(true);
  hud->set_txt_fps(make_text(obj));
  hud->set_txt_clear(make_text(obj));
  hud->set_txt_test_mode(make_text(obj));
  hud->set_txt_stage(txt_stage);
  hud->set_txt_reward(txt_reward);
  hud->set_remain_time(remain);
  hud->set_stage_name(name);
  hud->set_boss_gauge(plain);
  obj->set_active(true);
  frames(2);  // the first reset waits a frame
  EXPECT_EQ(hud->stage_info, 1);
  EXPECT_EQ(hud->dungeon_info, 1);
  EXPECT_EQ(txt_stage->get_text(), "stage");

  // The dungeon's figures changed: its counters are written again.
  ns_dungeon::dungeon_mgr::instance().dispatch_info_refresh();
  frames(2);  // raised a frame later
  EXPECT_EQ(hud->dungeon_info, 2);

  // The time travels by the game's event and the text is there without a frame in between.
  game_event_mgr::instance().dispatch_battle_time_refresh(39.5f);
  EXPECT_EQ(txt_remain->get_text(), "39:50");
  EXPECT_TRUE(hud->reset());
  EXPECT_EQ(txt_remain->get_text(), "");
  EXPECT_FALSE(gauge_obj->active_self());

  // The plain hit-point gauge stays hidden at the start; so does a timed one that finds no boss.
  gauge_obj->set_active(true);
  // The gauge was switched on again just before because reset had already hidden it. The false
  // result goes with a gauge that is not shown.
  EXPECT_FALSE(hud->reset_buss_gauge());
  EXPECT_FALSE(gauge_obj->active_self());
  game_object* timed_obj = nullptr;
  auto* timed = make_boss_gauge<ns_scene_ingame::boss_gauge_time>(obj, &timed_obj);
  timed_obj->set_active(true);
  hud->set_boss_gauge(timed);
  EXPECT_FALSE(hud->reset_buss_gauge());
  EXPECT_FALSE(timed_obj->active_self());
  hud->set_boss_gauge(nullptr);
  EXPECT_FALSE(hud->reset_buss_gauge());

  // A null reward leaves the text as it was.
  const lib_infinity_number::infinity_number reward(1234);
  EXPECT_TRUE(hud->set_reward(&reward));
  const std::string shown = txt_reward->get_text();
  EXPECT_FALSE(shown.empty());
  EXPECT_FALSE(hud->set_reward(nullptr));
  EXPECT_EQ(txt_reward->get_text(), shown);

  back_key_count back;
  // Leaving by the button raises the same event as the back key, once per tap.
  hud->onExitClick();
  EXPECT_EQ(back.count, 1);

  // Gone with its object: the dungeon's refresh reaches nothing.
  obj->destroy();
  // One frame lets the destruction finish before the refresh is asked for, and the two after it
  // cover the refresh's own delay. The HUD's counters are not read any more, as hud no longer
  // points to a live object.
  frames(1);
  ns_dungeon::dungeon_mgr::instance().dispatch_info_refresh();
  frames(2);
}

}  // namespace
