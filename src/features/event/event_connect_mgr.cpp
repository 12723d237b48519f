/*
 * Sends the two event requests and turns their answers into state changes. Each request gives the
 * client a callback that comes back through instance() to the matching answer method, where only
 * result code 1 counts as success. A good general answer leads on to the mail count; a good
 * santa_slime2 answer feeds the count-down in event_mgr and may open the overview popup. The two
 * flags outlive the single request: one lets the first unforced refresh through, the other keeps
 * the popup from opening by itself again.
 */
#include "src/features/event/event_connect_mgr.h"

#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"

namespace ns_event {

// Item 1 is the result code and item 2 the seconds. A null list leaves both at -1, which the
// answer method handles just like a refusal.
santa_slime2_refresh_ans santa_slime2_refresh_ans::of(const std::vector<std::string>* in_items) {
  santa_slime2_refresh_ans a;
  if (!in_items) return a;
  const util_mgr& u = util_mgr::instance();
  a.result = u.convert_to_int(*in_items, 1, -1);
  a.remain_sec = u.convert_to_long(*in_items, 2, -1);
  return a;
}

event_connect_mgr& event_connect_mgr::instance() {
  static event_connect_mgr mgr;
  return mgr;
}

void event_connect_mgr::init() {
  did_santa_slime2_refresh_packet_receive_ = false;
  did_show_santa_slime2_overview_ = false;
}

bool event_connect_mgr::event_refresh() {
  const std::string& uid = game_info_mgr::instance().uid();
  auto* client = lib_network::http_connect_best::instance();
  if (uid.empty() || !client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return client->send(
      EVENT_REFRESH, &fields, [](const std::vector<std::string>* in_items) { instance().onEventRefreshAns(in_items); },
      true, false, false);
}

void event_connect_mgr::onEventRefreshAns(const std::vector<std::string>* in_items) {
  // A null list, a missing code and an unreadable one all end here, as the fallback -1 is not 1.
  if (!in_items || util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) return;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Event rewards come as mail: the mailbox's red dot follows in the main stage only.
  if (!scenes || scenes->current_scene_index() != ns_scene::scene_enum::index::GAME) return;
  ns_message_box::message_box_connect_mgr::instance().count_get();
}

bool event_connect_mgr::santa_slime2_refresh(bool in_is_force) {
  if (game_info_mgr::instance().uid().empty()) return false;
  const event_time_mgr* time = event_mgr::instance().time(event_enum::type::SANTA_SLIME2);
  // Once an answer has come, an unforced call needs at least 1 s left: 0.4 s is turned away, 30 s
  // goes out. Before the first answer the time is not consulted.
  if (!in_is_force && did_santa_slime2_refresh_packet_receive_ && time->cooltime_remain_sec() < 1.0f) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  return client->send(
      SANTA_SLIME2_REFRESH, &fields,
      [](const std::vector<std::string>* in_items) { instance().onSantaSlime2RefreshAns(in_items); }, true, false,
      true);
}

void event_connect_mgr::onSantaSlime2RefreshAns(const std::vector<std::string>* in_items) {
  // Set before the result is looked at, so a refusal counts as an answer too, and later unforced
  // calls depend on the seconds left.
  did_santa_slime2_refresh_packet_receive_ = true;
  event_mgr& events = event_mgr::instance();
  const santa_slime2_refresh_ans ans = santa_slime2_refresh_ans::of(in_items);
  if (ans.result != 1) {
    // No event (or a refused token): the count-down ends quietly.
    events.time(event_enum::type::SANTA_SLIME2)->stop_timer();
    return;
  }
  // When event_mgr does not take the seconds, the popup flag stays down and a later answer can
  // still open the overview.
  if (!events.set_santa_slime2_remain_sec(static_cast<float>(ans.remain_sec))) return;
  if (did_show_santa_slime2_overview_) return;
  // Raised whatever show() does; only init() lowers it again.
  did_show_santa_slime2_overview_ = true;
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::EVENT_OVERVIEW_SANTA_SLIME2, nullptr);
}

}  // namespace ns_event
