/*
 * Popup that loads a story's template, shows its pages and raises the story's end event when it is
 * hidden. set_info unpacks the parameters and starts the load; the load callback creates the pages
 * and sets the buttons, and the click handlers then turn pages or close the popup. Start closes it
 * directly, while skip asks for confirmation first.
 */
#include "src/features/story/ui/story_viewer.h"

#include "engine/ui/text.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/story/story_mgr.h"

namespace ns_story {

namespace {

void set_shown(const engine::ref<engine::game_object>& in_obj, bool in_show) {
  if (engine::game_object* o = in_obj.get()) o->set_active(in_show);
}

void caption(const engine::ref<engine::game_object>& in_button, const char* in_key) {
  engine::game_object* b = in_button.get();
  if (!b) return;
  // The true argument includes inactive children, so the caption of a button that is still hidden
  // is set too.
  if (auto* t = b->get_component_in_children<engine::ui::text>(true)) t->set_text(lang_mgr::instance().get_text(in_key));
}

}  // namespace

void story_viewer::set_captions() {
  caption(btn_prev_, "PREV");
  caption(btn_next_, "NEXT");
  caption(btn_skip_, "SKIP");
  caption(btn_start_, "START");
}

bool story_viewer::set_info(const obj_list& in_obj_list) {
  // The list holds the type, then the index, in the order show_viewer passes them.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  set_captions();
  const util_mgr& u = util_mgr::instance();
  const auto type = u.unpack<story_enum::type>(in_obj_list, 0, story_enum::type::VORUN);
  const auto index = u.unpack<story_enum::index>(in_obj_list, 1, story_enum::index::NONE);
  if (static_cast<int>(index) < 0) return false;
  // Reached only with a usable index, so a rejected list doesn't touch sleep mode.
  battle_mgr::instance().set_is_sleep_mode(false);
  return load_story(type, index);
}

bool story_viewer::load_story(story_enum::type in_type, story_enum::index in_story_index) {
  if (in_type != story_enum::type::VORUN) return false;
  const std::string path = story_mgr::get_path(in_story_index);
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (path.empty() || !loader) return false;
  // The callback holds a ref rather than a bare this, because the viewer may be gone when the load
  // finishes; get() then gives null and the result is dropped.
  const engine::ref<story_viewer> self(this);
  loader->load(
      path,
      [self](const std::string&, const std::shared_ptr<const engine::object_template>& in_template, const obj_list&) {
        if (story_viewer* viewer = self.get()) viewer->onStoryLoadComplete(in_template);
      },
      nullptr);
  // True means the load was requested, not that a page is on view; that happens in
  // onStoryLoadComplete.
  return true;
}

void story_viewer::onStoryLoadComplete(const std::shared_ptr<const engine::object_template>& in_template) {
  if (!img_transform_ || !in_template) return;
  // Removes the pages of an earlier load before new ones go under the same parent. A null template
  // returns above, so it leaves the old story in place.
  dispose_story();
  engine::game_object* made = engine::templates::instantiate(in_template, img_transform_.get());
  if (!made) return;
  story_ = made->get_component<story_img>();
  if (!story_) return;
  // A new story_img has no current page (-1), so the first page must be set before the buttons are
  // worked out from it.
  story_->set_page(0);
  refresh_btn_state();
}

bool story_viewer::refresh() {
  refresh_btn_state();
  return true;
}

bool story_viewer::refresh_btn_state() {
  story_img* s = story_.get();
  if (!s) return false;
  // With three pages, page 0 shows next and skip, page 1 shows previous, next and skip, and page 2
  // shows previous and start. A story of one page, or one without a list (count -1), shows only
  // start.
  const bool many = s->page_count() >= 2;
  const bool first = s->is_first_page();
  const bool last = s->is_last_page();
  set_shown(btn_prev_, many && !first);
  set_shown(btn_next_, many && !last);
  set_shown(btn_skip_, many && !last);
  set_shown(btn_start_, !many || last);
  return true;
}

bool story_viewer::hide(bool in_use_tween) {
  // The end event goes out before the popup starts to hide, so listeners such as the story scene
  // record the story and request the next scene first. It is raised on each call; the scene's own
  // latch ignores repeats.
  story_mgr::instance().dispatch_end();
  return popup::hide(in_use_tween);
}

void story_viewer::dispose() {
  popup::dispose();
  dispose_story();
  game_mgr::instance().gc_collect(true);
}

bool story_viewer::dispose_story() {
  story_img* s = story_.get();
  if (!s) return false;
  s->game_obj().destroy();
  // Cleared along with the destroy, so later refreshes and clicks find no story and return early.
  story_ = nullptr;
  return true;
}

void story_viewer::onPrevClick() {
  if (did_click_ || !story_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (story_->current_index() > 0) story_->prev_page();
  refresh_btn_state();
}

void story_viewer::onNextClick() {
  if (did_click_ || !story_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!story_->is_last_page()) story_->next_page();
  refresh_btn_state();
}

void story_viewer::onSkipClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  // The confirmation can outlive this viewer, so its callback checks the ref before calling
  // onSkip.
  const engine::ref<story_viewer> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("STORY"), lang.get_text("SKIP_CONFIRM"),
      [self](const obj_list&) {
        if (story_viewer* viewer = self.get()) viewer->onSkip();
      },
      nullptr, nullptr, nullptr, lang.get_text("CONFIRM"), true);
}

void story_viewer::onSkip() {
  if (did_click_) return;
  hide(true);
}

void story_viewer::onStartClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

// Works as a toggle: with the confirmation open, the event closes it and the story stays;
// otherwise it acts like a click on skip and opens the confirmation.
void story_viewer::onSkipConfirm() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)) {
    popups.hide(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP, true);
    return;
  }
  onSkipClick();
}

bool story_viewer::add_event() {
  // The handler is added only when the base class accepts the call, and remove_event mirrors this,
  // which keeps the two in pairs.
  if (!popup::add_event()) return false;
  game_event_mgr::instance().event_skip_confirm.add(this, &story_viewer::onSkipConfirm);
  return true;
}

bool story_viewer::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr::instance().event_skip_confirm.remove(this, &story_viewer::onSkipConfirm);
  return true;
}

}  // namespace ns_story
