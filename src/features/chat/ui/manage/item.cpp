/*
 * Fills one row of the message list from its item_data and opens the sender's card on a tap.
 * build() makes the widgets once for the template and hands them over through set_widgets();
 * refresh() then writes the current message into them. Each setter tolerates a missing widget, so
 * a partly built row still shows the rest.
 */
#include "src/features/chat/ui/manage/item.h"

#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/ui/chat_widgets.h"
#include "src/features/profile/profile_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_chat::manage::normal {

void item::set_widgets(const parts& in_w) {
  pic_ = in_w.pic;
  img_crown_ = in_w.img_crown;
  game_obj_me_ = in_w.game_obj_me;
  txt_name_ = in_w.txt_name;
  txt_msg_ = in_w.txt_msg;
}

// Missing widgets are passed to check_null but do not fail init(); false comes from the base class
// alone.
bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_msg_.get(), "txt_msg");
  return true;
}

// Writes every message-dependent widget, since a recycled row would otherwise keep the mark, crown
// or text of its former message.
bool item::refresh() {
  if (!data() || !data()->chat_info()) return false;
  const chat_info& m = *data()->chat_info();
  set_me(m.uid());
  if (pic_) pic_->set_info(m.armor_index(), static_cast<ns_pic::pic_hero::badge_index>(m.badge_index()));
  set_name(m);
  set_msg(m.msg());
  set_crown(m.uid());
  return true;
}

bool item::set_me(const std::string& in_uid) {
  if (!game_obj_me_) return false;
  // The empty test keeps a message without uid from being marked as the player's own while the
  // player's uid is empty too.
  game_obj_me_->set_active(!in_uid.empty() && in_uid == game_info_mgr::instance().uid());
  return true;
}

bool item::set_name(const chat_info& in_info) {
  if (!txt_name_) return false;
  txt_name_->set_text(ns_unit::unit_mgr::instance().str_lv(in_info.lv()) + " " +
                      widgets::str_name(in_info.name(), NAME_LEN) + "\n" + widgets::str_rank_or_etc(in_info.uid()));
  return true;
}

bool item::set_msg(const std::string& in_msg) {
  if (!txt_msg_) return false;
  txt_msg_->set_text(widgets::str_msg(in_msg));
  return true;
}

bool item::set_crown(const std::string& in_uid) { return widgets::set_crown(img_crown_.get(), in_uid); }

void item::onClick() {
  // Taps during scrolling are dropped before the click sound plays, so dragging the list neither
  // sounds nor opens a card.
  if (!data() || !data()->chat_info() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const chat_info& msg = *data()->chat_info();
  ns_profile::brief_params card;
  card.uid = msg.uid();
  card.name = msg.name();
  card.armor_index = msg.armor_index();
  card.badge_index = static_cast<ns_badge::badge_enum::index>(msg.badge_index());
  card.str_rank = chat_mgr::instance().str_rank(msg.uid());
  ns_profile::profile_mgr::instance().show_brief(card);
}

void item::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  kit::make_row_root(in_root, {700.0f, 110.0f});
  auto* row = in_root.add_component<item>();
  parts w;
  auto* me = kit::make_image(&in_root, "obj_me", {0.0f, -55.0f}, {700.0f, 110.0f});
  me->set_color(engine::color(1.0f, 0.85f, 0.2f, 0.15f));
  // The tint covers the full 700 x 110 row, so it is kept out of hit testing.
  me->set_raycast_target(false);
  w.game_obj_me = &me->game_obj();
  w.pic = widgets::make_pic_hero(&in_root, "pic", {-300.0f, -55.0f}, {84.0f, 84.0f});
  w.img_crown = kit::make_image(&in_root, "img_crown", {-270.0f, -20.0f}, {32.0f, 32.0f});
  w.txt_name = kit::make_text(&in_root, "txt_name", {-130.0f, -40.0f}, {260.0f, 60.0f});
  w.txt_msg = kit::make_text(&in_root, "txt_msg", {140.0f, -55.0f}, {400.0f, 100.0f});
  row->set_widgets(w);
  // The handler captures a ref and tests it on each tap, rather than relying on a raw pointer to
  // the row.
  engine::ref<item> target(row);
  auto* tap = in_root.add_component<engine::ui::button>();
  tap->on_click().add([target] {
    if (target) target->onClick();
  });
}

}  // namespace ns_chat::manage::normal
