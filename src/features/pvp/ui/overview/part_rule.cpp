/*
 * Builds the rule page, whose tabs show the general rules, the score table, and the daily and
 * season rewards. One table, TABS, drives the creation of tabs and sub-pages in part_rule::init,
 * and part_base_ then holds the current sub-page and forwards refreshes to it. Scores and rewards
 * are read from standard_data_mgr, and event_standard_refresh redraws the current sub-page when
 * the standards change. The reward list pairs each row with the one after it, so it depends on the
 * standards being sorted by rank.
 */
#include "src/features/pvp/ui/overview/part_rule.h"

#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/ui/pvp_basic_texts.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pvp_basic::overview::rule {

namespace {

using attack = ns_pvp::pvp_enum::attack_type;
using result = ns_pvp::pvp_enum::battle_result;
using sub = ns_pvp::pvp_enum::score_sub_type;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// "<prefix>{0}" filled with the attack-count help, whose own "{0}" is the count the rewards need.
std::string attack_count_line(const char* in_prefix) {
  // Filling goes from the outside in: "- {0}" first takes the help text, and the "{0}" inside that
  // text then takes the required attack count. Swapping the two fills would put the number where
  // the text belongs.
  return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder(std::string(in_prefix) + "{0}", 0, text("PVP_BASIC_INFO_HELP_4")), 0,
                                    util_mgr::instance().str_num(pvp_basic_enum::REWARD_ENABLE_ATTACK_COUNT));
}

// Ties a sub-page's type to its tab, its page and its label. The label is a text key, translated
// when the tab is added, while tab and page are passed on as they stand.
struct tab_row {
  part_rule::type type;
  const char* tab;
  const char* label;
  const char* page;
};

// init walks these rows twice, once for the tabs and once for the pages, so a single row keeps
// both in step for its type.
constexpr tab_row TABS[] = {
    {part_rule::type::INFO, "item_info", "RULE", "part_info"},
    {part_rule::type::SCORE, "item_score", "PVP_BASIC_SCORE", "part_score"},
    {part_rule::type::REWARD_DAILY, "item_reward_daily", "REWARD_DAILY", "part_reward_daily"},
    {part_rule::type::REWARD, "item_reward", "REWARD_SEASON", "part_reward"},
};

}  // namespace

// ---- Reward rows.

void reward_item::set_widgets(engine::ui::text* in_txt_rank, engine::ui::image* in_img_reward,
                              engine::ui::text* in_txt_reward) {
  txt_rank_ = in_txt_rank;
  img_reward_ = in_img_reward;
  txt_reward_ = in_txt_reward;
}

bool reward_item::set_info(int in_rank, int in_next_rank, const ns_reward::reward_data* in_reward) {
  // Tested before any widget is touched, so an invalid reward leaves the row as it was.
  if (!in_reward || !in_reward->is_valid()) return false;
  if (txt_rank_) txt_rank_->set_text(ui::str_rank_bracket(in_rank, in_next_rank));
  if (img_reward_) {
    const engine::sprites::sprite_ptr sprite = ns_reward::reward_mgr::instance().get_pic(in_reward);
    if (sprite) img_reward_->set_sprite(sprite);
    // Without a sprite the image is hidden, since a reused row would otherwise keep showing the
    // picture of its former reward.
    util_mgr::instance().set_visible_obj(img_reward_.get(), sprite != nullptr);
  }
  if (txt_reward_) txt_reward_->set_text(util_mgr::instance().str_num(in_reward->value()));
  return true;
}

// The pointer leads into the shared standard row and owns nothing, so it must not be kept longer
// than that row.
const ns_reward::reward_data* item_data::reward_data() const {
  return standard_reward_data ? &standard_reward_data->reward : nullptr;
}

bool item::refresh() {
  if (!data() || !reward_item_) return false;
  return reward_item_->set_info(data()->current_rank(), data()->next_rank(), data()->reward_data());
}

bool list::make_items(bool in_is_daily) {
  if (!data_items()) return false;
  RecycleAll();
  const standard_data_mgr& standards = standard_data_mgr::instance();
  const auto& rows = in_is_daily ? standards.items_reward_daily() : standards.items_reward();
  // The list has already been recycled here, so without standards it ends up empty and the result
  // is false.
  if (rows.empty()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    // The next row comes along so that a rank bracket can be worked out from where the following
    // one starts. Rows for ranks 1, 2 and 11 give the pairs 1 with 2, 2 with 11, and 11 with null.
    // Null rows are sorted last, so the final real row gets null either way.
    AddDataItem(std::make_shared<item_data>(rows[i], i + 1 < rows.size() ? rows[i + 1] : nullptr));
  }
  ViewUpdate(true);
  return true;
}

// ---- Sub-pages.

