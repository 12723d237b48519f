/*
 * Sends the clock request through the main client and the logs through the direct one, with form
 * fields taken from the session and game_info_mgr. Clock callbacks wait in pending_ until a valid
 * time arrives, so several callers can share one request. The logs pass no callback, and their
 * result tells only whether the request was queued.
 */
#include "src/services/net/game_connect_mgr.h"

#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"
#include "src/services/net/util_ip.h"

namespace {

// The form field "db_idx" of the pick and debug logs: "0" before the login gives an index.
std::string db_idx_or_zero() {
  const ns_network::session& s = ns_network::session::instance();
  return s.db_index() < 0 ? std::string("0") : s.str_db_index();
}

// A log to the next address of the list: a player request, so it carries the token.
bool send_log(const char* in_name, lib_network::data_list& io_fields) {
  auto* client = lib_network::http_connect_best_direct::instance();
  // Tested before pop_full_ip, so a missing client does not use up a turn of the address rotation.
  if (!client) return false;
  const std::string url_template = lib_network::ip_info_mgr::instance().pop_full_ip();
  if (url_template.empty()) return false;
  // send_with_url adds no common fields, so the token is added here; an empty one is refused by
  // add_item and the log goes out without it.
  io_fields.add_item("token", ns_network::session::instance().token());
  return client->send_with_url(in_name, lib_network::http_connect_best_abstract::fill_name(url_template, in_name),
                               &io_fields, nullptr, false);
}

}  // namespace

game_connect_mgr& game_connect_mgr::instance() {
  static game_connect_mgr mgr;
  return mgr;
}

bool game_connect_mgr::time_get(const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_obj_list) {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  // send would refuse a second clock request as a duplicate, so the callback joins the waiting
  // ones here. In ERROR the queue can still hold the old request with no attempt running; the call
  // then goes on to send, which refuses it.
  if (client->is_exist(ns_network::packet_enum::TIME_GET_REQ) && !client->is_error()) {
    pending_.push_back({in_callback_ok, in_obj_list});
    return false;
  }
  const bool sent = client->send(
      ns_network::packet_enum::TIME_GET_REQ, nullptr,
      [](const std::vector<std::string>* in_items) { instance().onTimeGetAns(in_items); }, true, false, true);
  if (!sent) return false;
  // Stored only once send has accepted the request, so a refused call leaves no callback behind.
  pending_.push_back({in_callback_ok, in_obj_list});
  ns_network::session::instance().send_basic_info();
  game_mgr::instance().set_use_server_time_offset(false);
  return true;
}

void game_connect_mgr::onTimeGetAns(const std::vector<std::string>* in_items) {
  // Comes before the checks, so an unusable answer also counts as received.
  ns_network::session::instance().receive_basic_info();
  const std::int64_t t = in_items ? util_mgr::instance().convert_to_long(*in_items, 1, -1) : -1;
  // A null answer gives -1 and stops here; the callbacks stay in pending_ for the next valid time.
  if (t < 1 || !game_mgr::instance().set_server_time_sec(t)) return;
  // Taken out before the loop, because a callback may call time_get again and add to pending_
  // while the loop runs.
  std::vector<pending> waiting = std::move(pending_);
  pending_.clear();
  for (const pending& p : waiting) {
    if (p.callback) p.callback(p.params);
  }
}

bool game_connect_mgr::goods_log(int in_reward_type, int in_index, std::int64_t in_value, std::int64_t in_result,
                                 const std::string& in_detail) {
  if (in_reward_type < 0 || in_index < 0) return false;
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  fields.add_item("type", std::to_string(in_reward_type));
  fields.add_item("idx", std::to_string(in_index));
  fields.add_item("value", std::to_string(in_value));
  fields.add_item("result", std::to_string(in_result));
  // data_list refuses an empty value, so "-" keeps the field in the form.
  fields.add_item("detail", in_detail.empty() ? std::string("-") : in_detail);
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return send_log(ns_network::packet_enum::GOODS_LOG_REQ, fields);
}

bool game_connect_mgr::pick_log(int in_pick_index, int in_sub_index) {
  if (in_pick_index == -1 || in_sub_index < 0) return false;
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  fields.add_item("type", std::to_string(in_pick_index));
  fields.add_item("index", std::to_string(in_sub_index));
  fields.add_item("db_idx", db_idx_or_zero());
  return send_log(ns_network::packet_enum::PICK_LOG_REQ, fields);
}

bool game_connect_mgr::debug_log(const std::string& in_str) {
  if (in_str.empty()) return false;
  auto* client = lib_network::http_connect_best_direct::instance();
  if (!client) return false;
  const std::string& uid = game_info_mgr::instance().uid();
  lib_network::data_list fields;
  // This log also goes out without a uid; the word "empty" keeps the field, which add_item would
  // otherwise refuse.
  fields.add_item("uid", uid.empty() ? std::string("empty") : uid);
  fields.add_item("str", in_str);
  fields.add_item("db_idx", db_idx_or_zero());
  return client->send_with_url(ns_network::packet_enum::DEBUG_LOG_REQ,
                               ns_network::util_ip::fixed_url(ns_network::packet_enum::DEBUG_LOG_REQ), &fields,
                               nullptr, false);
}
