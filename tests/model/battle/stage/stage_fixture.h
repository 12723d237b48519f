// The popup fixture plus what the campaign's rules touch: the save-data manager with the save
// kinds the composition root registers over a fresh data folder, the shipped stage table, and
// the position, the rules, the wallet, the hero roster, missions, badges and the game server's
// queue back at a clean state (its client has an address and no transport). Helpers lay table
// rows over the resource folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/mission/daily/local_data.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/held_requests.h"

class stage_fixture : public popup_fixture {
 protected:
  using kind = ns_save_data::save_data_enum::type;

  void SetUp() override {
    namespace fs = std::filesystem;
    popup_fixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tw_stage_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::application::set_persistent_data_path(dir_);
    tenthwave::composition_root::build_player_data();
    ns_save_data::save_data_mgr::clear_kinds();
    tenthwave::composition_root::register_save_kinds();
    clean_state();
    lang_mgr::instance().init(true);  // the reset emptied the texts the popup fixture loaded
    ASSERT_TRUE(ns_stage::local_data::instance().load_data());
    // The game server's client has an address but no transport: what the rules send stays in
    // its queue.
    lib_network::ip_info_mgr::instance().reset();
    lib_network::ip_info_mgr::instance().add_main_ip("http://127.0.0.1:1");
    lib_network::ip_info_mgr::instance().refresh();
  }
  void TearDown() override {
    app_.reset();
    clean_state();
    popup_fixture::TearDown();
    lib_network::ip_info_mgr::instance().reset_for_test();
    std::filesystem::remove_all(dir_);
  }
  static void clean_state() {
    tenthwave::composition_root::reset_state();
  }

  static ns_stage::stage_info_mgr& place() { return ns_stage::stage_info_mgr::instance(); }
  static ns_stage::stage_mgr& rules() { return ns_stage::stage_mgr::instance(); }
  // The stage table made of these rows (the body of its {"infos":[...]}).
  static void load_stage_rows(const std::string& in_rows) {
    engine::resources::add_text("data/stage", R"({"infos":[)" + in_rows + "]}");
    ASSERT_TRUE(ns_stage::local_data::instance().load_data());
  }
  static void drop_requests() {
    if (auto* client = lib_network::http_connect_best::instance()) client->reset(false);
  }
  // The names of the requests queued for the game server, in order.
  static std::vector<std::string> server_requests() {
    std::vector<std::string> names;
    for (const held_request& r : held_requests(lib_network::http_connect_best::instance())) names.push_back(r.name);
    return names;
  }
  // The text of the toast shown now; "<none>" without one.
  static std::string toast_text() {
    auto* toast = held<ns_notice::notice>(index::NOTICE);
    return toast ? toast->txt()->get_text() : std::string("<none>");
  }
  // Unlocks a level with its furthest point.
  static std::shared_ptr<ns_stage::stage_info> reach(int in_lv, int in_chapter, int in_stage) {
    place().add_item(in_lv);
    auto info = place().get_item(in_lv);
    info->chapter = in_chapter;
    info->stage = in_stage;
    return info;
  }
  // The position being played.
  static void stand_at(int in_lv, int in_chapter, int in_stage, int in_wave) {
    place().set_current_lv(in_lv);
    place().set_current_chapter(in_chapter);
    place().set_current_stage(in_stage);
    place().set_current_wave(in_wave);
  }

  std::filesystem::path dir_;
};
