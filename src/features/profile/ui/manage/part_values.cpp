/*
 * Draws a value page from a small table of functions: a row count, a title, a value and, for one
 * page, a symbol. Each page constructor fills that table with its own functions, and the first
 * refresh that finds a list creates one data item per kind. A row later calls the functions
 * through its item, so its texts are computed on each redraw rather than stored. The items point
 * at the page's own def_, so the page has to outlive them.
 */
#include "src/features/profile/ui/manage/part_values.h"

#include <any>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/app/ui/pic/property.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_profile::manage {

namespace {

// The table stores functions taking a plain int, while the pages' functions take their own enum.
// Passing the function as a template argument gives each page its own adapter with nothing
// captured, so its address fits a plain function pointer.
template <class Type, std::string (*Title)(Type)>
std::string title_of(int in_type) {
  return Title(static_cast<Type>(in_type));
}

template <class Type, std::string (*Value)(Type, const ns_unit::hero::hero_info*, team_type)>
std::string value_of(int in_type, const ns_unit::hero::hero_info* in_hero, team_type in_team) {
  return Value(static_cast<Type>(in_type), in_hero, in_team);
}

int property_symbol(int in_type, team_type in_team) {
  return property::get_property_symbol(static_cast<property::TYPE>(in_type), in_team);
}

}  // namespace

// --- rows ---

void value_item::set_widgets(list_item* in_item, ns_pic::property* in_symbol) {
  item_ = in_item;
  symbol_ = in_symbol;
}

bool value_item::refresh() {
  const value_item_data* d = data().get();
  // A page that follows the records passes without a hero; its value function has to cope with
  // null.
  if (!d || !d->def || d->type < 0 || (!d->def->follows_records && !d->hero_info)) return false;
  if (item_) item_->set_info(d->def->title(d->type), d->def->value(d->type, d->hero_info.get(), d->team));
  if (symbol_) {
    // No symbol function counts as -1. Element 0 is a real symbol, so the test is for negative
    // numbers, and visibility is set both ways because a row may have shown a symbol before.
    const int element = d->def->symbol ? d->def->symbol(d->type, d->team) : -1;
    util_mgr::instance().set_visible_obj(&symbol_->game_obj(), element >= 0);
    if (element >= 0) symbol_->set_info(static_cast<ns_property::property_enum::index>(element));
  }
  return true;
}

void value_item::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  kit::make_row_root(in_root, {640.0f, 56.0f});
  auto* row = in_root.add_component<value_item>();
  auto* texts = in_root.add_component<list_item>();
  auto* title = kit::make_text(&in_root, "txt_title", {-170.0f, -28.0f}, {280.0f, 50.0f});
  title->set_alignment(engine::ui::text_anchor::middle_left);
  auto* value = kit::make_text(&in_root, "txt_value", {110.0f, -28.0f}, {260.0f, 50.0f});
  value->set_alignment(engine::ui::text_anchor::middle_right);
  texts->set_widgets(title, value);
  auto* symbol_obj = kit::make_box(&in_root, "property", {280.0f, -28.0f}, {44.0f, 44.0f});
  auto* symbol = symbol_obj->add_component<ns_pic::property>();
  symbol->set_transform_obj(symbol_obj);
  row->set_widgets(texts, symbol);
}

bool value_list::make_items(const rows_def& in_def, const page_params& in_params) {
  if (!data_items()) return false;
  // Old rows go first, so a second call replaces them instead of appending. The view is updated
  // once, after the last item is added.
  RecycleAll();
  for (int t = 0; t < in_def.count; ++t) {
    AddDataItem(std::make_shared<value_item_data>(&in_def, t, in_params.hero_info, in_params.team));
  }
  ViewUpdate(true);
  return true;
}

// --- pages ---

bool part_values::refresh(const obj_list& in_obj_list) {
  const page_params* p = nullptr;
  // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
  // parameter is treated like a missing one.
  if (in_obj_list && !in_obj_list->empty()) p = std::any_cast<page_params>(&in_obj_list->front());
  if (!def_.follows_records && (!p || !p->hero_info)) return false;
  if (p) params_ = *p;
  did_refresh_ = true;
  if (!list_) return false;
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    return list_->make_items(def_, params_);
  }
  return list_->refresh(nullptr);
}

bool part_values::add_event() {
  if (!part_abstract::add_event()) return false;
  // Add and remove test the same flag, which stays as the constructor set it, so the two calls
  // match.
  if (def_.follows_records) game_event_mgr::instance().event_record_refresh.add(this, &part_values::onRecordRefresh);
  return true;
}

bool part_values::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (def_.follows_records) game_event_mgr::instance().event_record_refresh.remove(this, &part_values::onRecordRefresh);
  return true;
}

void part_values::onRecordRefresh() {
  // Before the first refresh there are no rows to redraw; they read the current records once
  // built.
  if (list_ && !is_first_refresh_) list_->refresh(nullptr);
}

namespace stat {
part_stat::part_stat()
    : part_values({static_cast<int>(TYPE::END), &title_of<TYPE, &str_title>, &value_of<TYPE, &str_value>, nullptr,
                   false}) {}
}  // namespace stat

namespace property {
part_property::part_property()
    : part_values({static_cast<int>(TYPE::END), &title_of<TYPE, &str_title>, &value_of<TYPE, &str_value>,
                   &property_symbol, false}) {}

void part_property::onStrongWeakClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_property::property_mgr::instance().show_overview();
}
}  // namespace property

namespace berserker {
part_berserker::part_berserker()
    : part_values({static_cast<int>(TYPE::END), &title_of<TYPE, &str_title>, &value_of<TYPE, &str_value>, nullptr,
                   false}) {}
}  // namespace berserker

namespace record {
part_record::part_record()
    : part_values({static_cast<int>(TYPE::END), &title_of<TYPE, &str_title>, &value_of<TYPE, &str_value>, nullptr,
                   true}) {}
}  // namespace record

}  // namespace ns_profile::manage
