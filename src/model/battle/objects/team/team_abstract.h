// ns_team::team_abstract: one side of a battle. It keeps every unit of its side by id in arrival
// order (the registry), the side's units that died but still play their death animation (the
// dying list), a first-in-first-out queue of units reserved for making, one unit list per kind
// (the lists make, pool and count the units), a cooldown set for side-wide timers and the revival
// records of its dead. Units arrive only through the battle manager's unit-added event, which
// every side hears; each keeps the units of its own side.
//
// Each battle frame the scene steps the side (update): every live unit's brain, then at most ten
// dead units leave the registry (announced through the battle manager's unit-dead event unless
// the death was a transform) and go to the dying list or back to the pool, then the dying units
// step until their animation ends, then the side's cooldowns. Every pass walks a snapshot of the
// ids as they stood when it began and removes what it collected only afterwards, so a unit
// joining, dying or leaving during a pass never makes another unit be skipped or stepped twice,
// and a unit that joins is first stepped on the next frame.
//
// The three sides (my_team, enemy_team, other_team) differ only in their side and companions.
// Owned by the battle manager from init_team to dispose_team; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/objects/team/util_dead_index.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/framework/core/custom_callback.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/enum_key_comparer.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
class unit_revival_data;
namespace hero {
class hero_list_abstract;
}  // namespace hero
}  // namespace ns_unit

namespace ns_team {

class util_team_abstract;
class util_make_abstract;
class util_make_reserved_abstract;

class team_abstract : public ns_custom::callback::CustomCallback, public std::enable_shared_from_this<team_abstract> {
 public:
  static constexpr const char* TAG = "ns_team.team_abstract";
  // At most this many dead units leave the registry (and the dying list) per frame.
  static constexpr int REMOVE_COUNT_MAX = 10;
  using team_type = team_enum::team_type;
  using unit_type = ns_unit::unit_enum::unit_type;
  using cooltime_type = ns_cooltime::cooltime_enum::type;
  using unit_ref = engine::ref<ns_unit::unit>;
  using registry = data_struct<int, unit_ref>;
  using list_ptr = std::shared_ptr<ns_unit::unit_list_abstract>;
  using list_map = data_struct<unit_type, list_ptr, enum_key_comparer<unit_type>, enum_key_comparer<unit_type>>;
  using make_data_ptr = std::shared_ptr<ns_unit::unit_make_data>;

  ~team_abstract() override;

  // An empty registry, queue, dying list and list map, a new cooldown set and revival records.
  void init() override;
  // Listens to the battle manager's unit-added event, the berserker manager's mode event and the
  // cooldown set's end event (once).
  bool add_event() override;
  bool remove_event() override;
  // Unsubscribes; destroys every registered and dying unit (no pool) and drops the registry, the
  // dying list, the lists, the revival records and the query object, after which update, reset
  // and make_reserved_items answer false.
  void dispose() override;
  bool add_cooltime_event();
  bool remove_cooltime_event();

  team_type team() const { return team_; }
  util_team_abstract* util_team() const { return util_team_; }

  // --- Registry ---
  // Handler of the battle manager's unit-added event: a unit of this side is registered at the
  // end of the arrival order (a unit registered under its id before is removed and pooled
  // first) and its id joins the list of its kind.
  void onUnitAdd(ns_unit::unit* in_unit);
  // Null for a negative id, an unknown id or a destroyed unit.
  ns_unit::unit* get_unit(int in_id) const;
  // The registry holds this very unit.
  bool is_exist_unit(const ns_unit::unit* in_unit) const;
  // The ids in arrival order, a copy (empty without registry).
  std::vector<int> unit_index_list() const;
  // The same ids read in place, for a walk that adds and removes no unit of any side (the
  // per-frame searches): no copy made.
  const std::vector<int>& unit_ids() const;
  int unit_count() const { return unit_items_ ? unit_items_->count() : 0; }
  int count() const { return unit_count(); }
  // Out of its kind's list and the registry, then back to the pool (a hero destroyed); false
  // for none.
  bool remove_unit(ns_unit::unit* in_unit);
  bool remove_unit_from_list(unit_type in_unit_type, int in_id);
  // Out of the registry only; false for a negative id or without registry. The enemy side then
  // compares its registry with the live enemy objects (a logged report only).
  bool remove_unit_from_items(int in_id);
  // Pooled (heroes never are) or destroyed at once; false for none.
  static bool dispose_unit(ns_unit::unit* in_unit, bool in_use_pool);

