/*
 * Writes one stat row in two steps: set_stat_index fixes the stat and its name, then set_info
 * fills both value texts, refusing while no stat is set.
 */
#include "src/features/hero/ui/awakening/stat_item.h"

#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/framework/core/util_mgr.h"

namespace ns_hero::manage::awakening {

void stat_item::set_stat_index(stat_index_t in_index) {
  stat_index_ = in_index;
  util_mgr::instance().set_text(txt_stat_.get(), ns_unit::stat_mgr::instance().str_name(in_index), "");
}

std::string stat_item::str_value(stat_index_t in_index, const ns_unit::unit_stat& in_stat) {
  // The kind is tested first because an infinity stat is read through a pointer that may be null,
  // while the others take their viewing value through str_stat.
  if (ns_unit::stat_mgr::is_infinity(in_index)) {
    const auto value = in_stat.get_stat_value_infinity(in_index);
    return value ? value->ToString() : "";
  }
  return ns_unit::stat_mgr::instance().str_stat(in_index, in_stat.get_stat_value_for_viewing(in_index), false);
}

bool stat_item::set_info(const ns_unit::unit_stat& in_current, const ns_unit::unit_stat& in_next) {
  if (stat_index_ == stat_index_t::NONE) return false;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_current_.get(), str_value(stat_index_, in_current), "");
  u.set_text(txt_next_.get(), str_value(stat_index_, in_next), "");
  return true;
}

}  // namespace ns_hero::manage::awakening
