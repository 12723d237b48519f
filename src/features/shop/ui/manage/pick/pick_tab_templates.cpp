/*
 * Builds the gacha tab's objects in code: register_all hands the row and chest builders to the
 * template registry, while add_page makes the page itself under the given contents. The page's
 * list names its row by PICK_ITEM, the same key register_all uses, so the two must stay in step. A
 * row is put together around one pick::item, which receives the clicks of its buttons and, at the
 * end, pointers to the widgets it drives.
 */
#include "src/features/shop/ui/manage/pick/pick_tab_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/shop/ui/manage/pick/part_pick.h"
#include "src/services/app/popup/ui/popup_template_kit.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace pick = ns_shop::manage::pick;

constexpr vec2 ROW = {270.0f, 500.0f};
// Each name serves twice, as the rig to load and as the last part of the template key, so a new
// chest needs just one entry here.
constexpr const char* CHESTS[] = {"slime_chest", "mogle_chest", "melisa_chest", "miguel_chest"};

// A chest: its skeleton (the rig of the same name) and the component that plays it.
void build_chest(game_object& root, const char* in_rig) {
  auto& rt = engine::ui::rect_transform::of(root);
  rt.set_size_delta({160.0f, 160.0f});
  rt.set_pivot({0.5f, 1.0f});
  auto* graphic = root.add_component<engine::rig_graphic>(in_rig);
  // The graphic is added before the chest component because the component is handed it as its
  // model.
  root.add_component<pick::chest>()->set_model_obj(graphic);
}

// Makes a button that calls in_handler on in_owner and adds a btn_buy to the same object for its
// icon, amount and title. The title (28 high at y 16) spans 2 to 30 and the amount (28 high at y
// -14) spans -28 to 0, so both fit the 72 high button without touching.
btn_buy* make_price(game_object* in_row, const char* in_name, vec2 in_pos, pick::item* in_owner,
                    void (pick::item::*in_handler)()) {
  auto* btn = kit::make_button(in_row, in_name, in_pos, in_owner, in_handler, {124.0f, 72.0f});
  auto* cost = btn->game_obj().add_component<btn_buy>();
  cost->set_widgets(btn->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&btn->game_obj(), "img_cost", {-40.0f, -14.0f}, {24.0f, 24.0f}),
                    kit::make_text(&btn->game_obj(), "txt_cost", {12.0f, -14.0f}, {90.0f, 28.0f}, kit::MIDDLE_LEFT));
  cost->set_txt_title(kit::make_text(&btn->game_obj(), "txt_title", {0.0f, 16.0f}, {118.0f, 28.0f}, kit::CENTRED));
  return cost;
}

// Every deco gets the same place and size, so those active together overlap completely and differ
// just by tint.
game_object* make_deco(game_object* in_row, const char* in_name, engine::color in_color) {
  auto* img = kit::make_image(in_row, in_name, {0.0f, 150.0f}, {250.0f, 190.0f});
  img->set_color(in_color);
  // The panel is large and purely decorative; as a raycast target it could catch taps meant for
  // the widgets it overlaps.
  img->set_raycast_target(false);
  return &img->game_obj();
}

