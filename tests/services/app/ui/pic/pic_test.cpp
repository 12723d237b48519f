/*
 * Drives the small picture parts (count, stars, element symbol, badge) and the goods, hero,
 * equipment, trophy, collection and skill pictures, and reads back sprites, texts, alpha and
 * active flags. Each test fills the shared tables, stores and atlases first. The item pictures are
 * built on an inactive object, wired and then activated; a set_info made earlier is kept and drawn
 * at activation. Equipment and trophies return false for an index without a row, while an item the
 * team does not own returns true and is drawn fainter. One picture usually goes through several
 * states in a row, so leftovers from the state before would be caught.
 */
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/services/app/ui/pic/pic_goods.h"
#include "src/services/app/ui/pic/pic_hero.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/widget/count_card.h"
#include "src/framework/widget/star_list.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/local_data.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "tests/services/app/ui/pic/pic_fixture.h"
#include "tests/support/expect_error.h"

namespace {

// Adds a sprite lookup and a row builder to the fixture. The equipment fixture extends it, and the
// other tests here use it directly.
class pic_test : public pic_fixture {
 protected:
  static std::shared_ptr<const engine::sprite> sprite(const std::string& name) { return engine::sprites::get(name); }
  // An element row with its name key and symbol file.
  static ns_property::property_data element_row(ns_property::property_enum::index in_index, const char* in_name,
                                                const char* in_file) {
    ns_property::json_data row;
    row.i = static_cast<int>(in_index);
    row.n = in_name;
    // The file is the last part of the symbol's template path: "fire" leads to
    // prefab/property/fire, so a test must register its template under the same word.
    row.f = in_file;
    return ns_property::property_data(row);
  }
};

TEST_F(pic_test, count_cards_show_nothing_for_none_and_commas_from_a_thousand) {
  auto* obj = engine::game_object::create("count");
  auto* card = obj->add_component<ns_pic::count_card>();
  // Without a text to write into, the card reports false.
  EXPECT_FALSE(card->set_text(3));
  auto* txt = text(obj, "txt");
  card->set_txt(txt);
  // Zero and below share the empty text, 7 stays plain, and 1234 is the case that needs a comma.
  const struct {
    std::int64_t count;
    const char* shown;
  } cases[] = {{0, ""}, {-1, ""}, {7, "7"}, {1234, "1,234"}};
  for (const auto& c : cases) {
    // Hidden before each case, so the active check proves that set_info itself turns the card on,
    // even for 0 and -1 where the text stays empty.
    card->hide();
    EXPECT_TRUE(card->set_info(c.count));
    EXPECT_EQ(txt->get_text(), c.shown);
    EXPECT_TRUE(obj->active_self());
  }
}

TEST_F(pic_test, star_rows_light_the_first_stars_and_stop_at_the_end) {
  auto* obj = engine::game_object::create("stars");
  auto* stars = obj->add_component<ns_pic::star_list>();
  // With no stars in the list there is nothing to light, so the call fails whatever the number.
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
  // Three stars asked of a list of two: both light up, the third is dropped, and the call still
  // succeeds.
  EXPECT_TRUE(stars->set_info(3));
  for (auto* s : items) {
    EXPECT_TRUE(s->game_obj().active_self());
    EXPECT_EQ(s->img()->get_sprite()->name(), "star");
  }
  // Zero is a valid request, not a failure: it returns true and switches both stars off.
  EXPECT_TRUE(stars->set_info(0));
  for (auto* s : items) EXPECT_FALSE(s->game_obj().active_self());
  // With two stars the valid indices are 0 and 1, so 2 is the first one past the end. Both
  // out-of-range reads give null.
  EXPECT_EQ(stars->get_item(2), nullptr);
  EXPECT_EQ(stars->get_item(-1), nullptr);
}

// Separates two calls: set_info keeps the symbol when the element is unchanged, while set_obj
// makes a new one even then. The counter in the FIRE template tells them apart, going from 1 to 2.
TEST_F(pic_test, the_element_symbol_is_made_once_per_element_and_remade_on_request) {
  using element = ns_property::property_enum::index;
  auto& elements = ns_property::local_data::instance();
  add_row(elements, 1, element_row(element::FIRE, "FIRE", "fire"));
  add_row(elements, 3, element_row(element::WIND, "WIND", "bare"));
  int made = 0;
  // The body runs once for each symbol built, so the counter measures creations. It also adds the
  // property_obj component, which the picture needs to find on the symbol.
  engine::templates::add("prefab/property/fire", [&](engine::game_object& root) {
    ++made;
    engine::ui::rect_transform::of(root);
    root.add_component<ns_property::property_obj>();
  });
  // Registers a symbol without a property_obj, for the WIND row whose file is "bare".
  engine::templates::add("prefab/property/bare", [](engine::game_object&) {});

  auto* obj = engine::game_object::create("property");
  auto* p = obj->add_component<ns_pic::property>();
  EXPECT_FALSE(p->set_obj(element::FIRE));  // no parent transform
  auto* holder = engine::game_object::create("holder", obj);
  p->set_transform_obj(holder);
  EXPECT_TRUE(p->set_info(element::FIRE));
  EXPECT_TRUE(p->set_info(element::FIRE));
  // Two equal set_info calls, one symbol built.
  EXPECT_EQ(made, 1);
  ASSERT_NE(p->property_obj(), nullptr);
  // Both anchor values at one half place the symbol at the centre of its holder.
  EXPECT_EQ(engine::ui::rect_transform::of(p->property_obj()->game_obj()).anchor_min(), (engine::vec2{0.5f, 0.5f}));
  EXPECT_TRUE(p->set_obj(element::FIRE));
  EXPECT_EQ(made, 2);
  // A frame runs before the children are counted, giving the replaced symbol time to leave. The
  // count of 1 shows that the holder does not collect old symbols.
  frames(1);
  EXPECT_EQ(holder->transform().child_count(), 1);
  // An element without a row: nothing made, true all the same.
  EXPECT_TRUE(p->set_info(element::WATER));
  // The FIRE symbol is gone although WATER has no row to replace it with, so the wrong element is
  // not left on show. With nothing held, dispose_obj then returns false.
  EXPECT_EQ(p->property_obj(), nullptr);
  EXPECT_FALSE(p->dispose_obj());
  // A symbol template without its component stays under the parent, unusable.
  EXPECT_EQ(p->make_obj(element::WIND), nullptr);
}

TEST_F(pic_test, a_goods_picture_drawn_before_set_up_draws_the_last_call_then) {
  using goods = ns_goods::goods_enum::goods_type;
  // Only gold gets a sprite, so CASH further down has a name to look up but no icon to show.
  atlas(atlas_type::COMMON, {"goods-gold"});
  auto* obj = engine::game_object::create("goods");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_goods>();
  auto* img = image(obj, "img");
  auto* name = text(obj, "name");
  pic->set_img_pic(img);
  pic->set_txt_name(name);
  // Two requests before activation: both return true, but only the later one is kept, so "Gold"
  // appears and STAR_STONE never does. The name stays empty until then.
  EXPECT_TRUE(pic->set_info(goods::STAR_STONE));
  EXPECT_TRUE(pic->set_info(goods::GOLD));
  EXPECT_EQ(name->get_text(), "");
  obj->set_active(true);
  EXPECT_EQ(name->get_text(), "Gold");
  EXPECT_TRUE(img->game_obj().active_self());
  EXPECT_EQ(sprite_name(img), "goods-gold");
  EXPECT_FALSE(pic->set_info(goods::NONE));
  // A missing icon hides the image, so the gold sprite from the step before is not shown for
  // another kind of goods.
  pic->set_info(goods::CASH);  // no icon: hidden
  EXPECT_FALSE(img->game_obj().active_self());
  EXPECT_EQ(pic->get_game_obj(), obj);
}

// The picture forwards the badge to its own widget and picks the armour icon through the equipment
// row. Both are requested before activation and drawn by it.
TEST_F(pic_test, a_hero_picture_shows_its_badge_only_when_it_could_be_drawn) {
  using badge = ns_badge::badge_enum::index;
  add_row(ns_equipment::local_data::instance(), 60,
          ns_equipment::equipment_data{60, "", "", ns_equipment::equipment_enum::type::ARMOR,
                                       ns_equipment::equipment_enum::grade::E, 1, 3});
  // The icon is named after the row's type order, 3, not after its index, 60. Using different
  // numbers shows which one is read.
  atlas(atlas_type::ARMOR_ICON, {"3"});
  atlas(atlas_type::INGAME, {"badge-1"});
  auto* obj = engine::game_object::create("hero");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  auto* img = image(obj, "img");
  auto* b = engine::game_object::create("badge", obj)->add_component<ns_pic::badge>();
  b->set_img(image(&b->game_obj(), "img"));
  pic->set_img_pic(img);
  pic->set_badge_widget(b);
  pic->set_info(60, badge::CLEAR_LV_1);
  obj->set_active(true);
  EXPECT_EQ(sprite_name(img), "3");  // the armour's type order
  EXPECT_TRUE(b->game_obj().active_self());
  EXPECT_EQ(sprite_name(b->img()), "badge-1");
  pic->set_info(61, badge::NONE);  // no row: icon "-1", which names nothing
  EXPECT_FALSE(img->game_obj().active_self());
  EXPECT_FALSE(b->game_obj().active_self());
  // Hiding the badge leaves its sprite alone, so the active flag, not the sprite, tells whether a
  // badge is shown.
  EXPECT_EQ(sprite_name(b->img()), "badge-1");  // left as it was
}

}  // namespace

