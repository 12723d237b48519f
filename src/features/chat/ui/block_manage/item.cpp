/*
 * Draws one blocked player's row and lets the user lift the block. refresh copies the entry's
 * armour index and name into the widgets that build created, and a tap on the button removes the
 * entry from the block store by uid. The row does not take itself off the screen; it goes when the
 * list is rebuilt from the store.
 */
#include "src/features/chat/ui/block_manage/item.h"

#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/ui/chat_widgets.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_chat::block_manage {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  return true;
}

bool item::refresh() {
  if (!data() || !data()->chat_block_info()) return false;
  // Both results are ignored, so an armour without an icon does not keep the name from being set.
  set_pic(data()->chat_block_info()->armor_index());
  set_name(data()->chat_block_info()->name());
  return true;
}

bool item::set_pic(int in_armor_index) {
  if (!img_pic_) return false;
  auto icon = ns_equipment::equipment_mgr::instance().get_armor_icon(in_armor_index);
  // Noted before the move below, which may leave the pointer empty, because the visibility and the
  // result still need the answer.
  const bool has_icon = icon != nullptr;
  if (has_icon) img_pic_->set_sprite(std::move(icon));
  // Only the picture goes: the row stays, so the player can still be unblocked.
  util_mgr::instance().set_visible_obj(img_pic_.get(), has_icon);
  return has_icon;
}

bool item::set_name(const std::string& in_name) {
  if (!txt_name_) return false;
  // The name was chosen by another player, so its rich-text tags are escaped; unlike the ticker's
  // str_name, this does not shorten it.
  txt_name_->set_text(widgets::str_msg(in_name));
  return true;
}

void item::onUnBlockClick() {
  // Checked before the sound, so an ignored tap is silent too.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  chat_block_info_mgr::instance().remove_item(data()->uid());
}

void item::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  kit::make_row_root(in_root, {640.0f, 96.0f});
  auto* row = in_root.add_component<item>();
  row->set_widgets(kit::make_image(&in_root, "img_pic", {-260.0f, -48.0f}, {80.0f, 80.0f}),
                   kit::make_text(&in_root, "txt_name", {-40.0f, -48.0f}, {300.0f, 50.0f}));
  kit::make_button(&in_root, "btn_unblock", {220.0f, -48.0f}, row, &item::onUnBlockClick, {180.0f, 64.0f},
                   lang_mgr::instance().get_text("CHAT_UNBLOCK"));
}

}  // namespace ns_chat::block_manage
