// ns_network::util_login: "login_req" and its answer, which sets the account's database index,
// nickname, login count and access token, compares the client version the server recorded for
// the account with this one ("version_set_req" for a newer client, popup UPDATE for an older
// one) and raises the session's event_login_succ, or event_account_make when the server has no
// account for the uid. Owned by the session.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_login {
 public:
  static constexpr const char* TAG = "ns_network.util_login";

  bool login();
  void onLoginAns(const std::vector<std::string>* in_items);
  // Records this client's version for the account (no answer read).
  bool version_set(const std::string& in_version);
};

}  // namespace ns_network
