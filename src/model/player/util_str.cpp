/*
 * Builds the texts that show goods and rewards with their amounts. Goods names and pictures come
 * from one fixed table indexed by goods type, whose key is then looked up in the language manager;
 * reward names are asked of the reward manager. The two cost texts start from a template with
 * numbered slots and fill it slot by slot, and an input they cannot show gives an empty string.
 */
#include "src/model/player/util_str.h"

#include <array>

#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_mgr.h"

namespace ns_goods {

namespace {

struct goods_texts {
  const char* name_key;
  const char* pic;
};

// By goods type 0..20.
constexpr std::array<goods_texts, 21> kTexts = {{
    {"GOLD", "goods-gold"},
    {"STAR_STONE", "goods-star_stone"},
    {"", ""},
    {"EQUIPMENT_STONE", "goods-equipment_stone"},
    {"HERO_STONE", "goods-hero_stone"},
    {"SKILL_STONE", "goods-soldier_stone"},
    {"BERSERKER_STONE", "goods-berserker_stone"},
    {"STAT_POINT", ""},
    {"KEY_DUNGEON_DWARF", "goods-key_dungeon_dwarf"},
    {"KEY_DUNGEON_FLAME", "goods-key_dungeon_flame"},
    {"KEY_DUNGEON_GATE", "goods-key_dungeon_gate"},
    {"KEY_PVP_BASIC", "goods-key_pvp_basic"},
    {"MILEAGE", "goods-mileage"},
    {"KEY_DUNGEON_VORUN", "goods-key_dungeon_vorun"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"KEY_RAID", "goods-key_raid"},
    {"SANTA_SLIME", "goods-santa_slime"},
}};

// The range check comes before the cast to an unsigned index, where -1 would become a huge number.
// The pointer leads into the static table, so it stays valid; null means a type outside 0..20.
const goods_texts* texts_of(goods_enum::goods_type in_type) {
  const int t = static_cast<int>(in_type);
  if (t < 0 || t >= static_cast<int>(kTexts.size())) return nullptr;
  return &kTexts[static_cast<std::size_t>(t)];
}

const char* kRed = "#FF0000";

}  // namespace

std::string util_str::name_key(goods_enum::goods_type in_type) {
  const goods_texts* t = texts_of(in_type);
  return t ? t->name_key : "";
}

std::string util_str::pic_name(goods_enum::goods_type in_type) {
  const goods_texts* t = texts_of(in_type);
  return t ? t->pic : "";
}

std::string util_str::str_reward(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_value) {
  return ns_reward::reward_mgr::instance().str_reward(in_type, in_index, in_value);
}

std::string util_str::str_goods(goods_enum::goods_type in_type) const {
  const std::string key = name_key(in_type);
  return key.empty() ? std::string() : lang_mgr::instance().get_text(key);
}

std::string util_str::str_cost(goods_enum::goods_type in_type, std::int64_t in_value, const number* in_value_infinity,
                               bool in_is_add_str) const {
  const int t = static_cast<int>(in_type);
  if (t < 0 || t > 20) return {};
  std::string text;
  // The groups follow the table's type numbers: 2, 7 and 14..18 reach the last branch and give no
  // text, although 7 has a name. Each template leaves slot 1 open for the amount, filled once at
  // the end.
  if ((t >= 3 && t <= 6) || (t >= 8 && t <= 13) || t == 19 || t == 20) {
    text = in_is_add_str ? lang_mgr::fill_placeholder("{0}x{1}", 0, str_goods(in_type)) : "{1}";
  } else if (in_type == goods_enum::goods_type::GOLD || in_type == goods_enum::goods_type::STAR_STONE) {
    text = game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR ? "{0}{1}{2}" : "{0} {1} {2}";
    text = lang_mgr::fill_placeholder(text, 0, "");
    text = lang_mgr::fill_placeholder(text, 2, in_is_add_str ? str_goods(in_type) : "");
  } else {
    return {};
  }
  std::string amount;
  // The 64-bit amount wins when it is at least 1, so a big amount shows only when the caller
  // passes 0 or less beside it.
  if (in_value >= 1) {
    amount = util_mgr::instance().str_num(in_value);
  } else if (in_value_infinity) {
    amount = in_value_infinity->ToString();
  } else {
    amount = "0";  // no amount at all: show nothing owed rather than a placeholder
  }
  return lang_mgr::fill_placeholder(text, 1, amount);
}

std::string util_str::str_cost(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_value,
                               bool in_is_new_line) const {
  // A cost of 0 is still shown; a negative one is not.
  if (in_type == ns_reward::reward_enum::type::NONE || in_value < 0) return {};
  const std::string name = str_reward(in_type, in_index, in_value);
  if (name.empty()) return {};
  const std::int64_t owned = goods_mgr::instance().get_value(in_type, in_index);
  std::string owned_text = util_mgr::instance().str_num(owned);
  // Owning exactly the cost is enough: 5 of 5 stays plain, 4 of 5 turns red.
  if (owned < in_value) owned_text = util_mgr::instance().str_color(owned_text, kRed);
  std::string text = in_is_new_line ? "{0}\n({1}/{2})" : "{0}({1}/{2})";
  text = lang_mgr::fill_placeholder(text, 0, name);
  text = lang_mgr::fill_placeholder(text, 1, owned_text);
  return lang_mgr::fill_placeholder(text, 2, util_mgr::instance().str_num(in_value));
}

}  // namespace ns_goods
