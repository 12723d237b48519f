/*
 * Sends the nickname requests and turns their answers into session events, popups or notices. Each
 * request method checks its input, packs the named fields and goes through send(), which ties it
 * to its answer handler. A handler first checks that the answer holds every item it reads, and
 * reports a short or null answer to the session as a server error. The nickname lookup ends in a
 * switch to the server's account, after a question when the two nicknames differ.
 */
#include "src/net/util_user_account.h"

#include "src/app/popup/popup_mgr.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/game_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/util_mgr.h"
#include "src/net/http_connect_best.h"
#include "src/net/nickname_rule.h"
#include "src/net/packet_enum.h"
#include "src/net/session.h"
#include "src/app/notice/notice_mgr.h"

namespace ns_network {

namespace {

// The callback keeps only the handler pointer and finds the account helper through the session
// when the answer arrives, so no caller's object has to outlive the request. Without a client
// nothing is sent and the result is false.
bool send(const char* in_name, lib_network::data_list& in_fields,
          void (util_user_account::*in_handler)(const std::vector<std::string>*)) {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  return client->send(
      in_name, &in_fields,
      [in_handler](const std::vector<std::string>* in_items) {
        (session::instance().user_account_helper().*in_handler)(in_items);
      },
      true, false, false);
}

}  // namespace

// A name that breaks nickname_rule is refused here without a request. The verdict comes through
// onNicknameExistAns, not through the return value.
bool util_user_account::nickname_exist(const std::string& in_nickname) {
  if (!nickname_rule::is_valid(in_nickname)) return false;
  lib_network::data_list fields;
  fields.add_item("nickname", in_nickname);
  return send(packet_enum::NICKNAME_EXIST_REQ, fields, &util_user_account::onNicknameExistAns);
}

void util_user_account::onNicknameExistAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  if (!in_items || in_items->size() < 2) {
    s.server_error("onNicknameExistAns obj_list");
    return;
  }
  // Item 1 is the verdict: 1 is dispatched as taken, 0 as not taken.
  s.dispatch_nickname_exist(util_mgr::instance().convert_to_int(*in_items, 1, -1) == 1);
}

bool util_user_account::nickname_set(const std::string& in_nickname) {
  if (!nickname_rule::is_valid(in_nickname)) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("nickname", in_nickname);
  return send(packet_enum::NICKNAME_SET_REQ, fields, &util_user_account::onNicknameSetAns);
}

void util_user_account::onNicknameSetAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  if (!in_items || in_items->size() < 3) {
    s.server_error("nickname_set_ans");
    return;
  }
  // On a refusal the nickname popup stays open, and the click reset lets its buttons work again
  // for another try.
  if (util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) {
    game_event_mgr::instance().dispatch_click_reset();
    ns_notice::notice_mgr::instance().show_error_notice("EMAIL_EXIST");
    return;
  }
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::NICKNAME_MAKE, true);
  // The name kept is the one the server sends back, not the one typed; an empty one is never
  // stored.
  const std::string& stored = (*in_items)[2];
  if (stored.empty()) {
    s.server_error("nickname_set_ans. nickname");
    return;
  }
  // Stored before the event, so a listener that asks for the nickname gets the new one.
  game_info_mgr::instance().set_nickname(stored);
  s.dispatch_nickname_set_succ();
}

bool util_user_account::nickname_get(const std::string& in_uid) {
  if (in_uid.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("uid", in_uid);
  return send(packet_enum::NICKNAME_GET_REQ, fields, &util_user_account::onNicknameGetAns);
}

// Decides whether the player must be asked before switching to the server's account. With no local
// nickname, or "Ann" on both sides, set_new_user runs at once; with "Ann" here and "Bob" on the
// server, data_get_confirm asks first.
void util_user_account::onNicknameGetAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  if (!in_items || in_items->size() < 3) {
    s.server_error("nickname_get_ans");
    return;
  }
  const std::string& server_nickname = (*in_items)[1];
  const std::string& server_uid = (*in_items)[2];
  // The uid is what the switch works with, so an empty one stops here before any popup or account
  // change.
  if (server_uid.empty()) {
    s.server_error("nickname_get_ans. uid");
    return;
  }
  const std::string& mine = game_info_mgr::instance().nickname();
  if (mine.empty() || mine == server_nickname) {
    s.set_new_user(server_uid);
    return;
  }
  data_get_confirm(mine, server_nickname, server_uid);
}

bool util_user_account::data_get_confirm(const std::string& in_client_nickname, const std::string& in_server_nickname,
                                         const std::string& in_server_uid) {
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  // The nicknames are the players' text: escaped for the rich text and filled in one pass.
  std::string text = lang_mgr::fill_placeholders(lang.get_text("SERVER_DATA_GET_CONFIRM"),
                                                 {u.escape_rich_text(in_client_nickname),
                                                  u.escape_rich_text(in_server_nickname)});
  if (game_info_mgr::instance().is_guest()) text += "\n" + u.str_color(lang.get_text("LOGOUT_WARNING"), "#FF0000");
  // The callback runs after this method has returned, so it needs its own copy; the parameter
  // refers to a string inside the answer list.
  const std::string uid = in_server_uid;
  // The first callback switches to the server's account. The other one does not go back to the
  // game: it opens a second question, whose own callback quits.
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("LOGIN"), text, [uid](const obj_list&) { session::instance().set_new_user(uid); }, nullptr,
      [](const obj_list&) {
        const lang_mgr& l = lang_mgr::instance();
        ns_popup::popup_mgr::instance().show_common_popup(l.get_text("EXIT"), l.get_text("EXIT_CONFIRM2"),
                                                          [](const obj_list&) { game_mgr::instance().quit(); },
                                                          nullptr, nullptr, nullptr, true, false);
      },
      nullptr, lang.get_text("CONFIRM"), false);
}

}  // namespace ns_network
