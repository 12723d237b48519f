#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/sound/sound_loader.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/features/attendance/attendance_reset_time_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/services/net/session.h"
#include "src/services/net/http_connect_best_direct.h"
#include "tests/held_requests.h"
#include "src/services/save/save_data_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ns_scene::scene_mgr;
using idx = ns_scene::scene_enum::index;
using kind = ns_scene::scene_enum::type;

using timer_kind = ns_timer::timer_enum::type;

// What every scene change stops, in the order it stops them: the shop's three package
// countdowns, the period goods, PvP season, advert, attendance and daily-mission countdowns, the
// chat's automatic refresh, the auto save, the back-key stack.
struct stop_target {
  const char* name;
  bool (*running)();
};

bool timer_pending(timer_kind in_kind) {
  const ns_timer::timer* t = ns_timer::timer::instance();
  return t && t->is_exist(in_kind);
}

const std::vector<stop_target>& stop_targets() {
  static const std::vector<stop_target> targets = {
      {"shop daily", [] { return ns_shop::shop_reset_time_mgr::instance().item_daily()->is_playing(); }},
      {"shop weekly", [] { return ns_shop::shop_reset_time_mgr::instance().item_weekly()->is_playing(); }},
      {"shop monthly", [] { return ns_shop::shop_reset_time_mgr::instance().item_monthly()->is_playing(); }},
      {"period goods", [] { return ns_goods_period::goods_period_reset_time_mgr::instance().is_playing(); }},
      {"pvp season", [] { return ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().is_playing(); }},
      {"ad", [] { return ns_ad::ad_reset_time_mgr::instance().is_playing(); }},
      {"attendance", [] { return ns_attendance::attendance_reset_time_mgr::instance().is_playing(); }},
      {"daily mission", [] { return ns_mission::daily::mission_daily_reset_time_mgr::instance().is_playing(); }},
      {"chat", [] { return timer_pending(timer_kind::CHAT_AUTO_REFRESH); }},
      {"auto save", [] { return timer_pending(timer_kind::SAVE_AUTO); }},
      {"back keys", [] { return !ns_input_checker::esc_input_checker::instance()->items()->empty(); }},
  };
  return targets;
}

// The countdowns that are cooltime items, in stop order.
std::vector<ns_cooltime::cooltime_item*> countdowns() {
  auto& shop = ns_shop::shop_reset_time_mgr::instance();
  return {shop.item_daily().get(),
          shop.item_weekly().get(),
          shop.item_monthly().get(),
          ns_goods_period::goods_period_reset_time_mgr::instance().item().get(),
          ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().item().get(),
          ns_ad::ad_reset_time_mgr::instance().item().get(),
          ns_attendance::attendance_reset_time_mgr::instance().item().get(),
          ns_mission::daily::mission_daily_reset_time_mgr::instance().item().get()};
}

class scene_mgr_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    ns_network::session::instance().reset_for_test();
    engine::game_object::create("save_data_mgr")->add_component<ns_save_data::save_data_mgr>();
    frames(1);
  }
  void TearDown() override {
    for (ns_cooltime::cooltime_item* c : countdowns()) c->stop_timer();
    ns_chat::chat_mgr::instance().set_use_auto_refresh_timer(true);
    ns_network::session::instance().reset_for_test();
    app_fixture::TearDown();
  }

  // Starts everything a scene change stops, and leaves one back-button popup and a pending open
  // for the scene start to clear.
  void arm() {
    for (ns_cooltime::cooltime_item* c : countdowns()) ASSERT_TRUE(c->start_timer(100.0f));
    ns_timer::timer::instance()->start_using_sec(
        timer_kind::CHAT_AUTO_REFRESH, 100.0f, true, [](const obj_list&) {}, nullptr, true);
    ns_save_data::save_data_mgr::instance()->save_auto_timer_start();
    ns_input_checker::esc_input_checker::instance()->add_item(ns_input_checker::esc_input_enum::type::PARTY_DEPLOY, -1);
    ASSERT_EQ(running(), std::string(stop_targets().size(), '1'));
  }
  // One character per stop target, in stop order: 1 while it runs.
  static std::string running() {
    std::string out;
    for (const stop_target& t : stop_targets()) out += t.running() ? '1' : '0';
    return out;
  }
  bool all_stopped() const { return running() == std::string(stop_targets().size(), '0'); }
  // The reasons the session's failure path sent to the server.
  static std::vector<std::string> reported() {
    std::vector<std::string> out;
    for (const held_request& r : held_requests(lib_network::http_connect_best_direct::instance())) {
      if (r.name == ns_network::session::DEBUG_LOG) out.push_back(held_field(r, "str"));
    }
    return out;
  }
  int controllers() {
    int n = 0;
    for (auto* root : app_->roots()) n += root->name() == ns_scene::scene_builders::CONTROLLER_NAME ? 1 : 0;
    return n;
  }
  // Steps frames until the named scene is active and its controller has started.
  void run_until_scene(const std::string& name, int max_frames = 400) {
    for (int i = 0; i < max_frames && app_->active_scene() != name; ++i) frames(1);
    ASSERT_EQ(app_->active_scene(), name);
  }
};

