/*
 * Turns particle requests into events and holds no particle objects. Requests at a position pass
 * through a timer and onShow, requests on a unit go straight on, and both meet in dispatch_make,
 * which raises event_make. Buff circles are first mapped to a kind by get_type, which showing and
 * hiding share so that they agree on the circle.
 */
#include "src/model/battle/objects/particle/particle_mgr.h"

#include <array>

#include "src/services/app/sound/sound_enum.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/buff/buff_list.h"
#include "src/model/battle/objects/buff/buff_mgr.h"
#include "src/model/battle/unit/ui_scene.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"

namespace ns_particle {

namespace {

// Indexed by particle_enum::type, so the order must follow the enum: EXPLOSION_HIT_NORMAL = 12
// finds "explosion/sword_hit". The array still compiles with an entry too few, but its last
// element is then a null pointer, which get_filename must not turn into a string.
constexpr std::array<const char*, static_cast<std::size_t>(particle_enum::type::END)> FILENAMES = {
    "hit/normal1",
    "hit/normal1_red",
    "hit/slam1",
    "dust1",
    "dust1_mid",
    "buff_circle",
    "buff_circle_enemy",
    "debuff_circle",
    "appear_circle",
    "blast_cloud",
    "gold_blast",
    "gold_blast2",
    "explosion/sword_hit",
    "explosion/expl_02_03",
    "explosion/ef_6_normal",
    "explosion/ef_6_green",
    "explosion/ef_8_1_blue",
    "explosion/ef_11_normal",
    "explosion/ef_19_normal",
    "explosion/ef_19_purple",
    "explosion/ef_19_blue",
    "explosion/explosion_5",
    "explosion/ground_explosion",
    "explosion/Mine_normal",
    "explosion/Muzzle_shotgun_normal",
    "explosion/splash",
    "explosion/SoulExplosionOrange",
    "explosion/SoulExplosionPurple",
    "dead/SuperEvilDeath",
    "explosion/TallExplosionFire",
    "explosion/SoftBodySlam",
    "explosion/MagicNovaGreen",
};

}  // namespace

particle_mgr& particle_mgr::instance() {
  static particle_mgr mgr;
  return mgr;
}

// Even a delay of 0 goes through the timer. The listener is checked here and again when onShow
// raises the event, so true means that the timer was started, not that a particle appeared.
bool particle_mgr::show_particle(type in_type, float in_x, float in_y, float in_delay_sec, float in_scale) {
  if (!battle_mgr::instance().is_effect_enable() || in_type == type::NONE || event_make.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  return t->start_using_sec(
      ns_timer::timer_enum::type::PARTICLE_MAKE, in_delay_sec, false,
      [](const obj_list& in_list) { particle_mgr::instance().onShow(in_list); },
      util_mgr::instance().make_obj_list(in_type, in_x, in_y, in_scale), false);
}

void particle_mgr::onShow(const obj_list& in_obj_list) {
  // The order must match the list packed in show_particle: kind, x, y, scale.
  if (!in_obj_list || in_obj_list->size() < 4) return;
  const util_mgr& util = util_mgr::instance();
  const auto kind = util.unpack<type>(in_obj_list, 0, type::NONE);
  const float x = util.unpack<float>(in_obj_list, 1, 0.0f);
  const float y = util.unpack<float>(in_obj_list, 2, 0.0f);
  const float scale = util.unpack<float>(in_obj_list, 3, 0.0f);
  dispatch_make(kind, x, y, scale, nullptr, false);
}

bool particle_mgr::show_particle(type in_type, ns_unit::unit* in_unit, bool in_use_parent) {
  if (in_type == type::NONE || !in_unit) return false;
  // The zero position and scale are placeholders: given a unit, particle_factory::set_info takes
  // both from the unit.
  return dispatch_make(in_type, 0.0f, 0.0f, 0.0f, in_unit, in_use_parent);
}

bool particle_mgr::dispatch_make(type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                                 bool in_use_parent) {
  // Raised before the sound is played, so that a refused appear circle stays silent.
  if (!event_make.raise(in_type, in_x, in_y, in_scale, in_unit, in_use_parent)) return false;
  if (in_type == type::APPEAR_CIRCLE) {
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) {
      sound->play_effect(ns_sound::sound_enum::effect_type::APPEAR, 2.0f, false);
    }
  }
  return true;
}

bool particle_mgr::show_particle_buff(ns_unit::unit* in_unit, ns_buff::buff_enum::index in_buff_index,
                                      bool in_use_parent) {
  if (!in_unit) return false;
  const type circle = get_type(in_buff_index, in_unit->team(), false);
  if (circle == type::NONE) return false;
  return dispatch_make(circle, 0.0f, 0.0f, 0.0f, in_unit, in_use_parent);
}

bool particle_mgr::hide_particle_buff(ns_unit::unit* in_unit, ns_buff::buff_enum::index in_buff_index) {
  if (!in_unit) return false;
  const type circle = get_type(in_buff_index, in_unit->team(), false);
  if (circle == type::NONE) return false;
  // All debuffs share one circle (and all buffs of a side theirs): it stays while another buff
  // with the same circle still shows on the unit.
  if (const ns_unit::ui_scene* ui = in_unit->ui(); ui && ui->buff_list()) {
    for (ns_buff::buff_enum::index shown : ui->buff_list()->shown_indices()) {
      // Skipping in_buff_index gives the same answer whether or not the list has already dropped
      // that buff. With two debuffs shown, hiding one finds the other mapped to DEBUFF_CIRCLE too,
      // so the call returns false and the circle stays.
      if (shown != in_buff_index && get_type(shown, in_unit->team(), false) == circle) return false;
    }
  }
  return dispatch_hide(circle, in_unit);
}

particle_mgr::type particle_mgr::get_type(ns_buff::buff_enum::index in_buff_index,
                                          ns_team::team_enum::team_type in_team, bool in_is_boss) const {
  (void)in_is_boss;
  // A buff without a row gives NONE, which both callers take as "no circle" and refuse.
  const auto row = ns_buff::buff_mgr::instance().get_data(in_buff_index);
  if (!row) return type::NONE;
  switch (row->buff_type()) {
    case ns_buff::buff_enum::type::DEBUFF: return type::DEBUFF_CIRCLE;
    case ns_buff::buff_enum::type::BUFF:
      return in_team == ns_team::team_enum::team_type::MY_TEAM ? type::BUFF_CIRCLE : type::BUFF_CIRCLE_ENEMY;
    default: return type::NONE;
  }
}

bool particle_mgr::dispatch_hide(type in_type, ns_unit::unit* in_unit) {
  if (in_type == type::NONE || !in_unit) return false;
  return event_hide.raise(in_type, in_unit);
}

bool particle_mgr::dispatch_reset(int in_unit_id) { return event_reset.raise(in_unit_id); }

std::string particle_mgr::get_filename(type in_type) {
  const int i = static_cast<int>(in_type);
  // NONE (-1) and END (32, the table's size) both fall outside and give "", which
  // particle_factory::make treats as a refusal.
  if (i < 0 || i >= static_cast<int>(FILENAMES.size())) return "";
  return FILENAMES[static_cast<std::size_t>(i)];
}

}  // namespace ns_particle
