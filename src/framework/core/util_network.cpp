/*
 * Turns server answer items into rows, joins lists into one delimited text, collects form fields
 * and ranks two version texts. Bad input is answered by value: an empty optional, an empty string,
 * INVALID or false. Row reading is handed to answer_text, and version parts are converted through
 * util_mgr.
 */
#include "src/framework/core/util_network.h"

#include "src/framework/core/answer_text.h"
#include "src/framework/core/util_mgr.h"

util_network& util_network::instance() {
  static util_network n;
  return n;
}

std::optional<std::vector<util_network::row>> util_network::retrive_packet(const std::vector<std::string>* in_obj_list,
                                                                           int in_chunk_size, int& in_index) const {
  // A refused call leaves in_index as it was. Only the lower bound is checked here.
  if (!in_obj_list || in_chunk_size < 1 || in_index < 0) return std::nullopt;
  return answer_text::read_rows(*in_obj_list, in_chunk_size, in_index);
}

namespace {

// Cuts the last character (a whole UTF-8 sequence, not just its last byte).
void cut_last_char(std::string& s) {
  // An empty text arises when the list is empty or all its values were skipped; size() - 1 would
  // wrap around.
  if (s.empty()) return;
  // Steps back over continuation bytes to the lead byte: for the bytes C3 A9 it moves from A9 to
  // C3 and erases both.
  std::size_t end = s.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  s.erase(end);
}

}  // namespace

// With "," the list 3, -1, 7 builds "3,7," and returns "3,7". One character is cut whatever the
// pattern's length.
std::string util_network::convert_list_to_str(const std::vector<int>* in_list, std::string_view in_pattern) const {
  if (!in_list) return std::string();
  std::string out;
  for (int v : *in_list) {
    if (v < 0) continue;
    out += std::to_string(v);
    out += in_pattern;
  }
  cut_last_char(out);
  return out;
}

std::string util_network::convert_list_to_str(const std::vector<std::string>* in_list,
                                              std::string_view in_pattern) const {
  if (!in_list) return std::string();
  std::string out;
  for (const std::string& v : *in_list) {
    if (v.empty()) continue;
    out += v;
    out += in_pattern;
  }
  cut_last_char(out);
  return out;
}

// The first differing part decides, compared as numbers: server 1.10.0 against client 1.9.5 needs
// a major update, 1.2.5 against 1.2.3 a minor one.
logic::enums::VERSION_STATE util_network::check_version(std::string_view in_server_version,
                                                        std::string_view in_client_version) const {
  using state = logic::enums::VERSION_STATE;
  auto split = [](std::string_view v, int out[3]) {
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
      std::size_t dot = v.find('.', start);
      std::string_view part = v.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
      // Refuses a fourth part before it could be written past the end of out.
      if (parts == 3) return false;
      out[parts++] = util_mgr::instance().convert_to_int(part, -1);
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
    return parts == 3;
  };
  int server[3];
  int client[3];
  // The arrays start uninitialised; they are read only after both splits succeeded, which means
  // all three parts were filled.
  if (in_server_version.empty() || in_client_version.empty() || !split(in_server_version, server) ||
      !split(in_client_version, client)) {
    return state::INVALID;
  }
  for (int k = 0; k < 2; ++k) {
    if (server[k] > client[k]) return state::NEED_MAJOR_UPDATE;
    if (server[k] < client[k]) return state::CLIENT_NEW;
  }
  if (server[2] > client[2]) return state::NEED_MINOR_UPDATE;
  if (server[2] < client[2]) return state::CLIENT_NEW;
  return state::SAME;
}

// Keys are not checked for duplicates; a repeated key adds another field in call order.
bool util_network::add_item(form_sections* in_list, std::string_view in_key, std::string_view in_data) const {
  if (!in_list || in_key.empty() || in_data.empty()) return false;
  in_list->emplace_back(std::string(in_key), std::string(in_data));
  return true;
}
