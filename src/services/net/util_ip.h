// ns_network::util_ip: the address-list request. "ip_get_req" ("ip_us_get_req" for the US
// server) goes through the direct client to the fixed base address; its answer rebuilds the
// address list (main, sub, the further address, the ranking address) and raises the session's
// event_ip_get_succ, or ends in the session's disconnect. Stateless; owned by the session.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_ip {
 public:
  static constexpr const char* TAG = "ns_network.util_ip";

  bool ip_get();
  void onServerIpGet(const std::vector<std::string>* in_items);

  // The URL of a request to the fixed base address: base, "/", name, ".php" (made by
  // concatenation, whatever the base holds).
  static std::string fixed_url(const std::string& in_packet_name);
};

}  // namespace ns_network
