// The opponent's save: what the server hands on is another player's and untrusted. A save the
// game's own writer made loads into the opponent stores (the player's own stay as they were);
// truncated, oversized, wrongly classed, deeply nested or unreadable saves load nothing and end
// the attempt with the ENEMY_INFO failure once. The built-in opponents of the local server are
// the game's own writer's saves, regenerated here and compared with the checked-in copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/nrbf/binding.h"
#include "src/features/pvp/enemy_save_reader.h"
#include "src/features/pvp/pvp_connect_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/framework/core/util_string.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/save/util_server.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/expect_error.h"
#include "tests/support/paths.h"

namespace {

using ns_save_data::util_server;
using kind = ns_save_data::save_data_enum::type;

// A record chain of any depth, as a hostile save might nest one.
struct chain {
  std::int32_t n = 0;
  std::shared_ptr<chain> next;
  static constexpr const char* nrbf_name = "chain";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("n", &chain::n), engine::nrbf::field("next", &chain::next));
  }
};

std::vector<std::uint8_t> deep_chain(int in_depth) {
  auto root = std::make_shared<chain>();
  chain* at = root.get();
  for (int i = 0; i < in_depth; ++i) {
    at->next = std::make_shared<chain>();
    at = at->next.get();
  }
  auto bytes = engine::nrbf::write_stream(root, "hostile");
  // Unlinked one by one: the chain's own destructor would recurse as deep as it is.
  while (root) root = std::move(root->next);
  return bytes;
}

// The travelling form with a stated length of its own choosing.
std::string with_length_prefix(std::uint32_t in_length, const std::string& in_packed) {
  auto bytes = engine::codec::base64::decode(in_packed);
  for (int k = 0; k < 4; ++k) (*bytes)[k] = static_cast<std::uint8_t>(in_length >> (8 * k));
  return engine::codec::base64::encode(*bytes);
}

