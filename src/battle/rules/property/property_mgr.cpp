/*
 * Finds an element's row in the shared table and builds its symbol path, with both forms of
 * get_ui_path ending in the same placeholder fill.
 */
#include "src/battle/rules/property/property_mgr.h"

#include "src/battle/rules/property/local_data.h"
#include "src/core/game/lang_mgr.h"

namespace ns_property {

property_mgr& property_mgr::instance() {
  static property_mgr mgr;
  return mgr;
}

std::shared_ptr<property_data> property_mgr::get_data(property_enum::index in_index) const {
  // The enum value is the row position: FIRE reads row 1, so enum and table order must agree.
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::string property_mgr::get_ui_path(property_enum::index in_index) const {
  if (in_index == property_enum::index::NONE) return get_ui_path(std::string(UI_FILENAME_NONE));
  auto row = get_data(in_index);
  return row ? get_ui_path(row->filename) : std::string();
}

std::string property_mgr::get_ui_path(const std::string& in_filename) const {
  if (in_filename.empty()) return {};
  return lang_mgr::fill_placeholder(UI_PATH_FORMAT, 0, in_filename);
}

}  // namespace ns_property
