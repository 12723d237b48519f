// The server copy both ways against the local game server, with the real client: the upload and
// the download that gives the state back on an emptied data folder, the download before an upload
// against each kind of server answer, the reserved copy, and the server-booked deductions (taken
// once, cleaned once the server holds the deducted wallet, also across a process killed between
// the two).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/codec/base64.h"
#include "src/framework/core/util_string.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/infinity_number.h"
#include "src/main/composition_root.h"
#include "src/services/net/ui/server_load_confirm.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_connect_mgr.h"
#include "src/model/player/reward_sub_reserve_journal.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_record.h"
#include "src/services/save/util_save.h"
#include "src/services/save/util_server.h"
#include "tests/services/net/live_server.h"
#include "tests/support/expect_error.h"

namespace {

namespace fs = std::filesystem;
using kind = ns_save_data::save_data_enum::type;
using load_type = ns_save_data::save_data_enum::load_type;
using goods = ns_goods::goods_enum::goods_type;
using number = lib_infinity_number::infinity_number;
using snapshot = std::map<kind, std::vector<std::uint8_t>>;

class SaveExchangeTest : public live_server_fixture {
 protected:
  void SetUp() override {
    live_server_fixture::SetUp();
    data_ = dir_ / "data";
    fs::create_directories(data_);
    engine::application::set_persistent_data_path(data_);
    tenthwave::composition_root::build_player_data();
    connect().reset_for_test();
    ns_reward::reward_connect_mgr::instance().reset_for_test();
    // The address list, as the login's first step asks for it, then an account.
    bool listed = false;
    struct ear {
      bool* flag;
      void on() { *flag = true; }
    } on_list{&listed};
    session().event_ip_get_succ.add(&on_list, &ear::on);
    ASSERT_TRUE(session().ip_get());
    ASSERT_TRUE(run_until([&] { return listed; }, 10.0));
    session().event_ip_get_succ.remove(&on_list, &ear::on);
    sign_up();
    // As the login's basic step takes it over.
    game_info_mgr::instance().set_login_count(game_info_mgr::instance().login_count_from_server());
    session().event_server_save_data_load_succ.add(this, &SaveExchangeTest::onLoadSucc);
  }
  void TearDown() override {
    session().event_server_save_data_load_succ.remove(this, &SaveExchangeTest::onLoadSucc);
    connect().reset_for_test();
    ns_reward::reward_connect_mgr::instance().reset_for_test();
    live_server_fixture::TearDown();
  }
  void onLoadSucc() { ++load_succ_; }

  static ns_save_data::save_data_mgr& saves() { return *ns_save_data::save_data_mgr::instance(); }
  static ns_save_data::save_data_connect_mgr& connect() { return ns_save_data::save_data_connect_mgr::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }

  static snapshot state() {
    snapshot out;
    for (kind k : saves().index_list()) out[k] = saves().get_item(k)->save_to_data();
    return out;
  }
  // A played account: goods on both sides of the wallet, counters, a stage reached.
  static void play_a_little() {
    wallet().set_goods(goods::STAR_STONE, 77, "test");
    const number gold(12345);
    wallet().add_goods(goods::GOLD, &gold, false, "test");
    wallet().add_goods(goods::KEY_DUNGEON_DWARF, std::int64_t{3}, false, "test");
    auto& records = ns_record::record_info_mgr::instance();
    records.set_pick_normal_soldier_count(4);
    records.set_hunt_monster_count(900);
  }
  // Frames until the packet client is idle and no blob is being built.
  bool settle() {
    return run_until(
        [] {
          return main().items().empty() && !saves().is_making_save_str() && !connect().is_load_send() &&
                 !connect().is_save_send() && !connect().is_load_reserve_send();
        },
        20.0);
  }
  // Frames for that many seconds.
  void wait(double in_seconds) { run_until([] { return false; }, in_seconds); }
  bool upload_now() {
    const std::uint64_t before = connect().upload_succ_count();
    saves().save_to_server(false, true);
    return run_until([&] { return connect().upload_succ_count() > before; }, 20.0);
  }
  std::vector<std::string> player_post(const std::string& in_name) {
    return raw_post("/handler/" + in_name + ".php", {{"uid", game_info_mgr::instance().uid()},
                                                     {"db_idx", "0"},
                                                     {"token", session().token()}});
  }
  // The server's copy as a save text; empty when it holds none.
  std::string server_text() {
    const auto answer = player_post("load_req");
    if (answer.size() < 3 || answer[1] != "1") return {};
    return ns_save_data::util_server::to_save_text(answer[2]);
  }
  std::int64_t server_starstone() {
    auto brief = ns_save_data::util_record::make_record_data(server_text());
    return brief ? brief->starstone() : -1;
  }
  void store_on_server(const std::string& in_text) {
    const auto answer = raw_post("/handler/save2_req.php", {{"uid", game_info_mgr::instance().uid()},
                                                            {"need_log", "0"},
                                                            {"data", in_text},
                                                            {"db_idx", "0"},
                                                            {"token", session().token()}});
    ASSERT_EQ(answer, (std::vector<std::string>{"", "1"}));
  }
  void book(int in_reward_type, int in_goods_type, std::int64_t in_amount) {
    control("reserve_reward", {{"uid", game_info_mgr::instance().uid()},
                               {"reward_type", std::to_string(in_reward_type)},
                               {"goods_type", std::to_string(in_goods_type)},
                               {"amount", std::to_string(in_amount)}});
  }
  // Every manager a new account's, the account itself kept.
  static void forget_state() {
    game_info_mgr& info = game_info_mgr::instance();
    const std::string uid = info.uid();
    const auto login_count = info.login_count();
    saves().reset_all();
    info.set_uid(uid);
    info.set_login_count(login_count);
  }
  // The device forgets everything but the account (as a new install signed in again would).
  void empty_the_device() {
    forget_state();
    for (const auto& e : fs::directory_iterator(data_)) fs::remove_all(e.path());
    ns_save_data::util_save::forget_files();
  }

