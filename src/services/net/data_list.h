// lib_network::data_list: the form fields of one server request, names in the order they were
// first added. An empty name or value is refused, so an empty field is never sent; adding a name
// again replaces its value in its place. A plain value; the packet clients copy it when they
// queue a request.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/framework/core/data_struct.h"

namespace lib_network {

class data_list {
 public:
  // False, nothing stored, for an empty name or value.
  bool add_item(const std::string& in_key, const std::string& in_str) {
    if (in_key.empty() || in_str.empty()) return false;
    return items_.add(in_key, in_str);
  }
  // The value; "" when absent.
  std::string get_item(const std::string& in_key) const { return items_.get_item(in_key); }
  const std::string* find(const std::string& in_key) const { return items_.find(in_key); }
  const std::vector<std::string>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }

  // The fields in order, as the transport posts them.
  std::vector<std::pair<std::string, std::string>> items() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(items_.index_list().size());
    for (const std::string& key : items_.index_list()) out.emplace_back(key, items_.get_item(key));
    return out;
  }

 private:
  data_struct<std::string, std::string> items_;
};

}  // namespace lib_network
