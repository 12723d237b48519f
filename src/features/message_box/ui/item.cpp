/*
 * Draws one mail as a list row and sends its take. build assembles the row template and connects
 * the widgets and the button to the item; refresh then fills the widgets from the row's data, and
 * a click passes the mail's number to message_box_mgr.
 */
#include "src/features/message_box/ui/item.h"

#include "src/features/message_box/message_box_mgr.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_message_box::inven {

// A missing widget does not make this fail; refresh tests each one before using it.
bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_reward_.get(), "img_reward");
  u.check_null(TAG, txt_reward_.get(), "txt_reward");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  return true;
}

bool item::refresh() {
  if (!data() || !data()->mail()) return false;
  const message_box_info& mail = *data()->mail();
  const ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  if (img_reward_) {
    auto pic = rewards.get_pic(&mail.reward_data());
    if (pic) img_reward_->set_sprite(std::move(pic));
    // The image is shown only while it has a sprite.
    u.set_visible_obj(img_reward_.get(), img_reward_->get_sprite() != nullptr);
  }
  if (txt_reward_) txt_reward_->set_text(rewards.str_reward(&mail.reward_data(), true));
  // A type not cached yet gives an empty text; the popup's text refresh draws the rows again once
  // texts arrive.
  if (txt_desc_) txt_desc_->set_text(message_box_text_info_mgr::instance().get_text(mail.type()));
  return true;
}

void item::onTakeClick() {
  if (!data() || !data()->mail() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Only the number is passed on, and take looks it up again, so a row whose mail has left the
  // held list sends nothing.
  message_box_mgr::instance().take(data()->mail()->no());
}

void item::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  kit::make_row_root(in_root, {700.0f, 96.0f});
  // The component must exist before the button below, which takes it as its click target.
  auto* row = in_root.add_component<item>();
  row->set_widgets(kit::make_image(&in_root, "img_reward", {-300.0f, -48.0f}, {72.0f, 72.0f}),
                   kit::make_text(&in_root, "txt_reward", {-120.0f, -30.0f}, {260.0f, 40.0f}),
                   kit::make_text(&in_root, "txt_desc", {-60.0f, -68.0f}, {380.0f, 36.0f}));
  kit::make_button(&in_root, "btn_take", {250.0f, -48.0f}, row, &item::onTakeClick, {160.0f, 60.0f},
                   lang_mgr::instance().get_text("MESSAGE_BOX_TAKE"));
}

}  // namespace ns_message_box::inven
