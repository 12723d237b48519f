/*
 * Keeps the agreed flag and its mark in step by sending both the start and the toggle through
 * set_is_agree; the title and the link come from the subclass.
 */
#include "src/services/net/ui/item_abstract.h"

#include "engine/platform/application.h"
#include "src/services/app/sound/sound_helper.h"

namespace ns_service_terms {

void item_abstract::start() {
  if (txt_title_) txt_title_->set_text(str_title());
  // An agreement set before start runs is lost here.
  set_is_agree(false);
}

void item_abstract::set_is_agree(bool in_value) {
  is_agree_ = in_value;
  if (txt_agreed_) txt_agreed_->set_active(in_value);
}

void item_abstract::onAgreeClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_is_agree(!is_agree_);
}

bool item_abstract::open(const char* in_url) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return engine::application::open_url(in_url);
}

}  // namespace ns_service_terms
