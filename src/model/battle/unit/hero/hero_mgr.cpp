/*
 * Answers questions about the hero for the rest of the game, mostly by passing them to tables,
 * rosters, the kit and helper objects. The state set here is the helpers that init() builds and
 * the kit pointer that install_kit() stores. init() must run before refresh_global_buff, which
 * goes through one of those helpers, whereas the kit's readers fall back to a default when none is
 * installed. Notifications leave through events, and the refresh event can be put off through a
 * timer. The UI path is built on get_filename, so picture and actor follow the same choice of
 * look.
 */
#include "src/model/battle/unit/hero/hero_mgr.h"

#include <any>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/services/app/popup/popup_mgr.h"

namespace ns_unit::hero {

hero_mgr& hero_mgr::instance() {
  static hero_mgr mgr;
  return mgr;
}

// A second call destroys the earlier helpers and builds new ones, so a pointer to a helper must
// not be kept across it.
void hero_mgr::init() {
  util_stat_ = std::make_unique<util_stat>();
  util_global_buff_ = std::make_unique<util_global_buff>();
  util_str_ = std::make_unique<util_str>();
  util_levelup_ = std::make_unique<util_levelup>();
  util_growth_ = std::make_unique<util_growth>();
  util_awakening_ = std::make_unique<util_awakening>();
}

void hero_mgr::install_kit(const std::vector<hero_kit*>& in_kits) {
  // With several kits the first is used, and with none the pointer becomes null; both cases are
  // logged, since exactly one is expected.
  kit_ = in_kits.empty() ? nullptr : in_kits.front();
  if (in_kits.size() != 1) {
    log_mgr::instance().log_error(TAG, "hero kits installed : " + std::to_string(in_kits.size()) + " (one expected)");
  }
}

// Logs on each call while no kit is set and still returns null, so callers have to test the
// result.
const hero_kit* hero_mgr::kit() const {
  if (!kit_) log_mgr::instance().log_error(TAG, "no hero kit installed");
  return kit_;
}

// Without listeners nothing is raised or scheduled. A direct request raises the event at once, and
// so does a delayed one when there is no timer, so the refresh is not lost.
bool hero_mgr::dispatch_refresh(hero_enum::index in_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  if (in_is_direct) return event_refresh.raise(in_index);
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return event_refresh.raise(in_index);
  // The index travels to the callback inside a shared list of std::any, because the lambda
  // captures nothing.
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_HERO, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
        // stored type must stay hero_enum::index or the refresh is silently skipped.
        const auto* index = std::any_cast<hero_enum::index>(&in_list->front());
        if (index) hero_mgr::instance().event_refresh.raise(*index);
      },
      list, true);
}

std::shared_ptr<hero_info> hero_mgr::devo_info() const {
  return hero_info_mgr_my::instance().get_item(hero_enum::index::DEVO);
}

std::shared_ptr<hero_info> hero_mgr::devo_info_enemy() const {
  return hero_info_mgr_enemy::instance().get_item(hero_enum::index::DEVO);
}

bool hero_mgr::refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the buffs are worked out for the GAME scene. This overload covers the
  // player's side only; other sides need the one that takes a team.
  const ns_scene::scene_enum::index scene =
      scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  return refresh_global_buff(scene, ns_team::team_enum::team_type::MY_TEAM, in_need_dispatch, in_need_force,
                             in_use_unit_id);
}

bool hero_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                   bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) {
  return util_global_buff_->refresh_global_buff(in_scene, in_team, in_need_dispatch, in_need_force, in_use_unit_id);
}

