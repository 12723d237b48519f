#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/binding.h"
#include "engine/core/debug_log.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_string.h"
#include "src/services/net/http_connect_best.h"
#include "src/model/player/infinity_number_codec.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_server.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/enum_table_check.h"
#include "tests/support/expect_error.h"

namespace {

namespace fs = std::filesystem;
using kind = ns_save_data::save_data_enum::type;
using goods = ns_goods::goods_enum::goods_type;

// A manager holding one number, with switches that make its steps fail.
class fake_item : public ns_save_data::save_data_interface {
 public:
  struct saved_data {
    std::int64_t n = 0;
    static constexpr const char* nrbf_name = "fake_item+saved_data";
    static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("n", &saved_data::n)); }
  };
  bool reset() override {
    n = 0;
    ++resets;
    return true;
  }
  std::vector<std::uint8_t> save_to_data() override {
    if (fail_save) return {};
    return serializer::ObjectToByteArraySerialize(saved_data{n});
  }
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool) override {
    if (fail_load) return false;
    auto d = serializer::Deserialize<saved_data>(in_bytes);
    if (!d) return false;
    n = d->n;
    return true;
  }
  bool save(bool) override { return true; }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override {
    ++checks;
    return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
  }
  std::int64_t n = 0;
  mutable int checks = 0;
  int resets = 0;
  bool fail_save = false;
  bool fail_load = false;
};

class SaveDataTest : public player_fixture {
 protected:
  ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  std::string path(kind k) { return ns_save_data::util_save::get_path(k); }
  void add_fake(kind k, fake_item& item) { ns_save_data::save_data_mgr::register_kind(k, &item); }
  static std::string read_all(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The files set aside next to a kind's file, by name.
  std::vector<std::string> set_aside_files(const std::string& file) const {
    std::vector<std::string> out;
    const std::string prefix = fs::path(file).filename().string() + ".bad";
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(SaveDataTest, RegistryOrderAndFileNames) {
  using ns_save_data::save_data_enum;
  EXPECT_EQ(tw_test::enum_table_faults(save_data_enum::TYPE_NAMES, kind::GAME, kind::END), std::vector<std::string>{});
  const auto& order = save_data_enum::registry_order();
  ASSERT_EQ(order.size(), 36u);
  // Every kind once.
  std::vector<kind> sorted(order.begin(), order.end());
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < save_data_enum::COUNT; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], static_cast<kind>(i));
  EXPECT_EQ(order[0], kind::GAME);
  EXPECT_EQ(order[29], kind::DUNGEON_GATE);
  EXPECT_EQ(order[30], kind::GROW_PASS);
  EXPECT_EQ(order[31], kind::AD);
  EXPECT_EQ(order[35], kind::SHOP);
  EXPECT_EQ(ns_save_data::save_data_enum::enemy_order().size(), 16u);
  EXPECT_TRUE(ns_save_data::save_data_enum::has_enemy_copy(kind::BADGE_EQUIP));
  EXPECT_FALSE(ns_save_data::save_data_enum::has_enemy_copy(kind::USER));

  EXPECT_EQ(path(kind::EQUIPMENT_EQUIP), dir_.string() + "/save_data_equipment_equip.dat");
  EXPECT_EQ(path(kind::NONE), "");
  EXPECT_FALSE(mgr_->save(kind::NONE));
  EXPECT_FALSE(mgr_->load(kind::NONE));
  EXPECT_TRUE(fs::is_empty(dir_));

  // Providers registered late still land in registry order.
  ns_save_data::save_data_mgr::register_kind(kind::TUTORIAL, nullptr);
  std::vector<kind> expected = mgr_->index_list();
  fake_item tutorial, ad;
  add_fake(kind::TUTORIAL, tutorial);
  expected.insert(expected.begin() + 2, kind::TUTORIAL);  // after GAME and USER
  EXPECT_EQ(mgr_->index_list(), expected);

  // A value that is no save kind cannot be registered, and a kind nobody registered cannot be
  // saved: both are the caller's mistakes.
  {
    tw_test::expect_error not_a_kind("register_kind : not a save kind : ");
    ns_save_data::save_data_mgr::register_kind(kind::END, &ad);
    ns_save_data::save_data_mgr::register_kind(static_cast<kind>(-2), &ad);
    EXPECT_EQ(not_a_kind.count(), 2);
  }
  EXPECT_EQ(mgr_->index_list(), expected);
  ns_save_data::save_data_mgr::register_kind(kind::CHAT_BLOCK, nullptr);  // as though nobody registered it
  ASSERT_EQ(mgr_->get_item(kind::CHAT_BLOCK), nullptr);
  {
    tw_test::expect_error unregistered("save : kind CHAT_BLOCK is not registered");
    tw_test::expect_error no_manager("save failed : CHAT_BLOCK: no manager");
    EXPECT_FALSE(mgr_->save(kind::CHAT_BLOCK));
  }
  EXPECT_EQ(mgr_->last_error(), "CHAT_BLOCK: no manager");
  EXPECT_FALSE(fs::exists(path(kind::CHAT_BLOCK)));
}

TEST_F(SaveDataTest, UserRecordReadsTheIndependentWritersVector) {
  ASSERT_TRUE(wallet().load_from_data(vector_file("user_saved.bin"), false));
  EXPECT_EQ(wallet().starstone(), 250);
  EXPECT_EQ(wallet().gold()->ToStringDebug(), lib_infinity_number::infinity_number(100).ToStringDebug());
  // Types the record lacks are there at 0; CASH stays the foreign entry it was and is not held.
  EXPECT_EQ(wallet().key_raid(), 0);
  EXPECT_EQ(wallet().get_goods(goods::CASH), 0);
  EXPECT_FALSE(wallet().add_goods(goods::CASH, 5, false, ""));
  EXPECT_TRUE(wallet().has_goods(goods::EQUIPMENT_STONE, wallet().equipment_stone()));

  // The blob root of the same writer: kinds in order, USER's bytes apply to the wallet.
  auto table = serializer::Deserialize<ns_save_data::util_server::blob_table>(vector_file("blob_two_kinds.bin"));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->index_list(), (std::vector<kind>{kind::GAME, kind::USER}));
  wallet().init();
  ASSERT_TRUE(wallet().load_from_data(*table->find(kind::USER), false));
  EXPECT_EQ(wallet().starstone(), 250);
}

