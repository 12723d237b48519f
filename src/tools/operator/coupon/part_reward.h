// ns_op_tool::coupon::part_reward: the coupon reward page. A reload asks for the types, then for
// every stored reward (the direct client answers in that order), and shows the rewards of the type
// chosen in the drop-down. A row's confirmed update adds a new reward or changes a stored one; its
// confirmed removal deletes it; each answer, whatever it says, reloads the page. An amount below 1
// or not a number is refused with a log line, and a row that was sent stays locked until that
// reload, so that two quick confirmations send once.
#pragma once

#include <string>
#include <vector>

#include "src/tools/operator/op_page.h"
#include "src/tools/operator/op_records.h"

namespace ns_op_tool::coupon {

class part_reward : public op_page {
 public:
  static constexpr const char* TAG = "ns_op_tool.coupon.reward.part_reward";

  struct item {
    coupon_reward_info info;
    std::string input_reward_index;
    std::string input_reward_value;
    std::string txt_reward;  // the rewarded thing's name
    int reward_type_position = -1;
    bool locked = false;

    void set_info(const coupon_reward_info& in_info);
    void on_reward_type_select(int in_position);
    void on_reward_index_edit(const std::string& in_text);
    void on_update_click();
    void on_remove_click();
    // The drop-down's reward type; -1 when nothing valid is selected.
    int select_reward_type() const;
  };

  // The reward types the drop-down offers (those with a display text), in order.
  static const std::vector<int>& reward_type_list();

  part_reward();
  ~part_reward() override;

  bool refresh() override { return send_get_all(); }
  bool send_get_all();
  void on_list_coupon_type_select(int in_position);
  bool add_item();
  bool send_add(const coupon_reward_info& in_info);
  bool send_update(const coupon_reward_info& in_info);
  bool send_delete(int in_no);
  // The chosen type's no; -1 out of range.
  int get_coupon_type(int in_position) const;

  std::vector<item>& items() { return items_; }
  const std::vector<coupon_type_info>& coupon_type_info_list() const { return types_; }
  const std::vector<coupon_reward_info>& coupon_reward_info_list() const { return rewards_; }
  int select_list_type_index() const { return select_list_type_index_; }

 private:
  void reset_all();
  void show_rows_of_chosen_type();
  void on_type_get_ans(const std::vector<std::string>* in_items);
  void on_reward_get_ans(const std::vector<std::string>* in_items);
  void on_send_update(const coupon_reward_info& in_info);
  void on_send_delete(int in_no);
  void lock(const coupon_reward_info& in_info);
  bool is_locked(const coupon_reward_info& in_info) const;
  bool refuse(const char* in_line) const;

  std::vector<coupon_type_info> types_;
  std::vector<coupon_reward_info> rewards_;
  std::vector<item> items_;
  int select_list_type_index_ = 0;
};

}  // namespace ns_op_tool::coupon
