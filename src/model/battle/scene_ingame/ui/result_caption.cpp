/*
 * Fills a caption once, at awake: both classes go through write_result, which puts the translated
 * word for their key into placeholder 0 of the shared PVP_RESULT text.
 */
#include "src/model/battle/scene_ingame/ui/result_caption.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

namespace {

void write_result(engine::ui::text* in_txt, const char* in_word_key) {
  const lang_mgr& l = lang_mgr::instance();
  util_mgr::instance().set_text(in_txt, lang_mgr::fill_placeholder(l.get_text("PVP_RESULT"), 0, l.get_text(in_word_key)),
                                "");
}

}  // namespace

void win::awake() { write_result(txt_desc_.get(), "WIN2"); }
void lose::awake() { write_result(txt_desc_.get(), "LOSE2"); }

}  // namespace ns_scene_ingame
