// tw_test::enum_table_faults: what keeps an enum's {value, name} table from naming every value
// from the first to END (not included) exactly once: each missing value, each value on more than
// one row, each row outside the range, each row without a name and each name on more than one
// row, one line apiece. Empty for a whole table.
//
//   EXPECT_EQ(tw_test::enum_table_faults(save_data_enum::TYPE_NAMES, type::GAME, type::END),
//             std::vector<std::string>{});
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "src/framework/core/enum_table.h"

namespace tw_test {

template <class E, std::size_t N>
std::vector<std::string> enum_table_faults(const enum_table<E, N>& in_table, E in_first, E in_end) {
  const auto number = [](E in_value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(in_value));
  };
  std::vector<std::string> out;
  std::map<std::int64_t, int> values;
  std::map<std::string_view, int> names;
  for (const auto& r : in_table.rows()) {
    const std::int64_t v = number(r.value);
    if (v < number(in_first) || v >= number(in_end)) {
      out.push_back("value " + std::to_string(v) + " is outside " + std::to_string(number(in_first)) + ".." +
                    std::to_string(number(in_end) - 1));
    }
    ++values[v];
    if (r.name.empty()) out.push_back("value " + std::to_string(v) + " has no name");
    ++names[r.name];
  }
  for (std::int64_t v = number(in_first); v < number(in_end); ++v) {
    const auto it = values.find(v);
    if (it == values.end()) {
      out.push_back("value " + std::to_string(v) + " has no row");
    } else if (it->second > 1) {
      out.push_back("value " + std::to_string(v) + " is on " + std::to_string(it->second) + " rows");
    }
  }
  for (const auto& [name, count] : names) {
    if (!name.empty() && count > 1) out.push_back("name " + std::string(name) + " is on " + std::to_string(count) + " rows");
  }
  return out;
}

}  // namespace tw_test
