// The shipped tables as the game loads them: every reference from a row to another table's row
// (by position, as every table is keyed), to a language text, to a unit or skill template and to
// an animated skill's rig resolves, and so does every monster and skill the game names in code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "src/model/battle/objects/skill_obj/util_skill_obj_info.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/stage/util_monster.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/features/attendance/attendance_enum.h"
#include "src/features/attendance/local_data.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/grow_pass/converter_grow_pass_product_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/goods_list.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/app_fixture.h"

namespace {

using json = nlohmann::json;
using midx = ns_unit::monster::monster_enum::index;
using kind = ns_unit::unit_enum::unit_type;

class table_references_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
  void TearDown() override { app_fixture::TearDown(); }

  // A table's rows as its file holds them (null where a position has no row).
  static const json& rows(const std::string& in_table) {
    static std::map<std::string, json> cache;
    auto it = cache.find(in_table);
    if (it == cache.end()) {
      const auto text = engine::resources::load_text("data/" + in_table);
      json parsed = text ? json::parse(*text, nullptr, false) : json();
      it = cache.emplace(in_table, parsed.is_object() ? parsed["infos"] : json::array()).first;
    }
    return it->second;
  }
  // The row at that position of the table names that position as its own.
  static bool has_row(const std::string& in_table, int in_index) {
    const json& all = rows(in_table);
    return in_index >= 0 && in_index < static_cast<int>(all.size()) && all[in_index].is_object() &&
           all[in_index].value("i", -1) == in_index;
  }
  static std::set<std::string> text_keys(const std::string& in_file) {
    std::set<std::string> keys;
    const auto text = engine::resources::load_text(in_file);
    const json parsed = text ? json::parse(*text, nullptr, false) : json();
    if (parsed.is_object()) {
      for (const json& row : parsed["infos"]) keys.insert(row.value("i", std::string()));
    }
    return keys;
  }
};

TEST_F(table_references_test, every_row_names_rows_that_exist) {
  struct ref {
    const char* table;
    const char* key;
    const char* target;
  };
  // A value of -1 (or a missing key) names nothing.
  const ref refs[] = {
      {"skill", "pp", "property"},
      {"skill_active", "b_i", "buff"},
      {"skill_passive", "a_i", "ability"},
      {"ability", "b_i", "ability"},
      {"bullet_unit", "bu1_i", "bullet"},
      {"bullet_unit", "bu2_i", "bullet"},
      {"bullet_unit", "bu3_i", "bullet"},
      {"bullet_unit", "bu4_i", "bullet"},
      {"bullet_unit", "bu5_i", "bullet"},
      {"equipment_sub", "bu1_i", "bullet"},
      {"equipment_sub", "bu2_i", "bullet"},
      {"equipment_sub", "bu3_i", "bullet"},
      {"equipment_sub", "bu4_i", "bullet"},
      {"equipment_armor", "bu_t", "bullet_unit"},
      {"equipment_armor", "e_i", "equipment"},
      {"equipment_ability_equip", "e_i", "equipment"},
      {"equipment_ability_equip", "a_i", "ability"},
      {"equipment_ability_have", "e_i", "equipment"},
      {"equipment_ability_have", "a_i", "ability"},
      {"hero", "bu_t", "bullet_unit"},
      {"hero", "sk_i", "skill"},
      {"soldier", "bu_t", "bullet_unit"},
      {"soldier", "sk_i", "skill"},
      {"soldier", "p", "property"},
      {"monster", "bu_t", "bullet_unit"},
      {"monster", "sk_i", "skill"},
      {"monster", "psk_i", "skill"},
      {"hero_growth", "ab_i", "ability"},
      {"hero_levelup", "ab_i", "ability"},
      {"soldier_ability_have", "s_i", "soldier"},
      {"soldier_ability_have", "a_i", "ability"},
      {"property", "s", "property"},
      {"property", "w", "property"},
      {"trophy", "ab_i", "ability"},
      {"collection", "ab_i", "ability"},
      {"awakening_ability", "a_i", "ability"},
      {"berserker", "ab_i", "ability"},
      {"berserker", "bu_t", "bullet_unit"},
  };
  int walked = 0;
  for (const ref& r : refs) {
    ASSERT_FALSE(rows(r.table).empty()) << r.table;
    for (const json& row : rows(r.table)) {
      if (!row.is_object() || !row.contains(r.key) || row[r.key].get<int>() == -1) continue;
      ++walked;
      EXPECT_TRUE(has_row(r.target, row[r.key].get<int>()))
          << r.table << " row " << row.value("i", -1) << " " << r.key << " " << row[r.key] << " -> " << r.target;
    }
  }
  // A skill's part sits in the active or the passive table, as its use type says.
  for (const json& row : rows("skill")) {
    if (!row.is_object()) continue;
    const int use = row.value("u_t", -1);
    ASSERT_TRUE(use == 0 || use == 1) << "skill " << row.value("i", -1);
    EXPECT_TRUE(has_row(use == 0 ? "skill_active" : "skill_passive", row.value("u_t_i", -1)))
        << "skill " << row.value("i", -1);
    ++walked;
  }
  // Armour rows and the armour ability records dress only armours; every weapon and accessory
  // has its formula row of its type and grade.
  for (const char* table : {"equipment_armor", "equipment_ability_equip", "equipment_ability_have"}) {
    for (const json& row : rows(table)) {
      const int item = row.value("e_i", -1);
      if (has_row("equipment", item)) {
        EXPECT_EQ(rows("equipment")[item].value("t", -1), 2) << table << " " << item;
      }
    }
  }
  for (const json& row : rows("equipment")) {
    const int kind_of = row.value("t", -1);
    if (kind_of != 0 && kind_of != 1) continue;
    bool formula = false;
    for (const json& make : rows("equipment_ability_make")) {
      formula = formula || (make.value("t", -1) == kind_of && make.value("g", -1) == row.value("g", -1));
    }
    EXPECT_TRUE(formula) << "equipment row " << row.value("i", -1);
  }
  EXPECT_GT(walked, 100);
}

