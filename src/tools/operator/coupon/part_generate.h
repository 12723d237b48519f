// ns_op_tool::coupon::part_generate: the code generation page. The operator picks a coupon type,
// types how many codes are wanted (N) and confirms; the page then asks SEND_GENERATE_REPEAT_MAX
// times, one request after the other's answer, for ceil(N / 100) codes of that type, and gathers
// the codes one a line.
#pragma once

#include <string>
#include <vector>

#include "src/tools/operator/op_page.h"
#include "src/tools/operator/op_records.h"

namespace ns_op_tool::coupon {

class part_generate : public op_page {
 public:
  static constexpr const char* TAG = "ns_op_tool.coupon.part_generate";
  static constexpr int SEND_GENERATE_REPEAT_MAX = 100;
  static constexpr int MAX_COUNT = 10000;

  bool refresh() override { return send_get(); }
  void on_reset_click();
  // Asks, then starts a series.
  void on_generate_click();
  void on_generate();
  bool send_generate(int in_type, int in_count);
  bool send_get();

  // The no of the type at the drop-down's selection; -1 for none.
  int select_type() const;
  // The batch of one request for N codes wanted; -1 when the text is not a number.
  static int batch_of(const std::string& in_count_text);

  std::string input_count;
  std::string input_coupon;
  int type_position = -1;

  const std::vector<coupon_type_info>& coupon_type_info_list() const { return types_; }
  int send_generate_type() const { return send_generate_type_; }
  int send_generate_count() const { return send_generate_count_; }
  int send_generate_repeat_current() const { return send_generate_repeat_current_; }

 private:
  void on_get_ans(const std::vector<std::string>* in_items);
  void on_generate_ans(const std::vector<std::string>* in_items);

  std::vector<coupon_type_info> types_;
  int send_generate_type_ = -1;
  int send_generate_count_ = 0;
  int send_generate_repeat_current_ = 0;
};

}  // namespace ns_op_tool::coupon
