// ns_pick::result::item: a cell of the result grid. Binding an entry shows its picture (soldier,
// equipment or trophy), the frame of a rare one, and runs its reveal once: an ordinary result
// flips in at once; a rare one flickers first for its wait less ANI_TIME of real time (not
// slowed or stopped by the game's time scale), then flips in with its effect. A rebound entry
// whose reveal ran shows its end state at once.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "src/features/pick/ui/result/item_data.h"
#include "src/features/pick/ui/result/pick_effect.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/tween/tween_scale.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/services/app/ui/pic/pic_soldier.h"
#include "src/services/app/ui/pic/pic_trophy.h"

namespace ns_pick::result {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_pick.result.item";
  static constexpr float ANI_TIME = 0.1f;

  bool init() override;
  // False without data.
  bool refresh() override;

  struct widgets {
    ns_pic::pic_soldier* pic_soldier = nullptr;
    ns_pic::pic_equipment* pic_equipment = nullptr;
    ns_pic::pic_trophy* pic_trophy = nullptr;
    engine::game_object* transform_contents = nullptr;
    ns_tween::tween_scale* tween_scale = nullptr;
    ns_tween::tween_scale* tween_scale_pingpong = nullptr;
    pick_effect* pick_effect_normal = nullptr;
    pick_effect* pick_effect_red = nullptr;
    engine::ui::image* img_frame = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  ns_pic::pic_soldier* pic_soldier() const { return pic_soldier_.get(); }
  ns_pic::pic_equipment* pic_equipment() const { return pic_equipment_.get(); }
  ns_pic::pic_trophy* pic_trophy() const { return pic_trophy_.get(); }
  engine::game_object* transform_contents() const { return transform_contents_.get(); }
  ns_tween::tween_scale* tween_scale_pingpong() const { return tween_scale_pingpong_.get(); }
  pick_effect* effect() const { return pick_effect_.get(); }
  pick_effect* effect_red() const { return pick_effect_red_.get(); }
  engine::ui::image* img_frame() const { return img_frame_.get(); }
  // The reveal routine of the bound entry runs.
  bool is_ani_running() const { return ani_.running(); }

 private:
  bool set_pic(const ns_reward::reward_data& in_reward);
  // Both tweens stopped and the contents at full scale.
  void reset_tween();
  // The effect of the rarity, the others hidden.
  void show_effect(int in_unique_lv);
  engine::routine do_ani(std::shared_ptr<item_data> in_data);

  engine::ref<ns_pic::pic_soldier> pic_soldier_;
  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<ns_pic::pic_trophy> pic_trophy_;
  engine::ref<engine::game_object> transform_contents_;
  engine::ref<ns_tween::tween_scale> tween_scale_;
  engine::ref<ns_tween::tween_scale> tween_scale_pingpong_;
  engine::ref<pick_effect> pick_effect_;
  engine::ref<pick_effect> pick_effect_red_;
  engine::ref<engine::ui::image> img_frame_;
  engine::routine_handle ani_;
};

}  // namespace ns_pick::result
