// The campaign in the game started as ./play starts it: the stage table loaded and the STAGE
// kind written; a player driven through 1,300 stages (newbie passes, chapter steps, a new level,
// lost bosses and their countdown); a run killed at a random moment whose STAGE record the next
// run continues from. The STAGE files are read by an NRBF reader of the tests' own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/app.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/services/game/game_event_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "tests/support/plain_nrbf.h"

namespace {

namespace fs = std::filesystem;
using mode = game_enum::boss_battle_type;

// The STAGE record as another program reads it: the position and each unlocked level's
// furthest point (level key, its lv, chapter, stage) in unlock order.
struct plain_stage {
  int lv = -1, chapter = -1, stage = -1, wave = -1;
  std::vector<std::array<int, 4>> items;
  bool operator==(const plain_stage&) const = default;
};

std::optional<plain_stage> read_stage_file(const fs::path& in_path) {
  std::ifstream in(in_path, std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The file is a byte-array stream around the kind's own stream.
  const auto outer = plain_nrbf::read(file);
  if (!outer) return std::nullopt;
  const plain_nrbf::object* payload = outer->get(outer->root);
  if (!payload || payload->cls != "[]") return std::nullopt;
  const auto s = plain_nrbf::read(payload->bytes);
  if (!s) return std::nullopt;
  using plain_nrbf::stream;
  const plain_nrbf::object* rec = s->get(s->root);
  if (!rec || rec->cls != "ns_stage.stage_info_mgr+saved_data") return std::nullopt;
  const auto int_of = [](const plain_nrbf::object* in_obj, const char* in_name) {
    const plain_nrbf::value* v = in_obj ? stream::member(*in_obj, in_name) : nullptr;
    return v && v->k == plain_nrbf::value::kind::integer ? static_cast<int>(v->i) : -999;
  };
  const auto obj_of = [&](const plain_nrbf::object* in_obj, const char* in_name) -> const plain_nrbf::object* {
    const plain_nrbf::value* v = in_obj ? stream::member(*in_obj, in_name) : nullptr;
    return v ? s->deref(*v) : nullptr;
  };
  plain_stage out;
  out.lv = int_of(rec, "current_lv");
  out.chapter = int_of(rec, "current_chapter");
  out.stage = int_of(rec, "current_stage");
  out.wave = int_of(rec, "current_wave");
  // The keyed table: a dictionary of level to entry, and the levels in unlock order.
  const plain_nrbf::object* table = obj_of(rec, "items");
  const plain_nrbf::object* order = obj_of(obj_of(table, "index_list_"), "_items");
  const int count = int_of(obj_of(table, "index_list_"), "_size");
  const plain_nrbf::object* pairs = obj_of(obj_of(table, "items_"), "KeyValuePairs");
  if (!order || !pairs || count < 0 || count > static_cast<int>(order->values.size())) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    const std::int64_t key = order->values[static_cast<std::size_t>(i)].i;
    const plain_nrbf::object* entry = nullptr;
    for (const plain_nrbf::value& p : pairs->values) {
      const plain_nrbf::object* pair = s->deref(p);
      if (pair && int_of(pair, "key") == key) entry = obj_of(pair, "value");
    }
    if (!entry || entry->cls != "ns_stage.stage_info") return std::nullopt;
    out.items.push_back({static_cast<int>(key), int_of(entry, "lv"), int_of(entry, "chapter"), int_of(entry, "stage")});
  }
  return out;
}

// The live record in the same form.
plain_stage live_stage() {
  const auto& place = ns_stage::stage_info_mgr::instance();
  plain_stage out{place.current_lv(), place.current_chapter(), place.current_stage(), place.current_wave(), {}};
  for (int lv : place.index_list()) {
    const auto info = place.get_item(lv);
    out.items.push_back({lv, info->lv(), info->chapter, info->stage});
  }
  return out;
}

// A player of the campaign, the same way every time: wins almost every wave, loses the boss of
// every 37th stage once (SEMI_AUTO then turns to MANUAL: the player waits out the countdown,
// challenges the boss by hand and turns SEMI_AUTO back on after the win), loses a normal wave
// now and then, and moves to level 2 once it is open and 1,100 stages are behind.
class campaign_driver {
 public:
  static constexpr int LEVEL_2_AT = 1100;

  // The driver plays the rules by hand, so the campaign scene it enters is the shell's empty one:
  // the main stage would fight, clear and fail waves of its own beside it.
  explicit campaign_driver(engine::app& in_app) : app_(in_app) { ns_scene::scene_builders::register_all(app_); }

