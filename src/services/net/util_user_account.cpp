/*
 * Handles nicknames, connect codes and the switch to another account. Requests share the local
 * send helper, which routes each answer back to a member function through the session. Nickname
 * handlers store the name the server returns, not the one typed. Connect-code requests show the
 * loading state, and their handlers must hide it again. When the device and the server hold
 * different accounts, onNicknameGetAns either switches directly or asks the player through
 * data_get_confirm.
 */
#include "src/services/net/util_user_account.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/nickname_rule.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/platform_mgr.h"
#include "src/services/net/session.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_network {

namespace {

// The handler is a member pointer captured by value, and the helper object is looked up only when
// the answer arrives. The request therefore keeps no pointer to a util_user_account. False means
// that no answer will come.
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

// The error text of a refused connect code; "" (the generic error text) for a result it does not
// name.
std::string code_error_text(int in_result) {
  const lang_mgr& lang = lang_mgr::instance();
  switch (in_result) {
    case -93:
      return lang.get_text("CODE_ERROR_NOT_EXIST");
    case -94:
      return lang.get_text("CODE_ERROR_TIME");
    case -96:
      return lang.get_text("CODE_ERROR_CONNECTED");
    case -97:
      return lang_mgr::fill_placeholder(lang.get_text("CODE_ERROR_PLATFORM"), 0,
                                        ns_platform::platform_mgr::instance().str_current_platform_login_name());
    default:
      return std::string();
  }
}

}  // namespace

bool util_user_account::nickname_exist(const std::string& in_nickname) {
  // The rule is checked before anything is sent. False can thus mean an invalid name as well as a
  // refused request.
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
  // Results other than 1, unreadable ones included, are passed on as false. Only an answer that is
  // too short counts as an error.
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
  if (util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) {
    // A refused name is an ordinary result, not a session error. The popup stays open, and the
    // click reset goes out so that the player can try another name.
    game_event_mgr::instance().dispatch_click_reset();
    ns_notice::notice_mgr::instance().show_error_notice("EMAIL_EXIST");
    return;
  }
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::NICKNAME_MAKE, true);
  const std::string& stored = (*in_items)[2];
  if (stored.empty()) {
    s.server_error("nickname_set_ans. nickname");
    return;
  }
  game_info_mgr::instance().set_nickname(stored);
  s.dispatch_nickname_set_succ();
}

bool util_user_account::nickname_get(const std::string& in_uid) {
  if (in_uid.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("uid", in_uid);
  return send(packet_enum::NICKNAME_GET_REQ, fields, &util_user_account::onNicknameGetAns);
}

// Compares the nickname of the server's account with the local one. An empty local nickname or an
// equal one switches to the server's uid without asking. With "Ann" here and "Bob" on the server,
// the player has to confirm first, because the switch replaces the account in use.
void util_user_account::onNicknameGetAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  if (!in_items || in_items->size() < 3) {
    s.server_error("nickname_get_ans");
    return;
  }
  const std::string& server_nickname = (*in_items)[1];
  const std::string& server_uid = (*in_items)[2];
  // Checked before the names are compared, since both paths below pass this uid on as the account
  // to switch to.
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

// Unlike nickname_set, this request also carries the database index, so it needs a login or
// registration to have stored one.
bool util_user_account::nickname_change(const std::string& in_nickname) {
  if (!nickname_rule::is_valid(in_nickname)) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("nickname", in_nickname);
  fields.add_item("db_idx", session::instance().str_db_index());
  return send(packet_enum::NICKNAME_CHANGE_REQ, fields, &util_user_account::onNicknameChangeAns);
}

void util_user_account::onNicknameChangeAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  const util_mgr& u = util_mgr::instance();
  // A missing answer is handled like a refusal here, with a notice and a click reset instead of a
  // server error.
  if (!in_items || u.convert_to_int(*in_items, 1, -1) != 1) {
    game_event_mgr::instance().dispatch_click_reset();
    ns_notice::notice_mgr::instance().show_error_notice("EMAIL_EXIST");
    return;
  }
  const std::string stored = in_items->size() > 2 ? (*in_items)[2] : std::string();
  if (stored.empty()) {
    s.server_error("nickname_change_ans. nickname");
    return;
  }
  game_info_mgr::instance().set_nickname(stored);
  // The price is the client's: the wallet takes it now that the server took the name.
  game_event_mgr::instance().dispatch_nickname_change_succ();
  // The save follows the success event, so that changes its listeners make during the event can be
  // part of what is saved. Without a save manager this step is skipped and the rest still runs.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("NICKNAME_CHANGE_SUCC"));
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(ns_popup::popup_enum::index::NICKNAME_CHANGE, true);
  popups.hide(ns_popup::popup_enum::index::ACCOUNT_MANAGE, true);
  popups.hide(ns_popup::popup_enum::index::OPTION, true);
}