TEST_F(SaveDataTest, OurWriterLaysOutTheUserRecordAndBlobAsTheIndependentWriter) {
  const std::string gen = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  ns_user::user_info_mgr::saved_data u;
  u.goods.items_.add(goods::STAR_STONE, ns_user::goods_item(goods::STAR_STONE, 250));
  u.goods.items_.add(goods::CASH, ns_user::goods_item(goods::CASH, 0));
  ns_user::goods_infinity_item gold(goods::GOLD);
  gold.value_.set_value(0, decimal(100));
  u.goods_infinity.items_.add(goods::GOLD, gold);
  const std::vector<std::uint8_t> user_bytes = engine::nrbf::write_stream(u, gen);
  const std::vector<std::uint8_t> user_want = vector_file("user_saved.bin");
  std::size_t at = 0;
  while (at < user_bytes.size() && at < user_want.size() && user_bytes[at] == user_want[at]) ++at;
  EXPECT_TRUE(at == user_bytes.size() && at == user_want.size())
      << "first difference at byte " << at << ": "
      << std::string(user_want.begin() + static_cast<std::ptrdiff_t>(at),
                     user_want.begin() + static_cast<std::ptrdiff_t>(std::min(user_want.size(), at + 40)))
      << " written: "
      << std::string(user_bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, user_bytes.size())),
                     user_bytes.begin() + static_cast<std::ptrdiff_t>(std::min(user_bytes.size(), at + 40)));

  // The blob root with the GAME payload taken as bytes: the table layout is ours to match.
  auto want = vector_file("blob_two_kinds.bin");
  auto table = serializer::Deserialize<ns_save_data::util_server::blob_table>(want);
  ASSERT_TRUE(table);
  EXPECT_EQ(*table->find(kind::USER), vector_file("user_saved.bin"));
  EXPECT_EQ(engine::nrbf::write_stream(*table, gen), want);
}

TEST_F(SaveDataTest, FilesRoundTripAndAFreshInstallWritesEveryKind) {
  EXPECT_FALSE(mgr_->load_all(kind::GAME));  // nothing to load: fresh files are written
  EXPECT_TRUE(fs::exists(path(kind::USER)));
  EXPECT_TRUE(fs::exists(path(kind::RECORD)));

  wallet().star_stone_add(42, false, "t");
  ns_record::record_info_mgr::instance().set_hunt_monster_count(7);
  ASSERT_TRUE(mgr_->save_all());
  // The file is a byte-array stream around the kind's own stream.
  EXPECT_EQ(ns_save_data::util_save::read_payload(path(kind::USER)), wallet().save_to_data());

  // The next run: a new app with its own manager finds the files and nothing is set aside.
  app_.reset();
  EXPECT_EQ(ns_save_data::save_data_mgr::instance(), nullptr);
  wallet().init();
  ns_record::record_info_mgr::instance().init();
  app_ = std::make_unique<engine::app>();
  auto* next = engine::game_object::create("persistent")->add_component<ns_save_data::save_data_mgr>();
  EXPECT_TRUE(next->load_all(kind::GAME));
  EXPECT_EQ(wallet().starstone(), 42);
  EXPECT_EQ(ns_record::record_info_mgr::instance().hunt_monster_count(), 7);
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string().find(".bad"), std::string::npos) << entry.path();
  }
}

