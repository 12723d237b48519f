// ns_unit::hero::hero_stat_data<Index>: what a row of the hero's level-up and growth tables
// shares: the stat it raises, its localised name and language key, the level cap (0 or less:
// none) and the ability each level gives (null when the ability rules refuse it: the levels then
// give no bonus). Read-only once its table holds it, but for the re-localisation of the name.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/model/battle/unit/hero/json_stat_data.h"
#include "src/services/game/lang_mgr.h"

namespace ns_unit::hero {

template <class Index>
class hero_stat_data {
 public:
  Index index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int max_lv() const { return max_lv_; }
  const std::shared_ptr<ns_ability::ability_stat_default_data>& ability_data() const { return ability_data_; }

  // The ability of the record's numbers; false (no ability) when the ability rules refuse it.
  bool load_ability(const json_stat_data* in_data) {
    ability_data_.reset();
    if (!in_data) return false;
    auto made = std::make_shared<ns_ability::ability_stat_default_data>(
        static_cast<ns_ability::ability_enum::index>(in_data->ab_i), in_data->ab_r, in_data->ab_p, in_data->ab_c,
        in_data->ab_d, static_cast<ns_skill::skill_enum::target_type>(in_data->ab_t_t), ns_unit::stat_enum::index::NONE,
        static_cast<ns_ability::ability_enum::levelup_type>(in_data->l_t), in_data->l_v);
    if (made->check_exception()) return false;
    ability_data_ = std::move(made);
    return true;
  }
  // The name from its language key; true.
  bool reset_str() {
    name_ = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_);
    return true;
  }

 protected:
  hero_stat_data() = default;

  // Index, name key and cap, then the ability and the name; false for no record. A refused
  // ability still loads the row.
  bool load_stat(const json_stat_data* in_data) {
    if (!in_data) return false;
    index_ = static_cast<Index>(in_data->i);
    name_lang_ = in_data->n;
    max_lv_ = in_data->m_l;
    load_ability(in_data);
    reset_str();
    return true;
  }

 private:
  Index index_ = Index::NONE;
  std::string name_;
  std::string name_lang_;
  int max_lv_ = -1;
  std::shared_ptr<ns_ability::ability_stat_default_data> ability_data_;
};

}  // namespace ns_unit::hero
