/*
 * Builds the console's widgets in code and keeps them in step with the control's pages. build()
 * lays out the tab rows, the pages and the question box, and the helpers it calls register
 * closures with add_sync(). Clicks and typed text go into the page objects; the way back is
 * sync(), whose closures read the pages and update texts, visibility and button states. The
 * closures hold raw pointers into the control, so it must outlive their use. Lists have a fixed
 * number of row widgets, and a shared scroll decides which records they show.
 */
#include "src/tools/operator/ui/op_screen.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/model/player/reward_mgr.h"
#include "src/tools/operator/control.h"
#include "src/tools/operator/op_tool_mgr.h"

namespace ns_op_tool {

namespace {

using engine::game_object;
using engine::vec2;

op_screen*& the_screen() {
  static op_screen* s = nullptr;
  return s;
}

// The window draws a picture without art in a colour of its object's name, tinted by the image's
// colour: each widget wears a skin, a child of one name per kind of widget, so the screen keeps to
// a few colours (a filled image does not name itself on screen).
constexpr const char* BUTTON_SKIN = "face_button";
constexpr const char* FIELD_SKIN = "bg_field";
constexpr const char* PANEL_SKIN = "panel";
constexpr const char* ROW_SKIN = "row_bg";
const engine::color BACKGROUND(0.22f, 0.22f, 0.25f, 1.0f);
const engine::color PANEL(0.6f, 0.6f, 0.65f, 1.0f);
const engine::color FIELD(0.55f, 0.55f, 0.6f, 1.0f);
const engine::color ROW(1.0f, 1.0f, 1.0f, 0.18f);
const engine::color LIGHT(0.93f, 0.94f, 0.96f, 1.0f);
const engine::color HEADING(0.7f, 0.8f, 0.95f, 1.0f);
const engine::color SELECTED(1.0f, 0.86f, 0.45f, 1.0f);

// A place inside a parent: its size and the object.
struct area {
  // Not owned. The size travels with the object because place() needs the parent's width and
  // height to turn top left coordinates into centre offsets.
  game_object* obj;
  vec2 size;
};

// A box at (x, y) from the parent's top left corner.
area place(area in_parent, const char* in_name, float in_x, float in_y, float in_w, float in_h) {
  auto* obj = game_object::create(in_name, in_parent.obj);
  auto& rt = engine::ui::rect_transform::of(*obj);
  rt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.set_size_delta({in_w, in_h});
  // The anchors sit at the parent's centre with y pointing up, so the top left offset becomes the
  // offset between the two centres. In a 100 by 100 parent, a 20 by 10 box at (0, 0) gets (0 + 10
  // - 50, 50 - 0 - 5) = (-40, 45).
  rt.set_anchored_position({in_x + in_w / 2.0f - in_parent.size.x / 2.0f, in_parent.size.y / 2.0f - in_y - in_h / 2.0f});
  return {obj, {in_w, in_h}};
}

// The widget's skin: its first child, as large as it, in that tint; it takes the pointer's hits
// for the widget when in_hit (a click goes up to the widget's handler).
engine::ui::image* skin(game_object* in_widget, const char* in_skin, engine::color in_color, bool in_hit) {
  auto* obj = game_object::create(in_skin, in_widget);
  auto& rt = engine::ui::rect_transform::of(*obj);
  // Anchors on the parent's corners with a zero size delta stretch the skin with the widget, so no
  // size has to be passed in.
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  auto* img = obj->add_component<engine::ui::image>();
  img->set_type(engine::ui::image_type::filled);
  img->set_fill_method(engine::ui::fill_method::horizontal);
  img->set_color(in_color);
  img->set_raycast_target(in_hit);
  return img;
}

area panel(area in_parent, const char* in_name, float in_x, float in_y, float in_w, float in_h,
           engine::color in_color = PANEL, const char* in_skin = PANEL_SKIN) {
  area a = place(in_parent, in_name, in_x, in_y, in_w, in_h);
  skin(a.obj, in_skin, in_color, false);
  return a;
}

engine::ui::text* label(area in_parent, const char* in_name, float in_x, float in_y, float in_w, float in_h,
                        const std::string& in_text, int in_size = 20,
                        engine::ui::text_anchor in_anchor = engine::ui::text_anchor::middle_left,
                        engine::color in_color = LIGHT) {
  auto* t = place(in_parent, in_name, in_x, in_y, in_w, in_h).obj->add_component<engine::ui::text>();
  // A text lies over the skin of its button or field, so it must not take the pointer hit meant
  // for that skin.
  t->set_raycast_target(false);
  t->set_font_size(in_size);
  t->set_alignment(in_anchor);
  t->set_color(in_color);
  t->set_text(in_text);
  return t;
}

// A button with its label "Text"; a selected (unclickable) one shows brighter than the others.
engine::ui::button* button(area in_parent, const char* in_name, float in_x, float in_y, float in_w, float in_h,
                           const std::string& in_caption, std::function<void()> in_on_click) {
  area a = place(in_parent, in_name, in_x, in_y, in_w, in_h);
  // Made before the label, so the skin stays the first child. It is also the button's target
  // graphic, which is what the state colours below are applied to.
  auto* img = skin(a.obj, BUTTON_SKIN, engine::color::white(), true);
  auto* b = a.obj->add_component<engine::ui::button>();
  b->set_target_graphic(img);
  engine::ui::color_block colors = b->colors();
  colors.normal_color = engine::color(0.8f, 0.8f, 0.8f, 1.0f);
  colors.highlighted_color = engine::color(0.9f, 0.9f, 0.9f, 1.0f);
  colors.pressed_color = engine::color(0.6f, 0.6f, 0.6f, 1.0f);
  // The disabled colour is the brightest of the four because tab_pages() marks the selected tab by
  // making its button not interactable.
  colors.disabled_color = engine::color(1.0f, 1.0f, 1.0f, 1.0f);
  b->set_colors(colors);
  label(a, "Text", 4.0f, 2.0f, in_w - 8.0f, in_h - 4.0f, in_caption, 20, engine::ui::text_anchor::middle_center);
  b->on_click().add(std::move(in_on_click));
  return b;
}

// An input field; what the operator types goes to in_on_change.
engine::ui::input_field* field(area in_parent, const char* in_name, float in_x, float in_y, float in_w, float in_h,
                               std::function<void(const std::string&)> in_on_change) {
  area a = place(in_parent, in_name, in_x, in_y, in_w, in_h);
  auto* img = skin(a.obj, FIELD_SKIN, FIELD, true);
  a.obj->add_component<engine::ui::rect_mask_2d>();
  auto* f = a.obj->add_component<engine::ui::input_field>();
  f->set_target_graphic(img);
  f->set_text_component(label(a, "Text", 8.0f, 2.0f, in_w - 16.0f, in_h - 4.0f, "", 20));
  // Calling an empty std::function throws std::bad_function_call, so a field without a handler
  // registers none.
  if (in_on_change) f->on_value_changed().add(std::move(in_on_change));
  return f;
}

// Shows the page's text in the field unless the operator is typing in it.
void show(engine::ui::input_field* in_field, const std::string& in_text) {
  // Setting without notifying keeps a value that comes from the page from going back through
  // on_value_changed as if it had been typed. The comparison skips the write when nothing has
  // changed.
  if (!in_field->is_focused() && in_field->get_text() != in_text) in_field->set_text_without_notify(in_text);
}

void show_active(game_object* in_obj, bool in_active) {
  if (in_obj->active_self() != in_active) in_obj->set_active(in_active);
}

// Cuts at each separator and keeps empty parts: with " : " the text "a : b" gives "a" and "b", "a
// : " gives "a" and "", and an empty text gives one empty part. in_sep must not be empty, or from
// would never advance and the loop would not end.
std::vector<std::string> split(const std::string& in_text, std::string_view in_sep) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = in_text.find(in_sep, from);
    out.push_back(in_text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + in_sep.size();
  }
}

constexpr float ROW_H = 36.0f;

// The first shown position of a list or a text, moved by its arrows and held within the rows.
struct scroll {
  // Zero-based index of the top row; count is how many rows there are and shown how many fit.
  // move() keeps first between 0 and max(0, count - shown).
  int first = 0;
  int count = 0;
  int shown = 1;
  // With 25 rows and 10 shown, paging down goes 0, 10, then 15 instead of 20, so the last page
  // stays full. With fewer rows than fit, the upper bound is 0 and the list does not move.
  void move(int in_by) { first = std::clamp(first + in_by, 0, std::max(0, count - shown)); }
  void follow(int in_count) {
    count = in_count;
    // Moving by 0 only clamps, which brings first back into range after the list has become
    // shorter.
    move(0);
  }
};

// The up and down arrows at the right of a list or text box of that place.
void arrows(op_screen* in_screen, area in_parent, float in_x, float in_y, float in_h, std::shared_ptr<scroll> in_scroll,
            engine::ui::text* in_position) {
  // Both buttons and the position text work on one scroll, kept alive by the shared_ptr copies in
  // their closures. A click moves by as many rows as are shown at once.
  button(in_parent, "btn_up", in_x, in_y, 48.0f, 48.0f, "▲", [in_scroll] { in_scroll->move(-in_scroll->shown); });
  button(in_parent, "btn_down", in_x, in_y + in_h - 48.0f, 48.0f, 48.0f, "▼",
         [in_scroll] { in_scroll->move(in_scroll->shown); });
  in_screen->add_sync([in_scroll, in_position] {
    // first is zero-based and the text counts from one: first 10, shown 10 and count 25 give
    // "11-20" over "/ 25", and first 15 gives "16-25". min() holds last at count when the rows do
    // not fill the box.
    const int last = std::min(in_scroll->count, in_scroll->first + in_scroll->shown);
    in_position->set_text(in_scroll->count == 0 ? "0"
                                                : std::to_string(in_scroll->first + 1) + "-" + std::to_string(last) +
                                                      "\n/ " + std::to_string(in_scroll->count));
  });
}

// A read-only box of many lines (the generated codes, the chat): TEXT_LINES of them at a time.
void text_box(op_screen* in_screen, area in_parent, const char* in_name, float in_x, float in_y, float in_w, float in_h,
              std::function<const std::string&()> in_text) {
  area box = panel(in_parent, in_name, in_x, in_y, in_w - 60.0f, in_h, FIELD, FIELD_SKIN);
  box.obj->add_component<engine::ui::rect_mask_2d>();
  auto* t = label(box, "Text", 10.0f, 6.0f, box.size.x - 20.0f, in_h - 12.0f, "", 18,
                  engine::ui::text_anchor::upper_left);
  auto sc = std::make_shared<scroll>();
  sc->shown = op_screen::TEXT_LINES;
  // The line starts of the text last shown, worked out again only when the text changes.
  auto cached = std::make_shared<std::string>();
  auto starts = std::make_shared<std::vector<std::size_t>>();
  // The first line now on show; -1 equals no scroll position and so forces the text to be set
  // again.
  auto first_shown = std::make_shared<int>(-1);
  in_screen->add_sync([t, sc, in_text, cached, starts, first_shown] {
    const std::string& now = in_text();
    if (now != *cached) {
      *cached = now;
      starts->clear();
      // An empty text has no lines, so the position reads "0". Otherwise offset 0 is the first
      // start and each newline opens another: "ab\ncd\nef" gives 0, 3 and 6. A text that ends in a
      // newline counts an empty last line.
      if (!now.empty()) {
        starts->push_back(0);
        for (std::size_t i = 0; i < now.size(); ++i) {
          if (now[i] == '\n') starts->push_back(i + 1);
        }
      }
      // A new text can have fewer lines, so the scroll is clamped before first is used as an index
      // below.
      sc->follow(static_cast<int>(starts->size()));
      *first_shown = -1;
    }
    if (*first_shown == sc->first) return;
    *first_shown = sc->first;
    if (starts->empty()) {
      t->set_text("");
      return;
    }
    const std::size_t from = (*starts)[static_cast<std::size_t>(sc->first)];
    const std::size_t end_line = static_cast<std::size_t>(sc->first + sc->shown);
    // The slice stops just before the newline in front of the next unseen line. For "ab\ncd\nef"
    // with two lines shown from 0, end_line is 2, to is 6 - 1 = 5 and the slice is "ab\ncd". When
    // no further line start exists, it runs to the end of the text.
    const std::size_t to = end_line < starts->size() ? (*starts)[end_line] - 1 : cached->size();
    t->set_text(cached->substr(from, to - from));
  });
  auto* position = label(in_parent, (std::string(in_name) + "_position").c_str(), in_x + in_w - 56.0f,
                         in_y + in_h / 2.0f - 20.0f, 56.0f, 40.0f, "", 14, engine::ui::text_anchor::middle_center);
  arrows(in_screen, in_parent, in_x + in_w - 52.0f, in_y, in_h, sc, position);
}

// The tab row "tab" over the pages of in_tabs, each page an object named by in_page_name; a click
// goes to in_select.
std::vector<area> tab_pages(op_screen* in_screen, area in_owner, op_tabs& in_tabs, float in_y, float in_tab_w,
                            std::string (*in_page_name)(const std::string&), float in_page_y,
                            std::function<void(int)> in_select) {
  area row = place(in_owner, "tab", 0.0f, in_y, in_owner.size.x, 52.0f);
  std::vector<area> pages;
  std::vector<std::pair<engine::ui::button*, game_object*>> bound;
  float x = 0.0f;
  for (const op_tabs::tab& t : in_tabs.tabs()) {
    const int type = t.type;
    auto* b = button(row, t.object_name.c_str(), x, 0.0f, in_tab_w, 52.0f, t.label, [in_select, type] { in_select(type); });
    x += in_tab_w + 8.0f;
    area page = place(in_owner, in_page_name(t.object_name).c_str(), 0.0f, in_page_y, in_owner.size.x,
                      in_owner.size.y - in_page_y);
    pages.push_back(page);
    bound.emplace_back(b, page.obj);
  }
  // The closure pairs bound[i] with tabs()[i], so the tabs must be complete before this call and
  // keep their order afterwards. The pointer lets each sync read the selection of that moment.
  op_tabs* tabs = &in_tabs;
  in_screen->add_sync([tabs, bound] {
    for (std::size_t i = 0; i < bound.size(); ++i) {
      const bool selected = tabs->tabs()[i].type == tabs->current();
      // The selected tab's button is switched off, so a press on it does not reach in_select a
      // second time.
      bound[i].first->set_interactable(!selected);
      if (engine::transform* l = bound[i].first->game_obj().transform().find("Text")) {
        l->game_obj().get_component<engine::ui::text>()->set_color(selected ? SELECTED : LIGHT);
      }
      // Before a first selection current() is -1, so pages with types from 0 up are all hidden.
      show_active(bound[i].second, selected);
    }
  });
  return pages;
}

// The page of that type among the pages tab_pages made (in the tabs' order).
area page_of(const op_tabs& in_tabs, const std::vector<area>& in_pages, int in_type) {
  // Relies on in_pages having one entry per tab in the same order. A type without a tab falls back
  // to the first page, so in_pages must not be empty.
  for (std::size_t i = 0; i < in_tabs.tabs().size(); ++i) {
    if (in_tabs.tabs()[i].type == in_type) return in_pages[i];
  }
  return in_pages.front();
}

// Drops a leading "item_" and leaves other names as they are: "item_user" becomes "user", from
// which part_of() makes "part_user", while "user" stays "user".
std::string without_item(const std::string& in_tab) { return in_tab.substr(in_tab.rfind("item_") == 0 ? 5 : 0); }
std::string part_of(const std::string& in_tab) { return "part_" + without_item(in_tab); }

// The arrows and position of a list of rows at in_top of its page, following in_count rows.
void list_arrows(op_screen* in_screen, area in_page, float in_w, float in_top, std::shared_ptr<scroll> in_scroll,
                 std::function<int()> in_count) {
  // Registered ahead of the position text, so that count and first are up to date when the closure
  // from arrows() prints them.
  in_screen->add_sync([in_scroll, in_count] { in_scroll->follow(in_count()); });
  auto* position = label(in_page, "txt_position", in_w + 4.0f, in_top + ROW_H * op_screen::LIST_ROWS / 2.0f - 20.0f, 56.0f,
                         40.0f, "", 14, engine::ui::text_anchor::middle_center);
  arrows(in_screen, in_page, in_w + 8.0f, in_top, ROW_H * op_screen::LIST_ROWS, in_scroll, position);
}

// A list's column heading: its object, where it starts, how wide, its text.
struct heading {
  const char* name;
  float x;
  float w;
  const char* text;
};

// The headings "head" at in_top of the page and the list "list" of rows under them.
area headed_list(area in_page, float in_top, float in_w, std::initializer_list<heading> in_headings) {
  area head = place(in_page, "head", 0.0f, in_top, in_w, 36.0f);
  for (const heading& h : in_headings) {
    label(head, h.name, h.x, 0.0f, h.w, 36.0f, h.text, 18, engine::ui::text_anchor::middle_left, HEADING);
  }
  return place(in_page, "list", 0.0f, in_top + 40.0f, in_w, ROW_H * op_screen::LIST_ROWS);
}

// The row "item_N" of a list.
area list_row(area in_list, int in_row) {
  // A row takes 36 units of height but its panel is 4 shorter, which leaves a gap: row 2 starts at
  // 72 and ends at 104. The number in the name is the place on screen, not the record's index.
  return panel(in_list, ("item_" + std::to_string(in_row)).c_str(), 0.0f, ROW_H * static_cast<float>(in_row), in_list.size.x,
               ROW_H - 4.0f, ROW, ROW_SKIN);
}

// An edited row's buttons: unclickable while it is locked (sent, until the list is reloaded); a
// row not stored yet has nothing to remove.
void show_row_buttons(bool in_locked, bool in_stored, std::initializer_list<engine::ui::selectable*> in_buttons,
                      engine::ui::button* in_remove) {
  // in_remove is passed apart from in_buttons because it also follows in_stored, which hides it
  // instead of disabling it.
  for (engine::ui::selectable* s : in_buttons) s->set_interactable(!in_locked);
  in_remove->set_interactable(!in_locked);
  show_active(&in_remove->game_obj(), in_stored);
}

// "no name" of the coupon type at that position, "-" for none.
std::string type_caption(const std::vector<coupon::coupon_type_info>& in_types, int in_at) {
  // A negative position, or one past the end of a shortened list, gives "-" instead of an index
  // out of range.
  if (in_at < 0 || in_at >= static_cast<int>(in_types.size())) return "-";
  const coupon::coupon_type_info& t = in_types[static_cast<std::size_t>(in_at)];
  return std::to_string(t.no) + " " + t.name;
}

// --- USER ---

struct user_columns {
  // Describes one list tab of the user page. separator must match the text between the values in
  // that type's lines, because split() cuts there, and fields must follow the order of the values,
  // since value i goes into column i.
  user::part_user::type type;
  const char* separator;
  std::vector<std::pair<const char*, const char*>> fields;  // object name, heading
};

// BASIC has no entry because build_user() shows it as one text. The table is a function-local
// static, built on the first call and kept, so the returned reference stays valid. A type listed
// here needs a tab, or page_of() would put its list on the first page.
const std::vector<user_columns>& user_list_pages() {
  using t = user::part_user::type;
  static const std::vector<user_columns> pages = {
      {t::GOODS, " : ", {{"input_name", "이름"}, {"input_value", "값"}}},
      {t::STAGE, " : ", {{"input_lv", "난이도"}, {"input_chapter", "챕터"}}},
      {t::WEAPON, " | ", {{"input_name", "이름"}, {"input_grade", "등급"}, {"input_star", "성급"}, {"input_count", "개수"}, {"input_lv", "레벨"}, {"input_awakening", "각성"}}},
      {t::ACC, " | ", {{"input_name", "이름"}, {"input_grade", "등급"}, {"input_star", "성급"}, {"input_count", "개수"}, {"input_lv", "레벨"}, {"input_awakening", "각성"}}},
      {t::ARMOR, " | ", {{"input_name", "이름"}, {"input_lv", "레벨"}, {"input_awakening", "각성"}}},
      {t::SOLDIER, " | ", {{"input_name", "이름"}, {"input_star", "성급"}, {"input_count", "개수"}, {"input_lv", "레벨"}, {"input_awakening", "각성"}}},
      {t::TROPHY, " | ", {{"input_name", "이름"}, {"input_star", "성급"}, {"input_count", "개수"}, {"input_lv", "레벨"}}},
      {t::COLLECTION, " | ", {{"input_name", "이름"}, {"input_count", "개수"}, {"input_lv", "레벨"}}},
  };
  return pages;
}

// A list page of read-only rows, one a line of the page, its values in the named fields.
void user_list(op_screen* in_screen, area in_page, user::part_user& in_user, const user_columns& in_columns) {
  const float w = in_page.size.x - 60.0f;
  // The first column has 360 and the others share the rest: w 1560 with four fields gives (1560 -
  // 360) / 3 = 400, so the columns start at 0, 360, 760 and 1160. The size test keeps a single
  // field from dividing by 0.
  const float cell_w = in_columns.fields.size() > 2 ? (w - 360.0f) / static_cast<float>(in_columns.fields.size() - 1) : (w - 360.0f);
  auto cell_x = [&](std::size_t i) { return i == 0 ? 0.0f : 360.0f + cell_w * static_cast<float>(i - 1); };
  // Widths are 8 less than the step from column to column, so neighbouring texts do not touch.
  auto width_of = [&](std::size_t i) { return i == 0 ? 352.0f : cell_w - 8.0f; };
  area head = place(in_page, "head", 0.0f, 0.0f, w, 36.0f);
  for (std::size_t i = 0; i < in_columns.fields.size(); ++i) {
    label(head, in_columns.fields[i].first, cell_x(i) + 8.0f, 0.0f, width_of(i), 36.0f, in_columns.fields[i].second, 18,
          engine::ui::text_anchor::middle_left, HEADING);
  }
  area list = place(in_page, "list", 0.0f, 40.0f, w, ROW_H * op_screen::LIST_ROWS);
  auto sc = std::make_shared<scroll>();
  sc->shown = op_screen::LIST_ROWS;
  // The row widgets are made once; scrolling changes their texts and visibility, not the objects.
  std::vector<std::pair<game_object*, std::vector<engine::ui::text*>>> rows;
  for (int r = 0; r < op_screen::LIST_ROWS; ++r) {
    area row = panel(list, ("item_" + std::to_string(r)).c_str(), 0.0f, ROW_H * static_cast<float>(r), w, ROW_H - 4.0f, ROW, ROW_SKIN);
    std::vector<engine::ui::text*> cells;
    for (std::size_t i = 0; i < in_columns.fields.size(); ++i) {
      cells.push_back(label(row, in_columns.fields[i].first, cell_x(i) + 8.0f, 0.0f, width_of(i), ROW_H - 4.0f, "", 18));
    }
    rows.emplace_back(row.obj, std::move(cells));
  }
  const user::part_user* u = &in_user;
  const auto type = in_columns.type;
  // Added before the row closure, so that first is clamped to the new number of lines before the
  // rows read it.
  list_arrows(in_screen, in_page, w, 40.0f, sc, [u, type] { return static_cast<int>(u->lines(type).size()); });
  const std::string separator = in_columns.separator;
  in_screen->add_sync([u, type, separator, sc, rows] {
    const std::vector<std::string>& lines = u->lines(type);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      const int at = sc->first + r;
      const bool has = at < static_cast<int>(lines.size());
      show_active(rows[static_cast<std::size_t>(r)].first, has);
      if (!has) continue;
      const std::vector<std::string> values = split(lines[static_cast<std::size_t>(at)], separator);
      const auto& cells = rows[static_cast<std::size_t>(r)].second;
      // A line with fewer values than columns clears the remaining cells, which would otherwise
      // keep the text of the line shown before. Values beyond the last column are dropped.
      for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->set_text(i < values.size() ? values[i] : std::string());
    }
  });
}

