/*
 * Sends the two time requests through the main HTTP client and passes a successful answer on to
 * the reward rules. Both requests carry the same player fields. Only the time query has an answer
 * handler: it parses the items, checks the result code and calls do_process with the seconds.
 */
#include "src/features/offline_reward/offline_mode_connect_mgr.h"

#include "src/features/offline_reward/offline_mode_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_offline_mode {

namespace {

lib_network::data_list player_fields() {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return fields;
}

}  // namespace

// Reads the result from item 1 and the seconds from item 2; item 0 is not looked at. With "1" and
// "7200" there, the answer is result 1 and 7200 seconds. A null list keeps both defaults of -1.
time_get_answer time_get_answer::parse(const std::vector<std::string>* in_items) {
  time_get_answer out;
  if (!in_items) return out;
  const util_mgr& u = util_mgr::instance();
  out.result = u.convert_to_int(*in_items, 1, -1);
  out.sec = u.convert_to_long(*in_items, 2, -1);
  return out;
}

offline_mode_connect_mgr& offline_mode_connect_mgr::instance() {
  static offline_mode_connect_mgr mgr;
  return mgr;
}

bool offline_mode_connect_mgr::time_get() {
  if (!ns_quest::quest_info_mgr::instance().did_complete(ns_quest::quest_enum::index::STAGE_CLEAR_1_1)) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  const lib_network::data_list fields = player_fields();
  return client->send(
      ns_network::packet_enum::OFFLINE_TIME_GET_REQ, &fields,
      [](const std::vector<std::string>* in_items) { instance().onTimeGetAns(in_items); }, true, false, false);
}

void offline_mode_connect_mgr::onTimeGetAns(const std::vector<std::string>* in_items) {
  const time_get_answer answer = time_get_answer::parse(in_items);
  // A missing answer has result -1 and stops here. Result 1 with unreadable seconds gets through
  // as -1, which do_process refuses as below MIN_SEC.
  if (answer.result != 1) return;
  offline_mode_mgr::instance().do_process(answer.sec);
}

bool offline_mode_connect_mgr::time_set() {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  const lib_network::data_list fields = player_fields();
  return client->send(ns_network::packet_enum::OFFLINE_TIME_SET_REQ, &fields, nullptr, true, false, false);
}

}  // namespace ns_offline_mode
