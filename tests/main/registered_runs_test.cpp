// The game started as ./play starts it, checked against the game's own lists (the tables of the
// load order, the save-kind enum, the popup enum) rather than against what the registrations
// name: every entry is registered and reached in the run, or stands on tenthwave::not_built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "src/services/app/popup/popup_enum.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/services/game/game_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/main/not_built.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_save.h"

namespace {

namespace fs = std::filesystem;
using kind = ns_save_data::save_data_enum::type;
using popup_index = ns_popup::popup_enum::index;
using tenthwave::not_built;

bool is_dropped(game_mgr::table in_table) {
  const auto& d = game_mgr::DROPPED_TABLES;
  return std::find(d.begin(), d.end(), in_table) != d.end();
}

// Every entry of the game's lists that the running game has not registered and reached, and
// every listed entry that it has registered after all.
std::vector<std::string> unregistered_entries() {
  std::vector<std::string> out;
  const game_mgr& game = game_mgr::instance();
  for (const auto& t : game_mgr::TABLE_FILES.rows().first(game_mgr::LOAD_COUNT)) {
    const std::string name = "table " + std::string(t.name);
    const bool listed = not_built::has_table(t.name);
    if (!game.has_table(t.name)) {
      if (!listed) out.push_back(name + " is not registered");
    } else if (listed) {
      out.push_back(name + " is registered but listed as not built");
    } else if (!game.did_load_table(t.name)) {
      out.push_back(name + " did not load");
    } else if (!is_dropped(t.value) && game.table_rows(t.name) <= 0) {
      out.push_back(name + " has no row");
    }
  }
  ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
  for (kind k : ns_save_data::save_data_enum::registry_order()) {
    const std::string name = "save kind " + ns_save_data::save_data_enum::name(k);
    const bool registered = saves && saves->get_item(k);
    if (!registered && !not_built::has_save_kind(k)) out.push_back(name + " is not registered");
    if (registered && not_built::has_save_kind(k)) out.push_back(name + " is registered but listed as not built");
  }
  for (int i = 0; i < static_cast<int>(popup_index::END); ++i) {
    const auto index = static_cast<popup_index>(i);
    const std::string name = "popup " + std::string(ns_popup::popup_enum::name(index));
    const bool listed = not_built::has_popup(index);
    if (ns_popup::util_popup_info::template_path(index).empty()) {
      // An index without a registry row is no popup of this game: the manager refuses it.
      if (listed) out.push_back(name + " has no registry row but is listed as not built");
    } else if (!ns_popup::popup_mgr::instance().is_openable(index)) {
      if (!listed) out.push_back(name + " is not registered");
    } else if (listed) {
      out.push_back(name + " is registered but listed as not built");
    }
  }
  return out;
}

std::string lines(const std::vector<std::string>& in_list) {
  std::string out;
  for (const auto& l : in_list) out += l + "\n";
  return out;
}

class RegisteredRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tw_registered_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    tenthwave::composition_root::reset_state();
  }
  void TearDown() override {
    fs::remove_all(dir_);
    tenthwave::composition_root::reset_state();
  }
  tenthwave::run_options options() const {
    tenthwave::run_options o;
    o.seconds = 0.5;
    o.data_dir = dir_.string();
    return o;
  }
  fs::path dir_;
};

// Every table is loaded with rows, every save kind registered and written, every popup with a
// registry row can open, unless its subsystem is listed as not built.
TEST_F(RegisteredRunsTest, TheGameAsPlayStartsItHasEverythingItNamesOrListsIt) {
  std::vector<std::string> missing;
  std::ostringstream out;
  ASSERT_EQ(tenthwave::run_game(options(), out, [&](engine::app&) { missing = unregistered_entries(); }), 0)
      << out.str();
  EXPECT_TRUE(missing.empty()) << lines(missing);
  for (kind k : ns_save_data::save_data_enum::registry_order()) {
    if (not_built::has_save_kind(k)) continue;
    EXPECT_TRUE(fs::exists(ns_save_data::util_save::get_path(k))) << ns_save_data::save_data_enum::name(k);
  }
}

// The check reads the running game: a table or a save kind whose registration is missing from
// the run fails it by name.
TEST_F(RegisteredRunsTest, APlantedUnregisteredTableAndSaveKindFailTheCheck) {
  std::vector<std::string> without_table, without_kind;
  std::ostringstream out;
  ASSERT_EQ(tenthwave::run_game(options(), out,
                                [&](engine::app&) {
                                  game_mgr::instance().install_table("data/buff", {});
                                  without_table = unregistered_entries();
                                  ns_save_data::save_data_mgr::register_kind(kind::USER, nullptr);
                                  without_kind = unregistered_entries();
                                  tenthwave::composition_root::register_tables();
                                  tenthwave::composition_root::register_save_kinds();
                                }),
            0)
      << out.str();
  EXPECT_EQ(without_table, std::vector<std::string>{"table data/buff is not registered"});
  EXPECT_EQ(without_kind,
            (std::vector<std::string>{"table data/buff is not registered", "save kind USER is not registered"}));
}

// What a run changes, the fixtures' reset through the registrations puts back: every registered
// save kind's record is a new process's again (a forgotten reset shows here).
TEST_F(RegisteredRunsTest, ResetStatePutsEverySaveKindBackToANewProcesssRecord) {
  const tenthwave::registrar all = tenthwave::composition_root::registrations();
  std::vector<std::vector<std::uint8_t>> fresh;
  for (const auto& k : all.save_kinds()) fresh.push_back(k.mine->save_to_data());
  std::ostringstream out;
  ASSERT_EQ(tenthwave::run_game(options(), out), 0) << out.str();
  tenthwave::composition_root::reset_state();
  for (std::size_t i = 0; i < all.save_kinds().size(); ++i) {
    EXPECT_EQ(all.save_kinds()[i].mine->save_to_data(), fresh[i])
        << ns_save_data::save_data_enum::name(all.save_kinds()[i].kind);
  }
}

}  // namespace