// Every shop row sits at its own index, is priced in a currency the wallet holds, and sells
// equipment that is an armour of the equipment table; every category the tabs list has rows.
TEST_F(table_references_test, the_shop_rows_sit_at_their_index_and_sell_armours_that_exist) {
  using category = ns_shop::shop_enum::category;
  const json& shop = rows("shop");
  ASSERT_EQ(shop.size(), static_cast<std::size_t>(ns_shop::shop_enum::index::END));
  std::set<int> categories;
  int armours = 0;
  for (int i = 0; i < static_cast<int>(shop.size()); ++i) {
    EXPECT_TRUE(has_row("shop", i)) << "shop row " << i;
    const auto type = static_cast<ns_goods::goods_enum::goods_type>(shop[i].value("g_t", -1));
    EXPECT_TRUE(ns_user::goods_list::is_held(type)) << "shop row " << i << " g_t " << static_cast<int>(type);
    const auto kind_of = static_cast<category>(shop[i].value("cg", -1));
    EXPECT_TRUE(ns_shop::shop_enum::CATEGORY_NAMES.contains(kind_of)) << "shop row " << i;
    categories.insert(static_cast<int>(kind_of));
    const auto row = ns_shop::shop_mgr::instance().get_data(static_cast<ns_shop::shop_enum::index>(i));
    ASSERT_NE(row, nullptr) << "shop row " << i;
    for (const auto& reward : ns_shop::shop_mgr::instance().get_reward(row.get())) {
      if (reward->type() != ns_reward::reward_enum::type::EQUIPMENT) continue;
      ++armours;
      ASSERT_TRUE(has_row("equipment", reward->index())) << "shop row " << i << " armour " << reward->index();
      EXPECT_EQ(rows("equipment")[reward->index()].value("t", -1), 2) << "shop row " << i;
    }
  }
  EXPECT_EQ(armours, 11);
  for (category c : {category::MILEAGE, category::KEY, category::ARMOR, category::EVENT}) {
    EXPECT_TRUE(categories.count(static_cast<int>(c))) << static_cast<int>(c);
  }
}

