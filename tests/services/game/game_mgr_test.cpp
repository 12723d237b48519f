/*
 * Checks the game_mgr singleton through its side effects: a log written by fake table loaders, the
 * URLs and quit flag the engine's application records, and the state of the other managers it
 * drives. Most of those managers are singletons that outlive a test, so the fixture resets the
 * common ones before and after each test, and a test that touches others puts them back itself.
 * Time moves only when a test runs frames or shifts the clocks it has installed in game_mgr.
 * Popups need a fixture of their own, at the end.
 */
#include "src/services/game/game_mgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/local_data_abstract.h"
#include "src/framework/core/local_data_load.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/main/composition_root.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/framework/core/core_fixture.h"
#include "tests/support/enum_table_check.h"
#include "tests/support/expect_error.h"

namespace {

using scene = ns_scene::scene_enum::index;

class GameMgrTest : public core_fixture {
 protected:
  // The base is set up first here and torn down last below, so the resets run while what it
  // provides is still there.
  void SetUp() override {
    core_fixture::SetUp();
    engine::application::reset();
    engine::resources::reset();
    gm().reset_for_test();
  }
  // Also resets the session and the language table, which only some tests change; without this a
  // lost session or a test's own texts would reach the next test.
  void TearDown() override {
    gm().reset_for_test();
    ns_network::session::instance().reset_for_test();
    lang_mgr::instance().reset_for_test();
    engine::resources::reset();
    engine::application::reset();
    core_fixture::TearDown();
  }
  game_mgr& gm() { return game_mgr::instance(); }

