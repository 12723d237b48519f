/*
 * Runs the resource loader, the sound loading and the persistent material and shader managers
 * inside a full app fixture. A load is started with a completion callback, frames are run, and the
 * recorded callbacks show when and with what it completed. Refused calls return false and never
 * reach the callback, while a load that was accepted and then fails still reports, with a null
 * template. The managers are singletons living on scene objects, so one test rebuilds them to
 * prove that the first instances stay.
 */
#include <string>
#include <vector>

#include "tests/services/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/framework/loader/material_mgr.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/framework/loader/shader_loader.h"
#include "src/framework/core/factory_loader.h"

namespace {

using ns_loader::resource_loader;

// Keeps one entry in each vector per completion, so the same index in paths and found belongs to
// the same load.
struct load_log {
  std::vector<std::string> paths;
  std::vector<bool> found;
  resource_loader::complete_callback callback() {
    // The lambda captures this, so the log has to outlive the loads it was handed to; the tests
    // run the frames before it goes out of scope.
    return [this](const std::string& p, const std::shared_ptr<const engine::object_template>& t, const obj_list&) {
      paths.push_back(p);
      found.push_back(t != nullptr);
    };
  }
};

class loader_test : public app_fixture {
 protected:
  resource_loader& loader() { return *resource_loader::instance(); }
  bool spinner_visible() { return canvas().indicator()->is_visible(); }
};

TEST_F(loader_test, held_template_completes_within_the_call_and_unheld_one_a_frame_later) {
  engine::templates::add("prefab/test/box", [](engine::game_object&) {});
  load_log log;
  ASSERT_TRUE(loader().load("prefab/test/box", log.callback(), nullptr));
  EXPECT_TRUE(log.paths.empty());  // not held yet: done on the next frame
  frames(1);
  ASSERT_EQ(log.paths.size(), 1u);
  EXPECT_TRUE(log.found[0]);

  ASSERT_TRUE(loader().load("prefab/test/box", log.callback(), nullptr));
  ASSERT_EQ(log.paths.size(), 2u);  // held now: before load returned
}

TEST_F(loader_test, failed_load_hides_the_spinner_and_reports_with_a_null_asset) {
  // The spinner is shown first, as otherwise the check that it is hidden at the end would prove
  // nothing.
  canvas().show_indicator();
  load_log log;
  ASSERT_TRUE(loader().load("prefab/test/missing", log.callback(), nullptr));
  frames(2);
  ASSERT_EQ(log.paths.size(), 1u);  // reported, so a caller can clear its loading mark
  EXPECT_FALSE(log.found[0]);
  EXPECT_FALSE(spinner_visible());

  // A text resource is no template: it counts as missing.
  engine::resources::add_text("prefab/test/text_only", "{}");
  // The same log is used again, so this result is the second entry, at index 1.
  ASSERT_TRUE(loader().load("prefab/test/text_only", log.callback(), nullptr));
  frames(2);
  ASSERT_EQ(log.paths.size(), 2u);
  EXPECT_FALSE(log.found[1]);
}

TEST_F(loader_test, argument_checks_refuse_and_hide_the_spinner) {
  engine::templates::add("prefab/test/box", [](engine::game_object&) {});
  load_log log;
  canvas().show_indicator();
  EXPECT_FALSE(loader().load_direct("prefab/test/box", nullptr, nullptr));
  EXPECT_FALSE(spinner_visible());
  EXPECT_FALSE(loader().load("", log.callback(), nullptr));
  EXPECT_FALSE(loader().load("prefab/test/box", nullptr, nullptr));
  // A missing template makes load_direct refuse on the spot, whereas load accepts such a path and
  // reports the null template through the callback later.
  EXPECT_FALSE(loader().load_direct("prefab/test/none", log.callback(), nullptr));
  EXPECT_TRUE(log.paths.empty());

  auto list = std::make_shared<std::vector<std::any>>();
  obj_list seen;
  EXPECT_TRUE(loader().load_direct(
      "prefab/test/box",
      [&](const std::string&, const std::shared_ptr<const engine::object_template>&, const obj_list& l) { seen = l; },
      list));
  // Comparing shared pointers compares addresses, so an equal but copied list would fail here.
  EXPECT_EQ(seen, list);  // the caller's own list, not a copy
}

TEST_F(loader_test, bgm_clip_load_goes_through_the_sound_completion) {
  // The resource is plain text, and its length field has to come out as the length of the clip,
  // 2.5.
  engine::resources::add_text("sound/bgm/test", R"({"length": 2.5})");
  std::shared_ptr<engine::audio_clip> got;
  int calls = 0;
  ASSERT_TRUE(loader().load_sound(
      "sound/bgm/test",
      [&](const std::string&, const std::shared_ptr<engine::audio_clip>& c, const obj_list&) {
        got = c;
        ++calls;
      },
      nullptr));
  frames(2);
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(got);
  EXPECT_FLOAT_EQ(got->length(), 2.5f);
}

TEST_F(loader_test, persistent_managers_keep_the_first_instance_across_scene_loads) {
  auto* first_loader = resource_loader::instance();
  auto* first_material = lib_material::material_mgr::instance();
  auto* first_shader = ns_loader::shader_loader::instance();
  app_->load_scene("credit");
  frames(1);
  persistent_objects::build();  // a second "first scene": every duplicate destroys itself
  // The frame gives the duplicates time to go before the instances are compared and the roots are
  // counted.
  frames(1);
  EXPECT_EQ(resource_loader::instance(), first_loader);
  EXPECT_EQ(lib_material::material_mgr::instance(), first_material);
  EXPECT_EQ(ns_loader::shader_loader::instance(), first_shader);
  EXPECT_EQ(app_->find("resource_loader"), &first_loader->game_obj());
  int loaders = 0;
  // Counting over the root objects catches a second loader that instance() alone would not show.
  for (auto* root : app_->roots()) loaders += root->get_component<resource_loader>() ? 1 : 0;
  EXPECT_EQ(loaders, 1);
  // The core object factories reach this loader.
  EXPECT_TRUE(ns_factory::factory_loader::hooks().load);
  EXPECT_TRUE(ns_factory::factory_loader::hooks().load_direct);
  // The hooks are reached without an object and so outlast this test; emptying them keeps later
  // tests from calling into this fixture's loader.
  ns_factory::factory_loader::hooks() = {};
}

TEST_F(loader_test, materials_go_on_and_off_images) {
  auto& mm = *lib_material::material_mgr::instance();
  auto* img = engine::game_object::create("pic")->add_component<engine::ui::image>();
  ASSERT_TRUE(mm.set_gray(img));
  EXPECT_EQ(img->custom_material(), mm.material_gray());
  ASSERT_TRUE(mm.set_intensity(img));
  EXPECT_EQ(img->custom_material(), mm.material_intensity());
  ASSERT_TRUE(mm.set_default(img));
  EXPECT_EQ(img->custom_material(), nullptr);
  EXPECT_FALSE(mm.set_gray(nullptr));
  EXPECT_FALSE(mm.set_default(nullptr));

  // With both materials null, set_gray has nothing to put on the image and answers false.
  mm.set_materials(nullptr, nullptr);
  mm.set_gray(img);
  EXPECT_FALSE(mm.set_gray(img));
  // The image gets a material the manager does not know, so set_default has to clear it without
  // comparing it to its own.
  img->set_material(std::make_shared<engine::material>("gray"));
  EXPECT_TRUE(mm.set_default(img));  // needs no gray material to exist
  EXPECT_EQ(img->custom_material(), nullptr);
  EXPECT_EQ(ns_loader::shader_loader::instance()->get_shader_skeleton_sprite(),
            engine::shader::find(persistent_objects::SHADER_SKELETON_SPRITE));
}

}  // namespace
