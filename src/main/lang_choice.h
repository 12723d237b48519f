// tenthwave::lang_choice: the language the command line asks for (--lang), set as the player's
// choice through the settings manager as soon as the login has read the saved settings. The
// saved settings bring their own language first, and its file is the first one loaded: the
// choice is made in that load's announcement, before any frame shows a text. The settings are
// then saved, as the options screen's language picker saves them, and one line names the
// language. Owned by the run; main thread only.
#pragma once

#include <ostream>

#include "src/services/game/lang_enum.h"

namespace tenthwave {

class lang_choice {
 public:
  lang_choice(lang_enum::lang_type in_lang, std::ostream& out);
  ~lang_choice();
  lang_choice(const lang_choice&) = delete;
  lang_choice& operator=(const lang_choice&) = delete;

  void onLangLoaded();

 private:
  void stop_listening();

  lang_enum::lang_type lang_;
  std::ostream& out_;
  bool listening_ = false;
};

}  // namespace tenthwave
