/*
 * Builds the widgets the level-up popups share and ties them to handlers the subclass supplies.
 * build_parts creates the objects and stores them in the popup; init_parts needs them in place to
 * set the button's title and touch handler. add_event and remove_event attach and detach the
 * wallet listener.
 */
#include "src/services/app/popup/ui/levelup_popup_base.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"

void levelup_popup_base::build_parts(engine::game_object* in_window, levelup_popup_base* in_popup,
                                     const layout& in_layout) {
  using kit = popup_template_kit;
  in_popup->txt_name_ = kit::make_text(in_window, "txt_name", in_layout.name_pos, in_layout.name_size);
  in_popup->txt_from_ = kit::make_text(in_window, "txt_from", {-150.0f, in_layout.desc_y}, in_layout.desc_size);
  in_popup->txt_to_ = kit::make_text(in_window, "txt_to", {150.0f, in_layout.desc_y}, in_layout.desc_size);
  auto* btn_obj = kit::make_box(in_window, "btn_levelup", {0.0f, in_layout.btn_y}, {220.0f, 90.0f});
  btn_obj->add_component<engine::ui::image>();
  auto* btn = btn_obj->add_component<btn_buy_continuity>();
  // Inside the 90-high button the title sits 18 above the centre, and the cost picture and price
  // share a row 18 below it.
  btn->set_widgets(kit::make_image(btn_obj, "img_cost", {-70.0f, -18.0f}, {26.0f, 26.0f}),
                   kit::make_text(btn_obj, "txt_cost", {16.0f, -18.0f}, {150.0f, 30.0f}, kit::MIDDLE_LEFT));
  btn->set_txt_title(kit::make_text(btn_obj, "txt_title", {0.0f, 18.0f}, {200.0f, 30.0f}, kit::CENTRED));
  in_popup->btn_levelup_ = btn;
  // make_button deduces one type from both owner and handler, and onCloseClick belongs to the
  // base, so the popup is cast to the base to make the two agree.
  kit::make_button(in_window, "btn_close", in_layout.close_pos, static_cast<ns_popup::popup*>(in_popup),
                   &ns_popup::popup::onCloseClick);
}

void levelup_popup_base::init_parts(const char* in_tag) {
  const util_mgr& u = util_mgr::instance();
  u.check_null(in_tag, txt_name_.get(), "txt_name");
  u.check_null(in_tag, txt_from_.get(), "txt_from");
  u.check_null(in_tag, txt_to_.get(), "txt_to");
  u.check_null(in_tag, btn_levelup_.get(), "btn_levelup");
  if (btn_levelup_) {
    btn_levelup_->set_title(lang_mgr::instance().get_text("LEVELUP"));
    // onLevelupTouch is pure virtual here, so the member pointer reaches the subclass's override.
    btn_levelup_->event_touch.add(this, &levelup_popup_base::onLevelupTouch);
  }
}

bool levelup_popup_base::add_event() {
  // The base's answer gates the listener: a call it refuses adds nothing and returns false.
  if (!popup::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &levelup_popup_base::onGoodsRefresh);
  return true;
}

bool levelup_popup_base::remove_event() {
  if (!popup::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &levelup_popup_base::onGoodsRefresh);
  return true;
}