std::shared_ptr<hero_levelup_data> hero_mgr::get_levelup_data(hero_enum::levelup_index in_index) const {
  return local_levelup_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::shared_ptr<hero_growth_data> hero_mgr::get_growth_data(hero_enum::growth_index in_index) const {
  return local_growth_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::shared_ptr<hero_data> hero_mgr::get_data(hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

// Chooses by priority: a berserker form that has a row, then the armour, then the hero row's own
// file. An empty result means there is no team, no hero row, or a side without equipment sets.
std::string hero_mgr::get_filename(ns_team::team_enum::team_type in_team, const hero_data* in_hero_data,
                                   int in_equipment_index, ns_berserker::berserker_enum::index in_berserker_index,
                                   bool in_is_auto_find) const {
  if (in_team == ns_team::team_enum::team_type::NONE || !in_hero_data) return "";
  const hero_kit* pieces = kit();
  if (!pieces) return in_hero_data->filename();
  if (const hero_kit::look form = pieces->berserker_look(in_berserker_index); form.found) return form.filename;
  // An index of 0 or more is used as given, so passing 3 shows armour 3 whatever the side wears. A
  // negative one is looked up only with auto find; otherwise it reaches armor_look as it is.
  if (in_equipment_index < 0 && in_is_auto_find) {
    const std::optional<int> worn = pieces->armor_index(in_team);
    // No value means the side keeps no equipment sets and ends with an empty name; -1 means no
    // armour and goes on to the hero's own file.
    if (!worn) return "";
    in_equipment_index = *worn;
  }
  std::string armor = pieces->armor_look(in_equipment_index).filename;
  return armor.empty() ? in_hero_data->filename() : armor;
}

std::string hero_mgr::get_ui_path(int in_equipment_index, ns_berserker::berserker_enum::index in_berserker_index,
                                  bool in_is_auto_find) const {
  // Row 0 supplies the fallback file name, and the team is fixed to the player's, so auto find
  // reads the player's armour.
  const std::shared_ptr<hero_data> row = local_data::instance().get_data_using_index(0);
  if (!row) return "";
  return get_ui_path(get_filename(ns_team::team_enum::team_type::MY_TEAM, row.get(), in_equipment_index,
                                  in_berserker_index, in_is_auto_find));
}

std::string hero_mgr::get_ui_path(const std::string& in_filename) {
  // Passes on the empty result of get_filename as empty, so that no path is built around a missing
  // name.
  if (in_filename.empty()) return "";
  return lang_mgr::fill_placeholder(UI_PATH, 0, in_filename);
}

float hero_mgr::get_move_vel(ns_team::team_enum::team_type in_team) const {
  // The third side's speed is read from the hero table's base stat, not from a roster; the other
  // sides use the speed that set_move_vel stores in theirs. A missing row, stat or roster gives 0.
  if (in_team == ns_team::team_enum::team_type::OTHER_TEAM) {
    const std::shared_ptr<hero_data> row = get_data(hero_enum::index::DEVO);
    return row && row->base_stat() ? row->base_stat()->move_speed() : 0.0f;
  }
  const hero_info_mgr* roster = hero_info_mgr::get_info_mgr(in_team);
  return roster ? roster->move_vel() : 0.0f;
}

bool hero_mgr::set_move_vel(ns_team::team_enum::team_type in_team, float in_vel) {
  hero_info_mgr* roster = hero_info_mgr::get_info_mgr(in_team);
  if (!roster) return false;
  roster->set_move_vel(in_vel);
  return true;
}

bool hero_mgr::dispatch_buff_visible(ns_team::team_enum::team_type in_team, hero_enum::index in_index,
                                     ns_buff::buff_enum::index in_buff_index, bool in_is_visible) const {
  if (in_team == ns_team::team_enum::team_type::NONE || in_index == hero_enum::index::NONE ||
      in_buff_index == ns_buff::buff_enum::index::NONE) {
    return false;
  }
  return event_buff_visible.raise(in_team, in_index, in_buff_index, in_is_visible);
}

bool hero_mgr::dispatch_growth_lv_select(hero_enum::growth_index in_index, int in_offset) const {
  if (in_offset == 0 || in_index == hero_enum::growth_index::NONE) return false;
  return event_growth_lv_select.raise(in_index, in_offset);
}

int hero_mgr::get_lv(std::int64_t in_exp) const { return util_exp::get_lv(in_exp); }

std::int64_t hero_mgr::get_next_exp(int in_lv) const { return util_exp::get_next_exp(in_lv); }

std::int64_t hero_mgr::get_next_exp_from_current_lv(int in_lv) const {
  return util_exp::get_next_exp_from_current_lv(in_lv);
}

engine::sprites::sprite_ptr hero_mgr::get_levelup_pic(hero_enum::levelup_index in_index) const {
  // Read by the enum's number, so the order here must match levelup_index, and a new stat needs
  // its name added at the same position.
  static constexpr const char* names[] = {"hero-icon-atk", "hero-icon-critical_ratio", "hero-icon-critical_prob",
                                          "hero-icon-hp"};
  const int i = static_cast<int>(in_index);
  if (i < 0 || i >= static_cast<int>(hero_enum::levelup_index::END)) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, names[i]);
}

std::shared_ptr<ns_ability::ability_stat_data> hero_mgr::calc_ability(
    const ns_ability::ability_stat_default_data* in_data, std::int64_t in_lv, bool in_is_infinity_value) const {
  return ns_ability::ability_mgr::instance().calc_stat(in_data, in_lv, true, in_is_infinity_value);
}

// The weapon decides the attack element and the accessory the defence element; without a kit both
// come out as NONE, and kit() logs it.
ns_property::property_enum::index hero_mgr::get_property_attack(ns_team::team_enum::team_type in_team) const {
  const hero_kit* pieces = kit();
  return pieces ? pieces->weapon_property(in_team) : ns_property::property_enum::index::NONE;
}

ns_property::property_enum::index hero_mgr::get_property_defense(ns_team::team_enum::team_type in_team) const {
  const hero_kit* pieces = kit();
  return pieces ? pieces->accessory_property(in_team) : ns_property::property_enum::index::NONE;
}

bool hero_mgr::show_manage(ns_popup::popup_enum::layer in_layer, ns_scene::scene_enum::index in_scene_index,
                           int in_set_index, int in_type) const {
  // Scene, set index and type are handed on without a check here, and the result is the popup
  // manager's own.
  return ns_popup::popup_mgr::instance().show_using_params2(ns_popup::popup_enum::index::HERO_MANAGE, in_layer,
                                                            in_scene_index, in_set_index, in_type);
}

}  // namespace ns_unit::hero
