// The element rules over the shipped element table: strong and weak results, the rule for bright
// and darkness defenders, the attack ratio of each result, names, icons and symbol paths.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/framework/loader/atlas_info_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/game_random.h"
#include "tests/model/battle/tables_fixture.h"

namespace {

using element = ns_property::property_enum::index;
using result = ns_property::property_enum::result;

ns_property::property_mgr& mgr() { return ns_property::property_mgr::instance(); }

// The element table, the texts, the atlases and the sprites all live in singletons, so whatever
// one test changes would be seen by the next. The fixture loads the shipped table afresh before
// each test and clears the rest afterwards.
class property_mgr_test : public tables_fixture {
 protected:
  void SetUp() override {
    tables_fixture::SetUp();
    // Loading here, after the base set-up, also undoes load_table, with which two of the tests
    // swap the shipped rows for their own.
    ASSERT_TRUE(ns_property::local_data::instance().load_data());
  }
  void TearDown() override {
    // The language, atlas and sprite state filled by the names and icons test is dropped first;
    // the base fixture goes last because it was set up first.
    lang_mgr::instance().reset_for_test();
    ns_atlas::atlas_mgr::instance().init();
    engine::sprites::reset();
    tables_fixture::TearDown();
  }
};

TEST_F(property_mgr_test, each_attack_element_against_each_defence_element) {
  // The shipped cycle: water beats fire, fire beats wind, wind beats land, land beats water;
  // bright and darkness beat each other.
  const struct {
    // Each row reads attacker, defender, then the result as the attacker sees it, so swapping the
    // two elements can change the answer: WATER on FIRE is STRONG, FIRE on WATER is WEAK.
    element attack, defense;
    result want;
  } cases[] = {
      {element::WATER, element::FIRE, result::STRONG},   {element::FIRE, element::WATER, result::WEAK},
      {element::FIRE, element::WIND, result::STRONG},    {element::LAND, element::WATER, result::STRONG},
      {element::WATER, element::LAND, result::WEAK},     {element::WATER, element::WIND, result::DRAW},
      {element::WATER, element::WATER, result::DRAW},    {element::WATER, element::NONE, result::DRAW},
      {element::NONE, element::WATER, result::DRAW},     {element::DARKNESS, element::BRIGHT, result::STRONG},
      {element::BRIGHT, element::DARKNESS, result::STRONG}, {element::BRIGHT, element::BRIGHT, result::DRAW},
      {element::DARKNESS, element::DARKNESS, result::DRAW}, {element::FIRE, element::BRIGHT, result::WEAK},
      {element::NONE, element::BRIGHT, result::WEAK},    {element::BRIGHT, element::WATER, result::DRAW},
  };
  for (const auto& c : cases) {
    // The elements are cast to int for the failure message because a scoped enum has no stream
    // output of its own.
    EXPECT_EQ(mgr().get_result(c.attack, c.defense), c.want)
        << static_cast<int>(c.attack) << " on " << static_cast<int>(c.defense);
  }
  EXPECT_EQ(mgr().get_result_special(element::WATER, element::FIRE), result::DRAW);  // not a special defender
  // The ratio carries the sign of the result: STRONG adds 0.2, WEAK takes off 0.2, and a DRAW is
  // exactly zero, which is why the last check needs no float tolerance.
  EXPECT_FLOAT_EQ(mgr().calc_buff_ratio(element::WATER, element::FIRE), 0.2f);
  EXPECT_FLOAT_EQ(mgr().calc_buff_ratio(element::FIRE, element::WATER), -0.2f);
  EXPECT_EQ(mgr().calc_buff_ratio(element::WATER, element::WIND), 0.0f);
}

TEST_F(property_mgr_test, an_element_without_strong_or_weak_elements_loses_only_to_bright_and_darkness) {
  // Only two rows remain: element 0 (WATER) names no strong element, and element 1 (FIRE) has
  // "s":0, which makes it strong against WATER. LAND, WIND and the others have no row at all.
  load_table(ns_property::local_data::instance(), R"({"i":0},{"i":1,"s":0})");
  for (element d : {element::WATER, element::FIRE, element::LAND, element::WIND}) {
    EXPECT_EQ(mgr().get_result(element::WATER, d), result::DRAW) << static_cast<int>(d);
  }
  // Row 0 says nothing about these two defenders, so the WEAK result comes from the rule for
  // bright and darkness and not from the table.
  EXPECT_EQ(mgr().get_result(element::WATER, element::BRIGHT), result::WEAK);
  EXPECT_EQ(mgr().get_result(element::WATER, element::DARKNESS), result::WEAK);
  EXPECT_EQ(mgr().get_result(element::LAND, element::WATER), result::DRAW);  // no row
  // With the shipped table this pair is WEAK; the replaced row turns it round, which shows that
  // the loaded rows decide the result.
  EXPECT_EQ(mgr().get_result(element::FIRE, element::WATER), result::STRONG);
}

TEST_F(property_mgr_test, names_icons_and_symbol_paths) {
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
  // The language type is set before init, since the expected names below are the English ones.
  ASSERT_TRUE(lang_mgr::instance().init(true));
  EXPECT_EQ(mgr().str_name(element::WATER), "");  // read before the language came
  // The names were read by load_data in SetUp, when no texts were loaded yet. reset_str fetches
  // them again, and only then do the names below appear.
  EXPECT_TRUE(ns_property::local_data::instance().reset_str());
  EXPECT_EQ(mgr().str_name(element::WATER), "Water");
  EXPECT_EQ(mgr().str_name(element::NONE), "None");
  // END is no real element: its name falls back to that of NONE, while its symbol path further
  // down is empty.
  EXPECT_EQ(mgr().str_name(element::END), "None");
  EXPECT_EQ(mgr().str_name_with_title(element::FIRE), "Fire Element");

  EXPECT_EQ(mgr().get_ui_path(element::WIND), "prefab/property/wind");
  EXPECT_EQ(mgr().get_ui_path(element::NONE), "prefab/property/none");
  EXPECT_EQ(mgr().get_ui_path(element::END), "");
  // An empty "f" must give an empty path and not the bare folder prefix.
  load_table(ns_property::local_data::instance(), R"({"i":0,"f":""})");
  EXPECT_EQ(mgr().get_ui_path(element::WATER), "");

  std::vector<engine::sprite> sprites;
  // A land sprite is registered as well, so the null icon expected for LAND below cannot be put
  // down to a sprite that is absent.
  for (const char* n : {"property-water", "property-fire", "property-wind", "property-land"}) sprites.emplace_back(n);
  const auto& reg = ns_atlas::atlas_info_mgr::instance();
  const auto common = ns_atlas::atlas_enum::type::COMMON;
  // The key is put together from the registry's own path and file name for COMMON, so that the
  // load that follows finds this atlas. The sprites are moved in, and the local vector is not used
  // again.
  engine::sprites::add_atlas("atlas/" + reg.get_path(common) + "/" + reg.get_filename(common), std::move(sprites));
  ASSERT_NE(ns_atlas::atlas_mgr::instance().load(common), nullptr);
  // The table still holds only the row for WATER here, yet FIRE and WIND have their icons: these
  // do not depend on the table rows.
  EXPECT_EQ(mgr().get_icon(element::WATER)->name(), "property-water");
  EXPECT_EQ(mgr().get_icon(element::FIRE)->name(), "property-fire");
  EXPECT_EQ(mgr().get_icon(element::WIND)->name(), "property-wind");
  for (element e : {element::LAND, element::BRIGHT, element::DARKNESS, element::NONE}) {
    EXPECT_EQ(mgr().get_icon(e), nullptr) << static_cast<int>(e);
  }
}

TEST_F(property_mgr_test, a_random_element_is_one_of_the_six) {
  // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
  // then.
  game_random::instance().seed(3);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const int e = static_cast<int>(mgr().get_random_property());
    ASSERT_GE(e, 0);
    ASSERT_LT(e, 6);
    seen.insert(e);
  }
  // The range checks alone would pass if one element came up 300 times; six distinct values within
  // 0 to 5 prove that each one can be drawn.
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
