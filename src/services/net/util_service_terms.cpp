/*
 * Decides whether the player must see the service terms before the login continues. With a uid,
 * the server's answer gives two versions to compare; without one, the popup opens directly.
 * Success is raised only when the agreed version is not behind the current one.
 */
#include "src/services/net/util_service_terms.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_network {

namespace {

bool show_popup() { return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::SERVICE_TERMS, nullptr); }

}  // namespace

bool util_service_terms::version_get() {
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return show_popup();
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  return client->send(
      packet_enum::SERVICE_TERMS_GET_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().service_terms_helper().onGetAns(in_items); },
      true, false, false);
}

void util_service_terms::onGetAns(const std::vector<std::string>* in_items) {
  if (!in_items || in_items->size() < 3) return;
  const util_mgr& u = util_mgr::instance();
  // Item 1 is the current version and item 2 the agreed one. Current 3 with agreed 2 opens the
  // popup, while 3 and 3 go on. An unreadable agreed version counts as -1, so it also opens the
  // popup when the current one is 3.
  if (u.convert_to_int(*in_items, 2, -1) < u.convert_to_int(*in_items, 1, -1)) {
    show_popup();
    return;
  }
  session::instance().dispatch_service_terms_succ();
}

bool util_service_terms::version_set() {
  const std::string& uid = game_info_mgr::instance().uid();
  // The agreement is recorded per uid, so unlike version_get there is no popup to fall back on
  // here.
  if (uid.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  return client->send(packet_enum::SERVICE_TERMS_SET_REQ, &fields, nullptr, true, false, false);
}

}  // namespace ns_network
