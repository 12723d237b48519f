/*
 * Sends the save blob's upload and download requests through the shared HTTP client and handles
 * the upload's answer. A request's flag goes up only when the client accepts it, and a missing
 * client counts as a refusal. Only the upload passes a callback; it leads to onSaveAns, which
 * lowers the flag and reports success or failure.
 */
#include "src/player/save_data_connect_mgr.h"

#include "src/app/notice/notice_mgr.h"
#include "src/app/popup/popup_mgr.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/net/http_connect_best.h"
#include "src/net/session.h"

namespace ns_save_data {

namespace {

lib_network::data_list account_fields() {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return fields;
}

}  // namespace

save_data_connect_mgr& save_data_connect_mgr::instance() {
  static save_data_connect_mgr mgr;
  return mgr;
}

bool save_data_connect_mgr::save(const std::string& in_str, bool in_is_auto_packet, bool in_need_log) {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("need_log", in_need_log ? "1" : "0");
  fields.add_item("data", in_str);
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  auto* client = lib_network::http_connect_best::instance();
  const bool sent =
      client && client->send(
                    SAVE, &fields,
                    [](const std::vector<std::string>* in_items) {
                      // A null answer becomes an empty list, which onSaveAns treats as a failed
                      // save.
                      instance().onSaveAns(in_items ? *in_items : std::vector<std::string>{});
                    },
                    true, in_is_auto_packet, true);
  if (sent) is_save_send_ = true;
  return sent;
}

bool save_data_connect_mgr::load(save_data_enum::load_type in_load_type, bool in_is_auto_packet, bool in_need_log) {
  // The purpose and flags are stored before the send, so they change even when the client refuses
  // the request.
  load_type_ = in_load_type;
  is_auto_packet_ = in_is_auto_packet;
  need_log_ = in_need_log;
  auto* client = lib_network::http_connect_best::instance();
  const lib_network::data_list fields = account_fields();
  const bool sent = client && client->send(LOAD, &fields, nullptr, true, in_is_auto_packet, true);
  if (sent) is_load_send_ = true;
  return sent;
}

bool save_data_connect_mgr::load_reserve() {
  auto* client = lib_network::http_connect_best::instance();
  const lib_network::data_list fields = account_fields();
  const bool sent = client && client->send(LOAD_RESERVE, &fields, nullptr, true, false, true);
  if (sent) is_load_reserve_send_ = true;
  return sent;
}

void save_data_connect_mgr::onSaveAns(const std::vector<std::string>& in_items) {
  if (!is_save_send_) return;
  // Lowered before the event goes out, so a listener that starts another save keeps its newly
  // raised flag.
  is_save_send_ = false;
  // The result is the second item and must be exactly "1"; an answer with fewer than two items
  // takes the error path.
  if (in_items.size() > 1 && in_items[1] == "1") {
    game_event_mgr::instance().dispatch_save_to_server_succ();
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice_using_str("onSaveAns Result");
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::SAVE_ING, false);
}

}  // namespace ns_save_data