TEST_F(SaveDataTest, AKillBeforeTheRenameKeepsTheLastGoodSave) {
  tw_test::expect_error expected_0("stopped before the rename");
  wallet().star_stone_add(10, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));
  wallet().star_stone_add(5, false, "t");
  ns_save_data::util_save::before_rename_hook = [](const std::string&) { return false; };  // killed here
  EXPECT_FALSE(mgr_->save(kind::USER));
  ns_save_data::util_save::before_rename_hook = nullptr;
  EXPECT_TRUE(fs::exists(ns_save_data::util_save::temp_path(path(kind::USER))));

  wallet().init();
  EXPECT_TRUE(mgr_->load_all(kind::GAME));
  EXPECT_EQ(wallet().starstone(), 10);
  // A later write replaces the stale temporary file.
  ASSERT_TRUE(mgr_->save(kind::USER));
  EXPECT_FALSE(fs::exists(ns_save_data::util_save::temp_path(path(kind::USER))));

  // Cut off during the very first write: the complete temporary file is all there is, and it
  // beats a fresh start; a torn one does not load and the kind starts fresh.
  fs::remove(path(kind::RECORD));  // written fresh by the load above
  fs::remove(ns_save_data::util_save::backup_path(path(kind::RECORD)));
  ns_record::record_info_mgr::instance().set_hunt_boss_count(4);
  ns_save_data::util_save::before_rename_hook = [](const std::string&) { return false; };
  EXPECT_FALSE(mgr_->save(kind::RECORD));
  ns_save_data::util_save::before_rename_hook = nullptr;
  ns_record::record_info_mgr::instance().init();
  EXPECT_TRUE(mgr_->load(kind::RECORD));
  EXPECT_EQ(ns_record::record_info_mgr::instance().hunt_boss_count(), 4);
  // It becomes the file at once: the next write starts by replacing the temporary file.
  EXPECT_FALSE(fs::exists(ns_save_data::util_save::temp_path(path(kind::RECORD))));
  EXPECT_FALSE(ns_save_data::util_save::read_payload(path(kind::RECORD)).empty());
  fs::remove(path(kind::RECORD));
  write_file(ns_save_data::util_save::temp_path(path(kind::RECORD)), "torn");
  ns_record::record_info_mgr::instance().init();
  tw_test::expect_error torn("Deserialize error : ");
  EXPECT_FALSE(mgr_->load(kind::RECORD));
}

TEST_F(SaveDataTest, ATornFileFallsBackToTheBackupAndNothingIsWipedSilently) {
  tw_test::expect_error expected_0(" set aside as ");
  wallet().star_stone_add(10, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));
  wallet().star_stone_add(5, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));  // the 10 is the backup now
  write_file(path(kind::USER), "torn");

  tw_test::expect_error unreadable("Deserialize error : ");
  tw_test::expect_error from_backup("save USER: started from its backup");
  tw_test::expect_error set_aside("save RECORD: no readable file or backup, started as a new player's");
  wallet().init();
  EXPECT_TRUE(mgr_->load_all(kind::GAME));
  EXPECT_EQ(wallet().starstone(), 10);
  EXPECT_TRUE(fs::exists(path(kind::USER) + ".bad"));
  // The player is told, in one line each: the kind, why, the name the file is kept under.
  using engine::debug_log;
  EXPECT_TRUE(debug_log::contains(engine::log_level::notice,
                                  "save USER: save_data_user.dat set aside as save_data_user.dat.bad (not a whole save file)"));
  EXPECT_TRUE(debug_log::contains(engine::log_level::notice,
                                  "save USER: started from its backup save_data_user.dat.bak (save_data_user.dat not a "
                                  "whole save file)"));

  // Neither file reads (say a newer version's record): both are set aside before a fresh file.
  ns_record::record_info_mgr::instance().set_play_time(9);
  mgr_->save(kind::RECORD);
  mgr_->save(kind::RECORD);
  const std::string user_bytes = "not a stream";
  write_file(path(kind::RECORD), user_bytes);
  write_file(ns_save_data::util_save::backup_path(path(kind::RECORD)), user_bytes);
  ns_record::record_info_mgr::instance().init();
  mgr_->load_all(kind::GAME);
  EXPECT_TRUE(fs::exists(path(kind::RECORD) + ".bad"));
  EXPECT_TRUE(fs::exists(ns_save_data::util_save::backup_path(path(kind::RECORD)) + ".bad"));
  EXPECT_FALSE(ns_save_data::util_save::read_payload(path(kind::RECORD)).empty());

  // A save over a file that does not read keeps that file aside, never over an earlier one.
  write_file(path(kind::RECORD), "from a newer version");
  ASSERT_TRUE(mgr_->save(kind::RECORD));
  std::ifstream kept(path(kind::RECORD) + ".bad.1", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "from a newer version");
  std::ifstream first(path(kind::RECORD) + ".bad", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), user_bytes);
}

