/*
 * Turns the text items of a chat answer into messages and rank tags and hands them to their
 * stores. util_network cuts the answer into rows, and the helpers here split and check each one. A
 * bad row is skipped by itself, so the rest of the answer still counts.
 */
#include "src/features/chat/util_packet_retrieve.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/framework/core/util_network.h"

namespace ns_chat {

namespace {

// Accepts a whole decimal int and nothing else: "12a", " 12", "+12", an empty text and a value too
// large for int all give nullopt.
std::optional<int> to_int(std::string_view in_text) {
  int value = 0;
  const char* first = in_text.data();
  const char* last = first + in_text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (in_text.empty() || ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

// Keeps empty parts, so "a,,b" gives three and an empty text gives one. The views point into
// in_text, whose characters must outlive them.
std::vector<std::string_view> split(std::string_view in_text, char in_sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = in_text.find(in_sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(in_text.substr(start));
      return parts;
    }
    parts.push_back(in_text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

chat_info_ptr util_packet_retrieve::parse_msg_row(const std::string& in_row) {
  if (in_row.empty()) return nullptr;
  const std::vector<std::string_view> p = split(in_row, ',');
  // Checked before any part is indexed. "u1,n1,hi,5,,2,1700,42" has eight parts and is kept with
  // armor_index -1; a further comma inside the text makes nine and drops the row.
  if (static_cast<int>(p.size()) != MSG_PARTS) return nullptr;
  if (p[0].empty() || p[1].empty() || p[2].empty()) return nullptr;
  const std::optional<int> time = to_int(p[6]);
  const std::optional<int> id = to_int(p[7]);
  if (!time || !id || *time < 0 || *id < 0) return nullptr;
  return std::make_shared<const chat_info>(std::string(p[0]), std::string(p[1]), std::string(p[2]),
                                           to_int(p[3]).value_or(-1), to_int(p[4]).value_or(-1),
                                           to_int(p[5]).value_or(-1), *time, *id);
}

std::vector<chat_info_ptr> util_packet_retrieve::get_msg_retrieve(const std::vector<std::string>& in_items,
                                                                  int& io_index, chat_enum::type in_type,
                                                                  chat_enum::add_type in_add_type) const {
  std::vector<chat_info_ptr> accepted;
  auto rows = util_network::instance().retrive_packet(&in_items, 1, io_index);
  if (!rows) return accepted;
  chat_info_mgr& store = chat_info_mgr::instance();
  const bool stored = in_type == chat_enum::type::NORMAL && in_add_type != chat_enum::add_type::BRIEF;
  for (const auto& row : *rows) {
    chat_info_ptr info = parse_msg_row(row.empty() ? std::string() : row[0]);
    if (!info) continue;
    if (stored && store.is_exist_item(in_type, *info)) continue;
    accepted.push_back(std::move(info));
  }
  // Stored in one call after the loop, and not at all when nothing was accepted.
  if (stored && !accepted.empty()) store.add_item(in_type, accepted, in_add_type, true);
  return accepted;
}

bool util_packet_retrieve::get_ranking_retrieve(const std::vector<std::string>& in_items, int& io_index) const {
  auto rows = util_network::instance().retrive_packet(&in_items, RANK_ROW, io_index);
  if (!rows) return false;
  chat_ranking_info_mgr& tags = chat_ranking_info_mgr::instance();
  bool any = false;
  for (const auto& row : *rows) {
    if (row.size() != RANK_ROW || row[0].empty()) continue;
    const std::optional<int> lv = to_int(row[1]);
    const std::optional<int> rank = to_int(row[2]);
    if (!lv || !rank || *lv < 1 || *rank < 1) continue;
    // add_item() stands left of || so that it runs for every valid row; the other way round, the
    // first kept row would stop the later ones from being added.
    any = tags.add_item(std::make_shared<chat_ranking_info>(row[0], *lv, *rank)) || any;
  }
  return any;
}

}  // namespace ns_chat