#include "src/services/app/ui/pic/pic_equipment.h"

namespace {

// Builds the weapon's state and the whole picture in SetUp and leaves the object inactive, so that
// a test can make its first set_info call before activation.
class pic_equipment_test : public pic_test {
 protected:
  using grade = ns_equipment::equipment_enum::grade;

  void SetUp() override {
    pic_test::SetUp();
    // Weapon 7 (type order 4, grade C, 3 stars); the player owns it at level 5, awakening 1, with
    // two spare cards, locked, of the FIRE element, and carries it in the campaign.
    add_row(ns_equipment::local_data::instance(), 7,
            ns_equipment::equipment_data{7, "", "", ns_equipment::equipment_enum::type::WEAPON, grade::C, 3, 4});
    // The sprite name joins the type and the type order: weapon 7 with order 4 is "weapon-4".
    atlas(atlas_type::EQUIPMENT1_PIC, {"weapon-4"});
    auto& mine = ns_equipment::equipment_info_mgr_my::instance();
    auto item = mine.add_item(7, false);
    // The first add makes the piece owned and each further one adds a spare, so three adds give
    // the count "2".
    mine.add_item(7, false);
    mine.add_item(7, false);
    item->set_lv(5);
    item->set_awakening(1);
    item->set_is_lock(true);
    item->set_property(ns_property::property_enum::index::FIRE);
    // Equipped in the campaign scene only. The test uses another scene to see the mark go out
    // while the piece is still owned.
    ns_equipment_equip::equipment_equip_info_mgr_my::instance().equip_set(
        scene::GAME, 0, ns_equipment::equipment_enum::type::WEAPON, 7);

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
    count_ = text(&card->game_obj(), "txt");
    card->set_txt(count_);
    pic_->set_count_card(card);
    lock_ = image(obj_, "lock");
    pic_->set_img_lock(lock_);
    mark_ = engine::game_object::create("equip", obj_);
    pic_->set_obj_equip(mark_);
    // Lets this picture show the equip mark; whether it appears then depends on what the scene has
    // equipped.
    pic_->set_is_equip_visible(true);
  }

