/*
 * Builds the hero's display texts from its table row, the language table and the unit manager's
 * level text; missing rows give an empty string.
 */
#include "src/model/battle/unit/hero/util_str.h"

#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit::hero {

namespace {

// Replaces every occurrence in place. The search resumes behind the inserted text, so a
// replacement that contains the token cannot loop forever. in_from must not be empty, because an
// empty token matches at every position.
void replace_all(std::string& io_text, const std::string& in_from, const std::string& in_to) {
  for (std::size_t at = io_text.find(in_from); at != std::string::npos; at = io_text.find(in_from, at + in_to.size())) {
    io_text.replace(at, in_from.size(), in_to);
  }
}

}  // namespace

std::string util_str::str_name(hero_enum::index in_index) const {
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(in_index);
  return row ? row->name() : std::string();
}

std::string util_str::str_name_with_job(const hero_data* in_data) const {
  if (!in_data) return {};
  std::string text = lang_mgr::instance().get_text("NAME_WITH_JOB");
  // Placeholders are matched by name, so a translation may put the name before the job or repeat
  // either.
  replace_all(text, "{0}", in_data->job());
  replace_all(text, "{1}", in_data->name());
  return text;
}

std::string util_str::str_lv_info(std::int64_t in_lv) const {
  return util_mgr::instance().str_color(unit_mgr::instance().str_lv2(in_lv), COLOR_LV);
}

std::string util_str::str_info(const hero_data* in_data, const hero_info* in_info) const {
  if (!in_data) return {};
  return str_lv_info(in_info ? in_info->lv() : 1);
}

}  // namespace ns_unit::hero
