// The records every save kind writes, read by an independent reader (plain_nrbf), against one
// table of the save format's records: each class with its members and their types, each keyed
// table's key comparer, the enums. The standard shapes of the format (a keyed table's dictionary
// and key list, the dictionary's pairs, a list's array, an enum's value__) follow from their
// class names. Every registered kind is written, each store given an entry first, so a kind
// added later is held to the table too. And a file of each kind whose record form changed,
// written before the change, still loads with its values.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "src/features/ad/ad_info_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/story/story_info_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/tutorial/tutorial_info_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_record.h"
#include "src/services/save/util_server.h"
#include "tests/support/paths.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/plain_nrbf.h"

namespace {

using kind = ns_save_data::save_data_enum::type;

// Checks the byte form of the save records by filling the stores, saving each registered kind and
// comparing each class record in the bytes with the constant tables below. The path runs from
// fill_stores through save_to_data to shape_problems, which reads the stream, strips library names
// and asks expected_members what each class should hold. The stores are process-wide instances
// while the manager comes from the base fixture, so the game's tables must be loaded in SetUp
// before a store is given an entry. A second path loads older files, compares the values held,
// saves again and puts the new bytes through the same checker.
class SaveShapesTest : public player_fixture {
 protected:
  // The base goes first, since the manager the tests use is set up there. The game's tables are
  // then registered and loaded, because fill_stores takes its soldier, skill, trophy and equipment
  // keys from them. A failed load is a fatal failure in SetUp, so gtest skips the test body
  // instead of running it on empty tables.
  void SetUp() override {
    player_fixture::SetUp();
    tenthwave::composition_root::register_tables();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }

  // A store of a kind whose rules are not built: its record with one entry, read in.
  template <class Store, class Key, class Entry>
  static void load_one(Store& in_store, Key in_key, std::shared_ptr<Entry> in_entry) {
    // The record type is the store's own saved_data, so the entry takes the same route as a saved
    // file: into the items table, through the serializer to bytes, then back in by load_from_data.
    // It suits stores whose record needs nothing beyond items; the ones with a best reward are
    // built by hand in fill_stores.
    typename Store::saved_data record;
    record.items.add(in_key, std::move(in_entry));
    // A fatal assertion returns from this helper alone. The failure is recorded, but fill_stores
    // carries on with the next store.
    ASSERT_TRUE(in_store.load_from_data(serializer::ObjectToByteArraySerialize(record)));
  }
  // Works for each of the local_data tables through their index_list(), so the tests need no
  // literal row number that a change in the game data could remove.
  template <class Table>
  static int first_key(const Table& in_table) {
    // The list belongs to the table and is only looked at here. A null or empty list gives -1;
    // otherwise the result is the key that stands first in the list, which need not be the
    // smallest.
    const std::vector<int>* keys = in_table.index_list();
    return keys && !keys->empty() ? keys->front() : -1;
  }

  // An entry in every store a fresh run leaves empty.
  static void fill_stores() {
    namespace hero = ns_unit::hero;
    // Each step asserts, and a failed one leaves fill_stores at that point with the later stores
    // still empty. The calling test does not stop, so further down it may also report tables
    // "never written with an entry"; the first failure is then the one to look at.
    ASSERT_NE(hero::hero_info_mgr_my::instance().add_item(hero::hero_enum::index::DEVO), nullptr);
    ASSERT_TRUE(hero::hero_levelup_info_mgr_my::instance().add_item(hero::hero_enum::levelup_index::ATTACK, 1));
    ASSERT_NE(hero::hero_growth_info_mgr_my::instance().add_item(hero::hero_enum::growth_index::ATTACK, false),
              nullptr);
    // The soldier comes from the loaded table, and the cast turns its integer key into the enum
    // that add_item takes. The skill below is chosen the same way.
    const int soldier = first_key(ns_unit::soldier::local_data::instance());
    ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(
                  static_cast<ns_unit::soldier::soldier_enum::index>(soldier)),
              nullptr);
    ASSERT_TRUE(ns_stage::stage_info_mgr::instance().add_item(1));
    const int skill = first_key(ns_skill_hero::local_data::instance());
    ASSERT_NE(ns_skill_hero::skill_hero_info_mgr_my::instance().add_item(
                  static_cast<ns_skill_hero::skill_hero_enum::index>(skill)),
              nullptr);
    // This store is the generic goods_info_mgr closed over the pick-key enum, so its value type
    // has a type argument of its own. Its entry is what sends a name with nested brackets through
    // arguments().
    ASSERT_TRUE(ns_pick_key::pick_key_info_mgr::instance().set_item(ns_pick_key::pick_key_enum::index::TROPHY, 2));
    ASSERT_TRUE(ns_collection::collection_info_mgr_my::instance().add_item(
        ns_collection::collection_enum::index::COLLECTION_0, 3, false));
    ASSERT_TRUE(ns_awakening_ability::awakening_ability_info_mgr_my::instance().add_item());
    // Stories, like tutorials below, map an enum key straight to a Boolean with no record class
    // between. The pair written for this entry therefore has a primitive as its value, named
    // "Boolean" and not "System.Boolean".
    ASSERT_TRUE(ns_story::story_info_mgr::instance().push_data(ns_story::story_enum::index::CHAPTER_1));
    ASSERT_TRUE(
        ns_tutorial::tutorial_info_mgr::instance().push_data(ns_tutorial::tutorial_enum::index::HERO_PICK, false));
    // This is the one store in kTables keyed by a string. Without the entry, its dictionary would
    // be written without pairs and the string-to-info pair would go unchecked.
    ASSERT_TRUE(ns_chat::chat_block_info_mgr::instance().add_item(std::make_shared<ns_chat::chat_block_info>("u1", "one", 3)));
    ASSERT_TRUE(ns_berserker::berserker_info_mgr_my::instance().add_item(ns_berserker::berserker_enum::index::SLIME));
    ASSERT_TRUE(ns_badge::badge_info_mgr_my::instance().add_item(ns_badge::badge_enum::index::CROWDFUND));
    ASSERT_TRUE(ns_ad::ad_info_mgr::instance().add_item(ns_ad::ad_enum::index::STARSTONE));
    ASSERT_TRUE(ns_mission::mission::mission_info_mgr::instance().update_value(
        ns_mission::mission::mission_enum::index::HUNT_MONSTER, 1));
    ASSERT_TRUE(ns_mission::daily::mission_daily_info_mgr::instance().add_value(
        ns_mission::daily::mission_daily_enum::index::PICK, 1));
    const int trophy = first_key(ns_trophy::local_data::instance());
    ASSERT_TRUE(ns_trophy::trophy_info_mgr_my::instance().add_item(trophy, false, false));
    // The first key leads to a table row, and the row's own index is what the store is given. The
    // row is asserted non-null before it is read, since a key that finds nothing would otherwise
    // be dereferenced.
    const auto equipment =
        ns_equipment::local_data::instance().get_data_using_index(first_key(ns_equipment::local_data::instance()));
    ASSERT_NE(equipment, nullptr);
    ASSERT_NE(ns_equipment::equipment_info_mgr_my::instance().add_item(equipment->index, false), nullptr);

