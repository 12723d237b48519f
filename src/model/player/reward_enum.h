// ns_reward::reward_enum: what a reward or cost is (its type decides the owner that holds it).
#pragma once

#include <cstdint>
#include <string_view>

namespace ns_reward {

// Groups the reward enums with the text table for type. The numbers matter outside this class:
// reward_connect_mgr compares the number in a server row with GOODS, so renumbering changes which
// rows it accepts.
class reward_enum {
 public:
  enum class type : std::int32_t {
    NONE = -1,
    GOODS = 0,
    EQUIPMENT = 1,
    PICK_AD = 2,
    SOLDIER = 3,
    AWAKENING_ABILITY = 5,
    COLLECTION = 6,
    TROPHY = 7,
    PICK_KEY = 8,
    EXP = 9,
    BADGE = 10,
    BUFF_BLESS = 11,
    // An end mark, not a reward: it has no row in TYPE_NAMES, so name() gives "" for it.
    END = 12,
  };
  struct type_name {
    type value;
    std::string_view name;
  };
  // A new type needs its row here, or name() answers "" for it.
  static constexpr type_name TYPE_NAMES[] = {
      {type::GOODS, "GOODS"},
      {type::EQUIPMENT, "EQUIPMENT"},
      {type::PICK_AD, "PICK_AD"},
      {type::SOLDIER, "SOLDIER"},
      {type::AWAKENING_ABILITY, "AWAKENING_ABILITY"},
      {type::COLLECTION, "COLLECTION"},
      {type::TROPHY, "TROPHY"},
      {type::PICK_KEY, "PICK_KEY"},
      {type::EXP, "EXP"},
      {type::BADGE, "BADGE"},
      {type::BUFF_BLESS, "BUFF_BLESS"},
  };
  // The member's name ("BUFF_BLESS"); "" outside GOODS..BUFF_BLESS.
  static constexpr std::string_view name(type in_type) {
    // Searched by value, because number and position differ: 4 is unused, so AWAKENING_ABILITY is
    // 5 but stands at position 4.
    for (const auto& [value, text] : TYPE_NAMES) {
      if (value == in_type) return text;
    }
    return {};
  }
  enum class take_type : std::int32_t { NONE = -1, GOODS = 0, RESERVE = 1, SOLDIER = 2, TROPHY = 3, END = 4 };
  enum class take_info_type : std::int32_t {
    NONE = -1,
    STAGE = 0,
    GUILD_BATTLE = 1,
    DUNGEON = 2,
    PVP_BASIC = 3,
    AD = 4,
    EQUIPMENT_DISASSEMBLE = 5,
    CARD_DISASSEMBLE = 6,
    OBJ_MAKE = 7,
    END = 8,
  };
};

}  // namespace ns_reward
