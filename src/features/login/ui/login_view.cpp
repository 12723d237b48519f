/*
 * Builds the login canvas and registers the builders of the popups and of the opening story. The
 * popup builders share one order: the component is added first, because the buttons are bound to
 * its pointer, then the widgets are made, and set_widgets hands them over at the end. Captions are
 * read from lang_mgr at the moment of building, so they are in whatever language is loaded then.
 */
#include "src/features/login/ui/login_view.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/login/ui/leaf.h"
#include "src/features/login/ui/loading_gauge.h"
#include "src/features/login/ui/title.h"
#include "src/features/story/story_mgr.h"
#include "src/features/story/ui/story_img.h"
#include "src/features/story/ui/story_viewer.h"
#include "src/services/net/ui/nickname_make_popup.h"
#include "src/services/net/ui/service_terms_popup.h"
#include "src/framework/core/screen_fit.h"

namespace {

using engine::game_object;
using kit = popup_template_kit;
using popup = ns_popup::popup_enum::index;

// The label of a button made by the kit.
void label(engine::ui::button* in_button, const char* in_key) {
  // A null button, or one in which no text component is found, is passed over without a caption.
  if (!in_button) return;
  if (auto* t = in_button->game_obj().get_component_in_children<engine::ui::text>())
    t->set_text(lang_mgr::instance().get_text(in_key));
}

// Builds the nickname window: a title, the input box with its own text, two help lines and the two
// buttons. The help lines get no text here; they are handed to the popup.
void build_nickname_make(game_object& root) {
  auto* window = kit::make_popup_window(root, {640.0f, 420.0f});
  auto* p = root.add_component<ns_account::nickname_make_popup>();
  kit::make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("NICKNAME"));
  auto* box = kit::make_box(window, "input_nickname", {0.0f, 60.0f}, {440.0f, 60.0f});
  box->add_component<engine::ui::image>();
  auto* input = box->add_component<engine::ui::input_field>();
  input->set_text_component(kit::make_text(box, "Text", {0.0f, 0.0f}, {420.0f, 50.0f}, kit::MIDDLE_LEFT));
  auto* help = kit::make_text(window, "txt_nickname_help", {0.0f, -10.0f}, {600.0f, 40.0f});
  auto* connect_help = kit::make_text(window, "txt_connect_help", {0.0f, -60.0f}, {600.0f, 30.0f});
  label(kit::make_button(window, "btn_confirm", {-100.0f, -140.0f}, p, &ns_account::nickname_make_popup::onConfirmClick),
        "CONFIRM");
  auto* connect = kit::make_button(window, "btn_connect", {100.0f, -140.0f}, p,
                                   &ns_account::nickname_make_popup::onConnectClick);
  // The listener keeps a ref instead of the raw pointer and tests it on each change, so text that
  // arrives with no popup behind it is dropped.
  engine::ref<ns_account::nickname_make_popup> target(p);
  input->on_value_changed().add([target](const std::string& in_text) {
    if (target) target->onInputNickname(in_text);
  });
  p->set_widgets(input, help, connect_help, &connect->game_obj());
}

// Fills the box of one agreement item with its title, its mark and its two buttons. It takes the
// abstract item, so the service terms and the personal info share it. Heights follow in_y: with 0
// the view button sits at 0 and the agree button at -50.
ns_service_terms::item_abstract* make_item(game_object* window, ns_service_terms::item_abstract* in_item, float in_y) {
  auto* title = kit::make_text(window, "txt_title", {-80.0f, in_y}, {360.0f, 40.0f}, kit::MIDDLE_LEFT);
  auto* agreed = kit::make_text(window, "txt_agreed", {250.0f, in_y}, {80.0f, 40.0f}, kit::CENTRED);
  agreed->set_text("v");
  label(kit::make_button(window, "btn_view", {120.0f, in_y}, in_item, &ns_service_terms::item_abstract::onViewClick),
        "VIEW");
  label(kit::make_button(window, "btn_agree", {250.0f, in_y - 50.0f}, in_item,
                         &ns_service_terms::item_abstract::onAgreeClick),
        "AGREE");
  // The mark's text is fixed above, so the item receives only its game object, not the text
  // component.
  in_item->set_widgets(title, &agreed->game_obj());
  return in_item;
}