  // --- Unit lists ---
  // Null for NONE or a kind without list.
  ns_unit::unit_list_abstract* get_unit_list(unit_type in_unit_type) const;
  // Adds or replaces the list of a kind; false for none or kind NONE.
  bool add_unit_list(unit_type in_unit_type, list_ptr in_list);
  // add_unit_list under the list's own kind, for a list of this side only.
  bool set_unit_list(std::unique_ptr<ns_unit::unit_list_abstract> in_list);
  // The kinds in the order their lists were made.
  std::vector<unit_type> unit_list_index_list() const;
  // The hero list when it is a hero list; null otherwise.
  ns_unit::hero::hero_list_abstract* hero_list() const;
  ns_unit::unit_list_abstract* monster_list() const { return get_unit_list(unit_type::MONSTER); }
  ns_unit::unit_list_abstract* game_obj_list() const { return get_unit_list(unit_type::GAME_OBJ); }
  ns_unit::unit_list_abstract* soldier_list() const { return get_unit_list(unit_type::SOLDIER); }

  // Registered units present and active in the scene, game objects only when asked, dead or dying
  // ones only when asked; 0 without registry.
  int get_alive_unit_count(bool in_is_include_dead_ani, bool in_is_include_game_obj) const;
  // Every registered unit forgets its target; false without registry or ids.
  bool reset_target();
  // Nothing to reset: true.
  bool reset_units_basic_state() { return true; }

  // --- Per-frame step ---
  // False without query object. A disposal from inside the step (a listener ending the battle)
  // ends the step; the container lives on until the step returns.
  bool update(float in_elapsed, bool in_need_update_cooltime);
  bool update_units(float in_elapsed, bool in_need_update_cooltime);
  bool update_dead_ani_units(float in_elapsed, bool in_need_update_cooltime);
  // The removal pass of the first ten units of the list.
  bool remove_units(const std::vector<ns_unit::unit*>* in_units);
  bool add_dead_ani_unit_list(ns_unit::unit* in_unit);
  bool remove_dead_ani_units(const std::vector<ns_unit::unit*>* in_units);
  bool is_exist_dead_ani_unit(const ns_unit::unit* in_unit) const;
  int dead_ani_unit_count() const { return dead_ani_unit_items_ ? static_cast<int>(dead_ani_unit_items_->size()) : 0; }

  // --- Make queue ---
  bool add_make_reserved_item(make_data_ptr in_data);
  // Takes the first entry out (lost when it cannot be made) and makes it through its kind's list
  // and the maker; null for an empty queue or an entry that cannot be made.
  ns_unit::unit* make_reserved_item(bool in_need_reset_detail, bool in_is_first, float in_x);
  ns_unit::unit* make_unit(const make_data_ptr& in_data, bool in_need_reset_detail, bool in_is_first, float in_x,
                           ns_unit::unit_enum::make_type in_make_type);
  ns_unit::unit* make_unit(ns_unit::unit_list_abstract* in_list, const make_data_ptr& in_data,
                           bool in_need_reset_detail, bool in_is_first, float in_x,
                           ns_unit::unit_enum::make_type in_make_type);
  bool reset_make_reserved_item();
  // The queue filled for the current scene by the side's filler (after reset when asked); false
  // without query object or filler.
  virtual bool make_reserved_items(bool in_need_reset);
  // The queue's records, first to be made first (null without a queue).
  const std::vector<make_data_ptr>* make_reserved_list() const { return make_reserved_items_.get(); }
  int make_reserved_count() const { return make_reserved_items_ ? static_cast<int>(make_reserved_items_->size()) : 0; }
  int total_unit_count() const {
    if (!make_reserved_items_) return 0;
    return unit_count() + make_reserved_count();
  }
  util_make_abstract* util_make() const { return util_make_.get(); }