TEST_F(SaveDataTest, AFileOfAnotherKindIsRefusedAndKept) {
  mgr_->save(kind::RECORD);
  fs::copy_file(path(kind::RECORD), path(kind::USER));
  wallet().star_stone_add(3, false, "t");
  tw_test::expect_error foreign("Deserialize error : expected ns_user.user_info_mgr+saved_data");
  EXPECT_FALSE(mgr_->load(kind::USER));
  EXPECT_EQ(wallet().starstone(), 3);
}

TEST_F(SaveDataTest, SaveAllReportsASingleFailureByKindAndReason) {
  tw_test::expect_error expected_0("SHOP: the manager built no record");
  fake_item broken;
  broken.fail_save = true;
  add_fake(kind::SHOP, broken);
  tw_test::expect_error reported("ns_save_data.util_save: save error : SHOP");
  EXPECT_FALSE(mgr_->save_all());
  EXPECT_TRUE(fs::exists(path(kind::USER)));  // the others were still written
  EXPECT_FALSE(fs::exists(path(kind::SHOP)));
  EXPECT_EQ(mgr_->last_error(), "SHOP: the manager built no record");
  broken.fail_save = false;
  EXPECT_TRUE(mgr_->save_all());
  EXPECT_EQ(mgr_->last_error(), "");
}

// Folders (which no plain remove takes away) left where a save writes or renames: each is set
// aside like an unreadable file, and the kind saves from then on.
TEST_F(SaveDataTest, ObstaclesAtTheSavePathsAreSetAside) {
  tw_test::expect_error expected_0(" set aside as ");
  using us = ns_save_data::util_save;
  const std::string rec = path(kind::RECORD);
  fs::create_directories(us::temp_path(rec) + "/inside");
  fs::create_directories(rec + "/inside");
  EXPECT_TRUE(mgr_->save(kind::RECORD)) << mgr_->last_error();
  EXPECT_TRUE(fs::is_directory(us::temp_path(rec) + ".bad/inside"));
  EXPECT_TRUE(fs::is_directory(rec + ".bad/inside"));
  EXPECT_FALSE(us::read_payload(rec).empty());

  // The backup's name, with links and (its temporary file too) with copies.
  for (bool copies : {false, true}) {
    if (copies) us::refuse_links();
    fs::remove(us::backup_path(rec));
    fs::create_directories(us::backup_path(rec) + "/inside");
    if (copies) fs::create_directories(us::temp_path(us::backup_path(rec)) + "/inside");
    ns_record::record_info_mgr::instance().set_hunt_boss_count(copies ? 4 : 3);
    EXPECT_TRUE(mgr_->save(kind::RECORD)) << mgr_->last_error();
    ns_record::record_info_mgr::instance().init();
    ASSERT_TRUE(ns_record::record_info_mgr::instance().load_from_data(us::read_payload(rec), false));
    EXPECT_EQ(ns_record::record_info_mgr::instance().hunt_boss_count(), copies ? 4 : 3);
    EXPECT_FALSE(us::read_payload(us::backup_path(rec)).empty());  // the file before it
  }
  EXPECT_TRUE(fs::is_directory(us::backup_path(rec) + ".bad/inside"));
  EXPECT_TRUE(fs::is_directory(us::backup_path(rec) + ".bad.1/inside"));
  EXPECT_TRUE(fs::is_directory(us::temp_path(us::backup_path(rec)) + ".bad/inside"));
  EXPECT_TRUE(mgr_->save_all());
}

// Nothing replaces a file set aside earlier, however many there are.
TEST_F(SaveDataTest, EverySetAsideFileIsKept) {
  tw_test::expect_error expected_0(" set aside as ");
  tw_test::expect_error expected_1("stream does not start with a header record");
  std::vector<std::string> junk;
  for (int i = 0; i < 12; ++i) {
    junk.push_back("junk " + std::to_string(i));
    write_file(path(kind::RECORD), junk.back());
    ASSERT_TRUE(mgr_->save(kind::RECORD));
  }
  std::vector<std::string> kept;
  for (const std::string& file : set_aside_files(path(kind::RECORD))) kept.push_back(read_all(file));
  std::sort(kept.begin(), kept.end());
  std::sort(junk.begin(), junk.end());
  EXPECT_EQ(kept, junk);
}

