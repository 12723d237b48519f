// ns_offline_mode::result::offline_mode_result: popup OFFLINE_MODE_RESULT, the rewards of the time
// away: the time counted (with the 24-hour note), one row per reward (its picture and amount; the
// list holds gold, experience, cards and stones at most), a confirm that grants them
// and an advert button that grants them doubled once the advert ends. Opened with result_params;
// refused without them, for no time or an invalid list. Neither the dark layer nor the back key
// closes it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/offline_reward/offline_mode_result_params.h"
#include "src/services/app/popup/popup.h"

namespace ns_offline_mode::result {

class offline_mode_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_offline_mode.result.offline_mode_result";
  static constexpr int ROWS = 4;
  using params = result_params;

  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();
  void onAdClick();

  // The time label: the duration, then the 24-hour note; "" for a duration without text.
  static std::string str_time(std::int64_t in_sec);
  const std::shared_ptr<ns_reward::reward_data_list>& reward_data_list() const { return reward_data_list_; }

  struct row_widgets {
    engine::game_object* root = nullptr;
    engine::ui::image* img_reward = nullptr;
    engine::ui::text* txt = nullptr;
  };
  struct widgets {
    engine::ui::text* txt_time = nullptr;
    std::array<row_widgets, ROWS> rows{};
  };
  void set_widgets(const widgets& in_widgets) { widgets_ = in_widgets; }
  engine::ui::text* txt_time() const { return widgets_.txt_time; }
  const row_widgets& row(int in_index) const { return widgets_.rows.at(static_cast<std::size_t>(in_index)); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;

 private:
  widgets widgets_;
  std::int64_t sec_ = 0;
  std::shared_ptr<ns_reward::reward_data_list> reward_data_list_;
};

}  // namespace ns_offline_mode::result