  // Plays one wave and lets a frame pass; false when a rule refused what it must accept.
  bool step() {
    auto& place = ns_stage::stage_info_mgr::instance();
    auto& rules = ns_stage::stage_mgr::instance();
    auto& settings = game_info_mgr::instance();
    ++waves;
    if (settings.boss_battle_type() == mode::MANUAL && !place.is_current_boss_battle()) {
      // The answer is whether a battle heard the restart; the wave is what the rule sets.
      rules.boss_battle_start();
      if (!place.is_current_boss_battle()) return fail("the boss challenge was refused");
    }
    const bool boss = place.is_current_boss_battle();
    if (boss && stage_clears % 37 == 36 && lost_at_ != stage_clears) {
      lost_at_ = stage_clears;
      ++boss_losses;
      if (!rules.set_fail() || place.current_wave() != 1) return fail("a lost boss did not go back to wave 1");
      rules.boss_battle_start();
      if (place.is_current_boss_battle()) return fail("the boss was open during the countdown");
      for (int i = 0; i < 200 && rules.is_try_cooltime_exist(); ++i) frame(0.1f);
      // The driver plays far faster than the game server answers: while the login waits for it,
      // or a request timed out and the connection's dialog is up, the game clock is held, and the
      // player's wait is cut short by hand.
      if (rules.is_try_cooltime_exist()) rules.try_cooltime_stop();
      if (rules.is_try_cooltime_exist()) return fail("the countdown did not end");
    } else if (!boss && waves % 101 == 0) {
      const int wave = place.current_wave();
      if (!rules.set_fail() || place.current_wave() != wave) return fail("a lost normal wave moved the position");
    } else {
      const int lv = place.current_lv(), chapter = place.current_chapter(), stage = place.current_stage();
      const auto entry = place.get_item(lv);
      const bool first = entry && !place.is_clear(lv, chapter, stage);
      exp_expected += rules.get_exp(lv, chapter, stage);
      if (!rules.set_clear()) return fail("a won wave was refused");
      if (boss) {
        ++stage_clears;
        if (first && lv == 1) steps_seen.insert({chapter, place.current_chapter() == chapter ? place.current_stage() - stage : 1});
        if (place.current_chapter() != chapter) ++chapter_steps;
        if (settings.boss_battle_type() == mode::MANUAL) settings.set_boss_battle_type(mode::SEMI_AUTO);
      }
    }
    if (stage_clears >= LEVEL_2_AT && place.current_lv() == 1 && place.get_item(2)) {
      if (!rules.select_stage(2, 1, 1)) return fail("level 2 could not be selected");
    }
    frame(1.0f / 60.0f);
    return check();
  }

  // Frames paced while a request is in flight, as the game's own are, for a run that must keep
  // writing its files: unpaced, the driver plays so much faster than the server answers on a busy
  // machine that the connection's time-out passes in a fraction of a real second and the run goes
  // back to the login, where nothing is written.
  bool paced = false;

  int waves = 0;
  int stage_clears = 0;
  int boss_losses = 0;
  int chapter_steps = 0;
  std::int64_t exp_expected = 0;
  // (chapter, stages advanced) of the first boss clears on level 1.
  std::set<std::pair<int, int>> steps_seen;
  std::string error;

 private:
  void frame(float in_seconds) { paced ? app_.run_frames(1, in_seconds) : app_.step(in_seconds); }
  bool fail(const std::string& in_why) {
    error = in_why + " at " + std::to_string(waves);
    return false;
  }
  // The position stays inside the reached part of an unlocked level.
  bool check() {
    const auto& place = ns_stage::stage_info_mgr::instance();
    const auto entry = place.get_item(place.current_lv());
    if (!entry) return fail("the current level is locked");
    if (place.current_wave() < 1 || place.current_wave() > 10) return fail("wave out of range");
    if (!ns_stage::stage_mgr::instance().is_chapter_change_enable(place.current_lv(), place.current_chapter(),
                                                                   place.current_stage()))
      return fail("the position passed the furthest point");
    return true;
  }

  engine::app& app_;
  int lost_at_ = -1;
};

class StageRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / ("tw_stage_run_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    reset_player();
  }
  void TearDown() override {
    fs::remove_all(dir_);
    fs::remove_all(dir_.string() + "_b");
    reset_player();
  }
  static void reset_player() {
    tenthwave::composition_root::reset_state();
    game_mgr::instance().reset_for_test();  // the next run loads the tables again
  }
  tenthwave::run_options options(double in_seconds, const fs::path& in_dir) const {
    tenthwave::run_options o;
    o.seconds = in_seconds;
    o.data_dir = in_dir.string();
    return o;
  }
  fs::path stage_file() const { return dir_ / "save_data_stage.dat"; }
  // The player's start in the game: the hero the login's entry adds, and the boss mode.
  static void start_playing() {
    ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO);
    game_info_mgr::instance().set_boss_battle_type(mode::SEMI_AUTO);
  }
  // Plays until in_stop says so or in_max_waves are played; the driver's error or "".
  static std::string drive(campaign_driver& io_driver, int in_max_waves, const std::function<bool()>& in_stop) {
    start_playing();
    while (io_driver.waves < in_max_waves && !in_stop()) {
      if (!io_driver.step()) return io_driver.error;
    }
    return {};
  }

  fs::path dir_;
};