void build_user(op_screen* in_screen, area in_page, user::part_user& in_user) {
  user::part_user* u = &in_user;
  label(in_page, "txt_nickname", 0.0f, 0.0f, 90.0f, 48.0f, "닉네임");
  // Typing is stored in the page at once, and the closure below writes the stored text back
  // through show(), so page and field follow each other in both directions.
  auto* nickname = field(in_page, "input_nickname", 90.0f, 0.0f, 300.0f, 48.0f, [u](const std::string& s) { u->input_nickname = s; });
  button(in_page, "btn_load", 400.0f, 0.0f, 200.0f, 48.0f, "닉네임으로 불러오기", [u] { u->on_load_click(); });
  label(in_page, "txt_uid", 640.0f, 0.0f, 60.0f, 48.0f, "uid");
  auto* uid = field(in_page, "input_uid", 700.0f, 0.0f, 300.0f, 48.0f, [u](const std::string& s) { u->input_uid = s; });
  button(in_page, "btn_load_uid", 1010.0f, 0.0f, 200.0f, 48.0f, "uid로 불러오기", [u] { u->on_load_using_uid_click(); });
  auto* error = label(in_page, "txt_error", 1230.0f, 0.0f, in_page.size.x - 1230.0f, 48.0f, "", 18,
                      engine::ui::text_anchor::middle_left, engine::color(1.0f, 0.45f, 0.4f, 1.0f));
  in_screen->add_sync([u, nickname, uid, error] {
    show(nickname, u->input_nickname);
    show(uid, u->input_uid);
    error->set_text(u->error_notice);
  });
  std::vector<area> pages = tab_pages(in_screen, in_page, in_user.tabs(), 64.0f, 150.0f, &part_of, 132.0f,
                                      [u](int t) { u->on_click_tab(static_cast<user::part_user::type>(t)); });
  // BASIC: its six lines in one text.
  auto* desc = label(page_of(in_user.tabs(), pages, static_cast<int>(user::part_user::type::BASIC)), "txt_desc", 8.0f, 0.0f, 900.0f, 300.0f,
                     "", 22, engine::ui::text_anchor::upper_left);
  in_screen->add_sync([u, desc] {
    std::string text;
    // A newline goes in front of a line once text has content, so "a" and "b" become "a\nb"
    // without a newline at the end.
    for (const std::string& l : u->lines(user::part_user::type::BASIC)) text += (text.empty() ? "" : "\n") + l;
    desc->set_text(text);
  });
  // The page is looked up by type, so the order of user_list_pages() need not follow the order of
  // the tabs.
  for (const user_columns& c : user_list_pages()) user_list(in_screen, page_of(in_user.tabs(), pages, static_cast<int>(c.type)), in_user, c);
}