void info::part_info::init() {
  if (!txt_desc_) return;
  txt_desc_->set_text(lang_mgr::fill_placeholders(
      "{0}\n{1}\n{2}\n{3}", {text("PVP_BASIC_INFO_HELP_1"), text("PVP_BASIC_INFO_HELP_2"), text("PVP_BASIC_INFO_HELP_3"),
                             attack_count_line("- ")}));
}

std::string str_score_rule(const char* in_key, attack in_attack_type, sub in_sub_type) {
  const std::string rule = text(in_key);
  if (rule.empty()) return std::string();
  const standard_data_mgr& standards = standard_data_mgr::instance();
  const auto win = standards.get_score_item(in_attack_type, result::WIN, in_sub_type);
  const auto lose = standards.get_score_item(in_attack_type, result::LOSE, in_sub_type);
  // A rule names both outcomes, so it is dropped whole when either standard is missing. With 12
  // for a win and -8 for a loss, "{0}" takes the 12 and "{1}" the -8. Both pointers lead into the
  // manager's vector and are used at once, not stored.
  if (!win || !lose) return std::string();
  return lang_mgr::fill_placeholders(rule, {ui::str_signed_score(win->score), ui::str_signed_score(lose->score)});
}

void score::part_score::init() {
  if (!txt_desc_) return;
  const util_mgr& u = util_mgr::instance();
  std::string table;
  for (attack side : {attack::ATTACK, attack::DEFENSE}) {
    // The break goes between the two sides but not before the first. Each side adds four lines,
    // its heading and three rules, and a rule that comes back empty leaves a blank line in its
    // place.
    if (!table.empty()) table += "\n";
    table += u.str_bracket_hard(text(side == attack::ATTACK ? "TAB_ATTACK" : "TAB_DEFENSE"));
    table += "\n" + str_score_rule("PVP_BASIC_SCORE_DETAIL_HELP_1", side, sub::MY_SCORE_SMALL);
    table += "\n" + str_score_rule("PVP_BASIC_SCORE_DETAIL_HELP_2", side, sub::MY_SCORE_DRAW);
    table += "\n" + str_score_rule("PVP_BASIC_SCORE_DETAIL_HELP_3", side, sub::MY_SCORE_BIG);
  }
  txt_desc_->set_text(lang_mgr::fill_placeholders(
      "{0}\n{1}\n{2}\n\n{3}",
      {lang_mgr::fill_placeholder(text("PVP_BASIC_SCORE_HELP_1"), 0, u.str_num(pvp_basic_enum::DEFAULT_SCORE)),
       text("PVP_BASIC_SCORE_HELP_2"), text("PVP_BASIC_SCORE_HELP_3"), table}));
}

// ---- The page.

void part_rule::init() {
  part_base_ = std::make_unique<part_base<type>>();
  const util_mgr& u = util_mgr::instance();
  // Without the "tab" object no tabs are added, but the pages below still are, so refresh can open
  // the first one.
  if (engine::game_object* tab = u.find_game_obj(&transform(), "tab")) {
    const lang_mgr& lang = lang_mgr::instance();
    for (const tab_row& row : TABS) part_base_->add_owner_tab(this, row.type, &tab->transform(), row.tab, lang.get_text(row.label));
  }
  for (const tab_row& row : TABS) part_base_->add_part(row.type, &transform(), row.page);
}

bool part_rule::add_event() {
  if (!part_abstract::add_event()) return false;
  pvp_basic_mgr::instance().event_standard_refresh.add(this, &part_rule::onStandardRefresh);
  return true;
}

bool part_rule::remove_event() {
  if (!part_abstract::remove_event()) return false;
  pvp_basic_mgr::instance().event_standard_refresh.remove(this, &part_rule::onStandardRefresh);
  return true;
}

// The first call opens INFO. Later calls redraw whichever sub-page is current, so the player's
// chosen tab is kept.
bool part_rule::refresh(const obj_list&) {
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    set_part(type::INFO);
    return true;
  }
  if (part_base_) part_base_->refresh_current_part(nullptr);
  return true;
}

void part_rule::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool part_rule::set_part(type in_type) {
  if (!part_base_) return false;
  // The type is set before the refresh, because the refresh acts on the current part and would
  // otherwise redraw the one being left.
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

// The standards can arrive after a sub-page was drawn. Just the current one is redrawn here, as
// set_part refreshes the others when they are opened.
void part_rule::onStandardRefresh() {
  if (part_base_) part_base_->refresh_current_part(nullptr);
}

void part_rule::dispose() {
  // The handler is taken off first, so no standards event reaches the page while its parts are
  // being torn down. After the reset part_base_ is null, which set_part, refresh and
  // onStandardRefresh test for, and the base class is disposed of last.
  remove_event();
  if (part_base_) part_base_->dispose();
  part_base_.reset();
  part_abstract::dispose();
}

}  // namespace ns_pvp_basic::overview::rule
