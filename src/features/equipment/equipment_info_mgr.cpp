/*
 * Keeps one equipment struct per type for a side and turns the whole set into saved bytes and
 * back. An index is resolved to its table row first, and the row's type picks the struct that
 * holds the item. New copies go in through push_item; add_item, like lock_set for its own change,
 * then notifies equipment_mgr and asks for a save. Loading and resetting go through init, which
 * replaces the structs, so a pointer taken from get_item earlier must not be kept across them.
 */
#include "src/features/equipment/equipment_info_mgr.h"

#include <string>

#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/equipment/equipment_info_struct_record.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_equipment::equipment_info_mgr_saved_data>;

namespace ns_equipment {

namespace {

// Decides both which types get a struct in init and their order of insertion. A type not listed
// here has no struct, so push_item returns null for its rows and load_from_data drops its saved
// part.
constexpr equipment_enum::type TYPES[] = {equipment_enum::type::WEAPON, equipment_enum::type::ACCESSORY,
                                          equipment_enum::type::ARMOR};

}  // namespace

equipment_info_mgr* equipment_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<equipment_info_mgr>(in_team);
}

equipment_info_mgr::equipment_info_mgr(team_type in_team) : team_(in_team) { init(); }

equipment_info_mgr::info_ptr equipment_info_mgr::get_info(team_type in_team, int in_equipment_index) {
  equipment_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_info(in_equipment_index) : nullptr;
}

// The struct is found through the table row, so an item whose row is absent from the table gives
// null here even when a struct holds it.
equipment_info_mgr::info_ptr equipment_info_mgr::get_info(int in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  const std::shared_ptr<equipment_data> row = equipment_mgr::instance().get_data(in_equipment_index);
  const equipment_info_struct* items = row ? get_item(row->type) : nullptr;
  return items ? items->get_info_using_equipment_index(in_equipment_index) : nullptr;
}

// The raw pointer is borrowed: items_ keeps ownership, and the next init releases the struct.
equipment_info_struct* equipment_info_mgr::get_item(type in_type) const { return items_.get_item(in_type).get(); }

// The vector is new but its structs are the store's own, so a change made through them changes the
// store.
std::shared_ptr<std::vector<equipment_info_mgr::struct_ptr>> equipment_info_mgr::get_all_item() const {
  if (items_.count() < 1) return nullptr;
  auto out = std::make_shared<std::vector<struct_ptr>>();
  for (type t : items_.index_list()) out->push_back(items_.get_item(t));
  return out;
}

int equipment_info_mgr::count() const {
  int total = 0;
  for (type t : items_.index_list()) {
    if (const equipment_info_struct* items = get_item(t)) total += items->count();
  }
  return total;
}

equipment_info_mgr::info_ptr equipment_info_mgr::add_item(int in_equipment_index, bool in_is_save,
                                                          bool in_is_show_take) {
  const std::shared_ptr<equipment_data> row = equipment_mgr::instance().get_data(in_equipment_index);
  return row ? add_item(row, in_is_save, in_is_show_take) : nullptr;
}

equipment_info_mgr::info_ptr equipment_info_mgr::push_item(const std::shared_ptr<equipment_data>& in_data) {
  equipment_info_struct* items = in_data ? get_item(in_data->type) : nullptr;
  return items ? items->push_item(in_data) : nullptr;
}

// The push comes first because it may refuse, and then no event, save or popup may follow. The
// buff is rebuilt at once, while the refresh event is deferred, so its listeners already find the
// new buff part.
equipment_info_mgr::info_ptr equipment_info_mgr::add_item(const std::shared_ptr<equipment_data>& in_data,
                                                          bool in_is_save, bool in_is_show_take) {
  info_ptr item = push_item(in_data);
  if (!item) return nullptr;
  equipment_mgr& mgr = equipment_mgr::instance();
  mgr.refresh_global_buff(false, true);
  mgr.dispatch_refresh(in_data->index, false);
  if (in_is_save) save(false);
  // Only the player is offered to wear a new armour; an opponent's store never opens a screen.
  if (in_is_show_take && team_ == team_type::MY_TEAM && in_data->type == type::ARMOR) {
    mgr.show_armor_take_popup(in_data->index);
  }
  return item;
}

