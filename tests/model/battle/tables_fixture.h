// Every table empty (and every singleton fresh) at the start and end of each test, with
// helpers that lay table texts over the resource folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/objects/equipment_sub/local_data.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/main/composition_root.h"

class tables_fixture : public ::testing::Test {
 protected:
  void SetUp() override { clean(); }
  void TearDown() override { clean(); }
  static void clean() {
    engine::resources::reset();
    tenthwave::composition_root::reset_state();
  }

  // The side tables (an empty body leaves one empty), then the skill table, from the bodies of
  // their {"infos":[...]} texts.
  static void load_skills(const std::string& in_active, const std::string& in_passive, const std::string& in_skill) {
    load_table(ns_skill::local_active_data::instance(), in_active);
    load_table(ns_skill::local_passive_data::instance(), in_passive);
    load_table(ns_skill::local_data::instance(), in_skill);
  }
  template <class Table>
  static void load_table(Table& in_table, const std::string& in_rows) {
    if (in_rows.empty()) return;
    engine::resources::add_text(in_table.filename(), R"({"infos":[)" + in_rows + "]}");
    ASSERT_TRUE(in_table.load_data()) << in_table.filename();
  }
  static void load_abilities(const std::string& in_rows) { load_table(ns_ability::local_data::instance(), in_rows); }
};
