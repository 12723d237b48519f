/*
 * Runs one round of booked deductions as a chain of answers: the get answer leads to the deduction
 * and an upload, the upload's success to the clean. Offered rows are filtered, reduced by those
 * the journal knows as taken, journaled, and only then taken from the wallet and saved. The upload
 * counters of save_data_connect_mgr tie the clean to an upload sent after the deductions. When a
 * step fails the clean is not sent, so the booking can be offered again at a later get.
 */
#include "src/model/player/reward_connect_mgr.h"

#include <charconv>
#include <optional>

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_enum.h"
#include "src/model/player/reward_sub_reserve_journal.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_reward {

namespace {

using journal = reward_sub_reserve_journal;
using row = journal::row;
using goods_type = ns_goods::goods_enum::goods_type;

// The whole text must be one number that fits T: "12" gives 12, while "", "12x" and, for a 32-bit
// int, "99999999999" give in_default.
template <class T>
T number_or(const std::string& in_text, T in_default) {
  T v{};
  const char* end = in_text.data() + in_text.size();
  auto [ptr, ec] = std::from_chars(in_text.data(), end, v);
  return ec == std::errc() && ptr == end && !in_text.empty() ? v : in_default;
}

lib_network::data_list account_fields() {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return fields;
}

// The range check comes before take_from_wallet casts goods_type to the enum. The -1 that stands
// for an unreadable field fails here in whichever of the three fields it occurs.
bool is_applicable(const row& in_row) {
  return in_row.reward_type == static_cast<int>(reward_enum::type::GOODS) && in_row.goods_type >= 0 &&
         in_row.goods_type <= ns_goods::goods_mgr::GOODS_INDEX_MAX && in_row.amount > 0;
}

// One row from the wallet: the big-number goods on their big side, the counters on theirs.
bool take_from_wallet(const row& in_row) {
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  const auto type = static_cast<goods_type>(in_row.goods_type);
  if (ns_goods::goods_mgr::is_infinity_goods(type)) {
    const lib_infinity_number::infinity_number amount(in_row.amount);
    return wallet.sub_goods(type, &amount, true, false, reward_connect_mgr::REASON);
  }
  return wallet.sub_goods(type, in_row.amount, true, false, reward_connect_mgr::REASON);
}

// Removes from io_rows one row equal to each of in_taken.
void drop_taken(std::vector<row>& io_rows, const std::vector<row>& in_taken) {
  // Equal rows are counted, not treated as one: with two equal bookings offered and one taken, one
  // stays. Leaving the inner loop after the erase gives this, and also avoids using the iterator
  // that the erase invalidated.
  for (const row& t : in_taken) {
    for (auto it = io_rows.begin(); it != io_rows.end(); ++it) {
      if (*it == t) {
        io_rows.erase(it);
        break;
      }
    }
  }
}

}  // namespace

reward_connect_mgr& reward_connect_mgr::instance() {
  static reward_connect_mgr mgr;
  return mgr;
}

// Goes through stop_waiting so that the handler leaves the upload event too, not just the flag.
void reward_connect_mgr::reset_for_test() {
  stop_waiting();
  upload_sent_before_ = 0;
}

bool reward_connect_mgr::reward_sub_reserve_get() {
  auto* client = lib_network::http_connect_best::instance();
  const lib_network::data_list fields = account_fields();
  const bool sent = client && client->send(
                                  GET, &fields,
                                  [](const std::vector<std::string>* in_items) {
                                    // A null answer is passed on as an empty list, so the handler
                                    // still runs and counts the basic-info answer in.
                                    instance().onRewardSubReserveGetAns(in_items ? *in_items
                                                                                 : std::vector<std::string>{});
                                  },
                                  true, false, false);
  // Only a request on its way is waited for: the login's basic-info step ends when the last one
  // is answered.
  if (sent) ns_network::session::instance().send_basic_info();
  return sent;
}

bool reward_connect_mgr::reward_sub_reserve_clean() {
  auto* client = lib_network::http_connect_best::instance();
  const lib_network::data_list fields = account_fields();
  return client && client->send(
                       CLEAN, &fields,
                       [](const std::vector<std::string>* in_items) {
                         // The journal goes only on a confirmed clean, marked by "1" in the second
                         // item; otherwise it must stay to recognise the same rows when they are
                         // offered again.
                         if (in_items && in_items->size() > 1 && (*in_items)[1] == "1") journal::remove();
                       },
                       false, false, false);
}

