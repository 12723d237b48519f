// ns_network::util_account: account creation ("account_register_req") and user ids. A uid is 16
// decimal digits from the system's cryptographic random source ("t" before them for one made
// offline). A failed creation is tried again one frame later with a fresh uid, up to 30 requests
// in all, then the session disconnects with "account register fail". Also the account reset
// ("account_reset_req"). Owned by the session.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_account {
 public:
  static constexpr const char* TAG = "ns_network.util_account";
  static constexpr const char* UID_OFFLINE_TAG = "t";
  static constexpr int UID_DIGITS = 16;
  static constexpr int MAX_TRY_COUNT = 30;

  // With in_need_reset_try_count (a first attempt) the count restarts and the device's uid is
  // offered; a retry offers none. An empty or offline candidate is replaced by a new uid. False
  // when no uid could be made or the client refused.
  bool account_register(bool in_need_reset_try_count);
  void onRegisterAns(const std::vector<std::string>* in_items);
  // "account_reset_req": erases the account's progress on the server; the answer resets every
  // save kind and starts the login again. Shows the loading spinner while it is out.
  bool reset();
  void onResetAns(const std::vector<std::string>* in_items);

  // "" when the random source failed.
  std::string make_uid(bool in_is_offline) const;
  bool is_offline_uid(const std::string& in_uid) const { return !in_uid.empty() && in_uid.front() == 't'; }
  int try_count() const { return try_count_; }

 private:
  void try_again();

  int try_count_ = 0;
};

}  // namespace ns_network
