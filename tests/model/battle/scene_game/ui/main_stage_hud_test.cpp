// The main stage HUD as the GAME scene builds it, pressed with the finger driver: the boss
// challenge, the boss gauge and captions of the boss wave, the automatic-play toggles with their
// bubble, the menu buttons, the sleep overlay, the widgets, the battle visuals the scene now
// carries, and the tips a first-chapter fail opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/objects/effect/ui/damage_effect_list.h"
#include "src/model/battle/scene_game/ui/btn_berserker.h"
#include "src/model/battle/scene_game/ui/bubble.h"
#include "src/model/battle/scene_game/ui/hero_view.h"
#include "src/model/battle/scene_game/ui/hud.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/scene_game/ui/sleep_mode.h"
#include "engine/ui/slider.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/battle/rules/level/unit_level_data.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/player/ui/goods/controller.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

namespace finger = engine::ui;
using hb = tw_battle::headless_battle;
using state = ns_scene_game::enums::state_type;
using boss_type = game_enum::boss_battle_type;
using index = ns_popup::popup_enum::index;

class main_stage_hud_test : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    ASSERT_FALSE(text("AUTO").empty());
  }
  // The GAME scene loaded and stepped into the fight of its first wave.
  hb& start_fight(std::uint64_t in_seed) {
    battle_ = std::make_unique<hb>(*app_);
    EXPECT_TRUE(battle_->set_up(in_seed));
    EXPECT_TRUE(battle_->run_until([&] { return battle_->state() == state::BATTLE; }, 600));
    return *battle_;
  }
  ns_scene_game::hud* hud() const {
    engine::game_object* obj = app_->find(ns_scene_game::hud_builder::CANVAS_NAME);
    return obj ? obj->get_component<ns_scene_game::hud>() : nullptr;
  }
  engine::game_object* obj(const char* in_name) const { return app_->find(in_name); }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

};

TEST_F(main_stage_hud_test, the_boss_challenge_starts_the_boss_wave_whose_gauge_caption_and_damage_numbers_show) {
  game_info_mgr::instance().set_boss_battle_type(boss_type::MANUAL);
  hb& battle = start_fight(3);
  auto& place = ns_stage::stage_info_mgr::instance();
  ns_scene_game::hud* h = hud();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(place.current_wave(), 1);
  // A normal wave shows the challenge group and no boss gauge.
  ASSERT_TRUE(h->boss_battle_group()->is_show());
  EXPECT_FALSE(h->boss_gauge()->game_obj().active_self());
  EXPECT_EQ(h->txt_stage()->get_text(), ns_scene_game::hud::str_stage_info());
  EXPECT_NE(h->txt_stage()->get_text().find("1-1"), std::string::npos);

  engine::game_object* btn = &h->boss_battle_group()->btn()->game_obj();
  ASSERT_TRUE(finger::click(btn));
  EXPECT_EQ(place.current_wave(), 10);
  EXPECT_TRUE(h->boss_battle_group()->btn()->did_click());
  // The restart resets the HUD before the boss fight: the group hides on wave 10.
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE_BOSS; }, 900));
  EXPECT_FALSE(h->boss_battle_group()->is_show());
  ASSERT_TRUE(h->boss_gauge()->game_obj().active_self());
  EXPECT_GE(h->boss_gauge()->unit_id(), 0);
  EXPECT_TRUE(h->boss_caption()->is_show());
  EXPECT_FALSE(h->vorun_caption()->is_show());
  EXPECT_NE(h->txt_stage()->get_text().find("1-10"), std::string::npos);

  // The fight's blows float as damage numbers, and the goods bar stands in the HUD.
  auto* numbers = app_->find("damage_effect_list")->get_component<ns_effect::damage_effect_list>();
  ASSERT_NE(numbers, nullptr);
  EXPECT_TRUE(battle.run_until([&] { return !numbers->items().empty(); }, 30 * 20));
  ASSERT_NE(obj("goods_bar"), nullptr);
  EXPECT_NE(obj("goods_bar")->get_component<ns_goods::controller>(), nullptr);
}