// Only a file whose record the kind's manager reads is kept as its backup: a file saved over it
// by another kind or another version is set aside and the backup stays the player's.
TEST_F(SaveDataTest, OnlyARecordTheKindReadsBecomesItsBackup) {
  tw_test::expect_error expected_0(" set aside as ");
  tw_test::expect_error expected_1("expected ns_user.user_info_mgr+saved_data");
  using us = ns_save_data::util_save;
  wallet().star_stone_add(10, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));
  wallet().star_stone_add(5, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));  // the backup holds 10
  ASSERT_TRUE(mgr_->save(kind::RECORD));
  fs::copy_file(path(kind::RECORD), path(kind::USER), fs::copy_options::overwrite_existing);
  const std::string foreign = read_all(path(kind::USER));

  wallet().star_stone_add(5, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));
  EXPECT_EQ(read_all(path(kind::USER) + ".bad"), foreign);
  wallet().init();
  ASSERT_TRUE(wallet().load_from_data(us::read_payload(us::backup_path(path(kind::USER))), false));
  EXPECT_EQ(wallet().starstone(), 10);

  // The manager is asked once about a file it has not itself read or written (one left by an
  // earlier run), and not again about the files it wrote.
  fake_item shop;
  add_fake(kind::SHOP, shop);
  shop.n = 1;
  ASSERT_TRUE(mgr_->save(kind::SHOP));
  ASSERT_TRUE(mgr_->save(kind::SHOP));
  EXPECT_EQ(shop.checks, 0);
  us::forget_files();  // as a new process
  ASSERT_TRUE(mgr_->save(kind::SHOP));
  ASSERT_TRUE(mgr_->save(kind::SHOP));
  EXPECT_EQ(shop.checks, 1);
  EXPECT_TRUE(set_aside_files(path(kind::SHOP)).empty());
}

// Every file a save renames into place is on disk first; the previous file becomes the backup by
// a second link, not a copy; a save of several kinds flushes once for all its files and once for
// the folder.
TEST_F(SaveDataTest, TheStepsOfASave) {
  using us = ns_save_data::util_save;
  ASSERT_TRUE(mgr_->save(kind::USER));
  std::vector<std::string> steps;
  us::trace_hook = [&](std::string_view step, const std::string& p) {
    steps.push_back(std::string(step) + " " + fs::path(p).filename().string());
  };
  ASSERT_TRUE(mgr_->save(kind::USER));
  const std::string folder = dir_.filename().string();
  EXPECT_EQ(steps, (std::vector<std::string>{"write save_data_user.dat.tmp", "flush save_data_user.dat.tmp",
                                             "link save_data_user.dat.bak", "rename save_data_user.dat.tmp",
                                             "flush " + folder}));

  // USER has a backup now: written over as the temporary file, its name then taken by the link.
  steps.clear();
  ASSERT_TRUE(mgr_->save_all());
  std::vector<std::string> writes, renames;
  for (kind k : mgr_->index_list()) {
    const std::string file = fs::path(path(k)).filename().string();
    if (k == kind::USER) writes.push_back("rename save_data_user.dat.bak");
    writes.push_back("write " + file + ".tmp");
    if (k == kind::USER) renames.push_back("link save_data_user.dat.bak");
    renames.push_back("rename " + file + ".tmp");
  }
  std::vector<std::string> expected = writes;
  expected.push_back("sync " + folder);
  expected.insert(expected.end(), renames.begin(), renames.end());
  expected.push_back("flush " + folder);
  EXPECT_EQ(steps, expected);

  // Where the folder takes no second link, the backup is a flushed copy; either way a missing
  // file with a backup loads the backup, never a new player.
  wallet().star_stone_add(5, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));
  steps.clear();
  us::refuse_links();
  wallet().star_stone_add(2, false, "t");
  ASSERT_TRUE(mgr_->save(kind::USER));
  EXPECT_EQ(steps, (std::vector<std::string>{"write save_data_user.dat.tmp", "flush save_data_user.dat.tmp",
                                             "flush save_data_user.dat.bak.tmp", "rename save_data_user.dat.bak.tmp",
                                             "rename save_data_user.dat.tmp", "flush " + folder}));
  tw_test::expect_error from_backup("save USER: started from its backup");
  fs::remove(path(kind::USER));
  wallet().init();
  EXPECT_TRUE(mgr_->load_all(kind::GAME));
  EXPECT_EQ(wallet().starstone(), 5);
}

