#include "src/model/battle/unit/soldier/util_str.h"

#include "src/model/battle/unit/soldier/local_data.h"
#include "src/services/game/lang_mgr.h"

namespace ns_unit::soldier {

namespace {

std::shared_ptr<soldier_data> row_of(soldier_enum::index in_index) {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

}  // namespace

std::string util_str::str_name(soldier_enum::index in_index) const { return str_name(row_of(in_index).get()); }

std::string util_str::str_name_with_job(soldier_enum::index in_index) const {
  return str_name_with_job(row_of(in_index).get());
}

std::string util_str::str_name_with_job(const soldier_data* in_data) const {
  if (!in_data) return {};
  // A soldier without a job shows its name, not an empty bracket before it.
  if (in_data->job.empty()) return in_data->name();
  std::string text = lang_mgr::instance().get_text("NAME_WITH_JOB");
  text = lang_mgr::fill_placeholder(std::move(text), 0, in_data->job);
  return lang_mgr::fill_placeholder(std::move(text), 1, in_data->name());
}

std::string util_str::str_name_with_lv(const soldier_data* in_data, std::int64_t in_lv) const {
  if (!in_data) return {};
  if (in_lv <= 0) return in_data->name();
  const std::string lv = lang_mgr::fill_placeholder(lang_mgr::instance().get_text("LV"), 0, std::to_string(in_lv));
  return in_data->name() + " " + lv;
}

std::string util_str::str_star(int in_star) const {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("SOLDIER_STAR"), 0, std::to_string(in_star));
}

}  // namespace ns_unit::soldier
