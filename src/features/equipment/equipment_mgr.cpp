/*
 * Joins the equipment tables, the player's store and the popup, atlas, scene and timer services
 * behind one process-wide object. Selection, deferred refresh and the delayed buff rebuild go
 * through start_next_frame, and each runs at once when no timer takes it. Their callbacks capture
 * no state and reach the manager through instance(), so anything beyond the carried value is read
 * when they fire. Table lookups answer a missing row with null, -1, 0 or an empty string, and the
 * picture and skin methods build their names from them.
 */
#include "src/features/equipment/equipment_mgr.h"

#include <any>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

namespace ns_equipment {

namespace {

// These words are the first half of sprite names in the atlas, so they must match its entries.
// Null tells get_pic that the type has no picture.
const char* pic_kind(equipment_enum::type in_type) {
  switch (in_type) {
    case equipment_enum::type::WEAPON: return "weapon";
    case equipment_enum::type::ACCESSORY: return "acc";
    case equipment_enum::type::ARMOR: return "armor";
    default: return nullptr;
  }
}

// Starts a one-frame unique timer of the kind carrying one value; false without a timer.
template <class T, class F>
bool start_next_frame(ns_timer::timer_enum::type in_kind, T in_value, F in_deliver) {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  // The value is stored as exactly T, the type deduced from the caller's argument, and the
  // callback casts back to the same T.
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(in_value)});
  return timer->start(
      in_kind, 1,
      [in_deliver](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The pointer form of any_cast gives null on another type instead of throwing, so a
        // mismatched value is skipped.
        if (const T* value = std::any_cast<T>(&in_list->front())) in_deliver(*value);
      },
      list, true);
}

}  // namespace

equipment_mgr& equipment_mgr::instance() {
  static equipment_mgr mgr;
  return mgr;
}

// --- change events ---

bool equipment_mgr::dispatch_select(row_ptr in_data) {
  // Without listeners no timer is started. A listener added later in the same frame therefore
  // misses this selection.
  if (event_select.empty()) return false;
  const auto deliver = [](const row_ptr& in_row) {
    // Null is filtered at delivery, so a null selection still starts the timer and the call
    // returns true.
    if (in_row) equipment_mgr::instance().event_select.raise(in_row);
  };
  if (start_next_frame(ns_timer::timer_enum::type::DELAY_EQUIPMENT_SELECT, in_data, deliver)) return true;
  // Reached when the timer is missing or refuses to start; the selection is then raised within
  // this call.
  deliver(in_data);
  return true;
}

bool equipment_mgr::dispatch_refresh(int in_equipment_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  if (in_is_direct) return event_refresh.raise(in_equipment_index);
  const auto deliver = [](int in_index) { equipment_mgr::instance().event_refresh.raise(in_index); };
  if (start_next_frame(ns_timer::timer_enum::type::DELAY_REFRESH_EQUIPMENT, in_equipment_index, deliver)) return true;
  // The fallback returns what raise reports, while a started timer returns true before any
  // listener has run.
  return event_refresh.raise(in_equipment_index);
}

// --- lookups ---

equipment_mgr::row_ptr equipment_mgr::get_data(int in_equipment_index) const {
  return local_data::instance().get_data_using_index(in_equipment_index);
}

equipment_mgr::row_ptr equipment_mgr::get_data_using_type(type in_type, int in_type_order) const {
  return local_data::instance().get_data_using_type(in_type, in_type_order);
}

std::shared_ptr<armor_data> equipment_mgr::get_armor_data(int in_equipment_index) const {
  return local_armor_data::instance().get_data_using_equipment_index(in_equipment_index);
}

std::string equipment_mgr::get_armor_filename(int in_equipment_index) const {
  const auto row = get_armor_data(in_equipment_index);
  return row ? row->filename : std::string();
}

int equipment_mgr::get_armor_bullet_index(int in_equipment_index) const {
  const auto row = get_armor_data(in_equipment_index);
  return row ? row->bullet_index : -1;
}

int equipment_mgr::get_armor_dir(int in_equipment_index) const {
  const auto row = get_armor_data(in_equipment_index);
  return row ? row->dir : 0;
}

float equipment_mgr::get_armor_range(int in_equipment_index) const {
  const auto row = get_armor_data(in_equipment_index);
  return row ? row->range_offset : 0.0f;
}

int equipment_mgr::random_index(type in_type) const {
  const auto rows = local_data::instance().get_data_list_using_type(in_type);
  // The list is checked before the draw, so an empty type never reaches the random call or the
  // element access. NONE gives -1 even if the table has rows under it.
  if (!rows || rows->empty() || in_type == type::NONE) return -1;
  const int n = static_cast<int>(rows->size());
  // The draw picks a position in the list, but the result is that row's equipment index. With
  // three rows the valid positions are 0 to 2, while the returned index may be any number the
  // table holds.
  return (*rows)[static_cast<std::size_t>(util_mgr::instance().random_value(0, n, false))]->index;
}

// --- team-wide buff ---

equipment_mgr::scene_index equipment_mgr::current_battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index() : scene_index::GAME;
}

