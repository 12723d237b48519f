// ns_berserker::berserker_enum: the berserker forms the hero can take, the full gauge that starts
// a form in battle, and the prices of the berserker rules. DEFAULT is the form every player owns
// from the start.
#pragma once

#include "src/model/player/goods_enum.h"

namespace ns_berserker {

class berserker_enum {
 public:
  enum class index : int {
    NONE = -1,
    DEFAULT = 0,
    SLIME = 1,
    MELISA = 2,
    ASMO = 3,
    MOLOCH = 4,
    DEUS = 5,
    END = 6,
  };

  static constexpr int BERSERKER_GAUGE_MAX = 10000;
  // Buying a form costs star stones, each level berserker stones, a reset 500 star stones.
  static constexpr ns_goods::goods_enum::goods_type BUY_COST_TYPE = ns_goods::goods_enum::goods_type::STAR_STONE;
  static constexpr ns_goods::goods_enum::goods_type LEVELUP_COST_TYPE =
      ns_goods::goods_enum::goods_type::BERSERKER_STONE;
  static constexpr ns_goods::goods_enum::goods_type RESET_GOODS_TYPE = ns_goods::goods_enum::goods_type::STAR_STONE;
  static constexpr int RESET_COST = 500;
  // The attack ratio an ordinary level adds (a level that raises the ability adds none).
  static constexpr float BUFF_ATTACK_ADD_RATIO = 0.004f;
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(berserker_enum::index) { return "ns_berserker.berserker_enum+index"; }

}  // namespace ns_berserker
