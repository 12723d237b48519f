// ns_unit::hero::hero_factory: makes the hero actor from its record: while the side's berserker
// mode runs, in the form equipped for the current scene (no armour); otherwise in the armour the
// side wears there (the raid's third side keeps the armour its maker chose). The template is the
// form's, else the armour's, else the table row's ("prefab/unit/hero/normal/{0}"); it is loaded
// at once and instantiated under unit_mgr's parent. A failed step is reported by its reason and
// no actor results. Owned by each hero list.
#pragma once

#include <memory>

#include "src/model/battle/unit/hero/hero_make_data.h"
#include "src/model/battle/unit/unit_factory.h"

namespace ns_unit::hero {

class hero_factory : public unit_factory {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_factory";

  hero_factory() : unit_factory(TAG) {}

  unit* make(const std::shared_ptr<unit_make_data>& in_make_data) override;

  // The form that side has equipped for the current scene; DEFAULT without a store.
  static int get_berserker_index(ns_team::team_enum::team_type in_team);
  // OTHER_TEAM: the record's armour; else the armour the record's side wears in the current
  // scene; -1 without a store or record.
  static int get_armor_index(const hero_make_data* in_make_data);
};

}  // namespace ns_unit::hero
