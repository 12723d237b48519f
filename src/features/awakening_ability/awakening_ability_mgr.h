// ns_awakening_ability::awakening_ability_mgr: the awakening abilities' facade: the option table's
// rows, the rolls and the re-roll's price (util_ability), the team-wide buff part
// AWAKENING_ABILITY (util_global_buff, its stat source), the two popups, the grade colours, and the
// events that announce every slot change. It hears the hero's awakening on the hub (each opens an
// empty slot). Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/framework/core/callback_base.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"
#include "src/features/awakening_ability/awakening_ability_data.h"
#include "src/features/awakening_ability/util_ability.h"
#include "src/features/awakening_ability/util_global_buff.h"

namespace ns_awakening_ability {

class awakening_ability_mgr : public ns_global_buff::stat_source, public ns_custom::callback::CallbackBase {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.awakening_ability_mgr";
  using delegate_refresh = void(int);
  using delegate_lock_refresh = void(int, bool);

  static awakening_ability_mgr& instance();

  // A slot changed (opened, rolled); -1 for every slot.
  ns_custom::event<delegate_refresh> event_refresh;
  // A slot's lock changed, raised at once.
  ns_custom::event<delegate_lock_refresh> event_lock_refresh;
  // False without listeners; otherwise event_refresh one frame later, of several requests in a
  // frame the last.
  bool dispatch_refresh(int in_slot) const;
  // False for a slot below 0 or without listeners; else event_lock_refresh at once.
  bool dispatch_lock_refresh(int in_slot, bool in_is_lock) const;

  // The option table's row at that key; null when none.
  std::shared_ptr<awakening_ability_data> get_data(int in_index) const;

  bool set_ability_first(int in_slot) const {
    return util_ability_ ? util_ability_->set_ability_first(in_slot) : false;
  }
  bool set_ability() const { return util_ability_ ? util_ability_->set_ability() : false; }
  int get_cost() const { return util_ability_ ? util_ability_->get_cost() : -1; }

  // The player's part for the current battle scene.
  bool refresh_global_buff(bool in_is_force);
  // That side's part for that scene; see util_global_buff.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);
  // As the stat source of part AWAKENING_ABILITY: the forced rebuild.
  ns_global_buff::global_buff_enum::part stat_part() const override {
    return ns_global_buff::global_buff_enum::part::AWAKENING_ABILITY;
  }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    (void)in_use_unit_id;
    return refresh_global_buff(in_scene, in_team, true);
  }

  // The hub's hero awakening: the player's slots gain an empty one (its refresh raised).
  bool add_event() override;
  bool remove_event() override;
  void onHeroAwakening(int in_awakening);

  // The popups, without parameters; the popup manager's answer.
  bool show_manage() const;
  bool show_detail() const;
  // The grade's colour ("#FFFFFF" for E up to "#FF0000" for S); "" outside E to S.
  std::string get_grade_color(awakening_ability_enum::grade in_grade) const {
    return std::string(awakening_ability_enum::color(in_grade));
  }

  util_ability* get_util_ability() const { return util_ability_.get(); }
  util_global_buff* get_util_global_buff() const { return util_global_buff_.get(); }

 private:
  awakening_ability_mgr();

  std::unique_ptr<util_ability> util_ability_;
  std::unique_ptr<util_global_buff> util_global_buff_;
};

}  // namespace ns_awakening_ability
