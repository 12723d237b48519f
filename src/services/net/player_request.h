// send_player_request: the common form of a player's request to the game server, the fields
// {uid, db_idx} on the main packet client, sent once at a time (unique), not as an automatic
// packet and never resent. False, nothing sent, without a user id, without a client, or when the
// client refuses it (the same request still queued).
#pragma once

#include <string>
#include <utility>

#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"

namespace ns_network {

inline bool send_player_request(const std::string& in_name,
                                lib_network::http_connect_best_abstract::callback in_callback) {
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  fields.add_item("db_idx", session::instance().str_db_index());
  return client->send(in_name, &fields, std::move(in_callback), true, false, false);
}

}  // namespace ns_network