  // A loader that logs "load <file>", "dispose <file>" and "str <file>".
  game_mgr::table_loader logging(const std::string& file) {
    // The slots are, in order, load, dispose, reset of the texts, and one left null. The file name
    // is captured by value because the loaders outlive this call; the fixture is captured by
    // pointer, so they must not run after the test has ended.
    return {[this, file] {
              log.push_back("load " + file);
              return true;
            },
            [this, file] { log.push_back("dispose " + file); },
            [this, file] {
              log.push_back("str " + file);
              return true;
            },
            nullptr};
  }
  std::vector<std::string> log;
};

// The loaders are installed in reverse, so a log in ascending order can only come from TABLE_FILES
// and not from the order of the install calls.
TEST_F(GameMgrTest, TablesLoadOnceInTheFixedOrderWhateverTheInstallOrder) {
  using table = game_mgr::table;
  EXPECT_EQ(tw_test::enum_table_faults(game_mgr::TABLE_FILES, table::BUFF, table::END), std::vector<std::string>{});
  EXPECT_EQ(game_mgr::file_of(table::GAME_OBJ), "data/game_obj");
  // Only the first LOAD_COUNT rows belong to the load order.
  const auto tables = game_mgr::TABLE_FILES.rows().first(game_mgr::LOAD_COUNT);
  for (auto it = tables.rbegin(); it != tables.rend(); ++it) {
    ASSERT_TRUE(gm().install_table(it->name, logging(std::string(it->name))));
  }
  {
    // The scope ends the expected error right after this call, so an error logged by the load
    // below is not taken for it.
    tw_test::expect_error outside("install_table : not a table of the load order : data/unknown");
    EXPECT_FALSE(gm().install_table("data/unknown", logging("data/unknown")));
  }
  EXPECT_TRUE(gm().load_json_data());
  std::vector<std::string> want;
  for (const auto& t : tables) want.push_back("load " + std::string(t.name));
  // The dropped tables are disposed after the last load, not after their own, since later tables
  // may still read them.
  for (auto t : game_mgr::DROPPED_TABLES) want.push_back("dispose " + std::string(game_mgr::file_of(t)));
  EXPECT_EQ(log, want);
  // These places are written out because the expected list is built from TABLE_FILES itself and
  // would follow a wrong order there. Each of these pairs has the source table before the one that
  // bears its name: 3 before 5, 15 before 16.
  EXPECT_EQ(log[3], "load data/skill_active");
  EXPECT_EQ(log[5], "load data/skill");
  EXPECT_EQ(log[15], "load data/equipment_ability_make");
  EXPECT_EQ(log[16], "load data/equipment");
  // Emptied so that the second call, which must load nothing, shows as an empty log.
  log.clear();
  EXPECT_TRUE(gm().load_json_data());
  EXPECT_TRUE(log.empty());
}

// A real loader of a table that is only read while loading: empty afterwards.
struct row {
  int id = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(row, id)
};
// Each row is kept as parsed, so item_count() equals the number of rows in the JSON text.
struct active_skill_table : local_json_data::local_data_abstract<row, row> {
  active_skill_table() : local_data_abstract("skill active data", "data/skill_active") {}
  data_ptr make_data(const json_ptr& in_data) override { return in_data; }
};

TEST_F(GameMgrTest, DroppedTablesAreEmptyAfterTheLoad) {
  engine::resources::add_text("data/skill_active", R"({"infos":[{"id":1},{"id":2}]})");
  active_skill_table table;
  // Starts at -1 so that a loader that never ran differs from one that found the table empty,
  // which would give 0.
  int seen_while_loading = -1;
  gm().install_table("data/skill_active",
                     {[&] { return table.load_data(); }, [&] { table.dispose(); }, nullptr, nullptr});
  // Stands in for the later table: data/skill loads after data/skill_active, so it must still see
  // both rows. The dispose slot above empties the table only once loading is over.
  gm().install_table("data/skill", {[&] {
                                      seen_while_loading = table.item_count();
                                      return true;
                                    },
                                    nullptr, nullptr, nullptr});
  gm().load_json_data();
  EXPECT_EQ(seen_while_loading, 2);
  EXPECT_EQ(table.item_count(), 0);
}

// After the tables, the product catalogue is built again and the mail texts are dropped, so both
// come back in the new language.
TEST_F(GameMgrTest, ResetStrWalksTheTextTablesThenTheCaches) {
  for (auto t : game_mgr::RESET_STR_TABLES) {
    const std::string f(game_mgr::file_of(t));
    ASSERT_TRUE(gm().install_table(f, logging(f)));
  }
  auto& mails = ns_message_box::message_box_text_info_mgr::instance();
  mails.init();
  ASSERT_TRUE(mails.add_item(3, "old language"));
  // The count is taken first and compared as a difference, because the singleton may already have
  // built its catalogue in an earlier test.
  const int builds = ns_shop::iap::iap_data_mgr::instance().build_count();
  EXPECT_TRUE(gm().reset_str());
  // One entry for each table and no load or dispose among them: a language change calls only the
  // text slot. This is an ASSERT because the lines below index up to 18.
  ASSERT_EQ(log.size(), 19u);
  EXPECT_EQ(log[4], "str data/game_obj");
  EXPECT_EQ(log[18], "str data/badge");
  EXPECT_EQ(ns_shop::iap::iap_data_mgr::instance().build_count(), builds + 1);
  EXPECT_EQ(mails.get_text(3), "");
}

// The root registers the tables whose loaders exist: each loads in its place of the fixed order.
TEST_F(GameMgrTest, TheRootRegistersTheLandedTables) {
  // Shows that no loader is left from an earlier test, so the tables found below come from the
  // root's registration.
  EXPECT_FALSE(gm().has_table("data/mission_daily"));
  tenthwave::composition_root::register_tables();
  for (const char* table :
       {"data/mission_daily", "data/hero", "data/hero_growth", "data/soldier_ability_have", "data/monster",
        "data/dungeon_dwarf", "data/dungeon_flame", "data/dungeon_gate", "data/dungeon_vorun", "data/stage",
        "data/quest", "data/attendance", "data/attendance_newbie", "data/grow_pass"}) {
    EXPECT_TRUE(gm().has_table(table)) << table;
  }
}

TEST_F(GameMgrTest, FrameRateFollowsLowSpecAndSleepMode) {
  const struct {
    bool low_spec, sleep;
    int fps;
  } cases[] = {{false, false, 60}, {true, false, 30}, {false, true, 30}, {true, true, 30}};
  // Either flag alone is enough for 30; 60 needs both off.
  for (const auto& c : cases) {
    game_info_mgr::instance().set_use_low_spec(c.low_spec);
    // Cleared in each round so that sleep mode from the case before does not carry over.
    battle_mgr::instance().reset_for_test();
    battle_mgr::instance().set_is_sleep_mode(c.sleep);
    EXPECT_TRUE(gm().refresh_framerate());
    EXPECT_EQ(app_->target_frame_rate(), c.fps) << c.low_spec << c.sleep;
  }
  // The fixture does not reset battle_mgr, so the last case's sleep mode is removed here.
  battle_mgr::instance().reset_for_test();
}

TEST_F(GameMgrTest, TapDebounceOnRealTime) {
  game_info_mgr::instance().set_is_pause(true);  // real time runs on while paused
  frames(30);
  EXPECT_TRUE(gm().check_action_time());
  // A frame is 1/60 s. The tap after 6 frames is refused and the one after 6 + 7 = 13 frames is
  // accepted, so the shortest allowed gap lies between 0.1 s and 0.217 s.
  frames(6);  // 0.1 s
  EXPECT_FALSE(gm().check_action_time());
  frames(7);  // 0.217 s after the accepted call
  EXPECT_TRUE(gm().check_action_time());
}

TEST_F(GameMgrTest, ServerClockIsImmuneToClockAndTimeZoneChanges) {
  using namespace std::chrono;
  // The three clocks are the wall clock, the monotonic clock and the zone offset. The hooks below
  // capture these locals by reference, so changing a local later moves that clock at once.
  system_clock::time_point now = sys_days{2026y / December / 26} + 9h;
  steady_clock::time_point steady{};
  std::int64_t zone = 9 * 3600;
  gm().clock.now = [&] { return now; };
  gm().clock.steady_now = [&] { return steady; };
  gm().clock.local_utc_offset_sec = [&](system_clock::time_point) { return zone; };
  // The session's client has to exist because its error state counts as offline, just like a
  // missing network.
  auto* client = engine::game_object::create("http_connect_best")->add_component<lib_network::http_connect_best>();
  using reach = engine::network_reachability;
  const auto set_online = [](bool in_online) {
    engine::application::set_internet_reachability(in_online ? reach::reachable_via_local_area : reach::not_reachable);
  };
  set_online(true);

  // The device is online, but no server time is known yet, and that answers -1 rather than falling
  // back to the device's clock.
  EXPECT_EQ(gm().current_time(), -1);
  EXPECT_EQ(gm().current_time_sec(), -1);
  const std::int64_t unix_sec = duration_cast<seconds>(now.time_since_epoch()).count();
  // Game seconds count from tick zero, not from 1970, so the Unix epoch's own tick count, turned
  // into seconds, is added to the Unix time.
  const std::int64_t utc_sec = game_mgr::TICKS_AT_UNIX_EPOCH / game_mgr::TICKS_PER_SEC + unix_sec;
  EXPECT_EQ(gm().client_time_sec(), utc_sec + zone);

  // A zero offset: the server clock is the client's UTC clock now.
  gm().set_server_time_offset(0);
  gm().set_use_server_time_offset(true);
  EXPECT_EQ(gm().current_time_sec(), utc_sec);
  // Offline: the device has no network, or the session's client is in its error state.
  set_online(false);
  EXPECT_EQ(gm().current_time_sec(), -1);
  EXPECT_EQ(gm().server_time_offset(), 0);  // kept while offline
  set_online(true);
  // The network is back, so the -1 comes from the client's error state alone; reset(false) ends
  // that state.
  client->reset(true);
  EXPECT_EQ(gm().current_time_sec(), -1);
  client->reset(false);

  // Zero is refused as a server time. The next call sets the server 100 s ahead of the device's
  // UTC clock.
  EXPECT_FALSE(gm().set_server_time_sec(0));
  ASSERT_TRUE(gm().set_server_time_sec(utc_sec + 100));
  EXPECT_EQ(gm().current_time_sec(), utc_sec + 100);
  // The server clock runs on the monotonic clock: 10 s pass.
  steady += 10s;
  // 100 s ahead plus the 10 s on the monotonic clock; the wall clock has not moved.
  EXPECT_EQ(gm().current_time_sec(), utc_sec + 110);
  // Daylight saving or a new zone moves the display clock only; so does setting the device's
  // clock an hour forward or a day back.
  zone += 3600;
  EXPECT_EQ(gm().client_time_sec(), utc_sec + zone);
  now += 1h;
  EXPECT_EQ(gm().current_time_sec(), utc_sec + 110);
  // Counted from the time already set an hour forward, so the clock ends 24 hours behind its
  // start. The server time stays at 110 because only the monotonic clock advances it.
  now -= 25h;
  EXPECT_EQ(gm().current_time_sec(), utc_sec + 110);
}

TEST_F(GameMgrTest, EscapeLeavesOnlyUnreservedCharacters) {
  // Letters, digits and - . _ ~ pass; every other byte becomes % and two upper-case hex digits. A
  // space is %20 and not +, a real + is %2B, and a Korean syllable gives three groups, one for
  // each UTF-8 byte.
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
  // The reset and the forced init make the table read the text added just above instead of keeping
  // one loaded earlier.
  lang_mgr::instance().reset_for_test();
  lang_mgr::instance().init(true);
  engine::application::set_device_model("Phone 1");
  game_info_mgr& info = game_info_mgr::instance();
  info.set_uid("u-1");
  // Unescaped, & and = would end the body parameter and start another one, so they must arrive as
  // %26 and %3D.
  info.set_nickname("A&B=C");

  EXPECT_TRUE(gm().send_mail());
  ASSERT_EQ(engine::application::opened_urls().size(), 1u);
  const std::string mail = engine::application::opened_urls().back();
  const std::string head = std::string("mailto:") + game_mgr::SUPPORT_MAIL + "?subject=Mail%20us&body=";
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(mail.rfind(head, 0), 0u) << mail;
  // Underscores are unreserved, so the rule stands in the link as it is, without escapes.
  const std::string rule = std::string(51, '_');
  EXPECT_NE(mail.find("%0A%0A" + rule + "%0AGame%20%3A%20"), std::string::npos);
  EXPECT_NE(mail.find("%0ANickname%20%3A%20A%26B%3DC%0AUID%20%3A%20u-1%0A"), std::string::npos);
  // No platform is signed in before sign-in.
  EXPECT_NE(mail.find("%0APlatform%20%3A%20%0AVersion%20%3A%20"), std::string::npos);
  EXPECT_EQ(mail.find("Report"), std::string::npos);
  // 54 characters are the 3 of %0A plus the 51 underscores: nothing follows the closing rule.
  EXPECT_EQ(mail.substr(mail.size() - 54), "%0A" + rule);

  // A report needs another player's id: an empty one and the user's own are refused, and the URL
  // count below stays at 1.
  EXPECT_FALSE(gm().send_report(""));
  EXPECT_FALSE(gm().send_report("u-1"));
  EXPECT_EQ(engine::application::opened_urls().size(), 1u);
  EXPECT_TRUE(gm().send_report("other id&x"));
  const std::string report = engine::application::opened_urls().back();
  EXPECT_NE(report.find("?subject=R&body="), std::string::npos);
  EXPECT_NE(report.find("%0AReport%20UID%20%3A%20other%20id%26x%0A" + rule), std::string::npos);
}

// A kind that counts its resets.
struct counted_kind : ns_save_data::save_data_interface {
  int resets = 0;
  bool reset() override { return ++resets > 0; }
  std::vector<std::uint8_t> save_to_data() override { return {}; }
  bool load_from_data(std::span<const std::uint8_t>, bool) override { return false; }
  bool save(bool) override { return true; }
  bool check_data(std::span<const std::uint8_t>) const override { return false; }
};

TEST_F(GameMgrTest, ReloginDropsDelaysAndFallsBackToDataLoadThenQuit) {
  counted_kind kind;
  // Leaves counted_kind as the only kind, so relogin(true) does not reset the real save data. The
  // registered pointer is to a local, which is why the kinds are cleared again at the end, before
  // the root's own are put back.
  ns_save_data::save_data_mgr::clear_kinds();
  ns_save_data::save_data_mgr::register_kind(ns_save_data::save_data_enum::type::SHOP, &kind);
  root_->add_component<ns_save_data::save_data_mgr>();
  auto* scenes = engine::game_object::create("scene_mgr")->add_component<ns_scene::scene_mgr>();
  app_->scenes().add("loading", [](engine::app&) {});
  scenes->reset_scene(scene::LOGIN);  // the change to LOGIN is refused: already there
  ns_chat::chat_info_mgr::instance().normal_list()->push_back(nullptr);
  ns_chat::chat_ranking_info_mgr::instance().items()->add("u-2", std::make_shared<ns_chat::chat_ranking_info>());
  auto* client = engine::game_object::create("http_connect_best")->add_component<lib_network::http_connect_best>();
  auto& session = ns_network::session::instance();
  // One server error puts the client in its error state and asks for a relogin; relogin has to
  // clear both.
  session.server_error("lost");
  ASSERT_TRUE(client->is_error());
  ASSERT_TRUE(session.need_relogin());
  int fired = 0;
  // A delayed save that is due in 0.5 s. It must be dropped, or it would fire after the relogin.
  t().start_using_sec(
      ns_timer::timer_enum::type::SAVE_DELAY_HERO, 0.5f, true, [&](const obj_list&) { ++fired; }, nullptr, true);
  game_info_mgr::instance().set_is_pause(true);

  // With false the save kinds and the chat lists are kept; the call with true further down resets
  // them.
  EXPECT_TRUE(gm().relogin(false));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_FALSE(session.need_relogin());
  EXPECT_FALSE(client->is_error());
  EXPECT_EQ(kind.resets, 0);
  EXPECT_EQ(ns_chat::chat_info_mgr::instance().normal_list()->size(), 1u);
  // DATA_LOAD, through the loading scene.
  EXPECT_EQ(scenes->reserved_scene_index(), scene::DATA_LOAD);
  // One second, twice the timer's delay, so a count of 0 means it was dropped and is not just
  // still waiting.
  frames(60);
  EXPECT_EQ(fired, 0);

  // Without a scene manager both changes are refused: the game quits.
  scenes->game_obj().destroy();
  // Still true, because quitting is the last fallback. After that both relogin and quit answer
  // false.
  EXPECT_TRUE(gm().relogin(true));
  EXPECT_EQ(kind.resets, 1);
  EXPECT_TRUE(ns_chat::chat_info_mgr::instance().normal_list()->empty());
  EXPECT_EQ(ns_chat::chat_ranking_info_mgr::instance().items()->count(), 0);
  EXPECT_TRUE(gm().did_quit());
  EXPECT_TRUE(engine::application::quit_requested());
  EXPECT_FALSE(gm().relogin(false));
  EXPECT_FALSE(gm().quit());
  ns_save_data::save_data_mgr::clear_kinds();
  tenthwave::composition_root::register_save_kinds();
}

TEST_F(GameMgrTest, EnterGameGoesThroughTheLoadingScene) {
  EXPECT_FALSE(gm().enter_game());  // no scene manager
  auto* scenes = engine::game_object::create("scene_mgr")->add_component<ns_scene::scene_mgr>();
  app_->scenes().add("loading", [](engine::app&) {});
  EXPECT_TRUE(gm().enter_game());
  // The target is only reserved at this point; the loading scene comes first.
  EXPECT_EQ(scenes->reserved_scene_index(), scene::GAME);
}

// The collection drops the sound clips nothing plays any more; a held one stays.
TEST_F(GameMgrTest, DelayedUnloadCollapses) {
  engine::resources::add_text("sound/a", R"({"length":1})");
  engine::resources::add_text("sound/b", R"({"length":1})");
  const auto kept = engine::audio_clips::load("sound/b");
  EXPECT_TRUE(gm().gc_collect(false));
  frames(30);
  // The returned pointer is dropped at once, so only the cache keeps sound/a, whereas kept goes on
  // holding sound/b.
  ASSERT_NE(engine::audio_clips::load("sound/a"), nullptr);
  // A new request restarts the wait. The first one, made 30 frames earlier, would have collected
  // within the next 50 frames, yet the clip is still held then; it goes between 50 and 65 frames
  // after this call, about one second.
  EXPECT_TRUE(gm().gc_collect(false));
  frames(50);
  EXPECT_TRUE(engine::audio_clips::held("sound/a"));
  frames(15);
  EXPECT_FALSE(engine::audio_clips::held("sound/a"));
  EXPECT_TRUE(engine::audio_clips::held("sound/b"));
  EXPECT_TRUE(kept->loaded());
  ASSERT_NE(engine::audio_clips::load("sound/a"), nullptr);
  // With true the collection happens within the call, with no frames in between.
  EXPECT_TRUE(gm().gc_collect(true));
  EXPECT_FALSE(engine::audio_clips::held("sound/a"));
  // The fixture does not reset the clip cache.
  engine::audio_clips::reset();
}

// The coming-soon and connect-help texts open the one-button common popup, closable by the back
// key.
class GameMgrPopupTest : public popup_fixture {};

TEST_F(GameMgrPopupTest, HelpAndComingSoonOpenTheCommonPopup) {
  engine::resources::add_text("lang/lang_kr", R"({"infos":[{"i":"CONNECT","s":"T"},{"i":"CONNECT_WAY","s":"W"},)"
                                              R"({"i":"CONNECT_WAY_GOOGLE","s":"G"},{"i":"COMING_SOON","s":"Soon"}]})");
  lang_mgr::instance().reset_for_test();
  lang_mgr::instance().init(true);
  // Reads title and text from the open popup, then presses back and adds whether it closed. "none"
  // means no popup came up, "?" that a text object is missing, so a failure shows which step went
  // wrong.
  const auto shown = [this] {
    frames(2);
    settle();
    const ns_popup::popup* p = popups().get_item(index::COMMON_POPUP);
    if (!p) return std::string("none");
    const auto text = [p](const char* in_path) {
      const engine::transform* t = p->transform().find(in_path);
      return t ? t->game_obj().get_component<engine::ui::text>()->get_text() : std::string("?");
    };
    std::string out = text("window/txt_title") + "|" + text("window/txt_desc");
    back_and_settle();
    return out + (popups().is_show(index::COMMON_POPUP) ? "|open" : "|closed by the back key");
  };
  EXPECT_TRUE(game_mgr::instance().show_connect_help_popup());
  // The help text joins CONNECT_WAY and CONNECT_WAY_GOOGLE with an empty line between them.
  EXPECT_EQ(shown(), "T|W\n\nG|closed by the back key");
  EXPECT_TRUE(game_mgr::instance().show_coming_soon_popup("Title"));
  EXPECT_EQ(shown(), "Title|Soon|closed by the back key");
}

}  // namespace
