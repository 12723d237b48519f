/*
 * Builds the review popup's object tree in code and answers its buttons. register_template hands
 * build to the template store under TEMPLATE_PATH. When build runs on a root object it adds the
 * review_request component there, then makes the window inside it and wires both button handlers
 * to that component. The review button opens the page first and hides the popup after.
 */
#include "src/services/app/popup/ui/review_request.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/enums.h"
#include "src/services/game/lang_mgr.h"

namespace ns_review {

namespace {

// Both anchors sit at the parent's centre, so size is the box's real size and pos its offset from
// that centre, whatever size the parent has.
engine::game_object* make_box(engine::game_object* parent, const char* name, engine::vec2 pos, engine::vec2 size) {
  auto* obj = engine::game_object::create(name, parent);
  auto& rt = engine::ui::rect_transform::of(*obj);
  rt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.set_size_delta(size);
  rt.set_anchored_position(pos);
  return obj;
}

template <class Handler>
void make_button(engine::game_object* parent, const char* name, engine::vec2 pos, const char* lang_key,
                 Handler handler) {
  auto* obj = make_box(parent, name, pos, {200.0f, 64.0f});
  obj->add_component<engine::ui::image>();
  obj->add_component<engine::ui::button>()->on_click().add(std::move(handler));
  auto* label = make_box(obj, "Text", {0.0f, 0.0f}, {200.0f, 64.0f});
  auto* txt = label->add_component<engine::ui::text>();
  // Keeps the label, which covers the whole button, out of hit tests and leaves them to the
  // button's image.
  txt->set_raycast_target(false);
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  txt->set_text(lang_mgr::instance().get_text(lang_key));
}

// A dark full-screen background (the popup's root) with the window, its text and two buttons.
void build(engine::game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.6f));
  root.add_component<engine::ui::canvas_group>();
  auto* p = root.add_component<review_request>();
  // The handlers keep this reference and test it before use, so a click does nothing once it is
  // empty.
  engine::ref<review_request> self(p);

  auto* window = make_box(&root, "window", {0.0f, 0.0f}, {640.0f, 400.0f});
  window->add_component<engine::ui::image>();
  auto* desc = make_box(window, "txt_desc", {0.0f, 60.0f}, {600.0f, 200.0f})->add_component<engine::ui::text>();
  desc->set_raycast_target(false);
  desc->set_text(lang_mgr::instance().get_text("REVIEW_REQUEST_DESC"));
  // The button centres are 240 apart and a button is 200 wide, which leaves a gap of 40 between
  // them.
  make_button(window, "btn_review", {-120.0f, -130.0f}, "REVIEW_REQUEST_OK", [self] {
    if (self) self->onReviewClick();
  });
  make_button(window, "btn_close", {120.0f, -130.0f}, "REVIEW_REQUEST_CLOSE", [self] {
    if (self) self->onCloseClick();
  });
}

}  // namespace

void review_request::register_template() { engine::templates::add(TEMPLATE_PATH, build); }

bool review_request::set_info(const obj_list&) { return true; }

void review_request::onReviewClick() {
  // Tested first, so an ignored click neither plays the sound nor opens the page.
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(logic::enums::URL_VORUN());
  hide(true);
}

}  // namespace ns_review
