#include "src/tools/operator/chat/part_chat.h"

#include <string_view>

#include "src/services/game/conf.h"
#include "src/tools/operator/op_packet_enum.h"
#include "src/tools/operator/op_tool_mgr.h"

namespace ns_op_tool::chat {

namespace {

lib_network::data_list channel_fields(int in_type, int in_lang) {
  lib_network::data_list fields;
  fields.add_item("redis_type", conf::REDIS_TYPE);
  fields.add_item("type", std::to_string(in_type));
  fields.add_item("lang", std::to_string(in_lang));
  return fields;
}

// The row's values at ",", as views of it; more than in_max of them counts as in_max + 1.
std::size_t split_into(std::string_view in_text, std::string_view* out_values, std::size_t in_max) {
  std::size_t n = 0;
  while (true) {
    const std::size_t at = in_text.find(',');
    if (n == in_max) return n + 1;
    out_values[n++] = in_text.substr(0, at);
    if (at == std::string_view::npos) return n;
    in_text.remove_prefix(at + 1);
  }
}

}  // namespace

bool part_chat::refresh() {
  if (!is_first_refresh) return false;
  is_first_refresh = false;
  return do_refresh();
}

bool part_chat::do_refresh() {
  input_chat.clear();
  send_refresh(CHANNEL, LANG);
  return true;
}

void part_chat::on_reset_click() {
  op_tool_mgr::instance().confirm("채팅을 모두 지울까요?", [alive = life(), this] {
    if (!alive.expired()) send_reset(CHANNEL, LANG);
  });
}

bool part_chat::send_refresh(int in_type, int in_lang) {
  const lib_network::data_list fields = channel_fields(in_type, in_lang);
  return op_tool_mgr::instance().send_packet_redis(
      op_packet_enum::CHAT_GET_ALL_REDIS_REQ, &fields,
      guarded([this](const std::vector<std::string>* a) { on_get_all_ans(a); }), true);
}

bool part_chat::send_reset(int in_type, int in_lang) {
  const lib_network::data_list fields = channel_fields(in_type, in_lang);
  return op_tool_mgr::instance().send_packet_redis(
      op_packet_enum::CHAT_RESET_REDIS_REQ, &fields,
      guarded([this](const std::vector<std::string>* a) { on_reset_ans(a); }), true);
}

std::string part_chat::lines_of(const std::vector<util_network::row>& in_rows) {
  std::string out;
  for (const util_network::row& r : in_rows) {
    if (r[0].empty()) continue;
    // uid, name, msg, lv, armor_index, badge_index, time, id: a message with a "," in it does not
    // split into eight and is left out.
    std::string_view v[8];
    if (split_into(r[0], v, 8) != 8 || v[0].empty() || v[1].empty() || v[2].empty()) continue;
    // Appended in place: a channel of thousands of messages is read in one pass.
    if (!out.empty()) out += '\n';
    out += '[';
    out += v[1];
    out += "] ";
    out += v[2];
  }
  return out;
}

void part_chat::on_get_all_ans(const std::vector<std::string>* in_items) {
  if (answer_result(in_items) != 1) return;
  const std::vector<util_network::row> rows = answer_rows(in_items, 1);
  if (rows.empty()) return;
  input_chat = lines_of(rows);
}

void part_chat::on_reset_ans(const std::vector<std::string>* in_items) {
  if (answer_result(in_items) == 1) do_refresh();
}

}  // namespace ns_op_tool::chat
