// ns_popup::util_popup_info: the popup registry. One constant table written into the program
// (rows()) says, for each index that can open, its template, layer and flags; each registry copies
// it into its keyed table when it is made. An index without a row cannot be opened. Only the popup
// manager makes one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "src/services/app/popup/popup_enum.h"
#include "src/services/app/popup/popup_info.h"
#include "src/framework/core/data_struct.h"

namespace ns_popup {

class util_popup_info {
 public:
  static constexpr const char* TAG = "ns_popup.util_popup_info";
  using index = popup_enum::index;
  using layer = popup_enum::layer;
  using table = data_struct<index, std::shared_ptr<popup_info>>;

  // One row of the constant table. A flag a row does not name has the value most popups have.
  struct row {
    popup_enum::index index = popup_enum::index::NONE;
    std::string_view path;  // {0} of the template path "prefab/popup/{0}/{1}"
    std::string_view file;  // {1}
    popup_enum::layer layer = popup_enum::layer::POPUP;
    bool real = true;    // is_real_popup: counts as an open dialog
    bool goods = false;  // is_goods_show_enable: the currency bar may stay visible while it is on top
    bool back = true;    // is_showing_index_list_add_enable: enters the back-button order
  };
  // Every row, in the registry's fixed order.
  static std::span<const row> rows();
  // The template path of an index's row, "prefab/popup/{path}/{file}"; empty for an index without
  // a row.
  static std::string template_path(index in_type);

  util_popup_info() { init(); }

  // A new table with every row of rows(), in order.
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