// --- COUPON ---

// A button that shows the chosen option and takes the next one on each click (the pages' drop-downs).
engine::ui::button* chooser(op_screen* in_screen, area in_parent, const char* in_name, float in_x, float in_y, float in_w,
                            float in_h, std::function<std::string()> in_caption, std::function<void()> in_next) {
  // Created without a caption; the closure below fills it at each sync, so a click that changes
  // the choice becomes visible when sync() next runs.
  auto* b = button(in_parent, in_name, in_x, in_y, in_w, in_h, "", std::move(in_next));
  // button() has just made the child "Text" with its text component, so neither lookup is tested
  // for null.
  auto* caption = b->game_obj().transform().find("Text")->game_obj().get_component<engine::ui::text>();
  in_screen->add_sync([caption, in_caption] { caption->set_text(in_caption()); });
  return b;
}

template <class Items>
auto* row_at(Items& in_items, int in_at) {
  // Gives null for a negative position or one past the end, so callers have a single pointer to
  // test. They look it up again for each use and do not keep it, because a change to the list can
  // move its elements.
  return in_at >= 0 && in_at < static_cast<int>(in_items.size()) ? &in_items[static_cast<std::size_t>(in_at)] : nullptr;
}

void build_coupon_type(op_screen* in_screen, area in_page, coupon::part_coupon_type& in_types) {
  coupon::part_coupon_type* p = &in_types;
  button(in_page, "btn_add", 0.0f, 0.0f, 160.0f, 48.0f, "추가", [p] { p->add_item(); });
  button(in_page, "btn_refresh", 170.0f, 0.0f, 160.0f, 48.0f, "새로고침", [p] { p->on_refresh_click(); });
  const float w = in_page.size.x - 60.0f;
  area list = headed_list(in_page, 56.0f, w,
                          {{"txt_no", 8.0f, 80.0f, "번호"}, {"txt_name", 90.0f, 400.0f, "이름"},
                           {"txt_use", 500.0f, 260.0f, "사용 방식"}, {"txt_date", 770.0f, 300.0f, "만료 날짜"}});
  auto sc = std::make_shared<scroll>();
  sc->shown = op_screen::LIST_ROWS;
  for (int r = 0; r < op_screen::LIST_ROWS; ++r) {
    area row = list_row(list, r);
    // Worked out at the time of the call, so a row's handlers reach the record scrolled into that
    // row, not the one it showed when built: first 10 and r 3 give record 13.
    auto at = [sc, r] { return sc->first + r; };
    auto* no = label(row, "txt_no", 8.0f, 0.0f, 80.0f, ROW_H - 4.0f, "", 18);
    auto* name = field(row, "input_name", 90.0f, 2.0f, 400.0f, ROW_H - 8.0f, [p, at](const std::string& s) {
      if (auto* i = row_at(p->items(), at())) i->input_name = s;
    });
    auto* use = chooser(
        in_screen, row, "dropdown_use", 500.0f, 2.0f, 260.0f, ROW_H - 8.0f,
        [p, at] {
          const auto* i = row_at(p->items(), at());
          const int pos = i ? i->use_position : -1;
          // Both bounds are tested before USE_TYPES is indexed; a missing record or a position
          // outside the table shows "-".
          return pos >= 0 && pos < static_cast<int>(std::size(coupon::USE_TYPES)) ? std::string(coupon::USE_TYPES[pos].label) : std::string("-");
        },
        [p, at] {
          // Steps round the table: with three options 2 goes back to 0, and from -1 the step gives
          // 0.
          if (auto* i = row_at(p->items(), at())) i->use_position = (i->use_position + 1) % static_cast<int>(std::size(coupon::USE_TYPES));
        });
    auto* date = field(row, "input_date", 770.0f, 2.0f, 300.0f, ROW_H - 8.0f, [p, at](const std::string& s) {
      if (auto* i = row_at(p->items(), at())) i->input_date = s;
    });
    auto* update = button(row, "btn_update", 1090.0f, 2.0f, 140.0f, ROW_H - 8.0f, "저장", [p, at] {
      if (auto* i = row_at(p->items(), at())) i->on_update_click();
    });
    auto* remove = button(row, "btn_remove", 1240.0f, 2.0f, 140.0f, ROW_H - 8.0f, "삭제", [p, at] {
      if (auto* i = row_at(p->items(), at())) i->on_remove_click();
    });
    game_object* row_obj = row.obj;
    in_screen->add_sync([p, at, row_obj, no, name, use, date, update, remove] {
      const auto* i = row_at(p->items(), at());
      show_active(row_obj, i != nullptr);
      if (!i) return;
      // A negative no marks a record that is not stored yet. It has no number to show, and the
      // same test hides its remove button below.
      no->set_text(i->info.no < 0 ? "새 타입" : std::to_string(i->info.no));
      show(name, i->input_name);
      show(date, i->input_date);
      show_row_buttons(i->locked, i->info.no >= 0, {use, update}, remove);
    });
  }
  // 96 is the top of the list: the headings start at 56 and headed_list() puts the rows 40 below
  // that.
  list_arrows(in_screen, in_page, w, 96.0f, sc, [p] { return static_cast<int>(p->items().size()); });
}

