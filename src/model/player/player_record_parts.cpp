/*
 * Fills a brief from one of two sources and judges whether the live data has fallen behind a
 * server's brief. The read methods decode a saved record handed to them as bytes and leave the
 * live managers alone; the read_live methods take the same fields from those managers. A field
 * added to one side has to be added to the other, or briefs from the two sources stop being
 * comparable.
 */
#include "src/model/player/player_record_parts.h"

#include <memory>

#include "src/framework/core/util_infinity_number.h"
#include "src/model/player/goods_info_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/record_part_shapes.h"

namespace ns_user {

bool user_record_part::read(bytes in_bytes, brief& out) const {
  return ns_save_data::record_shapes::read_record<user_info_mgr::saved_data>(
      in_bytes, [&](const user_info_mgr::saved_data& r) {
        using goods_type = ns_goods::goods_enum::goods_type;
        // A record without a gold entry leaves the gold of out as it was, whereas a missing star
        // stone entry is written as 0.
        if (const goods_infinity_item* gold = r.goods_infinity.items_.find(goods_type::GOLD)) {
          out.set_gold(std::make_shared<lib_infinity_number::infinity_number>(gold->value_));
        }
        const goods_item* star = r.goods.items_.find(goods_type::STAR_STONE);
        out.set_starstone(star ? star->value() : 0);
      });
}

void user_record_part::read_live(brief& out) const {
  user_info_mgr& wallet = user_info_mgr::instance();
  const lib_infinity_number::infinity_number* gold = wallet.gold();
  // A new number is made for the brief, so it does not share the wallet's own object; a wallet
  // without gold writes null.
  out.set_gold(gold ? std::make_shared<lib_infinity_number::infinity_number>(gold) : nullptr);
  out.set_starstone(wallet.starstone());
}

bool user_record_part::is_behind(const brief& in_server) const {
  user_info_mgr& wallet = user_info_mgr::instance();
  lib_infinity_number::infinity_number limit(std::int64_t{100});
  lib_infinity_number::infinity_number* gold = wallet.gold();
  // Anything but BIG counts as poor, so exactly 100 gold with 0 star stones still passes, while a
  // single star stone ends the test whatever the gold. Missing gold counts as poor too.
  const bool local_poor = (!gold || lib_infinity_number::util_infinity_number::instance().compare(gold, &limit) !=
                                        lib_infinity_number::infinity_number_enum::BIG) &&
                          wallet.starstone() <= 0;
  if (!local_poor) return false;
  const auto& server_gold = in_server.gold();
  // The server's gold only has to be present and not empty; its amount is not compared with the
  // local one.
  return (server_gold && !server_gold->is_empty()) || in_server.starstone() > 0;
}

}  // namespace ns_user

namespace ns_record {

bool record_record_part::read(bytes in_bytes, brief& out) const {
  return ns_save_data::record_shapes::read_record<record_info_mgr::saved_data>(
      in_bytes, [&](const record_info_mgr::saved_data& r) {
        out.set_pick_normal_soldier_count(r.pick_normal_soldier_count);
        out.set_pick_normal_equipment_weapon_count(r.pick_normal_equipment_weapon_count);
        out.set_pick_normal_equipment_acc_count(r.pick_normal_equipment_acc_count);
        // The brief calls this count monster_hunt_count, the record hunt_monster_count.
        out.set_monster_hunt_count(r.hunt_monster_count);
      });
}

void record_record_part::read_live(brief& out) const {
  const record_info_mgr& counts = record_info_mgr::instance();
  out.set_pick_normal_soldier_count(counts.pick_normal_soldier_count());
  out.set_pick_normal_equipment_weapon_count(counts.pick_normal_equipment_weapon_count());
  out.set_pick_normal_equipment_acc_count(counts.pick_normal_equipment_acc_count());
  out.set_monster_hunt_count(counts.hunt_monster_count());
}

}  // namespace ns_record

namespace ns_pick_key {

bool pick_key_record_part::read(bytes in_bytes, brief& out) const {
  using record = pick_key_info_mgr::saved_data;
  return ns_save_data::record_shapes::read_record<record>(in_bytes, [&](const record& r) {
    std::int64_t sum = 0;
    for (const pick_key_enum::index k : r.items.index_list()) {
      if (const ns_goods::goods_info<pick_key_enum::index>* item = r.items.find(k)) {
        // Kinds without an entry are skipped, and add_held keeps the sum at the 64-bit limit
        // instead of letting it wrap. Entries of 2, 0 and 3 give 5.
        sum = ns_save_data::record_shapes::add_held(sum, item->value());
      }
    }
    out.set_pick_key_count(sum);
  });
}

void pick_key_record_part::read_live(brief& out) const {
  out.set_pick_key_count(pick_key_info_mgr::instance().get_total_value());
}

bool pick_key_record_part::is_behind(const brief& in_server) const {
  // Equal sums are not behind: 4 keys against the server's 5 is true, 5 against 5 is false.
  return pick_key_info_mgr::instance().get_total_value() < in_server.pick_key_count();
}

}  // namespace ns_pick_key