    // The dwarf, flame and gate records hold a reward_best next to their items, so load_one, which
    // sets items alone, is not enough. The number is a class record itself, with a table from
    // Int32 to Decimal inside it, and 5000 gives it a value other than the default before the
    // record is serialized and loaded.
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data dwarf;
    dwarf.items.add(1, std::make_shared<ns_dungeon::dwarf::dungeon_dwarf_info>());
    dwarf.reward_best = lib_infinity_number::infinity_number(std::int64_t{5000});
    ASSERT_TRUE(ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().load_from_data(
        serializer::ObjectToByteArraySerialize(dwarf)));
    ns_dungeon::flame::dungeon_flame_info_mgr::saved_data flame;
    flame.items.add(1, std::make_shared<ns_dungeon::flame::dungeon_flame_info>());
    flame.reward_best = lib_infinity_number::infinity_number(std::int64_t{5000});
    ASSERT_TRUE(ns_dungeon::flame::dungeon_flame_info_mgr::instance().load_from_data(
        serializer::ObjectToByteArraySerialize(flame)));
    ns_dungeon::gate::dungeon_gate_info_mgr::saved_data gate;
    gate.items.add(1, std::make_shared<ns_dungeon::gate::dungeon_gate_info>());
    gate.reward_best = lib_infinity_number::infinity_number(std::int64_t{5000});
    ASSERT_TRUE(ns_dungeon::gate::dungeon_gate_info_mgr::instance().load_from_data(
        serializer::ObjectToByteArraySerialize(gate)));
    // These two records consist of the items table alone, so load_one can fill them. The key is
    // the table's key, 1 for the dungeon and 0 for the pass, and the entries keep their default
    // fields, because the check looks at names and types and not at values.
    load_one(ns_dungeon::vorun::dungeon_vorun_info_mgr::instance(), 1,
             std::make_shared<ns_dungeon::vorun::dungeon_vorun_info>());
    load_one(ns_grow_pass::grow_pass_info_mgr::instance(), 0, std::make_shared<ns_grow_pass::grow_pass_info>());
    ASSERT_TRUE(ns_shop::shop_info_mgr::instance().add_buy_count(ns_shop::shop_enum::index::KEY_PVP_BASIC));
  }
};

// One member as the checker compares it: its name and the text of its type, with library names
// already removed. The defaulted comparison needs both strings equal, and a vector of these
// compares element by element, so two classes with the same members in another order count as
// different.
struct member {
  std::string name;
  std::string type;
  bool operator==(const member&) const = default;
};

