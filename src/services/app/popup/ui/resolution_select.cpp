/*
 * Turns four buttons into one kind of screen change: a handler picks the size and the mode, and
 * apply() plays the click sound, switches the screen and shows a notice.
 */
#include "src/services/app/popup/ui/resolution_select.h"

#include "engine/render/screen.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

void resolution_select::apply(int in_width, int in_height, bool in_full_screen) {
  // A press while did_click_ is set is dropped before the sound, the screen change and the notice.
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::screen::set_full_screen(in_full_screen);
  engine::screen::set_resolution(in_width, in_height, in_full_screen);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("RESOLUTION_SUCC_NOTICE"));
}

void resolution_select::onFullScreenClick() { apply(DEFAULT_WIDTH, DEFAULT_HEIGHT, true); }

void resolution_select::onWindowedClick() { apply(DEFAULT_WIDTH, DEFAULT_HEIGHT, false); }

// 0.7 and 1.5 times the default, each rounded to the nearest whole pixel (halves to even).
void resolution_select::onWindowedSmallClick() {
  apply(static_cast<int>(util_mgr::round_half_even(DEFAULT_WIDTH * 0.7)),
        static_cast<int>(util_mgr::round_half_even(DEFAULT_HEIGHT * 0.7)), false);
}

void resolution_select::onWindowedBigClick() {
  // At 1.5 an odd default side lands on a half: 1081 would give 1621.5 and round to 1622, while
  // 1083 would give 1624.5 and round to 1624.
  apply(static_cast<int>(util_mgr::round_half_even(DEFAULT_WIDTH * 1.5)),
        static_cast<int>(util_mgr::round_half_even(DEFAULT_HEIGHT * 1.5)), false);
}
