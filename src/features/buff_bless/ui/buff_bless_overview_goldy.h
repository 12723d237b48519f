// ns_buff_bless::overview::buff_bless_overview_goldy: the gold blessing's overview popup: the
// time left and the bonus by chapter of level 1 (the five first chapters' lines, or the one
// ratio from chapter 6 on). It opens only while a blessing runs in the main stage with a bonus,
// and closes itself when the blessing ends. Opened by index without parameters.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace engine {
class game_object;
}

namespace ns_buff_bless::overview {

class buff_bless_overview_goldy : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_buff_bless.overview.buff_bless_overview_goldy";

  // The time, and only then the description; true when both were set (the list is not read).
  bool set_info(const obj_list& in_obj_list) override;
  bool set_time();
  bool set_desc();
  void onBuffGoldyTimeRefresh(float in_remain_sec);

  void set_txt_time(engine::ui::text* in_txt) { txt_time_ = in_txt; }
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_time() const { return txt_time_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

  // The template.
  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_buff_bless::overview