TEST_F(main_stage_hud_test, the_challenge_waits_out_the_try_cooltime_showing_it_from_one_second) {
  game_info_mgr::instance().set_boss_battle_type(boss_type::MANUAL);
  start_fight(4);
  ns_scene_game::btn_boss_battle* btn = hud()->boss_battle_group()->btn();
  struct row {
    float sec;
    bool time_shown;
    const char* text;
  };
  for (const row& r : {row{1.0f, true, "00:01"}, row{9.5f, true, "00:09"}, row{0.99f, false, ""}, row{-1.0f, false, ""}}) {
    SCOPED_TRACE(r.sec);
    btn->set_time(r.sec);
    EXPECT_EQ(btn->txt_time()->game_obj().active_self(), r.time_shown);
    EXPECT_EQ(btn->is_twinkle(), !r.time_shown);
    if (r.time_shown) {
      EXPECT_EQ(btn->txt_time()->get_text(), r.text);
    }
  }
  // During the cooltime a tap changes nothing and leaves the guard clear.
  ASSERT_TRUE(ns_stage::stage_mgr::instance().try_cooltime_start());
  ASSERT_TRUE(finger::click(&btn->game_obj()));
  EXPECT_EQ(ns_stage::stage_info_mgr::instance().current_wave(), 1);
  EXPECT_FALSE(btn->did_click());
}

TEST_F(main_stage_hud_test, the_toggles_change_the_saved_settings_and_confirm_them_in_the_bubble) {
  game_info_mgr& info = game_info_mgr::instance();
  info.set_boss_battle_type(boss_type::AUTO);
  start_fight(5);
  auto* bubble = obj("bubble") ? obj("bubble")->get_component<ns_scene_game::bubble>() : nullptr;
  engine::game_object* boss_auto = obj("btn_boss_auto");
  ASSERT_NE(boss_auto, nullptr);
  struct step {
    boss_type mode;
    const char* label;
    const char* notice;
  };
  for (const step& s : {step{boss_type::SEMI_AUTO, "SEMI_AUTO", "BOSS_SEMI_AUTO_ON_NOTICE"},
                        step{boss_type::MANUAL, "MANUAL", "BOSS_AUTO_OFF_NOTICE"},
                        step{boss_type::AUTO, "AUTO", "BOSS_AUTO_ON_NOTICE"}}) {
    SCOPED_TRACE(s.label);
    ASSERT_TRUE(finger::click(boss_auto));
    EXPECT_EQ(info.boss_battle_type(), s.mode);
    EXPECT_EQ(boss_auto->get_component_in_children<engine::ui::text>()->get_text(), text(s.label));
    bubble = obj("bubble")->get_component<ns_scene_game::bubble>();
    EXPECT_EQ(bubble->text(), text(s.notice));
  }
  // A stored mode outside the three reads as AUTO, and the next tap writes SEMI_AUTO after it.
  info.set_boss_battle_type(static_cast<boss_type>(7));
  EXPECT_EQ(boss_auto->get_component_in_children<engine::ui::text>()->get_text(), text("AUTO"));

  ASSERT_FALSE(info.is_berserker_mode_auto());
  ASSERT_TRUE(finger::click(obj("btn_berserker_auto")));
  EXPECT_TRUE(info.is_berserker_mode_auto());
  EXPECT_EQ(bubble->text(), text("BERSERKER_AUTO_ON_NOTICE"));

  // The skill toggle is refused in pause, and the bubble repeats the unchanged setting.
  const bool skills = info.is_skill_control_auto();
  info.set_is_pause(true);
  ASSERT_TRUE(finger::click(obj("btn_skill_auto")));
  EXPECT_EQ(info.is_skill_control_auto(), skills);
  EXPECT_EQ(bubble->text(), text(skills ? "SKILL_AUTO_ON_NOTICE" : "SKILL_AUTO_OFF_NOTICE"));
  info.set_is_pause(false);
  ASSERT_TRUE(finger::click(obj("btn_skill_auto")));
  EXPECT_NE(info.is_skill_control_auto(), skills);

  // The bubble stays one second of real time after the last tap, then fades away.
  EXPECT_TRUE(bubble->is_showing());
  app_->run_frames(50, hb::DT);
  EXPECT_FALSE(bubble->is_showing());
}

