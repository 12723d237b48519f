#include "src/services/save/util_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "src/model/battle/stage/stage_info_mgr_saved_data.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_record.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/model/battle/unit/soldier/soldier_info_record.h"
#include "src/framework/core/serializer.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/badge/badge_info_record.h"
#include "src/features/berserker/berserker_info_record.h"
#include "src/features/collection/collection_info_record.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/equipment/equipment_info_struct_record.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/pick/pick_info_mgr_saved_data.h"
#include "src/features/quest/quest_info_mgr_saved_data.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_record.h"
#include "src/features/trophy/trophy_info_record.h"
#include "src/model/player/goods_info_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_server.h"

namespace ns_save_data {

namespace {

using brief = ns_record::record_brief_data;
using kind = save_data_enum::type;
using bytes = std::span<const std::uint8_t>;

std::int32_t clamp32(std::int64_t in_value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(in_value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// a + b, held at the 64-bit limits.
std::int64_t add_held(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return sum;
}

// Reads the kind's record into out and fills the brief through in_fill; false when the record
// does not read.
template <class Record, class Fill>
bool read(bytes in_bytes, Fill in_fill) {
  std::shared_ptr<Record> record = serializer::Deserialize<Record>(in_bytes);
  if (!record) return false;
  in_fill(*record);
  return true;
}

// The number of entries of a store whose record is one keyed table.
template <class Record>
bool read_count(bytes in_bytes, brief& out, void (brief::*in_set)(std::int32_t)) {
  return read<Record>(in_bytes, [&](const Record& r) { (out.*in_set)(r.count()); });
}

// The sum of the levels of a level roster's records.
template <class Record>
bool read_lv_sum(bytes in_bytes, brief& out, void (brief::*in_set)(std::int64_t)) {
  return read<Record>(in_bytes, [&](const Record& r) {
    std::int64_t sum = 0;
    for (const auto key : r.items.index_list()) {
      if (const auto item = r.get_item(key)) sum = add_held(sum, item->lv);
    }
    (out.*in_set)(sum);
  });
}

bool read_user(bytes in_bytes, brief& out) {
  return read<ns_user::user_info_mgr::saved_data>(in_bytes, [&](const ns_user::user_info_mgr::saved_data& r) {
    using goods_type = ns_goods::goods_enum::goods_type;
    if (const ns_user::goods_infinity_item* gold = r.goods_infinity.items_.find(goods_type::GOLD)) {
      out.set_gold(std::make_shared<lib_infinity_number::infinity_number>(gold->value_));
    }
    const ns_user::goods_item* star = r.goods.items_.find(goods_type::STAR_STONE);
    out.set_starstone(star ? star->value() : 0);
  });
}

bool read_record(bytes in_bytes, brief& out) {
  return read<ns_record::record_info_mgr::saved_data>(in_bytes, [&](const ns_record::record_info_mgr::saved_data& r) {
    out.set_pick_normal_soldier_count(r.pick_normal_soldier_count);
    out.set_pick_normal_equipment_weapon_count(r.pick_normal_equipment_weapon_count);
    out.set_pick_normal_equipment_acc_count(r.pick_normal_equipment_acc_count);
    out.set_monster_hunt_count(r.hunt_monster_count);
  });
}

bool read_equipment(bytes in_bytes, brief& out) {
  using record = ns_equipment::equipment_info_mgr_saved_data;
  return read<record>(in_bytes, [&](const record& r) {
    std::int64_t owned = 0;
    for (const auto key : r.items.index_list()) {
      if (const auto part = r.get_item(key)) owned += part->items.count();
    }
    out.set_equipment_count(clamp32(owned));
  });
}

// The level of hero DEVO as its entry reads after loading: from the experience curve while the
// hero table has its row, -1 without one.
bool read_hero(bytes in_bytes, brief& out) {
  using record = ns_unit::hero::hero_info_mgr_saved_data;
  return read<record>(in_bytes, [&](const record& r) {
    const auto devo = ns_unit::hero::hero_enum::index::DEVO;
    const auto entry = r.get_item(devo);
    if (!entry) return;
    out.set_hero_lv(ns_unit::hero::hero_mgr::instance().get_data(devo) ? ns_unit::hero::util_exp::get_lv(entry->exp)
                                                                       : -1);
  });
}

// Nothing of the stage fills without the entry of level 1.
bool read_stage(bytes in_bytes, brief& out) {
  using record = ns_stage::stage_info_mgr_saved_data;
  return read<record>(in_bytes, [&](const record& r) {
    const auto lv1 = r.items.get_item(1);
    if (!lv1) return;
    out.set_stage_lv_current(r.current_lv);
    out.set_stage_chapter_current(r.current_chapter);
    out.set_stage_stage_current(r.current_stage);
    out.set_stage_lv1_chapter(lv1->chapter);
    out.set_stage_lv1_stage(lv1->stage);
    const std::vector<std::int32_t>& keys = r.items.index_list();
    const auto highest = std::max_element(keys.begin(), keys.end());
    if (highest == keys.end() || *highest <= 0) return;
    if (const auto last = r.items.get_item(*highest)) {
      out.set_stage_lv_last(last->lv);
      out.set_stage_chapter_last(last->chapter);
    }
  });
}

bool read_pick_key(bytes in_bytes, brief& out) {
  using key = ns_pick_key::pick_key_enum::index;
  using record = ns_goods::goods_info_saved_data<key, ns_pick_key::pick_key_index_comparer>;
  return read<record>(in_bytes, [&](const record& r) {
    std::int64_t sum = 0;
    for (key k : r.items.index_list()) {
      if (const ns_goods::goods_info<key>* item = r.items.find(k)) sum = add_held(sum, item->value());
    }
    out.set_pick_key_count(sum);
  });
}

bool read_quest(bytes in_bytes, brief& out) {
  return read<ns_quest::quest_info_mgr_saved_data>(
      in_bytes, [&](const ns_quest::quest_info_mgr_saved_data& r) { out.set_quest_lv(r.current_index); });
}

bool read_pick(bytes in_bytes, brief& out) {
  return read<ns_pick::pick_info_mgr_saved_data>(
      in_bytes, [&](const ns_pick::pick_info_mgr_saved_data& r) { out.set_pick_lv(r.total_lv()); });
}

// One kind into the brief; true for a kind the brief does not read.
bool fill(brief& out, kind in_kind, bytes in_bytes) {
  switch (in_kind) {
    case kind::USER:
      return read_user(in_bytes, out);
    case kind::EQUIPMENT:
      return read_equipment(in_bytes, out);
    case kind::HERO:
      return read_hero(in_bytes, out);
    case kind::HERO_LEVELUP:
      return read_lv_sum<ns_unit::hero::hero_levelup_info_mgr::saved_data>(in_bytes, out, &brief::set_hero_levelup_lv);
    case kind::HERO_GROWTH:
      return read_lv_sum<ns_unit::hero::hero_growth_info_mgr::saved_data>(in_bytes, out, &brief::set_hero_growth_lv);
    case kind::TROPHY:
      return read_count<ns_trophy::trophy_info_mgr_saved_data>(in_bytes, out, &brief::set_trophy_count);
    case kind::RECORD:
      return read_record(in_bytes, out);
    case kind::SOLDIER:
      return read_count<ns_unit::soldier::soldier_info_mgr_saved_data>(in_bytes, out, &brief::set_soldier_count);
    case kind::GROW_PASS:
      return read_count<ns_grow_pass::grow_pass_info_mgr::saved_data>(in_bytes, out, &brief::set_grow_pass_count);
    case kind::STAGE:
      return read_stage(in_bytes, out);
    case kind::SKILL_HERO:
      return read_count<ns_skill_hero::skill_hero_info_mgr_saved_data>(in_bytes, out, &brief::set_skill_hero_count);
    case kind::PICK_KEY:
      return read_pick_key(in_bytes, out);
    case kind::COLLECTION:
      return read_count<ns_collection::collection_info_mgr_saved_data>(in_bytes, out, &brief::set_collection_count);
    case kind::AWAKENING_ABILITY:
      return read_count<ns_awakening_ability::awakening_ability_info_mgr::saved_data>(
          in_bytes, out, &brief::set_awakening_ability_count);
    case kind::QUEST:
      return read_quest(in_bytes, out);
    case kind::BERSERKER:
      return read_count<ns_berserker::berserker_info_mgr_saved_data>(in_bytes, out, &brief::set_berserker_count);
    case kind::PICK:
      return read_pick(in_bytes, out);
    case kind::DUNGEON_DWARF:
      return read_count<ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data>(in_bytes, out,
                                                                               &brief::set_dungeon_dwarf_count);
    case kind::DUNGEON_FLAME:
      return read_count<ns_dungeon::flame::dungeon_flame_info_mgr::saved_data>(in_bytes, out,
                                                                               &brief::set_dungeon_flame_count);
    case kind::BADGE:
      return read_count<ns_badge::badge_info_mgr_saved_data>(in_bytes, out, &brief::set_badge_count);
    case kind::DUNGEON_VORUN:
      return read_count<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data>(in_bytes, out,
                                                                               &brief::set_dungeon_vorun_count);
    case kind::SHOP:
      return read_count<ns_shop::shop_info_mgr::saved_data>(in_bytes, out, &brief::set_shop_count);
    default:
      return true;
  }
}

}  // namespace

std::shared_ptr<brief> util_record::make_record_data(std::string_view in_str) {
  if (in_str.empty()) return nullptr;
  std::shared_ptr<util_server::blob_table> table = util_server::parse_save_text(in_str);
  return table ? make_record_data(*table) : nullptr;
}

std::shared_ptr<brief> util_record::make_record_data(const util_server::blob_table& in_table) {
  if (in_table.count() == 0) return nullptr;
  auto out = std::make_shared<brief>();
  for (kind k : in_table.index_list()) {
    const std::vector<std::uint8_t>* data = in_table.find(k);
    if (!data || data->empty()) continue;
    if (!fill(*out, k, *data)) out->add_unread_kind(k);
  }
  return out;
}

}  // namespace ns_save_data