void reward_connect_mgr::onRewardSubReserveGetAns(const std::vector<std::string>& in_items) {
  // Stands before the early returns, so that a refused or empty answer also balances the
  // send_basic_info of the get.
  ns_network::session::instance().receive_basic_info();
  if (in_items.size() < 2 || number_or<int>(in_items[1], -1) != 1) return;
  int index = 1;
  const auto packet = util_network::instance().retrive_packet(&in_items, 3, index);
  if (!packet || packet->empty()) {
    journal::remove();  // the server holds no booking: whatever the journal kept is settled
    return;
  }
  std::vector<row> offered;
  for (const auto& fields : *packet) {
    if (fields.size() != 3) continue;
    // An unreadable field becomes -1 and is_applicable drops that row; the other rows go on.
    row r{number_or<int>(fields[0], -1), number_or<int>(fields[1], -1), number_or<std::int64_t>(fields[2], -1)};
    if (is_applicable(r)) offered.push_back(r);
  }

  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  const std::string uid = game_info_mgr::instance().uid();
  // The wallet's bytes are taken before a row is deducted; the next round compares against them to
  // learn whether this round's pending rows were taken.
  journal::entry entry{uid, {}, {}, wallet.save_to_data()};
  // A journal of another uid is ignored. For the same uid, with A applied, B pending and changed
  // wallet bytes, applied becomes A and B; if the server then offers A, B and C, only C is left to
  // take. With unchanged bytes B was not taken and stays on offer.
  if (std::optional<journal::entry> earlier = journal::read(); earlier && earlier->uid == uid) {
    entry.applied = earlier->applied;
    // The pending rows were taken when the wallet no longer holds the bytes from before them.
    if (entry.wallet_before != earlier->wallet_before)
      entry.applied.insert(entry.applied.end(), earlier->pending.begin(), earlier->pending.end());
  }
  drop_taken(offered, entry.applied);
  entry.pending = offered;

  if (!offered.empty()) {
    // The journal is written before the wallet is touched: a stop after the deduction would
    // otherwise leave no trace of it, and the rows would be taken twice. Without wallet bytes
    // there is nothing to compare later, so nothing is taken either.
    if (entry.wallet_before.empty() || !journal::write(entry)) {
      log_mgr::instance().log_error(TAG, "the deductions wait: the journal cannot be written");
      return;  // the booking stays on the server for the next login
    }
    for (const row& r : offered) {
      if (!take_from_wallet(r))
        log_mgr::instance().log(TAG, "deduction refused : goods " + std::to_string(r.goods_type) + " amount " +
                                         std::to_string(r.amount));
    }
    wallet.save(true);
  }
  // Read before the upload is requested, so that this upload counts as a later one. This part also
  // runs when no row is left to take: rows taken in an earlier round still need their upload and
  // clean.
  const std::uint64_t sent_before = ns_save_data::save_data_connect_mgr::instance().upload_sent_count();
  ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
  if (!saves || !saves->save_to_server(false, true)) return;
  wait_for_upload(sent_before);
}

void reward_connect_mgr::wait_for_upload(std::uint64_t in_sent_before) {
  // Ends an earlier wait first, so the handler is not registered twice; the clean then waits for
  // the newer upload.
  stop_waiting();
  upload_sent_before_ = in_sent_before;
  is_clean_waiting_ = true;
  game_event_mgr::instance().event_save_to_server_succ.add(this, &reward_connect_mgr::onSaveToServerSucc);
}

void reward_connect_mgr::stop_waiting() {
  if (!is_clean_waiting_) return;
  is_clean_waiting_ = false;
  game_event_mgr::instance().event_save_to_server_succ.remove(this, &reward_connect_mgr::onSaveToServerSucc);
}

void reward_connect_mgr::onSaveToServerSucc() {
  // Successes must exceed the uploads sent before the deduction was uploaded. With 4 sent before,
  // a success count of 4 may belong wholly to older uploads and is passed over; 5 must include a
  // later one.
  if (ns_save_data::save_data_connect_mgr::instance().upload_succ_count() <= upload_sent_before_) return;
  stop_waiting();
  reward_sub_reserve_clean();
}

}  // namespace ns_reward