// Each change stops every target once, one after the other in the fixed order, then ends the
// battle sleep mode; the chat's own auto-refresh setting survives the pause.
TEST_F(scene_mgr_test, a_scene_change_stops_each_countdown_in_order) {
  auto& m = scenes();
  m.reset_scene(idx::LOGIN);
  arm();
  std::vector<std::string> seen;
  struct witness {
    std::vector<std::string>* seen;
    void onStop(timer_kind) { seen->push_back(running()); }
  } w{&seen};
  for (ns_cooltime::cooltime_item* c : countdowns()) c->event_update_sec.add(&w, &witness::onStop);
  // The battle sleeps until every countdown has stopped, and wakes after them.
  battle_mgr::instance().set_is_sleep_mode(true);
  std::vector<bool> asleep_at_stop;
  struct sleep_witness {
    std::vector<bool>* asleep;
    void onStop(timer_kind) { asleep->push_back(battle_mgr::instance().is_sleep_mode()); }
  } sw{&asleep_at_stop};
  for (ns_cooltime::cooltime_item* c : countdowns()) c->event_update_sec.add(&sw, &sleep_witness::onStop);
  ASSERT_TRUE(m.change_scene(idx::CREDIT, false, false, false, false));
  for (ns_cooltime::cooltime_item* c : countdowns()) c->event_update_sec.remove(&sw, &sleep_witness::onStop);
  for (ns_cooltime::cooltime_item* c : countdowns()) c->event_update_sec.remove(&w, &witness::onStop);

  EXPECT_EQ(seen, (std::vector<std::string>{"01111111111", "00111111111", "00011111111", "00001111111", "00000111111",
                                            "00000011111", "00000001111", "00000000111"}));
  EXPECT_EQ(asleep_at_stop, std::vector<bool>(8, true));
  EXPECT_FALSE(battle_mgr::instance().is_sleep_mode());
  EXPECT_TRUE(ns_chat::chat_mgr::instance().use_auto_refresh_timer());
}

