// ns_soldier::manage::overview::overview: the soldier panel of the soldier manage popup: the info
// block of the selected soldier (owned or not) over three tab pages, INFO, LEVELUP and AWAKENING,
// and the grow-all action. Hidden when the popup opens; the controller shows it on a selection.
// Follows the soldier and party refresh events: redraws at once while shown, else goes stale and
// redraws at its next show. Applies no rule of its own: the pages forward to soldier_mgr.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/widget/part_base.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/features/soldier/ui/manage/overview/info.h"

namespace ns_soldier::manage::overview {

class overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.overview";
  using soldier_index_t = ns_unit::soldier::soldier_enum::index;

  enum class type : int { NONE = -1, INFO = 0, LEVELUP = 1, AWAKENING = 2, END = 3 };

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // Visible, with the back-key entry that closes it; redrawn when it went stale. True.
  bool show();
  bool hide();
  // The first choice and a soldier not owned show INFO; an owned one keeps the open tab. False
  // (nothing shown) for NONE.
  bool set_info(ns_scene::scene_enum::index in_scene_index, soldier_index_t in_soldier);
  // The current page and the info block; false without a table row.
  bool refresh();
  // Shows the tab's page and refreshes it; false without the page.
  bool set_part(type in_type);
  void onClickTab(type in_type);
  void onCloseClick();
  // The confirmation; confirming grows every owned soldier (onGrowAll).
  void onGrowAllClick();
  void onGrowAll();
  void onSoldierRefresh(soldier_index_t in_index);
  void onPartyRefresh(ns_scene::scene_enum::index in_scene, int in_set, int in_slot);

  void set_overview_info(info* in_info) { overview_info_ = in_info; }
  info* get_info() const { return overview_info_.get(); }
  part_base<type>* part() const { return part_base_.get(); }
  engine::ui::image* img_pic() const { return overview_info_ ? overview_info_->img_pic() : nullptr; }
  engine::ui::text* txt_name() const { return overview_info_ ? overview_info_->txt_name() : nullptr; }
  engine::ui::text* txt_info() const { return overview_info_ ? overview_info_->txt_info() : nullptr; }
  soldier_index_t soldier_index() const { return soldier_index_; }
  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  bool need_refresh() const { return need_refresh_; }

 protected:
  void awake() override;

 private:
  void init_part();
  // Shown: redrawn now; hidden: stale until the next show.
  void redraw_or_stale();

  engine::ref<info> overview_info_;
  std::unique_ptr<part_base<type>> part_base_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  soldier_index_t soldier_index_ = soldier_index_t::NONE;
  bool is_first_ = true;
  bool need_refresh_ = false;
};

}  // namespace ns_soldier::manage::overview
