/*
 * Waits for the first language-loaded event and puts the requested language in place of the saved
 * one. The listener goes away with that event or in the destructor, whichever comes first; with
 * NONE it is never added.
 */
#include "src/main/lang_choice.h"

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace tenthwave {

lang_choice::lang_choice(lang_enum::lang_type in_lang, std::ostream& out) : lang_(in_lang), out_(out) {
  if (lang_ == lang_enum::lang_type::NONE) return;
  game_event_mgr::instance().event_lang_loaded.add(this, &lang_choice::onLangLoaded);
  listening_ = true;
}

lang_choice::~lang_choice() { stop_listening(); }

void lang_choice::stop_listening() {
  // Reached from both the handler and the destructor; the flag turns the second call into a no-op.
  if (!listening_) return;
  game_event_mgr::instance().event_lang_loaded.remove(this, &lang_choice::onLangLoaded);
  listening_ = false;
}

void lang_choice::onLangLoaded() {
  // Once: the switch below loads the chosen file and announces it again.
  stop_listening();
  game_info_mgr& settings = game_info_mgr::instance();
  if (settings.lang_type() != lang_) {
    settings.set_lang_type(lang_);
    settings.save(false);
  }
  out_ << "language: " << lang_mgr::instance().str_lang(settings.lang_type()) << '\n';
  out_.flush();
}

}  // namespace tenthwave
