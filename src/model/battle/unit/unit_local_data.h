// ns_unit::unit_local_data: what every unit kind's parsed table row shares (hero, soldier, monster
// and game-object rows derive from it): index, localised name and its language key, name sub
// type, the file name of its object templates and model, its table stats (unit_base_stat) and,
// for monsters and game objects, its attack and hp ratios. Filled by the kind's loader from the
// shared JSON keys; read-only once its table holds it.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/model/battle/rules/stat/unit_stat_ratio.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_json_data.h"

namespace ns_unit {

class unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.unit_local_data";

  virtual ~unit_local_data() = default;

  // A new, empty table stat set; true.
  virtual bool init();
  // The name becomes the text of its language key; false (the name stays) without a key.
  virtual bool reset_str();

  // Index, file name, name key and name sub type, then reset_str; false for no record.
  bool set_base_info(const unit_json_data* in_data);
  // The record's stats, own skill, range and position type into the table stats, then its
  // bullets (bu_t); the skill numbers go through the skill table's check. False for no record.
  bool set_base_stat(const unit_json_data* in_data);
  // The bullets of that bullet-unit row onto the table stats; false for an index below 0, no
  // row or a row without bullets.
  bool set_bullet_info(int in_bullet_unit_index);
  // The record's attack and hp ratios; false for no record.
  bool set_stat_ratio(const unit_json_data* in_data);

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int name_sub_type() const { return name_sub_type_; }
  const std::string& filename() const { return filename_; }
  const std::shared_ptr<unit_base_stat>& base_stat() const { return base_stat_; }
  const std::shared_ptr<unit_stat_ratio>& stat_ratio() const { return stat_ratio_; }
  // 0 without ratios.
  float attack_ratio() const { return stat_ratio_ ? stat_ratio_->attack_ratio() : 0.0f; }
  float hp_ratio() const { return stat_ratio_ ? stat_ratio_->hp_ratio() : 0.0f; }
  unit_enum::dir default_dir() const { return base_stat_ ? base_stat_->default_dir() : unit_enum::dir::NONE; }
  std::shared_ptr<ns_skill::skill_stat_data> skill_stat_data() const {
    return base_stat_ ? base_stat_->skill_stat_data() : nullptr;
  }

 protected:
  unit_local_data() { init(); }
  unit_local_data(const unit_local_data&) = default;
  unit_local_data& operator=(const unit_local_data&) = default;

 private:
  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  int name_sub_type_ = -1;
  std::string filename_;
  std::shared_ptr<unit_base_stat> base_stat_;
  std::shared_ptr<unit_stat_ratio> stat_ratio_;
};

}  // namespace ns_unit