TEST_F(main_stage_hud_test, every_menu_button_opens_its_screen_or_the_coming_soon_notice_and_escape_closes_it) {
  start_fight(6);
  // A built screen opens by its index; the others open the common notice, never nothing. The back
  // key closes either again. (The community button opens the browser where an address is set.)
  struct row {
    const char* name;
    index opens;
  };
  for (const row& r : {row{"btn_hero", index::HERO_MANAGE}, row{"btn_soldier", index::SOLDIER_MANAGE},
                       row{"btn_equipment", index::EQUIPMENT_MANAGE}, row{"btn_trophy", index::TROPHY_MANAGE},
                       row{"btn_dungeon", index::DUNGEON_SELECT}, row{"btn_shop", index::SHOP_MANAGE},
                       row{"btn_stage", index::STAGE_SELECT}, row{"btn_mission", index::MISSION_MANAGE},
                       row{"btn_ranking", index::RANKING_MANAGE}, row{"btn_attendance", index::ATTENDANCE_MANAGE},
                       row{"btn_grow_pass", index::GROW_PASS_MANAGE}, row{"btn_option", index::OPTION}}) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(finger::click(obj(r.name)));
    app_->run_frames(3, hb::DT);
    EXPECT_TRUE(popups().is_show(r.opens));
    finger::back_key();
    app_->run_frames(30, hb::DT);
    EXPECT_FALSE(popups().is_show_anything());
  }
}

TEST_F(main_stage_hud_test, the_fail_caption_replaces_the_clear_caption_and_other_captions_only_hide_them) {
  start_fight(7);
  ns_scene_game::hud* h = hud();
  auto& hub = game_event_mgr::instance();
  hub.dispatch_text_show(game_enum::text_type::CLEAR);
  EXPECT_TRUE(h->txt_clear()->game_obj().active_self());
  hub.dispatch_text_show(game_enum::text_type::FAIL);
  EXPECT_FALSE(h->txt_clear()->game_obj().active_self());
  EXPECT_TRUE(h->txt_fail()->game_obj().active_self());
  hub.dispatch_text_show(game_enum::text_type::START);
  EXPECT_FALSE(h->txt_fail()->game_obj().active_self());
  EXPECT_FALSE(h->txt_clear()->game_obj().active_self());
}

// A result caption goes by itself after its hold of game time; a caption shown during the hold
// starts a hold of its own.
TEST_F(main_stage_hud_test, a_result_caption_hides_by_itself_once_its_hold_is_over) {
  hb& battle = start_fight(7);
  ns_scene_game::hud* h = hud();
  auto& hub = game_event_mgr::instance();
  const int hold_frames = static_cast<int>(ns_scene_ingame::hud_abstract::GAME_TEXT_HOLD_SEC / hb::DT);
  hub.dispatch_text_show(game_enum::text_type::CLEAR);
  run(hold_frames / 2);
  EXPECT_TRUE(h->txt_clear()->game_obj().active_self());
  hub.dispatch_text_show(game_enum::text_type::FAIL);
  run(hold_frames * 3 / 4);  // past the clear caption's hold, within the fail caption's
  EXPECT_TRUE(h->txt_fail()->game_obj().active_self());
  EXPECT_TRUE(battle.run_until([&] { return !h->txt_fail()->game_obj().active_self(); }, hold_frames));
  EXPECT_FALSE(h->txt_clear()->game_obj().active_self());
}

TEST_F(main_stage_hud_test, the_sleep_button_darkens_the_battle_until_the_slider_is_dragged_to_its_end) {
  start_fight(8);
  engine::game_object* button = app_->find("btn_sleep_mode");
  // A fight hides the button; the HUD's reset between fights offers it again.
  EXPECT_EQ(button, nullptr);
  game_event_mgr::instance().dispatch_reset_ingame_info();
  button = app_->find("btn_sleep_mode");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(finger::click(button));
  EXPECT_TRUE(battle_mgr::instance().is_sleep_mode());
  EXPECT_FALSE(battle_mgr::instance().is_damage_enable());
  auto* sleep = app_->find(ns_scene_game::hud_builder::SLEEP_CANVAS_NAME)->get_component<ns_sleep_mode::sleep_mode>();
  ASSERT_TRUE(sleep->is_show());
  EXPECT_FALSE(sleep->is_contents_show());

  // A tap shows the slider; released short of its end it springs back and the battle sleeps on.
  ASSERT_TRUE(finger::click(app_->find("sleep_overlay")));
  ASSERT_TRUE(sleep->is_contents_show());
  engine::game_object* slider = app_->find("sleep_slider");
  ASSERT_TRUE(finger::drag(slider, {150.0f, 0.0f}));
  EXPECT_FLOAT_EQ(slider->get_component<engine::ui::slider>()->value(), 0.0f);
  EXPECT_TRUE(battle_mgr::instance().is_sleep_mode());
  // The contents hide five seconds of real time after the last movement.
  app_->run_frames(30 * 6, hb::DT);
  EXPECT_FALSE(sleep->is_contents_show());
  EXPECT_TRUE(sleep->is_show());

  // Dragged to the end it wakes the battle and the overlay goes.
  ASSERT_TRUE(finger::click(app_->find("sleep_overlay")));
  ASSERT_TRUE(finger::drag(slider, {400.0f, 0.0f}));
  EXPECT_FALSE(battle_mgr::instance().is_sleep_mode());
  EXPECT_FALSE(sleep->is_show());
}

