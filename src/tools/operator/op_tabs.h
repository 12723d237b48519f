// ns_op_tool::op_tabs: a row of tabs over pages, each tab with its object name and label. Selecting
// a tab shows its page (the others hidden) and refreshes it.
#pragma once

#include <string>
#include <vector>

#include "src/tools/operator/op_page.h"

namespace ns_op_tool {

class op_tabs {
 public:
  struct tab {
    int type = -1;
    std::string object_name;
    std::string label;
    op_page* page = nullptr;
  };

  void add(int in_type, std::string in_object_name, std::string in_label, op_page* in_page) {
    tabs_.push_back({in_type, std::move(in_object_name), std::move(in_label), in_page});
  }
  // Shows that tab's page and refreshes it; false for a type without a tab.
  bool select(int in_type) {
    for (const tab& t : tabs_) {
      if (t.type != in_type) continue;
      current_ = in_type;
      if (t.page) t.page->refresh();
      return true;
    }
    return false;
  }
  int current() const { return current_; }
  const std::vector<tab>& tabs() const { return tabs_; }

 private:
  std::vector<tab> tabs_;
  int current_ = -1;
};

}  // namespace ns_op_tool
