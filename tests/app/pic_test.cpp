/*
 * Builds small picture widgets out of game objects and reads back the text, sprite and active flag
 * that each one leaves. The widgets look up their art and names through the function hooks in
 * pic_services, which the tests fill with lambdas. Goods and hero pictures are put together on an
 * inactive object and then activated, because activation is the moment they draw the request they
 * have kept.
 */
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/app/badge.h"
#include "src/app/count_card.h"
#include "src/app/pic_goods.h"
#include "src/app/pic_hero.h"
#include "src/app/pic_services.h"
#include "src/app/property.h"
#include "src/app/star_list.h"
#include "tests/app/ui_widget_fixture.h"

namespace {

class pic_test : public ui_widget_fixture {
 protected:
  // Hooks and sprites are shared by the whole process, so anything a test leaves there would reach
  // the next one. They are emptied before the base fixture takes its own state down.
  void TearDown() override {
    ns_pic::pic_services::hooks() = {};
    engine::sprites::reset();
    ui_widget_fixture::TearDown();
  }
  static std::shared_ptr<const engine::sprite> sprite(const std::string& name) { return engine::sprites::get(name); }
  static engine::ui::image* image(engine::game_object* parent, const char* name) {
    return engine::game_object::create(name, parent)->add_component<engine::ui::image>();
  }
  static engine::ui::text* text(engine::game_object* parent, const char* name) {
    return engine::game_object::create(name, parent)->add_component<engine::ui::text>();
  }
};

TEST_F(pic_test, count_cards_show_nothing_for_none_and_commas_from_a_thousand) {
  auto* obj = engine::game_object::create("count");
  auto* card = obj->add_component<ns_pic::count_card>();
  // The card has no text component yet, so it has nowhere to write and returns false.
  EXPECT_FALSE(card->set_text(3));
  auto* txt = text(obj, "txt");
  card->set_txt(txt);
  // Zero and negative counts give an empty text, yet they still count as a successful draw.
  // Grouping begins at four digits, so 1234 becomes "1,234".
  const struct {
    std::int64_t count;
    const char* shown;
  } cases[] = {{0, ""}, {-1, ""}, {7, "7"}, {1234, "1,234"}};
  for (const auto& c : cases) {
    // Hiding the card first gives the last check its meaning: set_info has to switch the object
    // back on, even for an empty text.
    card->hide();
    EXPECT_TRUE(card->set_info(c.count));
    EXPECT_EQ(txt->get_text(), c.shown);
    EXPECT_TRUE(obj->active_self());
  }
}

TEST_F(pic_test, star_rows_light_the_first_stars_and_stop_at_the_end) {
  auto* obj = engine::game_object::create("stars");
  auto* stars = obj->add_component<ns_pic::star_list>();
  EXPECT_FALSE(stars->set_info(3));  // an empty list
  std::vector<ns_pic::star_item*> items;
  for (const char* name : {"s0", "s1"}) {
    auto* s = engine::game_object::create(name, obj)->add_component<ns_pic::star_item>();
    s->set_img(image(&s->game_obj(), "img"));
    stars->add_item(s);
    items.push_back(s);
  }
  EXPECT_FALSE(stars->set_info(1));  // no lit-star sprite
  stars->set_sprite_normal(sprite("star"));
  // Three stars are asked of a row of two. Both light up and the surplus is ignored rather than
  // refused.
  EXPECT_TRUE(stars->set_info(3));
  for (auto* s : items) {
    EXPECT_TRUE(s->game_obj().active_self());
    EXPECT_EQ(s->img()->get_sprite()->name(), "star");
  }
  EXPECT_TRUE(stars->set_info(0));
  for (auto* s : items) EXPECT_FALSE(s->game_obj().active_self());
  EXPECT_EQ(stars->get_item(2), nullptr);
  EXPECT_EQ(stars->get_item(-1), nullptr);
}

TEST_F(pic_test, the_element_symbol_is_made_once_per_element_and_remade_on_request) {
  // The template lambda raises this on every build, which tells a reused symbol from a new one.
  int made = 0;
  engine::templates::add("prefab/property/fire", [&](engine::game_object& root) {
    ++made;
    engine::ui::rect_transform::of(root);
    root.add_component<engine::ui::image>();
  });
  engine::templates::add("prefab/property/bare", [](engine::game_object&) {});
  auto& h = ns_pic::pic_services::hooks();
  // Element 1 has a full template, 9 has one without the image that property_obj_of looks for, and
  // the others get an empty path, meaning no symbol.
  h.property_ui_path = [](int i) { return i == 1 ? std::string("prefab/property/fire") : i == 9 ? "prefab/property/bare" : ""; };
  h.property_obj_of = [](engine::game_object& o) -> engine::component* { return o.get_component<engine::ui::image>(); };

  auto* obj = engine::game_object::create("property");
  auto* p = obj->add_component<ns_pic::property>();
  EXPECT_FALSE(p->set_obj(1));  // no parent transform
  auto* holder = engine::game_object::create("holder", obj);
  p->set_transform_obj(holder);
  EXPECT_TRUE(p->set_info(1));
  // Repeating set_info with the same element keeps the symbol, so the build count stays at 1.
  // set_obj further down builds again regardless.
  EXPECT_TRUE(p->set_info(1));
  EXPECT_EQ(made, 1);
  ASSERT_NE(p->property_obj(), nullptr);
  EXPECT_EQ(engine::ui::rect_transform::of(p->property_obj()->game_obj()).anchor_min(), (engine::vec2{0.5f, 0.5f}));
  EXPECT_TRUE(p->set_obj(1));
  EXPECT_EQ(made, 2);
  // The child count is read only after a frame has passed, by which time the replaced symbol has
  // left the holder.
  frames(1);
  EXPECT_EQ(holder->transform().child_count(), 1);
  // An element without a symbol: nothing made, true all the same.
  EXPECT_TRUE(p->set_info(-1));
  EXPECT_EQ(p->property_obj(), nullptr);
  EXPECT_FALSE(p->dispose_obj());
  // A symbol template without its component stays under the parent, unusable.
  EXPECT_EQ(p->make_obj(9), nullptr);
}

TEST_F(pic_test, a_goods_picture_drawn_before_set_up_draws_the_last_call_then) {
  ns_pic::pic_services::hooks().goods_pic = [](int t) { return t == 2 ? sprite("gold") : nullptr; };
  ns_pic::pic_services::hooks().goods_name = [](int t) { return t == 2 ? std::string("Gold") : ""; };
  auto* obj = engine::game_object::create("goods");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_goods>();
  auto* img = image(obj, "img");
  auto* name = text(obj, "name");
  pic->set_img_pic(img);
  pic->set_txt_name(name);
  // Neither call can draw yet, but both are accepted. Type 5 has no name or icon, so a later
  // "Gold" proves that the second call replaced the first.
  EXPECT_TRUE(pic->set_info(5));
  EXPECT_TRUE(pic->set_info(2));
  EXPECT_EQ(name->get_text(), "");
  obj->set_active(true);
  EXPECT_EQ(name->get_text(), "Gold");
  EXPECT_TRUE(img->game_obj().active_self());
  EXPECT_EQ(img->get_sprite()->name(), "gold");
  EXPECT_FALSE(pic->set_info(ns_pic::pic_goods::NONE));
  pic->set_info(7);  // no icon: hidden
  EXPECT_FALSE(img->game_obj().active_self());
  EXPECT_EQ(pic->get_game_obj(), obj);
}

TEST_F(pic_test, a_hero_picture_shows_its_badge_only_when_it_could_be_drawn) {
  ns_pic::pic_services::hooks().armor_icon = [](int i) { return i == 3 ? sprite("armor-3") : nullptr; };
  ns_pic::pic_services::hooks().badge_pic = [](int i) { return i >= 0 ? sprite("badge-" + std::to_string(i)) : nullptr; };
  auto* obj = engine::game_object::create("hero");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  auto* img = image(obj, "img");
  auto* b = engine::game_object::create("badge", obj)->add_component<ns_pic::badge>();
  b->set_img(image(&b->game_obj(), "img"));
  pic->set_img_pic(img);
  pic->set_badge_widget(b);
  pic->set_info(3, 1);
  obj->set_active(true);
  EXPECT_TRUE(img->game_obj().active_self());
  EXPECT_TRUE(b->game_obj().active_self());
  EXPECT_EQ(b->img()->get_sprite()->name(), "badge-1");
  // Armour 4 has no icon and badge -1 has no sprite, so both objects are hidden.
  pic->set_info(4, -1);
  EXPECT_FALSE(img->game_obj().active_self());
  EXPECT_FALSE(b->game_obj().active_self());
  EXPECT_EQ(b->img()->get_sprite()->name(), "badge-1");  // left as it was
}

}  // namespace
