// The equipment popup in the game started as ./play starts it: once the main stage runs, the popup
// opened by its index shows the weapon grid of the shipped table with the overview panel, and the
// popup closes again while the battle goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment/ui/manage/equipment_manage.h"
#include "src/features/equipment/ui/manage/parts/part_parts.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"

namespace {

namespace fs = std::filesystem;
using scene = ns_scene::scene_enum::index;
using type = ns_equipment::equipment_enum::type;
using popup_index = ns_popup::popup_enum::index;

struct seen {
  bool opened = false;
  bool shown = false;
  bool overview = false;
  int weapons_listed = -1;
  int weapons_in_table = -1;
  int announced = -2;
  bool closed = false;
};

// Waits two seconds into the main stage (a popup asked for while the scene still loads goes with
// the loading), opens the popup by index there, looks at it a second later and closes it.
class opener : public engine::component {
 public:
  seen* out = nullptr;

 protected:
  void update() override {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (!out || !scenes || scenes->current_scene_index() != scene::GAME) return;
    auto& popups = ns_popup::popup_mgr::instance();
    ++frames_;
    if (frames_ == 120) {
      out->opened =
          ns_equipment::equipment_mgr::instance().show_manage(ns_popup::popup_enum::layer::NONE, scene::GAME, 0, type::NONE);
    } else if (frames_ == 180) {
      auto* popup = dynamic_cast<ns_equipment::manage::equipment_manage*>(popups.get_item(popup_index::EQUIPMENT_MANAGE));
      out->shown = popups.is_show(popup_index::EQUIPMENT_MANAGE) && popup;
      if (!popup) return;
      out->overview = popup->get_overview() && popup->get_overview()->game_obj().active_in_hierarchy();
      out->announced = popup->get_overview() ? popup->get_overview()->equipment_index() : -2;
      if (auto* page = dynamic_cast<ns_equipment::manage::parts::part_parts*>(popup->part()->get_part(type::WEAPON))) {
        out->weapons_listed = page->get_list()->data_count();
      }
      const auto rows = ns_equipment::local_data::instance().get_data_list_using_type(type::WEAPON);
      out->weapons_in_table = rows ? static_cast<int>(rows->size()) : -1;
      popups.hide(popup_index::EQUIPMENT_MANAGE, true);
    } else if (frames_ == 210) {
      out->closed = !popups.is_show(popup_index::EQUIPMENT_MANAGE);
    }
  }

 private:
  int frames_ = 0;
};

TEST(EquipmentPopupRunTest, OpensByIndexInTheMainStageAsPlayRunsIt) {
  const fs::path dir = fs::temp_directory_path() / ("tw_equipment_popup_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  tenthwave::composition_root::reset_state();
  tenthwave::run_options o;
  o.seconds = 10.0;
  o.speed = 1.0f;
  o.data_dir = dir.string();
  seen s;
  std::ostringstream out;
  ASSERT_EQ(tenthwave::run_game(o, out,
                                [&](engine::app&) {
                                  auto* obj = engine::game_object::create("equipment_opener");
                                  obj->dont_destroy_on_load();
                                  obj->add_component<opener>()->out = &s;
                                }),
            0)
      << out.str();
  fs::remove_all(dir);
  tenthwave::composition_root::reset_state();
  EXPECT_TRUE(s.opened) << out.str();
  EXPECT_TRUE(s.shown) << out.str();
  EXPECT_TRUE(s.overview);
  EXPECT_GT(s.weapons_in_table, 0);
  EXPECT_EQ(s.weapons_listed, s.weapons_in_table);
  EXPECT_GE(s.announced, 0);
  EXPECT_TRUE(s.closed);
}

}  // namespace