// Builds the terms popup from two agreement items. Each item has a box of its own, so the equal
// child names that make_item gives do not meet under one parent.
void build_service_terms(game_object& root) {
  auto* window = kit::make_popup_window(root, {720.0f, 460.0f});
  auto* p = root.add_component<ns_service_terms::service_terms_popup>();
  auto* terms = kit::make_box(window, "service_terms", {0.0f, 120.0f}, {700.0f, 120.0f})
                    ->add_component<ns_service_terms::item_service_terms>();
  make_item(&terms->game_obj(), terms, 0.0f);
  // The boxes are 120 high and placed 140 apart, which leaves 20 between them.
  auto* info = kit::make_box(window, "personal_info", {0.0f, -20.0f}, {700.0f, 120.0f})
                   ->add_component<ns_service_terms::item_personal_info>();
  make_item(&info->game_obj(), info, 0.0f);
  label(kit::make_button(window, "btn_confirm", {0.0f, -180.0f}, p, &ns_service_terms::service_terms_popup::onConfirmClick),
        "CONFIRM");
  p->set_widgets(terms, info);
}

void build_story_viewer(game_object& root) {
  kit::make_background(root, 1.0f);
  auto* p = root.add_component<ns_story::story_viewer>();
  // This size equals the frame and the pages of build_chapter1, 1000 by 560. Change them together,
  // or the pages no longer match this area.
  auto* pages = kit::make_box(&root, "img_transform", {0.0f, 40.0f}, {1000.0f, 560.0f});
  using v = ns_story::story_viewer;
  auto* prev = kit::make_button(&root, "btn_prev", {-420.0f, -300.0f}, p, &v::onPrevClick);
  auto* next = kit::make_button(&root, "btn_next", {420.0f, -300.0f}, p, &v::onNextClick);
  auto* skip = kit::make_button(&root, "btn_skip", {420.0f, 300.0f}, p, &v::onSkipClick);
  auto* start = kit::make_button(&root, "btn_start", {0.0f, -300.0f}, p, &v::onStartClick);
  label(prev, "PREV");
  label(next, "NEXT");
  label(skip, "SKIP");
  label(start, "START");
  // All five arguments are game objects, so the compiler would accept them in a wrong order:
  // pages, previous, next, skip, start.
  p->set_widgets(pages, &prev->game_obj(), &next->game_obj(), &skip->game_obj(), &start->game_obj());
}

// The opening story: three pictures with their line.
void build_chapter1(game_object& root) {
  kit::make_box(&root, "frame", {0.0f, 0.0f}, {1000.0f, 560.0f});
  auto* story = root.add_component<ns_story::story_img>();
  std::vector<game_object*> items;
  static constexpr const char* LINES[] = {"STORY_CHAPTER1_1", "STORY_CHAPTER1_2", "STORY_CHAPTER1_3"};
  static constexpr float SHADE[] = {0.25f, 0.4f, 0.55f};
  // Page i uses LINES[i] and SHADE[i], so both arrays and this bound must grow together. Page 0,
  // for example, gets the picture name img_story_1, the line STORY_CHAPTER1_1 and a green of 0.25.
  for (int i = 0; i < 3; ++i) {
    auto* page = kit::make_box(&root, "page", {0.0f, 0.0f}, {1000.0f, 560.0f});
    const std::string picture = "img_story_" + std::to_string(i + 1);
    kit::make_image(page, picture.c_str(), {0.0f, 40.0f}, {900.0f, 440.0f})
        ->set_color(engine::color(0.2f, SHADE[i], 0.6f, 1.0f));
    kit::make_text(page, "txt", {0.0f, -230.0f}, {900.0f, 60.0f}, kit::CENTRED)->set_text(lang_mgr::instance().get_text(LINES[i]));
    // The pages all lie at the same position; items records them in story order.
    items.push_back(page);
  }
  story->set_items(std::move(items));
}

}  // namespace

