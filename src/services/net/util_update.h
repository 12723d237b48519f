// ns_network::util_update: the client-version check. "version_play_store_req" goes through the
// direct client to the fixed base address; its answer (the newest published version) sets the
// version state: the same or a newer client goes on (event_version_get_succ), a minor update
// goes on and is offered later, a major update stops the login with popup UPDATE_MAJOR, an
// unreadable version is a server error. Stateless; owned by the session.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_update {
 public:
  static constexpr const char* TAG = "ns_network.util_update";

  bool version_get();
  void onVersionGet(const std::vector<std::string>* in_items);
};

}  // namespace ns_network
