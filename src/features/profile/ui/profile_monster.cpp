/*
 * Builds and fills the card of one monster. build() creates the picture, the two texts and the
 * close button and passes them to set_widgets; set_info looks up the monster by the index in the
 * parameters and writes its data into those widgets.
 */
#include "src/features/profile/ui/profile_monster.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace ns_profile {

void profile_monster::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  txt_name_ = in_widgets.txt_name;
  txt_desc_ = in_widgets.txt_desc;
}

void profile_monster::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
}

bool profile_monster::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  const auto& monsters = ns_unit::monster::monster_mgr::instance();
  const auto data = monsters.get_data(p->monster_index);
  // Both refusals come before any widget is touched, so a failed call leaves the card's content
  // unchanged.
  if (!data) return false;
  const util_mgr& u = util_mgr::instance();
  if (txt_name_) txt_name_->set_text(data->name());
  if (img_pic_) {
    const auto pic = monsters.get_pic(static_cast<ns_unit::monster::monster_enum::index>(p->monster_index));
    if (pic) img_pic_->set_sprite(pic);
    // Without a sprite the image is hidden, so a picture set earlier does not stay under the new
    // name; with one it is made visible again.
    u.set_visible_obj(&img_pic_->game_obj(), pic != nullptr);
  }
  if (txt_desc_) {
    // The text does not depend on the monster: MAX_STAGE fills placeholder 0 for each card.
    txt_desc_->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("VORUN_SHOW_DESC"), 0,
                                                   u.str_num(ns_stage::stage_enum::MAX_STAGE)));
  }
  return true;
}

void profile_monster::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {520.0f, 460.0f});
  // Added before the close button, which is bound to this component.
  auto* p = in_root.add_component<profile_monster>();
  widgets w;
  w.img_pic = kit::make_image(window, "img_pic", {0.0f, 110.0f}, {180.0f, 180.0f});
  w.txt_name = kit::make_text(window, "txt_name", {0.0f, -10.0f}, {460.0f, 44.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, -120.0f}, {460.0f, 140.0f});
  kit::make_button(window, "btn_close", {230.0f, 200.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {56.0f, 56.0f});
  p->set_widgets(w);
}

}  // namespace ns_profile
