// ns_stat::stat_item_diff: a stat row of symbol, name, value and the change a choice would make
// (equipment comparison, level-up preview). Holds the references its template sets.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/widget/stat_symbol.h"
#include "src/framework/core/disposable_game_obj_interface.h"

namespace ns_stat {

class stat_item_diff : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "stat.stat_item_diff";

  void set_references(stat_symbol* in_symbol, engine::ui::text* in_txt_name, engine::ui::text* in_txt_value,
                      engine::ui::text* in_txt_diff) {
    symbol_ = in_symbol;
    txt_name_ = in_txt_name;
    txt_value_ = in_txt_value;
    txt_diff_ = in_txt_diff;
  }
  stat_symbol* symbol() const { return symbol_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }
  engine::ui::text* txt_diff() const { return txt_diff_.get(); }

  void init();
  bool reset() { return true; }
  engine::game_object* get_game_obj() override { return alive() ? &game_obj() : nullptr; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
  engine::ref<engine::ui::text> txt_diff_;
};

}  // namespace ns_stat