// A save of several kinds killed after any one of its steps, from every starting point (no file
// yet; a file; a file and a backup, in the process that wrote them or in a new one; backups by
// copy): a new process loads each kind as it was before the save or as the save wrote it, never
// a fresh player where a save existed, and its first save clears what the kill left behind
// without setting anything aside.
TEST_F(SaveDataTest, AKillAfterAnyStepOfASaveLeavesEveryKindLoadable) {
  using us = ns_save_data::util_save;
  ns_save_data::save_data_mgr::clear_kinds();
  const std::vector<kind> kinds{kind::GROW_PASS, kind::AD, kind::SHOP};
  std::vector<fake_item> items(kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) add_fake(kinds[i], items[i]);
  auto set_all = [&](std::int64_t n) {
    for (fake_item& item : items) item.n = n;
  };
  // The steps of the save, every one a kill point: each temporary file written (made of the old
  // backup, renamed, when the file is the process's own), one flush, and per kind its rename
  // after (once there is a file) a link as the backup, first removing an old backup the save did
  // not reuse, or without links a copy flushed and renamed; then the folder.
  struct start {
    int saves_before;  // the state on disk: the value of the last save (0: nothing written)
    bool new_process;  // the save runs in a process that did not write the files
    bool copies;       // backups are copies (no hard links)
    int steps;
  };
  const std::vector<start> starts{
      {0, false, false, 3 + 1 + 3 + 1},         {1, false, false, 3 + 1 + 3 * 2 + 1},
      {2, false, false, 3 * 2 + 1 + 3 * 2 + 1}, {2, true, false, 3 + 1 + 3 * 3 + 1},
      {2, false, true, 3 + 1 + 3 * 3 + 1},
  };
  // In memory where the machine has such a folder: the kills do not depend on the disk, and
  // several hundred flushes to a real one take seconds.
  if (fs::is_directory("/dev/shm")) {
    fs::remove_all(dir_);
    dir_ = fs::path("/dev/shm") / dir_.filename();
    engine::application::set_persistent_data_path(dir_);
  }
  for (const start& from : starts) {
    const std::string where = "after " + std::to_string(from.saves_before) + " saves" +
                              (from.new_process ? ", new process" : "") + (from.copies ? ", copies" : "");
    int steps = 0;
    for (bool killed = true; killed;) {
      ++steps;
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      us::forget_files();
      if (from.copies) us::refuse_links();
      for (int n = 1; n <= from.saves_before; ++n) {
        set_all(n);
        ASSERT_TRUE(mgr_->save_all()) << mgr_->last_error();
      }
      if (from.new_process) us::forget_files();
      set_all(9);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        int seen = 0;
        us::trace_hook = [&](std::string_view, const std::string&) {
          if (++seen == steps) ::kill(::getpid(), SIGKILL);
        };
        mgr_->save_all();
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << where;

      // A backup the kill left is a whole record of the kind.
      for (kind k : kinds) {
        const std::string bak = us::backup_path(path(k));
        if (fs::exists(bak)) {
          EXPECT_TRUE(fake_item().check_data(us::read_payload(bak))) << where << ", step " << steps;
        }
      }
      // The next run.
      us::forget_files();
      if (from.copies) us::refuse_links();
      set_all(0);  // a new account's state
      mgr_->load_all(kind::NONE);
      for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int64_t n = items[i].n;
        EXPECT_TRUE(n == 9 || n == from.saves_before) << where << ", killed after step " << steps << ": "
                                                      << ns_save_data::save_data_enum::name(kinds[i]) << " " << n;
        if (!killed) {
          EXPECT_EQ(n, 9) << where;
        }
      }
      set_all(10);
      ASSERT_TRUE(mgr_->save_all()) << where << ", step " << steps << ": " << mgr_->last_error();
      for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.ends_with(".dat") || name.ends_with(".dat.bak"))
            << where << ", step " << steps << ": " << name;
      }
    }
    EXPECT_EQ(steps - 1, from.steps) << where;
  }
}

TEST_F(SaveDataTest, ASaveTextAppliesAllOrNothing) {
  fake_item shop;
  add_fake(kind::SHOP, shop);
  wallet().star_stone_add(77, false, "t");
  shop.n = 5;
  ns_save_data::util_server::blob_table table;
  for (kind k : mgr_->index_list()) table.add(k, mgr_->get_item(k)->save_to_data());
  const std::string text = ns_save_data::util_server::make_save_text(table);

  // A bad kind after a good one: nothing changes, nothing is written.
  wallet().init();
  shop.n = 1;
  ns_save_data::util_server::blob_table bad = table;
  bad.add(kind::SHOP, std::vector<std::uint8_t>{1, 2, 3});
  tw_test::expect_error unreadable("Deserialize error : ");
  tw_test::expect_error refused("ns_save_data.util_server: load_from_server : unreadable kind SHOP");
  EXPECT_FALSE(mgr_->load_from_server(ns_save_data::util_server::make_save_text(bad)));
  EXPECT_EQ(wallet().starstone(), 0);
  EXPECT_EQ(shop.n, 1);
  EXPECT_FALSE(fs::exists(path(kind::USER)));

  // A kind that parses but is refused while applying rolls the earlier kinds back.
  shop.fail_load = true;
  EXPECT_FALSE(mgr_->load_from_server(text));
  EXPECT_EQ(wallet().starstone(), 0);
  shop.fail_load = false;

  EXPECT_FALSE(mgr_->load_from_server("not base64 !"));
  EXPECT_TRUE(mgr_->load_from_server(text));
  EXPECT_EQ(wallet().starstone(), 77);
  EXPECT_EQ(shop.n, 5);
  EXPECT_TRUE(fs::exists(path(kind::USER)));  // every local file written
}

