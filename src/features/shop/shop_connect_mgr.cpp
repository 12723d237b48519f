/*
 * Sends the shop's two server requests and applies their answers. Both requests pass through send,
 * which hands the answer's split fields to a handler; the handler parses them into a plain struct
 * first and changes state only for result 1. A purchase record flows into the countdowns and the
 * purchase counts, a free claim into shop_mgr's grant. The block readers share a position that
 * each moves forward, so they must run in the order of the answer's blocks.
 */
#include "src/features/shop/shop_connect_mgr.h"

#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"

namespace ns_shop {

namespace {

using items = std::vector<std::string>;

// Tested before a request is built, so none goes out with an empty uid.
bool has_player() {
  return !game_info_mgr::instance().uid().empty() && !ns_network::session::instance().token().empty();
}

}  // namespace

std::optional<std::array<int, 3>> purchase_info_get_ans::read_reset_time(const items& in_items, int& io_index) {
  const auto rows = util_network::instance().retrive_packet(&in_items, 3, io_index);
  if (!rows || rows->empty()) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  const auto& first = rows->front();
  // A field that is not a number becomes -1 and does not void the row, so the other two times
  // still count.
  return std::array<int, 3>{u.convert_to_int(first[0], -1), u.convert_to_int(first[1], -1),
                            u.convert_to_int(first[2], -1)};
}

std::vector<std::pair<std::string, int>> purchase_info_get_ans::read_purchase_goods(const items& in_items,
                                                                                    int& io_index) {
  std::vector<std::pair<std::string, int>> out;
  const auto rows = util_network::instance().retrive_packet(&in_items, 2, io_index);
  // Without rows the result is an empty list, which apply_purchases turns into a cleared record.
  if (!rows) return out;
  const util_mgr& u = util_mgr::instance();
  for (const auto& row : *rows) out.emplace_back(row[0], u.convert_to_int(row[1], -1));
  return out;
}

purchase_info_get_ans purchase_info_get_ans::parse(const items* in_items) {
  purchase_info_get_ans out;
  if (!in_items) return out;
  out.result = util_mgr::instance().convert_to_int(*in_items, 1, -1);
  if (out.result != 1) return out;
  // Position 1 is the result field, and each reader starts one field after the position it gets.
  // For "|1|3600|7200|9000|end|star1|2|end" the reset block leaves it at 5, the first "end", and
  // the purchase block then starts at "star1" and leaves it at 8.
  int index = 1;
  out.reset_sec = read_reset_time(*in_items, index);
  out.purchases = read_purchase_goods(*in_items, index);
  return out;
}

purchase_free_ans purchase_free_ans::parse(const items* in_items) {
  purchase_free_ans out;
  if (!in_items) return out;
  out.result = util_mgr::instance().convert_to_int(*in_items, 1, -1);
  // An answer without a third field leaves the id empty, which the handler's is_free check
  // refuses.
  if (in_items->size() > 2) out.product_id = (*in_items)[2];
  return out;
}

shop_connect_mgr& shop_connect_mgr::instance() {
  static shop_connect_mgr mgr;
  return mgr;
}

bool shop_connect_mgr::send(const char* in_name, const std::string* in_product_id,
                            void (shop_connect_mgr::*in_handler)(const items*)) {
  if (!has_player()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  // Left out entirely when no product is given, as for the purchase record.
  if (in_product_id) fields.add_item("product_id", *in_product_id);
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  // The callback holds only the member pointer and finds the manager through instance(), so it
  // needs nothing local to this call when the answer comes.
  return client->send(
      in_name, &fields, [in_handler](const items* in_items) { (instance().*in_handler)(in_items); }, true, false,
      false);
}

bool shop_connect_mgr::purchase_info_get() {
  const bool sent =
      send(ns_network::packet_enum::PURCHASE_INFO_GET_REQ, nullptr, &shop_connect_mgr::onPurchaseInfoGetAns);
  // Only a request on its way is awaited: a refused one would hold the login's basic-info step
  // open for an answer that never comes.
  if (sent) ns_network::session::instance().send_basic_info();
  return sent;
}

void shop_connect_mgr::onPurchaseInfoGetAns(const items* in_items) {
  ns_network::session& session = ns_network::session::instance();
  // Counted before the result is looked at, so a failed answer also ends the wait that
  // purchase_info_get began.
  session.receive_basic_info();
  const purchase_info_get_ans ans = purchase_info_get_ans::parse(in_items);
  if (ans.result != 1) {
    session.server_error("onPurchaseInfoGetAns");
    return;
  }
  if (ans.reset_sec) apply_reset_time(*ans.reset_sec);
  apply_purchases(ans.purchases);
  // Refreshed only after the times and counts are stored, so whatever redraws reads the new
  // values.
  shop_mgr::instance().dispatch_refresh();
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SHOP_MANAGE)) {
    shop_reset_time_mgr::instance().check_start_timer();
  }
}

