#include "src/main/composition_root.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/app/popup/ui/popup_templates.h"
#include "src/app/ui/pic/goods_view.h"
#include "src/app/ui/pic/pic_services.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/player/goods_mgr.h"
#include "src/player/user_info_mgr.h"
#include "src/app/scene/ui/scene_builders.h"
#include "src/app/shell/resource_loader_hook.h"
#include "src/core/factory_loader.h"
#include "src/core/game/play_time_updater.h"
#include "src/core/layer_mgr.h"
#include "src/main/persistent_objects.h"
#include "src/player/core_save_seam.h"
#include "src/player/save_data_mgr.h"

namespace tenthwave {

namespace {

using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

}  // namespace

void composition_root::register_content(engine::app& in_app) {
  layer_mgr::instance().apply_to_engine();
  popup_templates::register_all();
  ns_scene::scene_builders::register_all(in_app);
  // The framework's object factories load through the game's resource loader.
  ns_loader::resource_loader_hook::install();
  ns_save_data::core_save_seam::install();
  connect_pictures();
}

void composition_root::build_services() { persistent_objects::build(); }

void composition_root::build_player_data() {
  if (!engine::app::current()) return;
  if (!ns_save_data::save_data_mgr::instance()) {
    engine::game_object* persistent = engine::game_object::create("persistent");
    persistent->dont_destroy_on_load();
    persistent->add_component<play_time_updater>();
    persistent->add_component<ns_save_data::save_data_mgr>();
  }
}

void composition_root::start(engine::app& in_app) {
  register_content(in_app);
  build_services();
  build_player_data();
}

// The cost buttons, goods widgets and item pictures read the player's goods and the unit figures.
void composition_root::connect_pictures() {
  auto& view = goods_view::hooks();
  view.goods_pic = [](int t) {
    return ns_goods::goods_mgr::instance().get_goods_pic(static_cast<ns_goods::goods_enum::goods_type>(t));
  };
  view.owned = [](int t) {
    return ns_user::user_info_mgr::instance().get_goods(static_cast<ns_goods::goods_enum::goods_type>(t));
  };
  view.owned_infinity = [](int t) -> const lib_infinity_number::infinity_number* {
    return ns_user::user_info_mgr::instance().get_goods_infinity(static_cast<ns_goods::goods_enum::goods_type>(t));
  };
  view.value = [](int type, int index) {
    return ns_goods::goods_mgr::instance().get_value(static_cast<ns_reward::reward_enum::type>(type), index);
  };
  auto& pics = ns_pic::pic_services::hooks();
  pics.str_lv = [](std::int64_t in_level) { return ns_unit::unit_mgr::instance().str_lv(in_level); };
  pics.str_awakening = [](std::int64_t in_level) { return ns_unit::unit_mgr::instance().str_awakening(in_level); };
  pics.make_unit_ui = [](int in_unit_type, int in_unit_index, engine::game_object* in_parent, engine::vec2 in_pos,
                         engine::vec3 in_scale, ANCHOR_PRESET in_anchor, bool in_touch_enable, int in_weapon_index,
                         int in_armor_index, int in_berserker_index, bool in_auto_find) -> ns_pic::unit_figure* {
    return ns_unit::unit_mgr::instance().make_unit_ui(static_cast<ns_unit::unit_enum::unit_type>(in_unit_type),
                                                      in_unit_index, in_parent, in_pos, in_scale, in_anchor,
                                                      in_touch_enable, in_weapon_index, in_armor_index,
                                                      in_berserker_index, in_auto_find);
  };
}

std::vector<composition_root::seam> composition_root::seams() {
  const auto& loader = ns_factory::factory_loader::hooks();
  return {
      {"factory_loader.load_direct", static_cast<bool>(loader.load_direct)},
      {"factory_loader.load", static_cast<bool>(loader.load)},
  };
}

}  // namespace tenthwave
