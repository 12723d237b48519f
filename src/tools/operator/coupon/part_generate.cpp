/*
 * Splits a wanted number of codes into a series of equal requests and collects the answers as
 * text. on_generate fixes the type and batch size in members, so changing the inputs in mid-series
 * does not alter it; each good answer then sends the next request from on_generate_ans until the
 * counter reaches its limit. A refused request, a failed answer or one without rows ends the
 * chain.
 */
#include "src/tools/operator/coupon/part_generate.h"

#include <cmath>

#include "src/framework/core/log_mgr.h"
#include "src/tools/operator/coupon/coupon_type_rows.h"
#include "src/tools/operator/op_packet_enum.h"
#include "src/tools/operator/op_tool_mgr.h"

namespace ns_op_tool::coupon {

void part_generate::on_reset_click() {
  types_.clear();
  type_position = -1;
  input_coupon.clear();
  send_get();
}

bool part_generate::send_get() {
  return op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_TYPE_GET_REQ, nullptr,
      guarded([this](const std::vector<std::string>* a) { on_get_ans(a); }), false, true);
}

void part_generate::on_get_ans(const std::vector<std::string>* in_items) {
  if (!in_items || in_items->empty()) return;
  types_.clear();
  if (answer_result(in_items) != 1) {
    type_position = -1;
    log_mgr::instance().log(TAG, "onGetAns");
    return;
  }
  types_ = coupon_types_of(in_items);
  // A drop-down whose options are replaced selects the first one.
  type_position = types_.empty() ? -1 : 0;
}

int part_generate::select_type() const {
  if (type_position < 0 || type_position >= static_cast<int>(types_.size())) return -1;
  return types_[static_cast<std::size_t>(type_position)].no;
}

// Rounds up, so the series can yield more than asked: 250 gives ceil(2.5) = 3, and 100 requests of
// 3 make 300. Text that is not a number reads as -1 and gives ceil(-0.01), which is 0 and is
// refused by send_generate.
int part_generate::batch_of(const std::string& in_count_text) {
  const int n = parse_int(in_count_text);
  return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(SEND_GENERATE_REPEAT_MAX)));
}

void part_generate::on_generate_click() {
  // The handle is tested first because the page may be destroyed while the question is open.
  op_tool_mgr::instance().confirm("쿠폰을 생성할까요?", [alive = life(), this] {
    if (!alive.expired()) on_generate();
  });
}

void part_generate::on_generate() {
  input_coupon.clear();
  send_generate_repeat_current_ = 0;
  send_generate_type_ = select_type();
  send_generate_count_ = batch_of(input_count);
  send_generate(send_generate_type_, send_generate_count_);
}

bool part_generate::send_generate(int in_type, int in_count) {
  log_mgr& log = log_mgr::instance();
  if (in_type < 0) {
    log.log(TAG, "send_generate error. type < 0");
    return false;
  }
  if (in_count < 1) {
    log.log(TAG, "send_generate error. count < 1");
    return false;
  }
  if (in_count > MAX_COUNT) {
    log.log(TAG, "send_generate error. count > 10,000");
    return false;
  }
  lib_network::data_list fields;
  fields.add_item("type", std::to_string(in_type));
  fields.add_item("count", std::to_string(in_count));
  return op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_GENERATE_REQ, &fields,
      guarded([this](const std::vector<std::string>* a) { on_generate_ans(a); }), false, true);
}

void part_generate::on_generate_ans(const std::vector<std::string>* in_items) {
  if (!in_items || in_items->empty()) return;
  if (answer_result(in_items) != 1) {
    log_mgr::instance().log(TAG, "onGenerateAns error 1");
    return;
  }
  const std::vector<util_network::row> rows = answer_rows(in_items, 1);
  if (rows.empty()) return;
  std::string text = input_coupon;
  // The codes gathered so far have no final newline, so one is put back before the new ones: "A"
  // plus B and C becomes "A\nB\nC", with pop_back dropping the last newline.
  if (!text.empty()) text += "\n";
  for (const util_network::row& r : rows) {
    if (!r[0].empty()) text += r[0] + "\n";
  }
  if (!text.empty()) text.pop_back();
  input_coupon = text;
  ++send_generate_repeat_current_;
  // Counted from 0, so the 100th good answer brings it to 100 and ends the series.
  if (send_generate_repeat_current_ > SEND_GENERATE_REPEAT_MAX - 1) {
    send_generate_type_ = -1;
    send_generate_count_ = -1;
    send_generate_repeat_current_ = -1;
    return;
  }
  send_generate(send_generate_type_, send_generate_count_);
}

}  // namespace ns_op_tool::coupon
