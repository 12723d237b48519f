/*
 * Turns cards of one item into copies of the next item in its type's order. A single compose
 * checks, credits the next item, then takes the cards; composing a whole type repeats that from
 * the lowest order up and leaves the closing steps to the end. Both change the items held by the
 * player's store directly.
 */
#include "src/features/blacksmith/util_compose.h"

#include <algorithm>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_data.h"

namespace ns_blacksmith {

using ns_equipment::equipment_enum;

namespace {

// Shared ending of both ways to compose. Index -1 stands for no single item, since composing
// changes at least two.
void after_process(const char* in_notice_key) {
  ns_equipment::equipment_info_mgr_my::instance().save(false);
  ns_equipment::equipment_mgr::instance().dispatch_refresh(-1, false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text(in_notice_key));
}

}  // namespace

std::shared_ptr<ns_equipment::equipment_data> util_compose::find_compose_equipment(
    const ns_equipment::equipment_data* in_data) const {
  if (!in_data || in_data->type_order < 0) return nullptr;
  return ns_equipment::equipment_mgr::instance().get_data_using_type(in_data->type, in_data->type_order + 1);
}

std::int64_t util_compose::get_compose_make_count(std::int64_t in_have_count) const {
  // Whole copies only: 14 cards make 2, and the other 4 stay with the item.
  return in_have_count <= 0 ? 0 : in_have_count / equipment_enum::COMPOSE_NEED_COUNT;
}

bool util_compose::do_process(int in_equipment_index, std::int64_t in_make_count, bool in_need_after_process) const {
  if (in_equipment_index < 0 || in_make_count <= 0) return false;
  ns_equipment::equipment_info_mgr& store = ns_equipment::equipment_info_mgr_my::instance();
  const auto source = store.get_info(in_equipment_index);
  if (!source || !source->data()) return false;
  // The cards needed, without overflowing: a count beyond what any card stock covers fails.
  if (in_make_count > source->card() / equipment_enum::COMPOSE_NEED_COUNT) return false;
  const std::shared_ptr<ns_equipment::equipment_data> target = find_compose_equipment(source->data().get());
  if (!target) return false;
  // An item already owned gains the copies as cards. The sum is capped at INT64_MAX, as the room
  // left is worked out first and the addition cannot overflow.
  if (const auto owned = store.get_info(target->index)) {
    owned->set_card(owned->card() + std::min(in_make_count, INT64_MAX - owned->card()));
  } else {
    const auto made = store.add_item(target, false);
    if (!made) return false;
    // Adding the item accounts for the first copy, so 3 copies add it with 2 more cards.
    if (in_make_count > 1) made->set_card(made->card() + in_make_count - 1);
  }
  // Taken last, so a failed add above costs nothing. The earlier check keeps the product within
  // the stock: with 17 cards at most 3 copies pass, 15 cards go and 2 remain.
  source->set_card(source->card() - equipment_enum::COMPOSE_NEED_COUNT * in_make_count);
  if (in_need_after_process) after_process("COMPOSE_COMPLETE");
  return true;
}

bool util_compose::do_process_all(equipment_enum::type in_type) const {
  if (in_type != equipment_enum::type::WEAPON && in_type != equipment_enum::type::ACCESSORY) return false;
  const auto rows = ns_equipment::local_data::instance().get_data_list_using_type(in_type);
  if (!rows || rows->empty()) return false;
  // Sorted as a copy, which leaves the list held by the table in its own order.
  std::vector<std::shared_ptr<ns_equipment::equipment_data>> ordered = *rows;
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    // Empty rows sort to the front and count as equal to each other, which keeps the ordering
    // valid for the sort; the loop then skips them.
    if (!a || !b) return !a && b;
    return a->type_order < b->type_order;
  });
  ns_equipment::equipment_info_mgr& store = ns_equipment::equipment_info_mgr_my::instance();
  for (const auto& row : ordered) {
    // Looked up only when its turn comes, so cards or items made by the previous step are seen.
    // With 25 cards of order 1 and 4 of order 2, the first step makes 5, and the resulting 9 then
    // make 1 of order 3.
    const auto item = row ? store.get_info(row->index) : nullptr;
    // The lock protects an item's own cards from being spent; it can still receive copies from the
    // order below.
    if (!item || item->is_lock()) continue;
    const std::int64_t count = get_compose_make_count(item->card());
    // The result is not needed: the last item of a type has no next one, so its call fails and its
    // cards stay.
    if (count >= 1) do_process(row->index, count, false);
  }
  after_process("COMPOSE_ALL_COMPLETE");
  return true;
}

}  // namespace ns_blacksmith
