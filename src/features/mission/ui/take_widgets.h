// ns_mission::manage::btn_take and mission_progress: the two halves of a mission row's right end:
// the take button (the reward's picture and amount; its click is bound to the row's take) and the
// progress text ("current / goal", or the taken state).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/model/player/reward_data.h"

namespace ns_mission::manage {

class btn_take : public engine::component {
 public:
  static constexpr const char* TAG = "ns_mission.manage.btn_take";

  // Picture and amount; false for a null reward.
  bool set_info(const ns_reward::reward_data* in_reward);
  // The reward's picture, shown; hidden when the reward has none.
  bool set_img(const ns_reward::reward_data* in_reward);
  // The reward's amount with thousands separators.
  bool set_text(const ns_reward::reward_data* in_reward);

  void set_widgets(engine::ui::image* in_img_cost, engine::ui::text* in_txt_cost) {
    img_cost_ = in_img_cost;
    txt_cost_ = in_txt_cost;
  }
  engine::ui::text* txt_cost() const { return txt_cost_.get(); }

 private:
  engine::ref<engine::ui::image> img_cost_;
  engine::ref<engine::ui::text> txt_cost_;
};

class mission_progress : public engine::component {
 public:
  static constexpr const char* TAG = "ns_mission.manage.mission_progress";

  // "current / target".
  bool set_info(std::int64_t in_current, std::int64_t in_target);
  // The taken state's text.
  bool set_receive();

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

 private:
  engine::ref<engine::ui::text> txt_;
};

}  // namespace ns_mission::manage