  fs::path data_;
  int load_succ_ = 0;
};

TEST_F(SaveExchangeTest, UploadThenDownloadOnAnEmptiedDataFolderGivesBackTheSameState) {
  play_a_little();
  const snapshot uploaded = state();
  ASSERT_TRUE(upload_now());

  empty_the_device();
  ASSERT_NE(state(), uploaded);
  scenes().reset_scene(ns_scene::scene_enum::index::LOGIN);
  ASSERT_TRUE(connect().load(load_type::NORMAL, false, false));
  ASSERT_TRUE(run_until([&] { return load_succ_ == 1; }, 20.0));  // a new device takes the copy at login

  const snapshot loaded = state();
  for (const auto& [k, bytes] : uploaded) {
    const std::string name = ns_save_data::save_data_enum::name(k);
    EXPECT_EQ(loaded.at(k), bytes) << name;
    EXPECT_EQ(ns_save_data::util_save::read_payload(ns_save_data::util_save::get_path(k)), bytes) << name << " file";
  }
  EXPECT_EQ(wallet().starstone(), 77);
}

// At login a player who is not new is asked: the confirmation screen shows the server's brief, and
// its server button takes the copy and lets the login go on; a copy that no longer applies is a
// server error.
TEST_F(SaveExchangeTest, APlayerWhoIsNotNewTakesTheServerCopyFromTheConfirmationScreen) {
  play_a_little();
  const snapshot uploaded = state();
  ASSERT_TRUE(upload_now());
  forget_state();
  wallet().set_goods(goods::STAR_STONE, 1, "test");  // some progress of this device's own
  ns_record::record_info_mgr::instance().set_hunt_monster_count(5);

  scenes().reset_scene(ns_scene::scene_enum::index::LOGIN);
  ASSERT_TRUE(connect().load(load_type::NORMAL, false, false));
  auto& popups = ns_popup::popup_mgr::instance();
  using index = ns_popup::popup_enum::index;
  ASSERT_TRUE(run_until([&] { return popups.is_show(index::SERVER_LOAD_CONFIRM); }, 20.0));
  EXPECT_EQ(load_succ_, 0);
  EXPECT_EQ(wallet().starstone(), 1);  // nothing applied before the player chose
  auto* screen = dynamic_cast<server_load_confirm*>(popups.get_item(index::SERVER_LOAD_CONFIRM));
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(run_until([&] { return !screen->did_click(); }, 5.0));  // shown: it takes clicks
  screen->onServerClick();
  EXPECT_EQ(load_succ_, 1);
  EXPECT_EQ(wallet().starstone(), 77);
  EXPECT_EQ(state().at(kind::USER), uploaded.at(kind::USER));
  EXPECT_EQ(state().at(kind::RECORD), uploaded.at(kind::RECORD));
}

// What the server answers to the download before an upload decides whether the upload goes.
TEST_F(SaveExchangeTest, TheDownloadBeforeAnUploadAsATableOfServerAnswers) {
  play_a_little();
  struct row {
    const char* name;
    std::function<void()> server;  // what the server holds
    const char* load_answer;       // what it answers in place of its copy, or null
    bool uploads;
    const char* server_error;  // the reason raised, or null
  };
  std::string ahead_text;
  {
    // A copy with more picks than the device: the server is ahead.
    auto& records = ns_record::record_info_mgr::instance();
    records.set_pick_normal_soldier_count(9);
    ns_save_data::util_server::blob_table table;
    for (kind k : saves().index_list()) table.add(k, saves().get_item(k)->save_to_data());
    ahead_text = ns_save_data::util_server::make_save_text(table);
    records.set_pick_normal_soldier_count(4);
  }
  // The same copy compressed, with a negative length in front: damage, not an empty copy.
  std::string negative_length;
  {
    std::vector<std::uint8_t> raw = *engine::codec::base64::decode(util_string::instance().compress(ahead_text));
    for (int k = 0; k < 4; ++k) raw[static_cast<std::size_t>(k)] = 0xFF;
    negative_length = engine::codec::base64::encode(raw);
  }
  const std::vector<row> rows = {
      {"no copy", [] {}, nullptr, true, nullptr},
      {"an error answer", [] {}, "|-5", false, nullptr},
      {"a success without a copy", [] {}, "|1", false, nullptr},
      {"a copy behind",
       [&] {
         ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(10);
         store_on_server(ahead_text);
       },
       nullptr, true, nullptr},
      {"an unreadable copy", [&] { store_on_server("bm90IGEgc2F2ZQ=="); }, nullptr, false,
       "[check_server_recent_for_save] server save unreadable"},
      {"a copy of negative length", [&] { store_on_server(negative_length); }, nullptr, false,
       "[check_server_recent_for_save] server save unreadable"},
      {"a copy ahead",
       [&] {
         ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(4);
         store_on_server(ahead_text);
       },
       nullptr, false, "[check_server_recent_for_save] server recent"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // The previous row's server error over: the client out of its error state again.
    close_popups();
    main().reset(false);
    game_info_mgr::instance().set_is_error(false);
    r.server();
    const std::string before = server_text();
    if (r.load_answer) control("fault", {{"name", "load_req"}, {"mode", "text"}, {"text", r.load_answer}, {"count", "1"}});
    std::optional<tw_test::expect_error> unreadable;
    if (std::string(r.name) == "an unreadable copy" || std::string(r.name) == "a copy of negative length")
      unreadable.emplace("Deserialize error");
    std::optional<tw_test::expect_error> refused;
    if (std::string(r.name) == "an error answer") refused.emplace("no upload after the answer -5");
    if (std::string(r.name) == "a success without a copy") refused.emplace("no upload after a success without a copy");
    const std::uint64_t uploads = connect().upload_succ_count();
    ASSERT_TRUE(connect().load(load_type::SAVE_AUTO, false, true));
    ASSERT_TRUE(settle());
    EXPECT_EQ(connect().upload_succ_count() > uploads, r.uploads);
    const std::string after = server_text();
    if (r.uploads) {
      auto brief = ns_save_data::util_record::make_record_data(after);
      ASSERT_TRUE(brief);
      EXPECT_EQ(brief->pick_normal_soldier_count(), ns_record::record_info_mgr::instance().pick_normal_soldier_count());
    } else {
      EXPECT_TRUE(after == before);  // the server's copy untouched
    }
    if (r.server_error) {
      EXPECT_NE(session().last_reason().find(r.server_error), std::string::npos) << session().last_reason();
    } else {
      EXPECT_FALSE(session().need_relogin()) << session().last_reason();
    }
  }
}

// A reserved copy replaces the state only whole; one bad kind leaves everything as it was and the
// ordinary download follows.
TEST_F(SaveExchangeTest, AReservedCopyAppliesWholeOrFallsBackToTheDownload) {
  scenes().reset_scene(ns_scene::scene_enum::index::LOGIN);
  ns_save_data::util_server::blob_table table;
  play_a_little();
  for (kind k : saves().index_list()) table.add(k, saves().get_item(k)->save_to_data());
  const snapshot reserved = state();
  ns_save_data::util_server::blob_table bad = table;
  bad.add(kind::RECORD, std::vector<std::uint8_t>{1, 2, 3});
  empty_the_device();
  const snapshot fresh = state();

  {
    tw_test::expect_error e("unreadable kind RECORD");
    tw_test::expect_error unreadable("Deserialize error");
    control("reserve_save", {{"uid", game_info_mgr::instance().uid()},
                             {"data", ns_save_data::util_server::make_save_text(bad)}});
    ASSERT_TRUE(connect().load_reserve());
    ASSERT_TRUE(run_until([] { return !connect().is_load_reserve_send(); }, 20.0));
    EXPECT_TRUE(connect().is_load_send());  // the ordinary download follows
    EXPECT_EQ(connect().load_type(), load_type::NORMAL);
    EXPECT_EQ(state(), fresh);  // not one kind applied
    ASSERT_TRUE(settle());
    EXPECT_EQ(load_succ_, 1);  // no server copy: the login goes on
  }

  control("reserve_save", {{"uid", game_info_mgr::instance().uid()},
                           {"data", ns_save_data::util_server::make_blob(table)}});
  ASSERT_TRUE(connect().load_reserve());
  ASSERT_TRUE(settle());
  EXPECT_EQ(load_succ_, 2);
  EXPECT_EQ(state(), reserved);
  EXPECT_EQ(server_starstone(), 77);  // uploaded as the account's save
  EXPECT_EQ(player_post("load_reserve_req"), (std::vector<std::string>{"", "0"}));  // and no longer reserved
}

// The basic-info step's deductions: counters and big-number goods taken from the wallet once, the
// server told to forget them only after it answered the upload that holds them.
TEST_F(SaveExchangeTest, ADeductionIsTakenOnceAndCleanedAfterTheUploadThatHoldsIt) {
  wallet().set_goods(goods::STAR_STONE, 70, "test");  // enough for the row twice
  const number thousand(1000);
  wallet().set_goods(goods::GOLD, &thousand, "test");
  book(0, 1, 30);   // star stones
  book(0, 0, 500);  // gold, a big-number goods
  book(3, 5, 1);    // a soldier: not a deduction
  book(0, 1, 50);   // more than is left: refused, cleaned all the same

  // The upload is refused: nothing is cleaned, the rows stay booked.
  control("fault", {{"name", "save2_req"}, {"mode", "text"}, {"text", "|0"}, {"count", "1"}});
  auto& reserve = ns_reward::reward_connect_mgr::instance();
  ASSERT_TRUE(reserve.reward_sub_reserve_get());
  ASSERT_TRUE(settle());
  EXPECT_EQ(wallet().starstone(), 40);
  EXPECT_EQ(wallet().gold()->ToStringDebug(), number(500).ToStringDebug());
  EXPECT_TRUE(reserve.is_clean_waiting());
  EXPECT_EQ(server_starstone(), -1);  // the server holds no copy yet

  // The next pass is offered the same rows: the journal knows them taken.
  ASSERT_TRUE(reserve.reward_sub_reserve_get());
  ASSERT_TRUE(run_until([&] { return !reserve.is_clean_waiting(); }, 20.0));
  ASSERT_TRUE(settle());
  EXPECT_EQ(wallet().starstone(), 40);
  EXPECT_EQ(wallet().gold()->ToStringDebug(), number(500).ToStringDebug());
  EXPECT_EQ(server_starstone(), 40);
  EXPECT_EQ(player_post("reward_sub_reserve_get_req"), (std::vector<std::string>{"", "1", "end"}));
  EXPECT_FALSE(fs::exists(ns_reward::reward_sub_reserve_journal::path()));
}

// The app killed after the deduction reached its files and before the upload: the next start takes
// nothing twice. The first process is a real child, killed by signal while its upload hangs.
TEST_F(SaveExchangeTest, AProcessKilledBetweenTheDeductionAndTheUploadTakesNothingTwice) {
  wallet().set_goods(goods::STAR_STONE, 70, "test");  // enough for the row twice
  ASSERT_TRUE(saves().save_all());
  book(0, 1, 30);
  control("fault", {{"name", "save2_req"}, {"mode", "delay"}, {"seconds", "600"}});

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    auto& reserve = ns_reward::reward_connect_mgr::instance();
    reserve.reward_sub_reserve_get();
    // Until the upload hangs on the server, then tell the parent and wait to be killed.
    run_until([] { return connect().is_save_send(); }, 20.0);
    const char byte = connect().is_save_send() ? 'y' : 'n';
    (void)!::write(ready[1], &byte, 1);
    for (;;) app_->run_frames(1);
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_EQ(byte, 'y');
  control("fault", {{"name", "save2_req"}, {"mode", "clear"}});

  // The next start: the files as the killed process left them, the same account signed in.
  forget_state();
  ns_save_data::util_save::forget_files();
  ASSERT_TRUE(saves().load_all(kind::GAME));
  EXPECT_EQ(wallet().starstone(), 40);  // the deduction had reached the wallet's file
  auto& reserve = ns_reward::reward_connect_mgr::instance();
  ASSERT_TRUE(reserve.reward_sub_reserve_get());
  ASSERT_TRUE(run_until([&] { return !reserve.is_clean_waiting() && main().items().empty(); }, 30.0));
  ASSERT_TRUE(settle());
  EXPECT_EQ(wallet().starstone(), 40);
  EXPECT_EQ(server_starstone(), 40);
  EXPECT_EQ(player_post("reward_sub_reserve_get_req"), (std::vector<std::string>{"", "1", "end"}));
}

}  // namespace
