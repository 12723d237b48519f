// The soldier manage popup's fixture: the main stage running headless with the campaign's party
// (LENA in slot 0, MOMO in slot 1) and ROSE owned besides, the popup opened from the HUD's soldier
// button, and finger drivers for its grid, party panel and overview.
#pragma once

#include "src/features/soldier/ui/manage/soldier_manage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/features/soldier/ui/manage/manage/part_manage.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace soldier_ui_test {

namespace finger = engine::ui;
using hb = tw_battle::headless_battle;
using index = ns_popup::popup_enum::index;
using sidx = ns_unit::soldier::soldier_enum::index;
using scene = ns_scene::scene_enum::index;
namespace sm = ns_soldier::manage;

class SoldierManageTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(13);
    // The campaign's party holds LENA (slot 0) and MOMO (slot 1); ROSE is owned too.
    ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::ROSE), nullptr);
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_party::party_mgr& deploy() { return ns_party::party_mgr::instance(); }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static sidx in_slot(int in_slot) {
    const auto* party = ns_party::party_info_mgr_my::instance().get_party_info(scene::GAME, 0);
    return party ? party->get_party_soldier_index(in_slot) : sidx::NONE;
  }
  sm::soldier_manage* open_from_hud() {
    engine::game_object* btn = app_->find("btn_soldier");
    EXPECT_NE(btn, nullptr);
    if (!btn || !finger::click(btn)) return nullptr;
    run(12);  // the opening and its fade
    return dynamic_cast<sm::soldier_manage*>(popups().get_item(index::SOLDIER_MANAGE));
  }
  static sm::manage::list* grid(sm::soldier_manage* in_popup) {
    auto* page = dynamic_cast<sm::manage::part_manage*>(in_popup->part()->get_part(sm::soldier_manage::type::MANAGE));
    return page ? page->get_list() : nullptr;
  }
  static sm::party::party* panel(sm::soldier_manage* in_popup) { return in_popup->get_controller()->get_party(); }
  static bool tap(const engine::component* in_c) { return in_c && finger::click(&in_c->game_obj()); }
  // The first cell on screen of a soldier the player does not own.
  static sm::manage::item* first_not_owned(sm::manage::list* in_grid) {
    for (int i = 0; i < in_grid->data_count(); ++i) {
      const auto cell = (*in_grid->data_items())[static_cast<std::size_t>(i)];
      if (!ns_unit::soldier::soldier_info_mgr_my::instance().get_item(cell->soldier_index())) {
        return in_grid->get_item_using_data(cell);
      }
    }
    return nullptr;
  }
};

}  // namespace soldier_ui_test