void build_reward(op_screen* in_screen, area in_page, coupon::part_reward& in_reward) {
  coupon::part_reward* p = &in_reward;
  label(in_page, "txt_type", 0.0f, 0.0f, 120.0f, 48.0f, "쿠폰 타입");
  chooser(
      in_screen, in_page, "dropdown_coupon_type", 120.0f, 0.0f, 320.0f, 48.0f,
      [p] {
        return type_caption(p->coupon_type_info_list(), p->select_list_type_index());
      },
      [p] {
        const int n = static_cast<int>(p->coupon_type_info_list().size());
        // Without types n is 0 and the remainder would divide by zero, so the click does nothing.
        // From an index of -1 the first click picks 0.
        if (n > 0) p->on_list_coupon_type_select((p->select_list_type_index() + 1) % n);
      });
  button(in_page, "btn_add", 460.0f, 0.0f, 160.0f, 48.0f, "추가", [p] { p->add_item(); });
  button(in_page, "btn_refresh", 630.0f, 0.0f, 160.0f, 48.0f, "새로고침", [p] { p->send_get_all(); });
  const float w = in_page.size.x - 60.0f;
  area list = headed_list(in_page, 56.0f, w,
                          {{"txt_no", 8.0f, 80.0f, "번호"}, {"txt_reward_type", 90.0f, 220.0f, "보상 종류"},
                           {"txt_index", 320.0f, 140.0f, "인덱스"}, {"txt_reward", 470.0f, 300.0f, "보상"},
                           {"txt_value", 780.0f, 200.0f, "수량"}});
  auto sc = std::make_shared<scroll>();
  sc->shown = op_screen::LIST_ROWS;
  for (int r = 0; r < op_screen::LIST_ROWS; ++r) {
    area row = list_row(list, r);
    auto at = [sc, r] { return sc->first + r; };
    auto* no = label(row, "txt_no", 8.0f, 0.0f, 80.0f, ROW_H - 4.0f, "", 18);
    auto* type = chooser(
        in_screen, row, "dropdown_reward_type", 90.0f, 2.0f, 220.0f, ROW_H - 8.0f,
        [p, at] {
          const auto* i = row_at(p->items(), at());
          const int t = i ? i->select_reward_type() : -1;
          // A missing record gives -1, and the test comes before the cast so that it never reaches
          // str_reward() as a type.
          return t < 0 ? std::string("-") : ns_reward::reward_mgr::instance().str_reward(static_cast<ns_reward::reward_enum::type>(t));
        },
        [p, at] {
          if (auto* i = row_at(p->items(), at())) {
            const int n = static_cast<int>(coupon::part_reward::reward_type_list().size());
            // reward_type_position counts within reward_type_list() and is not the type itself,
            // which is why the caption above asks select_reward_type() instead.
            if (n > 0) i->on_reward_type_select((i->reward_type_position + 1) % n);
          }
        });
    auto* index = field(row, "input_reward_index", 320.0f, 2.0f, 140.0f, ROW_H - 8.0f, [p, at](const std::string& s) {
      // The index goes through a method, where the value field below is a plain assignment. The
      // closure then shows input_reward_index and txt_reward as the record holds them.
      if (auto* i = row_at(p->items(), at())) i->on_reward_index_edit(s);
    });
    auto* name = label(row, "txt_reward", 470.0f, 0.0f, 300.0f, ROW_H - 4.0f, "", 18);
    auto* value = field(row, "input_reward_value", 780.0f, 2.0f, 200.0f, ROW_H - 8.0f, [p, at](const std::string& s) {
      if (auto* i = row_at(p->items(), at())) i->input_reward_value = s;
    });
    auto* update = button(row, "btn_update", 1000.0f, 2.0f, 140.0f, ROW_H - 8.0f, "저장", [p, at] {
      if (auto* i = row_at(p->items(), at())) i->on_update_click();
    });
    auto* remove = button(row, "btn_remove", 1150.0f, 2.0f, 140.0f, ROW_H - 8.0f, "삭제", [p, at] {
      if (auto* i = row_at(p->items(), at())) i->on_remove_click();
    });
    game_object* row_obj = row.obj;
    in_screen->add_sync([p, at, row_obj, no, type, index, name, value, update, remove] {
      const auto* i = row_at(p->items(), at());
      show_active(row_obj, i != nullptr);
      if (!i) return;
      no->set_text(i->info.no < 0 ? "새 보상" : std::to_string(i->info.no));
      show(index, i->input_reward_index);
      name->set_text(i->txt_reward);
      show(value, i->input_reward_value);
      show_row_buttons(i->locked, i->info.no >= 0, {type, update}, remove);
    });
  }
  list_arrows(in_screen, in_page, w, 96.0f, sc, [p] { return static_cast<int>(p->items().size()); });
}