  // Pointers to the picture and its parts, set in SetUp once the tables and stores are filled.
  // They are null before that.
  engine::game_object* obj_ = nullptr;
  ns_pic::pic_equipment* pic_ = nullptr;
  engine::ui::image* img_ = nullptr;
  engine::ui::image* lock_ = nullptr;
  engine::ui::text* lv_ = nullptr;
  engine::ui::text* grade_ = nullptr;
  engine::ui::text* count_ = nullptr;
  engine::game_object* mark_ = nullptr;
};

// The same weapon is drawn for its owner, for another scene, for a team without it, for no team
// and finally for an index with no row. Each step changes one thing, so the parts that react can
// be told from those that do not.
TEST_F(pic_equipment_test, owned_pieces_are_drawn_in_full_strangers_dimmed_and_catalogue_views_in_full) {
  tw_test::expect_error unwired("ns_pic.pic_equipment: ");  // the test builds it without every reference
  EXPECT_TRUE(pic_->set_info(7, team::MY_TEAM, scene::GAME, 0));  // kept until set-up
  obj_->set_active(true);
  EXPECT_EQ(sprite_name(img_), "weapon-4");
  EXPECT_FLOAT_EQ(img_->alpha(), 1.0f);
  EXPECT_EQ(lv_->get_text(), "Lv.5 / +1");
  // The grade text carries its colour as markup, so the comparison includes the tags as well as
  // the letter.
  EXPECT_EQ(grade_->get_text(), "<color=#66FFFF>C</color>");
  EXPECT_EQ(count_->get_text(), "2");
  EXPECT_TRUE(lock_->game_obj().active_self());
  EXPECT_TRUE(mark_->active_self());
  EXPECT_TRUE(pic_->set_info(7, team::MY_TEAM, scene::DUNGEON_DWARF, 0));  // not carried there
  EXPECT_FALSE(mark_->active_self());

  EXPECT_TRUE(pic_->set_info(7, team::ENEMY_TEAM, scene::GAME, 0));  // the opponent owns nothing
  // Not owning the piece dims the picture to 0.6 and leaves its sprite visible, unlike a missing
  // row, which hides the image.
  EXPECT_FLOAT_EQ(img_->alpha(), 0.6f);
  EXPECT_FALSE(lv_->game_obj().active_self());
  // The count card stays on with an empty text, as it does for a count of zero, while the level's
  // object is switched off.
  EXPECT_TRUE(count_->game_obj().active_self());
  EXPECT_EQ(count_->get_text(), "");
  EXPECT_FALSE(lock_->game_obj().active_self());
  EXPECT_FALSE(mark_->active_self());

  EXPECT_TRUE(pic_->set_info(7, team::NONE, scene::NONE, -1));
  // With no team there is no owner to check, so the alpha returns to full after the dimmed step.
  EXPECT_FLOAT_EQ(img_->alpha(), 1.0f);

  EXPECT_FALSE(pic_->set_info(8, team::MY_TEAM, scene::GAME, 0));  // no row: the empty state
  // The weapon's image and grade from the earlier steps must not remain under an unknown index.
  EXPECT_FALSE(img_->game_obj().active_self());
  EXPECT_EQ(grade_->get_text(), "");
}

}  // namespace

