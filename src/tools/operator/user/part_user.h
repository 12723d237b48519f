// ns_op_tool::user::part_user: the USER tab. A nickname gives the player's user id and database
// index, then the player's save, which is loaded into the console's stores; the read-only
// sub-pages show it, each rebuilt from the stores when its tab is clicked.
#pragma once

#include <string>
#include <vector>

#include "src/tools/operator/op_page.h"
#include "src/tools/operator/op_tabs.h"

namespace ns_op_tool::user {

// A read-only page: its lines, rebuilt from the stores on every refresh.
class part_lines : public op_page {
 public:
  using build_fn = std::vector<std::string> (*)();
  explicit part_lines(build_fn in_build) : build_(in_build) {}
  bool refresh() override {
    lines = build_();
    return true;
  }
  std::vector<std::string> lines;

 private:
  build_fn build_;
};

class part_user : public op_page {
 public:
  static constexpr const char* TAG = "ns_op_tool.user.part_user";
  enum class type : int { BASIC = 0, GOODS, STAGE, WEAPON, ACC, ARMOR, SOLDIER, TROPHY, COLLECTION, END };

  part_user();
  bool refresh() override;
  void on_load_click() { send_uid_get(input_nickname); }
  void on_load_using_uid_click() { send_save_data_get(input_uid, 0); }
  bool send_uid_get(const std::string& in_nickname);
  bool send_save_data_get(const std::string& in_uid, int in_db_idx);
  bool on_click_tab(type in_type) { return tabs_.select(static_cast<int>(in_type)); }

  // The sub-page's lines (after its last refresh).
  const std::vector<std::string>& lines(type in_type) const;
  op_tabs& tabs() { return tabs_; }

  std::string input_nickname;
  std::string input_uid;
  // The last error shown to the operator ("" for none).
  std::string error_notice;

  // The sub-pages' texts, from the stores as they are now.
  static std::vector<std::string> basic_lines();
  static std::vector<std::string> goods_lines();
  static std::vector<std::string> stage_lines();

 private:
  void on_uid_get_ans(const std::vector<std::string>* in_items);
  void on_save_data_get_ans(const std::vector<std::string>* in_items);

  std::vector<part_lines> pages_;
  op_tabs tabs_;
};

}  // namespace ns_op_tool::user
