// util_network: reads lists of rows out of a server answer's items, joins values into request
// fields, and compares version texts. No state; shared instance, main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/framework/core/enums.h"

class util_network {
 public:
  static constexpr const char* TAG = "util_network";
  using row = std::vector<std::string>;
  // The fields of a form post, name and value, in order.
  using form_sections = std::vector<std::pair<std::string, std::string>>;

  static util_network& instance();

  // The rows of in_chunk_size items that follow in_index, up to the item "end". On return
  // in_index names the "end" item, or the last item read when the answer ends without one (a
  // row cut short by the end of the items is dropped). Null for no list, a chunk size below 1
  // or a negative index.
  std::optional<std::vector<row>> retrive_packet(const std::vector<std::string>* in_obj_list, int in_chunk_size,
                                                 int& in_index) const;
  // The values that are 0 or more, each followed by the pattern, with the last character cut.
  std::string convert_list_to_str(const std::vector<int>* in_list, std::string_view in_pattern) const;
  // The same with the non-empty strings.
  std::string convert_list_to_str(const std::vector<std::string>* in_list, std::string_view in_pattern) const;
  logic::enums::VERSION_STATE check_version(std::string_view in_server_version,
                                            std::string_view in_client_version) const;
  bool add_item(form_sections* in_list, std::string_view in_key, std::string_view in_data) const;

 private:
  util_network() = default;
};
