/*
 * Tells the player how long they are barred from chatting and offers two ways to get help.
 * set_info takes the remaining seconds from the popup's parameters and refuses to open without a
 * positive value, then set_desc turns them into the notice. The time is written once on opening
 * and does not count down. The two help buttons share the did_click check, which can turn a tap
 * away before anything happens.
 */
#include "src/features/chat/ui/block_me/chat_block_me.h"

#include "engine/platform/application.h"
#include "src/features/chat/chat_popup_params.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_chat::block_me {

void chat_block_me::init() { util_mgr::instance().check_null(TAG, txt_desc_.get(), "txt_desc"); }

bool chat_block_me::set_info(const obj_list& in_obj_list) {
  const chat_block_me_params* p = params_of<chat_block_me_params>(in_obj_list);
  if (!p || p->remain_sec <= 0) return false;
  // The seconds are known to be positive here, so set_desc can fail only for a missing label, and
  // the popup then opens without the notice.
  set_desc(p->remain_sec);
  return true;
}

bool chat_block_me::set_desc(int in_sec) {
  if (in_sec < 1 || !txt_desc_) return false;
  // The time text replaces placeholder 0 of the translated notice. With 0 seconds this is not
  // reached and the label keeps its former text.
  txt_desc_->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("CHAT_BLOCK_NOTICE"), 0,
                                                ns_time::time_mgr::instance().time_to_str_num2_brief(in_sec)));
  return true;
}

void chat_block_me::onCafeClick() {
  // A tap turned away here makes no sound and opens nothing.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string url = logic::enums::URL_COMMUNITY_CAFE();
  // Without an address the tap ends after its sound.
  if (!url.empty()) engine::application::open_url(url);
}

void chat_block_me::onMailClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().send_mail();
}

void chat_block_me::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  const lang_mgr& texts = lang_mgr::instance();
  auto* window = kit::make_popup_window(in_root, {640.0f, 420.0f});
  auto* p = in_root.add_component<chat_block_me>();
  kit::make_text(window, "txt_title", {0.0f, 160.0f}, {500.0f, 50.0f}, kit::CENTRED)->set_text(texts.get_text("CHAT_BLOCK_ME_TITLE"));
  // Left without text here, since the remaining time is known only when set_info runs.
  p->set_txt_desc(kit::make_text(window, "txt_desc", {0.0f, 40.0f}, {580.0f, 120.0f}));
  kit::make_button(window, "btn_cafe", {-150.0f, -130.0f}, p, &chat_block_me::onCafeClick, {240.0f, 64.0f},
                   texts.get_text("CHAT_COMMUNITY"));
  kit::make_button(window, "btn_mail", {150.0f, -130.0f}, p, &chat_block_me::onMailClick, {240.0f, 64.0f},
                   texts.get_text("CHAT_MAIL"));
  kit::make_button(window, "btn_close", {270.0f, 160.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {80.0f, 60.0f}, "X");
}

}  // namespace ns_chat::block_me
