/*
 * Keeps the opponent kinds' order and answers lookups in both fixed orders by scanning their short
 * arrays.
 */
#include "src/services/save/save_data_enum.h"

namespace ns_save_data {

namespace {

using t = save_data_enum::type;

constexpr std::array<t, save_data_enum::ENEMY_COUNT> kEnemyOrder = {
    t::EQUIPMENT, t::EQUIPMENT_EQUIP, t::HERO,       t::HERO_LEVELUP, t::HERO_GROWTH, t::TROPHY,
    t::SOLDIER,   t::PARTY,           t::SKILL_HERO, t::SKILL_EQUIP,  t::COLLECTION,  t::AWAKENING_ABILITY,
    t::BERSERKER, t::BERSERKER_EQUIP, t::BADGE,      t::BADGE_EQUIP,
};

}  // namespace

const std::array<save_data_enum::type, save_data_enum::ENEMY_COUNT>& save_data_enum::enemy_order() {
  return kEnemyOrder;
}

// Gives a place in the walk order, not an array index by kind value: GROW_PASS has value 14 but
// position 30, and STAGE has value 15 but position 14.
int save_data_enum::registry_position(type in_type) {
  for (std::size_t i = 0; i < REGISTRY_ORDER.size(); ++i) {
    if (REGISTRY_ORDER[i] == in_type) return static_cast<int>(i);
  }
  return -1;
}

bool save_data_enum::has_enemy_copy(type in_type) {
  for (t k : kEnemyOrder) {
    if (k == in_type) return true;
  }
  return false;
}

}  // namespace ns_save_data
