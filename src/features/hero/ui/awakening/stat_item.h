// ns_hero::manage::awakening::stat_item: one row of the awakening tab's stat list: a stat's name
// with its value now and after the next awakening. Made by the stat list from its template.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/game/stat_enum.h"

namespace ns_unit {
class unit_stat;
}  // namespace ns_unit

namespace ns_hero::manage::awakening {

class stat_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_hero.manage.awakening.stat_item";
  using stat_index_t = ns_unit::stat_enum::index;

  // Also writes the stat's name.
  void set_stat_index(stat_index_t in_index);
  stat_index_t stat_index() const { return stat_index_; }
  // False for a row without a stat.
  bool set_info(const ns_unit::unit_stat& in_current, const ns_unit::unit_stat& in_next);
  // A big-number stat as its number ("" without one), any other as its display text.
  static std::string str_value(stat_index_t in_index, const ns_unit::unit_stat& in_stat);

  void set_widgets(engine::ui::text* in_txt_stat, engine::ui::text* in_txt_current, engine::ui::text* in_txt_next) {
    txt_stat_ = in_txt_stat;
    txt_current_ = in_txt_current;
    txt_next_ = in_txt_next;
  }
  engine::ui::text* txt_stat() const { return txt_stat_.get(); }
  engine::ui::text* txt_current() const { return txt_current_.get(); }
  engine::ui::text* txt_next() const { return txt_next_.get(); }

 private:
  engine::ref<engine::ui::text> txt_stat_;
  engine::ref<engine::ui::text> txt_current_;
  engine::ref<engine::ui::text> txt_next_;
  stat_index_t stat_index_ = stat_index_t::NONE;
};

}  // namespace ns_hero::manage::awakening
