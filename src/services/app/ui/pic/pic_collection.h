// ns_pic::pic_collection: a collection entry from the player's own collection: picture, name,
// the ability at its level, the level, and the copies gathered towards the next level ("MAX" at
// the top level). The overview form shows the picture and name only. A set_info that arrives
// before the picture is set up is kept and drawn then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_button.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/features/collection/collection_data.h"

namespace ns_pic {

class pic_collection : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr const char* TAG = "ns_pic.pic_collection";
  using row_ptr = std::shared_ptr<ns_collection::collection_data>;
  using collection_index = ns_collection::collection_enum::index;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  // False (nothing drawn) for a missing row.
  bool set_info(const row_ptr& in_row);
  bool set_info(collection_index in_collection_index);
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();

  bool set_pic(const ns_collection::collection_data& in_row);
  bool set_name(const std::string& in_str);
  // The ability's description at that level (ratio 0 below level 1); a null ability hides it.
  bool set_desc(const ns_ability::ability_stat_data* in_ability, int in_lv);
  // Always shown, as level 0 at least.
  bool set_lv(int in_lv);
  bool set_count(collection_index in_index, int in_lv, std::int64_t in_count, bool in_is_lv_max);

  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_txt_name(engine::ui::text* in_txt) { txt_name_ = in_txt; }
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_txt_count(engine::ui::text* in_txt) { txt_count_ = in_txt; }
  void set_is_overview(bool in_value) { is_overview_ = in_value; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<engine::ui::text> txt_count_;
  bool is_overview_ = false;

  row_ptr collection_data_reserved_;
  bool did_init_ = false;
};

}  // namespace ns_pic
