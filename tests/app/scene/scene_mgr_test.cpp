/*
 * Runs the scene manager inside a whole app, stepping frames, and checks which scene becomes
 * active, what is stopped on the way and which requests are refused. The fixture turns the
 * manager's stop hooks into named counters and its error hook into a list, so side effects can be
 * compared as plain values. Tests place the manager in a starting scene with reset_scene, ask for
 * a change and then step time. A true result from change_scene means only that the request was
 * accepted, since fades and scene loads end in later frames.
 */
#include <map>
#include <string>
#include <vector>

#include "tests/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "src/app/scene/scene_empty.h"
#include "src/app/sound/sound_loader.h"
#include "src/core/game/game_enum.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/game/time_updater.h"
#include "src/core/game/timer.h"

namespace {

using ns_scene::scene_mgr;
using idx = ns_scene::scene_enum::index;
using kind = ns_scene::scene_enum::type;

class scene_mgr_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    auto& h = scene_mgr::hooks();
    // Makes one counting hook per name. The returned lambda keeps the fixture pointer and the
    // name's pointer, which stays valid because the names passed in are string literals.
    auto count = [this](const char* name) { return [this, name] { ++stops_[name]; }; };
    h.stop_shop_countdowns = count("shop");
    h.stop_period_goods_countdown = count("period_goods");
    h.stop_pvp_season_countdown = count("pvp_season");
    h.stop_ad_countdown = count("ad");
    h.stop_attendance_countdown = count("attendance");
    h.stop_daily_mission_countdown = count("daily_mission");
    h.pause_chat_auto_refresh = count("chat");
    h.stop_auto_save = count("auto_save");
    h.reset_esc_input_checker = count("esc");
    h.end_battle_sleep_mode = count("sleep");
    h.report_error = [this](const std::string& reason) { errors_.push_back(reason); };
    ns_scene::scene_abstract::hooks().reset_popup_mgr = [this] { ++popup_resets_; };
    frames(1);
  }

  // Every stop made exactly n times.
  void expect_stops(int n) {
    // An entry appears in the map only when its hook first runs, so a size of 10 proves that none
    // of the ten hooks was skipped. The loop then checks how often each ran.
    ASSERT_EQ(stops_.size(), 10u);
    for (const auto& [name, c] : stops_) EXPECT_EQ(c, n) << name;
  }
  // Counts root objects that bear the controller name. A count above one would mean that a scene
  // left its controller behind.
  int controllers() {
    int n = 0;
    for (auto* root : app_->roots()) n += root->name() == ns_scene::scene_builders::CONTROLLER_NAME ? 1 : 0;
    return n;
  }
  // Steps frames until the named scene is active and its controller has started.
  void run_until_scene(const std::string& name, int max_frames = 400) {
    // The frame limit keeps a change that never finishes from hanging the run. The assertion after
    // it leaves only this helper, so the calling test carries on after a failure.
    for (int i = 0; i < max_frames && app_->active_scene() != name; ++i) frames(1);
    ASSERT_EQ(app_->active_scene(), name);
  }

  std::map<std::string, int> stops_;
  std::vector<std::string> errors_;
  int popup_resets_ = 0;
};

