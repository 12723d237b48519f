// ns_network::util_user_account: the nickname requests ("nickname_exist_req", "nickname_set_req",
// "nickname_get_req") and the choice between the device's account and the platform's. Owned by
// the session. A nickname is checked on the device before it is sent (nickname_rule). Also the
// paid nickname change ("nickname_change_req", whose price is taken only once the server took the
// name) and the connect codes ("connect_code_make_req", "connect_code_input_req") that move an
// account to another device.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_user_account {
 public:
  static constexpr const char* TAG = "ns_network.util_user_account";

  // Each false, nothing sent, for an empty text or one the nickname rule refuses.
  bool nickname_exist(const std::string& in_nickname);
  bool nickname_set(const std::string& in_nickname);
  bool nickname_change(const std::string& in_nickname);
  bool nickname_get(const std::string& in_uid);
  // Star stones; the wallet takes them when the server took the name (the hub's
  // nickname_change_succ).
  static constexpr int NICKNAME_CHANGE_PRICE = 500;
  // Shows the loading spinner while the request is out.
  bool connect_code_make();
  // False, nothing sent, for an empty code; the code travels as typed.
  bool connect_code_input(const std::string& in_code);
  // The account-choice question: keep the device's account or take the server's.
  bool data_get_confirm(const std::string& in_client_nickname, const std::string& in_server_nickname,
                        const std::string& in_server_uid);

  void onNicknameExistAns(const std::vector<std::string>* in_items);
  void onNicknameSetAns(const std::vector<std::string>* in_items);
  void onNicknameGetAns(const std::vector<std::string>* in_items);
  void onNicknameChangeAns(const std::vector<std::string>* in_items);
  void onConnectCodeMakeAns(const std::vector<std::string>* in_items);
  void onConnectCodeInputAns(const std::vector<std::string>* in_items);
};

}  // namespace ns_network