// Started as ./play starts it, the game has loaded the stage table, unlocked level 1 and written
// a STAGE file the tests' own reader reads to the live record.
TEST_F(StageRunTest, TheGameStartsWithTheStageTableAndWritesTheStageRecord) {
  std::ostringstream out;
  int rows = 0;
  ASSERT_EQ(tenthwave::run_game(options(0.5, dir_), out, [&](engine::app&) {
              rows = ns_stage::local_data::instance().item_count();
            }),
            0)
      << out.str();
  EXPECT_EQ(rows, 12);
  const auto on_disk = read_stage_file(stage_file());
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(*on_disk, (plain_stage{1, 1, 1, 1, {{1, 1, 1, 1}}}));
  EXPECT_EQ(*on_disk, live_stage());
}

// 1,300 stages in the running game: the newbie passes of level 1's first chapters, a hundred
// stages per chapter after them, level 2 opened by chapter 13 with the badge, lost bosses with
// their countdown, exp on every won wave; the record on disk is the one played.
TEST_F(StageRunTest, ThirteenHundredStagesThroughTheRules) {
  std::ostringstream out;
  std::string error;
  campaign_driver* seen = nullptr;
  std::optional<campaign_driver> driver;
  std::int64_t exp = -1;
  ASSERT_EQ(tenthwave::run_game(options(0.2, dir_), out, [&](engine::app& app) {
              driver.emplace(app);
              seen = &*driver;
              error = drive(*driver, 40000, [&] { return driver->stage_clears >= 1300; });
              exp = ns_unit::hero::hero_info_mgr_my::instance().get_item(ns_unit::hero::hero_enum::index::DEVO)->exp();
            }),
            0)
      << out.str();
  ASSERT_TRUE(seen);
  ASSERT_EQ(error, "") << out.str();
  EXPECT_EQ(driver->stage_clears, 1300);
  EXPECT_GT(driver->boss_losses, 20);
  EXPECT_EQ(exp, driver->exp_expected);
  // Level 1's first clears: 1 up to stage 11 of chapter 1, then 4; 3 in chapters 2 and 3; 2 in
  // 4 and 5; 1 from chapter 6 on.
  for (auto [chapter, step] : std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {2, 3}, {3, 3}, {4, 2}, {5, 2}, {6, 1},
                                                              {12, 1}}) {
    EXPECT_TRUE(driver->steps_seen.count({chapter, step})) << chapter << " by " << step;
  }
  EXPECT_FALSE(driver->steps_seen.count({6, 2}));
  const auto& place = ns_stage::stage_info_mgr::instance();
  EXPECT_GE(place.get_chapter(1), 13);
  ASSERT_NE(place.get_item(2), nullptr);
  EXPECT_EQ(place.current_lv(), 2);
  EXPECT_EQ(place.last_lv(), 2);
  EXPECT_NE(ns_badge::badge_info_mgr_my::instance().get_item(ns_badge::badge_enum::index::CLEAR_LV_1), nullptr);
  EXPECT_GE(driver->chapter_steps, 13);
  const auto on_disk = read_stage_file(stage_file());
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(*on_disk, live_stage());
}

