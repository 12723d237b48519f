/*
 * Runs the mailbox popup: build lays out the window, set_info checks the contents gate and
 * requests the list, and the events of message_box_mgr drive later redraws. A changed list
 * rebuilds the rows, while arriving texts only refresh them. Takes go out through message_box_mgr,
 * so the popup itself never alters the held mails.
 */
#include "src/features/message_box/ui/message_box_manage.h"

#include "engine/resources/templates.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_message_box {

void message_box_manage::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, btn_take_all_.get(), "btn_take_all");
}

bool message_box_manage::add_event() {
  // The base class decides whether the handlers may be added; if it returns false, neither is.
  if (!popup::add_event()) return false;
  message_box_mgr& mgr = message_box_mgr::instance();
  mgr.event_refresh.add(this, &message_box_manage::onRefresh);
  mgr.event_text_refresh.add(this, &message_box_manage::onTextRefresh);
  return true;
}

bool message_box_manage::remove_event() {
  // Mirrors add_event: the handlers are removed only if the base class agrees, so a repeated call
  // it refuses does nothing here.
  if (!popup::remove_event()) return false;
  message_box_mgr& mgr = message_box_mgr::instance();
  mgr.event_refresh.remove(this, &message_box_manage::onRefresh);
  mgr.event_text_refresh.remove(this, &message_box_manage::onTextRefresh);
  return true;
}

bool message_box_manage::set_info(const obj_list&) {
  // A closed gate ends the opening before any request is sent.
  if (!ns_quest::quest_mgr::instance().check_complete_to_contents_open(true)) return false;
  refresh_take_all_btn();
  // Each opening is a new popup, so the list is asked for once per opening.
  if (!did_request_) {
    did_request_ = true;
    // This empties the held list at once, so mails from an earlier opening give way to the new
    // answer.
    message_box_connect_mgr::instance().message_get();
  }
  return true;
}

void message_box_manage::dispose() {
  // The handlers are bound to this popup and must go before it is torn down, or a later event
  // would call into it.
  remove_event();
  popup::dispose();
}

void message_box_manage::onRefresh() {
  if (list_) list_->remake();
  refresh_take_all_btn();
}

void message_box_manage::onTextRefresh() {
  // The mails are the same and only their texts changed, so the rows need no rebuilding.
  if (list_) list_->refresh(nullptr);
}

bool message_box_manage::refresh_take_all_btn() {
  if (!btn_take_all_) return false;
  // Both 0 and -1, the count without a table, hide the button.
  util_mgr::instance().set_visible_obj(btn_take_all_.get(), message_box_info_mgr::instance().count() > 0);
  return true;
}

void message_box_manage::onTakeAllClick() {
  if (did_click() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  message_box_mgr::instance().take_all();
}

void message_box_manage::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {760.0f, 720.0f});
  // Created before the buttons, since both take it as their click target.
  auto* p = in_root.add_component<message_box_manage>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 320.0f}, {500.0f, 50.0f}, kit::CENTRED);
  title->set_text(lang_mgr::instance().get_text("MESSAGE_BOX"));
  auto* rows = kit::make_list<inven::list>(window, inven::list::ITEM_TEMPLATE, {0.0f, 20.0f}, {720.0f, 520.0f});
  auto* take_all = kit::make_button(window, "btn_take_all", {0.0f, -300.0f}, p, &message_box_manage::onTakeAllClick,
                                    {240.0f, 70.0f}, lang_mgr::instance().get_text("MESSAGE_BOX_TAKE_ALL"));
  // The cast makes the target's type match onCloseClick, which belongs to the base class.
  kit::make_button(window, "btn_close", {340.0f, 320.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  // The list and button pointers are handed over last, once both exist.
  p->set_widgets(rows, take_all);
}

// The path is the same constant build gives to make_list, so the list and its row template stay
// matched.
void message_box_manage::register_templates() { engine::templates::add(inven::list::ITEM_TEMPLATE, &inven::item::build); }

}  // namespace ns_message_box
