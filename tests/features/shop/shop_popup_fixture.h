// shop_popup_fixture<Base>: a popup fixture (popup_fixture or one derived from it) with a stand-in
// for the shop screen at SHOP_MANAGE's template path, which keeps what it was opened with, and the
// common popup's text and confirm button as the shop's tests read and press them.
#pragma once

#include <string>

#include "engine/resources/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/finger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/services/app/popup_fixture.h"

// The shop screen is built by the screen's own code: this one only keeps what it was opened with.
using shop_screen_stand_in = params_stand_in;

template <class Base>
class shop_popup_fixture : public Base {
 protected:
  using popup_index = ns_popup::popup_enum::index;

  void SetUp() override {
    Base::SetUp();
    Base::add_stand_in_template(popup_index::SHOP_MANAGE);
  }
  // The open common popup's text once it has opened; "" when none is open.
  std::string common_body() {
    this->frames(2);
    this->settle();
    const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    const ns_popup::popup* p = popups.get_item(popup_index::COMMON_POPUP);
    if (!p || !popups.is_show(popup_index::COMMON_POPUP)) return std::string();
    return p->transform().find("window/txt_desc")->game_obj().template get_component<engine::ui::text>()->get_text();
  }
  void confirm_common() {
    engine::ui::click(
        &ns_popup::popup_mgr::instance().get_item(popup_index::COMMON_POPUP)->transform().find("window/btn_yes")->game_obj());
    this->frames(2);
    this->settle();
  }
  // The stand-in, once SHOP_MANAGE was opened; null before.
  static shop_screen_stand_in* shop_screen() {
    return dynamic_cast<shop_screen_stand_in*>(ns_popup::popup_mgr::instance().get_item(popup_index::SHOP_MANAGE));
  }
};
