/*
 * Asks the server whether play may go on and acts on the answer. Both handlers share
 * maintenance_retrieve, which reads the maintenance rows and opens the exception popup itself when
 * a row applies to this client. The exception check then reads a ban section and a login-count
 * section from the same answer. Callbacks wait in pending_ while is_exception_check_send_ is true,
 * and the first answer takes all of them at once.
 */
#include "src/services/net/util_server.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_network {

namespace {

std::string lang_number() { return std::to_string(static_cast<int>(game_info_mgr::instance().lang_type())); }

bool lang_unset() { return game_info_mgr::instance().lang_type() == lang_enum::lang_type::NONE; }

}  // namespace

bool util_server::maintenance_get() {
  if (lang_unset()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("lang_type", lang_number());
  return client->send(
      packet_enum::MAINTENANCE_GET_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().server_helper().onMaintenanceGetAns(in_items); },
      true, false, false);
}

void util_server::onMaintenanceGetAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  if (!in_items || util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) {
    s.server_error("onMaintenanceGetAns");
    return;
  }
  // The position starts at the result item and is passed by reference to the section reader.
  int at = 1;
  switch (maintenance_retrieve(*in_items, at)) {
    case section::PASS:
      s.dispatch_maintenance_check_succ();
      return;
    case section::EMPTY:
      s.server_error("onMaintenanceGetAns");
      return;
    case section::FAIL:
      return;  // the server-exception popup is open
  }
}

// Reads rows of two columns, kind and text, and stops at the first row that blocks this client.
// Take the rows (2, "A") and (1, "B"). A normal client stores "A", clears it on the second row and
// returns FAIL with "B". A judge version is not blocked by kind 1, so it returns PASS, with the
// announcement left empty.
util_server::section util_server::maintenance_retrieve(const std::vector<std::string>& in_items, int& in_index) {
  game_info_mgr& info = game_info_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  const auto rows = util_network::instance().retrive_packet(&in_items, 2, in_index);
  if (!rows || rows->empty()) return section::EMPTY;
  for (const auto& row : *rows) {
    // Every row first clears the announcement, so only one in the last row survives.
    info.set_maintenance_reserve_str("");
    const int kind = u.convert_to_int(row[0], -1);
    // Kind 1 spares the judge version, while kind 3 blocks every client. Kind 2 only announces and
    // never blocks by itself.
    const bool now = (kind == 1 && !info.is_judge_version()) || kind == 3;
    if (kind == 2) info.set_maintenance_reserve_str(row[1]);
    if (now) {
      // The popup is opened here, so callers that get FAIL only have to return; a further
      // server_error would report the same stop twice.
      set_error(exception_type::MAINTENANCE, row[1]);
      return section::FAIL;
    }
  }
  return section::PASS;
}

bool util_server::exception_info_get(const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_obj_list,
                                     bool in_is_auto_packet) {
  if (lang_unset()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  // At most one check waits: a newer one takes the queued one's place, and its answer serves
  // the callbacks of both.
  client->remove_item_using_packet_name(packet_enum::EXCEPTION_INFO_GET_REQ);
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("lang_type", lang_number());
  fields.add_item("db_idx", session::instance().str_db_index());
  const bool sent = client->send(
      packet_enum::EXCEPTION_INFO_GET_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().server_helper().onExceptionInfoGetAns(in_items); },
      true, in_is_auto_packet, true);
  if (!sent) return false;
  // Stored only after the client accepts the request, so the callback of a refused check is never
  // kept. If A is waiting when B is asked for, the list holds A then B, and one answer runs them
  // in that order.
  pending_.push_back({in_callback_ok, in_obj_list});
  is_exception_check_send_ = true;
  return true;
}

void util_server::onExceptionInfoGetAns(const std::vector<std::string>* in_items) {
  // An answer that arrives when no check is open is ignored. This covers an answer coming after
  // clear(), and a second answer after the first one has already served every waiting callback.
  if (!is_exception_check_send_) return;
  is_exception_check_send_ = false;
  // The list is moved out before anything else runs. A callback that asks for a new check then
  // adds to a fresh pending_ and cannot disturb the loop below, and each early return drops the
  // moved callbacks together with the local list.
  std::vector<pending> waiting = std::move(pending_);
  pending_.clear();
  session& s = session::instance();
  const util_mgr& u = util_mgr::instance();
  if (!in_items || u.convert_to_int(*in_items, 1, -1) != 1) {
    s.server_error("onExceptionInfoGetAns");
    return;
  }
  int at = 1;
  switch (maintenance_retrieve(*in_items, at)) {
    case section::PASS:
      break;
    case section::EMPTY:
      s.server_error("onExceptionInfoGetAns");
      return;
    case section::FAIL:
      return;
  }
  const util_network& reader = util_network::instance();
  // Reading goes on from where the maintenance rows ended, because the same position variable is
  // passed along. The calls must therefore keep the order of the sections: maintenance, ban, login
  // count.
  const auto ban = reader.retrive_packet(in_items, 1, at);
  if (!ban || ban->empty()) {
    s.server_error("onExceptionInfoGetAns");
    return;
  }
  if (u.convert_to_int((*ban)[0][0], -1) == 1) {
    set_error(exception_type::BAN, "");
    return;
  }
  const auto login_count = reader.retrive_packet(in_items, 1, at);
  if (!login_count || login_count->empty()) {
    s.server_error("onExceptionInfoGetAns");
    return;
  }
  // If the login stored 7 and the server now reports 8, another login has happened and the
  // callbacks are dropped. Unreadable text becomes -1, which also differs from 7 and ends the same
  // way.
  if (u.convert_to_int((*login_count)[0][0], -1) != game_info_mgr::instance().login_count_from_server()) {
    set_error(exception_type::DUPLICATE, "");
    return;
  }
  for (const pending& p : waiting) {
    if (p.callback) p.callback(p.params);
  }
}

bool util_server::set_error(exception_type in_type, const std::string& in_text) {
  // NONE returns before the session is touched, so it neither sets the error state nor opens a
  // popup.
  if (in_type == exception_type::NONE) return false;
  if (in_type == exception_type::BAN) game_connect_mgr::instance().debug_log("exception. BAN");
  if (in_type == exception_type::DUPLICATE) game_connect_mgr::instance().debug_log("exception. DUPLICATE");
  session::instance().set_error();
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::SERVER_EXCEPTION, in_type,
                                                           in_text);
}

}  // namespace ns_network
