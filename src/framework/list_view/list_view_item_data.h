// ListView::ListViewItemData: one row's data of a recycling list. The list stamps the name of
// the template its row is made from.
#pragma once

#include <string>

namespace ListView {

class ListViewItemData {
 public:
  static constexpr const char* TAG = "ListView.ListViewItemData";
  virtual ~ListViewItemData() = default;

  std::string str_template;
};

}  // namespace ListView