// Uses the scene being shown, not current_battle_scene, so outside battle it is not turned into
// GAME; without a scene manager it is NONE. The result says that at least one ability was handed
// to the container, not that its values changed.
bool equipment_mgr::add_hero_ability(ns_ability::ability_container& io_abilities, team_type in_team,
                                     int in_unit_id) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const scene_index scene = scenes ? scenes->current_scene_index() : scene_index::NONE;
  bool added = false;
  for (const auto& ability : util_global_buff::collect(scene, in_team)) {
    if (!ability) continue;
    io_abilities.refresh_ability(ability.get(), false, ns_unit::stat_enum::buff_type::EQUIPMENT, in_team, in_unit_id);
    added = true;
  }
  return added;
}

bool equipment_mgr::refresh_global_buff(bool in_need_dispatch, bool in_need_force) {
  return refresh_global_buff(current_battle_scene(), team_type::MY_TEAM, in_need_dispatch, in_need_force);
}

bool equipment_mgr::refresh_global_buff_delay() {
  // The bool only fills the one value the timer must carry. The battle scene is looked up inside
  // the rebuild, so a scene change before the next frame is taken into account.
  const auto rebuild = [](bool) { equipment_mgr::instance().refresh_global_buff(false, true); };
  if (start_next_frame(ns_timer::timer_enum::type::DELAY_REFRESH_EQUIPMENT_GLOBAL_BUFF, true, rebuild)) return true;
  return refresh_global_buff(false, true);
}

// --- pictures ---

engine::sprites::sprite_ptr equipment_mgr::get_pic(const equipment_data* in_data) const {
  // A weapon with type order 3 asks the atlas for "weapon-3". The null check must stay first,
  // since the same condition reads the row.
  if (!in_data || in_data->type_order < 0) return nullptr;
  const char* kind = pic_kind(in_data->type);
  if (!kind) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::EQUIPMENT1_PIC,
                                                    std::string(kind) + "-" + std::to_string(in_data->type_order));
}

engine::sprites::sprite_ptr equipment_mgr::get_pic(int in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  // The temporary shared pointer from get_data lives until the end of this statement, so the raw
  // pointer stays valid for the whole call.
  return get_pic(get_data(in_equipment_index).get());
}

engine::sprites::sprite_ptr equipment_mgr::get_armor_icon(int in_equipment_index) const {
  const row_ptr row = get_data(in_equipment_index);
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::ARMOR_ICON,
                                                    std::to_string(row ? row->type_order : -1));
}

// --- weapon skins ---

std::string equipment_mgr::get_weapon_attachment_name(int in_equipment_index) const {
  // A missing row and a row of order 0 both give "weapon/0". A row with a negative order passes
  // that number on and ends as an empty name.
  const row_ptr row = in_equipment_index < 0 ? nullptr : get_data(in_equipment_index);
  return get_weapon_attachment_name_using_type_order(row ? row->type_order : 0);
}

std::string equipment_mgr::get_weapon_attachment_name(team_type in_team) const {
  const auto* store = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  if (!store) return {};
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Only a missing store returns early. A missing scene manager or set leads to index -1 below,
  // which the index form turns into "weapon/0".
  const auto* set = scenes ? store->get_equip_info(scenes->current_scene_index(), -1) : nullptr;
  return get_weapon_attachment_name(set ? set->get_equipment_index(type::WEAPON) : -1);
}

std::string equipment_mgr::get_weapon_attachment_name_using_type_order(int in_type_order) const {
  if (in_type_order < 0) return {};
  // Fills placeholder 0 of the format, so order 4 becomes "weapon/4".
  return lang_mgr::fill_placeholder(WEAPON_ATTACHMENT_FORMAT, 0, std::to_string(in_type_order));
}

// --- popups ---

bool equipment_mgr::show_manage(ns_popup::popup_enum::layer in_layer, scene_index in_scene_index, int in_set_index,
                                type in_type) const {
  // The parameters are passed by position, so the popup must read scene, set and type in this
  // order. This opener alone takes a layer from its caller.
  return ns_popup::popup_mgr::instance().show_using_params2(ns_popup::popup_enum::index::EQUIPMENT_MANAGE, in_layer,
                                                            in_scene_index, in_set_index, in_type);
}

bool equipment_mgr::show_overview(int in_equipment_index, scene_index in_scene_index, int in_set_index) const {
  const row_ptr row = get_data(in_equipment_index);
  // The type is tested before ownership, so a weapon index opens nothing even when the player owns
  // it.
  if (!row || row->type != type::ARMOR) return false;
  using popup_index = ns_popup::popup_enum::index;
  // Ownership is asked of the player's store, whichever scene or set is passed. The choice changes
  // only the popup, and both forms receive the same three parameters.
  const popup_index popup = equipment_info_mgr_my::instance().is_exist_equipment(in_equipment_index)
                                ? popup_index::EQUIPMENT_ARMOR_OVERVIEW_HAVE
                                : popup_index::EQUIPMENT_ARMOR_OVERVIEW;
  return ns_popup::popup_mgr::instance().show_using_params(popup, in_equipment_index, in_scene_index, in_set_index);
}

bool equipment_mgr::show_property_change(const std::shared_ptr<equipment_info>& in_info) const {
  if (!in_info) return false;
  // The shared pointer itself is passed, so the popup works on the owned item and not on a copy.
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::EQUIPMENT_PROPERTY_CHANGE,
                                                           in_info);
}

bool equipment_mgr::show_armor_take_popup(int in_equipment_index) const {
  // Only the sign is checked here, not the type or ownership. The caller must pass an armour's
  // index, as add_item does after testing the row's type.
  if (in_equipment_index < 0) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::EQUIPMENT_ARMOR_TAKE,
                                                           in_equipment_index);
}

}  // namespace ns_equipment
