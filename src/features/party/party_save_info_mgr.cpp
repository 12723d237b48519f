/*
 * Keeps the saved-party slots in items_, keyed 0 to count - 1 without gaps, and turns them into a
 * byte record and back. Popup actions change a slot first, then request a delayed save, then tell
 * the views through party_mgr. Loading builds a separate set of slots and swaps it in only when
 * the whole record holds up.
 */
#include "src/features/party/party_save_info_mgr.h"

#include "src/features/party/party_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/utf16_text.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_party::party_save_info_mgr_saved_data>;

namespace ns_party {

// Slots count from 0 and the shown number from 1, so an unnamed slot 0 puts "1" into placeholder 0
// of the text.
std::string party_save_info::name_using_default() const {
  if (!name_.empty()) return name_;
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("PARTY_SLOT"), 0, std::to_string(slot_ + 1));
}

party_save_info_mgr& party_save_info_mgr::instance() {
  static party_save_info_mgr mgr;
  return mgr;
}

// The pointer is borrowed from the shared_ptr in items_. init() and load_from_data() replace the
// items, so fetch it again by slot and don't keep it.
party_save_info* party_save_info_mgr::get_item(int in_slot) const {
  if (in_slot < 0) return nullptr;
  return items_.get_item(in_slot).get();
}

void party_save_info_mgr::init() {
  items_ = {};
  for (int slot = 0; slot < SAVE_SLOT_COUNT_DEFAULT; ++slot) items_.add(slot, std::make_shared<party_save_info>(slot));
}

bool party_save_info_mgr::party_save(int in_slot, const party_info* in_party) {
  party_save_info* item = get_item(in_slot);
  // The checks run left to right, so clone() is reached only with both ends present, and a failure
  // returns before any save, event or notice.
  if (!item || !in_party || !item->party().clone(in_party)) return false;
  save(false);
  party_mgr::instance().dispatch_save_refresh(in_slot);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("SAVE_COMPLETE_NOTICE"));
  return true;
}

bool party_save_info_mgr::party_load(int in_slot, party_info* in_party) {
  const party_save_info* item = get_item(in_slot);
  if (!item || !in_party || !in_party->clone(&item->party())) return false;
  // The target party belongs to the player's store, so that store is saved here; the saved slots
  // are only read and need no save.
  party_info_mgr_my::instance().save(false);
  // NONE and -1 act as wildcards in party_list::onPartyRefresh, so rows of every scene and set on
  // the player's side refresh.
  party_mgr::instance().dispatch_refresh(ns_scene::scene_enum::index::NONE, -1, -1);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("LOAD_COMPLETE_NOTICE"));
  game_info_mgr::instance().set_need_change_ingame(true);
  return true;
}

bool party_save_info_mgr::slot_add() {
  if (is_slot_full()) return false;
  // With keys running from 0 without gaps, the count is the next free key: five slots hold 0 to 4
  // and the new one gets 5. Removing a slot from the middle would break this.
  const int slot = count();
  items_.add(slot, std::make_shared<party_save_info>(slot));
  save(false);
  party_mgr::instance().event_save_slot_add.raise();
  return true;
}

bool party_save_info_mgr::name_set(int in_slot, const std::string& in_name) {
  party_save_info* item = get_item(in_slot);
  // Counted in UTF-16 units, not in bytes of the string: 16 units pass, 17 are refused.
  if (!item || utf16_text::length(in_name) > NAME_LENGTH_MAX) return false;
  item->set_name(in_name);
  save(false);
  party_mgr::instance().dispatch_save_refresh(in_slot);
  return true;
}

// --- save contract ---

bool party_save_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> party_save_info_mgr::save_to_data() {
  saved_data data;
  for (int slot : items_.index_list()) {
    const auto item = items_.get_item(slot);
    if (!item) continue;
    const party_info& party = item->party();
    data.items.add(slot, std::make_shared<party_save_info_record>(party_save_info_record{
                             slot, item->name(),
                             std::make_shared<party_info_record>(party_info_record{
                                 party.scene_index(), party.set_index(), party.max_party_count(), party.party_items()})}));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

// Tests only that the bytes decode. Slot count and order are judged in load_from_data(), so a
// record can pass here and still load as the default slots.
bool party_save_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool party_save_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  if (!loaded) return false;
  // Slots are numbered 0 to count - 1 in order; a record that is not so (or has no slot, or
  // more than the most) is replaced by the default slots.
  decltype(items_) slots;
  bool sound = loaded->count() > 0 && loaded->count() <= SAVE_SLOT_COUNT_MAX;
  // The i-th key must equal i. Keys 0, 1, 3 fail at i = 2, and the slots read so far are dropped.
  for (int i = 0; sound && i < loaded->count(); ++i) {
    const int key = loaded->items.index_list()[static_cast<std::size_t>(i)];
    const auto saved = loaded->get_item(key);
    if (key != i || !saved) {
      sound = false;
      break;
    }
    // The slot number comes from the position, and the party keeps scene NONE and set -1 from its
    // constructor; of the saved party only the items are taken. A record without a party leaves
    // the slot as constructed.
    auto item = std::make_shared<party_save_info>(i);
    item->set_name(saved->name);
    if (saved->party_info) item->party().put_saved_slots(saved->party_info->party_items);
    slots.add(i, std::move(item));
  }
  if (sound) {
    items_ = std::move(slots);
  } else {
    init();
  }
  // True also when the defaults were used: only undecodable bytes count as a failed load.
  return true;
}

bool party_save_info_mgr::save(bool in_is_direct) {
  return save_request::request(ns_save_data::save_data_enum::type::PARTY_SAVE,
                               ns_timer::timer_enum::type::SAVE_DELAY_PARTY_SAVE, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_party
