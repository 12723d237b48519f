// ns_network::util_service_terms: the service-terms version this account agreed to
// ("service_terms_get_req") and the agreement ("service_terms_set_req"). Owned by the session.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_service_terms {
 public:
  static constexpr const char* TAG = "ns_network.util_service_terms";

  // Without a uid the service terms popup opens at once (its result); else the request.
  bool version_get();
  // False, nothing sent, without a uid. The answer is not read.
  bool version_set();
  // Fewer than 3 items: ignored. An agreed version older than the current one opens the popup;
  // else event_service_terms_succ.
  void onGetAns(const std::vector<std::string>* in_items);
};

}  // namespace ns_network
