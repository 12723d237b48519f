// ns_party::party_save_info_mgr: the player's saved parties: numbered slots (5 at first, up to
// 20), each a name and a party of no scene, that the save, load and name popups copy to and from
// the party being edited. Player data, save kind PARTY_SAVE (the opponent has none); a change
// saves after a short unscaled delay. util_save_slot sells the extra slots. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "src/features/party/party_save_record.h"
#include "src/framework/core/data_struct.h"
#include "src/model/battle/party/party_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_party {

// One saved-party slot.
class party_save_info {
 public:
  explicit party_save_info(int in_slot) : slot_(in_slot), party_info_(ns_scene::scene_enum::index::NONE, -1) {}

  int slot() const { return slot_; }
  const std::string& name() const { return name_; }
  void set_name(std::string in_name) { name_ = std::move(in_name); }
  // The name, or the "PARTY_SLOT" text with the slot's number counted from 1 when it has none.
  std::string name_using_default() const;
  party_info& party() { return party_info_; }
  const party_info& party() const { return party_info_; }

 private:
  int slot_ = -1;
  std::string name_;
  party_info party_info_;
};

class party_save_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_party.party_save_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  static constexpr int SAVE_SLOT_COUNT_DEFAULT = 5;
  static constexpr int SAVE_SLOT_COUNT_MAX = 20;
  // Longest name, in UTF-16 units.
  static constexpr int NAME_LENGTH_MAX = 16;
  using saved_data = party_save_info_mgr_saved_data;

  static party_save_info_mgr& instance();

  // Null for a negative or missing slot.
  party_save_info* get_item(int in_slot) const;
  const std::vector<int>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  bool is_slot_full() const { return count() >= SAVE_SLOT_COUNT_MAX; }

  // Copies a party into a slot (its name stays), saves, raises party_mgr::event_save_refresh and
  // shows "SAVE_COMPLETE_NOTICE"; false, nothing changed, for a missing slot or party.
  bool party_save(int in_slot, const party_info* in_party);
  // Copies a slot into a party (an empty slot empties it), saves the player's parties, refreshes
  // every party view a frame later, shows "LOAD_COMPLETE_NOTICE" and marks the battle team for
  // remaking; false, nothing changed, for a missing slot or party.
  bool party_load(int in_slot, party_info* in_party);
  // One more empty slot after the last, a save and party_mgr::event_save_slot_add; false at the
  // most slots. Nothing is paid here (util_save_slot sells it).
  bool slot_add();
  // Names a slot (empty: the default name), saves and raises party_mgr::event_save_refresh; false
  // for a missing slot or a name longer than NAME_LENGTH_MAX UTF-16 units.
  bool name_set(int in_slot, const std::string& in_name);

  // The five empty default slots, as a store that has read no saved record.
  void init();

  // --- save contract ---
  // The default slots, then a save.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // Replaces the slots with the saved ones; a record without slots, or with a slot out of order,
  // gives the default slots. False, nothing changed, for bytes that are no record of this kind.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 private:
  party_save_info_mgr() { init(); }

  data_struct<int, std::shared_ptr<party_save_info>> items_;
};

}  // namespace ns_party
