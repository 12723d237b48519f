// ns_goods_period::goods_period_connect_mgr: the period products' server request. The server owns
// the periods: "goods_period_refresh_req" {uid, db_idx} answers which products run (their day and
// length, and whether the day's rewards were just sent to the mailbox) and the seconds to its
// daily reset. The records keep the last successful answer until the next one replaces them
// whole, so a refused or lost answer never makes an owned product look unowned. Plain
// process-wide manager, main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/features/goods_period/goods_period_enum.h"

namespace ns_goods_period {

// The answer "|1|" then two period sections of rows "delivery flag|kind|day|length" and the reset
// section of one row "seconds", each section ending "end". A period section stands for the first
// of its rows of four items whose kind is not 0 (the rows after it are ignored).
struct goods_period_refresh_ans {
  struct period_row {
    // 1: the day's rewards were just sent to the mailbox.
    int delivery_flag = -1;
    goods_period_enum::type type = goods_period_enum::type::NONE;
    int current_day = -1;
    int max_day = -1;
  };

  // The sections' rows in order, at most one a section.
  std::vector<period_row> rows;
  // The seconds to the next daily reset (-1 when the item is not a number); none without a row.
  std::optional<int> reset_sec;

  // None for a missing answer or a result other than 1. Items that are not numbers read -1.
  static std::optional<goods_period_refresh_ans> parse(const std::vector<std::string>* in_items);
};

class goods_period_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_goods_period.goods_period_connect_mgr";
  static constexpr const char* GOODS_PERIOD_REFRESH = "goods_period_refresh_req";

  static goods_period_connect_mgr& instance();

  // Sends the request, unique; false without a user id, a client, or when the client refuses it
  // (the same request still queued). The records stand until the answer.
  bool refresh();
  // A refused answer goes to the session's relogin path and changes nothing. A successful one
  // replaces the records with its rows; a row flagged delivered asks for the mail count again and
  // opens its product's overview; the reset row sets the countdown, which runs while an overview
  // is open; then the refresh event.
  void onRefreshAns(const std::vector<std::string>* in_items);

 private:
  goods_period_connect_mgr() = default;
};

}  // namespace ns_goods_period
