// ns_collection::collection_mgr: the collection rules: the table lookup, the collection picture,
// the copies a level-up costs, level-ups (one, or all of them), the team-wide buff part COLLECTION
// and the collection refresh event. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/model/battle/objects/global_buff/util_global_buff_part.h"
#include "src/framework/core/event.h"
#include "src/features/collection/collection_data.h"

namespace ns_collection {

class collection_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_collection.collection_mgr";

  static collection_mgr& instance();

  enum class result : int { SUCC = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_LV_MAX = 3, FAIL_EMPTY = 4 };
  // Level-ups of one collection in one level-up-all at most.
  static constexpr int LEVELUP_ALL_MAX = 1000;

  // The collection, NONE for every collection.
  ns_custom::event<void(collection_enum::index)> event_refresh;
  // False without listeners. Deferred: one frame later, of several requests in a frame the last.
  bool dispatch_refresh(collection_enum::index in_index, bool in_is_direct);

  // The row's ability at a level (level 1 the row's own numbers); null for a null row, a row
  // without ability or a level below 1.
  std::shared_ptr<ns_ability::ability_stat_data> calc_ability(const collection_data* in_data, int in_lv) const;
  // One level-up of a collection the player holds; a refusal shows its message with is_show_error
  // and changes nothing. With is_after_process a success saves, rebuilds the part COLLECTION
  // (forced) and raises the refresh directly.
  bool do_levelup(collection_enum::index in_index, bool in_is_show_error, bool in_is_after_process);
  // Every held collection as far as its copies go (at most LEVELUP_ALL_MAX each), then one save,
  // the forced rebuild of the part, one deferred refresh, the level-up sound and notice; false
  // (nothing shown) when nothing is held.
  bool do_levelup_all();
  // The refusal's message as a red notice (none for FAIL_EMPTY); false.
  bool set_fail(result in_result) const;

  // Null for NONE or a collection without a row.
  std::shared_ptr<collection_data> get_data(collection_enum::index in_index) const;
  // Copies needed to rise from that level: count_start + count_add x level; -1 without a row,
  // below level 0, at the cap, or when the row's cost fields are not set.
  std::int64_t get_levelup_cost(collection_enum::index in_index, int in_lv) const;
  // The sprite named by the collection index in atlas COLLECTION_PIC; null for a null row or a
  // negative index.
  engine::sprites::sprite_ptr get_pic(const collection_data* in_data) const;
  engine::sprites::sprite_ptr get_pic(collection_enum::index in_index) const {
    return get_pic(get_data(in_index).get());
  }
  // The row's localised name; "" without a row.
  std::string str_name(collection_enum::index in_index) const {
    const std::shared_ptr<collection_data> row = get_data(in_index);
    return row ? row->name : std::string();
  }

  // Opens the trophy manage popup on its collection tab.
  bool show_manage() const;
  // The overview of a collection, held or not; false for NONE.
  bool show_overview(collection_enum::index in_index) const;

  // Rebuilds the team-wide buff part COLLECTION: the ability of every collection of the side at level 1 or more; false
  // (store untouched) for scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);
  // The same for the player's side in the current battle scene.
  bool refresh_global_buff(bool in_is_force);
  // As the stat source of part COLLECTION: the forced rebuild.
  ns_global_buff::global_buff_enum::part stat_part() const override {
    return ns_global_buff::global_buff_enum::part::COLLECTION;
  }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    (void)in_use_unit_id;
    return refresh_global_buff(in_scene, in_team, true);
  }

 private:
  result try_levelup(collection_enum::index in_index);

  collection_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::COLLECTION};
};

}  // namespace ns_collection