// Builds the canvas with the title, the leaf and the gauge and returns its root. The three
// components follow the game events by themselves, so the caller needs no pointer to them.
game_object* login_view::build_scene() {
  auto* root = game_object::create("login_canvas");
  auto& rt = engine::ui::rect_transform::of(*root);
  // Anchors at 0 and 1 with no size delta stretch the root over its whole parent area.
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  auto* cv = root->add_component<engine::ui::canvas>();
  cv->set_render_mode(engine::ui::render_mode::screen_space_overlay);
  cv->set_sorting_order(SORTING_ORDER);
  fit_to_screen(*root);
  auto* title_obj = kit::make_box(root, "title", {0.0f, 120.0f}, {900.0f, 300.0f});
  auto* name = kit::make_text(title_obj, "txt_name", {0.0f, 60.0f}, {900.0f, 120.0f}, kit::CENTRED);
  name->set_text("tenthwave");
  name->set_font_size(96);
  // Despite its name this is a text. title::onTouchImgShow looks for a text component on this very
  // object to set the caption again, so the component must stay on it.
  auto* touch = kit::make_text(title_obj, "img_touch", {0.0f, -100.0f}, {600.0f, 50.0f}, kit::CENTRED);
  touch->set_text(lang_mgr::instance().get_text("TOUCH_TO_START"));
  auto* debug = kit::make_text(title_obj, "txt_debug", {0.0f, -140.0f}, {600.0f, 30.0f}, kit::CENTRED);
  // The debug line goes in as a text, since title::start clears its content as well as hiding its
  // object.
  title_obj->add_component<ns_scene_login::title>()->set_widgets(&touch->game_obj(), debug);
  auto* leaf_obj = kit::make_image(root, "leaf", {-380.0f, 260.0f}, {120.0f, 60.0f});
  leaf_obj->set_color(engine::color(0.3f, 0.7f, 0.3f, 1.0f));
  leaf_obj->game_obj().add_component<ns_scene_login::leaf>();
  auto* gauge = kit::make_box(root, "loading_gauge", {0.0f, -260.0f}, {800.0f, 80.0f});
  auto* bar = kit::make_image(gauge, "img", {0.0f, 10.0f}, {780.0f, 24.0f});
  bar->set_color(engine::color(0.9f, 0.75f, 0.2f, 1.0f));
  // The filled type lets the gauge's set_fill_amount decide how much of the bar is drawn: 42
  // percent gives 0.42 of the 780 width, about 328.
  bar->set_type(engine::ui::image_type::filled);
  bar->set_fill_method(engine::ui::fill_method::horizontal);
  auto* txt = kit::make_text(gauge, "txt", {0.0f, -24.0f}, {780.0f, 30.0f}, kit::CENTRED);
  gauge->add_component<ns_scene_login::loading_gauge>()->set_widgets(bar, txt);
  return root;
}

// Ties each template path to its builder; no builder is called here. The paths come from
// util_popup_info and story_mgr rather than being spelled out, so a change of path there needs no
// change here.
void login_view::register_templates() {
  using info = ns_popup::util_popup_info;
  engine::templates::add(info::template_path(popup::NICKNAME_MAKE), build_nickname_make);
  engine::templates::add(info::template_path(popup::SERVICE_TERMS), build_service_terms);
  engine::templates::add(info::template_path(popup::STORY_VIEWER), build_story_viewer);
  engine::templates::add(ns_story::story_mgr::get_path(ns_story::story_enum::index::CHAPTER_1), build_chapter1);
}
