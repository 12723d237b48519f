/*
 * Matches a signed-in platform id with an account and finishes the sign-in. onUidGetAns compares
 * the server's uid with the device's own: it adopts the server's, keeps a matching one, marks a
 * guest account for linking, or hands a conflict to the nickname check. The mark lives in the
 * session until onLoginAns reads it and calls platform_add. The link's answer then either
 * completes the login or, outside the login scene, tells the player.
 */
#include "src/services/net/util_platform.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/game/platform_enum.h"
#include "src/services/net/session.h"

namespace ns_network {

bool util_platform::platform_login_succ() {
  game_info_mgr& info = game_info_mgr::instance();
  // The new id is committed before the event, so a listener that reads platform_id() gets the
  // signed-in one.
  info.set_platform_id(info.platform_id_new());
  return session::instance().dispatch_platform_login_succ();
}

bool util_platform::uid_get(const std::string& in_platform_id) {
  if (in_platform_id.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("type", "1");
  fields.add_item("platform_id", in_platform_id);
  return client->send(
      packet_enum::UID_GET_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().platform_helper().onUidGetAns(in_items); },
      false, false, false);
}

void util_platform::onUidGetAns(const std::vector<std::string>* in_items) {
  // A null answer, a one-item answer and "-1" all end as an empty server_uid, so the branches
  // below need a single test for "this platform id has no account".
  std::string server_uid = in_items && in_items->size() > 1 ? (*in_items)[1] : std::string();
  if (server_uid == "-1") server_uid.clear();
  session& s = session::instance();
  game_info_mgr& info = game_info_mgr::instance();
  const std::string local = info.uid();
  // With no account on the device, the server's uid is adopted if there is one. If neither side
  // has one, the uid stays empty and the sign-in still goes on.
  if (local.empty()) {
    if (!server_uid.empty()) info.set_uid(server_uid);
    platform_login_succ();
    return;
  }
  if (server_uid.empty()) {
    // The device's account is linked to the platform id after the login.
    s.set_is_new_user_from_guest(true);
    platform_login_succ();
    return;
  }
  if (local == server_uid) {
    platform_login_succ();
    return;
  }
  // Both sides have an account and they differ, for example "12" here and "34" on the server. The
  // local uid is not overwritten and platform_login_succ is not called, so the platform id is not
  // committed on this path.
  s.nickname_get(server_uid);
}

bool util_platform::platform_add(int in_platform_type, const std::string& in_platform_id) {
  const std::string& uid = game_info_mgr::instance().uid();
  // Callers depend on the false result: onLoginAns and onRegisterAns take it to mean that no
  // answer will arrive and raise login success themselves.
  if (in_platform_id.empty() || in_platform_type < 0 || uid.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  using type = ns_platform::platform_enum::type;
  const int sent_type =
      in_platform_type == static_cast<int>(type::ONE_STORE) ? static_cast<int>(type::PLAY_STORE) : in_platform_type;
  lib_network::data_list fields;
  fields.add_item("type", std::to_string(sent_type));
  fields.add_item("platform_id", in_platform_id);
  fields.add_item("uid", uid);
  return client->send(
      packet_enum::PLATFORM_ADD_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().platform_helper().onPlatformAddAns(in_items); },
      false, false, false);
}

void util_platform::onPlatformAddAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  if (!in_items || util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) {
    s.disconnect("onPlatformAddAns");
    return;
  }
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::LOGIN) {
    // During the login, onLoginAns and onRegisterAns return without raising success once the link
    // request is sent. It has to be raised here, or the login would keep waiting. Result 1 is
    // enough on this path; item 2 is checked only outside the login scene.
    s.dispatch_login_succ();
    return;
  }
  if (in_items->size() < 3 || (*in_items)[2].empty()) {
    s.disconnect("onPlatformAddAns. id");
    return;
  }
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("CONNECTED"));
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::OPTION, true);
}

}  // namespace ns_network