// Every kind's bytes are taken in the frame of the call: a grant after it does not mix into
// the upload.
TEST_F(SaveDataTest, TheBlobIsOneSnapshotOfTheCallsFrame) {
  auto& records = ns_record::record_info_mgr::instance();
  records.set_hunt_boss_count(1);
  const std::vector<std::uint8_t> records_then = records.save_to_data();
  const std::vector<std::uint8_t> wallet_then = wallet().save_to_data();
  std::vector<std::string> blobs;
  ASSERT_TRUE(mgr_->make_save_str([&](const obj_list& l) { blobs.push_back(std::any_cast<std::string>(l->at(0))); }));
  records.set_hunt_boss_count(2);
  frames(1);
  wallet().star_stone_add(5, false, "t");
  frames(static_cast<int>(mgr_->index_list().size()) - 1);  // one frame per kind after the call
  ASSERT_EQ(blobs.size(), 1u);
  auto table = ns_save_data::util_server::parse_save_text(ns_save_data::util_server::to_save_text(blobs[0]));
  ASSERT_TRUE(table);
  EXPECT_EQ(*table->find(kind::RECORD), records_then);
  EXPECT_EQ(*table->find(kind::USER), wallet_then);
}

TEST_F(SaveDataTest, TheBlobIsBuiltOneKindPerFrameAndReadsBack) {
  wallet().star_stone_add(12, false, "t");
  std::vector<std::string> blobs;
  ASSERT_TRUE(mgr_->make_save_str([&](const obj_list& l) { blobs.push_back(std::any_cast<std::string>(l->at(0))); }));
  EXPECT_FALSE(mgr_->make_save_str(nullptr));
  const int kinds = static_cast<int>(mgr_->index_list().size());
  frames(kinds - 1);
  EXPECT_TRUE(blobs.empty());
  frames(1);  // the callback runs one frame per kind after the call
  ASSERT_EQ(blobs.size(), 1u);

  const std::string text = ns_save_data::util_server::to_save_text(blobs[0]);
  EXPECT_EQ(ns_save_data::util_server::to_save_text(text), text);  // an uncompressed text is taken as it is
  auto table = ns_save_data::util_server::parse_save_text(text);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->index_list(), mgr_->index_list());
  wallet().init();
  EXPECT_TRUE(mgr_->load_from_server(text));
  EXPECT_EQ(wallet().starstone(), 12);

  // Upload: one "save2_req" of the latest call, with its flags and the account.
  mgr_->save_to_server(false, false);
  mgr_->save_to_server(false, true);
  frames(kinds + 1);
  const auto& sent = lib_network::http_connect_best::instance()->items();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front()->packet_name(), ns_save_data::save_data_connect_mgr::SAVE);
  const lib_network::data_list& fields = *sent.front()->fields();
  EXPECT_EQ(*fields.find("need_log"), "1");
  EXPECT_EQ(*fields.find("uid"), "u-1");
  EXPECT_EQ(*fields.find("db_idx"), "3");
  EXPECT_EQ(ns_save_data::util_server::to_save_text(*fields.find("data")), text);
  EXPECT_TRUE(ns_save_data::save_data_connect_mgr::instance().is_save_send());
}