TEST_F(scene_mgr_test, scene_table_and_kind_questions) {
  auto& m = scenes();
  struct row {
    idx index;
    kind type;
    const char* file;
  };
  for (const row& r :
       {row{idx::LOGIN, kind::LOGIN, "login"}, row{idx::LOADING, kind::ETC, "loading"},
        row{idx::DUNGEON_VORUN, kind::DUNGEON, "dungeon_vorun"}, row{idx::PVP_BASIC, kind::PVP, "pvp_basic"},
        row{idx::RAID_NIGHTCAT, kind::RAID, "raid_nightcat"}, row{idx::BATTLE_DELAY, kind::ETC, "battle_delay"},
        row{idx::STORY, kind::STORY, "story"}, row{idx::NONE, kind::NONE, ""}, row{idx::END, kind::NONE, ""}}) {
    EXPECT_EQ(m.get_scene_type(r.index), r.type) << r.file;
    EXPECT_EQ(m.get_scene_filename(r.index), r.file);
  }
  EXPECT_EQ(m.battle_scene_index_list(),
            (std::vector<idx>{idx::GAME, idx::DUNGEON_DWARF, idx::DUNGEON_FLAME, idx::DUNGEON_GATE, idx::PVP_BASIC,
                              idx::DUNGEON_VORUN, idx::RAID_NIGHTCAT}));
  EXPECT_FALSE(m.is_battle_scene(idx::NONE));
  EXPECT_EQ(m.get_scene_info(idx::NONE), nullptr);
  EXPECT_EQ(m.current_battle_scene_index(), idx::GAME);  // NONE is no battle scene
  m.reset_scene(idx::STORY);
  EXPECT_EQ(m.current_battle_scene_index(), idx::GAME);
  EXPECT_TRUE(m.is_current_scene_story());
  m.reset_scene(idx::RAID_NIGHTCAT);
  EXPECT_EQ(m.current_battle_scene_index(), idx::RAID_NIGHTCAT);
  EXPECT_EQ(game_enum::UNIT_POS_Y_TOP(), game_enum::UNIT_POS_Y_TOP_RAID);  // the raid's field
  m.reset_scene(idx::GAME);
  EXPECT_EQ(game_enum::UNIT_POS_Y_TOP(), game_enum::UNIT_POS_Y_TOP_NORMAL);

  // Battle scenes are named by their managers: dungeon, PvP, raid; the campaign by its text.
  const char* names = R"({"infos":[{"i":"STORY_DUNGEON","s":"Story"},{"i":"DUNGEON_FLAME","s":"Flame"},)"
                      R"({"i":"PVP_BASIC","s":"PvP"},{"i":"RAID_NIGHT_CAT","s":"Night cat"}]})";
  engine::resources::add_text("lang/lang_kr", names);
  engine::resources::add_text("lang/lang_eng", names);
  lang_mgr::instance().init(true);
  EXPECT_EQ(m.str_name(idx::GAME), "Story");
  EXPECT_EQ(m.str_name(idx::DUNGEON_FLAME), "Flame");
  EXPECT_EQ(m.str_name(idx::DUNGEON_DWARF), "");  // no text for it
  EXPECT_EQ(m.str_name(idx::PVP_BASIC), "PvP");
  EXPECT_EQ(m.str_name(idx::RAID_NIGHTCAT), "Night cat");
  EXPECT_EQ(m.str_name(idx::LOGIN), "");
  lang_mgr::instance().reset_for_test();
}

