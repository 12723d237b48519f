/*
 * Drives the game_mgr singleton through table loading, text resets, frame rate, tap debounce,
 * clocks, mail links, relogin, popups and delayed unloading. Services the manager would normally
 * reach are replaced by lambdas put in its hooks, and the tests read back what those lambdas
 * recorded or what engine::application took in. The managers and engine registries are
 * process-wide, so the fixture resets them before and after a test. Time moves only when a test
 * calls frames() or changes the variable behind a clock hook.
 */
#include "src/core/game/game_mgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/core/core_fixture.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/local_data_abstract.h"
#include "src/core/game/save_data_hook.h"

namespace {

using scene = ns_scene::scene_enum::index;

// Owns the log that the fake table loaders append to, and resets the shared singletons around a
// test. Many hooks capture test locals by reference, so a hook must not be called after the test
// body that installed it has returned.
class GameMgrTest : public core_fixture {
 protected:
  // The base fixture is set up first and torn down last, so the resets in between run while what
  // it provides still exists.
  void SetUp() override {
    core_fixture::SetUp();
    engine::application::reset();
    engine::resources::reset();
    gm().reset_for_test();
    game_info_mgr::instance().hooks = {};
  }
  void TearDown() override {
    ns_save_data::save_data_hook::clear();
    gm().reset_for_test();
    lang_mgr::instance().reset_for_test();
    engine::resources::reset();
    engine::application::reset();
    core_fixture::TearDown();
  }
  game_mgr& gm() { return game_mgr::instance(); }

