/*
 * Creates uids, registers accounts and resets them, with answers coming back through callbacks
 * that look the helper up in the session. A register answer either stores the uid and raises the
 * success event or goes to try_again(), which counts the failure and, while tries remain, calls
 * account_register(false) from a timer.
 */
#include "src/services/net/util_account.h"

#include "engine/platform/secure_random.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_network {

std::string util_account::make_uid(bool in_is_offline) const {
  std::string uid = in_is_offline ? UID_OFFLINE_TAG : "";
  unsigned char bytes[64];
  // Starting at the full size makes the first pass of the loop fill the buffer.
  std::size_t used = sizeof bytes;
  // The tag counts in the length: an offline uid ends at 17 characters, an online one at 16.
  while (static_cast<int>(uid.size()) < UID_DIGITS + (in_is_offline ? 1 : 0)) {
    if (used == sizeof bytes) {
      // A partly built uid is dropped; the empty result makes account_register() return false
      // before sending.
      if (!engine::secure_random::fill(bytes, sizeof bytes)) return std::string();
      used = 0;
    }
    const unsigned char b = bytes[used++];
    // For example 249 gives 9, while 250 to 255 would favour 0 to 5.
    if (b >= 250) continue;  // 250 values keep the ten digits equally likely
    uid += static_cast<char>('0' + b % 10);
  }
  return uid;
}

bool util_account::account_register(bool in_need_reset_try_count) {
  std::string candidate;
  if (in_need_reset_try_count) {
    try_count_ = 0;
    candidate = game_info_mgr::instance().uid();
  }
  if (candidate.empty() || is_offline_uid(candidate)) candidate = make_uid(false);
  if (candidate.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", candidate);
  return client->send(
      packet_enum::ACCOUNT_REGISTER_REQ, &fields,
      [](const std::vector<std::string>* in_items) { session::instance().account_helper().onRegisterAns(in_items); },
      true, false, false);
}

void util_account::onRegisterAns(const std::vector<std::string>* in_items) {
  const util_mgr& u = util_mgr::instance();
  if (in_items && u.convert_to_int(*in_items, 1, -1) == 1 && in_items->size() > 2 && !(*in_items)[2].empty()) {
    // The stored uid is the one in the answer, not the candidate, and it is set before the event
    // so that listeners run after it.
    game_info_mgr::instance().set_uid((*in_items)[2]);
    session::instance().dispatch_account_make_succ();
    return;
  }
  try_again();
}

bool util_account::reset() {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  session& s = session::instance();
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("db_idx", s.str_db_index());
  // Shown before send(); hidden below if the send is refused, otherwise by onResetAns().
  s.show_loading();
  if (client->send(
          packet_enum::ACCOUNT_RESET_REQ, &fields,
          [](const std::vector<std::string>* in_items) { session::instance().account_helper().onResetAns(in_items); },
          true, false, false)) {
    return true;
  }
  s.hide_loading();
  return false;
}

void util_account::onResetAns(const std::vector<std::string>* in_items) {
  session& s = session::instance();
  s.hide_loading();
  if (in_items && util_mgr::instance().convert_to_int(*in_items, 1, -1) == 1) {
    game_mgr::instance().relogin(true);
    return;
  }
  s.server_error("account_reset ans");
}

void util_account::try_again() {
  // The count starts at 0, so the 29th failure still schedules request 30 and the 30th
  // disconnects. No timer, or one that will not start, disconnects at once.
  ++try_count_;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (try_count_ < MAX_TRY_COUNT && t &&
      t->start(
          ns_timer::timer_enum::type::ACCOUNT_TRY_DELAY, 1,
          [](const obj_list&) { session::instance().account_helper().account_register(false); }, nullptr, true)) {
    return;
  }
  session::instance().disconnect("account register fail");
}

}  // namespace ns_network