// Every growth-pass step sits at its own index, opens a track that has a pass product, and pays
// rewards the wallet or the gacha keys hold (gold as a big amount); within the file the levels only rise.
TEST_F(table_references_test, the_grow_pass_steps_pay_rewards_that_exist_on_tracks_with_a_pass) {
  using reward = ns_reward::reward_enum::type;
  const json& steps = rows("grow_pass");
  ASSERT_FALSE(steps.empty());
  int last_lv = 0;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    EXPECT_TRUE(has_row("grow_pass", i)) << "grow_pass row " << i;
    const auto step = ns_grow_pass::grow_pass_mgr::instance().get_data(i);
    ASSERT_NE(step, nullptr) << "grow_pass row " << i;
    EXPECT_FALSE(step->check_exception()) << "grow_pass row " << i;
    EXPECT_NE(ns_shop::iap::iap_data_mgr::instance().get_item(
                  converter_grow_pass_product_mgr::instance().get_product_id(step->type())),
              nullptr)
        << "grow_pass row " << i;
    EXPECT_GE(step->target_lv(), last_lv) << "grow_pass row " << i;
    last_lv = step->target_lv();
    for (const bool is_premium : {false, true}) {
      const ns_reward::reward_data& r = step->reward(is_premium);
      if (r.type() == reward::GOODS) {
        // Gold is held as a big amount, the others in the 64-bit wallet.
        const auto g = static_cast<ns_goods::goods_enum::goods_type>(r.index());
        EXPECT_TRUE(g == ns_goods::goods_enum::goods_type::GOLD || ns_user::goods_list::is_held(g))
            << "grow_pass row " << i;
      } else {
        ASSERT_EQ(r.type(), reward::PICK_KEY) << "grow_pass row " << i;
        EXPECT_LT(r.index(), static_cast<int>(ns_pick_key::pick_key_enum::index::END)) << "grow_pass row " << i;
        EXPECT_GE(r.index(), 0) << "grow_pass row " << i;
      }
    }
  }
}

// Every attendance day pays goods the wallet holds, once a day, and the normal track's twenty
// days all have a row.
TEST_F(table_references_test, the_attendance_days_pay_goods_the_wallet_holds) {
  for (const char* table : {"attendance", "attendance_newbie"}) {
    std::set<int> days;
    for (const json& row : rows(table)) {
      ASSERT_TRUE(row.is_object()) << table;
      const int day = row.value("d", -1);
      EXPECT_TRUE(days.insert(day).second) << table << " day " << day << " twice";
      EXPECT_GE(day, 1) << table;
      EXPECT_EQ(row.value("r_t", -1), static_cast<int>(ns_reward::reward_enum::type::GOODS)) << table << " day " << day;
      const auto type = static_cast<ns_goods::goods_enum::goods_type>(row.value("r_i", -1));
      // Counted goods, or the big amounts the player's record holds.
      EXPECT_TRUE(ns_user::goods_list::is_held(type) || ns_user::user_info_mgr::instance().get_goods_infinity(type))
          << table << " day " << day;
      EXPECT_GT(row.value("r_v", std::int64_t{-1}), 0) << table << " day " << day;
    }
    EXPECT_FALSE(days.empty()) << table;
  }
  for (int day = 1; day <= ns_attendance::attendance_enum::MAX_DAY; ++day) {
    EXPECT_NE(ns_attendance::local_data::instance().get_data_using_day(day), nullptr) << day;
  }
}

TEST_F(table_references_test, every_text_key_has_a_text_in_both_languages) {
  const std::set<std::string> eng = text_keys("lang/lang_eng");
  const std::set<std::string> kr = text_keys("lang/lang_kr");
  ASSERT_FALSE(eng.empty());
  for (const char* table : {"ability", "buff", "skill", "hero", "hero_growth", "hero_levelup", "soldier", "monster",
                            "property", "equipment", "equipment_armor", "equipment_sub", "trophy", "collection",
                            "badge", "awakening_ability", "berserker", "pick"}) {
    for (const json& row : rows(table)) {
      if (!row.is_object()) continue;
      for (const char* key : {"n", "d", "d_b", "j", "t_w"}) {
        const std::string text = row.value(key, std::string());
        if (text.empty()) continue;
        EXPECT_TRUE(eng.count(text)) << table << " row " << row.value("i", -1) << " " << key << " " << text;
        EXPECT_TRUE(kr.count(text)) << table << " row " << row.value("i", -1) << " " << key << " " << text;
      }
    }
  }
}

