// ns_network::util_service_terms: the service-terms version requests.
// least form: "service_terms_get_req" and "service_terms_set_req" come with the service terms
// popup and are refused (false, nothing sent) until then.
#pragma once

namespace ns_network {

class util_service_terms {
 public:
  static constexpr const char* TAG = "ns_network.util_service_terms";

  bool version_get() { return false; }
  bool version_set() { return false; }
};

}  // namespace ns_network
