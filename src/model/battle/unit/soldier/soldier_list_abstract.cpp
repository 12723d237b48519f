/*
 * Turns requests for soldiers into make records. Both make functions end in make_data, which vets
 * the request, draws an id from the list and packs everything into one shared record stamped with
 * the list's own side. init has to succeed first, because make_data hands out nothing while the
 * list has no factory.
 */
#include "src/model/battle/unit/soldier/soldier_list_abstract.h"

#include "src/model/battle/unit/soldier/soldier_factory.h"

namespace ns_unit::soldier {

bool soldier_list_abstract::init() {
  if (!unit_list_abstract::init()) return false;
  // Reached only when the base init succeeded; after a failed one this class installs no factory.
  set_factory(std::make_unique<soldier_factory>());
  return true;
}

std::shared_ptr<soldier_make_data> soldier_list_abstract::make_normal_data(soldier_enum::index in_index,
                                                                           std::int64_t in_lv,
                                                                           std::int64_t in_awakening_lv,
                                                                           unit_enum::make_type in_make_type,
                                                                           int in_maker_id) {
  return make_data(in_index, in_lv, in_awakening_lv, -1.0f, in_make_type, in_maker_id, std::any(), 0.0f);
}

std::shared_ptr<soldier_make_data> soldier_list_abstract::make_data(soldier_enum::index in_index, std::int64_t in_lv,
                                                                    std::int64_t in_awakening_lv,
                                                                    float in_live_duration,
                                                                    unit_enum::make_type in_make_type, int in_maker_id,
                                                                    std::any in_additional_info,
                                                                    float in_attack_hurt_damage_reduce_summon) {
  // Both checks stand before add_item_id, so a refused request draws no id.
  if (static_cast<int>(in_index) < 0 || !factory()) return nullptr;
  const int id = add_item_id();
  // A negative id means none was available; the caller gets null and must test for it.
  if (id < 0) return nullptr;
  return std::make_shared<soldier_make_data>(id, static_cast<int>(in_index), in_lv, in_awakening_lv, team(),
                                             in_make_type, in_maker_id, in_live_duration,
                                             std::move(in_additional_info), in_attack_hurt_damage_reduce_summon);
}

}  // namespace ns_unit::soldier
