// The shipped skill, ability and language tables loaded in a chosen language, for golden text
// tests; every table and the language back at a clean state after each test.
#pragma once

#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/model/battle/tables_fixture.h"

class texts_fixture : public tables_fixture {
 protected:
  using lang_type = lang_enum::lang_type;

  void SetUp() override {
    tables_fixture::SetUp();
    use(lang_type::ENG);
    ASSERT_TRUE(ns_skill::local_active_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_data::instance().load_data());
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  }
  void TearDown() override {
    game_info_mgr::instance().set_lang_type(lang_type::KR);
    game_mgr::instance().reset_for_test();
    lang_mgr::instance().reset_for_test();
    tables_fixture::TearDown();
  }

  // Switches the language and renews the table texts, as a language change in the game does.
  static void use(lang_type in_lang) {
    game_info_mgr::instance().set_lang_type(in_lang);
    ASSERT_TRUE(lang_mgr::instance().init(true));
    ns_skill::local_data::instance().reset_str();
    ns_ability::local_data::instance().reset_str();
  }
};
