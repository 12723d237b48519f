/*
 * Runs the popup that lists blocked players and stays open only while the session is online.
 * set_info decides whether it may open and fills the list; the chat manager's block event then
 * rebuilds the rows, and the network client's event closes the popup once the session is offline.
 * add_event and remove_event have to name the same handlers, as dispose relies on the latter to
 * detach them. build creates the widgets and hands the list over, while register_templates
 * supplies the row template the list looks up by name.
 */
#include "src/features/chat/ui/block_manage/chat_block_manage.h"

#include "engine/resources/templates.h"
#include "src/features/chat/chat_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"

namespace ns_chat::block_manage {

void chat_block_manage::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool chat_block_manage::add_event() {
  // The base decides first: on false neither handler is added, and remove_event follows the same
  // rule.
  if (!popup::add_event()) return false;
  chat_mgr::instance().event_block_refresh.add(this, &chat_block_manage::onBlockRefresh);
  if (auto* client = lib_network::http_connect_best::instance())
    client->event_state_change.add(this, &chat_block_manage::onNetworkStateChange);
  return true;
}

bool chat_block_manage::remove_event() {
  if (!popup::remove_event()) return false;
  chat_mgr::instance().event_block_refresh.remove(this, &chat_block_manage::onBlockRefresh);
  if (auto* client = lib_network::http_connect_best::instance())
    client->event_state_change.remove(this, &chat_block_manage::onNetworkStateChange);
  return true;
}

void chat_block_manage::onNetworkStateChange(bool) {
  // The event's argument is ignored and the session asked afresh, so a change that leaves it
  // online keeps the popup open.
  if (!ns_network::session::instance().is_online(true)) hide(true);
}

bool chat_block_manage::set_info(const obj_list&) {
  if (!ns_network::session::instance().is_online(true)) return false;
  // The result is dropped on purpose of the return value: make_list gives false with nobody
  // blocked, and the popup still opens with an empty list.
  make_list();
  return true;
}

bool chat_block_manage::make_list() { return list_ && list_->make_items(); }

void chat_block_manage::dispose() {
  // Handlers go before the base is disposed, so no event reaches a popup that is already torn
  // down.
  remove_event();
  popup::dispose();
}

void chat_block_manage::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {700.0f, 640.0f});
  auto* p = in_root.add_component<chat_block_manage>();
  kit::make_text(window, "txt_title", {0.0f, 285.0f}, {500.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("CHAT_BLOCK_LIST"));
  p->set_list(kit::make_list<list>(window, list::ITEM_TEMPLATE, {0.0f, -20.0f}, {660.0f, 520.0f}));
  kit::make_button(window, "btn_close", {300.0f, 285.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {80.0f, 60.0f}, "X");
}

void chat_block_manage::register_templates() { engine::templates::add(list::ITEM_TEMPLATE, &item::build); }

}  // namespace ns_chat::block_manage
