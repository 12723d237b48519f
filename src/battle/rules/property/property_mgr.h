// ns_property::property_mgr: the element rules' lookups that screens use: an element's row and
// the template path of its symbol. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/battle/rules/property/property_data.h"

namespace ns_property {

class property_mgr {
 public:
  static constexpr const char* TAG = "ns_property.property_mgr";
  static constexpr const char* UI_PATH_FORMAT = "prefab/property/{0}";
  static constexpr const char* UI_FILENAME_NONE = "none";

  static property_mgr& instance();

  // Null for NONE or an element without a row.
  std::shared_ptr<property_data> get_data(property_enum::index in_index) const;
  // "prefab/property/{0}" with the row's file name ("none" for NONE); "" without a row or name.
  std::string get_ui_path(property_enum::index in_index) const;
  // The same template for a file name; "" for an empty name.
  std::string get_ui_path(const std::string& in_filename) const;

 private:
  property_mgr() = default;
};

}  // namespace ns_property
