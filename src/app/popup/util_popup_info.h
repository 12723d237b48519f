// ns_popup::util_popup_info: the popup registry, one fixed table written into the program and
// filled when it is made: for each index that can open, its template, layer and flags. An index
// without a row cannot be opened. Only the popup manager makes one.
#pragma once

#include <memory>
#include <string>

#include "src/app/popup/popup_enum.h"
#include "src/app/popup/popup_info.h"
#include "src/core/data_struct.h"

namespace ns_popup {

class util_popup_info {
 public:
  static constexpr const char* TAG = "ns_popup.util_popup_info";
  using index = popup_enum::index;
  using layer = popup_enum::layer;
  using table = data_struct<index, std::shared_ptr<popup_info>>;

  util_popup_info() { init(); }

  // A new table with every row, in the registry's fixed order.
  void init();
  // False (no row) for an empty folder or file name; a second row for an index replaces the first.
  bool init_item(index in_type, const std::string& in_path, const std::string& in_filename, layer in_layer,
                 bool in_is_real_popup, bool in_is_goods_show_enable, bool in_is_add_showing_index_list_enable);

  // Null for NONE or an index without row.
  std::shared_ptr<popup_info> get_item(index in_type) const;
  std::string get_path(index in_type) const;
  std::string get_filename(index in_type) const;
  // POPUP for NONE or an index without row.
  layer get_layer(index in_type) const;
  bool is_real_popup(index in_index) const;
  bool is_goods_show_enable(index in_index) const;
  bool is_showing_index_list_add_enable(index in_index) const;

  const table& items() const { return items_; }

 private:
  table items_;
};

}  // namespace ns_popup
