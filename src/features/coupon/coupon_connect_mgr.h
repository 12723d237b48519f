// ns_coupon::coupon_connect_mgr: the coupon entry's one request, "coupon_use_req", and its answer.
// The server decides and puts the coupon's rewards into the mailbox; on success the unread mail
// count is asked again and the player is offered the mailbox, on any refusal a red notice names
// why (the coupon popup stays open with the code in it). Plain process-wide manager, main thread
// only; it keeps nothing between requests.
#pragma once

#include <string>
#include <vector>

#include "src/framework/core/enum_table.h"
#include "src/framework/core/enums.h"

namespace ns_coupon {

// The answer of "coupon_use_req": its result code (-1 when missing or not a number).
struct coupon_use_answer {
  enum class result : int {
    NONE = -1,
    SUCC = 1,
    NOT_EXIST = 2,
    NOT_EXIST_TYPE = 3,
    DATE_OVER = 4,
    ALREADY_USED = 5,
    ALREADY_USED_TYPE = 6,
  };
  result code = result::NONE;

  static coupon_use_answer parse(const std::vector<std::string>* in_items);
  // The language key of the notice of a refusal ("ERROR_NONE" for an unexpected answer); "" for
  // SUCC.
  static const char* error_key(result in_code);
};

inline constexpr enum_table coupon_use_result_names({
    TW_ENUM_ROW(coupon_use_answer::result, NONE),
    TW_ENUM_ROW(coupon_use_answer::result, SUCC),
    TW_ENUM_ROW(coupon_use_answer::result, NOT_EXIST),
    TW_ENUM_ROW(coupon_use_answer::result, NOT_EXIST_TYPE),
    TW_ENUM_ROW(coupon_use_answer::result, DATE_OVER),
    TW_ENUM_ROW(coupon_use_answer::result, ALREADY_USED),
    TW_ENUM_ROW(coupon_use_answer::result, ALREADY_USED_TYPE),
});

class coupon_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_coupon.coupon_connect_mgr";
  static constexpr const char* COUPON_USE = "coupon_use_req";

  static coupon_connect_mgr& instance();

  // Sends the code exactly as typed; false for an empty code or when the main client refuses it
  // (its error state, or a use already queued). The loading indicator shows while it is out.
  bool coupon_use(const std::string& in_code);
  void onCouponUseAns(const std::vector<std::string>* in_items);
  // The success popup's confirm: the coupon and options popups go and the mailbox opens.
  void onMessageBoxMove(const obj_list& in_obj_list);

 private:
  coupon_connect_mgr() = default;
};

}  // namespace ns_coupon
