// ns_user::user_info_mgr: the goods wallet (save kind USER): gold and the four stones as big
// numbers, every other held goods as a 64-bit counter; CASH is never held. A change that would
// go below zero or beyond the 64-bit range is refused with nothing changed or logged. Lazy
// singleton for the process, main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nrbf/field.h"
#include "src/framework/core/event.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_infinity_list.h"
#include "src/model/player/goods_list.h"
#include "src/services/save/save_data_interface.h"

namespace ns_user {

// Offers each operation in two overloads, and the type of the amount picks the store: std::int64_t
// reaches the counters, a number pointer the big amounts. The named shortcuts only fix the goods
// type and forward to these overloads, so a rule added there holds for them too. In the shortcuts
// v is the amount, p the after-process flag and r the reason. A caller that passes false for p
// gets neither the save request nor the refresh event and has to arrange both when its batch is
// done.
class user_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_user.user_info_mgr";
  // Seconds handed to the save request by save(), whether the save is direct or not.
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using goods_type = ns_goods::goods_enum::goods_type;
  using number = lib_infinity_number::infinity_number;

  // The single record that holds the whole wallet on disk. Its type and field names are given as
  // strings, apart from the C++ identifiers, so renaming a member in code leaves the stored names
  // alone, while editing a string changes the format.
  struct saved_data {
    // save_to_data fills the two members by position, so their order here has to match the order
    // there.
    goods_list goods;
    goods_infinity_list goods_infinity;
    static constexpr const char* nrbf_name = "ns_user.user_info_mgr+saved_data";
    static constexpr auto nrbf_members() {
      return std::make_tuple(engine::nrbf::field("goods", &saved_data::goods),
                             engine::nrbf::field("goods_infinity", &saved_data::goods_infinity));
    }
  };

  // The first call builds the wallet and its starting amounts, so it can be read even before a
  // save is loaded.
  static user_info_mgr& instance();

  // A new wallet: every held type at 0, then 100 gold.
  void init();

