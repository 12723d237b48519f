/*
 * Fills a hero row from its record, storing the job as a language key that reset_str turns into
 * text, so running reset_str again re-reads it in the current language.
 */
#include "src/model/battle/unit/hero/hero_data.h"

#include "src/services/game/lang_mgr.h"

namespace ns_unit::hero {

bool hero_data::load(const json_data* in_data) {
  if (!in_data || !base_stat()) return false;
  job_lang_ = in_data->j;
  base_stat()->set_default_dir(unit_enum::dir::RIGHT);
  set_base_info(in_data);
  set_base_stat(in_data);
  return true;
}

bool hero_data::reset_str() {
  const bool named = unit_local_data::reset_str();
  job_ = job_lang_.empty() ? std::string() : lang_mgr::instance().get_text(job_lang_);
  return named;
}

}  // namespace ns_unit::hero
