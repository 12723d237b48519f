/*
 * Hands the registrar the tables, template functions, battle listener and reset callback of the
 * battle objects. The reset work sits in a lambda, so add itself resets nothing.
 */
#include "src/model/battle/objects/objects_registration.h"

#include "src/model/battle/objects/battle_listener.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/buff/buff_pool.h"
#include "src/model/battle/objects/buff/local_data.h"
#include "src/model/battle/objects/bullet/local_bullet_unit_data.h"
#include "src/model/battle/objects/bullet/local_data.h"
#include "src/model/battle/objects/bullet/ui/bullet_templates.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_pool.h"
#include "src/model/battle/objects/equipment_sub/local_data.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_templates.h"
#include "src/model/battle/objects/ui/battle_visual_templates.h"
#include "src/services/registrar.h"

void objects_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_buff::local_data::instance());
  io_registrar.table(ns_skill::local_active_data::instance());
  io_registrar.table(ns_skill::local_passive_data::instance());
  io_registrar.table(ns_skill::local_data::instance());
  io_registrar.table(ns_bullet::local_data::instance());
  io_registrar.table(ns_bullet::local_bullet_unit_data::instance());
  io_registrar.table(ns_equipment_sub::local_data::instance());

  // Passes the function's address; the call is left to the registrar, as for the two below.
  io_registrar.templates(&ns_skill_obj::skill_obj_templates::register_all);
  io_registrar.templates(&ns_bullet::bullet_templates::register_all);
  io_registrar.templates(&battle_visual_templates::register_all);
  io_registrar.listener(battle_listener::instance());

  // The lambda captures nothing and looks each manager up again when it runs, so it can outlive
  // this call and run more than once.
  io_registrar.reset([] {
    battle_mgr::instance().reset_for_test();
    ns_effect::effect_mgr::instance().reset_for_test();
    // Drops the listeners of the particle events, so particle requests are refused after a reset
    // until something subscribes again.
    ns_particle::particle_mgr::instance().reset_for_test();
    ns_global_buff::global_buff_ability_mgr::instance().reset();
    ns_global_buff::global_buff_mgr::instance().init();
    ns_skill_obj::skill_obj_mgr::instance().reset();
    ns_buff::buff_pool::instance().dispose();
    ns_equipment_sub::equipment_sub_pool::instance().dispose();
    // Each side has its own berserker mode, so both need the reset. The timer is stopped before
    // init, so that a countdown from the earlier state does not run on into the fresh one.
    for (auto team : {ns_team::team_enum::team_type::MY_TEAM, ns_team::team_enum::team_type::ENEMY_TEAM}) {
      auto& mode = ns_berserker::berserker_cooltime_mgr::get_instance(team);
      mode.stop_timer();
      mode.init();
    }
  });
}
