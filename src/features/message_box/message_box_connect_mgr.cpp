/*
 * Exchanges the message box with the server: the count, the list, the texts and the taking of
 * mails. Requests go out through send, which routes the answer to a member function; the answer
 * must carry result code 1, and rows_of cuts out its rows. A list answer fills
 * message_box_info_mgr and then asks for the texts still missing. A take keeps its mails in
 * pending_ until the answer, which grants their rewards and removes them from the box.
 */
#include "src/features/message_box/message_box_connect_mgr.h"

#include <algorithm>

#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_message_box {

namespace {

using items = std::vector<std::string>;

// Sends the fields under in_name and routes the answer to in_answer. The lambda captures only the
// member pointer and looks up the singleton when the answer arrives. Without a client nothing is
// sent and the result is false.
bool send(const char* in_name, const lib_network::data_list& in_fields, void (message_box_connect_mgr::*in_answer)(const items*)) {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  return client->send(
      in_name, &in_fields, [in_answer](const items* in_items) { (message_box_connect_mgr::instance().*in_answer)(in_items); },
      true, false, false);
}

lib_network::data_list player_fields() {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  return fields;
}

// The code sits at position 1. A null answer counts as -1, so callers need just the one test
// against 1.
int result_of(const items* in_items) { return in_items ? util_mgr::instance().convert_to_int(*in_items, 1, -1) : -1; }

// The rows of that size after the result code (from position 2); rows of another size are not
// among them.
std::vector<util_network::row> rows_of(const items* in_items, int in_size) {
  int index = 1;
  auto rows = util_network::instance().retrive_packet(in_items, in_size, index);
  std::vector<util_network::row> out;
  if (!rows) return out;
  for (auto& r : *rows) {
    // This check lets callers read row[0] up to row[in_size - 1] without testing the bounds
    // themselves.
    if (static_cast<int>(r.size()) == in_size) out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

message_box_connect_mgr& message_box_connect_mgr::instance() {
  static message_box_connect_mgr mgr;
  return mgr;
}

bool message_box_connect_mgr::count_get() {
  // Before the login (the opening story plays offline) there is no box to ask about.
  if (game_info_mgr::instance().uid().empty() || ns_network::session::instance().token().empty()) return false;
  lib_network::data_list fields = player_fields();
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return send(COUNT_GET, fields, &message_box_connect_mgr::onCountGetAns);
}

void message_box_connect_mgr::onCountGetAns(const items* in_items) {
  // A null or empty answer is dropped quietly here, while one with another code is reported as a
  // server error.
  if (!in_items || in_items->empty()) return;
  if (result_of(in_items) != 1) {
    ns_network::session::instance().server_error("message_box_count_get");
    return;
  }
  const util_mgr& u = util_mgr::instance();
  // With several rows the last one stands.
  for (const auto& row : rows_of(in_items, 1)) {
    message_box_info_mgr::instance().set_alarm_count(u.convert_to_int(row[0], -1));
  }
}

bool message_box_connect_mgr::message_get() {
  // Emptied before sending, so the old list is gone even when the request cannot be sent.
  message_box_info_mgr::instance().reset();
  lib_network::data_list fields = player_fields();
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return send(LIST_GET, fields, &message_box_connect_mgr::onMessageGetAns);
}

void message_box_connect_mgr::onMessageGetAns(const items* in_items) {
  message_box_info_mgr& box = message_box_info_mgr::instance();
  // Emptied again, so the answers to two requests in a row replace each other instead of adding
  // up. As this comes before the code check, a failed answer leaves the box empty.
  box.reset();
  if (result_of(in_items) != 1) {
    ns_network::session::instance().server_error("message_box_get");
    return;
  }
  const util_mgr& u = util_mgr::instance();
  const message_box_text_info_mgr& texts = message_box_text_info_mgr::instance();
  std::vector<int> missing;
  for (const auto& row : rows_of(in_items, MAIL_ROW)) {
    const int no = u.convert_to_int(row[0], -1);
    const int type = u.convert_to_int(row[1], -1);
    // A row the box refuses is skipped whole, so no text is requested for its type.
    if (!box.add_item(no, type, u.convert_to_int(row[2], -1), u.convert_to_int(row[3], -1),
                      u.convert_to_long(row, 4, -1)))
      continue;
    // Each type is asked for once: rows of types 3, 3 and 5, none with a text yet, give 3 and 5.
    if (texts.get_text(type).empty() && std::find(missing.begin(), missing.end(), type) == missing.end())
      missing.push_back(type);
  }
  // The refreshes below do not wait for these texts; their answer raises a text refresh of its
  // own.
  if (!missing.empty()) message_text_get(missing);
  message_box_mgr& mgr = message_box_mgr::instance();
  mgr.dispatch_count_refresh();
  mgr.dispatch_refresh();
}

// Asks for the texts of the given types in the current language. No types, a negative language
// type or an empty list end it with false and nothing sent. The uid is left out, as the request is
// not about a player.
bool message_box_connect_mgr::message_text_get(const std::vector<int>& in_types) {
  if (in_types.empty()) return false;
  const auto lang = game_info_mgr::instance().lang_type();
  if (static_cast<int>(lang) < 0) return false;
  const std::string list = util_network::instance().convert_list_to_str(&in_types, ",");
  if (list.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("lang_type", std::to_string(static_cast<int>(lang)));
  fields.add_item("msg_list", list);
  return send(TEXT_GET, fields, &message_box_connect_mgr::onMessageTextGetAns);
}

void message_box_connect_mgr::onMessageTextGetAns(const items* in_items) {
  if (!in_items || in_items->empty()) return;
  if (result_of(in_items) != 1) {
    ns_network::session::instance().server_error("message_box_text_get");
    return;
  }
  const util_mgr& u = util_mgr::instance();
  message_box_text_info_mgr& texts = message_box_text_info_mgr::instance();
  for (const auto& row : rows_of(in_items, TEXT_ROW)) texts.add_item(u.convert_to_int(row[0], -1), row[1]);
  message_box_mgr::instance().dispatch_text_refresh();
}

// Asks the server to mark mails as taken. Numbers not in the box and repeated ones are dropped:
// with mails 4 and 7 held, the input 4, 4, 9, 7 sends "4,7". False means that no request went out.
bool message_box_connect_mgr::take(const std::vector<int>& in_numbers) {
  const message_box_info_mgr& box = message_box_info_mgr::instance();
  // Keeps the mails themselves, not just their numbers, because message_get may empty the box
  // before the answer comes.
  pending_take snapshot;
  std::vector<int> numbers;
  for (int no : in_numbers) {
    auto mail = box.get_item(no);
    if (!mail || std::find(numbers.begin(), numbers.end(), no) != numbers.end()) continue;
    numbers.push_back(no);
    snapshot.mails.push_back(std::move(mail));
  }
  const std::string list = util_network::instance().convert_list_to_str(&numbers, ",");
  if (list.empty()) return false;
  lib_network::data_list fields = player_fields();
  fields.add_item("msg_list", list);
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  if (!send(TAKE, fields, &message_box_connect_mgr::onTakeAns)) return false;
  // Stored only after a successful send, so a refused one leaves pending_ as it was.
  pending_ = std::move(snapshot);
  ns_network::session::instance().show_loading();
  return true;
}

void message_box_connect_mgr::onTakeAns(const items* in_items) {
  ns_network::session& session = ns_network::session::instance();
  // Comes before the code check, so the loading display shown by take ends on success and failure
  // alike.
  session.hide_loading();
  if (result_of(in_items) != 1) {
    // Nothing was marked: the mails stay held and nothing is granted.
    pending_.reset();
    session.server_error("message_box_take 1");
    return;
  }
  if (!do_after_take_ans()) session.server_error("message_box_take. do_after");
}

bool message_box_connect_mgr::do_after_take_ans() {
  if (!pending_) return false;
  // Moved out and cleared before any reward is granted, so a repeated answer finds nothing pending
  // and cannot grant the same mails twice.
  const pending_take taken = std::move(*pending_);
  pending_.reset();
  if (taken.mails.empty()) return false;
  message_box_info_mgr& box = message_box_info_mgr::instance();
  ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  auto granted = std::make_shared<ns_reward::reward_data_list>();
  std::string refused;
  for (const auto& mail : taken.mails) {
    if (rewards.take_using_data(&mail->reward_data(), false, true)) {
      // Only granted rewards enter the list for the result popup; the others are gathered in
      // refused.
      granted->add_item(&mail->reward_data());
    } else {
      refused += " no=" + std::to_string(mail->no()) + " type=" + std::to_string(static_cast<int>(mail->reward_type())) +
                 " index=" + std::to_string(mail->reward_index()) + " value=" + std::to_string(mail->reward_value());
    }
    // The server has marked it taken either way.
    box.remove_item(mail->no());
  }
  // Saved once after the loop, so the save covers all the grants and removals together, before any
  // listener or popup runs.
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  ns_sound::sound_helper::instance().play_effect_levelup();
  message_box_mgr& mgr = message_box_mgr::instance();
  mgr.dispatch_count_refresh();
  mgr.dispatch_refresh();
  // The popup and the notice do not exclude each other: of three mails with one refused, the popup
  // lists two and the notice appears as well.
  if (granted->count() > 0) rewards.show_take_result_popup(granted, false);
  if (!refused.empty()) {
    ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("MESSAGE_BOX_TAKE_REFUSED"));
    game_connect_mgr::instance().debug_log("message_box_take refused:" + refused);
  }
  return true;
}

// Lists the mail numbers of the take still waiting for its answer; empty when none is.
std::vector<int> message_box_connect_mgr::pending_numbers() const {
  std::vector<int> out;
  if (pending_) {
    for (const auto& mail : pending_->mails) out.push_back(mail->no());
  }
  return out;
}

}  // namespace ns_message_box
