// ns_stat::stat_item_minmax: a stat row of symbol, name and value whose texts can switch an
// outline on and off and change colour (a stat at its limit stands out). Holds the references
// its template sets.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/text.h"
#include "src/framework/widget/stat_item_base.h"
#include "src/framework/core/disposable_game_obj_interface.h"

namespace ns_stat {

class stat_item_minmax : public stat_item_base, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "stat.stat_item_minmax";

  void init() { check_references(TAG); }
  engine::game_object* get_game_obj() override { return alive() ? &game_obj() : nullptr; }

  // Adding enables the text's outline effect, adding one when it has none; removing disables
  // it (it stays on the object) and is false when there is none. False for a missing text.
  bool set_outline(engine::ui::text* in_txt, bool in_is_add);
  bool set_name_outline(bool in_is_add) { return set_outline(txt_name(), in_is_add); }
  bool set_value_outline(bool in_is_add) { return set_outline(txt_value(), in_is_add); }
  // Nothing happens without the text.
  void set_name_color(engine::color in_color);
  void set_value_color(engine::color in_color);

 protected:
  void awake() override { init(); }
};

}  // namespace ns_stat