// The new mark is set before the save and both notifications. The buff rebuild uses the delayed
// form, so several locks changed in one frame cost one rebuild.
bool equipment_info_mgr::lock_set(int in_equipment_index, bool in_is_lock) {
  const info_ptr item = get_info(in_equipment_index);
  if (!item) return false;
  item->set_is_lock(in_is_lock);
  save(false);
  equipment_mgr& mgr = equipment_mgr::instance();
  mgr.dispatch_refresh(in_equipment_index, false);
  mgr.refresh_global_buff_delay();
  return true;
}

// The old structs are dropped rather than emptied, so anyone still sharing one from get_all_item
// holds a detached copy of the former state.
void equipment_info_mgr::init() {
  items_.reset();
  for (type t : TYPES) items_.add(t, std::make_shared<equipment_info_struct>(t));
}

// --- save contract ---

bool equipment_info_mgr::reset() {
  init();
  save(false);
  return true;
}

// Walks types and items in store order, so the order first received survives a save and load. Only
// plain values are copied into the records; the row is left out and looked up again on load.
std::vector<std::uint8_t> equipment_info_mgr::save_to_data() {
  saved_data data;
  for (type t : items_.index_list()) {
    const equipment_info_struct* items = get_item(t);
    if (!items) continue;
    auto part = std::make_shared<equipment_info_struct_record>();
    part->type = t;
    for (int key : items->index_list()) {
      const info_ptr item = items->get_info_using_equipment_index(key);
      if (!item) continue;
      part->items.add(key, std::make_shared<equipment_info_record>(
                               equipment_info_record{item->equipment_index(), item->lv(), item->awakening(),
                                                     item->card(), item->property(), item->is_new(), item->is_lock()}));
    }
    data.items.add(t, std::move(part));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

// Decodes the whole record and discards it, leaving the store untouched; the entries themselves
// are not checked here.
bool equipment_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool equipment_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  // Decoding comes before init, so bytes that cannot be read return false and leave the current
  // items in place.
  const std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  if (!loaded) return false;
  init();
  int dropped = 0;
  for (type t : loaded->items.index_list()) {
    const std::shared_ptr<equipment_info_struct_record> part = loaded->get_item(t);
    equipment_info_struct* items = get_item(t);
    // A part with no struct counts as one drop, however many items it holds.
    if (!part || !items) {
      ++dropped;
      continue;
    }
    for (int key : part->items.index_list()) {
      const std::shared_ptr<equipment_info_record> entry = part->items.get_item(key);
      // A repeat is judged by the entry's own index, not by its key. If keys 4 and 9 both hold
      // index 4, the first one read stays and the second is counted as dropped.
      if (!entry || entry->equipment_index < 0 || items->get_info_using_equipment_index(entry->equipment_index)) {
        ++dropped;
        continue;
      }
      std::shared_ptr<equipment_data> row = equipment_mgr::instance().get_data(entry->equipment_index);
      // Only a row of another type rejects the entry. Without a row the item is still kept with a
      // null row, so its values are written again by the next save.
      if (row && row->type != t) {
        ++dropped;
        continue;
      }
      auto item = std::make_shared<equipment_info>(entry->equipment_index);
      item->set_lv(entry->lv);
      item->set_awakening(entry->awakening);
      item->set_card(entry->card);
      const int property = static_cast<int>(entry->property);
      // The number is compared as an int because a saved value need not name an enumerator.
      // Anything below 0 or from END up skips the setter, and the item keeps the element it was
      // made with.
      if (property >= 0 && property < static_cast<int>(ns_property::property_enum::index::END)) {
        item->set_property(entry->property);
      }
      item->set_is_new(entry->is_new);
      item->set_is_lock(entry->is_lock);
      item->set_data(std::move(row));
      items->put_item(std::move(item));
    }
  }
  // One log line gives the total for the load, and drops do not make the load fail.
  if (dropped > 0) log_mgr::instance().log(TAG, "saved equipment dropped: " + std::to_string(dropped));
  return true;
}

// With in_is_direct false, the request carries the 0.5 second delay and this kind's timer. The
// team check here lets the other methods call save without asking whose store it is.
bool equipment_info_mgr::save(bool in_is_direct) {
  if (team_ != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::EQUIPMENT,
                               ns_timer::timer_enum::type::SAVE_DELAY_EQUIPMENT, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_equipment