bool shop_connect_mgr::purchase_free(const std::string& in_product_id) {
  // Tested before the quest check, so a product that is not free is refused without the
  // closed-contents notice.
  if (!iap::iap_data_mgr::instance().is_free(in_product_id)) return false;
  if (!ns_quest::quest_mgr::instance().check_complete_to_contents_open(true)) return false;
  const bool sent =
      send(ns_network::packet_enum::PURCHASE_FREE_REQ, &in_product_id, &shop_connect_mgr::onPurchaseFreeAns);
  // Only a claim on its way has an answer to lift the veil (and a refused one, a second while
  // one is queued, leaves the first one's veil up).
  if (sent) ns_network::session::instance().show_loading();
  return sent;
}

void shop_connect_mgr::onPurchaseFreeAns(const items* in_items) {
  ns_network::session& session = ns_network::session::instance();
  // Hidden before any early return; otherwise an error answer would leave the veil over the
  // screen.
  session.hide_loading();
  const purchase_free_ans ans = purchase_free_ans::parse(in_items);
  if (ans.result != 1) {
    session.server_error("onPurchaseFreeAns");
    return;
  }
  // The id to grant comes from the answer, not from the request, so it is checked against the
  // catalogue again here.
  if (!iap::iap_data_mgr::instance().is_free(ans.product_id)) {
    session.server_error("onPurchaseFreeAns. not free id : " + ans.product_id);
    return;
  }
  shop_mgr::instance().buy_complete(ans.product_id);
}

bool shop_connect_mgr::reset_time_retrieve(const items* in_items, int& io_index) const {
  if (!in_items || io_index < 0) return false;
  // An empty block keeps the present countdowns and still returns true; the result tells only that
  // the arguments were usable.
  if (const auto sec = purchase_info_get_ans::read_reset_time(*in_items, io_index)) apply_reset_time(*sec);
  return true;
}

bool shop_connect_mgr::purchase_goods_retrieve(const items* in_items, int& io_index) const {
  if (!in_items || io_index < 0) return false;
  apply_purchases(purchase_info_get_ans::read_purchase_goods(*in_items, io_index));
  return true;
}

// The array order is fixed as daily, weekly, monthly, matching the fields of the answer: {3600,
// 7200, -1} sets the monthly countdown to -1.
void shop_connect_mgr::apply_reset_time(const std::array<int, 3>& in_sec) {
  shop_reset_time_mgr& countdowns = shop_reset_time_mgr::instance();
  countdowns.set_remain_sec_daily(static_cast<float>(in_sec[0]));
  countdowns.set_remain_sec_weekly(static_cast<float>(in_sec[1]));
  countdowns.set_remain_sec_monthly(static_cast<float>(in_sec[2]));
}

void shop_connect_mgr::apply_purchases(const std::vector<std::pair<std::string, int>>& in_rows) {
  iap::iap_info_mgr& counts = iap::iap_info_mgr::instance();
  // Cleared first, so a product absent from the rows reads 0 afterwards, including one counted
  // locally since the last answer. If an id comes twice, the later accepted row replaces the
  // earlier one.
  counts.reset();
  // A row for a product the catalogue lacks, or with a negative or unreadable count, is skipped.
  for (const auto& [product_id, count] : in_rows) counts.add_item(product_id, count);
}

}  // namespace ns_shop
