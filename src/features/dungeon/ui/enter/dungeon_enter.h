// ns_dungeon::enter::dungeon_enter: the popup DUNGEON_ENTER, the last question before a run: the
// dungeon and level in a sentence and an "auto play" toggle. Every opening turns the auto switch
// off; the enter tap writes the toggle to it, asks the dungeon's entry (which reports its own
// refusals) and closes, entered or not. Opened with enter_params; refused for no dungeon or a
// level below 1.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/features/dungeon/dungeon_enum.h"

namespace ns_dungeon::enter {

class dungeon_enter : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_dungeon.enter.dungeon_enter";
  static constexpr const char* LV_COLOR = "#33FF66";

  bool set_info(const obj_list& in_obj_list) override;
  // The question, with the auto play line while the toggle is on; false without its text.
  bool set_desc();
  // The tick follows the toggle; false without it.
  bool set_auto();
  void onEnterClick();
  void onAutoClick();

  dungeon_enum::index dungeon_index() const { return dungeon_index_; }
  int lv() const { return lv_; }
  bool is_auto() const { return is_auto_; }

  void set_widgets(engine::ui::text* in_txt_desc, engine::ui::image* in_img_auto_check) {
    txt_desc_ = in_txt_desc;
    img_auto_check_ = in_img_auto_check;
  }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::image* img_auto_check() const { return img_auto_check_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override {}

 private:
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::image> img_auto_check_;
  dungeon_enum::index dungeon_index_ = dungeon_enum::index::NONE;
  int lv_ = -1;
  bool is_auto_ = false;
};

}  // namespace ns_dungeon::enter