  // A loader that logs "load <file>", "dispose <file>" and "str <file>".
  game_mgr::table_loader logging(const std::string& file) {
    // The file name is captured by value because the three callbacks outlive this call, while the
    // parameter is only a reference. The log is reached through this, so the loaders are valid
    // only as long as the fixture.
    return {[this, file] {
              log.push_back("load " + file);
              return true;
            },
            [this, file] { log.push_back("dispose " + file); },
            [this, file] {
              log.push_back("str " + file);
              return true;
            }};
  }
  std::vector<std::string> log;
};

TEST_F(GameMgrTest, TablesLoadOnceInTheFixedOrderWhateverTheInstallOrder) {
  // Installing in reverse makes the test fail if loading simply followed the install order.
  for (auto it = game_mgr::JSON_TABLES.rbegin(); it != game_mgr::JSON_TABLES.rend(); ++it) {
    ASSERT_TRUE(gm().install_table(it->filename, logging(it->filename)));
  }
  // A name outside the fixed list is refused at installation, so its loader adds nothing to the
  // log compared below.
  EXPECT_FALSE(gm().install_table("data/unknown", logging("data/unknown")));
  EXPECT_TRUE(gm().load_json_data());
  std::vector<std::string> want;
  for (const auto& t : game_mgr::JSON_TABLES) want.push_back(std::string("load ") + t.filename);
  // The dispose lines come after every load line: a dropped table stays readable until the last
  // table has loaded.
  for (const char* f : game_mgr::DROPPED_TABLES) want.push_back(std::string("dispose ") + f);
  EXPECT_EQ(log, want);
  // These positions pin the dependency order: skill_active is read before skill, and
  // equipment_ability_make before equipment. The comparison above would not notice a reordered
  // list, since it is built from that same list.
  EXPECT_EQ(log[3], "load data/skill_active");
  EXPECT_EQ(log[5], "load data/skill");
  EXPECT_EQ(log[15], "load data/equipment_ability_make");
  EXPECT_EQ(log[16], "load data/equipment");
  // With the log emptied, a second load must succeed without calling any loader again.
  log.clear();
  EXPECT_TRUE(gm().load_json_data());
  EXPECT_TRUE(log.empty());
}

// A real loader of a table that is only read while loading: empty afterwards.
struct row {
  int id = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(row, id)
};
struct active_skill_table : local_json_data::local_data_abstract<row, row> {
  active_skill_table() : local_data_abstract("skill active data", "data/skill_active") {}
  // Row and data are the same type here, so the parsed record is handed back as it is, without a
  // conversion.
  data_ptr make_data(const json_ptr& in_data) override { return in_data; }
};

TEST_F(GameMgrTest, DroppedTablesAreEmptyAfterTheLoad) {
  engine::resources::add_text("data/skill_active", R"({"infos":[{"id":1},{"id":2}]})");
  active_skill_table table;
  // Starts at -1 so that a skill loader that never ran can be told from one that saw an empty
  // table.
  int seen_while_loading = -1;
  gm().install_table("data/skill_active", {[&] { return table.load_data(); }, [&] { table.dispose(); }, nullptr});
  // The skill loader runs after the skill_active one and before the disposal, so it sees both
  // rows: 2 here, then 0 once the load has returned.
  gm().install_table("data/skill", {[&] {
                                      seen_while_loading = table.item_count();
                                      return true;
                                    },
                                    nullptr, nullptr});
  gm().load_json_data();
  EXPECT_EQ(seen_while_loading, 2);
  EXPECT_EQ(table.item_count(), 0);
}

TEST_F(GameMgrTest, ResetStrWalksTheTextTablesThenTheCaches) {
  // Only the text tables are installed, and their third callback is the one expected to run, which
  // writes the "str" lines.
  for (const char* f : game_mgr::RESET_STR_TABLES) ASSERT_TRUE(gm().install_table(f, logging(f)));
  gm().hooks.iap_data_reset = [this] {
    log.push_back("iap");
    return true;
  };
  gm().hooks.message_box_text_reset = [this] {
    log.push_back("message_box");
    return true;
  };
  EXPECT_TRUE(gm().reset_str());
  // 19 text tables fill entries 0 to 18, then the two cache hooks add entries 19 and 20. The size
  // is asserted first because the lines below index up to 20.
  ASSERT_EQ(log.size(), 21u);
  EXPECT_EQ(log[4], "str data/game_obj");
  EXPECT_EQ(log[18], "str data/badge");
  EXPECT_EQ(log[19], "iap");
  EXPECT_EQ(log[20], "message_box");
}

TEST_F(GameMgrTest, FrameRateFollowsLowSpecAndSleepMode) {
  bool sleep = false;
  // The hook reads the local variable at each call, so the loop can change the sleep state without
  // installing it again.
  gm().hooks.sleep_mode = [&] { return sleep; };
  const struct {
    bool low_spec, sleep;
    int fps;
  } cases[] = {{false, false, 60}, {true, false, 30}, {false, true, 30}, {true, true, 30}};
  for (const auto& c : cases) {
    game_info_mgr::instance().set_use_low_spec(c.low_spec);
    sleep = c.sleep;
    EXPECT_TRUE(gm().refresh_framerate());
    EXPECT_EQ(app_->target_frame_rate(), c.fps) << c.low_spec << c.sleep;
  }
}

TEST_F(GameMgrTest, TapDebounceOnRealTime) {
  game_info_mgr::instance().set_is_pause(true);  // real time runs on while paused
  // Half a second passes first, so the first tap is not held back by whatever time the manager
  // starts from.
  frames(30);
  EXPECT_TRUE(gm().check_action_time());
  frames(6);  // 0.1 s
  EXPECT_FALSE(gm().check_action_time());
  frames(7);  // 0.217 s after the accepted call
  EXPECT_TRUE(gm().check_action_time());
}

TEST_F(GameMgrTest, ServerClockIsImmuneToTimeZoneChanges) {
  using namespace std::chrono;
  // A fixed instant, 09:00 UTC, keeps the result independent of the machine's own clock and zone.
  system_clock::time_point now = sys_days{2026y / December / 26} + 9h;
  std::int64_t zone = 9 * 3600;
  bool online = true;
  gm().hooks.now = [&] { return now; };
  gm().hooks.local_utc_offset_sec = [&](system_clock::time_point) { return zone; };
  gm().hooks.session_is_online = [&] { return online; };

  // Without a server offset in use, both server clocks answer -1, while the client clock already
  // works from the hooks.
  EXPECT_EQ(gm().current_time(), -1);
  EXPECT_EQ(gm().current_time_sec(), -1);
  const std::int64_t unix_sec = duration_cast<seconds>(now.time_since_epoch()).count();
  // The epoch constant is in ticks, so it is divided down to seconds before the Unix seconds are
  // added. This gives UTC on the manager's own scale.
  const std::int64_t utc_sec = game_mgr::TICKS_AT_UNIX_EPOCH / game_mgr::TICKS_PER_SEC + unix_sec;
  EXPECT_EQ(gm().client_time_sec(), utc_sec + zone);

  // A zero offset: the server clock is the client's UTC clock.
  gm().set_server_time_offset(0);
  gm().set_use_server_time_offset(true);
  EXPECT_EQ(gm().current_time_sec(), utc_sec);
  online = false;
  EXPECT_EQ(gm().current_time_sec(), -1);
  EXPECT_EQ(gm().server_time_offset(), 0);  // kept while offline
  online = true;

  // Zero is refused as a server time and leaves the earlier offset in place.
  EXPECT_FALSE(gm().set_server_time_sec(0));
  // The server is set 100 s ahead of the client's UTC. Ten seconds later it must read 110 s ahead
  // of the old value, although the zone moved by an hour in between.
  ASSERT_TRUE(gm().set_server_time_sec(utc_sec + 100));
  EXPECT_EQ(gm().current_time_sec(), utc_sec + 100);
  // Daylight saving or a new zone moves the display clock only.
  zone += 3600;
  now += 10s;
  EXPECT_EQ(gm().current_time_sec(), utc_sec + 110);
  EXPECT_EQ(gm().client_time_sec(), utc_sec + 10 + zone);
}

TEST_F(GameMgrTest, EscapeLeavesOnlyUnreservedCharacters) {
  // Input and expected output pairs. Bytes are escaped one by one, so a Korean syllable of three
  // UTF-8 bytes becomes three %XX groups. A literal % is escaped too, to %25.
  const struct {
    const char *in, *out;
  } cases[] = {
      {"a b", "a%20b"}, {"AZaz09-._~", "AZaz09-._~"}, {"1+1=2&x?y#z/%", "1%2B1%3D2%26x%3Fy%23z%2F%25"},
      {"\n", "%0A"},    {"용", "%EC%9A%A9"},          {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(game_mgr::escape_url(c.in), c.out) << c.in;
}

TEST_F(GameMgrTest, MailAndReportOpenAnEscapedMailLink) {
  engine::resources::add_text("lang/lang_kr",
                              R"({"infos":[{"i":"OPTION_MAIL","s":"Mail us"},{"i":"REPORT","s":"R"}]})");
  lang_mgr::instance().reset_for_test();
  // The language manager is reset and started only after the text is added, so that it reads these
  // strings.
  lang_mgr::instance().init(true);
  engine::application::set_device_model("Phone 1");
  game_info_mgr& info = game_info_mgr::instance();
  info.set_uid("u-1");
  info.set_nickname("A&B=C");
  gm().hooks.current_platform_name = [] { return std::string("google"); };

  EXPECT_TRUE(gm().send_mail());
  ASSERT_EQ(engine::application::opened_urls().size(), 1u);
  const std::string mail = engine::application::opened_urls().back();
  // The subject is the OPTION_MAIL text with its space as %20. The separators ? and & stay bare
  // because they belong to the link, not to a value.
  const std::string head = std::string("mailto:") + game_mgr::SUPPORT_MAIL + "?subject=Mail%20us&body=";
  EXPECT_EQ(mail.rfind(head, 0), 0u) << mail;
  const std::string rule = std::string(51, '_');
  EXPECT_NE(mail.find("%0A%0A" + rule + "%0AGame%20%3A%20"), std::string::npos);
  // The nickname is chosen to contain & and =. Left unescaped, they would cut the body off at "A"
  // and begin a new link parameter.
  EXPECT_NE(mail.find("%0ANickname%20%3A%20A%26B%3DC%0AUID%20%3A%20u-1%0A"), std::string::npos);
  EXPECT_NE(mail.find("%0APlatform%20%3A%20google%0AVersion%20%3A%20"), std::string::npos);
  EXPECT_EQ(mail.find("Report"), std::string::npos);
  // The last 54 characters are one escaped line feed (3) and the rule of 51 underscores.
  EXPECT_EQ(mail.substr(mail.size() - 54), "%0A" + rule);

  // An empty id and the player's own uid are both refused, and neither opens a link, so the count
  // stays at 1.
  EXPECT_FALSE(gm().send_report(""));
  EXPECT_FALSE(gm().send_report("u-1"));
  EXPECT_EQ(engine::application::opened_urls().size(), 1u);
  EXPECT_TRUE(gm().send_report("other id&x"));
  const std::string report = engine::application::opened_urls().back();
  EXPECT_NE(report.find("?subject=R&body="), std::string::npos);
  EXPECT_NE(report.find("%0AReport%20UID%20%3A%20other%20id%26x%0A" + rule), std::string::npos);
}

TEST_F(GameMgrTest, ReloginDropsDelaysAndFallsBackToDataLoadThenQuit) {
  bool resets = false, chat = false, session = false;
  ns_save_data::save_data_hook::exists_slot = [] { return true; };
  // The assignment is also the return value, so the hook records the call and reports success at
  // once.
  ns_save_data::save_data_hook::reset_all_slot = [&] { return resets = true; };
  gm().hooks.chat_reset = [&] { chat = true; };
  gm().hooks.session_reset = [&] { session = true; };
  std::vector<scene> asked;
  bool accept_data_load = true;
  // LOGIN is refused every time and DATA_LOAD is accepted only while the flag is set. This forces
  // the fallback first, and later the quit when both are refused.
  gm().hooks.change_scene = [&](scene s, bool via_loading, bool fade, bool restart, bool panel) {
    EXPECT_TRUE(via_loading && fade && restart && !panel);
    asked.push_back(s);
    return s == scene::DATA_LOAD && accept_data_load;
  };
  int fired = 0;
  // A half-second timer is left pending. The 60 frames run after the relogin last a full second,
  // so it would have fired had the relogin not dropped it.
  t().start_using_sec(
      ns_timer::timer_enum::type::SAVE_DELAY_HERO, 0.5f, true, [&](const obj_list&) { ++fired; }, nullptr, true);
  game_info_mgr::instance().set_is_pause(true);

  EXPECT_TRUE(gm().relogin(false));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_TRUE(session);
  // With false, the session is reset but the save slots and the chat are left alone. The call with
  // true below resets those as well.
  EXPECT_FALSE(resets || chat);
  EXPECT_EQ(asked, (std::vector<scene>{scene::LOGIN, scene::DATA_LOAD}));
  frames(60);
  EXPECT_EQ(fired, 0);

  accept_data_load = false;
  EXPECT_TRUE(gm().relogin(true));  // both refused: quits
  EXPECT_TRUE(resets && chat);
  EXPECT_TRUE(gm().did_quit());
  EXPECT_TRUE(engine::application::quit_requested());
  // Once the manager has quit, a further relogin or quit is refused.
  EXPECT_FALSE(gm().relogin(false));
  EXPECT_FALSE(gm().quit());
}

TEST_F(GameMgrTest, EnterGameAndPopupsNeedTheirServices) {
  // With no scene or popup hook installed, these calls report failure.
  EXPECT_FALSE(gm().enter_game());
  EXPECT_FALSE(gm().show_coming_soon_popup("t"));
  std::vector<scene> asked;
  gm().hooks.change_scene = [&](scene s, bool, bool, bool, bool) {
    asked.push_back(s);
    return true;
  };
  EXPECT_TRUE(gm().enter_game());
  EXPECT_EQ(asked, std::vector<scene>{scene::GAME});

  engine::resources::add_text("lang/lang_kr", R"({"infos":[{"i":"CONNECT","s":"T"},{"i":"CONNECT_WAY","s":"W"},)"
                                              R"({"i":"CONNECT_WAY_GOOGLE","s":"G"},{"i":"COMING_SOON","s":"Soon"}]})");
  lang_mgr::instance().reset_for_test();
  lang_mgr::instance().init(true);
  std::vector<std::string> shown;
  gm().hooks.show_common_popup = [&](const std::string& title, const std::string& body, bool back_key, bool close) {
    shown.push_back(title + "|" + body + "|" + std::to_string(back_key) + std::to_string(close));
    return true;
  };
  EXPECT_TRUE(gm().show_connect_help_popup());
  EXPECT_TRUE(gm().show_coming_soon_popup("Title"));
  // The trailing "10" is back_key true and close false. The connect help joins its general and
  // Google texts with a blank line.
  EXPECT_EQ(shown, (std::vector<std::string>{"T|W\n\nG|10", "Title|Soon|10"}));
}

TEST_F(GameMgrTest, DelayedUnloadCollapses) {
  int unloads = 0;
  gm().hooks.unload_unused_assets = [&] { ++unloads; };
  EXPECT_TRUE(gm().gc_collect(false));
  frames(30);
  // The second request restarts the wait. At 80 frames after the first request, 50 after the
  // second, nothing has been unloaded. At 65 frames after the second, exactly one unload has run
  // for both requests.
  EXPECT_TRUE(gm().gc_collect(false));
  frames(50);
  EXPECT_EQ(unloads, 0);
  frames(15);
  EXPECT_EQ(unloads, 1);
  // An immediate request unloads within the call, with no frame in between.
  EXPECT_TRUE(gm().gc_collect(true));
  EXPECT_EQ(unloads, 2);
}

}  // namespace
