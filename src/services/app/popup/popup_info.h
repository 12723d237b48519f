// ns_popup::popup_info: one row of the popup registry: where the popup's template lies
// ("prefab/popup/{path}/{filename}"), its screen layer and how the popup manager treats it.
// Immutable once made; shared by the registry and whoever asks for a row.
#pragma once

#include <string>
#include <utility>

#include "src/services/app/popup/popup_enum.h"

namespace ns_popup {

class popup_info {
 public:
  popup_info() = default;
  popup_info(std::string in_path, std::string in_filename, popup_enum::layer in_layer, bool in_is_real_popup,
             bool in_is_goods_show_enable, bool in_is_showing_index_list_add_enable)
      : path_(std::move(in_path)),
        filename_(std::move(in_filename)),
        layer_(in_layer),
        is_real_popup_(in_is_real_popup),
        is_goods_show_enable_(in_is_goods_show_enable),
        is_showing_index_list_add_enable_(in_is_showing_index_list_add_enable) {}

  const std::string& path() const { return path_; }
  const std::string& filename() const { return filename_; }
  popup_enum::layer layer() const { return layer_; }
  // Counts as an open dialog (back-button order, is_show_anything, the currency bar).
  bool is_real_popup() const { return is_real_popup_; }
  // The currency bar may stay visible while this popup is last in the back-button order.
  bool is_goods_show_enable() const { return is_goods_show_enable_; }
  // May enter the back-button order, and so be closed by the back key.
  bool is_showing_index_list_add_enable() const { return is_showing_index_list_add_enable_; }

 private:
  std::string path_;
  std::string filename_;
  popup_enum::layer layer_ = popup_enum::layer::POPUP;
  bool is_real_popup_ = true;
  bool is_goods_show_enable_ = true;
  bool is_showing_index_list_add_enable_ = true;
};

}  // namespace ns_popup
