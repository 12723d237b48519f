/*
 * Tests the picture widgets for counts, stars, element symbols, goods, heroes, equipment,
 * trophies, collection entries and skills. They read their data through the pic_services hooks: a
 * data hook gives the row that describes an entry, and an item or info hook gives the record of
 * what is owned, with an empty optional where there is none. A missing row usually makes set_info
 * fail, while a missing record still draws, in a dimmed or reduced form. Most pictures are
 * assembled on an inactive object and activated once their parts are attached, because drawing
 * waits for that set-up.
 */
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/app/ui/pic/badge.h"
#include "src/app/widget/count_card.h"
#include "src/app/ui/pic/pic_goods.h"
#include "src/app/ui/pic/pic_hero.h"
#include "src/app/ui/pic/pic_services.h"
#include "src/app/ui/pic/property.h"
#include "src/app/widget/star_list.h"
#include "tests/app/ui_widget_fixture.h"

namespace {

class pic_test : public ui_widget_fixture {
 protected:
  // Some hooks capture local variables of a test by reference, so they must not stay installed
  // once the test body has returned. Sprites are shared by the process as well and are reset for
  // the next test.
  void TearDown() override {
    ns_pic::pic_services::hooks() = {};
    engine::sprites::reset();
    ui_widget_fixture::TearDown();
  }
  static std::shared_ptr<const engine::sprite> sprite(const std::string& name) { return engine::sprites::get(name); }
  // Creates a named child under the parent and returns its component. Tests get back to the child
  // object through game_obj() when they check whether it is shown.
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
  // Without a text component there is nothing to write to, and the card reports that as false.
  EXPECT_FALSE(card->set_text(3));
  auto* txt = text(obj, "txt");
  card->set_txt(txt);
  // A count of zero or less is drawn as an empty text and is not an error. 7 stays as it is and
  // 1234 gets its comma.
  const struct {
    std::int64_t count;
    const char* shown;
  } cases[] = {{0, ""}, {-1, ""}, {7, "7"}, {1234, "1,234"}};
  for (const auto& c : cases) {
    // Switched off before each case, so the final check proves that set_info shows the card again.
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
  // The row has two stars by now, but it needs the lit-star sprite before it can draw any.
  EXPECT_FALSE(stars->set_info(1));  // no lit-star sprite
  stars->set_sprite_normal(sprite("star"));
  // Asking for three stars in a row of two lights both and still succeeds, so a count beyond the
  // row is no error.
  EXPECT_TRUE(stars->set_info(3));
  for (auto* s : items) {
    EXPECT_TRUE(s->game_obj().active_self());
    EXPECT_EQ(s->img()->get_sprite()->name(), "star");
  }
  EXPECT_TRUE(stars->set_info(0));
  for (auto* s : items) EXPECT_FALSE(s->game_obj().active_self());
  // The two stars have indexes 0 and 1. One past the end and -1 both give null instead of reading
  // outside the list.
  EXPECT_EQ(stars->get_item(2), nullptr);
  EXPECT_EQ(stars->get_item(-1), nullptr);
}

TEST_F(pic_test, the_element_symbol_is_made_once_per_element_and_remade_on_request) {
  // Raised once per template build, so the checks can tell a kept symbol from a new one.
  int made = 0;
  engine::templates::add("prefab/property/fire", [&](engine::game_object& root) {
    ++made;
    engine::ui::rect_transform::of(root);
    root.add_component<engine::ui::image>();
  });
  // Leaves the root without an image, so property_obj_of finds no component on a symbol made from
  // this template.
  engine::templates::add("prefab/property/bare", [](engine::game_object&) {});
  auto& h = ns_pic::pic_services::hooks();
  // The path decides the outcome: element 1 gets a complete symbol, element 9 the bare template,
  // and an empty path means that the element has no symbol.
  h.property_ui_path = [](int i) {
    return i == 1 ? std::string("prefab/property/fire") : i == 9 ? "prefab/property/bare" : "";
  };
  h.property_obj_of = [](engine::game_object& o) -> engine::component* { return o.get_component<engine::ui::image>(); };

  auto* obj = engine::game_object::create("property");
  auto* p = obj->add_component<ns_pic::property>();
  EXPECT_FALSE(p->set_obj(1));  // no parent transform
  auto* holder = engine::game_object::create("holder", obj);
  p->set_transform_obj(holder);
  EXPECT_TRUE(p->set_info(1));
  // The element is already shown, so nothing is built and the count below stays at 1.
  EXPECT_TRUE(p->set_info(1));
  EXPECT_EQ(made, 1);
  ASSERT_NE(p->property_obj(), nullptr);
  // The new symbol is anchored to the middle of its parent, whatever the template had set.
  EXPECT_EQ(engine::ui::rect_transform::of(p->property_obj()->game_obj()).anchor_min(), (engine::vec2{0.5f, 0.5f}));
  // Unlike set_info, set_obj always builds a fresh symbol, even for the element already shown.
  EXPECT_TRUE(p->set_obj(1));
  EXPECT_EQ(made, 2);
  // The old symbol is gone from the holder once a frame has passed, so the child count is taken
  // after it.
  frames(1);
  EXPECT_EQ(holder->transform().child_count(), 1);
  // An element without a symbol: nothing made, true all the same.
  EXPECT_TRUE(p->set_info(-1));
  EXPECT_EQ(p->property_obj(), nullptr);
  // The symbol went with the call for element -1, so nothing is left to dispose of and the answer
  // is false.
  EXPECT_FALSE(p->dispose_obj());
  // A symbol template without its component stays under the parent, unusable.
  EXPECT_EQ(p->make_obj(9), nullptr);
}

TEST_F(pic_test, a_goods_picture_drawn_before_set_up_draws_the_last_call_then) {
  // Only type 2 has an icon and a name. Other types get a null sprite and an empty name, which is
  // how a missing entry looks to the picture.
  ns_pic::pic_services::hooks().goods_pic = [](int t) { return t == 2 ? sprite("gold") : nullptr; };
  ns_pic::pic_services::hooks().goods_name = [](int t) { return t == 2 ? std::string("Gold") : ""; };
  auto* obj = engine::game_object::create("goods");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_goods>();
  auto* img = image(obj, "img");
  auto* name = text(obj, "name");
  pic->set_img_pic(img);
  pic->set_txt_name(name);
  // Accepted although the picture is not set up yet. The next call overwrites this request, so
  // type 5 is never drawn.
  EXPECT_TRUE(pic->set_info(5));
  EXPECT_TRUE(pic->set_info(2));
  // Shows that nothing was drawn early: the name is filled only by the activation that follows.
  EXPECT_EQ(name->get_text(), "");
  obj->set_active(true);
  EXPECT_EQ(name->get_text(), "Gold");
  EXPECT_TRUE(img->game_obj().active_self());
  EXPECT_EQ(img->get_sprite()->name(), "gold");
  // NONE is refused outright, whereas the unknown type 7 below is handled as a picture without an
  // icon.
  EXPECT_FALSE(pic->set_info(ns_pic::pic_goods::NONE));
  pic->set_info(7);  // no icon: hidden
  EXPECT_FALSE(img->game_obj().active_self());
  EXPECT_EQ(pic->get_game_obj(), obj);
}

TEST_F(pic_test, a_hero_picture_shows_its_badge_only_when_it_could_be_drawn) {
  ns_pic::pic_services::hooks().armor_icon = [](int i) { return i == 3 ? sprite("armor-3") : nullptr; };
  // Any index from 0 up has a sprite and a negative one has none, so -1 stands for a hero without
  // a badge.
  ns_pic::pic_services::hooks().badge_pic = [](int i) {
    return i >= 0 ? sprite("badge-" + std::to_string(i)) : nullptr;
  };
  auto* obj = engine::game_object::create("hero");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  auto* img = image(obj, "img");
  auto* b = engine::game_object::create("badge", obj)->add_component<ns_pic::badge>();
  b->set_img(image(&b->game_obj(), "img"));
  pic->set_img_pic(img);
  pic->set_badge_widget(b);
  // Armour 3 and badge 1 are kept until the object is activated on the next line.
  pic->set_info(3, 1);
  obj->set_active(true);
  EXPECT_TRUE(img->game_obj().active_self());
  EXPECT_TRUE(b->game_obj().active_self());
  EXPECT_EQ(b->img()->get_sprite()->name(), "badge-1");
  // Neither lookup finds a sprite. Each image is hidden on its own account, and the badge keeps
  // its last sprite because only its object is switched off.
  pic->set_info(4, -1);
  EXPECT_FALSE(img->game_obj().active_self());
  EXPECT_FALSE(b->game_obj().active_self());
  EXPECT_EQ(b->img()->get_sprite()->name(), "badge-1");  // left as it was
}

}  // namespace

#include "src/app/ui/pic/pic_equipment.h"

namespace {

// Builds one complete equipment picture for its tests and leaves it inactive. It needs no teardown
// of its own, since the base fixture already drops every hook set here.
class pic_equipment_test : public pic_test {
 protected:
  void SetUp() override {
    pic_test::SetUp();
    auto& h = ns_pic::pic_services::hooks();
    // Piece 7 is the only one with a row, so any other index leads to the empty state.
    h.equipment_data = [](int i) -> std::optional<ns_pic::equipment_row> {
      if (i != 7) return std::nullopt;
      return ns_pic::equipment_row{7, 3, 2};
    };
    h.equipment_info = [](int team, int i) -> std::optional<ns_pic::equipment_record> {
      // Team 0 holds 2 copies of piece 7 at level 5 and awakening 1, and the piece is locked.
      // Another team gets no record for the same piece.
      if (team == 0 && i == 7) return ns_pic::equipment_record{2, 5, 1, 1, true};
      return std::nullopt;
    };
    // Answers by team alone, so the equipped mark follows the team that the picture passes on.
    h.equipment_is_equipped = [](int team, int, int, int) { return team == 0; };
    h.equipment_pic = [](int i) { return sprite("equip-" + std::to_string(i)); };
    h.str_reinforcement_lv = [](int lv) { return "+" + std::to_string(lv); };
    h.str_awakening = [](std::int64_t a) { return "A" + std::to_string(a); };
    h.str_grade = [](int) { return std::string("S"); };
    h.grade_color = [](int) { return std::string("#FFCC00"); };

    obj_ = engine::game_object::create("pic");
    obj_->set_active(false);
    pic_ = obj_->add_component<ns_pic::pic_equipment>();
    img_ = image(obj_, "img");
    pic_->set_img_pic(img_);
    lv_ = text(obj_, "lv");
    pic_->set_txt_lv(lv_);
    grade_ = text(obj_, "grade");
    pic_->set_txt_grade(grade_);
    auto* card = engine::game_object::create("count", obj_)->add_component<ns_pic::count_card>();
    // The text hangs under the card's own object, so hiding the card would hide the number with
    // it.
    count_ = text(&card->game_obj(), "txt");
    card->set_txt(count_);
    pic_->set_count_card(card);
    lock_ = image(obj_, "lock");
    pic_->set_img_lock(lock_);
    mark_ = engine::game_object::create("equip", obj_);
    pic_->set_obj_equip(mark_);
    pic_->set_is_equip_visible(true);
  }

