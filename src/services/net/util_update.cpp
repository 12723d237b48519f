/*
 * Fetches the published version through the direct client and compares it with this build. The
 * resulting state is stored for later use and also decides the next step at once. Each outcome
 * sends a debug event, then ends in version success, the major-update popup or a server error.
 */
#include "src/services/net/util_update.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"
#include "src/services/net/util_ip.h"

namespace ns_network {

bool util_update::version_get() {
  auto* client = lib_network::http_connect_best_direct::instance();
  if (!client) return false;
  return client->send_with_url(
      packet_enum::VERSION_PLAY_STORE_REQ, util_ip::fixed_url(packet_enum::VERSION_PLAY_STORE_REQ), nullptr,
      [](const std::vector<std::string>* in_items) { session::instance().update_helper().onVersionGet(in_items); },
      true);
}

void util_update::onVersionGet(const std::vector<std::string>* in_items) {
  game_event_mgr& events = game_event_mgr::instance();
  session& s = session::instance();
  // Sends one reason to both the debug event and the session's error. It returns void, which lets
  // the guards below report and leave in a single return statement.
  const auto fail = [&](const char* in_reason) {
    events.dispatch_debug(in_reason);
    s.server_error(in_reason);
  };
  if (!in_items) return fail("version get. obj_list null");
  if (in_items->size() < 2) return fail("version get. obj_list size");
  using state = logic::enums::VERSION_STATE;
  game_info_mgr& info = game_info_mgr::instance();
  // The published version comes first and the client's second. The order matters, because the
  // result says which side is older.
  const state version = util_network::instance().check_version((*in_items)[1], conf::CLIENT_VERSION());
  // Stored before the switch because a minor update continues like a matching version; the stored
  // state is then what still tells the two apart.
  info.set_version_state(version);
  switch (version) {
    case state::SAME:
    case state::CLIENT_NEW:
      events.dispatch_debug("state_version_get VERSION_STATE ok");
      s.dispatch_version_get_succ();
      return;
    case state::NEED_MAJOR_UPDATE:
      events.dispatch_debug("state_version_get VERSION_STATE major");
      // The version success event is not raised on this path, so the login cannot continue past
      // the popup.
      s.set_error();
      ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::UPDATE_MAJOR,
                                           std::make_shared<std::vector<std::any>>());
      return;
    case state::NEED_MINOR_UPDATE:
      events.dispatch_debug("state_version_get VERSION_STATE minor");
      s.dispatch_version_get_succ();
      return;
    // An unknown state is handled like INVALID, so a value added to the enum later stops with an
    // error until it gets its own case.
    case state::INVALID:
    default:
      events.dispatch_debug("state_version_get VERSION_STATE error");
      s.server_error("version get. invalid");
      return;
  }
}

}  // namespace ns_network
