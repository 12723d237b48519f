// The PvP model's tests' world: the popup fixture (layers, popups, toast, timer, scenes) with
// stand-ins for the PvP popups, the common popups and the update popup, the packet clients holding
// every request, a signed-in player with its hero, the language texts, and helpers that reach the
// PvP unlock point and hold keys. The PvP singletons start as in a new process.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/pvp_popup_params.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/services/game/game_mgr.h"
#include "tests/held_requests.h"
#include "tests/services/app/popup_fixture.h"

class pvp_fixture : public popup_fixture {
 protected:
  using items = std::vector<std::string>;
  using result = ns_pvp::pvp_enum::battle_result;

  void SetUp() override {
    popup_fixture::SetUp();
    for (index i : {index::PVP_BASIC_OVERVIEW, index::PVP_BASIC_RESULT, index::PVP_BASIC_SEASON_RESULT,
                    index::PVP_BASIC_DAILY_RESULT, index::COMMON_POPUP, index::COMMON_CONFIRM_POPUP,
                    index::UPDATE_MINOR}) {
      add_stand_in_template(i);
    }
    tenthwave::composition_root::register_tables();
    game_mgr::instance().load_json_data();
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO);
    ns_pvp::pvp_mgr::instance().event_start_fail.add(&on_start_fail);
    start_fails_ = 0;
  }
  void TearDown() override {
    ns_pvp::pvp_mgr::instance().event_start_fail.remove(&on_start_fail);
    popup_fixture::TearDown();
  }
  static void on_start_fail() { ++start_fails_; }

  static ns_pvp_basic::pvp_basic_mgr& model() { return ns_pvp_basic::pvp_basic_mgr::instance(); }
  static ns_pvp_basic::pvp_basic_connect_mgr& connect() { return ns_pvp_basic::pvp_basic_connect_mgr::instance(); }
  // The last cleared point: chapter in_chapter reached on level 1 (the chapters before it cleared).
  static void reach(int in_chapter) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = in_chapter;
  }
  static void keys(int in_count) {
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::KEY_PVP_BASIC, in_count, "test");
  }
  static std::int64_t held_keys() {
    return ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::goods_type::KEY_PVP_BASIC);
  }
  // The names of the requests the main client holds, in order.
  static std::vector<std::string> sent() {
    std::vector<std::string> out;
    for (const auto& r : held_requests(lib_network::http_connect_best::instance())) out.push_back(r.name);
    return out;
  }
  static held_request last_sent() {
    const auto all = held_requests(lib_network::http_connect_best::instance());
    return all.empty() ? held_request{} : all.back();
  }
  static void drop_sent() {
    if (auto* client = lib_network::http_connect_best::instance()) client->reset(false);
  }
  // The struct a shown PvP popup was opened with; null when it is not shown.
  template <class Params>
  const Params* shown(index in_index) {
    frames(2);
    const auto* p = held<params_stand_in>(in_index);
    return p && popups().is_show(in_index) ? p->params<Params>() : nullptr;
  }
  // The text of the shown common popup; "" when none is shown.
  std::string common_text() {
    frames(2);
    const auto* p = held<params_stand_in>(index::COMMON_POPUP);
    if (!p || !popups().is_show(index::COMMON_POPUP) || !p->opened_with || p->opened_with->size() < 2) return {};
    const auto* text = std::any_cast<std::string>(&p->opened_with->at(1));
    return text ? *text : std::string();
  }
  void hide_all() {
    for (index i : {index::PVP_BASIC_OVERVIEW, index::PVP_BASIC_RESULT, index::PVP_BASIC_SEASON_RESULT,
                    index::PVP_BASIC_DAILY_RESULT, index::COMMON_POPUP, index::COMMON_CONFIRM_POPUP,
                    index::UPDATE_MINOR}) {
      popups().hide(i, false);
    }
    settle();
  }

  engine::game_object* net_ = nullptr;
  static inline int start_fails_ = 0;
};
