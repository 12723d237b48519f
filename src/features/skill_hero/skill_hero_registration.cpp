#include "src/features/skill_hero/skill_hero_registration.h"

#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/features/skill_hero/ui/skill_hero_levelup.h"
#include "src/services/registrar.h"

void skill_hero_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_skill_hero::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::SKILL_HERO,
                         &ns_skill_hero::skill_hero_info_mgr_my::instance(),
                         &ns_skill_hero::skill_hero_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::SKILL_HERO_LEVELUP,
                      .path = "skill_hero",
                      .file = "skill_hero_levelup",
                      .layer = layer::POPUP,
                      .goods = true},
                     &ns_skill_hero::levelup::skill_hero_levelup::build);
  io_registrar.reset([] {
    ns_skill_hero::skill_hero_info_mgr_my::instance().init();
    ns_skill_hero::skill_hero_info_mgr_enemy::instance().init();
    ns_skill_hero::skill_hero_mgr::instance().init();
  });
}
