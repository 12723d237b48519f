/*
 * Carries one coupon code to the server and acts on the answer. coupon_use sends the request, its
 * callback hands the reply to onCouponUseAns, and coupon_use_answer::parse turns that into a
 * result code. A refusal ends in a notice; a success opens a confirm popup whose button leads to
 * onMessageBoxMove. The loading indicator raised before the send must come down on each way out,
 * whether the send is refused or answered.
 */
#include "src/features/coupon/coupon_connect_mgr.h"

#include <charconv>

#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"

namespace ns_coupon {

coupon_use_answer coupon_use_answer::parse(const std::vector<std::string>* in_items) {
  coupon_use_answer out;
  // The code is the second item, so a null or shorter answer stays NONE.
  if (!in_items || in_items->size() < 2) return out;
  const std::string& field = (*in_items)[1];
  int value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field has to be a number: "4" gives DATE_OVER, but "4x" stops before the end and
  // stays NONE, as does an empty field.
  if (ec != std::errc() || end != field.data() + field.size()) return out;
  // The range test relies on the codes running from SUCC to ALREADY_USED_TYPE without a gap; a 7
  // stays NONE. A new code at the end needs this upper bound moved as well.
  if (value >= static_cast<int>(result::SUCC) && value <= static_cast<int>(result::ALREADY_USED_TYPE)) {
    out.code = static_cast<result>(value);
  }
  return out;
}

const char* coupon_use_answer::error_key(result in_code) {
  switch (in_code) {
    case result::SUCC: return "";
    case result::NOT_EXIST:
    case result::NOT_EXIST_TYPE: return "COUPON_ERROR_NOT_EXIST_COUPON";
    case result::DATE_OVER: return "COUPON_ERROR_DATE_OVER";
    case result::ALREADY_USED: return "COUPON_ERROR_ALREADY_USED";
    case result::ALREADY_USED_TYPE: return "COUPON_ERROR_ALREADY_USED_TYPE";
    default: return "ERROR_NONE";
  }
}

coupon_connect_mgr& coupon_connect_mgr::instance() {
  static coupon_connect_mgr mgr;
  return mgr;
}

bool coupon_connect_mgr::coupon_use(const std::string& in_code) {
  if (in_code.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  ns_network::session& s = ns_network::session::instance();
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("coupon", in_code);
  fields.add_item("db_idx", s.str_db_index());
  s.show_loading();
  const bool sent = client->send(
      COUPON_USE, &fields, [](const std::vector<std::string>* in_items) { instance().onCouponUseAns(in_items); }, true,
      false, false);
  // A refused send takes the indicator down here; after an accepted one onCouponUseAns does it.
  if (!sent) s.hide_loading();
  return sent;
}

void coupon_connect_mgr::onCouponUseAns(const std::vector<std::string>* in_items) {
  ns_network::session::instance().hide_loading();
  // This comes before the answer is read, so that even a missing or malformed one frees the coupon
  // popup's buttons.
  game_event_mgr::instance().dispatch_click_reset();
  const coupon_use_answer answer = coupon_use_answer::parse(in_items);
  if (answer.code != coupon_use_answer::result::SUCC) {
    ns_notice::notice_mgr::instance().show_error_notice(coupon_use_answer::error_key(answer.code));
    return;
  }
  ns_message_box::message_box_connect_mgr::instance().count_get();
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("OPTION_COUPON"), lang.get_text("COUPON_USE_SUCC"),
      [](const obj_list& in_list) { instance().onMessageBoxMove(in_list); }, nullptr, nullptr, nullptr,
      lang.get_text("CONFIRM"), true);
}

void coupon_connect_mgr::onMessageBoxMove(const obj_list& in_obj_list) {
  (void)in_obj_list;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(ns_popup::popup_enum::index::COUPON_USE, true);
  popups.hide(ns_popup::popup_enum::index::OPTION, true);
  ns_message_box::message_box_mgr::instance().show_manage();
}

}  // namespace ns_coupon