  engine::game_object* obj_ = nullptr;
  ns_pic::pic_equipment* pic_ = nullptr;
  engine::ui::image* img_ = nullptr;
  engine::ui::image* lock_ = nullptr;
  engine::ui::text* lv_ = nullptr;
  engine::ui::text* grade_ = nullptr;
  engine::ui::text* count_ = nullptr;
  engine::game_object* mark_ = nullptr;
};

TEST_F(pic_equipment_test, owned_pieces_are_drawn_in_full_strangers_dimmed_and_catalogue_views_in_full) {
  EXPECT_TRUE(pic_->set_info(7, 0, 1, 0));  // kept until set-up
  obj_->set_active(true);
  EXPECT_FLOAT_EQ(img_->alpha(), 1.0f);
  // Level 5 and awakening 1 go through their two hooks and are joined as "+5 / A1".
  EXPECT_EQ(lv_->get_text(), "+5 / A1");
  // The colour from grade_color is wrapped around the grade as a rich text tag, so the text
  // component has to read markup to show it properly.
  EXPECT_EQ(grade_->get_text(), "<color=#FFCC00>S</color>");
  EXPECT_EQ(count_->get_text(), "2");
  EXPECT_TRUE(lock_->game_obj().active_self());
  EXPECT_TRUE(mark_->active_self());

  EXPECT_TRUE(pic_->set_info(7, 1, 1, 0));
  // Team 1 has no record, so the image is dimmed to 0.6. The row still exists, which is why the
  // call succeeds.
  EXPECT_FLOAT_EQ(img_->alpha(), 0.6f);
  EXPECT_FALSE(lv_->game_obj().active_self());
  // The count behaves differently from the level text: its object stays on with an empty text,
  // while the level object is switched off.
  EXPECT_TRUE(count_->game_obj().active_self());
  EXPECT_EQ(count_->get_text(), "");
  EXPECT_FALSE(lock_->game_obj().active_self());
  EXPECT_FALSE(mark_->active_self());

  // Team -1 also has no record, but it means a catalogue view and not a missing item, so the image
  // goes back to full alpha.
  EXPECT_TRUE(pic_->set_info(7, -1, -1, -1));
  EXPECT_FLOAT_EQ(img_->alpha(), 1.0f);

  EXPECT_FALSE(pic_->set_info(8, 0, 1, 0));  // no row: the empty state
  EXPECT_FALSE(img_->game_obj().active_self());
  // The grade of the previous piece is erased as well, so the failed call leaves nothing old on
  // screen.
  EXPECT_EQ(grade_->get_text(), "");
}

}  // namespace

#include "src/app/ui/pic/pic_collection.h"
#include "src/app/ui/pic/pic_trophy.h"
#include "src/core/game/lang_mgr.h"

namespace {

TEST_F(pic_test, a_trophy_not_owned_shows_half_transparent_with_its_default_ability) {
  auto& h = ns_pic::pic_services::hooks();
  // The row carries the ability text to use when the trophy is not owned. Index 4 is the only one
  // with a row.
  h.trophy_data = [](int i) -> std::optional<ns_pic::trophy_row> {
    if (i != 4) return std::nullopt;
    return ns_pic::trophy_row{4, 2, "Golden cup", "ATK +1%"};
  };
  // Ownership depends on the team alone here. The record brings its own ability text, which
  // differs from the row's, so the checks can tell which one was used.
  h.trophy_item = [](int team, int) -> std::optional<ns_pic::trophy_record> {
    if (team == 0) return ns_pic::trophy_record{3, 5, "ATK +4%"};
    return std::nullopt;
  };
  h.trophy_pic = [](int) { return sprite("trophy"); };
  h.str_reinforcement_lv = [](int lv) { return "+" + std::to_string(lv); };
  auto* obj = engine::game_object::create("trophy");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_trophy>();
  auto* img = image(obj, "img");
  auto* name = text(obj, "name");
  auto* desc = text(obj, "desc");
  auto* lv = text(obj, "lv");
  pic->set_img_pic(img);
  pic->set_txt_name(name);
  pic->set_txt_desc(desc);
  pic->set_txt_lv(lv);
  obj->set_active(true);
  EXPECT_EQ(name->get_text(), "<>");  // the reset form
  // Without a row there is no trophy to describe, so the call fails before ownership matters.
  EXPECT_FALSE(pic->set_info(9, 0));
  EXPECT_TRUE(pic->set_info(4, 1));
  // A trophy that is not owned is drawn at 0.5, a different value from the 0.6 used for equipment.
  EXPECT_FLOAT_EQ(img->alpha(), 0.5f);
  EXPECT_EQ(name->get_text(), "<Golden cup>");
  EXPECT_EQ(desc->get_text(), "ATK +1%");
  EXPECT_FALSE(lv->game_obj().active_self());
  EXPECT_TRUE(pic->set_info(4, 0));
  EXPECT_FLOAT_EQ(img->alpha(), 1.0f);
  // Once there is a record, its "ATK +4%" replaces the row's "ATK +1%", and the level text
  // returns.
  EXPECT_EQ(desc->get_text(), "ATK +4%");
  EXPECT_EQ(lv->get_text(), "+3");
}

TEST_F(pic_test, collection_counts_show_progress_max_or_nothing) {
  // This test loads the English texts itself and therefore resets the language manager on its last
  // line.
  lang_mgr::instance().set_lang_type_hook([] { return lang_enum::lang_type::ENG; });
  lang_mgr::instance().init(true);
  auto& h = ns_pic::pic_services::hooks();
  // Every index has a row, so entry 4, which has no record, still draws and shows the default "HP
  // +0%".
  h.collection_data = [](int i) -> std::optional<ns_pic::collection_row> {
    return ns_pic::collection_row{i, "Shell", "HP +0%"};
  };
  // Entry 1 is maxed, entry 2 at level 2 with 3 copies, entry 3 at a level with no cost.
  h.collection_item = [](int i) -> std::optional<ns_pic::collection_record> {
    if (i == 1) return ns_pic::collection_record{5, 0, true, "HP +5%"};
    if (i == 2) return ns_pic::collection_record{2, 3, false, "HP +2%"};
    if (i == 3) return ns_pic::collection_record{1, 3, false, "HP +1%"};
    return std::nullopt;
  };
  // Only entry 2 has a price, its level times 5. At level 2 that is 10, and with 3 copies the
  // count reads "3/10". A cost of zero means that there is no progress to show.
  h.collection_levelup_cost = [](int i, int lv) -> std::int64_t { return i == 2 ? lv * 5 : 0; };
  h.str_reinforcement_lv = [](int lv) { return "+" + std::to_string(lv); };
  auto* obj = engine::game_object::create("collection");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_collection>();
  auto* desc = text(obj, "desc");
  auto* lv = text(obj, "lv");
  auto* count = text(obj, "count");
  pic->set_txt_name(text(obj, "name"));
  pic->set_txt_desc(desc);
  pic->set_txt_lv(lv);
  pic->set_txt_count(count);
  obj->set_active(true);
  EXPECT_EQ(lv->get_text(), "+0");  // reset shows level 0
  // Covers the three outcomes: a maxed entry shows "MAX", one with a cost shows copies over cost,
  // and one with no cost or no record hides the count.
  const struct {
    int index;
    const char* count;  // nullptr: hidden
    const char* desc;
  } cases[] = {{1, "MAX", "HP +5%"}, {2, "3/10", "HP +2%"}, {3, nullptr, "HP +1%"}, {4, nullptr, "HP +0%"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(pic->set_info(c.index));
    EXPECT_EQ(count->game_obj().active_self(), c.count != nullptr) << c.index;
    // A hidden count may still hold the text of the case before it, so its text is compared only
    // when it should be visible.
    if (c.count) {
      EXPECT_EQ(count->get_text(), c.count);
    }
    EXPECT_EQ(desc->get_text(), c.desc);
  }
  lang_mgr::instance().reset_for_test();
}

}  // namespace

#include "src/app/ui/pic/pic_skill.h"

namespace {

TEST_F(pic_test, skill_pictures_level_element_symbols_and_the_owned_ring) {
  auto& h = ns_pic::pic_services::hooks();
  h.skill_data = [](int i) -> std::optional<ns_pic::skill_row> {
    if (i < 0) return std::nullopt;
    return ns_pic::skill_row{i, 1};
  };
  // Maps every hero skill index to skill 22, so the element symbol asked for is the same whichever
  // hero skill is drawn.
  h.skill_hero_data = [](int i) -> std::optional<ns_pic::skill_hero_row> { return ns_pic::skill_hero_row{i, 22, -1}; };
  h.skill_hero_item = [](int team, int i) -> std::optional<ns_pic::skill_hero_record> {
    if (team == 0 && i == 1) return ns_pic::skill_hero_record{4};
    return std::nullopt;
  };
  // Always answers yes. When the equipped image is hidden later, the reason can only be the
  // missing record.
  h.skill_is_equipped = [](int, int, int, int) { return true; };
  h.skill_pic = [](int i) { return i >= 0 ? sprite("skill-" + std::to_string(i)) : nullptr; };
  h.str_reinforcement_lv = [](int lv) { return "+" + std::to_string(lv); };
  // Collects the element numbers that the symbol widget asks for. The path hook returns an empty
  // string, so no symbol is built and only the request is observed.
  std::vector<int> symbols;
  h.property_ui_path = [&](int i) {
    symbols.push_back(i);
    return std::string();
  };

  auto* obj = engine::game_object::create("skill");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_skill>();
  auto* img = image(obj, "img");
  auto* lv = text(obj, "lv");
  auto* equip = image(obj, "equip");
  auto* ring = engine::game_object::create("ring", obj)->add_component<ns_tween::tween_rotation_slot>();
  auto* symbol = engine::game_object::create("symbol", obj)->add_component<ns_pic::property>();
  // The symbol widget uses its own object as the parent for what it makes.
  symbol->set_transform_obj(&symbol->game_obj());
  pic->set_img_pic(img);
  pic->set_txt_lv(lv);
  pic->set_img_equip(equip);
  pic->set_tween_rotation(ring);
  pic->set_property_obj_widget(symbol);
  obj->set_active(true);

  // Skill 5 does have a row, so the refusal comes from team -1. Here that is not a catalogue view,
  // unlike in the equipment picture.
  EXPECT_FALSE(pic->set_info_using_skill_index(5, -1, 1, 0));  // team NONE: the empty state
  EXPECT_FALSE(img->game_obj().active_self());

  EXPECT_TRUE(pic->set_info_using_skill_hero_index(1, 0, 1, 0));
  EXPECT_TRUE(img->game_obj().active_self());
  EXPECT_EQ(lv->get_text(), "+4");
  EXPECT_TRUE(equip->game_obj().active_self());
  // The ring turns only for an owned skill, and team 0 owns hero skill 1.
  EXPECT_TRUE(ring->is_playing());
  EXPECT_TRUE(symbol->game_obj().active_self());
  // One entry in the list also proves that the refused call before it asked for no symbol.
  EXPECT_EQ(symbols, (std::vector<int>{0}));  // skill 22: the WATER symbol

  EXPECT_TRUE(pic->set_info_using_skill_hero_index(2, 0, 1, 0));  // not owned
  // The ring was turning for the last skill, so drawing one that is not owned has to stop it and
  // not merely leave it unstarted.
  EXPECT_FALSE(ring->is_playing());
  EXPECT_FALSE(lv->game_obj().active_self());
  EXPECT_FALSE(equip->game_obj().active_self());

  // Skill 28 has no element symbol. The call still succeeds and the symbol object is switched off.
  EXPECT_TRUE(pic->set_info_using_skill_index(28, 0, 1, 0));
  EXPECT_FALSE(symbol->game_obj().active_self());
  // Level 0 is treated as no level, so the text is hidden and "+0" is not shown.
  pic->set_lv(0);
  EXPECT_FALSE(lv->game_obj().active_self());
  // Values above the range are clamped, so 3.0 ends as 1.0.
  pic->set_alpha(3.0f);
  EXPECT_FLOAT_EQ(img->alpha(), 1.0f);
}

}  // namespace