void build_generate(op_screen* in_screen, area in_page, coupon::part_generate& in_generate) {
  coupon::part_generate* p = &in_generate;
  label(in_page, "txt_type", 0.0f, 0.0f, 120.0f, 48.0f, "쿠폰 타입");
  chooser(
      in_screen, in_page, "dropdown_type", 120.0f, 0.0f, 320.0f, 48.0f,
      [p] {
        return type_caption(p->coupon_type_info_list(), p->type_position);
      },
      [p] {
        const int n = static_cast<int>(p->coupon_type_info_list().size());
        // Writes the position straight into the page, where the reward page calls a method for its
        // choice. The test on n again prevents a remainder by 0.
        if (n > 0) p->type_position = (p->type_position + 1) % n;
      });
  label(in_page, "txt_count", 460.0f, 0.0f, 80.0f, 48.0f, "개수");
  auto* count = field(in_page, "input_count", 540.0f, 0.0f, 200.0f, 48.0f, [p](const std::string& s) { p->input_count = s; });
  button(in_page, "btn_generate", 760.0f, 0.0f, 160.0f, 48.0f, "생성", [p] { p->on_generate_click(); });
  button(in_page, "btn_reset", 930.0f, 0.0f, 160.0f, 48.0f, "지우기", [p] { p->on_reset_click(); });
  in_screen->add_sync([p, count] { show(count, p->input_count); });
  // The written return type of the lambda matters: a deduced one would be a string by value, and
  // text_box() would be reading a reference to a temporary that is already gone.
  text_box(in_screen, in_page, "input_coupon", 0.0f, 60.0f, 700.0f, in_page.size.y - 70.0f,
           [p]() -> const std::string& { return p->input_coupon; });
}

