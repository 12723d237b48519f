// The pieces every page of the operator console shares: the page's base (its first refresh, each
// later one as its tab is selected again), reading an answer's result and its rows, and the
// integer parse the pages use for typed numbers.
#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/framework/core/util_network.h"

namespace ns_op_tool {

class op_page {
 public:
  virtual ~op_page() = default;
  // Runs each time the page's tab is selected.
  virtual bool refresh() = 0;
  bool is_first_refresh = true;

 protected:
  // An answer handler that does nothing once the page is gone (a request may outlive it).
  template <class F>
  auto guarded(F in_fn) {
    return [alive = std::weak_ptr<int>(life_), in_fn](const std::vector<std::string>* in_items) {
      if (!alive.expired()) in_fn(in_items);
    };
  }

 protected:
  // Expires with the page: for work that runs later (an operator's confirmation).
  std::weak_ptr<int> life() const { return life_; }

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// The answer's result code (position 1); -1 without one or when it is not a number.
inline int answer_result(const std::vector<std::string>* in_items) {
  if (!in_items || in_items->size() < 2) return -1;
  int v = -1;
  const std::string& s = (*in_items)[1];
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : -1;
}

// The rows of in_size fields from position 2 up to "end"; empty without any.
inline std::vector<util_network::row> answer_rows(const std::vector<std::string>* in_items, int in_size) {
  int index = 1;
  auto rows = util_network::instance().retrive_packet(in_items, in_size, index);
  return rows ? std::move(*rows) : std::vector<util_network::row>{};
}

// A whole decimal integer; -1 for an empty text, anything else or one out of range.
inline int parse_int(std::string_view in_text) {
  int v = -1;
  if (in_text.empty()) return -1;
  const auto r = std::from_chars(in_text.data(), in_text.data() + in_text.size(), v);
  return r.ec == std::errc() && r.ptr == in_text.data() + in_text.size() ? v : -1;
}

}  // namespace ns_op_tool
