// ns_blacksmith::blacksmith_mgr: the blacksmith the equipment overview's pages use: composing,
// reinforcement and awakening of the player's items, with their costs and needs, each rule in its
// utility object. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/features/blacksmith/util_awakening.h"
#include "src/features/blacksmith/util_compose.h"
#include "src/features/blacksmith/util_reinforcement.h"

namespace ns_blacksmith {

class blacksmith_mgr {
 public:
  static constexpr const char* TAG = "ns_blacksmith.blacksmith_mgr";
  using number = lib_infinity_number::infinity_number;
  using row_ptr = std::shared_ptr<ns_equipment::equipment_data>;

  static blacksmith_mgr& instance() {
    static blacksmith_mgr mgr;
    return mgr;
  }

  // --- compose ---
  bool compose(int in_equipment_index, std::int64_t in_count) const {
    return util_compose_.do_process(in_equipment_index, in_count, true);
  }
  bool compose_all(ns_equipment::equipment_enum::type in_type) const { return util_compose_.do_process_all(in_type); }
  row_ptr find_compose_equipment(const ns_equipment::equipment_data* in_data) const {
    return util_compose_.find_compose_equipment(in_data);
  }
  std::int64_t get_compose_make_count(std::int64_t in_have_count) const {
    return util_compose_.get_compose_make_count(in_have_count);
  }

  // --- reinforcement ---
  // One level; a refusal shows its notice. True when done.
  bool reinforcement(int in_equipment_index) const;
  // The cost at a level of the item's row; null for a negative index, a level below 1 or no row.
  std::shared_ptr<number> get_reinforcement_cost(int in_equipment_index, int in_lv) const;
  std::shared_ptr<number> get_reinforcement_cost(const ns_equipment::equipment_data* in_data, int in_lv) const {
    return util_reinforcement_.get_cost(in_data, in_lv);
  }
  // The cost at the item's current level; null for no item.
  std::shared_ptr<number> get_reinforcement_cost(const ns_equipment::equipment_info* in_info) const {
    return in_info ? get_reinforcement_cost(in_info->data().get(), in_info->lv()) : nullptr;
  }
  int get_reinforcement_need_awakening(int in_lv) const { return util_reinforcement_.get_need_awakening(in_lv); }

  // --- awakening ---
  bool awakening(int in_equipment_index) const { return util_awakening_.do_process(in_equipment_index); }
  int get_awakening_cost(int in_awakening) const { return util_awakening_.get_cost(in_awakening); }
  int get_awakening_cost(const ns_equipment::equipment_info* in_info) const {
    return in_info ? get_awakening_cost(in_info->awakening()) : -1;
  }
  int get_awakening_need_lv(int in_awakening) const { return util_awakening_.get_need_lv(in_awakening); }

 private:
  blacksmith_mgr() = default;

  util_compose util_compose_;
  util_reinforcement util_reinforcement_;
  util_awakening util_awakening_;
};

}  // namespace ns_blacksmith