// The game's own record classes: members in order, with their types.
const std::map<std::string, std::vector<member>> kRecords = {
    {"game_info_mgr+saved_data",
     {{"uid", "String"},
      {"platform_id", "String"},
      {"login_count", "Int32"},
      {"nickname", "String"},
      {"sound_volume_bgm", "Single"},
      {"sound_volume_effect", "Single"},
      {"use_effect", "Boolean"},
      {"use_damage", "Boolean"},
      {"use_low_spec", "Boolean"},
      {"lang_type", "lang_enum+lang_type"},
      {"ad_offline_mode_end_sec", "Int64"},
      {"did_show_review_popup", "Boolean"},
      {"is_skill_control_auto", "Boolean"},
      {"is_berserker_mode_auto", "Boolean"},
      {"boss_battle_type", "game_enum+boss_battle_type"},
      {"pvp_basic_result_reserved", "ns_pvp.pvp_enum+battle_result"}}},
    {"ns_user.user_info_mgr+saved_data",
     {{"goods", "ns_user.goods_list"}, {"goods_infinity", "ns_user.goods_infinity_list"}}},
    {"ns_user.goods_list", {{"items_", "data_struct`2[[ns_goods.goods_enum+goods_type],[ns_user.goods_item]]"}}},
    {"ns_user.goods_infinity_list",
     {{"items_", "data_struct`2[[ns_goods.goods_enum+goods_type],[ns_user.goods_infinity_item]]"}}},
    {"ns_user.goods_item", {{"goods_type_", "ns_goods.goods_enum+goods_type"}, {"value_", "Int64"}}},
    {"ns_user.goods_infinity_item",
     {{"goods_type_", "ns_goods.goods_enum+goods_type"}, {"value_", "lib_infinity_number.infinity_number"}}},
    {"lib_infinity_number.infinity_number",
     {{"items_", "data_struct`2[[System.Int32],[System.Decimal]]"},
      {"digit_", "Int32"},
      {"digit_offset_value_", "Decimal"}}},
    {"ns_equipment.equipment_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_equipment.equipment_enum+type],[ns_equipment.equipment_info_struct]]"}}},
    {"ns_equipment.equipment_info_struct",
     {{"type", "ns_equipment.equipment_enum+type"},
      {"items", "data_struct`2[[System.Int32],[ns_equipment.equipment_info]]"}}},
    {"ns_equipment.equipment_info",
     {{"equipment_index", "Int32"},
      {"lv", "Int32"},
      {"awakening", "Int32"},
      {"card", "Int64"},
      {"property", "ns_property.property_enum+index"},
      {"is_new", "Boolean"},
      {"is_lock", "Boolean"}}},
    {"ns_equipment_equip.equipment_equip_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_scene.scene_enum+index],[ns_equipment_equip.equipment_equip_dungeon_info]]"},
      {"current_set_index", "Int32"}}},
    {"ns_equipment_equip.equipment_equip_dungeon_info",
     {{"items", "data_struct`2[[System.Int32],[ns_equipment_equip.equipment_equip_info]]"},
      {"current_set_index", "Int32"}}},
    {"ns_equipment_equip.equipment_equip_info",
     {{"scene_index", "ns_scene.scene_enum+index"},
      {"set_index", "Int32"},
      {"items", "data_struct`2[[ns_equipment.equipment_enum+type],[System.Int32]]"}}},
    {"ns_unit.hero.hero_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_unit.hero.hero_enum+index],[ns_unit.hero.hero_info]]"}}},
    {"ns_unit.hero.hero_info", {{"index", "ns_unit.hero.hero_enum+index"}, {"exp", "Int64"}, {"awakening", "Int32"}}},
    {"ns_unit.hero.hero_levelup_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_unit.hero.hero_enum+levelup_index],[ns_unit.hero.hero_levelup_info]]"}}},
    {"ns_unit.hero.hero_levelup_info", {{"index", "ns_unit.hero.hero_enum+levelup_index"}, {"lv", "Int64"}}},
    {"ns_unit.hero.hero_growth_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_unit.hero.hero_enum+growth_index],[ns_unit.hero.hero_growth_info]]"}}},
    {"ns_unit.hero.hero_growth_info", {{"index", "ns_unit.hero.hero_enum+growth_index"}, {"lv", "Int64"}}},
    {"ns_trophy.trophy_info_mgr+saved_data", {{"items", "data_struct`2[[System.Int32],[ns_trophy.trophy_info]]"}}},
    {"ns_trophy.trophy_info", {{"index", "Int32"}, {"lv", "Int32"}, {"count", "Int64"}}},
    {"ns_record.record_info_mgr+saved_data",
     {{"play_time", "Int64"},
      {"pick_normal_soldier_count", "Int64"},
      {"pick_normal_equipment_weapon_count", "Int64"},
      {"pick_normal_equipment_acc_count", "Int64"},
      {"pick_normal_trophy_count", "Int64"},
      {"hunt_monster_count", "Int64"},
      {"hunt_boss_count", "Int64"},
      {"hunt_vorun_count", "Int64"},
      {"hunt_vorun_slime_count", "Int64"},
      {"hunt_vorun_moloch_count", "Int64"},
      {"hunt_vorun_night_cat_count", "Int64"},
      {"play_dungeon_dwarf", "Int64"},
      {"play_dungeon_flame", "Int64"},
      {"play_dungeon_vorun", "Int64"},
      {"play_pvp_basic", "Int64"},
      {"sweep_dungeon_dwarf", "Int64"},
      {"sweep_dungeon_flame", "Int64"},
      {"win_pvp_basic", "Int64"},
      {"take_santa_slime2", "Int64"}}},
    {"ns_unit.soldier.soldier_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_unit.soldier.soldier_enum+index],[ns_unit.soldier.soldier_info]]"}}},
    {"ns_unit.soldier.soldier_info",
     {{"soldier_index", "ns_unit.soldier.soldier_enum+index"},
      {"lv", "Int32"},
      {"awakening", "Int32"},
      {"card", "Int64"}}},
    {"ns_stage.stage_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_stage.stage_info]]"},
      {"current_lv", "Int32"},
      {"current_chapter", "Int32"},
      {"current_stage", "Int32"},
      {"current_wave", "Int32"}}},
    {"ns_stage.stage_info", {{"lv", "Int32"}, {"chapter", "Int32"}, {"stage", "Int32"}}},
    {"ns_skill_hero.skill_hero_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_skill_hero.skill_hero_enum+index],[ns_skill_hero.skill_hero_info]]"}}},
    {"ns_skill_hero.skill_hero_info", {{"skill_hero_index", "ns_skill_hero.skill_hero_enum+index"}, {"lv", "Int32"}}},
    {"ns_skill_equip.skill_equip_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_scene.scene_enum+index],[ns_skill_equip.skill_equip_dungeon_info]]"}}},
    {"ns_skill_equip.skill_equip_dungeon_info",
     {{"items", "data_struct`2[[System.Int32],[ns_skill_equip.skill_equip_info]]"}, {"current_set_index", "Int32"}}},
    {"ns_skill_equip.skill_equip_info",
     {{"scene_index", "ns_scene.scene_enum+index"},
      {"set_index", "Int32"},
      {"items", "data_struct`2[[System.Int32],[ns_skill_hero.skill_hero_enum+index]]"}}},
    {"ns_goods.goods_info_mgr`1+saved_data[[ns_pick_key.pick_key_enum+index]]",
     {{"items",
       "data_struct`2[[ns_pick_key.pick_key_enum+index],[ns_goods.goods_info`1[[ns_pick_key.pick_key_enum+index]]]]"}}},
    {"ns_goods.goods_info`1[[ns_pick_key.pick_key_enum+index]]",
     {{"data", "type_count_data`1[[ns_pick_key.pick_key_enum+index]]"}, {"max_value", "Int64"}}},
    {"type_count_data`1[[ns_pick_key.pick_key_enum+index]]",
     {{"type_", "ns_pick_key.pick_key_enum+index"}, {"count_", "Int64"}}},
    {"ns_collection.collection_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_collection.collection_enum+index],[ns_collection.collection_info]]"}}},
    {"ns_collection.collection_info", {{"index", "Int32"}, {"lv", "Int32"}, {"count", "Int64"}}},
    {"ns_awakening_ability.awakening_ability_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_awakening_ability.awakening_ability_info]]"}}},
    {"ns_awakening_ability.awakening_ability_info",
     {{"slot_", "Int32"},
      {"ability_stat_data_", "ns_ability.ability_stat_data"},
      {"is_lock_", "Boolean"},
      {"grade_", "Int32"}}},
    {"ns_story.story_info_mgr+saved_data", {{"items", "data_struct`2[[ns_story.story_enum+index],[System.Boolean]]"}}},
    {"ns_tutorial.tutorial_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_tutorial.tutorial_enum+index],[System.Boolean]]"}}},
    {"ns_chat.chat_block_info_mgr+saved_data", {{"items", "data_struct`2[[System.String],[ns_chat.chat_block_info]]"}}},
    {"ns_chat.chat_block_info", {{"uid_", "String"}, {"name_", "String"}, {"armor_index_", "Int32"}}},
    {"ns_quest.quest_info_mgr+saved_data",
     {{"current_index", "ns_quest.quest_enum+index"}, {"current_count", "Int32"}, {"did_start", "Boolean"}}},
    {"ns_berserker.berserker_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_berserker.berserker_enum+index],[ns_berserker.berserker_info]]"}}},
    {"ns_berserker.berserker_info", {{"index", "ns_berserker.berserker_enum+index"}, {"lv", "Int64"}}},
    {"ns_berserker_equip.berserker_equip_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_scene.scene_enum+index],[ns_berserker_equip.berserker_equip_dungeon_info]]"}}},
    {"ns_berserker_equip.berserker_equip_dungeon_info",
     {{"items", "data_struct`2[[System.Int32],[ns_berserker_equip.berserker_equip_info]]"},
      {"current_set_index", "Int32"}}},
    {"ns_berserker_equip.berserker_equip_info",
     {{"scene_index", "ns_scene.scene_enum+index"},
      {"set_index", "Int32"},
      {"berserker_index", "ns_berserker.berserker_enum+index"}}},
    {"ns_pick.pick_info_mgr+saved_data",
     {{"take_reward_lv_soldier", "Int32"}, {"take_reward_lv_weapon", "Int32"}, {"take_reward_lv_acc", "Int32"}}},
    {"ns_dungeon.dwarf.dungeon_dwarf_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_dungeon.dwarf.dungeon_dwarf_info]]"},
      {"reward_best", "lib_infinity_number.infinity_number"}}},
    {"ns_dungeon.dwarf.dungeon_dwarf_info", {{"lv", "Int32"}}},
    {"ns_dungeon.flame.dungeon_flame_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_dungeon.flame.dungeon_flame_info]]"},
      {"reward_best", "lib_infinity_number.infinity_number"}}},
    {"ns_dungeon.flame.dungeon_flame_info", {{"lv", "Int32"}}},
    {"ns_dungeon.gate.dungeon_gate_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_dungeon.gate.dungeon_gate_info]]"},
      {"reward_best", "lib_infinity_number.infinity_number"}}},
    {"ns_dungeon.gate.dungeon_gate_info", {{"lv", "Int32"}}},
    {"ns_grow_pass.grow_pass_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_grow_pass.grow_pass_info]]"}}},
    {"ns_grow_pass.grow_pass_info",
     {{"index", "Int32"}, {"did_receive_reward_normal", "Boolean"}, {"did_receive_reward_prermium", "Boolean"}}},
    {"ns_badge.badge_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_badge.badge_enum+index],[ns_badge.badge_info]]"}}},
    {"ns_badge.badge_info", {{"index_", "Int32"}}},
    {"ns_ad.ad_info_mgr+saved_data", {{"items", "data_struct`2[[ns_ad.ad_enum+index],[ns_ad.ad_info]]"}}},
    {"ns_ad.ad_info", {{"type", "ns_ad.ad_enum+index"}, {"watch_count", "Int32"}, {"cooltime_end_sec", "Int64"}}},
    {"ns_mission.mission.mission_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_mission.mission.mission_enum+index],[ns_mission.mission.mission_info]]"}}},
    {"ns_mission.mission.mission_info",
     {{"index", "ns_mission.mission.mission_enum+index"}, {"level", "Int32"}, {"progress_value", "Int32"}}},
    {"ns_mission.daily.mission_daily_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_mission.daily.mission_daily_enum+index],[ns_mission.daily.mission_daily_info]]"}}},
    {"ns_mission.daily.mission_daily_info",
     {{"index", "ns_mission.daily.mission_daily_enum+index"}, {"progress_value", "Int32"}, {"is_receive_reward", "Boolean"}}},
    {"ns_badge_equip.badge_equip_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_scene.scene_enum+index],[ns_badge_equip.badge_equip_dungeon_info]]"}}},
    {"ns_badge_equip.badge_equip_dungeon_info",
     {{"items", "data_struct`2[[System.Int32],[ns_badge_equip.badge_equip_info]]"}, {"current_set_index", "Int32"}}},
    {"ns_badge_equip.badge_equip_info",
     {{"scene_index", "ns_scene.scene_enum+index"},
      {"set_index", "Int32"},
      {"badge_index", "ns_badge.badge_enum+index"}}},
    {"ns_dungeon.vorun.dungeon_vorun_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_dungeon.vorun.dungeon_vorun_info]]"}}},
    {"ns_dungeon.vorun.dungeon_vorun_info", {{"lv", "Int32"}}},
    {"ns_party.party_info_mgr+saved_data",
     {{"items", "data_struct`2[[ns_scene.scene_enum+index],[ns_party.party_dungeon_info]]"}}},
    {"ns_party.party_dungeon_info",
     {{"items", "data_struct`2[[System.Int32],[ns_party.party_info]]"}, {"current_set_index", "Int32"}}},
    {"ns_party.party_info",
     {{"scene_index", "ns_scene.scene_enum+index"},
      {"set_index", "Int32"},
      {"max_party_count", "Int32"},
      {"party_items", "data_struct`2[[System.Int32],[ns_unit.soldier.soldier_enum+index]]"}}},
    {"ns_party.party_save_info_mgr+saved_data",
     {{"items", "data_struct`2[[System.Int32],[ns_party.party_save_info]]"}}},
    {"ns_party.party_save_info", {{"slot", "Int32"}, {"name", "String"}, {"party_info", "ns_party.party_info"}}},
    {"ns_shop.shop_info_mgr+saved_data", {{"items", "data_struct`2[[ns_shop.shop_enum+index],[ns_shop.shop_info]]"}}},
    {"ns_shop.shop_info", {{"index", "ns_shop.shop_enum+index"}, {"buy_count", "Int32"}}},
};
// Each keyed table, "[[key],[value]]", and the comparer its keys are compared with.
const std::map<std::string, std::string> kTables = {
    {"[[ns_goods.goods_enum+goods_type],[ns_user.goods_item]]", "ns_goods.goods_type_comparer"},
    {"[[ns_goods.goods_enum+goods_type],[ns_user.goods_infinity_item]]", "ns_goods.goods_type_comparer"},
    {"[[System.Int32],[System.Decimal]]", "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_equipment.equipment_enum+type],[ns_equipment.equipment_info_struct]]",
     "ns_equipment.equipment_type_comparer"},
    {"[[System.Int32],[ns_equipment.equipment_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_scene.scene_enum+index],[ns_equipment_equip.equipment_equip_dungeon_info]]",
     "ns_scene.scene_index_comparer"},
    {"[[System.Int32],[ns_equipment_equip.equipment_equip_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_equipment.equipment_enum+type],[System.Int32]]", "ns_equipment.equipment_type_comparer"},
    {"[[ns_unit.hero.hero_enum+index],[ns_unit.hero.hero_info]]", "ns_unit.hero.hero_index_comparer"},
    {"[[ns_unit.hero.hero_enum+levelup_index],[ns_unit.hero.hero_levelup_info]]",
     "ns_unit.hero.hero_levelup_index_comparer"},
    {"[[ns_unit.hero.hero_enum+growth_index],[ns_unit.hero.hero_growth_info]]",
     "ns_unit.hero.hero_growth_index_comparer"},
    {"[[System.Int32],[ns_trophy.trophy_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_unit.soldier.soldier_enum+index],[ns_unit.soldier.soldier_info]]", "ns_unit.soldier.soldier_index_comparer"},
    {"[[System.Int32],[ns_stage.stage_info]]", "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_skill_hero.skill_hero_enum+index],[ns_skill_hero.skill_hero_info]]",
     "ns_skill_hero.skill_hero_index_comparer"},
    {"[[ns_scene.scene_enum+index],[ns_skill_equip.skill_equip_dungeon_info]]", "ns_scene.scene_index_comparer"},
    {"[[System.Int32],[ns_skill_equip.skill_equip_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_skill_hero.skill_hero_enum+index]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_pick_key.pick_key_enum+index],[ns_goods.goods_info`1[[ns_pick_key.pick_key_enum+index]]]]",
     "ns_pick_key.pick_key_index_comparer"},
    {"[[System.Int32],[ns_awakening_ability.awakening_ability_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_story.story_enum+index],[System.Boolean]]", "ns_story.story_index_comparer"},
    {"[[ns_tutorial.tutorial_enum+index],[System.Boolean]]", "ns_tutorial.tutorial_index_comparer"},
    {"[[System.String],[ns_chat.chat_block_info]]", "System.Collections.Generic.GenericEqualityComparer`1[[System.String]]"},
    {"[[ns_scene.scene_enum+index],[ns_berserker_equip.berserker_equip_dungeon_info]]",
     "ns_scene.scene_index_comparer"},
    {"[[System.Int32],[ns_berserker_equip.berserker_equip_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_dungeon.dwarf.dungeon_dwarf_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_dungeon.flame.dungeon_flame_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_dungeon.gate.dungeon_gate_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_grow_pass.grow_pass_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_scene.scene_enum+index],[ns_badge_equip.badge_equip_dungeon_info]]", "ns_scene.scene_index_comparer"},
    {"[[System.Int32],[ns_badge_equip.badge_equip_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_dungeon.vorun.dungeon_vorun_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[ns_collection.collection_enum+index],[ns_collection.collection_info]]",
     "ns_collection.collection_index_comparer"},
    {"[[ns_berserker.berserker_enum+index],[ns_berserker.berserker_info]]", "ns_berserker.berserker_index_comparer"},
    {"[[ns_badge.badge_enum+index],[ns_badge.badge_info]]", "ns_badge.badge_index_comparer"},
    {"[[ns_ad.ad_enum+index],[ns_ad.ad_info]]", "ns_ad.ad_type_comparer"},
    {"[[ns_mission.mission.mission_enum+index],[ns_mission.mission.mission_info]]",
     "ns_mission.mission.mission_index_comparer"},
    {"[[ns_mission.daily.mission_daily_enum+index],[ns_mission.daily.mission_daily_info]]",
     "ns_mission.daily.mission_daily_index_comparer"},
    {"[[ns_shop.shop_enum+index],[ns_shop.shop_info]]", "ns_shop.shop_index_comparer"},
    {"[[ns_scene.scene_enum+index],[ns_party.party_dungeon_info]]", "ns_scene.scene_index_comparer"},
    {"[[System.Int32],[ns_party.party_info]]", "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_party.party_save_info]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
    {"[[System.Int32],[ns_unit.soldier.soldier_enum+index]]",
     "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"},
};
// Names looked up whole by expected_members, which then expects the single Int32 member of an
// enum. An enum that a record starts to use must be added here, or its class record is reported as
// one the save format does not have.
const std::set<std::string> kEnums = {
    "ns_ad.ad_enum+index",
    "ns_mission.mission.mission_enum+index",
    "ns_mission.daily.mission_daily_enum+index",
    "game_enum+boss_battle_type",
    "lang_enum+lang_type",
    "ns_badge.badge_enum+index",
    "ns_berserker.berserker_enum+index",
    "ns_collection.collection_enum+index",
    "ns_equipment.equipment_enum+type",
    "ns_goods.goods_enum+goods_type",
    "ns_pick_key.pick_key_enum+index",
    "ns_property.property_enum+index",
    "ns_pvp.pvp_enum+battle_result",
    "ns_quest.quest_enum+index",
    "ns_scene.scene_enum+index",
    "ns_shop.shop_enum+index",
    "ns_skill_hero.skill_hero_enum+index",
    "ns_story.story_enum+index",
    "ns_tutorial.tutorial_enum+index",
    "ns_unit.hero.hero_enum+growth_index",
    "ns_unit.hero.hero_enum+index",
    "ns_unit.hero.hero_enum+levelup_index",
    "ns_unit.soldier.soldier_enum+index",
};

// The records of the kinds whose form changed, as the game wrote them before, under
// tests/services/save/earlier: collections 2 (level 1, 5 copies) and 0 (level 0, 3 copies);
// berserker forms DEFAULT (level 1) and MOLOCH (level 7); berserker sets as a new store's, with
// MOLOCH in GAME's set 0, SLIME in PvP's set 1 and PvP's set 1 current; badges VORUN_SLIME and
// CROWDFUND; badge sets as a new store's with VORUN_SLIME in GAME's set 0; shop rows 7 (bought
// twice) and 5 (once); the quest chain at quest 14, 2 counted, not started.
const std::vector<std::pair<kind, std::string>> kEarlier = {
    {kind::COLLECTION, "collection.bin"},
    {kind::BERSERKER, "berserker.bin"},
    {kind::BERSERKER_EQUIP, "berserker_equip.bin"},
    {kind::BADGE, "badge.bin"},
    {kind::BADGE_EQUIP, "badge_equip.bin"},
    {kind::SHOP, "shop.bin"},
    {kind::QUEST, "quest.bin"},
};
// A file that cannot be opened gives an empty vector and no error, because the stream iterators
// then start at their end. The loading test therefore asserts that the bytes are not empty before
// it uses them.
std::vector<std::uint8_t> earlier_file(const std::string& in_name) {
  // Binary mode keeps the bytes as they are on platforms where text mode would translate line
  // ends.
  std::ifstream in(tw_test::source_dir() + "/tests/services/save/earlier/" + in_name, std::ios::binary);
  // The braces still select the iterator-range constructor, since stream iterators cannot convert
  // to byte values and so cannot form an initializer list. The char iterator is used because the
  // stream is one of char; each element converts to an unsigned byte on the way in.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
using util_server_table = ns_save_data::util_server::blob_table;

// A class name without the libraries of its type arguments.
std::string plain_name(const std::string& in_name) {
  // Matches the four-part suffix that follows a type argument: library, version, culture and key
  // token. "X`1[[A, Lib, Version=V, Culture=C, PublicKeyToken=T]]" becomes "X`1[[A]]". No part may
  // run over a comma or a closing bracket, so each match stays within one argument, and the "],["
  // between two arguments is left alone. The expression is static, so it is compiled once and not
  // for each name.
  static const std::regex library(R"(, [^,\[\]]+, Version=[^,\]]+, Culture=[^,\]]+, PublicKeyToken=[^,\]]+)");
  return std::regex_replace(in_name, library, "");
}

// The type arguments of a closed generic name ("X`2[[A],[B]]" gives A and B); empty for others.
std::vector<std::string> arguments(const std::string& in_name, const std::string& in_generic) {
  std::vector<std::string> out;
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test. It
  // also guards the call to back(): an empty name fails the first condition and the second is not
  // evaluated.
  if (in_name.rfind(in_generic + "[[", 0) != 0 || in_name.back() != ']') return out;
  int depth = 0;
  std::string current;
  // The walk starts on the bracket that opens the first argument and stops before the one that
  // closes the whole list. For "X`2[[A],[B]]" the generic name has 3 characters, so i runs from 4
  // to 10: '[' opens, A is collected, ']' stores it, the comma is passed over, and B follows in
  // the same way.
  for (std::size_t i = in_generic.size() + 1; i + 1 < in_name.size(); ++i) {
    const char c = in_name[i];
    // The depth grows on each opening bracket, but only the one that takes it from 0 to 1 is
    // dropped as a delimiter. Deeper ones fall through and are kept as part of the argument, so
    // "G`1[[K]]" inside a list comes out whole.
    if (c == '[' && depth++ == 0) continue;
    // The mirror of the line above: the depth falls on each closing bracket, and just the one that
    // brings it back to 0 ends the argument. Clearing the text here keeps the next argument from
    // starting with the last one's characters.
    if (c == ']' && --depth == 0) {
      out.push_back(current);
      current.clear();
      continue;
    }
    // At depth 0 the remaining character is the comma between two arguments, which belongs to
    // neither.
    if (depth > 0) current += c;
  }
  return out;
}

// A type argument as a member of that type is named: a primitive by its short name.
std::string member_type_of(const std::string& in_argument) {
  // The two spellings must stay apart: type arguments inside a class name keep the long form, as
  // in the keys of kTables, while a member's type uses the short one. "System.Int32" thus gives
  // "Int32", and a name not in the map, such as an enum or a game class, comes back unchanged.
  static const std::map<std::string, std::string> primitives = {
      {"System.Boolean", "Boolean"}, {"System.Int32", "Int32"},   {"System.Int64", "Int64"},
      {"System.Single", "Single"},   {"System.Double", "Double"}, {"System.Decimal", "Decimal"},
      {"System.String", "String"},   {"System.Byte", "Byte"}};
  auto it = primitives.find(in_argument);
  return it == primitives.end() ? in_argument : it->second;
}

// The members the format's standard shapes give a class of this name (a keyed table, its
// dictionary, the dictionary's pairs, a list, an enum, a comparer), or, for the game's own
// classes, the table's; false with the reason when neither knows the class.
bool expected_members(const std::string& in_name, std::vector<member>& out, std::string& out_why) {
  // The generic shapes are tried first, then enums, comparers and at last the game's records. Each
  // generic test needs both the name and the right number of arguments, so a closed generic of the
  // game's own, such as goods_info`1, falls through to kRecords.
  const std::string ds = "data_struct`2", dict = "System.Collections.Generic.Dictionary`2",
                    pair = "System.Collections.Generic.KeyValuePair`2", list = "System.Collections.Generic.List`1";
  // Joins two arguments into the form in which kTables is keyed, so System.Int32 and
  // ns_stage.stage_info look up "[[System.Int32],[ns_stage.stage_info]]". The match is exact text.
  // On a miss it sets the caller's reason and leaves the comparer as it was.
  const auto table_of = [&](const std::vector<std::string>& in_args, std::string& out_comparer) {
    auto it = kTables.find("[[" + in_args[0] + "],[" + in_args[1] + "]]");
    if (it == kTables.end()) {
      out_why = "no keyed table " + in_args[0] + " -> " + in_args[1] + " in the save format";
      return false;
    }
    out_comparer = it->second;
    return true;
  };
  std::string comparer;
  if (auto a = arguments(in_name, ds); a.size() == 2) {
    // The comparer is not needed for this shape; the lookup is made so that a key and value
    // pairing the format lacks is refused at the outer table too.
    if (!table_of(a, comparer)) return false;
    // For "data_struct`2[[System.Int32],[ns_stage.stage_info]]" this expects items_ to be the
    // dictionary over the same two arguments and index_list_ to be a list of System.Int32. Both
    // are classes with records of their own, which the checker then meets and tests separately.
    out = {{"items_", dict + "[[" + a[0] + "],[" + a[1] + "]]"}, {"index_list_", list + "[[" + a[0] + "]]"}};
    return true;
  }
  if (auto a = arguments(in_name, dict); a.size() == 2) {
    if (!table_of(a, comparer)) return false;
    // KeyValuePairs has to stay the last member, because shape_problems removes the last one when
    // a dictionary was written empty. The comparer's class name stands as the member's type, which
    // is how a table written under the wrong comparer shows up as a mismatch.
    out = {{"Version", "Int32"},
           {"Comparer", comparer},
           {"HashSize", "Int32"},
           {"KeyValuePairs", pair + "[[" + a[0] + "],[" + a[1] + "]][]"}};
    return true;
  }
  if (auto a = arguments(in_name, pair); a.size() == 2) {
    // The pair's members are named by their types, so "[[System.Int32],[System.Decimal]]" gives a
    // key of Int32 and a value of Decimal. No table lookup is made here; the pairing is tested on
    // the dictionary.
    out = {{"key", member_type_of(a[0])}, {"value", member_type_of(a[1])}};
    return true;
  }
  if (auto a = arguments(in_name, list); a.size() == 1) {
    // The element type takes its short name before the brackets are added: a list of System.Int32
    // holds "Int32[]", and a list of scene indices holds "ns_scene.scene_enum+index[]".
    out = {{"_items", member_type_of(a[0]) + "[]"}, {"_size", "Int32"}, {"_version", "Int32"}};
    return true;
  }
  if (kEnums.contains(in_name)) {
    out = {{"value__", "Int32"}};
    return true;
  }
  // kTables is keyed by the type arguments, so a comparer's name has to be found by walking the
  // values. Several tables share a comparer, and the first hit is enough. A comparer that no table
  // uses is not recognised and ends in the failure below.
  for (const auto& [args, known] : kTables) {
    if (known == in_name) {
      out.clear();  // a comparer carries no members
      return true;
    }
  }
  auto it = kRecords.find(in_name);
  if (it == kRecords.end()) {
    out_why = "a class the save format does not have";
    return false;
  }
  // The caller gets a copy, so what it does to its list of wanted members leaves the constant
  // table unchanged.
  out = it->second;
  return true;
}

// Every class record of the bytes against the save format; the problems found, one a line.
std::vector<std::string> shape_problems(std::span<const std::uint8_t> in_bytes) {
  // An empty result means that the records agree with the format. The strings own their text, so
  // the result does not depend on the bytes passed in and may outlive them.
  std::vector<std::string> out;
  const std::optional<plain_nrbf::stream> read = plain_nrbf::read(in_bytes);
  // Unreadable bytes count as a problem of their own; an empty list here would let a broken stream
  // pass as correct.
  if (!read) return {"the bytes do not read"};
  // These sets live for one call, so a dictionary type has to appear with entries in the same
  // stream in which it appears empty. An entry written by another save kind does not make up for
  // it.
  std::set<std::string> empty_tables, filled_tables;
  for (const plain_nrbf::class_record& c : read->classes) {
    const std::string name = plain_name(c.name);
    std::vector<member> written;
    // Names and types are parallel lists, paired by position. The types are stripped of library
    // names just as the class name is, so that both sides of the comparison use the spelling of
    // the constant tables.
    for (std::size_t i = 0; i < c.names.size(); ++i) written.push_back({c.names[i], plain_name(c.types[i])});
    std::vector<member> wanted;
    std::string why;
    // An unknown class is noted and the loop goes on, so one run lists the problems of the whole
    // stream and not just the first.
    if (!expected_members(name, wanted, why)) {
      out.push_back(name + ": " + why);
      continue;
    }
    // A dictionary without entries is written without its pairs.
    const bool is_dictionary = name.rfind("System.Collections.Generic.Dictionary`2", 0) == 0;
    // A dictionary is expected to have four members, and an empty one is written with three. The
    // size alone decides nothing: if another member were the one missing, the three left after the
    // removal would still differ from the written ones and be reported below.
    if (is_dictionary && written.size() + 1 == wanted.size()) {
      wanted.pop_back();
      empty_tables.insert(name);
    } else if (is_dictionary) {
      filled_tables.insert(name);
    }
    // Members are compared by position, so a changed order is a problem as much as a changed name
    // or type. The message prints both lists in full, written first, so the difference can be read
    // from the test output.
    if (written != wanted) {
      std::string text = name + ": written";
      for (const member& m : written) text += " " + m.name + ":" + m.type;
      text += " | the format's";
      for (const member& m : wanted) text += " " + m.name + ":" + m.type;
      out.push_back(text);
    }
  }
  // A table whose every copy is empty leaves its entries' classes unchecked.
  for (const std::string& t : empty_tables) {
    // An empty dictionary matches with its pairs left out, so on its own it would pass without
    // showing the form of its entries. The remedy for this message is an entry for that store in
    // fill_stores.
    if (!filled_tables.contains(t)) out.push_back(t + ": never written with an entry");
  }
  return out;
}

TEST_F(SaveShapesTest, EveryKindWritesTheRecordsOfTheSaveFormat) {
  // The stores must be filled before the loop, since each kind is serialized as it stands at that
  // moment.
  fill_stores();
  int kinds = 0;
  for (const kind k : ns_save_data::save_data_enum::registry_order()) {
    // The order lists kinds whether or not they are registered, and one without a registration is
    // passed over and not counted.
    if (!ns_save_data::save_data_mgr::is_registered(k)) continue;
    ++kinds;
    ns_save_data::save_data_interface* item = mgr_->get_item(k);
    ASSERT_NE(item, nullptr) << ns_save_data::save_data_enum::name(k);
    // Problems are added as non-fatal failures, so a single run reports each one for each kind.
    // The null check before it is fatal, because there would be nothing to save from.
    for (const std::string& problem : shape_problems(item->save_to_data())) {
      ADD_FAILURE() << ns_save_data::save_data_enum::name(k) << ": " << problem;
    }
  }
  // Keeps the test from passing on a registry that is empty or partly built, where the loop would
  // have little or nothing to check. It is a lower bound, so registering a further kind does not
  // break it.
  EXPECT_GE(kinds, 28);
}

// The checker itself, on the reference writer's files: a keyed table of the game's comparer
// and its entries pass; the same table under another comparer, or a class the format lacks, fail.
TEST_F(SaveShapesTest, TheCheckSeesTheComparerAndTheMembers) {
  // Files the checker must accept, so that its silence in the test above can be told from a
  // checker that complains about everything. The cases after them show that it can also refuse.
  EXPECT_TRUE(shape_problems(vector_file("user_saved.bin")).empty());
  EXPECT_TRUE(shape_problems(vector_file("pick_key_store.bin")).empty());
  const std::vector<std::uint8_t> blob = vector_file("blob_two_kinds.bin");
  const std::vector<std::string> problems = shape_problems(blob);
  ASSERT_FALSE(problems.empty());  // the blob's own table is no save kind's record
  // Problems come in the order of the class records in the stream, so the first names the table
  // keyed by the save kind. Testing its text makes sure the refusal is for that table and not for
  // bytes that failed to read.
  EXPECT_NE(problems.front().find("save_data_enum+type"), std::string::npos) << problems.front();
  // The records as the game wrote them before, int keys under the default comparer and int
  // indices, are not the save format's.
  for (const auto& [k, file] : kEarlier) EXPECT_FALSE(shape_problems(earlier_file(file)).empty()) << file;
}

// A file of each kind whose record form changed, as the game wrote it before, loads with its
// values (the save text's brief reads it too); the next save writes the format's form, which
// loads with the same values.
TEST_F(SaveShapesTest, FilesWrittenBeforeTheFormsChangedLoadWithTheirValues) {
  using ns_scene::scene_enum;
  using form = ns_berserker::berserker_enum::index;
  using badge = ns_badge::badge_enum::index;
  using shop_row = ns_shop::shop_enum::index;
  // What each store holds, in one line.
  const std::map<kind, std::function<std::string()>> held = {
      {kind::COLLECTION,
       [] {
         // Writes index, level and count for each entry in the order of the store's index list.
         // That order is part of the comparison: the expected text has 2 before 0, so a store that
         // sorted its keys on loading would fail.
         std::string out;
         auto& store = ns_collection::collection_info_mgr_my::instance();
         for (const auto i : store.index_list()) {
           const auto entry = store.get_item(i);
           out += std::to_string(static_cast<int>(i)) + ":" + std::to_string(entry->lv()) + ":" +
                  std::to_string(entry->count()) + " ";
         }
         return out;
       }},
      {kind::BERSERKER,
       [] {
         std::string out;
         auto& store = ns_berserker::berserker_info_mgr_my::instance();
         for (const auto i : store.index_list()) {
           out += std::to_string(static_cast<int>(i)) + ":" + std::to_string(store.get_item(i)->lv()) + " ";
         }
         return out;
       }},
      {kind::BERSERKER_EQUIP,
       [] {
         // Four numbers: the form in GAME's set 0, the forms in PvP's sets 0 and 1, and PvP's
         // current set. PvP's set 0 was not changed in the file, so it shows that an untouched set
         // keeps the default form.
         auto& store = ns_berserker_equip::berserker_equip_info_mgr_my::instance();
         return std::to_string(static_cast<int>(store.get_berserker_index(scene_enum::index::GAME, 0))) + " " +
                std::to_string(static_cast<int>(store.get_berserker_index(scene_enum::index::PVP_BASIC, 0))) + " " +
                std::to_string(static_cast<int>(store.get_berserker_index(scene_enum::index::PVP_BASIC, 1))) + " " +
                std::to_string(store.get_equip_dungeon_info(scene_enum::index::PVP_BASIC)->current_set_index);
       }},
      {kind::BADGE,
       [] {
         std::string out;
         for (const auto i : ns_badge::badge_info_mgr_my::instance().index_list()) {
           out += std::to_string(static_cast<int>(i)) + " ";
         }
         return out;
       }},
      {kind::BADGE_EQUIP,
       [] {
         auto& store = ns_badge_equip::badge_equip_info_mgr_my::instance();
         return std::to_string(store.get_badge_index(scene_enum::index::GAME, 0));
       }},
      {kind::SHOP,
       [] {
         std::string out;
         auto& store = ns_shop::shop_info_mgr::instance();
         // The keys are read from the record's own table, and the count of each from the store's
         // lookup, so both ways into the store have to agree after a load.
         for (const auto i : store.data().items.index_list()) {
           out += std::to_string(static_cast<int>(i)) + ":" + std::to_string(store.get_item(i)->buy_count) + " ";
         }
         return out;
       }},
      {kind::QUEST,
       [] {
         auto& store = ns_quest::quest_info_mgr::instance();
         // The flag prints as 0 or 1, so quest 14 with 2 counted and not started reads "14:2:0".
         return std::to_string(store.current_index()) + ":" + std::to_string(store.current_count()) + ":" +
                std::to_string(store.did_start());
       }},
  };
  // As the fixtures were written (see kEarlier).
  const std::map<kind, std::string> values = {
      {kind::COLLECTION, "2:1:5 0:0:3 "},
      {kind::BERSERKER, std::to_string(static_cast<int>(form::DEFAULT)) + ":1 " +
                            std::to_string(static_cast<int>(form::MOLOCH)) + ":7 "},
      {kind::BERSERKER_EQUIP, std::to_string(static_cast<int>(form::MOLOCH)) + " " +
                                  std::to_string(static_cast<int>(form::DEFAULT)) + " " +
                                  std::to_string(static_cast<int>(form::SLIME)) + " 1"},
      {kind::BADGE, std::to_string(static_cast<int>(badge::VORUN_SLIME)) + " " +
                        std::to_string(static_cast<int>(badge::CROWDFUND)) + " "},
      {kind::BADGE_EQUIP, std::to_string(static_cast<int>(badge::VORUN_SLIME))},
      {kind::SHOP, std::to_string(static_cast<int>(shop_row::KEY_PVP_BASIC)) + ":2 " +
                       std::to_string(static_cast<int>(shop_row::KEY_DUNGEON_DWARF)) + ":1 "},
      {kind::QUEST, "14:2:0"},
  };
  // Collects the older bytes of all the kinds while the loop runs; the brief at the end is made
  // from them and not from the newly saved ones.
  util_server_table earlier_text;
  // Both maps above are read with at(), which throws for a key that is absent. A kind added to
  // kEarlier therefore needs a line in held and one in values as well.
  for (const auto& [k, file] : kEarlier) {
    // Adds the file's name to each failure inside the loop, since the assertions are the same for
    // all the kinds.
    SCOPED_TRACE(file);
    const std::vector<std::uint8_t> before = earlier_file(file);
    ASSERT_FALSE(before.empty());
    earlier_text.add(k, before);
    ns_save_data::save_data_interface& item = *mgr_->get_item(k);
    // The bytes are put to check_data before they are loaded, so a file refused by that check
    // fails here and not as a wrong value further down.
    ASSERT_TRUE(item.check_data(before));
    ASSERT_TRUE(item.load_from_data(before, false));
    // Compared before anything is saved, so a difference here lies in reading the older form and
    // not in writing the new one.
    EXPECT_EQ(held.at(k)(), values.at(k));

    const std::vector<std::uint8_t> after = item.save_to_data();
    // The save must not hand back the bytes that were loaded. Together with the shape check on the
    // next line, this shows that the store rewrites its record in the present form.
    EXPECT_NE(after, before);
    EXPECT_TRUE(shape_problems(after).empty());
    // The store still holds the values from the first load. Without the reset, the last comparison
    // could succeed even if loading the new bytes had changed nothing.
    ASSERT_TRUE(item.reset());
    ASSERT_TRUE(item.load_from_data(after, false));
    EXPECT_EQ(held.at(k)(), values.at(k));
  }
  // Follows the other reader of these records: the seven older blobs are joined into one save
  // text, and the brief is built from that text instead of from the stores.
  const std::shared_ptr<ns_record::record_brief_data> brief =
      ns_save_data::util_record::make_record_data(ns_save_data::util_server::make_save_text(earlier_text));
  ASSERT_NE(brief, nullptr);
  // A kind that the brief could not read would be listed here, which tells a failed read apart
  // from a count that is simply wrong.
  EXPECT_TRUE(brief->unread_kinds().empty());
  // The counts are of entries and not of what the entries hold. Collections 2 and 0 have 5 and 3
  // copies but count as 2, and the shop rows bought twice and once also count as 2, not 3. The
  // quest level is the quest's index, 14.
  EXPECT_EQ(brief->collection_count(), 2);
  EXPECT_EQ(brief->berserker_count(), 2);
  EXPECT_EQ(brief->badge_count(), 2);
  EXPECT_EQ(brief->shop_count(), 2);
  EXPECT_EQ(brief->quest_lv(), 14);
}

}  // namespace
