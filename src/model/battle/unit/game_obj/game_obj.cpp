/*
 * Builds a summoned object in two stages. init runs the shared unit making, takes the typed record
 * and passes init_internal as the callback that applies the row. reset_stat then rebuilds the
 * numbers in order: base stat, attack and HP, the record's buff ratios, abilities, team buffs, and
 * last the starting HP. Both stages depend on make_data_, and the row is looked up again by index
 * on each call instead of being held.
 */
#include "src/model/battle/unit/game_obj/game_obj.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/util_ability_refresh.h"
#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/unit/game_obj/game_obj_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit_kind.h"

namespace ns_unit::game_obj {

std::shared_ptr<game_obj_data> game_obj::row() const { return game_obj_mgr::instance().get_data(index()); }

bool game_obj::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  if (!util_unit_kind::take_record(*this, make_data_, in_make_data, in_is_reuse, [this] { return init_internal(); })) {
    return false;
  }
  init_hp_gauge();
  return true;
}

bool game_obj::init_internal() {
  return util_unit_kind::init_from_row(this, row().get(), -1);
}

bool game_obj::reset_stat() {
  const std::shared_ptr<game_obj_data> data_row = row();
  // Checked before anything is cleared, so a refusal here leaves the old stats untouched; a false
  // from the later steps leaves them partly rebuilt, with the brain's HP not yet reset.
  if (!make_data_ || !brain() || !data_row || !data_row->base_stat() || !stat() || !data()) return false;
  stat()->reset();
  stat()->set_using_base_stat(data_row->base_stat().get());
  if (make_data_->use_stat_ratio()) {
    if (!set_stat_using_stat_ratio(data_row.get())) return false;
  } else {
    stat_mgr::instance().refresh_stat(unit_enum::unit_type::GAME_OBJ, stat(), data_row->base_stat().get(), lv());
  }
  stat()->buff_attack(make_data_->unit_attack_buff_ratio(), ns_buff::buff_enum::ID_TYPE_INFINITY,
                      stat_enum::buff_type::DEFAULT, team(), id());
  stat()->buff_hp(make_data_->unit_hp_buff_ratio(), ns_buff::buff_enum::ID_TYPE_INFINITY,
                  stat_enum::buff_type::DEFAULT, team(), id());
  if (!refresh_ability(data_row.get())) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Only an object with maker id -1 takes the scene's team buffs here; one with a maker skips them
  // but still got its record's buff ratios above.
  if (make_data_->maker_id() == -1) {
    unit_mgr::instance().refresh_buff_stat(team(), scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE,
                                           unit_enum::unit_type::GAME_OBJ, index(), stat(), ability_data(), true);
  }
  // Read after the buffs so that the starting HP includes them; a missing HP stat falls back to a
  // default number. get_default_hp lets a derived kind change the result before the stat set and
  // the brain both receive it.
  const auto stat_hp = stat()->hp();
  const number hp = get_default_hp(stat_hp ? *stat_hp : number());
  stat()->set_origin_hp(&hp);
  brain()->reset_hp(&hp);
  refresh_equipment_sub();
  print_stat();
  return true;
}

bool game_obj::set_stat_using_stat_ratio(const game_obj_data* in_data) {
  if (!make_data_ || !in_data || !stat()) return false;
  // The ratios multiply local copies, so the record keeps its raw numbers and a second reset does
  // not compound them: attack 200 with a row ratio of 0.5 gives 100 every time.
  number attack(make_data_->unit_attack());
  attack.multiply(in_data->attack_ratio(), true);
  number hp(make_data_->unit_hp());
  hp.multiply(in_data->hp_ratio(), true);
  stat()->set_origin_attack(&attack);
  stat()->set_origin_hp(&hp);
  return true;
}

bool game_obj::refresh_ability(const game_obj_data* in_data) {
  ns_ability::ability_container* abilities = ability_data();
  if (!abilities) return false;
  // Emptied first so that repeated resets do not pile up the same abilities.
  abilities->reset();
  ns_unit::util_ability_refresh::instance().refresh_ability_using_skill(
      in_data ? in_data->base_stat().get() : nullptr, abilities, team(), id());
  util_unit_kind::refresh_global_buff_ability(this);
  return true;
}

void game_obj::dispose() {
  make_data_.reset();
  unit::dispose();
}

}  // namespace ns_unit::game_obj
