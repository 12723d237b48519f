// ns_stat::stat_item_minmax: a stat row of symbol, name and value whose texts can switch an
// outline on and off and change colour (a stat at its limit stands out). Holds the references
// its template sets.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/app/stat_symbol.h"
#include "src/core/disposable_game_obj_interface.h"

namespace ns_stat {

class stat_item_minmax : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "stat.stat_item_minmax";

  void set_references(stat_symbol* in_symbol, engine::ui::text* in_txt_name, engine::ui::text* in_txt_value) {
    symbol_ = in_symbol;
    txt_name_ = in_txt_name;
    txt_value_ = in_txt_value;
  }
  stat_symbol* symbol() const { return symbol_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }

  void init();
  bool reset() { return true; }
  engine::game_object* get_game_obj() override { return alive() ? &game_obj() : nullptr; }

  // Adding enables the text's outline effect, adding one when it has none; removing disables
  // it (it stays on the object) and is false when there is none. False for a missing text.
  bool set_outline(engine::ui::text* in_txt, bool in_is_add);
  bool set_name_outline(bool in_is_add) { return set_outline(txt_name_.get(), in_is_add); }
  bool set_value_outline(bool in_is_add) { return set_outline(txt_value_.get(), in_is_add); }
  // Nothing happens without the text.
  void set_name_color(engine::color in_color);
  void set_value_color(engine::color in_color);

 protected:
  void awake() override { init(); }

 private:
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
};

}  // namespace ns_stat
