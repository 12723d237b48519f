// The requests a packet client holds (queued, or in flight), as the tests read them: name, URL
// and form fields in order. Without a transport nothing leaves the queue, so fixtures that
// install none read every request sent.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_abstract.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"

struct held_request {
  std::string name;
  std::string url;
  std::vector<std::pair<std::string, std::string>> form;
};

inline std::vector<held_request> held_requests(const lib_network::http_connect_best_abstract* in_client) {
  std::vector<held_request> out;
  if (!in_client) return out;
  for (const auto& p : in_client->items()) {
    out.push_back({p->packet_name(), p->url(), p->fields() ? p->fields()->items() : decltype(held_request::form){}});
  }
  return out;
}

// The value of a field of a held request; "" when absent.
inline std::string held_field(const held_request& in_request, const std::string& in_key) {
  for (const auto& [k, v] : in_request.form) {
    if (k == in_key) return v;
  }
  return std::string();
}

// The server-state answer that passes: maintenance row type 0, not banned, and the login count
// the login stored.
inline std::vector<std::string> passing_server_state_answer() {
  return {"", "1", "0", "", "end", "0", "end", std::to_string(game_info_mgr::instance().login_count_from_server()), "end"};
}

// Answers the server-state check on its way as the server does when all is well; false when no
// check was waiting.
inline bool pass_server_check() {
  ns_network::util_server& server = ns_network::session::instance().server_helper();
  if (!server.is_exception_check_send()) return false;
  const std::vector<std::string> answer = passing_server_state_answer();
  server.onExceptionInfoGetAns(&answer);
  return true;
}

// The main and direct packet clients on an object of their own, with no transport, so that every
// request a test makes stays held for it to read; one main address, and the session signed in as
// a player (uid 1234567890123456, database 0, a token). Null when the address list refuses.
inline engine::game_object* hold_player_requests() {
  lib_network::http_connect_best_abstract::set_transport(nullptr);
  engine::game_object* net = engine::game_object::create("net");
  net->add_component<lib_network::http_connect_best>();
  net->add_component<lib_network::http_connect_best_direct>();
  auto& ips = lib_network::ip_info_mgr::instance();
  ips.reset();
  ips.add_main_ip("http://127.0.0.1:9");
  if (!ips.refresh()) return nullptr;
  game_info_mgr::instance().set_uid("1234567890123456");
  ns_network::session::instance().set_db_index(0);
  ns_network::session::instance().set_access_token(std::string(64, 'a'));
  return net;
}
