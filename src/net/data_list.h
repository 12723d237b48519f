// lib_network::data_list: the form fields of one server request, in the order they were added.
// A plain value; the packet clients copy it when they queue a request.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lib_network {

class data_list {
 public:
  using item = std::pair<std::string, std::string>;

  // Appends a field; an empty key or value is refused (false).
  bool add_item(std::string in_key, std::string in_value) {
    if (in_key.empty() || in_value.empty()) return false;
    items_.emplace_back(std::move(in_key), std::move(in_value));
    return true;
  }

  // The value of the first field of that key; null when there is none.
  const std::string* find(const std::string& in_key) const {
    for (const item& i : items_) {
      if (i.first == in_key) return &i.second;
    }
    return nullptr;
  }

  const std::vector<item>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<item> items_;
};

}  // namespace lib_network
