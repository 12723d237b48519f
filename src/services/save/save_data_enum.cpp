#include "src/services/save/save_data_enum.h"

namespace ns_save_data {

namespace {

using t = save_data_enum::type;

constexpr std::array<const char*, save_data_enum::COUNT> kNames = {
    "GAME",
    "USER",
    "TUTORIAL",
    "EQUIPMENT",
    "EQUIPMENT_EQUIP",
    "HERO",
    "HERO_LEVELUP",
    "HERO_GROWTH",
    "TROPHY",
    "MISSION",
    "MISSION_DAILY",
    "RECORD",
    "SOLDIER",
    "PARTY",
    "GROW_PASS",
    "STAGE",
    "SKILL_HERO",
    "SKILL_EQUIP",
    "PICK_KEY",
    "COLLECTION",
    "PARTY_SAVE",
    "AWAKENING_ABILITY",
    "CHAT_BLOCK",
    "STORY",
    "QUEST",
    "BERSERKER",
    "BERSERKER_EQUIP",
    "PICK",
    "DUNGEON_DWARF",
    "DUNGEON_FLAME",
    "DUNGEON_GATE",
    "AD",
    "BADGE",
    "BADGE_EQUIP",
    "DUNGEON_VORUN",
    "SHOP",
};

constexpr std::array<t, save_data_enum::COUNT> make_registry_order() {
  std::array<t, save_data_enum::COUNT> out{};
  int n = 0;
  for (int v = 0; v < save_data_enum::COUNT; ++v) {
    if (v == static_cast<int>(t::GROW_PASS)) continue;
    out[static_cast<std::size_t>(n++)] = static_cast<t>(v);
    if (v == static_cast<int>(t::DUNGEON_GATE)) out[static_cast<std::size_t>(n++)] = t::GROW_PASS;
  }
  return out;
}

constexpr std::array<t, save_data_enum::COUNT> kRegistryOrder = make_registry_order();

constexpr std::array<t, save_data_enum::ENEMY_COUNT> kEnemyOrder = {
    t::EQUIPMENT, t::EQUIPMENT_EQUIP, t::HERO,       t::HERO_LEVELUP, t::HERO_GROWTH, t::TROPHY,
    t::SOLDIER,   t::PARTY,           t::SKILL_HERO, t::SKILL_EQUIP,  t::COLLECTION,  t::AWAKENING_ABILITY,
    t::BERSERKER, t::BERSERKER_EQUIP, t::BADGE,      t::BADGE_EQUIP,
};

}  // namespace

const std::array<save_data_enum::type, save_data_enum::COUNT>& save_data_enum::registry_order() {
  return kRegistryOrder;
}

const std::array<save_data_enum::type, save_data_enum::ENEMY_COUNT>& save_data_enum::enemy_order() {
  return kEnemyOrder;
}

int save_data_enum::registry_position(type in_type) {
  for (std::size_t i = 0; i < kRegistryOrder.size(); ++i) {
    if (kRegistryOrder[i] == in_type) return static_cast<int>(i);
  }
  return -1;
}

bool save_data_enum::has_enemy_copy(type in_type) {
  for (t k : kEnemyOrder) {
    if (k == in_type) return true;
  }
  return false;
}

std::string save_data_enum::name(type in_type) {
  const int v = static_cast<int>(in_type);
  if (v < 0 || v >= COUNT) return {};
  return kNames[static_cast<std::size_t>(v)];
}

}  // namespace ns_save_data
