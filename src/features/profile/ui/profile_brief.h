// ns_profile::profile_brief: the popup PROFILE_BRIEF, another player's card: picture (armour
// and badge), name, rank line, level, chapter and stage, the distance on the minimap, and the
// block, unblock and report buttons. It follows block-list changes made anywhere while it is
// open. Opened with brief_params.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "src/features/profile/profile_popup_params.h"
#include "src/services/app/popup/popup.h"

namespace engine {
class game_object;
namespace ui {
class button;
class text;
}  // namespace ui
}  // namespace engine
namespace ns_pic {
class pic_hero;
}  // namespace ns_pic

namespace ns_profile {

class profile_brief : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_profile.profile_brief";
  using params = brief_params;

  struct widgets {
    ns_pic::pic_hero* pic = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_rank = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::button* btn_block = nullptr;
    engine::ui::button* btn_unblock = nullptr;
    engine::ui::button* btn_report = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  // False for no parameters or an empty uid.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;

  // Own uid: no buttons; else report, and block or unblock as the block list says.
  void refresh_btn();
  void onChatBlockRefresh() { refresh_btn(); }
  void onProfileManageClick();
  void onBlockClick();
  void onUnblockClick();
  void onReportClick();

  // The description text of a card: level and chapter-stage, and the distance line.
  static std::string str_desc(int in_lv, int in_chapter, int in_stage, int in_distance);

  static void build(engine::game_object& in_root);

  const std::string& uid() const { return uid_; }
  engine::ui::text* txt_rank() const { return txt_rank_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::button* btn_block() const { return btn_block_.get(); }
  engine::ui::button* btn_unblock() const { return btn_unblock_.get(); }
  engine::ui::button* btn_report() const { return btn_report_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::button> btn_block_;
  engine::ref<engine::ui::button> btn_unblock_;
  engine::ref<engine::ui::button> btn_report_;
  std::string uid_;
  std::string name_;
  int armor_index_ = -1;
};

}  // namespace ns_profile
