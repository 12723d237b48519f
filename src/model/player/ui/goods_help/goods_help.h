// ns_goods::help::goods_help: the popup GOODS_HELP, explaining a goods the player tapped in the
// goods bar: its name, picture and description. Its action button closes it, or for the two
// stones earned in dungeons (equipment stones: the dwarf dungeon, hero stones: the flame dungeon)
// closes the open popups and opens that dungeon's overview, unless that dungeon is being played.
// Parameters: 0 the goods type.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/model/player/goods_enum.h"

namespace ns_goods::help {

class goods_help : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_goods.help.goods_help";
  using goods_type_t = goods_enum::goods_type;

  // False for an empty list or goods type NONE.
  bool set_info(const obj_list& in_obj_list) override;
  // One widget each; false when the widget is missing.
  bool set_title();
  bool set_pic();
  bool set_desc();
  bool set_btn();
  // The description: "GOODS_DESC_..." for gold, the three stones and santa slimes, "" otherwise.
  std::string str_desc() const;
  // "MOVE" for the dungeon stones, "CONFIRM" for every other goods.
  std::string str_action() const;
  void onActionClick();

  goods_type_t goods_type() const { return goods_type_; }
  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_desc = nullptr;
    btn_common* btn_action = nullptr;
  };
  // Template references.
  void set_widgets(const widgets& in_widgets);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_common* btn_action() const { return btn_action_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_common> btn_action_;
  goods_type_t goods_type_ = goods_type_t::NONE;
};

}  // namespace ns_goods::help
