/*
 * Fills a popup with one text supplied by the manager and refuses to open when there is nothing to
 * tell. build creates the window and wires the description field; set_info later writes into that
 * field.
 */
#include "src/features/newbie_buff/ui/newbie_buff_overview.h"

#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace ns_newbie_buff::overview {

void newbie_buff_overview::init() { util_mgr::instance().check_null(TAG, txt_desc_.get(), "txt_desc"); }

bool newbie_buff_overview::set_info(const obj_list& in_obj_list) {
  if (!params_of<params>(in_obj_list)) return false;
  const std::string text = newbie_buff_mgr::instance().str_overview();
  // An empty text is the manager's way of saying the overview does not apply, so the popup is
  // refused.
  if (text.empty()) return false;
  if (txt_desc_) txt_desc_->set_text(text);
  return true;
}

void newbie_buff_overview::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {600.0f, 420.0f});
  auto* p = in_root.add_component<newbie_buff_overview>();
  kit::make_text(window, "txt_title", {0.0f, 160.0f}, {520.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("NEWBIE_BUFF_TITLE"));
  p->set_txt_desc(kit::make_text(window, "txt_desc", {0.0f, 0.0f}, {540.0f, 200.0f}));
  // The cast makes the target's type match the class that owns onCloseClick.
  kit::make_button(window, "btn_close", {260.0f, 160.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {60.0f, 60.0f});
}

}  // namespace ns_newbie_buff::overview
