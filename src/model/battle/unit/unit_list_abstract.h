// ns_unit::unit_list_abstract: one battle side's list of the units of one kind (heroes,
// soldiers, monsters or game objects). It hands out the unit ids of its band, makes units from
// make records (a pooled unit of the same kind and row first, else its kind factory), names and
// readies them, and answers questions about its units by id (count by maker, find by row, kill by
// row and maker). Ids are unique in the side: they count up from base + 1 and wrap inside the
// band (base + 1 .. base + 999), skipping ids still in use, so an idle campaign that makes units
// for hours never hands out the id of a living unit; with every id of the band in use a make is
// refused and logged. Ids are never saved. Built by its side's containers; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_factory.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/framework/core/enums.h"
#include "src/services/game/team_enum.h"

namespace ns_team {
class team_abstract;
}  // namespace ns_team

namespace ns_unit {

class unit;
class unit_revival_data;

class unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_list_abstract";
  using team_type = ns_team::team_enum::team_type;
  // Ids of one kind and side lie in (base, base + BAND).
  static constexpr int ID_BAND = 1000;

  virtual ~unit_list_abstract() = default;
  unit_list_abstract(const unit_list_abstract&) = delete;
  unit_list_abstract& operator=(const unit_list_abstract&) = delete;

  // Constructs, then runs the virtual init.
  template <class T, class... Args>
  static std::unique_ptr<T> make(Args&&... in_args) {
    auto list = std::unique_ptr<T>(new T(std::forward<Args>(in_args)...));
    list->init();
    return list;
  }

  // A new empty id list; the last id back to the base; true.
  virtual bool init();
  // Each kind brings a fallen unit back its own way.
  virtual bool revival(const unit_revival_data* in_revival_data) = 0;
  virtual bool revival_internal(const std::shared_ptr<unit_make_data>& in_make_data,
                                const unit_revival_data* in_revival_data) {
    (void)in_make_data, (void)in_revival_data;
    return false;
  }
  // Drops the ids and the factory; team NONE, last and default id 0.
  virtual void dispose();

  bool reset_last_item_id();
  // The next free id of the band after the last one handed out; -1 (logged) when every id of
  // the band is in use or before construction.
  int add_item_id();
  // Makes a unit (pool, else factory), announces it when asked (its side registers it), names
  // it, shows it, resets it and hides its model while it has an appear animation to play.
  // None for no record, a record without an id, or when no unit results.
  unit* make_item(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_dispatch, bool in_need_reset_detail,
                  unit_enum::make_type in_make_type);
  unit* make_item_internal(const std::shared_ptr<unit_make_data>& in_make_data);
  // "{team letter}_{row file name}_{id}"; false without a unit or its row.
  bool set_instance_name(unit* in_unit) const;

  bool add_unit_id(int in_id);
  bool remove_unit_id(int in_id);
  int get_unit_id(int in_position) const;
  int unit_count() const { return unit_id_items_ ? static_cast<int>(unit_id_items_->size()) : 0; }
  const std::vector<int>* unit_id_items() const { return unit_id_items_.get(); }
  bool reset_init();
  // Every unit of the list reset for a new battle; false for an empty list or no side.
  bool reset();

  ns_team::team_abstract* team_instance() const;
  team_type team() const { return team_; }
  unit_enum::unit_type unit_type() const { return unit_type_; }
  bool is_battle_enabled() const { return is_battle_enabled_; }
  int item_last_id() const { return item_last_id_; }
  int item_default_id() const { return item_default_id_; }
  unit_factory* factory() const { return factory_.get(); }
  void set_factory(std::unique_ptr<unit_factory> in_factory);

  // The living units of that maker (of that row when 0 or more, of that make type unless NONE).
  int get_unit_count_using_maker_id(int in_maker_id, int in_unit_index, unit_enum::make_type in_make_type) const;
  // The first unit in id order of that row; none for a negative row or an empty list.
  unit* get_unit_using_index(int in_unit_index) const;
  unit* get_unit_using_skill_index(int in_skill_index) const {
    (void)in_skill_index;
    return nullptr;
  }
  // Every living unit of that row and maker dies at once; true when one did.
  bool remove_item_using_index_and_maker_id(int in_unit_index, int in_maker_id);
  // The side has a unit registered under that id; false outside battle scenes.
  bool is_already_exist_id(int in_id) const;
  bool revival_opponent(unit* in_unit, float in_hp_add_ratio) {
    (void)in_unit, (void)in_hp_add_ratio;
    return true;
  }
  // No list passes events on to its units: true, nothing happens.
  bool dispatch_event(int in_event, const obj_list& in_data) {
    (void)in_event, (void)in_data;
    return true;
  }

 protected:
  unit_list_abstract(team_type in_team, int in_item_default_id, unit_enum::unit_type in_unit_type)
      : team_(in_team), item_default_id_(in_item_default_id), unit_type_(in_unit_type) {}

 private:
  // An id still held by a unit of the list or of the side.
  bool is_id_in_use(int in_id) const;
  unit* unit_of(int in_id) const;

  std::unique_ptr<std::vector<int>> unit_id_items_;
  std::unique_ptr<unit_factory> factory_;
  team_type team_ = team_type::NONE;
  int item_last_id_ = 0;
  int item_default_id_ = 0;
  bool is_battle_enabled_ = true;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
};

}  // namespace ns_unit
