// ns_berserker::levelup::berserker_levelup: the popup BERSERKER_LEVELUP that raises one owned
// berserker form level by level: the hero in that form, its name and level, what the next level
// changes (the attack ratio, or the form's ability on an ability level) and a hold-to-repeat
// button priced in berserker stones. Opened by berserker_mgr's show_levelup with [form]; closes
// itself once the form reaches its cap.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/services/app/popup/ui/levelup_popup_base.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/features/berserker/berserker_info.h"
#include "src/model/player/goods_enum.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_unit {
class unit_ui;
}  // namespace ns_unit

namespace ns_berserker::levelup {

class berserker_levelup : public levelup_popup_base {
 public:
  static constexpr const char* TAG = "ns_berserker.levelup.berserker_levelup";
  static constexpr float FIGURE_SCALE = 0.7f;

  // The popup's template, registered at its registry row's path.
  static void build(engine::game_object& root);

  // [form]: false for an empty list, NONE, a form not owned or one at its cap (no form is kept).
  bool set_info(const obj_list& in_obj_list) override;
  // False without a form or at the cap; else everything drawn again.
  bool refresh();
  void dispose() override;

  // Each press and hold repeat of the button: one level; the first refusal stops the repeat.
  void onLevelupTouch() override;
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) override;
  void onBerserkerRefresh(berserker_enum::index in_index);

  const std::shared_ptr<berserker_info>& bound_info() const { return berserker_info_; }
  ns_unit::unit_ui* unit() const { return unit_.get(); }
  berserker_enum::index unit_berserker_index() const { return unit_berserker_index_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void draw();
  void set_unit();
  void set_name();
  void set_desc();
  void set_cost();
  void dispose_unit();

  engine::ref<engine::game_object> transform_unit_;
  std::shared_ptr<berserker_info> berserker_info_;
  engine::ref<ns_unit::unit_ui> unit_;
  berserker_enum::index unit_berserker_index_ = berserker_enum::index::NONE;
};

}  // namespace ns_berserker::levelup
