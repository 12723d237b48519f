/*
 * Carries save texts to and from the server, one request kind per pair of send method and answer
 * handler. A send raises its flag once the client has taken the request, and the handler drops an
 * answer whose flag is down. A load serves two ends: a NORMAL one hands the server's copy to
 * util_server to be taken over, and the other types look at that copy first and upload the
 * device's data only if it does not stand in the way. A reserve load applies its copy directly and
 * falls back to a NORMAL load when that fails.
 */
#include "src/services/save/save_data_connect_mgr.h"

#include <climits>
#include <exception>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_server.h"

namespace ns_save_data {

namespace {

lib_network::data_list account_fields() {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return fields;
}

bool is_login_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_login();
}

// An answer's item, empty past its end.
const std::string& item(const std::vector<std::string>& in_items, std::size_t in_index) {
  // Static because a reference is returned; a local string would be gone by the time the caller
  // reads it.
  static const std::string empty;
  return in_index < in_items.size() ? in_items[in_index] : empty;
}

// The server's login count: -1 when missing or not a 32-bit decimal.
std::int32_t login_count_of(const std::string& in_text) {
  // Eleven characters is the longest 32-bit decimal, "-2147483648", so longer text is refused
  // before parsing.
  if (in_text.empty() || in_text.size() > 11) return -1;
  try {
    std::size_t used = 0;
    const long long v = std::stoll(in_text, &used);
    // used tells how far stoll read: "12a" stops at 2 of 3 characters and gives -1 instead of 12.
    if (used != in_text.size() || v < INT32_MIN || v > INT32_MAX) return -1;
    return static_cast<std::int32_t>(v);
  } catch (const std::exception&) {
    return -1;
  }
}

bool upload(bool in_is_auto_packet, bool in_need_log) {
  save_data_mgr* mgr = save_data_mgr::instance();
  return mgr && mgr->save_to_server(in_is_auto_packet, in_need_log);
}

}  // namespace

save_data_connect_mgr& save_data_connect_mgr::instance() {
  static save_data_connect_mgr mgr;
  return mgr;
}

bool save_data_connect_mgr::save(const std::string& in_str, bool in_is_auto_packet, bool in_need_log) {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("need_log", in_need_log ? "1" : "0");
  fields.add_item("data", in_str);
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  auto* client = lib_network::http_connect_best::instance();
  const bool sent =
      client && client->send(
                    SAVE, &fields,
                    [](const std::vector<std::string>* in_items) {
                      // A null list becomes an empty one, so item() yields "" for the result and
                      // the handler takes its failure path, still lowering the flag.
                      instance().onSaveAns(in_items ? *in_items : std::vector<std::string>{});
                    },
                    true, in_is_auto_packet, true);
  if (sent) {
    is_save_send_ = true;
    // With 4 uploads sent so far, this one makes both counters 5, and its success sets
    // upload_succ_count_ to 5. A refused send leaves them all unchanged.
    upload_awaited_ = ++upload_sent_count_;
  }
  return sent;
}

bool save_data_connect_mgr::load(save_data_enum::load_type in_load_type, bool in_is_auto_packet, bool in_need_log) {
  // The answer brings only its items, so the purpose of the load and the upload flags wait in
  // members for onLoadAns.
  load_type_ = in_load_type;
  is_auto_packet_ = in_is_auto_packet;
  need_log_ = in_need_log;
  auto* client = lib_network::http_connect_best::instance();
  const lib_network::data_list fields = account_fields();
  const bool sent = client && client->send(
                                  LOAD, &fields,
                                  [](const std::vector<std::string>* in_items) {
                                    instance().onLoadAns(in_items ? *in_items : std::vector<std::string>{});
                                  },
                                  true, in_is_auto_packet, true);
  if (sent) is_load_send_ = true;
  return sent;
}

