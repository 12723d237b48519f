// The GAME scene with the hero manage popup opened from the HUD's hero button on its BERSERKER
// tab, for the tests of the berserker tab, brief and level-up popup.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/finger.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/hero/ui/berserker/berserker_brief.h"
#include "src/features/hero/ui/berserker/part_berserker.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace tw_hero_ui {

// Drives the hero popup through clicks on its real objects, and runs frames between steps so that
// the effects are there to be read. A test first gets the popup from open_berserker_tab, checks it
// for null, then hands it to page and cell to reach the grid. Most helpers report a missing object
// as null or false, leaving it to the test to stop there. Managers and wallet are singletons, so
// amounts set here are the ones the popup works with.
class berserker_tab_fixture : public tw_battle::game_scene_fixture {
 protected:
  using form = ns_berserker::berserker_enum::index;
  using goods = ns_goods::goods_enum::goods_type;
  using popup_index = ns_popup::popup_enum::index;
  using tab = ns_hero::manage::hero_manage::type;

  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(11);
  }

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_berserker::berserker_mgr& forms() { return ns_berserker::berserker_mgr::instance(); }
  static ns_berserker::berserker_info_mgr& owned() { return ns_berserker::berserker_info_mgr_my::instance(); }
  // Null counts as hidden, and so does an active object under an inactive parent. A check for
  // false therefore also passes when the object is missing.
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static bool tap(const engine::component* in_c) { return in_c && engine::ui::click(&in_c->game_obj()); }
  // Counters and big amounts (berserker stones) alike.
  static void set_goods(goods in_type, std::int64_t in_value) {
    auto& wallet = ns_user::user_info_mgr::instance();
    // A non-null result marks a good held as a big number, which has to be written through the
    // overload taking one; the rest are plain integers.
    if (wallet.get_goods_infinity(in_type)) {
      const lib_infinity_number::infinity_number amount(in_value);
      wallet.set_goods(in_type, &amount, "test");
    } else {
      wallet.set_goods(in_type, in_value, "test");
    }
  }
  static std::int64_t get_goods(goods in_type) {
    auto& wallet = ns_user::user_info_mgr::instance();
    // The held number is read back through its text; std::stoll throws if it exceeds 64 bits.
    if (const auto* held = wallet.get_goods_infinity(in_type)) return std::stoll(held->ToString(false));
    return wallet.get_goods(in_type);
  }

  // The main stage's hero button, then the BERSERKER tab.
  ns_hero::manage::hero_manage* open_berserker_tab() {
    engine::game_object* btn = app_->find("btn_hero");
    if (!btn || !engine::ui::click(btn)) return nullptr;
    run(12);
    // A popup that is absent or of another type gives null here, and the next check handles both.
    auto* popup = dynamic_cast<ns_hero::manage::hero_manage*>(popups().get_item(popup_index::HERO_MANAGE));
    if (!popup || !popup->part()->get_tab(tab::BERSERKER)) return nullptr;
    if (!engine::ui::click(&popup->part()->get_tab(tab::BERSERKER)->game_obj())) return nullptr;
    run(1);
    return popup;
  }
  static ns_hero::manage::berserker::part_berserker* page(ns_hero::manage::hero_manage* in_popup) {
    // Needs a non-null popup, since it is dereferenced unchecked.
    return dynamic_cast<ns_hero::manage::berserker::part_berserker*>(in_popup->part()->get_part(tab::BERSERKER));
  }
  static ns_hero::manage::berserker::item* cell(ns_hero::manage::hero_manage* in_popup, form in_form) {
    auto* p = page(in_popup);
    return p && p->get_list() ? p->get_list()->get_item(in_form) : nullptr;
  }
  // The common confirmation's OK.
  bool confirm() {
    ns_popup::popup* box = popups().get_item(popup_index::COMMON_CONFIRM_POPUP);
    engine::transform* ok = box ? box->transform().find("window/btn_confirm") : nullptr;
    if (!ok || !engine::ui::click(&ok->game_obj())) return false;
    // Frames pass before returning, so callers can check the outcome at once.
    run(12);
    return true;
  }
  // The cost text a cost button shows for an amount without the owned part.
  static std::string cost_text(goods in_type, std::int64_t in_value) {
    // Without a text this yields "?", so a comparison fails instead of throwing.
    return btn_buy_abstract::cost_text(in_type, in_value, false).value_or("?");
  }
};

}  // namespace tw_hero_ui
