/*
 * Assembles the ranking popup and switches between its stage and PvP pages. The static build lays
 * out a tree of named objects, and init later finds the tabs and pages again by those names, so a
 * name changed in one has to change in the other. Opening with parameters and clicking a tab both
 * end in set_part, which selects the page and refreshes it. The pages get their widgets from
 * make_page and share one row template, which must be registered under ITEM_TEMPLATE.
 */
#include "src/features/ranking/ui/ranking_manage.h"

#include "engine/resources/templates.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/ranking/ui/ranking_pages.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_ranking::manage {

namespace {

using kit = popup_template_kit;
constexpr const char* ITEM_TEMPLATE = "prefab/popup/ranking/ranking_manage_item";

// A page's board, own line and leaders under in_page.
page_widgets make_page(engine::game_object* in_page, bool in_with_soldiers) {
  page_widgets w;
  const char* names[3] = {"ranker_1st", "ranker_2nd", "ranker_3rd"};
  // First place stands in the middle and 20 units higher, second to its left and third to its
  // right; the order matches the podium index, rank - 1.
  const engine::vec2 at[3] = {{0.0f, 170.0f}, {-260.0f, 150.0f}, {260.0f, 150.0f}};
  for (int i = 0; i < 3; ++i) w.podium[i] = rank_builders::make_ranker(in_page, names[i], at[i], in_with_soldiers);
  w.rows = kit::make_list<list>(in_page, ITEM_TEMPLATE, {0.0f, -130.0f}, {780.0f, 260.0f});
  w.record = rank_builders::make_my_record(in_page, {0.0f, -300.0f}, true);
  return w;
}

}  // namespace

void ranking_manage::init() {
  part_base_ = std::make_unique<part_base<type>>();
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  // Without both objects no tab or page is added, yet part_base_ already exists, so set_part still
  // passes its null test.
  if (!contents || !tab) return;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_->add_owner_tab(this, type::STAGE, &tab->transform(), "item_stage", lang.get_text("RANKING_STAGE"));
  part_base_->add_owner_tab(this, type::PVP_BASIC, &tab->transform(), "item_pvp_basic", lang.get_text("PVP_BASIC"));
  part_base_->add_part(type::STAGE, &contents->transform(), "part_stage");
  part_base_->add_part(type::PVP_BASIC, &contents->transform(), "part_pvp_basic");
}

bool ranking_manage::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  set_part(p->tab);
  // Counted here and not in set_part, so opening the popup adds one view while switching tabs adds
  // none. Parameters of another type return before this point.
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::RANKING_VIEW, 1);
  return true;
}

void ranking_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool ranking_manage::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

void ranking_manage::dispose() {
  remove_event();
  // part_base_ is created in init, so the test covers a popup disposed before that. The base
  // class's dispose runs last, after this class has let go of its events and pages.
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

void ranking_manage::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {860.0f, 900.0f});
  auto* p = in_root.add_component<ranking_manage>();
  auto* contents = kit::make_box(&in_root, "contents", {0.0f, 0.0f}, {860.0f, 900.0f});
  auto* tab = kit::make_box(contents, "tab", {-180.0f, 410.0f}, {440.0f, 60.0f});
  kit::make_tab(tab, "item_stage", {-110.0f, 0.0f}, {200.0f, 56.0f});
  kit::make_tab(tab, "item_pvp_basic", {110.0f, 0.0f}, {200.0f, 56.0f});

  auto* stage_page = kit::make_box(contents, "part_stage", {0.0f, -40.0f}, {840.0f, 800.0f});
  auto* levels = kit::make_box(stage_page, "tab", {0.0f, 360.0f}, {840.0f, 50.0f});
  for (int lv = 1; lv <= part_stage::LV_COUNT; ++lv) {
    const std::string name = "item_lv_" + std::to_string(lv);
    // Tabs sit 70 apart and are 66 wide, leaving gaps of 4: level 1 is at -385, level 2 at -315.
    kit::make_tab(levels, name.c_str(), {-385.0f + 70.0f * (lv - 1), 0.0f}, {66.0f, 46.0f});
  }
  const page_widgets stage_widgets = make_page(stage_page, true);
  stage_page->add_component<part_stage>()->set_widgets(stage_widgets, levels);

  auto* pvp_page = kit::make_box(contents, "part_pvp_basic", {0.0f, -40.0f}, {840.0f, 800.0f});
  const page_widgets pvp_widgets = make_page(pvp_page, true);
  pvp_page->add_component<part_pvp_basic>()->set_widgets(pvp_widgets);

  // The cast gives the object the same type as the handler, which is a member of the base popup.
  kit::make_button(window, "btn_close", {390.0f, 410.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

void ranking_manage::register_templates() { engine::templates::add(ITEM_TEMPLATE, &item::build_pictured); }

}  // namespace ns_ranking::manage