// A run killed at a random moment of its play leaves a STAGE record that is one the player was
// at, and the next run continues from it (a boss wave resumes on wave 9).
TEST_F(StageRunTest, AKilledRunLeavesAStageRecordTheNextRunContinues) {
  std::random_device seed;
  const int extra_ms = static_cast<int>(std::uniform_int_distribution<int>(0, 400)(seed));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ostringstream out;
    tenthwave::run_game(options(86400, dir_), out, [&](engine::app& app) {
      campaign_driver driver(app);
      driver.paced = true;
      drive(driver, 1 << 30, [] { return false; });
    });
    ::_exit(0);
  }
  // Kill once the record on disk shows a few chapters played, plus a random moment more. The
  // limit only guards against a run that hangs: a busy machine may take minutes to get there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  bool progressed = false;
  bool ended = false;
  while (!progressed && !ended && std::chrono::steady_clock::now() < deadline) {
    int early = 0;
    ended = ::waitpid(child, &early, WNOHANG) == child;  // ended before the kill: a failure
    const auto now = read_stage_file(stage_file());
    progressed = now && !now->items.empty() && now->items[0][2] >= 3;
    if (!progressed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(extra_ms));
  ASSERT_FALSE(ended) << "the run ended before it was killed";
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(progressed) << "the killed run never got past chapter 2";
  ASSERT_TRUE(WIFSIGNALED(status));

  // The next run loads what the killed one left.
  reset_player();
  std::ostringstream next;
  plain_stage loaded;
  ASSERT_EQ(tenthwave::run_game(options(0.2, dir_), next, [&](engine::app&) { loaded = live_stage(); }), 0)
      << next.str();
  EXPECT_LT(loaded.wave, 10);
  // Files gone further than the server's copy (the last upload) are the ones kept. Unless that
  // copy was ahead (an upload carries the live state; a kind's file is written a moment after it
  // changes) and the player (the headless stand-in) took it, the only way on the game offers: then
  // the record is the last upload's.
  if (next.str().find("player: takes the server copy") == std::string::npos) {
    EXPECT_GE(loaded.items.at(0)[2], 3);
  }
  // The same player played again from the start reaches that record at some wave (a boss wave
  // loads as wave 9).
  reset_player();
  std::ostringstream again;
  bool found = false;
  std::string error;
  ASSERT_EQ(tenthwave::run_game(options(0, dir_.string() + "_b"), again, [&](engine::app& app) {
              campaign_driver driver(app);
              error = drive(driver, 400000, [&] {
                plain_stage s = live_stage();
                if (s.wave >= 10) s.wave = 9;
                found = s == loaded;
                return found || s.items.at(0)[2] > loaded.items.at(0)[2] + 1;
              });
            }),
            0)
      << again.str();
  EXPECT_EQ(error, "");
  EXPECT_TRUE(found) << "lv " << loaded.lv << " chapter " << loaded.chapter << " stage " << loaded.stage << " wave "
                     << loaded.wave;
  // What the next run wrote reads back as what it loaded.
  const auto on_disk = read_stage_file(stage_file());
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(*on_disk, loaded);
}

// Started as ./play starts it and run at speed, the main stage itself plays: a wave is cleared
// and paid, the boss of the tenth wave is fought, and the next run continues from what was saved.
TEST_F(StageRunTest, AtSpeedTheMainStageClearsAWaveReachesItsBossAndSavesWhatItPaid) {
  std::ostringstream out;
  tenthwave::run_options o = options(150, dir_);
  o.speed = 5;
  int boss_clock_shown = 0;
  struct listener {
    int* count;
    void on(float) { ++*count; }
  } hear{&boss_clock_shown};
  std::int64_t hunted = -1;
  ASSERT_EQ(tenthwave::run_game(o, out, [&](engine::app&) {
              // The player stands before the boss: wave 9, the boss following by itself.
              ns_stage::stage_info_mgr::instance().set_current_wave(9);
              game_info_mgr::instance().set_boss_battle_type(mode::AUTO);
              game_event_mgr::instance().event_battle_time_refresh.add(&hear, &listener::on);
            }),
            0)
      << out.str();
  game_event_mgr::instance().event_battle_time_refresh.remove(&hear, &listener::on);
  hunted = ns_record::record_info_mgr::instance().hunt_monster_count();
  EXPECT_GE(hunted, 1) << out.str();
  EXPECT_GT(boss_clock_shown, 0) << out.str();
  // The progress line names the stage, the wave and the gold.
  EXPECT_NE(out.str().find(", stage 1-1-1 wave "), std::string::npos) << out.str();
  const std::string gold_line = out.str().substr(out.str().rfind(" gold ") + 6);
  const std::string gold_after = gold_line.substr(0, gold_line.find('\n'));
  EXPECT_NE(gold_after, "100");
  // What the run held when it ended (a reward may come after its last progress line).
  const auto* held = ns_goods::goods_mgr::instance().get_value_infinity(
      ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
  ASSERT_NE(held, nullptr);
  const std::string gold_at_end = held->ToString();

  reset_player();
  std::ostringstream next;
  std::string gold_loaded;
  std::int64_t hunted_loaded = -1;
  ASSERT_EQ(tenthwave::run_game(options(0, dir_), next, [&](engine::app&) {
              const auto* g = ns_goods::goods_mgr::instance().get_value_infinity(
                  ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
              gold_loaded = g ? g->ToString() : "";
              hunted_loaded = ns_record::record_info_mgr::instance().hunt_monster_count();
            }),
            0)
      << next.str();
  EXPECT_EQ(gold_loaded, gold_at_end);
  EXPECT_EQ(hunted_loaded, hunted);
}

}  // namespace
