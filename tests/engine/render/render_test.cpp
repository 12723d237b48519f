/*
 * Checks the drawing side without looking at pixels: materials, sprites, sorting layers, cameras
 * and screen geometry are all read back through their own getters. Renderers and cameras are
 * components on game objects, while sprites, layer names, screen size and resource text are static
 * and shared by the process. The fixture therefore resets that shared state after each test. The
 * camera test ties the parts together, since its conversions depend on both the screen size and
 * the object's place in the hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/resources.h"

namespace {

using namespace engine;

class RenderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    sprites::reset();
    sorting_layers::reset();
    screen::reset();
    resources::reset();
  }
  app a;
};

TEST_F(RenderTest, InstanceMaterialIsACopyTheSharedOneNeverSees) {
  auto shared = std::make_shared<material>("ui_gray", shader::find("ui/gray"));
  auto* r1 = game_object::create("a")->add_component<mesh_renderer>();
  auto* r2 = game_object::create("b")->add_component<mesh_renderer>();
  r1->set_shared_material(shared);
  r2->set_shared_material(shared);
  // The first call to material() gives r1 a copy of its own. Later changes, such as the alpha
  // below, land on that copy, so the shared material and r2 keep their values.
  r1->material().set_main_texture_offset({0.5f, 0});
  r1->set_alpha(0.25f);
  EXPECT_EQ(shared->main_texture_offset(), vec2(0, 0));
  EXPECT_FLOAT_EQ(shared->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(r2->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(r1->alpha(), 0.25f);
  EXPECT_EQ(r1->material().shader(), shader::find("ui/gray"));
  EXPECT_EQ(&r1->material(), r1->shared_material().get());  // copied once, then kept
  // No material at all: asking for one makes a default rather than failing.
  auto* r3 = game_object::create("c")->add_component<mesh_renderer>();
  EXPECT_FLOAT_EQ(r3->alpha(), 1.0f);
  r3->set_alpha(0.5f);
  EXPECT_FLOAT_EQ(r3->material().alpha(), 0.5f);
}

TEST_F(RenderTest, SpriteRendererAlphaIsItsColourAndMissingSpriteIsAPlaceholder) {
  sprites::add(sprite("hero", {128, 64}));
  auto* sr = game_object::create("s")->add_component<sprite_renderer>();
  sr->set_sprite("hero");
  EXPECT_FALSE(sr->get_sprite()->is_placeholder());
  // Size is in world units at 100 pixels each: 128 by 64 pixels become 1.28 by 0.64.
  EXPECT_EQ(sr->size(), vec2(1.28f, 0.64f));
  sr->set_alpha(0.3f);
  EXPECT_FLOAT_EQ(sr->get_color().a, 0.3f);
  // An unknown name still yields a sprite that carries the requested name, so callers need no null
  // check and the missing art can be identified.
  sr->set_sprite("nobody");
  ASSERT_NE(sr->get_sprite(), nullptr);
  EXPECT_TRUE(sr->get_sprite()->is_placeholder());
  EXPECT_EQ(sr->get_sprite()->name(), "nobody");
}

TEST_F(RenderTest, AtlasFromResourceTextKeepsOrderAndToleratesBadInput) {
  // Of the four entries, the bare string and the named object become sprites. The object without a
  // name and the number are skipped without spoiling the rest.
  resources::add_text("atlas/general/common/common",
                      R"({"sprites":["goods-gold",{"name":"goods-exp","width":32,"height":16},{"nope":1},7]})");
  resources::add_text("atlas/broken", "{not json");
  auto list = sprites::load_all("atlas/general/common/common");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->name(), "goods-gold");
  EXPECT_EQ(list[1]->size(), vec2(32, 16));
  EXPECT_TRUE(sprites::load_all("atlas/broken").empty());
  EXPECT_TRUE(sprites::load_all("atlas/none").empty());
  // An atlas added from code takes precedence over the resource text at the same path, even after
  // that text has been loaded.
  sprites::add_atlas("atlas/general/common/common", {sprite("code")});
  EXPECT_EQ(sprites::load_all("atlas/general/common/common").at(0)->name(), "code");
  // Each load_all call counts, including the broken and the missing atlas: two successful loads
  // and two empty ones.
  EXPECT_EQ(sprites::atlas_loads(), 4);
}

TEST_F(RenderTest, SortingLayersAreTheInstalledNamesInOrder) {
  EXPECT_EQ(sorting_layers::index_of("Default"), 0);
  ASSERT_TRUE(sorting_layers::set_names({"bg", "Default", "popup"}));
  EXPECT_EQ(sorting_layers::index_of("popup"), 2);
  // Lookup is case sensitive, and -1 marks an unknown name because 0 is a valid index.
  EXPECT_EQ(sorting_layers::index_of("default"), -1);
  EXPECT_EQ(sorting_layers::name_of(3), "");
  EXPECT_EQ(sorting_layers::name_of(-1), "");
  EXPECT_FALSE(sorting_layers::set_names({"a", "a"}));
  EXPECT_FALSE(sorting_layers::set_names(std::vector<std::string>(33, "x")));
  // A refused list changes nothing: the three names installed earlier are still there.
  EXPECT_EQ(sorting_layers::count(), 3);
  auto* r = game_object::create("r")->add_component<sprite_renderer>();
  EXPECT_FALSE(r->set_sorting_layer_name("unknown"));
  EXPECT_TRUE(r->set_sorting_layer_name("popup"));
  EXPECT_EQ(r->sorting_layer_index(), 2);
}

TEST_F(RenderTest, MainCameraConvertsBetweenScreenViewportAndWorld) {
  EXPECT_EQ(camera::main(), nullptr);
  auto* parent = game_object::create("camera_parent");
  auto* go = game_object::create("cam", parent);
  go->set_tag("MainCamera");
  auto* cam = go->add_component<camera>();
  // This camera has no tag, so it is not picked as main, even later when the tagged one is
  // inactive or destroyed.
  game_object::create("other")->add_component<camera>();
  ASSERT_EQ(camera::main(), cam);
  screen::set_size(1000, 500);
  cam->set_orthographic_size(5);
  parent->transform().set_local_position({10, 0, 0});
  go->transform().set_local_position({2, 1, -10});
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // The orthographic size is half the height, so the view is 10 high and, at aspect 2, 20 wide.
  // Parent and local offsets put its centre at (12, 1), giving x from 2 to 22 and a top of 6.
  const rect r = cam->world_rect();
  EXPECT_FLOAT_EQ(r.x_min(), 2.0f);
  EXPECT_FLOAT_EQ(r.x_max(), 22.0f);
  EXPECT_FLOAT_EQ(r.y_max(), 6.0f);
  // Pixel 750 of 1000 is three quarters across: 2 + 0.75 * 20 = 17. The z of 10 is the distance
  // from the camera, which stands at -10, so the point lands on 0.
  const vec3 w = cam->screen_to_world_point({750, 250, 10});
  EXPECT_FLOAT_EQ(w.x, 17.0f);
  EXPECT_FLOAT_EQ(w.y, 1.0f);
  EXPECT_FLOAT_EQ(w.z, 0.0f);
  const vec3 s = cam->world_to_screen_point(w);
  EXPECT_FLOAT_EQ(s.x, 750.0f);
  EXPECT_FLOAT_EQ(s.y, 250.0f);
  go->set_active(false);
  EXPECT_EQ(camera::main(), nullptr);
  go->set_active(true);
  go->destroy();
  EXPECT_EQ(camera::main(), nullptr);
}

TEST_F(RenderTest, ScreenSizeCarriesAFullSafeAreaButKeepsANotch) {
  EXPECT_FALSE(screen::set_size(0, 10));
  ASSERT_TRUE(screen::set_size(2400, 1080));
  EXPECT_EQ(screen::safe_area(), rect(0, 0, 2400, 1080));
  // Once set by hand, the safe area no longer follows the screen size, so the resolution change
  // below leaves it as it is.
  screen::set_safe_area({80, 0, 2320, 1080});
  screen::set_resolution(1920, 1080, false);
  EXPECT_EQ(screen::safe_area(), rect(80, 0, 2320, 1080));
  EXPECT_FALSE(screen::full_screen());
  EXPECT_EQ(screen::width(), 1920);
}

}  // namespace
