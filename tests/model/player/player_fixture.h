// A running app with the timer and the save-data manager of the first scene with the save kinds
// the composition root registers, a fresh data folder, a fresh wallet and record, a signed-in
// account (uid "u-1", database index 3) and the packet clients without a transport, so the
// goods log and every request stay in their queues.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/main/composition_root.h"
#include "src/services/net/session.h"
#include "src/model/player/goods_log.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/ip_info_mgr.h"
#include "tests/held_requests.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/support/paths.h"

class player_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tw_player_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::application::set_persistent_data_path(dir_);
    fresh_player();
    app_ = std::make_unique<engine::app>();
    root_ = engine::game_object::create("persistent");
    root_->add_component<time_updater>();
    root_->add_component<ns_timer::timer>();
    mgr_ = root_->add_component<ns_save_data::save_data_mgr>();
    register_root_kinds();
    tenthwave::composition_root::register_popup_rows();
    // The packet clients without a transport: what the game sends stays in their queues.
    lib_network::http_connect_best_abstract::set_transport(nullptr);
    root_->add_component<lib_network::http_connect_best>();
    root_->add_component<lib_network::http_connect_best_direct>();
    ns_network::session::instance().check_add_event();
  }
  void TearDown() override {
    app_.reset();
    register_root_kinds();
    tenthwave::composition_root::reset_state();
    engine::application::reset();
    std::filesystem::remove_all(dir_);
  }

  // Every singleton back to a new process's state, then the signed-in account again.
  static void fresh_player() {
    tenthwave::composition_root::reset_state();
    game_info_mgr::instance().set_uid("u-1");
    ns_network::session::instance().set_db_index(3);
    // The requests and logs go to the next address of this list. Like a new process's, the reset
    // manager has no lists until the address answer's reset() makes them: add_main_ip needs it.
    lib_network::ip_info_mgr::instance().reset();
    lib_network::ip_info_mgr::instance().add_main_ip("http://127.0.0.1:1");
    lib_network::ip_info_mgr::instance().refresh();
    ns_network::session::instance().check_add_event();  // when a client is there already
  }
  static std::vector<std::uint8_t> vector_file(const std::string& name) {
    std::ifstream in(tw_test::source_dir() + "/tests/engine/nrbf/vectors/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static void register_root_kinds() {
    ns_save_data::save_data_mgr::clear_kinds();
    tenthwave::composition_root::register_save_kinds();
  }
  // What the direct client holds: the logs sent.
  std::vector<held_request> log() const { return held_requests(lib_network::http_connect_best_direct::instance()); }
  void clear_log() const {
    if (auto* direct = lib_network::http_connect_best_direct::instance()) direct->reset(false);
  }
  void frames(int n, float seconds = 1.0f / 60.0f) { app_->run_frames(n, seconds); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::app> app_;
  engine::game_object* root_ = nullptr;
  ns_save_data::save_data_mgr* mgr_ = nullptr;
};