TEST_F(main_stage_hud_test, the_chapter_name_and_the_enemys_property_line_follow_their_events) {
  start_fight(9);
  ns_scene_game::hud* h = hud();
  // The enemy line shows exactly when the first live enemy has a defence property.
  const std::string buff = ns_scene_ingame::monster_buff::str_buff();
  EXPECT_EQ(h->monster_buff_widget()->game_obj().active_self(), !buff.empty());
  if (!buff.empty()) {
    EXPECT_EQ(h->monster_buff_widget()->txt_info()->get_text(), buff);
  }

  game_event_mgr::instance().dispatch_stage_name_show();
  ns_scene_ingame::stage_name* name = h->stage_name_widget();
  ASSERT_TRUE(name->game_obj().active_self());
  const auto& rules = ns_stage::stage_mgr::instance();
  EXPECT_EQ(name->txt_title()->get_text(), rules.str_chapter_eng(1));
  EXPECT_EQ(name->txt_name()->get_text(), rules.str_chapter_name(ns_stage::stage_mgr::get_chapter_index(1)));
  app_->run_frames(30 * 4, hb::DT);
  EXPECT_FALSE(name->game_obj().active_self());
}

TEST_F(main_stage_hud_test, resistance_lines_name_the_seven_property_resistances_only) {
  using ability = ns_ability::ability_enum::index;
  using property = ns_property::property_enum::index;
  const std::string water = ns_property::property_mgr::instance().str_name(property::WATER);
  const std::string none = ns_property::property_mgr::instance().str_name(property::NONE);
  struct row {
    ability index;
    float value;
    std::string expected;
  };
  const std::string color = ns_scene_ingame::monster_buff::VALUE_COLOR;
  auto line = [&](const std::string& in_name, const char* in_percent) {
    std::string t = lang_mgr::fill_placeholder(text("PROPERTY_RESISTEANCE_DESC"), 0, in_name);
    return lang_mgr::fill_placeholder(t, 1, util_mgr::instance().str_color(in_percent, color));
  };
  for (const row& r : {row{ability::HURT_DAMAGE_SUB_PROPERTY_WATER, 0.25f, line(water, "25")},
                       row{ability::HURT_DAMAGE_SUB_PROPERTY_NONE, 0.125f, line(none, "12.5")},
                       row{static_cast<ability>(47), 0.25f, ""},  // a _GLOBAL variant
                       row{ability::HURT_DAMAGE_SUB_PROPERTY_WATER, 0.0f, ""}}) {
    SCOPED_TRACE(static_cast<int>(r.index));
    EXPECT_EQ(ns_scene_ingame::monster_buff::str_resistance(r.index, r.value), r.expected);
  }
}