// Each period runs the session's check first; when it passes, the server's copy is downloaded
// to be tested before the upload, with the log asked for every seventh time.
TEST_F(SaveDataTest, AutoSaveLogsEverySeventhTimerEndAndStopsInTheLoginScene) {
  game_info_mgr::instance().load_lang_type(lang_enum::lang_type::KR, false, false);
  auto& session = ns_network::session::instance().server_helper();
  auto& client = *lib_network::http_connect_best::instance();
  const auto& connect = ns_save_data::save_data_connect_mgr::instance();
  std::vector<bool> uploads;
  app_->set_maximum_delta_time(20.0f);  // big frames, so eight periods pass quickly
  ASSERT_TRUE(mgr_->save_auto_timer_start());
  for (int period = 0; period < 8; ++period) {
    for (int i = 0; i < 70 && !session.is_exception_check_send(); ++i) app_->step(10.0f);  // 600 s
    ASSERT_TRUE(pass_server_check()) << period;
    ASSERT_TRUE(client.is_exist(ns_save_data::save_data_connect_mgr::LOAD));
    EXPECT_EQ(connect.load_type(), ns_save_data::save_data_enum::load_type::SAVE_AUTO);
    EXPECT_TRUE(connect.is_auto_packet());
    uploads.push_back(connect.need_log());
    client.reset(false);  // the answers come with the recency test
  }
  EXPECT_EQ(uploads, (std::vector<bool>{false, false, false, false, false, false, true, false}));
  EXPECT_TRUE(fs::exists(path(kind::USER)));

  // Paused game time does not stop it; the login scene refuses everything, files included.
  fs::remove(path(kind::USER));
  app_->scenes().add("credit", [](engine::app&) {});
  auto* scenes = engine::game_object::create("scene_mgr")->add_component<ns_scene::scene_mgr>();
  scenes->reset_scene(ns_scene::scene_enum::index::LOGIN);
  EXPECT_TRUE(ns_save_data::save_data_mgr::is_save_auto_blocked());
  EXPECT_FALSE(mgr_->save_auto(true, true, false, true, true));
  EXPECT_FALSE(fs::exists(path(kind::USER)));
  scenes->reset_scene(ns_scene::scene_enum::index::GAME);
  EXPECT_FALSE(ns_save_data::save_data_mgr::is_save_auto_blocked());  // no login scene, no popup
  EXPECT_TRUE(mgr_->save_auto(true, true, false, true, true));        // direct: the download is queued
  EXPECT_TRUE(fs::exists(path(kind::USER)));
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::SAVE_AUTO));

  // A scene change stops the period and its count.
  ASSERT_TRUE(scenes->change_scene(ns_scene::scene_enum::index::CREDIT, false, false, false, false));
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::SAVE_AUTO));
  EXPECT_EQ(mgr_->auto_save_count(), 0);
}

TEST_F(SaveDataTest, OpponentCopiesLoadOnlyTheirKinds) {
  fake_item hero_enemy, badge_enemy;
  hero_enemy.n = 99;
  ns_save_data::save_data_mgr::register_enemy_kind(kind::HERO, &hero_enemy);
  ns_save_data::save_data_mgr::register_enemy_kind(kind::BADGE, &badge_enemy);
  {
    tw_test::expect_error mistake("register_enemy_kind : no opponent copy of kind 1 USER");
    ns_save_data::save_data_mgr::register_enemy_kind(kind::USER, &badge_enemy);  // not an opponent kind
  }
  EXPECT_EQ(mgr_->index_enemy_list(),
            (std::vector<kind>{kind::EQUIPMENT, kind::EQUIPMENT_EQUIP, kind::HERO, kind::HERO_LEVELUP, kind::HERO_GROWTH,
                               kind::TROPHY, kind::SOLDIER, kind::PARTY, kind::SKILL_HERO, kind::SKILL_EQUIP,
                               kind::COLLECTION, kind::AWAKENING_ABILITY, kind::BERSERKER, kind::BERSERKER_EQUIP,
                               kind::BADGE, kind::BADGE_EQUIP}));
  // A record store's opponent copy never writes the player's file.
  EXPECT_FALSE(mgr_->get_item_enemy(kind::AWAKENING_ABILITY)->save(true));
  EXPECT_TRUE(mgr_->get_item(kind::AWAKENING_ABILITY)->save(true));

  fake_item source;
  source.n = 4;
  ns_save_data::util_server::blob_table table;
  table.add(kind::HERO, source.save_to_data());
  table.add(kind::USER, wallet().save_to_data());
  wallet().star_stone_add(1, false, "t");
  EXPECT_TRUE(mgr_->load_all_enemy(ns_save_data::util_server::make_save_text(table)));
  EXPECT_EQ(hero_enemy.n, 4);
  EXPECT_EQ(badge_enemy.resets, 1);  // absent from the text: left reset
  EXPECT_EQ(wallet().starstone(), 1);
  EXPECT_FALSE(mgr_->load_all_enemy(""));
}

TEST_F(SaveDataTest, ALaterManagerDestroysItselfAndDelayedSavesCoalesce) {
  auto* other = engine::game_object::create("second");
  auto* dup = other->add_component<ns_save_data::save_data_mgr>();
  (void)dup;
  EXPECT_FALSE(other->alive());
  EXPECT_EQ(ns_save_data::save_data_mgr::instance(), mgr_);

  for (int i = 0; i < 10; ++i) wallet().star_stone_add(1, true, "t");
  EXPECT_FALSE(fs::exists(path(kind::USER)));
  frames(40);  // 0.5 s of unscaled time and a little more
  EXPECT_EQ(ns_save_data::util_save::read_payload(path(kind::USER)), wallet().save_to_data());
}

}  // namespace