void build_coupon(op_screen* in_screen, area in_page, coupon::part_coupon& in_coupon) {
  coupon::part_coupon* c = &in_coupon;
  std::vector<area> pages = tab_pages(in_screen, in_page, in_coupon.tabs(), 0.0f, 150.0f, &part_of, 68.0f,
                                      [c](int t) { c->on_click_tab(static_cast<coupon::part_coupon::type>(t)); });
  using t = coupon::part_coupon::type;
  // Each sub-page is built into the tab page found by its type, so these three calls do not depend
  // on the order of the tabs.
  build_coupon_type(in_screen, page_of(in_coupon.tabs(), pages, static_cast<int>(t::COUPON_TYPE)), in_coupon.coupon_type());
  build_generate(in_screen, page_of(in_coupon.tabs(), pages, static_cast<int>(t::GENERATE)), in_coupon.generate());
  build_reward(in_screen, page_of(in_coupon.tabs(), pages, static_cast<int>(t::REWARD)), in_coupon.reward());
}

// --- CHAT ---

void build_chat(op_screen* in_screen, area in_page, chat::part_chat& in_chat) {
  chat::part_chat* p = &in_chat;
  button(in_page, "btn_refresh", 0.0f, 0.0f, 160.0f, 48.0f, "새로고침", [p] { p->on_refresh_click(); });
  button(in_page, "btn_reset", 170.0f, 0.0f, 160.0f, 48.0f, "채팅 지우기", [p] { p->on_reset_click(); });
  // 1200 is the width of box and arrows together; the text panel gets 1200 - 60 = 1140 and its
  // label 1140 - 20 = 1120.
  text_box(in_screen, in_page, "input_chat", 0.0f, 60.0f, 1200.0f, in_page.size.y - 70.0f,
           [p]() -> const std::string& { return p->input_chat; });
}

}  // namespace