TEST_F(scene_mgr_test, scene_table_and_kind_questions) {
  auto& m = scenes();
  struct row {
    idx index;
    kind type;
    const char* file;
  };
  // NONE and END are not real scenes: they answer with kind NONE and an empty file name instead of
  // failing.
  for (const row& r :
       {row{idx::LOGIN, kind::LOGIN, "login"}, row{idx::LOADING, kind::ETC, "loading"},
        row{idx::DUNGEON_VORUN, kind::DUNGEON, "dungeon_vorun"}, row{idx::PVP_BASIC, kind::PVP, "pvp_basic"},
        row{idx::RAID_NIGHTCAT, kind::RAID, "raid_nightcat"}, row{idx::BATTLE_DELAY, kind::ETC, "battle_delay"},
        row{idx::STORY, kind::STORY, "story"}, row{idx::NONE, kind::NONE, ""}, row{idx::END, kind::NONE, ""}}) {
    EXPECT_EQ(m.get_scene_type(r.index), r.type) << r.file;
    EXPECT_EQ(m.get_scene_filename(r.index), r.file);
  }
  // Vector equality compares order too, so reordering the battle scenes breaks this check even
  // when the set is the same.
  EXPECT_EQ(m.battle_scene_index_list(),
            (std::vector<idx>{idx::GAME, idx::DUNGEON_DWARF, idx::DUNGEON_FLAME, idx::DUNGEON_GATE, idx::PVP_BASIC,
                              idx::DUNGEON_VORUN, idx::RAID_NIGHTCAT}));
  EXPECT_FALSE(m.is_battle_scene(idx::NONE));
  EXPECT_EQ(m.get_scene_info(idx::NONE), nullptr);
  EXPECT_EQ(m.current_battle_scene_index(), idx::GAME);  // NONE is no battle scene
  // reset_scene changes the current index directly, with no load. STORY is not a battle scene, so
  // the battle index still answers GAME.
  m.reset_scene(idx::STORY);
  EXPECT_EQ(m.current_battle_scene_index(), idx::GAME);
  EXPECT_TRUE(m.is_current_scene_story());
  m.reset_scene(idx::RAID_NIGHTCAT);
  // The first pair of parentheses fetches the callable and the second runs it. Together with the
  // next line it shows that code asking through these hooks sees the manager's current scene.
  EXPECT_TRUE(game_enum::is_raid_scene()());
  EXPECT_EQ(game_info_mgr::instance().hooks.current_battle_scene(), idx::RAID_NIGHTCAT);

  lang_mgr::instance().init(true);
  EXPECT_EQ(m.str_name(idx::GAME), lang_mgr::instance().get_text("STORY_DUNGEON"));
  EXPECT_FALSE(m.str_name(idx::GAME).empty());
  EXPECT_EQ(m.str_name(idx::LOGIN), "");
  EXPECT_EQ(m.str_name(idx::PVP_BASIC), "");  // until the PvP manager installs its name
  scene_mgr::hooks().pvp_name = [](idx) { return std::string("PvP"); };
  EXPECT_EQ(m.str_name(idx::PVP_BASIC), "PvP");
}

