/*
 * Builds the table from request name to handler and answers lookups in it. with_all_handlers
 * passes one catalogue through each group's add_to, which registers that group's names through
 * add. A caller can then sort a name with kind_of and fetch its handler with find; both look at
 * the same map, so a name is modelled exactly when find returns a handler.
 */
#include "server/request_catalogue.h"

#include <algorithm>
#include <iterator>

#include "server/account_requests.h"
#include "server/ad_requests.h"
#include "server/attendance_requests.h"
#include "server/buff_requests.h"
#include "server/chat_requests.h"
#include "server/coupon_requests.h"
#include "server/event_requests.h"
#include "server/goods_period_requests.h"
#include "server/log_requests.h"
#include "server/mail_requests.h"
#include "server/mission_requests.h"
#include "server/notice_requests.h"
#include "server/offline_requests.h"
#include "server/pvp_requests.h"
#include "server/raid_requests.h"
#include "server/ranking_requests.h"
#include "server/save_requests.h"
#include "server/server_state_requests.h"
#include "server/shop_requests.h"

namespace tw_server {

namespace {

// The operator console's requests: an operator tool talks to its own server, never to this one.
constexpr std::string_view OPERATOR[] = {"op_tool_load_req",         "op_tool_uid_get_using_nickname_req",
                                         "coupon_generate_req",      "coupon_type_get_req",
                                         "coupon_type_add_req",      "coupon_type_update_req",
                                         "coupon_type_delete_req",   "coupon_reward_get_req",
                                         "coupon_reward_add_req",    "coupon_reward_update_req",
                                         "coupon_reward_delete_req", "chat_get_all_redis_req",
                                         "chat_reset_redis_req"};

// A linear search is enough for the short fixed list. The list is taken by reference so that an
// array keeps its length, which std::end needs.
bool listed(std::string_view in_name, const auto& in_list) {
  return std::find(std::begin(in_list), std::end(in_list), in_name) != std::end(in_list);
}

}  // namespace

// The order of the groups matters only if two register the same name: the later one then wins.
request_catalogue request_catalogue::with_all_handlers() {
  request_catalogue c;
  server_state_requests::add_to(c);
  account_requests::add_to(c);
  save_requests::add_to(c);
  log_requests::add_to(c);
  buff_requests::add_to(c);
  coupon_requests::add_to(c);
  mail_requests::add_to(c);
  mission_requests::add_to(c);
  ad_requests::add_to(c);
  shop_requests::add_to(c);
  goods_period_requests::add_to(c);
  attendance_requests::add_to(c);
  offline_requests::add_to(c);
  notice_requests::add_to(c);
  event_requests::add_to(c);
  chat_requests::add_to(c);
  pvp_requests::add_to(c);
  raid_requests::add_to(c);
  ranking_requests::add_to(c);
  return c;
}

void request_catalogue::add(std::string in_name, handler in_handler) {
  // A name added twice keeps the last handler, with no error.
  handlers_[std::move(in_name)] = std::move(in_handler);
}

request_catalogue::kind request_catalogue::kind_of(std::string_view in_name) const {
  // The handlers are asked first, so a name that is also in OPERATOR counts as modelled once it
  // has a handler. The map's std::less<> compares a string_view directly, without building a
  // string.
  if (handlers_.find(in_name) != handlers_.end()) return kind::modelled;
  if (listed(in_name, OPERATOR)) return kind::operator_only;
  return kind::unknown;
}

// The pointer leads into the map: it stays valid while other names are added, but must not outlive
// the catalogue.
const request_catalogue::handler* request_catalogue::find(std::string_view in_name) const {
  auto it = handlers_.find(in_name);
  return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace tw_server
