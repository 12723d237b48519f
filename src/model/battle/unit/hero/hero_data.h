// ns_unit::hero::hero_data: one row of the hero table "data/hero": the unit values every kind
// shares (the attack and HP ratios are not read for the hero) and the hero's job. Read-only once
// the table holds it, but for the re-localisation of its texts.
#pragma once

#include <string>

#include "src/model/battle/unit/hero/json_data.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/model/battle/unit/unit_local_data.h"

namespace ns_unit::hero {

struct hero_data : unit_local_data {
  static constexpr const char* TAG = "ns_unit.hero.hero_data";

  hero_enum::index hero_index() const { return static_cast<hero_enum::index>(index()); }
  const std::string& job() const { return job_; }
  const std::string& job_lang() const { return job_lang_; }

  // Fills the row from a record: job key, facing right, then the shared base info and stats.
  // False for no record or a row without its table stats.
  bool load(const json_data* in_data);
  // The name, then the job, from their language keys; false when the name has no key.
  bool reset_str() override;

 private:
  std::string job_;
  std::string job_lang_;
};

}  // namespace ns_unit::hero