TEST_F(scene_mgr_test, login_to_game_through_loading_and_back) {
  auto& m = scenes();
  // The three addresses are kept so that the end of the test can prove that these managers outlive
  // the scene changes and are not created again.
  auto* first_mgr = &m;
  auto* first_sound = &sound();
  auto* first_timer = ns_timer::timer::instance();
  game_info_mgr::instance().set_uid("player-1");  // not a new user: the loading panel shows

  // The four flags after the index ask, in order, for the loading scene in between, the fade, a
  // restarted loading timer and the loading panel. With all of them off, the change goes straight
  // to the target and makes one round of stops.
  ASSERT_TRUE(m.change_scene(idx::LOGIN, false, false, false, false));
  run_until_scene("login");
  frames(2);
  expect_stops(1);
  EXPECT_EQ(m.current_scene_index(), idx::LOGIN);
  EXPECT_FALSE(m.is_changing());
  stops_.clear();

  // As the game enters the campaign: loading scene, fade, restarted timer, no panel at once.
  ASSERT_TRUE(m.change_scene(idx::GAME, true, true, true, false));
  EXPECT_TRUE(m.is_changing());
  EXPECT_TRUE(canvas().is_transition_visible());
  EXPECT_TRUE(stops_.empty());  // nothing stops before the fade is over
  run_until_scene("loading");
  // A trip through the loading scene makes two rounds of stops, one on leaving the old scene and
  // one on entering the target. The counters are not cleared in between, so they read 1 here and 2
  // once the game scene is active.
  expect_stops(1);
  EXPECT_EQ(m.current_scene_index(), idx::LOGIN);  // never LOADING
  EXPECT_EQ(m.reserved_scene_index(), idx::GAME);
  EXPECT_TRUE(m.is_changing());
  run_until_scene("game");
  expect_stops(2);
  EXPECT_EQ(m.current_scene_index(), idx::GAME);
  EXPECT_EQ(m.prev_scene_index(), idx::LOGIN);
  EXPECT_EQ(m.reserved_scene_index(), idx::NONE);
  EXPECT_FALSE(m.is_changing());

  // The battle scene waits out the minimum loading time from the change's start, then begins.
  auto* controller = app_->find(ns_scene::scene_builders::CONTROLLER_NAME)->get_component<ns_scene::scene_empty>();
  // The clock starts when the game scene is already active. The minimum wait counts from the start
  // of the change, so part of it has been used up and the rest must be shorter than 1.5 seconds.
  const double started = app_->unscaled_time();
  for (int i = 0; i < 200 && !controller->is_ready(); ++i) frames(1);
  ASSERT_TRUE(controller->is_ready());
  EXPECT_LT(app_->unscaled_time() - started, 1.5);
  EXPECT_EQ(popup_resets_, 1);
  // Leaves time after the controller is ready for the panel and the fade image to disappear.
  app_->run_seconds(1.2);
  EXPECT_FALSE(canvas().panel()->is_active());
  EXPECT_FALSE(canvas().is_transition_visible());

  stops_.clear();
  ASSERT_TRUE(m.change_scene(idx::LOGIN, true, false, true, true));
  EXPECT_TRUE(canvas().panel()->is_active());  // faded in: the current scene is not LOGIN
  run_until_scene("login");
  frames(2);
  expect_stops(2);
  EXPECT_EQ(m.prev_scene_index(), idx::GAME);
  EXPECT_EQ(popup_resets_, 2);  // the login scene clears what the game left

  EXPECT_EQ(scene_mgr::instance(), first_mgr);
  EXPECT_EQ(ns_sound::sound_mgr::instance(), first_sound);
  EXPECT_EQ(ns_timer::timer::instance(), first_timer);
  EXPECT_TRUE(loading_obj_mgr::instance());
  EXPECT_TRUE(time_updater::instance());
  EXPECT_EQ(controllers(), 1);  // the other scenes' objects are gone
  EXPECT_TRUE(errors_.empty());
  // Each content scene carries the popup layer roots once.
  int notice_layers = 0;
  // Looks at both the name and the tag, so an object that merely happens to be called "notice" is
  // not counted as a layer.
  for (engine::game_object* root : app_->roots()) {
    const engine::transform* notice = root->transform().find("notice");
    if (notice && notice->game_obj().compare_tag("notice")) ++notice_layers;
  }
  EXPECT_EQ(notice_layers, 1);
}

TEST_F(scene_mgr_test, refusals_leave_everything_untouched) {
  auto& m = scenes();
  m.reset_scene(idx::GAME);
  // The pause flag is set beforehand so that a refused change that touched it would be noticed.
  game_info_mgr::instance().set_is_pause(true);
  // GAME is already the current scene, which is enough for a refusal even with all the flags on.
  EXPECT_FALSE(m.change_scene(idx::GAME, true, true, true, true));
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  EXPECT_FALSE(m.change_scene(idx::NONE, false, false, false, false));
  EXPECT_FALSE(m.change_scene(idx::END, false, false, false, false));
  EXPECT_FALSE(m.is_changing());
  EXPECT_FALSE(canvas().panel()->is_active());
  EXPECT_TRUE(stops_.empty());
  // The start time is still zero, so the refused request did not restart the loading timer either.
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
  ASSERT_EQ(errors_, (std::vector<std::string>{"scene change. index : GAME"}));
  EXPECT_TRUE(m.is_error());
  EXPECT_FALSE(canvas().is_transition_visible());  // hidden at once
  // While the error stands, a change to another valid scene is refused as well and adds no second
  // report. The reset_scene call below lifts the block.
  EXPECT_FALSE(m.change_scene(idx::CREDIT, false, false, false, false));
  EXPECT_EQ(errors_.size(), 1u);  // no second relogin popup
  m.reset_scene(idx::LOGIN);
  EXPECT_TRUE(m.change_scene(idx::CREDIT, false, false, false, false));
}