bool util_user_account::connect_code_make() {
  session& s = session::instance();
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  // Loading is shown before sending and has to be hidden exactly once: by the answer handler when
  // send returns true, or below when it returns false and no handler will run.
  s.show_loading();
  if (send(packet_enum::CONNECT_CODE_MAKE_REQ, fields, &util_user_account::onConnectCodeMakeAns)) return true;
  s.hide_loading();
  return false;
}

void util_user_account::onConnectCodeMakeAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  // Hidden before the result is looked at, so that each exit below leaves the loading state
  // closed.
  s.hide_loading();
  const int result = in_items ? util_mgr::instance().convert_to_int(*in_items, 1, -1) : -1;
  const std::string code = in_items && in_items->size() > 2 ? (*in_items)[2] : std::string();
  // Result 1 with an empty code does not count as success. It falls through to the error notice,
  // and since 1 is not a named result, the generic text is shown.
  if (result == 1 && !code.empty()) {
    ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::CONNECT_CODE,
                                         util_mgr::instance().make_obj_list(code));
    return;
  }
  // A code refused for this account names why; anything else is the generic error text.
  const bool named = result == -96 || result == -97;
  // Only -96 and -97 are named for this request. A -93 gives the generic text here, although
  // code_error_text knows it, whereas onConnectCodeInputAns passes its result on unfiltered.
  ns_notice::notice_mgr::instance().show_error_notice_using_str(named ? code_error_text(result) : std::string());
  game_event_mgr::instance().dispatch_click_reset();
}

bool util_user_account::connect_code_input(const std::string& in_code) {
  if (in_code.empty()) return false;
  session& s = session::instance();
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("code", in_code);
  fields.add_item("type", "1");
  s.show_loading();
  if (send(packet_enum::CONNECT_CODE_INPUT_REQ, fields, &util_user_account::onConnectCodeInputAns)) return true;
  // Reached only when nothing was sent, so onConnectCodeInputAns will not run to hide the loading
  // state.
  s.hide_loading();
  return false;
}

void util_user_account::onConnectCodeInputAns(const std::vector<std::string>* in_items) {
  session::instance().hide_loading();
  // A null answer becomes -1, which code_error_text does not name, so the player gets the generic
  // error text.
  const int result = in_items ? util_mgr::instance().convert_to_int(*in_items, 1, -1) : -1;
  if (result == 1) {
    ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::CONNECT_CODE_INPUT, true);
    // The device takes the code's account: its own state goes and the login starts afresh.
    game_mgr::instance().relogin(true);
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice_using_str(code_error_text(result));
  game_event_mgr::instance().dispatch_click_reset();
}

// Asks whether to replace the device's account with the server's. Confirming calls set_new_user
// with the server uid. The other callback leaves the account alone and opens a second popup, whose
// callback quits the game, so declining does not continue the login with the local account.
bool util_user_account::data_get_confirm(const std::string& in_client_nickname, const std::string& in_server_nickname,
                                         const std::string& in_server_uid) {
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  // The nicknames are the players' text: escaped for the rich text and filled in one pass.
  std::string text = lang_mgr::fill_placeholders(lang.get_text("SERVER_DATA_GET_CONFIRM"),
                                                 {u.escape_rich_text(in_client_nickname),
                                                  u.escape_rich_text(in_server_nickname)});
  // Appended after the nicknames are escaped and filled in, so the warning's own colour markup is
  // not escaped with them. Only guests get this line.
  if (game_info_mgr::instance().is_guest()) text += "\n" + u.str_color(lang.get_text("LOGOUT_WARNING"), "#FF0000");
  // Copied because the callback runs after this function has returned, when the answer's strings
  // behind the reference may be gone.
  const std::string uid = in_server_uid;
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("LOGIN"), text, [uid](const obj_list&) { session::instance().set_new_user(uid); }, nullptr,
      [](const obj_list&) {
        // Looked up again because this callback captures nothing; a captured reference to the
        // outer local would tie it to a call that has ended.
        const lang_mgr& l = lang_mgr::instance();
        ns_popup::popup_mgr::instance().show_common_popup(l.get_text("EXIT"), l.get_text("EXIT_CONFIRM2"),
                                                          [](const obj_list&) { game_mgr::instance().quit(); },
                                                          nullptr, nullptr, nullptr, true, false);
      },
      nullptr, lang.get_text("CONFIRM"), false);
}

}  // namespace ns_network