op_screen* op_screen::build(control& in_control) {
  auto* root = game_object::create("op_tool");
  auto& rt = engine::ui::rect_transform::of(*root);
  auto* cv = root->add_component<engine::ui::canvas>();
  cv->set_render_mode(engine::ui::render_mode::screen_space_overlay);
  auto* scaler = root->add_component<engine::ui::canvas_scaler>();
  scaler->set_ui_scale_mode(engine::ui::scale_mode::scale_with_screen_size);
  scaler->set_reference_resolution({static_cast<float>(WIDTH), static_cast<float>(HEIGHT)});
  // All widgets are placed in WIDTH by HEIGHT units. The scaler fits that reference size into the
  // window, and expand keeps the whole of it visible when the window has another aspect ratio.
  scaler->set_match_mode(engine::ui::screen_match_mode::expand);
  root->add_component<engine::ui::graphic_raycaster>();
  rt.set_size_delta({static_cast<float>(WIDTH), static_cast<float>(HEIGHT)});
  auto* s = root->add_component<op_screen>();
  // Set before the sync() at the end, which does nothing without a control.
  s->control_ = &in_control;
  the_screen() = s;

  area screen{root, {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)}};
  skin(root, PANEL_SKIN, BACKGROUND, false);
  area body = place(screen, "control", 24.0f, 20.0f, WIDTH - 48.0f, HEIGHT - 40.0f);
  control* c = &in_control;
  std::vector<area> pages = tab_pages(s, body, in_control.tabs(), 0.0f, 180.0f, &without_item, 72.0f,
                                      [c](int t) { c->on_click_tab(static_cast<control::type>(t)); });
  build_user(s, page_of(in_control.tabs(), pages, static_cast<int>(control::type::USER)), in_control.user());
  build_coupon(s, page_of(in_control.tabs(), pages, static_cast<int>(control::type::COUPON)), in_control.coupon());
  build_chat(s, page_of(in_control.tabs(), pages, static_cast<int>(control::type::CHAT)), in_control.chat());

  // The question box over everything, hidden until a page asks.
  area confirm = place(screen, "confirm", 0.0f, 0.0f, WIDTH, HEIGHT);
  // The backdrop takes the pointer's hits over the whole screen, so the widgets under an open
  // question cannot be reached with the pointer.
  skin(confirm.obj, PANEL_SKIN, engine::color(0.0f, 0.0f, 0.0f, 0.6f), true);
  area box = panel(confirm, "window", WIDTH / 2.0f - 300.0f, HEIGHT / 2.0f - 120.0f, 600.0f, 240.0f);
  label(box, "txt_desc", 20.0f, 30.0f, 560.0f, 80.0f, "", 24, engine::ui::text_anchor::middle_center);
  button(box, "btn_yes", 110.0f, 150.0f, 160.0f, 56.0f, "확인", [s] {
    // The action is taken out and the box closed before it runs, because it may ask another
    // question: clearing on_yes_ or hiding the box afterwards would lose that one. A moved-from
    // std::function is in an unspecified state, hence the explicit null.
    std::function<void()> yes = std::move(s->on_yes_);
    s->on_yes_ = nullptr;
    if (auto* t = s->game_obj().transform().find("confirm")) t->game_obj().set_active(false);
    if (yes) yes();
  });
  button(box, "btn_no", 330.0f, 150.0f, 160.0f, 56.0f, "취소", [s] {
    // The action is dropped without being called, which also releases what it captured.
    s->on_yes_ = nullptr;
    if (auto* t = s->game_obj().transform().find("confirm")) t->game_obj().set_active(false);
  });
  confirm.obj->set_active(false);
  // Fills the widgets once, so that the screen shows the state of the pages before the first
  // click.
  s->sync();
  return s;
}

