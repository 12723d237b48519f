// The shop tabs' fixture: the GAME scene as ./play runs it (tables, rewards, popups and timers
// live), a page of the shop screen built from its template under a bare parent, shown and
// refreshed as the screen does, and helpers for the toast and the rows' product ids.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/shop_tab_templates.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace shop_tabs_test {

using popup_index = ns_popup::popup_enum::index;

class ShopTabsTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(13);
    run(2);
    contents_ = engine::game_object::create("contents");
    // A click clip, so that an accepted tap's sound is counted.
    sound().add_effect(ns_sound::sound_enum::effect_type::BTN_CLICK, engine::audio_clip::create("click", 10.0f));
  }
  int clicks() { return sound().effect_use_count(ns_sound::sound_enum::effect_type::BTN_CLICK); }

  // Builds the page, shows it (its creation) and gives it the screen's first refresh.
  template <class Page>
  Page* open(engine::game_object* (*in_add)(engine::game_object&)) {
    engine::game_object* obj = in_add(*contents_);
    obj->set_active(true);
    auto* page = obj->get_component<Page>();
    EXPECT_NE(page, nullptr);
    if (page) page->refresh({});
    run(2);
    return page;
  }
  // The product ids the list holds, in order ("" for a row made on the spot).
  template <class List>
  static std::vector<std::string> ids(const List* in_list) {
    std::vector<std::string> out;
    if (!in_list || !in_list->data_items()) return out;
    for (const auto& d : *in_list->data_items()) out.push_back(d->iap_data ? d->iap_data->product_id() : "?");
    return out;
  }
  template <class List>
  static auto* row(const List* in_list, int in_position) {
    return in_list->get_item_using_data((*in_list->data_items())[in_position]);
  }
  static void own(const std::string& in_product_id) {
    ASSERT_TRUE(ns_shop::iap::iap_info_mgr::instance().add_item(in_product_id, 1));
  }
  void shop_refresh() {
    ns_shop::shop_mgr::instance().dispatch_refresh(true);
    run(2);
  }
  void clear_toast() {
    ns_notice::notice_mgr::instance().hide_notice();
    run(2);
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static bool shown(const engine::game_object* in_obj) { return in_obj && in_obj->active_in_hierarchy(); }

  engine::game_object* contents_ = nullptr;
};

}  // namespace shop_tabs_test