  // --- 64-bit counters ---
  bool add_goods(goods_type in_type, std::int64_t in_value, bool in_need_after_process, const std::string& in_reason);
  // The two flags are neighbours of the same type: the first asks for save and refresh, the second
  // for the shortage popup. Swapped arguments still compile.
  bool sub_goods(goods_type in_type, std::int64_t in_value, bool in_need_after_process, bool in_use_shortage_popup,
                 const std::string& in_reason);
  // Takes no flag: every accepted set requests a save and raises the refresh.
  bool set_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason);
  bool has_goods(goods_type in_type, std::int64_t in_value);
  std::int64_t get_goods(goods_type in_type) const;

  // A literal amount (int) is a counter amount, never a missing big amount.
  bool add_goods(goods_type t, int v, bool p, const std::string& r) { return add_goods(t, std::int64_t{v}, p, r); }
  // Needed for a literal 0, which converts equally well to std::int64_t and to a null pointer and
  // would make the call ambiguous. The explicit std::int64_t then selects the counter version, so
  // the call does not return here.
  bool sub_goods(goods_type t, int v, bool p, bool popup, const std::string& r) {
    return sub_goods(t, std::int64_t{v}, p, popup, r);
  }
  bool set_goods(goods_type t, int v, const std::string& r) { return set_goods(t, std::int64_t{v}, r); }
  bool has_goods(goods_type t, int v) { return has_goods(t, std::int64_t{v}); }

  // --- big amounts ---
  bool add_goods(goods_type in_type, const number* in_value, bool in_need_after_process, const std::string& in_reason);
  // A null amount or a type not held as a big number returns false without the popup, even when
  // the popup is asked for.
  bool sub_goods(goods_type in_type, const number* in_value, bool in_need_after_process, bool in_use_shortage_popup,
                 const std::string& in_reason);
  bool set_goods(goods_type in_type, const number* in_value, const std::string& in_reason);
  bool has_goods(goods_type in_type, const number* in_value);
  // The live amount (callers must not change it); null for a type not held.
  number* get_goods_infinity(goods_type in_type);

  // --- per-goods shortcuts ---
  bool gold_add(const number* v, bool p, const std::string& r) { return add_goods(goods_type::GOLD, v, p, r); }
  // Spending through a shortcut shows the shortage popup when the amount is lacking;
  // equipment_stone_sub is the one that leaves this to its caller.
  bool gold_sub(const number* v, bool p, const std::string& r) { return sub_goods(goods_type::GOLD, v, p, true, r); }
  bool star_stone_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::STAR_STONE, v, p, r);
  }
  bool star_stone_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::STAR_STONE, v, p, true, r);
  }
  bool equipment_stone_add(const number* v, bool p, const std::string& r) {
    return add_goods(goods_type::EQUIPMENT_STONE, v, p, r);
  }
  // The caller's popup flag is passed through, so a spend can be tried here without a popup on
  // failure.
  bool equipment_stone_sub(const number* v, bool p, bool popup, const std::string& r) {
    return sub_goods(goods_type::EQUIPMENT_STONE, v, p, popup, r);
  }
  bool hero_stone_add(const number* v, bool p, const std::string& r) {
    return add_goods(goods_type::HERO_STONE, v, p, r);
  }
  bool hero_stone_sub(const number* v, bool p, const std::string& r) {
    return sub_goods(goods_type::HERO_STONE, v, p, true, r);
  }
  bool skill_stone_add(const number* v, bool p, const std::string& r) {
    return add_goods(goods_type::SKILL_STONE, v, p, r);
  }
  bool skill_stone_sub(const number* v, bool p, const std::string& r) {
    return sub_goods(goods_type::SKILL_STONE, v, p, true, r);
  }
  bool berserker_stone_add(const number* v, bool p, const std::string& r) {
    return add_goods(goods_type::BERSERKER_STONE, v, p, r);
  }
  bool berserker_stone_sub(const number* v, bool p, const std::string& r) {
    return sub_goods(goods_type::BERSERKER_STONE, v, p, true, r);
  }
  bool stat_point_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::STAT_POINT, v, p, r);
  }
  bool stat_point_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::STAT_POINT, v, p, true, r);
  }
  bool key_dungeon_dwarf_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::KEY_DUNGEON_DWARF, v, p, r);
  }
  bool key_dungeon_dwarf_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::KEY_DUNGEON_DWARF, v, p, true, r);
  }
  bool key_dungeon_flame_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::KEY_DUNGEON_FLAME, v, p, r);
  }
  bool key_dungeon_flame_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::KEY_DUNGEON_FLAME, v, p, true, r);
  }
  bool key_dungeon_gate_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::KEY_DUNGEON_GATE, v, p, r);
  }
  bool key_dungeon_gate_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::KEY_DUNGEON_GATE, v, p, true, r);
  }
  bool key_dungeon_vorun_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::KEY_DUNGEON_VORUN, v, p, r);
  }
  bool key_dungeon_vorun_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::KEY_DUNGEON_VORUN, v, p, true, r);
  }
  bool key_pvp_basic_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::KEY_PVP_BASIC, v, p, r);
  }
  bool key_pvp_basic_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::KEY_PVP_BASIC, v, p, true, r);
  }
  bool key_raid_add(std::int64_t v, bool p, const std::string& r) { return add_goods(goods_type::KEY_RAID, v, p, r); }
  bool key_raid_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::KEY_RAID, v, p, true, r);
  }
  bool mileage_add(std::int64_t v, bool p, const std::string& r) { return add_goods(goods_type::MILEAGE, v, p, r); }
  bool mileage_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::MILEAGE, v, p, true, r);
  }
  // Goes through the counter add_goods, so each accepted amount also raises the lifetime total
  // kept by record_info_mgr.
  bool santa_slime2_add(std::int64_t v, bool p, const std::string& r) {
    return add_goods(goods_type::SANTA_SLIME2, v, p, r);
  }
  // Lowers only the held amount. After adding 10 and spending 4 the wallet has 6 more than before,
  // while the lifetime total has grown by 10.
  bool santa_slime2_sub(std::int64_t v, bool p, const std::string& r) {
    return sub_goods(goods_type::SANTA_SLIME2, v, p, true, r);
  }

  // These five hand out the pointer from get_goods_infinity. Writing through it would skip
  // after_process, so the change would be neither saved nor announced.
  number* gold() { return get_goods_infinity(goods_type::GOLD); }
  number* equipment_stone() { return get_goods_infinity(goods_type::EQUIPMENT_STONE); }
  number* hero_stone() { return get_goods_infinity(goods_type::HERO_STONE); }
  number* skill_stone() { return get_goods_infinity(goods_type::SKILL_STONE); }
  number* berserker_stone() { return get_goods_infinity(goods_type::BERSERKER_STONE); }
  // The counters are returned by value, so a result kept by the caller does not follow later
  // changes.
  std::int64_t starstone() const { return get_goods(goods_type::STAR_STONE); }
  std::int64_t stat_point() const { return get_goods(goods_type::STAT_POINT); }
  std::int64_t mileage() const { return get_goods(goods_type::MILEAGE); }
  std::int64_t santa_slime2() const { return get_goods(goods_type::SANTA_SLIME2); }
  std::int64_t key_dungeon_dwarf() const { return get_goods(goods_type::KEY_DUNGEON_DWARF); }
  std::int64_t key_dungeon_flame() const { return get_goods(goods_type::KEY_DUNGEON_FLAME); }
  std::int64_t key_dungeon_gate() const { return get_goods(goods_type::KEY_DUNGEON_GATE); }
  std::int64_t key_dungeon_vorun() const { return get_goods(goods_type::KEY_DUNGEON_VORUN); }
  std::int64_t key_pvp_basic() const { return get_goods(goods_type::KEY_PVP_BASIC); }
  std::int64_t key_raid() const { return get_goods(goods_type::KEY_RAID); }

  // goods_refresh(type): raised after an accepted change with the after-process flag.
  ns_custom::event<void(goods_type)> event_goods_refresh;
  // Passes on the result of the event's raise. The second argument has no effect: the refresh is
  // raised at once either way.
  bool dispatch_goods_refresh(goods_type in_type, bool in_is_direct);

  // Save contract (kind USER).
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // Bytes from the server and from the device are treated alike, as the flag is not used. False
  // means nothing was replaced.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only files a request under the USER kind and its own delay timer; the bytes are produced by
  // save_to_data.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

  // Refers to the live store, which loading assigns in place, so a kept reference shows the loaded
  // amounts as well.
  const goods_list& goods() const { return goods_; }
  const goods_infinity_list& goods_infinity() const { return goods_infinity_; }

 private:
  // Private so that instance() is the way to reach the wallet; a second one would hold separate
  // amounts under the same save kind.
  user_info_mgr() { init(); }
  // Requests the save before raising the event, so the request is already made when listeners run.
  void after_process(goods_type in_type);

  // Each type belongs to one of the two stores, and the is_held check of each store turns away a
  // spend that names the other's type.
  goods_list goods_;
  goods_infinity_list goods_infinity_;
};

}  // namespace ns_user

// The record's codecs are built once, in user_info_mgr.cpp.
extern template struct serializer::record<ns_user::user_info_mgr::saved_data>;