class PvpEnemyTest : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    tenthwave::composition_root::register_tables();
    game_mgr::instance().load_json_data();
    ns_pvp::pvp_mgr::instance().event_start_fail.add(&on_start_fail);
    fails_ = 0;
  }
  void TearDown() override {
    ns_pvp::pvp_mgr::instance().event_start_fail.remove(&on_start_fail);
    player_fixture::TearDown();
  }
  static void on_start_fail() { ++fails_; }

  // The blob the game's writer makes of the live stores (one frame per kind).
  std::string writers_blob() {
    std::string blob;
    mgr_->make_save_str([&](const obj_list& in_list) {
      if (in_list && !in_list->empty()) blob = std::any_cast<std::string>(in_list->front());
    });
    frames(static_cast<int>(mgr_->index_list().size()) + 1);
    return blob;
  }
  util_server::blob_table live_table() {
    util_server::blob_table table;
    for (kind k : mgr_->index_list()) table.add(k, mgr_->get_item(k)->save_to_data());
    return table;
  }
  // The player's hero, made as a new account gets it.
  static std::shared_ptr<ns_unit::hero::hero_info> hero() {
    if (auto h = ns_unit::hero::hero_mgr::instance().devo_info()) return h;
    return ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO);
  }
  static std::int64_t enemy_hero_exp() {
    const auto hero = ns_unit::hero::hero_mgr::instance().devo_info_enemy();
    return hero ? hero->exp() : -1;
  }
  // The requests held so far dropped, so a unique one may be sent again.
  static void drop_requests() {
    if (auto* client = lib_network::http_connect_best::instance()) client->reset(false);
  }
  static std::vector<std::uint8_t> vector_file(const std::string& name) {
    std::ifstream in(tw_test::source_dir() + "/tests/engine/nrbf/vectors/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static inline int fails_ = 0;
};

TEST_F(PvpEnemyTest, AWritersSaveLoadsIntoTheOpponentStoresOnly) {
  hero()->set_exp(37000);
  const std::string blob = writers_blob();
  ASSERT_FALSE(blob.empty());
  hero()->set_exp(5);
  std::string reason;
  ASSERT_TRUE(ns_pvp::load_enemy_save(blob, &reason)) << reason;
  EXPECT_EQ(enemy_hero_exp(), 37000);
  EXPECT_EQ(hero()->exp(), 5);
  // The plain save text (a server may hold it unpacked) reads the same.
  ASSERT_TRUE(ns_pvp::load_enemy_save(util_server::to_save_text(blob), &reason)) << reason;
  EXPECT_EQ(enemy_hero_exp(), 37000);
}

TEST_F(PvpEnemyTest, HostileSavesLoadNothing) {
  hero()->set_exp(37000);
  const std::string blob = writers_blob();
  const std::string text = util_server::to_save_text(blob);
  util_server::blob_table wrong_layout = live_table();
  wrong_layout.add(kind::HERO, vector_file("user_saved.bin"));
  util_server::blob_table nested = live_table();
  nested.add(kind::HERO, deep_chain(200));
  util_server::blob_table no_team;
  no_team.add(kind::USER, mgr_->get_item(kind::USER)->save_to_data());
  struct hostile {
    const char* what;
    std::string received;
    const char* logged;  // the reader's error line, when it logs one
  };
  const std::vector<hostile> cases = {
      {"truncated", blob.substr(0, blob.size() / 8 * 4), nullptr},
      {"truncated text", text.substr(0, text.size() - 40), "stream ends inside a record"},
      {"length over the cap", with_length_prefix(9u << 20, blob), nullptr},
      {"negative length", with_length_prefix(0x80000000u, blob), nullptr},
      {"length not what inflates", with_length_prefix(static_cast<std::uint32_t>(text.size() + 1), blob), nullptr},
      {"oversized text", std::string(ns_pvp::enemy_save_limits::MAX_RECEIVED_BYTES + 4, 'A'), nullptr},
      {"another class at the root", engine::codec::base64::encode(vector_file("file_game_info.bin")),
       "expected data_struct"},
      {"a kind in a layout not read", util_server::make_blob(wrong_layout), "but found ns_user"},
      {"a deeply nested record in a kind", util_server::make_blob(nested), "but found chain"},
      {"no kind of a team", util_server::make_blob(no_team), nullptr},
      {"not base64", "%%%%", "not base64"},
  };
  for (const hostile& c : cases) {
    ASSERT_TRUE(ns_pvp::load_enemy_save(blob)) << c.what;  // the stores filled before each case
    {
      std::optional<tw_test::expect_error> logged;
      if (c.logged) logged.emplace(c.logged);
      std::string reason;
      EXPECT_FALSE(ns_pvp::load_enemy_save(c.received, &reason)) << c.what;
      EXPECT_FALSE(reason.empty()) << c.what;
    }
    EXPECT_NE(enemy_hero_exp(), 37000) << c.what << ": the opponent stores were not emptied";
  }
}

TEST_F(PvpEnemyTest, AnAttemptEndsOnceWithTheEnemyInfoFailure) {
  ns_pvp::pvp_connect_mgr& connect = ns_pvp::pvp_connect_mgr::instance();
  connect.init();
  ns_pvp::util_enemy_info_get& get = *connect.enemy_info_get();
  using scene = ns_scene::scene_enum::index;
  // Refused without touching anything.
  EXPECT_FALSE(connect.enemy_get("e-1", -1, scene::PVP_BASIC));
  EXPECT_FALSE(connect.enemy_get("", 0, scene::PVP_BASIC));
  EXPECT_FALSE(connect.enemy_get("e-1", 0, scene::NONE));
  ASSERT_TRUE(connect.enemy_get("e-1", 4, scene::PVP_BASIC));
  const auto sent = held_requests(lib_network::http_connect_best::instance());
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().name, "enemy_get_req");
  EXPECT_EQ(held_field(sent.back(), "uid"), "e-1");
  EXPECT_EQ(held_field(sent.back(), "db_idx"), "4");
  // A refused save ends the attempt once; later answers of it are ignored.
  const std::vector<std::string> bad{"", "1", util_string::instance().compress("not a save")};
  {
    tw_test::expect_error e("not base64");
    get.onEnemyGetAns(&bad);
    get.onEnemyGetAns(&bad);
  }
  EXPECT_EQ(fails_, 1);
  EXPECT_TRUE(get.did_process());
  const std::vector<std::string> refused{"", "0"};
  drop_requests();
  ASSERT_TRUE(connect.enemy_get("e-1", 4, scene::PVP_BASIC));
  get.onEnemyGetAns(&refused);
  EXPECT_EQ(fails_, 2);
  // A good save ends the attempt in the scene change (none here: nothing more is reported).
  hero()->set_exp(21000);
  const std::vector<std::string> good{"", "1", writers_blob()};
  drop_requests();
  ASSERT_TRUE(connect.enemy_get("e-1", 4, scene::PVP_BASIC));
  get.onEnemyGetAns(&good);
  EXPECT_EQ(fails_, 2);
  EXPECT_TRUE(get.did_process());
  EXPECT_EQ(enemy_hero_exp(), 21000);
  EXPECT_FALSE(get.set_fail());
}

// The built-in opponents: three saves of the game's own writer, each from a new player's state
// with its hero raised. TW_UPDATE_SEEDS=1 writes the checked-in file; otherwise it must match.
TEST_F(PvpEnemyTest, TheServersBuiltInOpponentsAreTheWritersCurrentSaves) {
  struct opponent {
    const char* uid;
    const char* nickname;
    std::int64_t hero_exp;
  };
  const opponent opponents[] = {{"seed_opponent_1", "Bramble", 6000}, {"seed_opponent_2", "Quillon", 90000},
                                {"seed_opponent_3", "Marrow", 700000}};
  std::ostringstream out;
  out << "// Generated by tests/features/pvp/pvp_enemy_test.cpp (TW_UPDATE_SEEDS=1 features_tests\n"
         "// --gtest_filter='*BuiltInOpponents*'): the game's own writer's saves. Do not edit.\n";
  for (const opponent& o : opponents) {
    mgr_->reset_all();
    hero()->set_exp(o.hero_exp);
    const std::string blob = writers_blob();
    ASSERT_FALSE(blob.empty());
    ASSERT_TRUE(ns_pvp::load_enemy_save(blob)) << o.uid;
    EXPECT_EQ(enemy_hero_exp(), o.hero_exp);
    out << "{\"" << o.uid << "\", \"" << o.nickname << "\",\n \"" << blob << "\"},\n";
  }
  const std::string path = tw_test::source_dir() + "/server/pvp_seed_saves.inc";
  if (const char* update = std::getenv("TW_UPDATE_SEEDS"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out.str();
  }
  std::ifstream in(path, std::ios::binary);
  const std::string checked_in{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(checked_in, out.str()) << "server/pvp_seed_saves.inc is behind the game's writer: run with "
                                      "TW_UPDATE_SEEDS=1";
}

}  // namespace
