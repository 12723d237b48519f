// ns_pic::pic_trophy: a trophy: its picture (half transparent when the team does not own it),
// level, copies held, stars, name in angle brackets and the ability it grants. A set_info that
// arrives before the picture is set up is kept and drawn then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_button.h"
#include "src/framework/widget/count_card.h"
#include "src/framework/widget/star_list.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/services/game/team_enum.h"
#include "src/features/trophy/trophy_data.h"

namespace ns_pic {

class pic_trophy : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr const char* TAG = "ns_pic.pic_trophy";
  static constexpr int NONE = -1;
  using row_ptr = std::shared_ptr<ns_trophy::trophy_data>;
  using team_type = ns_team::team_enum::team_type;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  bool set_info(const row_ptr& in_row, team_type in_team);
  // False for an index without a row.
  bool set_info(int in_trophy_index, team_type in_team);
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();

  // False without an image or a picture (the image is then left as it was).
  bool set_pic(const ns_trophy::trophy_data& in_row, bool in_is_have);
  bool set_lv(int in_lv);
  bool set_count(std::int64_t in_count);
  bool set_star(int in_count);
  bool set_name(const std::string& in_str);
  // The ability's description; a null ability gives the empty text.
  bool set_desc(const ns_ability::ability_stat_data* in_ability);

  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_txt_name(engine::ui::text* in_txt) { txt_name_ = in_txt; }
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_count_card(count_card* in_card) { count_ = in_card; }
  void set_star_list(star_list* in_star) { star_ = in_star; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<count_card> count_;
  engine::ref<star_list> star_;

  row_ptr trophy_data_reserved_;
  team_type team_reserved_ = team_type::NONE;
  bool did_init_ = false;
};

}  // namespace ns_pic
