/*
 * Builds the two awakening ability popups and their list rows in code. Each builder creates
 * widgets under the root it is given, adds the components that drive them and hands over the
 * pointers through setters. The lists name their rows by template key, so register_all has to run
 * before a list creates rows. Widget arrays run from E to S and the components index them by
 * grade, which makes their order binding.
 */
#include "src/features/awakening_ability/ui/awakening_ability_templates.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/awakening_ability/ui/detail/awakening_ability_detail.h"
#include "src/features/awakening_ability/ui/manage/ability/part_ability.h"
#include "src/features/awakening_ability/ui/manage/awakening_ability_manage.h"
#include "src/features/awakening_ability/ui/manage/option/part_option.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace aa = ns_awakening_ability;

// The lock, unlock and open buttons occupy the same spot. item::set_lock and item::set_open pick
// the visible one from the slot: open while it holds no option, otherwise lock or unlock.
void build_ability_item(game_object& root) {
  namespace ab = aa::manage::ability;
  kit::make_row_root(root, {700.0f, 64.0f});
  auto* row = root.add_component<ab::item>();
  ab::item::widgets w;
  w.img_lock = &kit::make_image(&root, "img_lock", {-320.0f, 0.0f}, {36.0f, 36.0f})->game_obj();
  w.txt = kit::make_text(&root, "txt", {-60.0f, 0.0f}, {440.0f, 60.0f}, kit::MIDDLE_LEFT);
  w.btn_lock = &kit::make_button(&root, "btn_lock", {240.0f, 0.0f}, row, &ab::item::onLockClick, {100.0f, 52.0f},
                                 lang_mgr::instance().get_text("LOCK"))
                    ->game_obj();
  // Both lock buttons call onLockClick, which toggles, so unlocking needs no handler of its own.
  w.btn_lock_off = &kit::make_button(&root, "btn_lock_off", {240.0f, 0.0f}, row, &ab::item::onLockClick,
                                     {100.0f, 52.0f}, lang_mgr::instance().get_text("UNLOCK"))
                        ->game_obj();
  auto* open = kit::make_button(&root, "btn_open", {240.0f, 0.0f}, row, &ab::item::onOpenClick, {100.0f, 52.0f},
                                lang_mgr::instance().get_text("AWAKENING_ABILITY_OPEN"));
  // The row hides, shows and fades this button through btn_common, so that component is handed
  // over instead of the plain button.
  w.btn_open = open->game_obj().add_component<btn_common>();
  auto* dot = kit::make_image(&open->game_obj(), "img_open_alarm", {44.0f, 20.0f}, {16.0f, 16.0f});
  dot->set_color(engine::color(1.0f, 0.2f, 0.2f, 1.0f));
  w.img_open_alarm = &dot->game_obj();
  row->set_widgets(w);
}

void build_option_item(game_object& root) {
  kit::make_row_root(root, {700.0f, 56.0f});
  // Title and description are told apart by position only: both are text pointers, so swapping
  // them would compile.
  root.add_component<aa::manage::option::item>()->set_widgets(
      kit::make_text(&root, "txt_title", {-180.0f, 0.0f}, {320.0f, 52.0f}, kit::MIDDLE_LEFT),
      kit::make_text(&root, "txt_desc", {170.0f, 0.0f}, {340.0f, 52.0f}, kit::MIDDLE_LEFT));
}

void build_detail_item(game_object& root) {
  kit::make_row_root(root, {820.0f, 56.0f});
  // Entry i is filled as grade i in item::refresh, so the names must keep the order E to S.
  static constexpr const char* names[] = {"txt_value_e", "txt_value_d", "txt_value_c",
                                          "txt_value_b", "txt_value_a", "txt_value_s"};
  std::array<engine::ui::text*, 6> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Columns are 100 wide and step by 105, which leaves a gap of 5: E sits at -230, D at -125, S
    // at 295. build_detail places the chances with the same formula, so a change here belongs
    // there too.
    values[i] = kit::make_text(&root, names[i], {-230.0f + 105.0f * static_cast<float>(i), 0.0f}, {100.0f, 52.0f}, kit::CENTRED);
  }
  root.add_component<aa::detail::item>()->set_widgets(
      kit::make_text(&root, "txt_title", {-340.0f, 0.0f}, {140.0f, 52.0f}, kit::MIDDLE_LEFT), values);
}

}  // namespace

