// ns_unit::hp_gauge: the small bar over a unit's head that shows its remaining hit points: a
// filled image whose fill is HP over max HP, in the player side's look or the enemies'. A
// component of the unit's object template (its references set there); the unit's in-scene UI
// keeps it, and the unit shows or hides its scene object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "src/model/battle/unit/unit_enum.h"

namespace lib_infinity_number {
class infinity_number;
}  // namespace lib_infinity_number

namespace ns_unit {

class hp_gauge : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.hp_gauge";

  // Template references.
  void set_img_gauge(engine::ui::image* in_image) { img_gauge_ = in_image; }
  void set_sprite_my_team(engine::sprites::sprite_ptr in_sprite) { sprite_my_team_ = std::move(in_sprite); }
  void set_sprite_enemy_team(engine::sprites::sprite_ptr in_sprite) { sprite_enemy_team_ = std::move(in_sprite); }
  engine::ui::image* img_gauge() const { return img_gauge_.get(); }

  // Whether the three template references are set; reports nothing.
  bool init() const { return img_gauge_ && sprite_my_team_ && sprite_enemy_team_; }

  // The enemies' look for ENEMY_TEAM, the player side's for every other type; false without the
  // image or that sprite.
  bool set_type(unit_enum::hp_gauge_type in_type);
  const engine::sprites::sprite_ptr& get_sprite(unit_enum::hp_gauge_type in_type) const {
    return in_type == unit_enum::hp_gauge_type::ENEMY_TEAM ? sprite_enemy_team_ : sprite_my_team_;
  }
  // Fill = hp / max_hp, clamped to 0 .. 1; false without either number or the image.
  bool set_ratio(const lib_infinity_number::infinity_number* in_hp,
                 const lib_infinity_number::infinity_number* in_max_hp);

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::ui::image> img_gauge_;
  engine::sprites::sprite_ptr sprite_my_team_;
  engine::sprites::sprite_ptr sprite_enemy_team_;
};

}  // namespace ns_unit
