// ns_op_tool::chat::part_chat: the chat viewer: every message of the public channel in Korean as
// "[name] message" lines, and clearing that channel, which asks the operator first. The first
// visit, the refresh button and a successful clearing load it; visiting the tab again keeps it.
#pragma once

#include <string>
#include <vector>

#include "src/tools/operator/op_page.h"

namespace ns_op_tool::chat {

class part_chat : public op_page {
 public:
  static constexpr const char* TAG = "ns_op_tool.chat.part_chat";
  // The public channel (NORMAL) in Korean (KR).
  static constexpr int CHANNEL = 0;
  static constexpr int LANG = 0;

  bool refresh() override;
  void on_refresh_click() { do_refresh(); }
  // Asks before the channel is cleared on the server.
  void on_reset_click();
  bool do_refresh();
  bool send_refresh(int in_type, int in_lang);
  bool send_reset(int in_type, int in_lang);

  // The lines of the answer's message rows, in answer order.
  static std::string lines_of(const std::vector<util_network::row>& in_rows);

  std::string input_chat;

 private:
  void on_get_all_ans(const std::vector<std::string>* in_items);
  void on_reset_ans(const std::vector<std::string>* in_items);
};

}  // namespace ns_op_tool::chat
