// The credit scene as ./play reaches it: the options popup's developer button in the main stage
// changes to CREDIT, which shows the game's name and the libraries with their licences; the first
// tap goes back to the main stage, a second one does nothing more.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/features/credit/ui/hud.h"
#include "src/features/credit/ui/scene_credit_builder.h"
#include "src/features/option/ui/option.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using scene_index = ns_scene::scene_enum::index;
using builder = ns_scene_credit::scene_credit_builder;

class credit_scene_test : public tw_battle::game_scene_fixture {
 protected:
  scene_index current() const { return ns_scene::scene_mgr::instance()->current_scene_index(); }
  template <class Condition>
  bool run_until(Condition&& in_condition, int in_frames) {
    for (int i = 0; i < in_frames && !in_condition(); ++i) run(1);
    return in_condition();
  }
};

TEST_F(credit_scene_test, the_developer_button_shows_the_credits_and_a_tap_returns_to_the_main_stage) {
  start_game(3);
  auto& popups = ns_popup::popup_mgr::instance();
  ASSERT_TRUE(popups.show(ns_popup::popup_enum::index::OPTION, ns_popup::popup::with(ns_option::option::params{})));
  ASSERT_TRUE(run_until([&] { return popups.is_show(ns_popup::popup_enum::index::OPTION); }, 30));
  run(12);
  auto* options = dynamic_cast<ns_option::option*>(popups.get_item(ns_popup::popup_enum::index::OPTION));
  ASSERT_NE(options, nullptr);
  options->onDeveloperClick();
  engine::game_object* canvas = nullptr;
  ASSERT_TRUE(run_until(
      [&] { return current() == scene_index::CREDIT && (canvas = app_->find(builder::CANVAS_NAME)) != nullptr; }, 900));
  ASSERT_NE(canvas, nullptr);
  std::string shown;
  for (auto* t : canvas->get_components_in_children<engine::ui::text>(true)) shown += t->get_text() + "\n";
  EXPECT_NE(shown.find(builder::GAME_NAME), std::string::npos);
  for (const builder::library& lib : builder::LIBRARIES) {
    EXPECT_NE(shown.find(std::string(lib.name) + " - " + std::string(lib.licence)), std::string::npos) << lib.name;
  }

  auto* h = canvas->get_component_in_children<ns_scene_credit::hud>(true);
  ASSERT_NE(h, nullptr);
  h->onClick();
  h->onClick();
  EXPECT_TRUE(h->did_click());
  EXPECT_TRUE(run_until([&] { return current() == scene_index::GAME; }, 900));
}

}  // namespace