  // --- Side cooldowns ---
  int add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force,
                   obj_list in_additional_info_list = nullptr);
  bool is_exist_cooltime(cooltime_type in_type) const;
  std::optional<std::vector<int>> remove_cooltime(cooltime_type in_type);
  bool reset_cooltime();
  bool update_cooltime(float in_elapsed);
  // No side-wide timer has an end action yet.
  virtual void onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list);

  // --- Berserker mode ---
  // Handler of the berserker manager's mode event: for this side, while its hero lives, START
  // (the mode running) puts the hero into its berserker state and END (the mode over) takes it
  // out, so the hero's form follows the side's mode also when it changed while the hero was
  // being made or reset. Ignored after dispose.
  void onBerserkerStateRefresh(team_type in_team, game_enum::berserker_state in_state);

  // --- Revival records ---
  // Heroes and soldiers whose record allows a dead-list entry.
  static bool is_enable_add_dead_index(const ns_unit::unit* in_unit);
  // A record of the unit with health ratio 1.0; false for none, without records or not enabled.
  bool add_dead_index(const ns_unit::unit* in_unit);
  bool reset_dead_index();
  bool remove_dead_index(unit_type in_unit_type, int in_unit_index);
  std::shared_ptr<ns_unit::unit_revival_data> pop_dead_unit_revival_data(int in_unit_id);
  std::shared_ptr<ns_unit::unit_revival_data> get_last_dead_unit_revival_data(unit_type in_unit_type,
                                                                              int in_unit_index) const;
  bool dispose_util_dead_index();
  const util_dead_index* dead_index() const { return util_dead_index_.get(); }

  // --- Reset and disposal ---
  // Every registered unit shows its death effect and goes to the pool, the lists forget their
  // ids, the revival records, the queue and the game-object counts are emptied; the dying list
  // is left to finish. False without query object.
  bool reset();
  // Records emptied, cooldowns reset, lists reset, units pooled; false without revival records.
  virtual bool reset_init();
  bool reset_init_unit_list();
  bool dispose_units(bool in_use_pool, bool in_is_show_dead_effect);
  bool dispose_dead_ani_units(bool in_use_pool);
  bool dispose_unit_list(bool in_is_null);

 protected:
  explicit team_abstract(team_type in_team);

  // The concrete side's companions.
  void set_util_team(util_team_abstract* in_util_team) { util_team_ = in_util_team; }
  void set_util_make(std::unique_ptr<util_make_abstract> in_util_make);
  void set_util_make_reserved(std::unique_ptr<util_make_reserved_abstract> in_util_make_reserved);

 private:
  // remove_unit without the enemy side's count report.
  bool remove_unit_internal(ns_unit::unit* in_unit);
  // The enemy side's report of a registry that disagrees with the live enemy objects.
  void check_count_exception_enemy() const;
  // The unit is dead and plays (or has finished) its death.
  static bool is_leaving(const ns_unit::unit* in_unit);
  // Disposed (registry dropped) meanwhile.
  bool is_disposed() const { return !unit_items_ || !util_team_; }

  team_type team_ = team_type::NONE;
  std::unique_ptr<registry> unit_items_;
  std::unique_ptr<std::vector<unit_ref>> dead_ani_unit_items_;
  std::unique_ptr<std::vector<make_data_ptr>> make_reserved_items_;
  std::unique_ptr<list_map> unit_list_items_;
  std::shared_ptr<ns_cooltime::cooltime> cooltime_;
  std::unique_ptr<util_dead_index> util_dead_index_;
  util_team_abstract* util_team_ = nullptr;
  std::unique_ptr<util_make_abstract> util_make_;
  std::unique_ptr<util_make_reserved_abstract> util_make_reserved_;
  // The cooldown set the end handler is subscribed to.
  std::weak_ptr<ns_cooltime::cooltime> subscribed_cooltime_;
};

}  // namespace ns_team
