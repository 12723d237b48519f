// ns_skill_hero::skill_hero_index_comparer: key comparer of the owned hero skills' table (keys
// compared by value, hashed as themselves). Its class name travels with the saved table.
#pragma once

#include "src/framework/core/enum_key_comparer.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_skill_hero {

struct skill_hero_index_comparer : enum_key_comparer<skill_hero_enum::index> {
  static constexpr const char* nrbf_name = "ns_skill_hero.skill_hero_index_comparer";
};

}  // namespace ns_skill_hero
