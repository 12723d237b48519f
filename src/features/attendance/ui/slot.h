// ns_attendance::manage::slot: one attendance day on either page: its day, reward text and
// picture, the taken mark and the take button. A day before the track's current one is taken;
// the current day is takable while the track has a reward to take, else taken; a later day lies
// ahead (neither mark nor button).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/attendance/attendance_data.h"
#include "src/framework/core/enum_table.h"

namespace ns_attendance::manage {

class slot : public engine::component {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.slot";
  enum class state : int { RECEIVED = 0, RECEIVE_ENABLE = 1, NORMAL = 2 };
  static constexpr auto STATE_NAMES = make_enum_table<state>({
      TW_ENUM_ROW(state, RECEIVED),
      TW_ENUM_ROW(state, RECEIVE_ENABLE),
      TW_ENUM_ROW(state, NORMAL),
  });

  struct widgets {
    engine::ui::text* txt_day = nullptr;
    engine::ui::text* txt_reward = nullptr;
    engine::ui::image* img_reward = nullptr;
    engine::game_object* complete = nullptr;
    engine::ui::button* btn_take = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  // The row against the normal (newbie) track's day and flag; false for no row. An empty
  // picture name shows none.
  bool set_info_normal(const attendance_data* in_row, const std::string& in_sprite);
  bool set_info_newbie(const attendance_data* in_row, const std::string& in_sprite);
  // The taken mark exactly for RECEIVED, the take button exactly for RECEIVE_ENABLE.
  void set_state(state in_state);
  // "ATTENDANCE_DAY" with the day, for a day of 1 or more.
  void set_day(int in_day);
  void set_reward_text(const ns_reward::reward_data& in_reward);
  void set_reward_pic(const std::string& in_sprite);
  // The state of a row's day against a track's current day and whether it has a reward to take.
  static state get_state(const attendance_data& in_row, int in_current_day, bool in_is_takable);

  state current_state() const { return state_; }
  engine::ui::text* txt_day() const { return txt_day_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  engine::ui::image* img_reward() const { return img_reward_.get(); }
  engine::game_object* complete() const { return complete_.get(); }
  engine::ui::button* btn_take() const { return btn_take_.get(); }

 protected:
  void start() override;

 private:
  bool set_info(const attendance_data* in_row, const std::string& in_sprite, int in_current_day, bool in_is_takable);

  engine::ref<engine::ui::text> txt_day_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<engine::game_object> complete_;
  engine::ref<engine::ui::button> btn_take_;
  state state_ = state::NORMAL;
};

}  // namespace ns_attendance::manage
