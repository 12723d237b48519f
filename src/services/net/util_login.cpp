/*
 * Sends the login request for the stored uid and turns the answer into session state. Item 1
 * selects the exit: account creation, an error, or an accepted login whose database index,
 * nickname, login count and token are copied out of the fixed item positions. A client older than
 * the recorded version stops at the UPDATE popup. Otherwise login success is raised here, or by
 * the platform-link answer when a guest account still has to be linked.
 */
#include "src/services/net/util_login.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_network {

bool util_login::login() {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  return client->send(
      packet_enum::LOGIN_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().login_helper().onLoginAns(in_items); }, true,
      false, false);
}

void util_login::onLoginAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  // Seven items are required because the code below indexes up to items[6] without checking again.
  if (!in_items || in_items->size() < 7) {
    s.server_error("onLoginAns obj_list");
    return;
  }
  const util_mgr& u = util_mgr::instance();
  const std::vector<std::string>& items = *in_items;
  const int result = u.convert_to_int(items, 1, -1);
  if (result == 0) {
    s.dispatch_account_make();
    return;
  }
  if (result != 1) {
    s.server_error("onLoginAns. db error");
    return;
  }
  const int db_index = u.convert_to_int(items, 2, -1);
  if (db_index < 0) {
    s.server_error("onLoginAns db idx");
    return;
  }
  s.set_db_index(db_index);
  game_info_mgr& info = game_info_mgr::instance();
  // The server writes "-1" for an account without a nickname. It is stored as empty because
  // onNicknameGetAns treats an empty local nickname as nothing to confirm.
  info.set_nickname(items[3] == "-1" ? std::string() : items[3]);
  info.set_login_count_from_server(u.convert_to_int(items, 4, -1));
  using state = logic::enums::VERSION_STATE;
  switch (util_network::instance().check_version(items[5], conf::CLIENT_VERSION())) {
    case state::CLIENT_NEW:
      // The record is a player request: it carries this answer's token.
      s.set_access_token(items[6]);
      version_set(conf::CLIENT_VERSION());
      break;
    case state::NEED_MAJOR_UPDATE:
    case state::NEED_MINOR_UPDATE:
      // This exit leaves before the token is stored and before login success is raised, so the
      // login goes no further behind the popup.
      s.set_error();
      ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::UPDATE, items[5]);
      return;
    default:
      break;
  }
  s.set_access_token(items[6]);
  if (s.is_new_user_from_guest()) {
    // Cleared before the link request so that one guest sign-in causes one link attempt. When
    // platform_add returns true, onPlatformAddAns raises login success; when it returns false no
    // answer will come, so control falls through and raises it here.
    s.set_is_new_user_from_guest(false);
    if (s.platform_add(static_cast<int>(ns_platform::platform_enum::type::PLAY_STORE), info.platform_id())) return;
  }
  s.dispatch_login_succ();
}

bool util_login::version_set(const std::string& in_version) {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("version", in_version);
  return client->send(packet_enum::VERSION_SET_REQ, &fields, nullptr, true, false, false);
}

}  // namespace ns_network
