/*
 * Registers the current uid together with the client version and server type, then fills the
 * session from the answer. The items are result, database index, login count and token, in that
 * order, which differs from the login answer. Session values are stored first, and the platform
 * link or the success event comes last, as in onLoginAns.
 */
#include "src/services/net/util_register.h"

#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_network {

bool util_register::register_account() {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("version", conf::CLIENT_VERSION());
  fields.add_item("server_type", std::to_string(static_cast<int>(game_mgr::instance().server_type())));
  return client->send(
      packet_enum::REGISTER_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().register_helper().onRegisterAns(in_items); },
      true, false, false);
}

void util_register::onRegisterAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  // Too short to read: reading it would leave the login waiting for an event that never comes.
  if (!in_items || in_items->size() < 5) {
    s.server_error("onRegisterAns obj_list");
    return;
  }
  const util_mgr& u = util_mgr::instance();
  if (u.convert_to_int(*in_items, 1, -1) != 1) {
    s.disconnect("onRegisterAns");
    return;
  }
  const int db_index = u.convert_to_int(*in_items, 2, -1);
  // Unreadable text falls back to -1, so it ends here too, before anything from the answer is
  // stored.
  if (db_index < 0) {
    s.disconnect("onResisterAns. db idx");
    return;
  }
  s.set_db_index(db_index);
  s.set_access_token((*in_items)[4]);
  game_info_mgr& info = game_info_mgr::instance();
  // Kept as the reference value for onExceptionInfoGetAns, which reports another device's login
  // when the server's count no longer equals it.
  info.set_login_count_from_server(u.convert_to_int(*in_items, 3, -1));
  // Once the link request is accepted, its answer raises login success. Without a platform id, or
  // when the request is refused, the line below does it, so the event is raised on one path only.
  if (!info.platform_id().empty() &&
      s.platform_add(static_cast<int>(ns_platform::platform_enum::type::PLAY_STORE), info.platform_id())) {
    return;
  }
  s.dispatch_login_succ();
}

}  // namespace ns_network
