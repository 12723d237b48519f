/*
 * Fills the grid from the sorted soldier rows and decides what a tap on a cell means. Rows are
 * compared by shared pointer, not by index, in both the rebuild and the lookups, so callers must
 * pass the row objects that soldier_mgr hands out. A tap either completes a pending slot
 * deployment or becomes a selection announced through soldier_mgr.
 */
#include "src/features/soldier/ui/manage/manage/list.h"

#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"

namespace ns_soldier::manage::manage {

bool list::make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index, ns_sort::sort_enum::type in_sort) {
  if (!data_items()) return false;
  // The row is copied out before the selection is cleared and the cells are recycled; it is the
  // only link from the old selected cell to its replacement.
  const row_ptr remembered = select_item_data_ ? select_item_data_->soldier_data() : nullptr;
  select_item_data_ = nullptr;
  RecycleAll();
  if (in_scene_index == ns_scene::scene_enum::index::NONE) return false;
  const auto rows = ns_unit::soldier::soldier_mgr::instance().make_sort_list(in_sort, in_scene_index, in_set_index);
  if (!rows || rows->empty()) {
    // The view is updated for an empty result too, so that the recycled cells do not linger on
    // screen.
    ViewUpdate(true);
    return false;
  }
  for (const auto& row : *rows) {
    if (!row) continue;
    auto cell = std::make_shared<item_data>(in_scene_index, in_set_index, row);
    // If the remembered row is not among the new ones, nothing is marked and the selection ends.
    if (remembered && row == remembered) mark_selection(cell);
    AddDataItem(cell);
  }
  ViewUpdate(true);
  return true;
}

void list::onItemClick(item* in_item) {
  if (game_info_mgr::instance().is_scrolling() || !in_item) return;
  auto& party = ns_party::party_mgr::instance();
  // A pending soldier deployment is cancelled first, and the tap then carries on as an ordinary
  // one.
  if (party.is_deploy_soldier_mode()) party.reset_deploy(true);
  if (party.is_deploy_slot_mode()) {
    const auto soldier = in_item->soldier_index();
    if (soldier == item_data::soldier_index_t::NONE ||
        !ns_unit::soldier::soldier_info_mgr_my::instance().get_item(soldier)) {
      return;  // not owned: the slot keeps waiting
    }
    // The target is the scene, set and slot held by party_mgr, not those of the tapped cell. They
    // must be read before reset_deploy, and the return keeps this tap from also selecting the
    // soldier.
    ns_party::party_info_mgr_my::instance().party_set(party.deploy_scene_index(), party.deploy_set_index(),
                                                      party.deploy_slot(), soldier, true, true, true);
    party.reset_deploy(true);
    return;
  }
  // When the selection is not taken, no select event is sent.
  if (!take_selection(in_item)) return;
  ns_unit::soldier::soldier_mgr::instance().dispatch_select(in_item->soldier_index());
}

std::shared_ptr<item_data> list::get_item_data(const row_ptr& in_row) const {
  if (!in_row || !data_items()) return nullptr;
  for (const auto& cell : *data_items()) {
    if (cell && cell->soldier_data() == in_row) return cell;
  }
  return nullptr;
}

// A null row or one not in the grid reaches change_selection as null.
bool list::select_item(const row_ptr& in_row) {
  return change_selection(get_item_data(in_row));
}

// Searches the data, which covers off-screen soldiers too, and only then asks for the cell that
// currently displays it.
item* list::get_item(item_data::soldier_index_t in_index) const {
  if (!data_items()) return nullptr;
  for (const auto& cell : *data_items()) {
    if (cell && cell->soldier_index() == in_index) return get_item_using_data(cell);
  }
  return nullptr;
}

}  // namespace ns_soldier::manage::manage
