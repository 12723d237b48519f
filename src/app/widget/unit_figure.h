// ns_pic::unit_figure: a unit's menu figure as the pictures use it: play its attack or skill
// once, colour it, and the object to destroy when it is replaced. The battle-unit library's
// unit_ui implements it.
#pragma once

#include "engine/core/color.h"

namespace engine {
class game_object;
}

namespace ns_pic {

class unit_figure {
 public:
  virtual ~unit_figure() = default;
  virtual bool ani_attack() = 0;
  virtual bool ani_skill() = 0;
  virtual void set_color(engine::color in_color) = 0;
  virtual engine::game_object* figure_obj() = 0;

 protected:
  unit_figure() = default;
};

}  // namespace ns_pic
