// ns_equipment::equipment_info_mgr: the equipment one side owns, grouped by type (WEAPON,
// ACCESSORY, ARMOR, in that order), each type's items in the order first received: the player's
// store (equipment_info_mgr_my, save kind EQUIPMENT) and a loaded PvP opponent's
// (equipment_info_mgr_enemy, filled from the opponent's save and never saved). No item is ever
// removed: an owned item only changes its values until a reset empties the whole store. A loaded
// record comes from a file or another player: entries are read through the items' own setters
// (out-of-range numbers keep their defaults, an element outside the six reads as none), entries
// of a type without struct, entries filed under another type than their row's and repeats are
// dropped, and a type missing from the record gets an empty struct. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/services/game/team_enum.h"
#include "src/services/game/team_store.h"
#include "src/features/equipment/equipment_info_struct.h"
#include "src/features/equipment/equipment_info_struct_record.h"
#include "src/features/equipment/equipment_type_comparer.h"
#include "src/services/save/save_data_interface.h"

namespace ns_equipment {

class equipment_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using team_type = ns_team::team_enum::team_type;
  using type = equipment_enum::type;
  using info_ptr = std::shared_ptr<equipment_info>;
  using struct_ptr = std::shared_ptr<equipment_info_struct>;
  using saved_data = equipment_info_mgr_saved_data;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static equipment_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_info(team_type in_team, int in_equipment_index);

  // Null for a negative index, an index without a row or an item not owned.
  info_ptr get_info(int in_equipment_index) const;
  bool is_exist_equipment(int in_equipment_index) const { return get_info(in_equipment_index) != nullptr; }
  bool is_exist_equipment(const equipment_data* in_data) const {
    return in_data && is_exist_equipment(in_data->index);
  }
  // The items of a type; null when absent.
  equipment_info_struct* get_item(type in_type) const;
  // The types present, in store order.
  const std::vector<type>& index_list() const { return items_.index_list(); }
  // A new list of the structs in store order; null when the store has none.
  std::shared_ptr<std::vector<struct_ptr>> get_all_item() const;
  // Owned items over all types.
  int count() const;
  team_type team() const { return team_; }

  // One more copy of the row of an index; null without a row (see the row form).
  info_ptr add_item(int in_equipment_index, bool in_is_save, bool in_is_show_take = true);
  // One more copy of a row: the new or grown item; null (nothing else happens) for no row, a type
  // without struct or a second armour. Then the player's team buff part is rebuilt for the
  // current battle scene, the refresh event is raised (deferred), the store saves when asked, and
  // a new armour opens its take popup (unless in_is_show_take is false: a repair that wears the
  // armour itself has nothing to offer).
  info_ptr add_item(const std::shared_ptr<equipment_data>& in_data, bool in_is_save, bool in_is_show_take = true);
  // One more copy into the struct of the row's type, nothing else.
  info_ptr push_item(const std::shared_ptr<equipment_data>& in_data);
  // Locks or unlocks an owned item, saves and raises the refresh (deferred); false when not owned.
  bool lock_set(int in_equipment_index, bool in_is_lock);

  // Empty structs without saving (a new store).
  void init();
  void reset_items() { init(); }

  // --- save contract ---
  // Empty structs, then a save; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // The loaded items replace the store's, each linked to its row again.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit equipment_info_mgr(team_type in_team);

 private:
  team_type team_ = team_type::NONE;
  data_struct<type, struct_ptr, std::hash<type>, equipment_type_comparer> items_;
};

using equipment_info_mgr_my = ns_team::team_store<equipment_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using equipment_info_mgr_enemy = ns_team::team_store<equipment_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_equipment