TEST_F(main_stage_hud_test, a_fail_in_the_first_chapter_opens_the_tips_until_they_are_stopped_for_the_run) {
  hb& battle = start_fight(10);
  auto fail_wave = [&] {
    ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(ns_team::team_enum::team_type::MY_TEAM);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL));
    ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::FAIL; }, 30 * 10));
    app_->run_frames(3, hb::DT);
  };
  fail_wave();
  ASSERT_TRUE(popups().is_show(index::STAGE_GUIDE_FAIL));
  // It closes by itself after 30 s of real time, also in pause.
  game_info_mgr::instance().set_is_pause(true);
  app_->run_frames(2, hb::DT);
  const float real_frame = game_mgr::instance().time_elapsed_origin();  // a paused frame's real time
  ASSERT_GT(real_frame, 0.0f);
  app_->run_frames(static_cast<int>(28.5f / real_frame), hb::DT);
  EXPECT_TRUE(popups().is_show(index::STAGE_GUIDE_FAIL));
  app_->run_frames(static_cast<int>(2.0f / real_frame), hb::DT);
  EXPECT_FALSE(popups().is_show(index::STAGE_GUIDE_FAIL));
  game_info_mgr::instance().set_is_pause(false);

  // A tip closes the guide and opens its screen: the hero tip the hero manage popup.
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 30 * 20));
  fail_wave();
  ASSERT_TRUE(popups().is_show(index::STAGE_GUIDE_FAIL));
  app_->run_frames(10, hb::DT);  // the fade-in's guard ends
  ASSERT_TRUE(finger::click(obj("btn_tip_hero")));
  app_->run_frames(15, hb::DT);
  EXPECT_FALSE(popups().is_show(index::STAGE_GUIDE_FAIL));
  EXPECT_TRUE(popups().is_show(index::HERO_MANAGE));
  popups().hide_all(false, false);
  app_->run_frames(15, hb::DT);

  // Stopped for the run, a later fail opens nothing.
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 30 * 20));
  fail_wave();
  app_->run_frames(10, hb::DT);
  ASSERT_TRUE(finger::click(obj("btn_hide_forever")));
  EXPECT_FALSE(game_info_mgr::instance().guide_fail_visible());
  app_->run_frames(15, hb::DT);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 30 * 20));
  fail_wave();
  EXPECT_FALSE(popups().is_show(index::STAGE_GUIDE_FAIL));
}

TEST_F(main_stage_hud_test, the_berserker_button_hides_under_automatic_berserker_and_blinks_when_ready) {
  start_fight(11);
  engine::game_object* obj_btn = obj("btn_berserker");
  ASSERT_NE(obj_btn, nullptr);
  auto* btn = obj_btn->get_component<ns_scene_game::btn_berserker>();
  auto* img = obj_btn->get_component<engine::ui::image>();
  auto& timer = ns_berserker::berserker_cooltime_mgr::get_instance(ns_team::team_enum::team_type::MY_TEAM);
  timer.set_current_gauge(100);
  EXPECT_FALSE(btn->is_blinking());
  EXPECT_FLOAT_EQ(img->get_color().a, ns_scene_game::btn_berserker::ALPHA_DIM);
  timer.set_current_gauge(10000);
  EXPECT_TRUE(btn->is_blinking());
  EXPECT_FLOAT_EQ(img->get_color().a, 1.0f);

  // Automatic berserker on (the toggle): hidden and deaf to taps; off again: back at once.
  ASSERT_TRUE(finger::click(obj("btn_berserker_auto")));
  ASSERT_TRUE(game_info_mgr::instance().is_berserker_mode_auto());
  EXPECT_FALSE(obj_btn->active_self());
  ASSERT_TRUE(finger::click(obj("btn_berserker_auto")));
  EXPECT_TRUE(obj_btn->active_self());
}

TEST_F(main_stage_hud_test, the_hero_panel_follows_experience_level_and_the_players_berserker_charge) {
  start_fight(12);
  auto* view = obj("hero_view")->get_component<ns_scene_game::hero_view>();
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  ASSERT_NE(hero, nullptr);
  const util_mgr& u = util_mgr::instance();
  auto exp_text = [&] {
    const auto level = ns_unit::hero::util_exp::make_level_data(hero->exp());
    return u.str_num(level->current_exp_from_current_lv()) + "/" + u.str_num(level->next_exp_from_current_lv());
  };
  EXPECT_EQ(view->exp_gauge()->txt()->get_text(), exp_text());
  EXPECT_EQ(view->txt_info()->get_text(),
            ns_unit::unit_mgr::instance().str_lv(hero->lv()) + " " + game_info_mgr::instance().nickname());
  ASSERT_TRUE(hero->add_exp(7));
  EXPECT_EQ(view->exp_gauge()->txt()->get_text(), exp_text());

  // The player's charge in percent; the enemy's never reaches the panel.
  auto& berserker = ns_berserker::berserker_mode_mgr::instance();
  using team = ns_team::team_enum::team_type;
  berserker.dispatch_gauge_refresh(team::MY_TEAM, 2500, 10000);
  EXPECT_EQ(view->berserker_gauge()->txt()->get_text(), u.str_percent(0.25f, true));
  EXPECT_FLOAT_EQ(view->berserker_gauge()->img_gauge()->fill_amount(), 0.25f);
  berserker.dispatch_gauge_refresh(team::ENEMY_TEAM, 9000, 10000);
  EXPECT_FLOAT_EQ(view->berserker_gauge()->img_gauge()->fill_amount(), 0.25f);
}

}  // namespace
