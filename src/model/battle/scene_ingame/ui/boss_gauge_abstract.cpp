/*
 * Draws one unit into the shared picture and hit-point widgets; each setter copes with a missing
 * widget by returning false, and visibility is switched on the whole game object.
 */
#include "src/model/battle/scene_ingame/ui/boss_gauge_abstract.h"

#include "engine/core/game_object.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

void boss_gauge_abstract::show() { game_obj().set_active(true); }
void boss_gauge_abstract::hide() { game_obj().set_active(false); }

bool boss_gauge_abstract::set_pic(int in_monster_index) {
  if (!img_pic_) return false;
  auto pic = ns_unit::monster::monster_mgr::instance().get_pic(
      static_cast<ns_unit::monster::monster_enum::index>(in_monster_index));
  // Hiding the image keeps the previous monster's picture from staying up for one that has none.
  if (!pic) return util_mgr::instance().set_visible_obj(img_pic_.get(), false);
  img_pic_->set_sprite(pic);
  return util_mgr::instance().set_visible_obj(img_pic_.get(), true);
}

bool boss_gauge_abstract::set_hp_gauge(const ns_unit::unit& in_unit) {
  // Leaves before touching the gauge, so the fill and text drawn earlier stay.
  if (!hp_gauge_ || !in_unit.hp() || !in_unit.max_hp()) return false;
  const auto& big = lib_infinity_number::util_infinity_number::instance();
  hp_gauge_->set_info(big.calc_ratio(in_unit.hp(), in_unit.max_hp()));
  hp_gauge_->set_text(big.str_num(in_unit.hp()) + "/" + big.str_num(in_unit.max_hp()));
  return true;
}

}  // namespace ns_scene_ingame