void awakening_ability_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {800.0f, 720.0f});
  auto* p = root.add_component<aa::manage::awakening_ability_manage>();
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {800.0f, 720.0f});
  auto* tab = kit::make_box(contents, "tab", {-100.0f, 310.0f}, {400.0f, 64.0f});
  kit::make_tab(tab, "item_ability", {-100.0f, 0.0f}, {180.0f, 56.0f});
  kit::make_tab(tab, "item_option", {100.0f, 0.0f}, {180.0f, 56.0f});

  namespace ab = aa::manage::ability;
  // Both pages get the same position and size, so they cover each other while both are visible.
  auto* ability_page = kit::make_box(contents, "part_ability", {0.0f, -30.0f}, {760.0f, 620.0f});
  auto* ability = ability_page->add_component<ab::part_ability>();
  auto* rows = kit::make_list<ab::list>(ability_page, ABILITY_ITEM, {0.0f, 50.0f}, {740.0f, 500.0f});
  // The button's own caption stays empty because btn_buy brings the title and the price as
  // separate texts.
  auto* set_btn = kit::make_button(ability_page, "btn_set", {0.0f, -260.0f}, ability, &ab::part_ability::onSetClick,
                                   {240.0f, 80.0f}, "");
  auto* cost = set_btn->game_obj().add_component<btn_buy>();
  cost->set_widgets(set_btn->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&set_btn->game_obj(), "img_cost", {-70.0f, -16.0f}, {26.0f, 26.0f}),
                    kit::make_text(&set_btn->game_obj(), "txt_cost", {16.0f, -16.0f}, {150.0f, 30.0f}, kit::MIDDLE_LEFT));
  cost->set_txt_title(kit::make_text(&set_btn->game_obj(), "txt_title", {0.0f, 16.0f}, {220.0f, 30.0f}, kit::CENTRED));
  cost->set_title(lang_mgr::instance().get_text("ABILITY_SET"));
  ability->set_widgets(rows, cost);

  namespace op = aa::manage::option;
  auto* option_page = kit::make_box(contents, "part_option", {0.0f, -30.0f}, {760.0f, 620.0f});
  // The component comes before the button below, which needs it as the target of its click.
  auto* option = option_page->add_component<op::part_option>();
  option->set_list(kit::make_list<op::list>(option_page, OPTION_ITEM, {0.0f, 50.0f}, {740.0f, 500.0f}));
  kit::make_button(option_page, "btn_detail", {0.0f, -260.0f}, option, &op::part_option::onDetailClick, {240.0f, 80.0f},
                   lang_mgr::instance().get_text("AWAKENING_ABILITY_DETAIL"));

  // The cast passes the popup as its base type, the one whose onCloseClick is named.
  kit::make_button(window, "btn_close", {360.0f, 320.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
}

void awakening_ability_templates::build_detail(game_object& root) {
  auto* window = kit::make_popup_window(root, {880.0f, 680.0f});
  // The component is created early as the close button's target but gets its widgets last, once
  // the rows and chances exist.
  auto* p = root.add_component<aa::detail::awakening_ability_detail>();
  static constexpr const char* names[] = {"txt_prob_e", "txt_prob_d", "txt_prob_c",
                                          "txt_prob_b", "txt_prob_a", "txt_prob_s"};
  std::array<engine::ui::text*, 6> probs{};
  for (std::size_t i = 0; i < probs.size(); ++i) {
    probs[i] = kit::make_text(window, names[i], {-230.0f + 105.0f * static_cast<float>(i), 260.0f}, {100.0f, 40.0f}, kit::CENTRED);
  }
  auto* rows = kit::make_list<aa::detail::list>(window, DETAIL_ITEM, {0.0f, -40.0f}, {840.0f, 520.0f});
  kit::make_button(window, "btn_close", {400.0f, 300.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(rows, probs);
}

void awakening_ability_templates::register_all() {
  // These keys must match the ones given to make_list above. The two popup builders are not added
  // here, since the feature's registration passes them along with their popup entries.
  engine::templates::add(ABILITY_ITEM, build_ability_item);
  engine::templates::add(OPTION_ITEM, build_option_item);
  engine::templates::add(DETAIL_ITEM, build_detail_item);
}
