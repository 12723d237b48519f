// ns_newbie_buff::overview::newbie_buff_overview: popup NEWBIE_BUFF_OVERVIEW, what the stage pass
// does where the player is: the level-1 record's chapter and the stages each first clear there
// skips. Opened with overview_params; refused outside the GAME scene, off level 1 or without a
// level-1 record.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/newbie_buff/newbie_buff_popup_params.h"
#include "src/services/app/popup/popup.h"

namespace ns_newbie_buff::overview {

class newbie_buff_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_newbie_buff.overview.newbie_buff_overview";
  using params = overview_params;

  bool set_info(const obj_list& in_obj_list) override;
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_newbie_buff::overview
