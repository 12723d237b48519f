/*
 * Asks for the server address list and loads the answer into ip_info_mgr. An accepted answer
 * replaces the old list and ends in the success event if refresh() agrees; a rejected one
 * disconnects with a reason naming the failed check.
 */
#include "src/services/net/util_ip.h"

#include "src/services/game/conf.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_network {

std::string util_ip::fixed_url(const std::string& in_packet_name) {
  return conf::IP_MAIN + "/" + in_packet_name + ".php";
}

bool util_ip::ip_get() {
  auto* client = lib_network::http_connect_best_direct::instance();
  if (!client) return false;
  const std::string name =
      game_mgr::instance().server_type() == game_enum::server_type::US ? packet_enum::IP_US_GET_REQ : packet_enum::IP_GET_REQ;
  return client->send_with_url(
      name, fixed_url(name), nullptr,
      [](const std::vector<std::string>* in_items) { session::instance().ip_helper().onServerIpGet(in_items); }, true);
}

void util_ip::onServerIpGet(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  if (!in_items) {
    s.disconnect("onServerIpGet. null");
    return;
  }
  if (in_items->size() < 2) {
    s.disconnect("onServerIpGet. count");
    return;
  }
  if (util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) {
    s.disconnect("onServerIpGet. result");
    return;
  }
  lib_network::ip_info_mgr& ips = lib_network::ip_info_mgr::instance();
  // Cleared only once the answer has passed the checks, so an earlier rejection leaves the old
  // addresses in place.
  ips.reset();
  const util_network& reader = util_network::instance();
  int at = 1;
  // The four calls share the position in at, so they must run in this order: main, sub, pay,
  // redis. A section that yields no value reads as no rows, not as an error.
  const auto section = [&]() { return reader.retrive_packet(in_items, 1, at).value_or(std::vector<util_network::row>{}); };
  for (const auto& row : section()) {
    if (!row[0].empty()) ips.add_main_ip(row[0]);
  }
  for (const auto& row : section()) {
    if (!row[0].empty()) ips.add_sub_ip(row[0]);
  }
  for (const auto& row : section()) {
    if (row[0].empty()) continue;
    // Only the first non-empty address counts here, unlike the main and sub lists, which take them
    // all.
    ips.set_pay_ip(row[0]);
    break;
  }
  for (const auto& row : section()) {
    if (row[0].empty()) continue;
    ips.set_redis_ip(row[0]);
    break;
  }
  // refresh() has the last word, since empty sections were let through above.
  if (ips.refresh()) {
    s.dispatch_ip_get_succ();
  } else {
    s.disconnect("ip_error");
  }
}

}  // namespace ns_network