void build_pick_item(game_object& root) {
  kit::make_row_root(root, ROW);
  auto& rt = engine::ui::rect_transform::of(root);
  // Set after make_row_root so that these values are the ones that stand.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  // Made before the buttons, since each of them needs the row as the target of its click handler.
  auto* row = root.add_component<pick::item>();
  pick::item::widgets w;
  w.deco_soldier = make_deco(&root, "deco_soldier", engine::color(0.3f, 0.6f, 0.3f, 0.3f));
  w.deco_weapon = make_deco(&root, "deco_weapon", engine::color(0.6f, 0.4f, 0.2f, 0.3f));
  w.deco_acc = make_deco(&root, "deco_acc", engine::color(0.4f, 0.3f, 0.7f, 0.3f));
  w.deco_trophy = make_deco(&root, "deco_trophy", engine::color(0.7f, 0.6f, 0.2f, 0.3f));
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, 225.0f}, {250.0f, 40.0f}, kit::CENTRED);
  // Measured from its centre, the chest area spans y 55 to 205, and the title above it 205 to 245;
  // a deco covers both, 55 to 245.
  w.transform_chest_root = kit::make_box(&root, "transform_chest_root", {0.0f, 130.0f}, {200.0f, 150.0f});
  w.txt_desc = kit::make_text(&root, "txt_desc", {0.0f, -60.0f}, {250.0f, 110.0f});
  // At x -66 and 66 with a width of 124, the two price buttons span -128 to -4 and 4 to 128, which
  // leaves a gap of 8.
  w.btn_pick_1 = make_price(&root, "btn_pick_1", {-66.0f, -200.0f}, row, &pick::item::onPick1Click);
  w.btn_pick_10 = make_price(&root, "btn_pick_10", {66.0f, -200.0f}, row, &pick::item::onPick10Click);
  // Shares the height of the price buttons and spans x -125 to 125, right across both, so the free
  // pick and the paid picks cannot be shown side by side.
  auto* free = kit::make_button(&root, "btn_pick_free", {0.0f, -200.0f}, row, &pick::item::onPickFreeClick,
                                {250.0f, 72.0f});
  w.btn_pick_free = free->game_obj().add_component<btn_common>();
  // The label is looked up by its child name, so this depends on the kit's button calling its
  // label "Text".
  w.btn_pick_free->set_txt(free->game_obj().transform().find("Text")->game_obj().get_component<engine::ui::text>());
  w.btn_prob = kit::make_button(&root, "btn_prob", {-100.0f, -130.0f}, row, &pick::item::onProbClick, {60.0f, 44.0f},
                                "%");
  w.btn_reward_take = kit::make_button(&root, "btn_reward_take", {0.0f, -130.0f}, row, &pick::item::onRewardTakeClick,
                                       {110.0f, 44.0f}, "LV");
  w.btn_ad = kit::make_button(&root, "btn_ad", {100.0f, -130.0f}, row, &pick::item::onAdClick, {60.0f, 44.0f}, "AD");
  w.quest_obj = kit::make_box(&root, "quest_obj", {0.0f, -200.0f}, {250.0f, 72.0f})->add_component<ns_quest::quest_obj>();
  using quest = ns_quest::quest_enum::index;
  using step = ns_quest::quest_enum::step;
  // The two lists run in parallel, one step per quest; extend them together.
  w.quest_obj->set_quest_list({quest::PICK_SOLDIER, quest::PICK_WEAPON, quest::PICK_TROPHY},
                              {step::NONE, step::NONE, step::NONE});
  // Comes last, once every field of w has been filled.
  row->set_widgets(w);
}

}  // namespace

void pick_tab_templates::register_all() {
  engine::templates::add(PICK_ITEM, build_pick_item);
  for (const char* name : CHESTS) {
    const std::string rig = name;
    // The lambda holds its own copy of rig: the string ends with this pass of the loop, and the
    // builder may run long after. For "slime_chest" the key is "prefab/chest/slime_chest" and the
    // rig "slime_chest".
    engine::templates::add("prefab/chest/" + rig, [rig](game_object& root) { build_chest(root, rig.c_str()); });
  }
}

game_object* pick_tab_templates::add_page(game_object& in_contents) {
  auto* page = kit::make_box(&in_contents, "part_pick", {0.0f, -50.0f}, {1160.0f, 600.0f});
  // The page starts hidden, so whoever opens the tab has to activate it.
  page->set_active(false);
  // A row is 270 by 500: it fits the list's height of 520, and four take 1080 of its 1140 width
  // before any spacing.
  auto* rows = kit::make_list<pick::list>(page, PICK_ITEM, {0.0f, -20.0f}, {1140.0f, 520.0f});
  page->add_component<pick::part_pick>()->set_list(rows);
  return page;
}
