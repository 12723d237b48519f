// The element symbol: it waits for its graphic at most 100 frames, then plays idle with a model
// or reports its set-up complete without one.
#include <gtest/gtest.h>

#include "engine/rig/rig_graphic.h"
#include "src/model/battle/rules/property/ui/property_obj.h"
#include "tests/services/app/app_fixture.h"

namespace {

class property_obj_test : public app_fixture {};

TEST_F(property_obj_test, a_symbol_plays_idle_once_its_graphic_is_ready) {
  // Registers a rig with a single one-second idle animation under the name the graphic component
  // is created with.
  engine::resources::add_text("rig/test_property", R"({"animations": {"idle": {"length": 1.0}}})");
  auto* obj = engine::game_object::create("property");
  auto* graphic = engine::game_object::create("model", obj)->add_component<engine::rig_graphic>("test_property");
  auto* symbol = obj->add_component<ns_property::property_obj>();
  symbol->set_model_obj(graphic);
  // The graphic is already assigned, but the symbol takes its model only during a frame, so idle
  // is refused until then.
  EXPECT_FALSE(symbol->ani_idle());
  frames(1);
  ASSERT_TRUE(symbol->is_init_complete());
  ASSERT_NE(symbol->model(), nullptr);
  // Set-up turns raycasts off on the graphic, so the symbol does not catch clicks meant for what
  // it lies on.
  EXPECT_FALSE(graphic->raycast_target());
  EXPECT_TRUE(symbol->ani_idle());
  EXPECT_EQ(symbol->model()->current_ani_name(), "idle");
}

TEST_F(property_obj_test, a_symbol_without_graphic_gives_up_after_100_frames) {
  auto* symbol = engine::game_object::create("property")->add_component<ns_property::property_obj>();
  frames(99);
  EXPECT_FALSE(symbol->is_init_complete());
  // Two more frames carry the wait from 99 past the limit of 100. Completion then comes with a
  // null model, so is_init_complete alone does not promise that there is something to animate.
  frames(2);
  EXPECT_TRUE(symbol->is_init_complete());
  EXPECT_EQ(symbol->model(), nullptr);
  EXPECT_FALSE(symbol->ani_idle());
}

}  // namespace
