// ns_popup::util_popup_info: the popup registry. It says, for each index that can open, its
// template, layer and flags. A popup that is built is named in one place, its folder's
// registration, which carries its row with its builder (registrar::popup) and installs it here;
// the rows of popups nobody builds yet (and of the shell's own, whose templates the shell adds)
// stand in one constant table written into the program (rows()). Each registry copies both when
// it is made and again when a row is installed later. An index without a row cannot be opened.
// Only the popup manager makes one.
#pragma once

#include <cstdint>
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
  // The rows written into the program, in their fixed order.
  static std::span<const row> rows();
  // A built popup's row, carried by its registration; a second row for an index replaces the
  // first. False, with nothing installed, for a row without index, folder or file, or for an index
  // with a row in rows(): both are the registration's mistake.
  static bool install(const row& in_row);
  // Test fixtures: no installed row, as in a new process before the registrations.
  static void clear_installed();
  // The template path of an index's row (written or installed), "prefab/popup/{path}/{file}";
  // empty for an index without a row.
  static std::string template_path(index in_type);

  util_popup_info() { init(); }

  // A new table with every row of rows(), in order, then every installed row, in the order of
  // installation.
  void init();
  // False (no row) for an empty folder or file name; a second row for an index replaces the first
  // (until a row is installed, which makes the table again).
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

  const table& items() const { return current(); }

 private:
  // Every row into the table.
  void fill() const;
  // The table, filled again when a row was installed since it was filled.
  const table& current() const;

  mutable table items_;
  mutable std::uint64_t installed_seen_ = 0;
};

}  // namespace ns_popup
