// ns_shop::shop_connect_mgr: the shop's requests to the game server. "purchase_info_get_req"
// {uid, db_idx} answers the seconds to the daily, weekly and monthly package resets and the
// account's purchase counts, which replace the client's whole; it is sent by the login's
// basic-info step, at each opening of the shop and when a reset countdown runs out.
// "purchase_free_req" {uid, product_id, db_idx} claims a free package, once in its period; the
// answer names the product the server grants. Plain process-wide manager, main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ns_shop {

// The answer "|1|daily s|weekly s|monthly s|end|id|count|...|end", read from its split fields.
struct purchase_info_get_ans {
  int result = -1;
  // The first reset row of exactly three fields (-1 for a field that is not a number); none for
  // an empty reset block.
  std::optional<std::array<int, 3>> reset_sec;
  // The purchase rows in order, the count -1 where it is not a number.
  std::vector<std::pair<std::string, int>> purchases;

  // Result -1 for a missing answer; the blocks are read only for result 1.
  static purchase_info_get_ans parse(const std::vector<std::string>* in_items);
  // The reset block from the field after in_index up to its "end", where in_index is left;
  // nullopt without a row of three fields. Further rows are ignored.
  static std::optional<std::array<int, 3>> read_reset_time(const std::vector<std::string>& in_items, int& io_index);
  // The purchase block from the field after in_index up to its "end".
  static std::vector<std::pair<std::string, int>> read_purchase_goods(const std::vector<std::string>& in_items,
                                                                      int& io_index);
};

// The answer "|1|product_id".
struct purchase_free_ans {
  int result = -1;
  std::string product_id;

  static purchase_free_ans parse(const std::vector<std::string>* in_items);
};

class shop_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.shop_connect_mgr";

  static shop_connect_mgr& instance();

  // Asks for the purchase record; whether it was queued (false without a user id or token, and
  // when the client refuses it: one already queued, or the client in error). Only a queued
  // request counts as an awaited basic-info answer.
  bool purchase_info_get();
  // Claims a free package; refused (false, nothing sent) for a product that is not free in the
  // catalogue and while the contents are closed (their notice shows). Shows the loading veil
  // while the claim is on its way.
  bool purchase_free(const std::string& in_product_id);

  // The basic-info answer counted in; result 1: the reset times set (an empty block keeps them),
  // the counts replaced by the block's rows, the shop refreshed and, while the shop is open, the
  // countdowns started. Another result is a server error and changes nothing.
  void onPurchaseInfoGetAns(const std::vector<std::string>* in_items);
  // The veil hidden; result 1 with a free product: that product's grant. Anything else is a
  // server error and grants nothing.
  void onPurchaseFreeAns(const std::vector<std::string>* in_items);

  // The two block readers of a purchase-record answer, applied: the reset times written to the
  // countdowns, and the counts cleared and stored. False for no answer or a negative position.
  bool reset_time_retrieve(const std::vector<std::string>* in_items, int& io_index) const;
  bool purchase_goods_retrieve(const std::vector<std::string>* in_items, int& io_index) const;

 private:
  shop_connect_mgr() = default;
  // Posts {uid, product_id when given, db_idx} on the main client, unique, neither automatic nor
  // resent; false without a player or a client, and when the client refuses it.
  bool send(const char* in_name, const std::string* in_product_id,
            void (shop_connect_mgr::*in_handler)(const std::vector<std::string>*));
  static void apply_reset_time(const std::array<int, 3>& in_sec);
  static void apply_purchases(const std::vector<std::pair<std::string, int>>& in_rows);
};

}  // namespace ns_shop