bool save_data_connect_mgr::load_reserve() {
  auto* client = lib_network::http_connect_best::instance();
  const lib_network::data_list fields = account_fields();
  const bool sent = client && client->send(
                                  LOAD_RESERVE, &fields,
                                  [](const std::vector<std::string>* in_items) {
                                    instance().onLoadReserveAns(in_items ? *in_items : std::vector<std::string>{});
                                  },
                                  true, false, true);
  if (sent) is_load_reserve_send_ = true;
  return sent;
}

void save_data_connect_mgr::onSaveAns(const std::vector<std::string>& in_items) {
  // The first answer lowers the flag, so a repeated one neither counts nor dispatches again.
  if (!is_save_send_) return;
  is_save_send_ = false;
  if (item(in_items, 1) == "1") {
    upload_succ_count_ = upload_awaited_;
    game_event_mgr::instance().dispatch_save_to_server_succ();
    return;
  }
  // upload_succ_count_ stays as it was, so a failed upload remains behind upload_awaited_.
  ns_notice::notice_mgr::instance().show_error_notice_using_str("onSaveAns Result");
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::SAVE_ING, false);
}

bool save_data_connect_mgr::show_load_error_empty_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  return ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("LOAD"), lang.get_text("LOAD_ERROR_EMPTY"));
}

void save_data_connect_mgr::onLoadAns(const std::vector<std::string>& in_items) {
  if (!is_load_send_) return;
  is_load_send_ = false;
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::LOAD_ING, false);
  // Every type but NORMAL asks for the copy only to decide about an upload; such a load never
  // applies it here.
  const bool for_save = load_type_ != save_data_enum::load_type::NORMAL;
  const std::string& result = item(in_items, 1);
  if (result == "1") {
    const std::string text = util_server::to_save_text(item(in_items, 2));
    const std::int32_t login_count = login_count_of(item(in_items, 3));
    if (for_save) {
      // A success without a copy is no answer about the copy: nothing is uploaded over it.
      if (item(in_items, 2).empty()) {
        log_mgr::instance().log_error(TAG, "onLoadAns : no upload after a success without a copy");
        return;
      }
      // True ends the matter without an upload; false lets the device's data go up with the flags
      // given to load().
      if (util_server::check_server_recent_for_save(text, false, login_count, {})) return;
      upload(is_auto_packet_, need_log_);
      return;
    }
    // check_load runs in every scene; the event follows only when it returns false and the login
    // scene is current.
    if (!util_server::check_load(text, login_count, item(in_items, 4)) && is_login_scene())
      ns_network::session::instance().dispatch_server_save_data_load_succ();
    return;
  }
  if (for_save) {
    // Only the server's plain "no copy" lets an upload go untested: an error answer says nothing
    // about the copy it may hold.
    if (result == "0") {
      upload(is_auto_packet_, need_log_);
    } else {
      log_mgr::instance().log_error(TAG, "onLoadAns : no upload after the answer " + result);
    }
    return;
  }
  // A NORMAL load with any result but "1" ends here: login gets the same event as after a load,
  // while other scenes show the empty-load popup.
  if (is_login_scene()) {
    ns_network::session::instance().dispatch_server_save_data_load_succ();
  } else {
    show_load_error_empty_popup();
  }
}

void save_data_connect_mgr::onLoadReserveAns(const std::vector<std::string>& in_items) {
  if (!is_load_reserve_send_) return;
  is_load_reserve_send_ = false;
  if (item(in_items, 1) == "1") {
    save_data_mgr* mgr = save_data_mgr::instance();
    const std::string text = util_server::to_save_text(item(in_items, 2));
    if (mgr && mgr->load_from_server(text)) {
      // Runs only after load_from_server took the text, so the upload sends the state that now
      // includes the reserved copy.
      upload(false, true);
      ns_network::session::instance().dispatch_server_save_data_load_succ();
      return;
    }
  }
  // Reached when the result is not "1", when there is no save manager, or when the text was not
  // taken; the account's ordinary copy is then asked for, and onLoadAns finishes the flow.
  load(save_data_enum::load_type::NORMAL, false, false);
}

}  // namespace ns_save_data