TEST_F(table_references_test, units_skills_and_bullets_have_their_templates_and_rigs) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const auto& [table, unit_kind] : {std::pair{"hero", kind::HERO}, std::pair{"soldier", kind::SOLDIER},
                                         std::pair{"monster", kind::MONSTER}}) {
    for (const json& row : rows(table)) {
      if (!row.is_object()) continue;
      const std::string path = units.get_file_path(unit_kind, row.value("f", std::string()));
      EXPECT_TRUE(engine::templates::contains(path)) << table << " row " << row.value("i", -1) << " " << path;
    }
  }
  // An armour and a berserker form dress the hero in their looks, in battle and on the screens.
  for (const json& row : rows("equipment_armor")) {
    const std::string look = row.value("f", std::string());
    EXPECT_TRUE(engine::templates::contains(units.get_file_path(kind::HERO, look))) << look;
    EXPECT_TRUE(engine::templates::contains("prefab/unit/hero/ui/" + look)) << look;
  }
  ASSERT_EQ(rows("berserker").size(), 6u);
  for (const json& row : rows("berserker")) {
    const std::string look = row.value("f", std::string());
    EXPECT_TRUE(engine::templates::contains(units.get_file_path(kind::HERO, look))) << look;
    EXPECT_TRUE(engine::templates::contains("prefab/unit/hero/ui/" + look)) << look;
  }
  // An animated skill object plays its own rig.
  int animated = 0;
  for (const json& row : rows("skill_active")) {
    if (row.value("o_t", -1) != static_cast<int>(ns_skill::skill_enum::object_type::MONO)) continue;
    const std::string file = row.value("f", std::string());
    ASSERT_FALSE(file.empty()) << "skill_active row " << row.value("i", -1);
    EXPECT_TRUE(engine::templates::contains("prefab/skill/" + file)) << file;
    EXPECT_TRUE(engine::resources::exists("rig/skill_" + file)) << file;
    ++animated;
  }
  EXPECT_EQ(animated, 5);
  // Every projectile a unit or an add-on fires flies as its template.
  for (const char* table : {"bullet_unit", "equipment_sub"}) {
    for (const json& row : rows(table)) {
      for (const char* key : {"bu1_i", "bu2_i", "bu3_i", "bu4_i", "bu5_i"}) {
        const int bullet = row.value(key, -1);
        if (bullet == -1) continue;
        EXPECT_TRUE(engine::templates::contains("prefab/bullet/" + std::to_string(bullet)))
            << table << " row " << row.value("i", -1) << " " << key << " " << bullet;
      }
    }
  }
}

TEST_F(table_references_test, the_skills_and_monsters_the_game_names_have_rows) {
  // Every skill the skill objects present.
  const ns_skill_obj::util_skill_obj_info presented;
  int skills = 0;
  for (int i = 0; i < static_cast<int>(ns_skill::skill_enum::index::END); ++i) {
    if (!presented.get_item(static_cast<ns_skill::skill_enum::index>(i))) continue;
    ++skills;
    EXPECT_TRUE(has_row("skill", i)) << "skill " << i;
  }
  EXPECT_EQ(skills, 23);

  // The campaign's waves, the boss wave's default, every chapter's vorun, the dungeons' own
  // monsters and each level's vorun, and the raid's boss.
  std::vector<midx> named;
  const ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  for (int wave = 1; wave <= ns_stage::stage_enum::MAX_WAVE; ++wave) named.push_back(stages.get_monster_index(1, 1, 1, wave));
  named.push_back(stages.get_monster_index(1, 1, ns_stage::stage_enum::MAX_STAGE, ns_stage::stage_enum::MAX_WAVE));
  named.push_back(midx::BOSS_MAHOM);
  for (int chapter = 0; chapter < 12; ++chapter) named.push_back(ns_stage::util_monster::get_vorun(chapter));
  named.insert(named.end(), {midx::DWARF, midx::DWARF_RED, ns_dungeon::dungeon_enum::DUNGEON_FLAME_BOSS_INDEX,
                             midx::VORUN_NIGHT_CAT});
  for (const json& row : rows("dungeon_vorun")) {
    named.push_back(ns_dungeon::dungeon_mgr::instance().get_vorun_monster_index(row.value("l", -1)));
  }
  const ns_unit::monster::monster_mgr& monsters = ns_unit::monster::monster_mgr::instance();
  for (midx m : named) {
    EXPECT_TRUE(has_row("monster", static_cast<int>(m))) << ns_unit::monster::monster_enum::index_name(m);
    EXPECT_NE(monsters.get_data(m), nullptr) << ns_unit::monster::monster_enum::index_name(m);
  }
  // The gate and flame dungeons draw from the normal monsters and the bosses.
  EXPECT_NE(monsters.get_random_normal_monster_index(), midx::NONE);
  EXPECT_NE(monsters.get_random_boss_index(), midx::NONE);
}

}  // namespace
