// ns_stat::stat_item_base: the symbol, name and value references every stat row holds, set by its
// template. Each row reports missing references under its own tag.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/widget/stat_symbol.h"

namespace ns_stat {

class stat_item_base : public engine::component {
 public:
  void set_references(stat_symbol* in_symbol, engine::ui::text* in_txt_name, engine::ui::text* in_txt_value) {
    symbol_ = in_symbol;
    txt_name_ = in_txt_name;
    txt_value_ = in_txt_value;
  }
  stat_symbol* symbol() const { return symbol_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }

  // Nothing to clear: the row shows what the screen wrote last.
  bool reset() { return true; }

 protected:
  void check_references(const char* in_tag) const;

 private:
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
};

}  // namespace ns_stat