TEST_F(scene_mgr_test, transition_wait_is_bounded_and_follows_the_fade_time) {
  auto& m = scenes();
  m.reset_scene(idx::LOGIN);
  // Pairs a fade length with the wait expected from it. A 5 second fade is cut to 3 seconds, while
  // a 0.5 second fade is waited out in full.
  struct row {
    float fade;
    double waits;
  };
  for (const row& r : {row{5.0f, 3.0}, row{0.5f, 0.5}}) {
    m.reset_scene(idx::LOGIN);
    canvas().hide_transition();
    canvas().transition()->set_up(r.fade, canvas().transition()->get_component<ns_tween::tween_alpha_ui_image>());
    stops_.clear();
    ASSERT_TRUE(m.change_scene(idx::CREDIT, false, true, false, false));
    // Looks 0.05 seconds before and after the expected moment. For the long fade that is 2.95
    // seconds with no stops and 3.05 seconds with one.
    app_->run_seconds(r.waits - 0.05);
    EXPECT_TRUE(stops_.empty()) << r.fade;
    app_->run_seconds(0.1);
    EXPECT_EQ(stops_["shop"], 1) << r.fade;
    frames(2);
  }
  // Without a transition image the change runs at once.
  m.reset_scene(idx::LOGIN);
  // With the image gone there is no fade to wait for, so the stop count is already 1 when
  // change_scene returns, without a frame in between.
  canvas().transition()->game_obj().destroy();
  stops_.clear();
  ASSERT_TRUE(m.change_scene(idx::CREDIT, false, true, false, false));
  EXPECT_EQ(stops_["shop"], 1);
}

TEST_F(scene_mgr_test, wait_delay_measures_from_the_loading_start_once) {
  auto& m = scenes();
  m.reset_scene(idx::LOGIN);
  // Moves the clock well away from zero, so that a wait measured from the change differs from one
  // measured from time zero.
  app_->run_seconds(2.0);
  ASSERT_TRUE(m.change_scene(idx::CREDIT, false, false, true, false));
  app_->run_seconds(0.5);
  // Half a second of the 1.5 second minimum has passed, which leaves about 1.0. Reading it uses up
  // the start time, so the next read takes 1.5 minus the whole clock, at least 2.5 here, and is
  // negative.
  EXPECT_NEAR(m.wait_delay(), 1.0f, 0.02f);
  EXPECT_LT(m.wait_delay(), 0.0f);  // second read: from time 0
}

TEST_F(scene_mgr_test, new_user_gets_no_loading_panel) {
  auto& m = scenes();
  m.reset_scene(idx::GAME);
  ASSERT_TRUE(game_info_mgr::instance().is_new_user());
  // The last flag asks for the panel, but for a new user the indicator is shown in its place.
  ASSERT_TRUE(m.change_scene(idx::CREDIT, false, false, false, true));
  EXPECT_FALSE(canvas().panel()->is_active());
  EXPECT_TRUE(canvas().indicator()->is_visible());
}

TEST_F(scene_mgr_test, scene_change_clears_effect_counts_and_a_refused_forward_falls_back_to_game) {
  auto& m = scenes();
  sound().add_effect(ns_sound::sound_enum::effect_type::BTN_CLICK, engine::audio_clip::create("click", 5.0f));
  sound().play_effect(ns_sound::sound_enum::effect_type::BTN_CLICK, 1.0f, false);
  m.reset_scene(idx::LOGIN);
  // Loading the scene directly bypasses change_scene, so no target is reserved. The loading
  // scene's attempt to go on to NONE is refused and it falls back to GAME.
  app_->load_scene("loading");  // the loading scene with nothing reserved
  EXPECT_EQ(sound().total_playing_effect_count(), 1);
  run_until_scene("game");
  EXPECT_EQ(sound().total_playing_effect_count(), 0);
  EXPECT_EQ(m.current_scene_index(), idx::GAME);
  // The loading scene never becomes the current index, so the previous one is still LOGIN.
  EXPECT_EQ(m.prev_scene_index(), idx::LOGIN);
}

}  // namespace
