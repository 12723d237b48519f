// ns_stat::stat_item: a stat row of symbol, name and value. Holds the references its template
// sets; the screen writes the texts itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/app/stat_symbol.h"

namespace ns_stat {

class stat_item : public engine::component {
 public:
  static constexpr const char* TAG = "stat.stat_item";

  void set_references(stat_symbol* in_symbol, engine::ui::text* in_txt_name, engine::ui::text* in_txt_value) {
    symbol_ = in_symbol;
    txt_name_ = in_txt_name;
    txt_value_ = in_txt_value;
  }
  stat_symbol* symbol() const { return symbol_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }

  void init();
  // Nothing to clear: the row shows what the screen wrote last.
  bool reset() { return true; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
};

}  // namespace ns_stat
