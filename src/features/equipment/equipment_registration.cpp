/*
 * Hands the registrar what the equipment feature contributes. Tables go first, then the save kind,
 * the popups with their builders, and the objects that answer for drops, rewards and stats. The
 * singletons are shared: the same player and enemy managers serve both the save kind and the
 * reset, and the player's also gives the live count of owned pieces.
 */
#include "src/features/equipment/equipment_registration.h"

#include "src/features/equipment/equipment_drops.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_info_struct_record.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/equipment_reward_taker.h"
#include "src/features/equipment/local_ability_equip_data.h"
#include "src/features/equipment/local_ability_have_data.h"
#include "src/features/equipment/local_ability_make_data.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment/ui/equipment_templates.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"

void equipment_registration::add(tenthwave::registrar& io_registrar) {
  // The formula table stands before the equipment table, whose weapon and accessory rows look up
  // their formula while being made. The two ability tables come after it because they append to
  // armour rows that must already exist; ahead of it, their records would find no row and be
  // dropped.
  io_registrar.table(ns_equipment::local_ability_make_data::instance());
  io_registrar.table(ns_equipment::local_data::instance());
  io_registrar.table(ns_equipment::local_ability_equip_data::instance());
  io_registrar.table(ns_equipment::local_ability_have_data::instance());
  io_registrar.table(ns_equipment::local_armor_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::EQUIPMENT, &ns_equipment::equipment_info_mgr_my::instance(),
                         &ns_equipment::equipment_info_mgr_enemy::instance());
  io_registrar.templates(&equipment_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup(
      {.index = index::EQUIPMENT_MANAGE, .path = "equipment", .file = "equipment_manage", .layer = layer::POPUP_FULL},
      &equipment_templates::build_manage);
  io_registrar.popup({.index = index::EQUIPMENT_ARMOR_TAKE,
                      .path = "equipment",
                      .file = "equipment_armor_take",
                      .layer = layer::POPUP},
                     &equipment_templates::build_armor_take);
  io_registrar.popup({.index = index::EQUIPMENT_ARMOR_OVERVIEW,
                      .path = "equipment",
                      .file = "equipment_armor_overview",
                      .layer = layer::POPUP},
                     &equipment_templates::build_armor_overview);
  io_registrar.popup({.index = index::EQUIPMENT_ARMOR_OVERVIEW_HAVE,
                      .path = "equipment",
                      .file = "equipment_armor_overview_have",
                      .layer = layer::POPUP},
                     &equipment_templates::build_armor_overview_have);
  // Of these popups this one alone sets goods; the others leave it at its default.
  io_registrar.popup({.index = index::EQUIPMENT_PROPERTY_CHANGE,
                      .path = "equipment",
                      .file = "equipment_property_change",
                      .layer = layer::POPUP,
                      .goods = true},
                     &equipment_templates::build_property_change);
  io_registrar.equipment_drop_source(ns_equipment::equipment_drops::instance());
  io_registrar.reward_taker(ns_equipment::equipment_reward_taker::instance());
  using brief = ns_record::record_brief_data;
  // The pieces owned, of every type.
  static ns_save_data::figure_part<ns_equipment::equipment_info_mgr_saved_data, std::int32_t> brief_part(
      ns_save_data::save_data_enum::type::EQUIPMENT, &brief::set_equipment_count, &brief::equipment_count,
      [](const ns_equipment::equipment_info_mgr_saved_data& r) {
        // Adds up the entries of each type in the save: 3 weapons, 2 accessories and 1 armour give
        // 6. A type whose part is null adds nothing.
        std::int64_t owned = 0;
        for (const auto key : r.items.index_list()) {
          if (const auto part = r.get_item(key)) owned += part->items.count();
        }
        // The sum is kept in 64 bits and narrowed only here, since the record figure is 32 bits
        // wide.
        return ns_save_data::record_shapes::clamp32(owned);
      },
      [] { return ns_equipment::equipment_info_mgr_my::instance().count(); });
  // brief_part is static so that it outlives this call.
  io_registrar.record_part(brief_part);
  io_registrar.stat_source(ns_equipment::equipment_mgr::instance());
  // The callback captures nothing and reaches both sides through their singletons, so player and
  // enemy are initialised together.
  io_registrar.reset([] {
    ns_equipment::equipment_info_mgr_my::instance().init();
    ns_equipment::equipment_info_mgr_enemy::instance().init();
  });
}
