// ns_profile::profile_monster: the popup PROFILE_MONSTER, the card of the boss marked on the
// minimap: its picture, name and what beating it means. Opened with monster_params.
#pragma once

#include "engine/core/ref.h"
#include "src/features/profile/profile_popup_params.h"
#include "src/services/app/popup/popup.h"

namespace engine {
class game_object;
namespace ui {
class image;
class text;
}  // namespace ui
}  // namespace engine

namespace ns_profile {

class profile_monster : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_profile.profile_monster";
  using params = monster_params;

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_desc = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  // False without parameters or for a monster without a table row.
  bool set_info(const obj_list& in_obj_list) override;
  static void build(engine::game_object& in_root);

  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_profile
