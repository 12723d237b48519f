// popup_template_kit: the building blocks of the popups' and widgets' object templates: boxes laid
// out from their parent's centre, texts and images that ignore pointer hits, buttons with a
// centred "Text" label, tabs with their centred label and check mark, a hold-to-repeat cost
// button, list rows and lists with their row template and the hit area that lets them scroll, and
// a popup's full-screen dark root with its window. Stateless.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class btn_buy_continuity;

class popup_template_kit {
 public:
  static constexpr const char* TAG = "popup_template_kit";

  // A box of that size centred at pos from its parent's centre.
  static engine::game_object* make_box(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                       engine::vec2 in_size);
  // A text's alignment inside its box. Titles and the labels of buttons and tabs are CENTRED;
  // a line of a row or beside a picture is MIDDLE_LEFT; a body text keeps the text's own
  // default, the block from the box's top left (TOP_LEFT).
  static constexpr engine::ui::text_anchor CENTRED = engine::ui::text_anchor::middle_center;
  static constexpr engine::ui::text_anchor MIDDLE_LEFT = engine::ui::text_anchor::middle_left;
  static constexpr engine::ui::text_anchor MIDDLE_RIGHT = engine::ui::text_anchor::middle_right;
  static constexpr engine::ui::text_anchor TOP_LEFT = engine::ui::text_anchor::upper_left;

  // A text in a box of that size, aligned in it as asked.
  static engine::ui::text* make_text(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                     engine::vec2 in_size, engine::ui::text_anchor in_alignment = TOP_LEFT);
  static engine::ui::image* make_image(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                       engine::vec2 in_size);
  // The popup's root as a full-screen background of that darkness, with the canvas group its
  // fade works on.
  static void make_background(engine::game_object& in_root, float in_alpha);
  // A background of 0.6 and the window of that size inside it.
  static engine::game_object* make_popup_window(engine::game_object& in_root, engine::vec2 in_size);

  // A button's label "Text": centred text in a box at the button's centre, the button's size
  // but a 5-unit margin.
  static engine::ui::text* make_label(engine::game_object& in_button);
  // The box of the label of a button of that size.
  static engine::vec2 label_size(engine::vec2 in_button_size) {
    return {in_button_size.x - 2.0f * LABEL_MARGIN, in_button_size.y - 2.0f * LABEL_MARGIN};
  }
  static constexpr float LABEL_MARGIN = 5.0f;

  // A 160 x 60 button with an image and its label; the handler runs on click while its owner
  // lives.
  template <class T>
  static engine::ui::button* make_button(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                         T* in_owner, void (T::*in_handler)()) {
    auto* obj = make_box(in_parent, in_name, in_pos, {160.0f, 60.0f});
    obj->add_component<engine::ui::image>();
    auto* btn = obj->add_component<engine::ui::button>();
    make_label(*obj);
    engine::ref<T> target(in_owner);
    btn->on_click().add([target, in_handler] {
      if (target) (target.get()->*in_handler)();
    });
    return btn;
  }

  // The same button at that size, its label with it.
  template <class T>
  static engine::ui::button* make_button(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                         T* in_owner, void (T::*in_handler)(), engine::vec2 in_size) {
    auto* btn = make_button(in_parent, in_name, in_pos, in_owner, in_handler);
    engine::ui::rect_transform::of(btn->game_obj()).set_size_delta(in_size);
    if (engine::transform* label = btn->game_obj().transform().find("Text")) {
      engine::ui::rect_transform::of(label->game_obj()).set_size_delta(label_size(in_size));
    }
    return btn;
  }

  // The same button at that size with that text on its label.
  template <class T>
  static engine::ui::button* make_button(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                         T* in_owner, void (T::*in_handler)(), engine::vec2 in_size,
                                         const std::string& in_label) {
    auto* btn = make_button(in_parent, in_name, in_pos, in_owner, in_handler, in_size);
    set_label(btn, in_label);
    return btn;
  }

  // Sets the text of the button's "Text" label, where it has one.
  static void set_label(engine::ui::button* in_btn, const std::string& in_text);

  // A tab of that size: an image, a button, the centred label "txt", the check mark "img_check"
  // of the selected tab along its bottom edge, and the tab_abstract its tab group drives.
  static engine::game_object* make_tab(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                       engine::vec2 in_size);

  // A 220 x 64 hold-to-repeat cost button: its cost picture and the amount beside it below, its
  // centred title above.
  static btn_buy_continuity* make_cost_hold(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos);

  // A clear image over the object's whole box that takes the pointer (a list's drag and wheel, a
  // card's tap).
  static engine::ui::image* make_hit_area(engine::game_object& in_obj);

  // A list row's root of that size, hung from the top of its list (row 0 at the top, the next
  // ones below), on a faint background.
  static void make_row_root(engine::game_object& in_root, engine::vec2 in_size);

  // A box "list" holding the list component, whose row template is made from the template at
  // that path (none when it does not load). The box is the list's visible range, and a clear
  // image over it, drawn behind the rows, is where a drag or the wheel finds the list: in the
  // gaps between rows and past the last one too. Whatever must take a tap within that range is
  // drawn above the list (made after it), never below it.
  template <class List>
  static List* make_list(engine::game_object* in_parent, const char* in_template, engine::vec2 in_pos,
                         engine::vec2 in_size) {
    auto* list_obj = make_box(in_parent, "list", in_pos, in_size);
    make_hit_area(*list_obj);
    auto* proto = engine::templates::instantiate(in_template, list_obj);
    auto* rows = list_obj->add_component<List>();
    if (proto) rows->templates.emplace_back(proto);
    return rows;
  }
};