TEST_F(scene_mgr_test, login_to_game_through_loading_and_back) {
  auto& m = scenes();
  auto* first_mgr = &m;
  auto* first_sound = &sound();
  auto* first_timer = ns_timer::timer::instance();
  game_info_mgr::instance().set_uid("player-1");  // not a new user: the loading panel shows
  battle_mgr::instance().set_is_sleep_mode(true);

  arm();
  ASSERT_TRUE(m.change_scene(idx::LOGIN, false, false, false, false));
  EXPECT_TRUE(all_stopped());
  run_until_scene("login");
  frames(2);
  EXPECT_FALSE(battle_mgr::instance().is_sleep_mode());  // every change wakes the battle
  EXPECT_EQ(m.current_scene_index(), idx::LOGIN);
  EXPECT_FALSE(m.is_changing());

  // As the game enters the campaign: loading scene, fade, restarted timer, no panel at once.
  arm();
  ASSERT_TRUE(m.change_scene(idx::GAME, true, true, true, false));
  EXPECT_TRUE(m.is_changing());
  EXPECT_TRUE(canvas().is_transition_visible());
  EXPECT_EQ(running(), "11111111111");  // nothing stops before the fade is over
  run_until_scene("loading");
  EXPECT_TRUE(all_stopped());
  EXPECT_EQ(m.current_scene_index(), idx::LOGIN);  // never LOADING
  EXPECT_EQ(m.reserved_scene_index(), idx::GAME);
  EXPECT_TRUE(m.is_changing());
  // The forwarded change stops everything again.
  arm();
  battle_mgr::instance().set_is_sleep_mode(true);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().add_showing_index_list(ns_popup::popup_enum::index::COMMON_POPUP, true));
  run_until_scene("game");
  EXPECT_TRUE(all_stopped());
  EXPECT_FALSE(battle_mgr::instance().is_sleep_mode());
  EXPECT_EQ(m.current_scene_index(), idx::GAME);
  EXPECT_EQ(m.prev_scene_index(), idx::LOGIN);
  EXPECT_EQ(m.reserved_scene_index(), idx::NONE);
  EXPECT_FALSE(m.is_changing());

  // The battle scene (the main stage) waits out the minimum loading time from the change's
  // start, then begins.
  auto* controller =
      app_->find(ns_scene::scene_builders::CONTROLLER_NAME)->get_component<ns_scene_ingame::scene_ingame_abstract>();
  ASSERT_NE(controller, nullptr);
  const double started = app_->unscaled_time();
  for (int i = 0; i < 200 && !controller->is_ready(); ++i) frames(1);
  ASSERT_TRUE(controller->is_ready());
  EXPECT_LT(app_->unscaled_time() - started, 1.5);
  // The scene start cleared the popups' back-button order.
  EXPECT_TRUE(ns_popup::popup_mgr::instance().showing_index_list().empty());
  app_->run_seconds(1.2);
  EXPECT_FALSE(canvas().panel()->is_active());
  EXPECT_FALSE(canvas().is_transition_visible());

  battle_mgr::instance().set_is_sleep_mode(true);
  ASSERT_TRUE(m.change_scene(idx::LOGIN, true, false, true, true));
  EXPECT_TRUE(canvas().panel()->is_active());  // faded in: the current scene is not LOGIN
  ASSERT_TRUE(ns_popup::popup_mgr::instance().add_showing_index_list(ns_popup::popup_enum::index::COMMON_POPUP, true));
  run_until_scene("login");
  frames(2);
  EXPECT_FALSE(battle_mgr::instance().is_sleep_mode());
  EXPECT_EQ(m.prev_scene_index(), idx::GAME);
  // The login scene clears what the game left.
  EXPECT_TRUE(ns_popup::popup_mgr::instance().showing_index_list().empty());

  EXPECT_EQ(scene_mgr::instance(), first_mgr);
  EXPECT_EQ(ns_sound::sound_mgr::instance(), first_sound);
  EXPECT_EQ(ns_timer::timer::instance(), first_timer);
  EXPECT_TRUE(loading_obj_mgr::instance());
  EXPECT_TRUE(time_updater::instance());
  EXPECT_EQ(controllers(), 1);  // the other scenes' objects are gone
  EXPECT_TRUE(reported().empty());
  // Each content scene carries the popup layer roots once.
  int notice_layers = 0;
  for (engine::game_object* root : app_->roots()) {
    const engine::transform* notice = root->transform().find("notice");
    if (notice && notice->game_obj().compare_tag("notice")) ++notice_layers;
  }
  EXPECT_EQ(notice_layers, 1);
}

TEST_F(scene_mgr_test, refusals_leave_everything_untouched) {
  auto& m = scenes();
  m.reset_scene(idx::GAME);
  battle_mgr::instance().set_is_sleep_mode(true);
  game_info_mgr::instance().set_is_pause(true);
  EXPECT_FALSE(m.change_scene(idx::GAME, true, true, true, true));
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  EXPECT_FALSE(m.change_scene(idx::NONE, false, false, false, false));
  {
    tw_test::expect_error no_scene("ns_scene.scene_mgr: change_scene : no scene 14");
    EXPECT_FALSE(m.change_scene(idx::END, false, false, false, false));
  }
  EXPECT_FALSE(m.is_changing());
  EXPECT_FALSE(canvas().panel()->is_active());
  EXPECT_TRUE(battle_mgr::instance().is_sleep_mode());  // nothing was stopped
  EXPECT_EQ(m.loading_start_time(), 0.0f);
}