#include "src/services/app/ui/pic/pic_collection.h"
#include "src/services/app/ui/pic/pic_trophy.h"

namespace {

TEST_F(pic_test, a_trophy_not_owned_shows_half_transparent_and_an_owned_one_its_level_and_cards) {
  tw_test::expect_error unwired("ns_pic.pic_trophy: ");  // the test builds it without every reference
  add_row(ns_trophy::local_data::instance(), 4, ns_trophy::trophy_data{4, "Golden cup", "CUP", 2, -1, false, nullptr});
  atlas(atlas_type::TROPHY_PIC, {"4"});
  auto& mine = ns_trophy::trophy_info_mgr_my::instance();
  // Two adds leave one spare card, the "1" expected at the end. They are asserted because
  // get_item(4) is dereferenced right after.
  ASSERT_TRUE(mine.add_item(4, false, false));
  ASSERT_TRUE(mine.add_item(4, false, false));
  mine.get_item(4)->set_lv(3);

  auto* obj = engine::game_object::create("trophy");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_trophy>();
  auto* img = image(obj, "img");
  auto* name = text(obj, "name");
  auto* lv = text(obj, "lv");
  auto* card = engine::game_object::create("count", obj)->add_component<ns_pic::count_card>();
  auto* count = text(&card->game_obj(), "txt");
  card->set_txt(count);
  pic->set_img_pic(img);
  pic->set_txt_name(name);
  // Wired only so that the reference is present; its text is not read back, so no pointer is kept.
  pic->set_txt_desc(text(obj, "desc"));
  pic->set_txt_lv(lv);
  pic->set_count_card(card);
  obj->set_active(true);
  // The name is drawn between angle brackets, so activation without a request leaves the empty
  // pair.
  EXPECT_EQ(name->get_text(), "<>");  // the reset form
  EXPECT_FALSE(pic->set_info(9, team::MY_TEAM));
  // The opponent's view comes first, so the player's view afterwards also proves that alpha climbs
  // back from 0.5 to 1 and that the hidden level gets its text.
  EXPECT_TRUE(pic->set_info(4, team::ENEMY_TEAM));
  EXPECT_EQ(sprite_name(img), "4");
  EXPECT_FLOAT_EQ(img->alpha(), 0.5f);
  EXPECT_EQ(name->get_text(), "<Golden cup>");
  EXPECT_FALSE(lv->game_obj().active_self());
  EXPECT_EQ(count->get_text(), "");
  EXPECT_TRUE(pic->set_info(4, team::MY_TEAM));
  EXPECT_FLOAT_EQ(img->alpha(), 1.0f);
  EXPECT_EQ(lv->get_text(), "Lv.3");
  EXPECT_EQ(count->get_text(), "1");
}

// Four rows cover the forms of the count: at the cap, between levels, without a cost, and not held
// at all. COLLECTION_5 gets no row, so the last call returns false.
TEST_F(pic_test, collection_counts_show_progress_max_or_nothing) {
  tw_test::expect_error unwired("ns_pic.pic_collection: ");  // the test builds it without every reference
  using collection = ns_collection::collection_enum::index;
  // Every row costs 5 + 5 x level copies; COLLECTION_1 caps at level 5, COLLECTION_3 has no cost.
  auto& rows = ns_collection::local_data::instance();
  for (int i : {1, 2, 4}) {
    add_row(rows, i, ns_collection::collection_data{static_cast<collection>(i), "Shell", "", 5, 5, 5, nullptr});
  }
  // The three cost fields are -1 here. The player holds 3 copies, yet the count is hidden, because
  // there is no target to count towards.
  add_row(rows, 3, ns_collection::collection_data{collection::COLLECTION_3, "Shell", "", -1, -1, -1, nullptr});
  auto& mine = ns_collection::collection_info_mgr_my::instance();
  mine.add_item(collection::COLLECTION_1, 1, false);
  mine.get_item(collection::COLLECTION_1)->set_lv(5);
  mine.add_item(collection::COLLECTION_2, 3, false);
  mine.get_item(collection::COLLECTION_2)->set_lv(1);
  mine.add_item(collection::COLLECTION_3, 3, false);
  mine.get_item(collection::COLLECTION_3)->set_lv(1);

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
  EXPECT_EQ(lv->get_text(), "Lv.0");  // reset shows level 0
  // At level 1 the next step costs 5 + 5 x 1 = 10, so 3 held copies show "3/10". An item not held
  // counts as level 0 with 0 copies: 5 + 5 x 0 = 5 gives "0/5". At the cap the fraction gives way
  // to "MAX", whatever number of copies is held.
  const struct {
    collection index;
    const char* count;  // nullptr: hidden
    const char* lv;
  } cases[] = {{collection::COLLECTION_1, "MAX", "Lv.5"},
               {collection::COLLECTION_2, "3/10", "Lv.1"},
               {collection::COLLECTION_3, nullptr, "Lv.1"},
               {collection::COLLECTION_4, "0/5", "Lv.0"}};  // not held yet
  for (const auto& c : cases) {
    EXPECT_TRUE(pic->set_info(c.index));
    EXPECT_EQ(count->game_obj().active_self(), c.count != nullptr) << static_cast<int>(c.index);
    // A hidden count has no expected text, and comparing a string with a null pointer is not
    // allowed, so the text is checked only when one is expected.
    if (c.count) {
      EXPECT_EQ(count->get_text(), c.count);
    }
    EXPECT_EQ(lv->get_text(), c.lv);
    EXPECT_FALSE(desc->game_obj().active_self());  // no row here has an ability
  }
  EXPECT_FALSE(pic->set_info(collection::COLLECTION_5));
}

}  // namespace