op_screen* op_screen::current() { return the_screen(); }

void op_screen::on_destroy() {
  // Cleared only by the screen it points to, so destroying an older screen does not unhook a newer
  // one.
  if (the_screen() == this) the_screen() = nullptr;
}

void op_screen::sync() {
  // Without a control the closures must not run, as they would follow pointers into it.
  if (!control_) return;
  for (const auto& f : syncs_) f();
}

void op_screen::take_questions() {
  // Until a seam is set op_tool_mgr::confirm() drops its question, and build() does not set one.
  // The action waits in on_yes_ for the two buttons; a second question before an answer replaces
  // it, and the first action then never runs.
  op_tool_mgr::instance().set_confirm([this](const std::string& in_text, std::function<void()> in_on_yes) {
    on_yes_ = std::move(in_on_yes);
    engine::transform* box = game_obj().transform().find("confirm");
    if (!box) return;
    if (engine::transform* t = box->find("window/txt_desc")) t->game_obj().get_component<engine::ui::text>()->set_text(in_text);
    box->game_obj().set_active(true);
  });
}

bool op_screen::click(std::string_view in_path) {
  engine::transform* t = game_obj().transform().find(in_path);
  auto* b = t ? t->game_obj().get_component<engine::ui::button>() : nullptr;
  // A null t leaves b null, so the first test also covers the use of t after it. A button that is
  // missing, on a hidden page or refused by press() gives false, and no sync follows.
  if (!b || !t->game_obj().active_in_hierarchy() || !b->press()) return false;
  sync();
  return true;
}

bool op_screen::type(std::string_view in_path, const std::string& in_text) {
  engine::transform* t = game_obj().transform().find(in_path);
  auto* f = t ? t->game_obj().get_component<engine::ui::input_field>() : nullptr;
  if (!f) return false;
  // Uses set_text and not the silent variant of show(), so that the field's change handler stores
  // the text in the page before sync() reads the page back.
  f->set_text(in_text);
  sync();
  return true;
}

std::string op_screen::shown(std::string_view in_path) const {
  engine::transform* t = game_obj().transform().find(in_path);
  if (!t) return {};
  // The order matters: a field also has a child "Text", so it is asked for its own text first,
  // then a plain text, and last the child "Text", which is where a button keeps its caption. An
  // unknown path or an object without text gives an empty string.
  if (auto* f = t->game_obj().get_component<engine::ui::input_field>()) return f->get_text();
  if (auto* x = t->game_obj().get_component<engine::ui::text>()) return x->get_text();
  if (engine::transform* l = t->find("Text")) {
    if (auto* x = l->game_obj().get_component<engine::ui::text>()) return x->get_text();
  }
  return {};
}

bool op_screen::is_shown(std::string_view in_path) const {
  engine::transform* t = game_obj().transform().find(in_path);
  // Looks at the whole hierarchy, so a widget on an unselected page counts as not shown even when
  // it is active itself.
  return t && t->game_obj().active_in_hierarchy();
}

}  // namespace ns_op_tool