TEST_F(scene_mgr_test, a_failed_change_reports_once_and_blocks_until_reset) {
  auto& m = scenes();
  m.reset_scene(idx::LOGIN);
  canvas().show_transition();
  canvas().hide_transition();
  ASSERT_TRUE(m.change_scene(idx::GAME, false, true, false, false));
  m.reset_scene(idx::GAME);  // the target became current while the fade ran: the change fails
  app_->run_seconds(1.2);
  // The session's relogin path: the reason goes to the server, a relogin is needed.
  ASSERT_EQ(reported(), (std::vector<std::string>{"scene change. index : GAME"}));
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  EXPECT_TRUE(m.is_error());
  EXPECT_FALSE(canvas().is_transition_visible());  // hidden at once
  EXPECT_FALSE(m.change_scene(idx::CREDIT, false, false, false, false));
  EXPECT_EQ(reported().size(), 1u);  // no second relogin popup
  m.reset_scene(idx::LOGIN);
  EXPECT_TRUE(m.change_scene(idx::CREDIT, false, false, false, false));
}

TEST_F(scene_mgr_test, transition_wait_is_bounded_and_follows_the_fade_time) {
  auto& m = scenes();
  m.reset_scene(idx::LOGIN);
  struct row {
    float fade;
    double waits;
  };
  for (const row& r : {row{5.0f, 3.0}, row{0.5f, 0.5}}) {
    m.reset_scene(idx::LOGIN);
    canvas().hide_transition();
    canvas().transition()->set_up(r.fade, canvas().transition()->get_component<ns_tween::tween_alpha_ui_image>());
    arm();
    ASSERT_TRUE(m.change_scene(idx::CREDIT, false, true, false, false));
    app_->run_seconds(r.waits - 0.05);
    EXPECT_TRUE(ns_shop::shop_reset_time_mgr::instance().item_daily()->is_playing()) << r.fade;
    app_->run_seconds(0.1);
    EXPECT_FALSE(ns_shop::shop_reset_time_mgr::instance().item_daily()->is_playing()) << r.fade;
    frames(2);
  }
  // Without a transition image the change runs at once.
  m.reset_scene(idx::LOGIN);
  canvas().transition()->game_obj().destroy();
  arm();
  ASSERT_TRUE(m.change_scene(idx::CREDIT, false, true, false, false));
  EXPECT_TRUE(all_stopped());
}

TEST_F(scene_mgr_test, wait_delay_measures_from_the_loading_start_once) {
  auto& m = scenes();
  m.reset_scene(idx::LOGIN);
  app_->run_seconds(2.0);
  ASSERT_TRUE(m.change_scene(idx::CREDIT, false, false, true, false));
  app_->run_seconds(0.5);
  EXPECT_NEAR(m.wait_delay(), 1.0f, 0.02f);
  EXPECT_LT(m.wait_delay(), 0.0f);  // second read: from time 0
}

TEST_F(scene_mgr_test, new_user_gets_no_loading_panel) {
  auto& m = scenes();
  m.reset_scene(idx::GAME);
  ASSERT_TRUE(game_info_mgr::instance().is_new_user());
  ASSERT_TRUE(m.change_scene(idx::CREDIT, false, false, false, true));
  EXPECT_FALSE(canvas().panel()->is_active());
  EXPECT_TRUE(canvas().indicator()->is_visible());
}

TEST_F(scene_mgr_test, scene_change_clears_effect_counts_and_a_refused_forward_falls_back_to_game) {
  auto& m = scenes();
  sound().add_effect(ns_sound::sound_enum::effect_type::BTN_CLICK, engine::audio_clip::create("click", 5.0f));
  sound().play_effect(ns_sound::sound_enum::effect_type::BTN_CLICK, 1.0f, false);
  m.reset_scene(idx::LOGIN);
  app_->load_scene("loading");  // the loading scene with nothing reserved
  EXPECT_EQ(sound().total_playing_effect_count(), 1);
  run_until_scene("game");
  EXPECT_EQ(sound().total_playing_effect_count(), 0);
  EXPECT_EQ(m.current_scene_index(), idx::GAME);
  EXPECT_EQ(m.prev_scene_index(), idx::LOGIN);
}

}  // namespace