#include "src/services/app/ui/pic/pic_skill.h"
#include "src/services/app/ui/widget/tween_rotation_slot.h"

namespace {

// Passes two kinds of index to the same set_info: plain skills and hero skills, told apart by
// their enum types. A hero skill takes its element from the skill that its row names, and its
// level, ring and equip mark from the player's records.
TEST_F(pic_test, skill_pictures_level_element_symbols_and_the_owned_ring) {
  using skill = ns_skill::skill_enum::index;
  using hero_skill = ns_skill_hero::skill_hero_enum::index;
  using element = ns_property::property_enum::index;
  for (skill s : {skill::DAMAGE_ADD_PROPERTY_WATER, skill::BERSERKER_GAUGE_BUFF}) {
    ns_skill::json_data row;
    row.i = static_cast<int>(s);
    // Both skills name WATER, but the symbol is later expected off for BERSERKER_GAUGE_BUFF. The
    // element in the row alone therefore does not decide whether a symbol shows.
    row.pp = static_cast<int>(element::WATER);
    add_row(ns_skill::local_data::instance(), row.i, ns_skill::skill_data(row));
  }
  for (hero_skill h : {hero_skill::HP_ADD_PASSIVE, hero_skill::ATK_ADD_PASSIVE}) {
    ns_skill_hero::json_data row;
    row.i = static_cast<int>(h);
    // This link is how a hero skill reaches the WATER element: its own row here names no element.
    row.sk_i = static_cast<int>(skill::DAMAGE_ADD_PROPERTY_WATER);
    add_row(ns_skill_hero::local_data::instance(), row.i, ns_skill_hero::skill_hero_data(row));
  }
  add_row(ns_property::local_data::instance(), 0, element_row(element::WATER, "WATER", "water"));
  int symbols = 0;
  engine::templates::add("prefab/property/water", [&](engine::game_object& root) {
    ++symbols;
    engine::ui::rect_transform::of(root);
    root.add_component<ns_property::property_obj>();
  });
  atlas(atlas_type::SKILL_PIC, {"22", "28"});
  // The player owns HP_ADD_PASSIVE at level 4 and has it in a slot of the campaign's set.
  ns_skill_hero::skill_hero_info_mgr_my::instance().add_item(hero_skill::HP_ADD_PASSIVE)->set_lv(4);
  // Asserted, because the equip mark checked below depends on this entry being accepted.
  ASSERT_TRUE(
      ns_skill_equip::skill_equip_info_mgr_my::instance().equip_set(scene::GAME, 0, 1, hero_skill::HP_ADD_PASSIVE));

  auto* obj = engine::game_object::create("skill");
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_skill>();
  auto* img = image(obj, "img");
  auto* lv = text(obj, "lv");
  auto* equip = image(obj, "equip");
  auto* ring = engine::game_object::create("ring", obj)->add_component<ns_tween::tween_rotation_slot>();
  auto* symbol = engine::game_object::create("symbol", obj)->add_component<ns_pic::property>();
  // The symbol is made under the widget's own object, so switching that object off takes the
  // symbol with it.
  symbol->set_transform_obj(&symbol->game_obj());
  pic->set_img_pic(img);
  pic->set_txt_lv(lv);
  pic->set_img_equip(equip);
  pic->set_tween_rotation(ring);
  pic->set_property_obj_widget(symbol);
  {
    // The block limits the expected error to the activation, where the unwired references are
    // reported.
    tw_test::expect_error unwired("ns_pic.pic_skill: ");  // no button, element or berserker mark
    obj->set_active(true);
  }

  // The same skill is refused for no team here but accepted for the player's team further down.
  EXPECT_FALSE(pic->set_info(skill::BERSERKER_GAUGE_BUFF, team::NONE, scene::GAME, 0));  // the empty state
  EXPECT_FALSE(img->game_obj().active_self());

  EXPECT_TRUE(pic->set_info(hero_skill::HP_ADD_PASSIVE, team::MY_TEAM, scene::GAME, 0));
  EXPECT_EQ(sprite_name(img), "22");
  EXPECT_EQ(lv->get_text(), "Lv.4");
  EXPECT_TRUE(equip->game_obj().active_self());
  // The ring turns for a skill that is owned and equipped; the next call, for one that is not
  // owned, must stop it as well as hide the level and mark.
  EXPECT_TRUE(ring->is_playing());
  EXPECT_TRUE(symbol->game_obj().active_self());
  EXPECT_EQ(symbols, 1);  // skill 22: the WATER symbol

  // Still true: the hero skill has a row, and only one without a row, such as FIREBALL, is
  // refused.
  EXPECT_TRUE(pic->set_info(hero_skill::ATK_ADD_PASSIVE, team::MY_TEAM, scene::GAME, 0));  // not owned
  EXPECT_FALSE(ring->is_playing());
  EXPECT_FALSE(lv->game_obj().active_self());
  EXPECT_FALSE(equip->game_obj().active_self());

  EXPECT_TRUE(pic->set_info(skill::BERSERKER_GAUGE_BUFF, team::MY_TEAM, scene::GAME, 0));
  EXPECT_FALSE(symbol->game_obj().active_self());
  EXPECT_FALSE(pic->set_info(hero_skill::FIREBALL, team::MY_TEAM, scene::GAME, 0));  // no row
  // Level 0 counts as having no level, so the text's object is hidden and no "Lv.0" is shown,
  // unlike in the collection picture.
  pic->set_lv(0);
  EXPECT_FALSE(lv->game_obj().active_self());
  // A value above the range ends at full opacity: 3.0 goes in and 1.0 is read back.
  pic->set_alpha(3.0f);
  EXPECT_FLOAT_EQ(img->alpha(), 1.0f);
}

}  // namespace
