#include "src/framework/widget/stat_item.h"

#include "tests/services/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "src/framework/widget/stat_item_diff.h"
#include "src/framework/widget/stat_item_minmax.h"
#include "tests/support/expect_error.h"

namespace {

class stat_item_test : public app_fixture {
 protected:
  engine::ui::text* make_text(const char* name, engine::game_object* parent) {
    return engine::game_object::create(name, parent)->add_component<engine::ui::text>();
  }
  // The row as its template makes it.
  ns_stat::stat_item_minmax* make_minmax() {
    auto* root = engine::game_object::create("stat_item_minmax");
    root->set_active(false);
    auto* symbol = engine::game_object::create("symbol", root)->add_component<ns_stat::stat_symbol>();
    symbol->set_img(symbol->game_obj().add_component<engine::ui::image>());
    name_ = make_text("txt_name", root);
    value_ = make_text("txt_value", root);
    auto* row = root->add_component<ns_stat::stat_item_minmax>();
    row->set_references(symbol, name_, value_);
    root->set_active(true);
    return row;
  }
  engine::ui::text* name_ = nullptr;
  engine::ui::text* value_ = nullptr;
};

TEST_F(stat_item_test, outline_switches_on_and_off_without_piling_up) {
  ns_stat::stat_item_minmax* row = make_minmax();
  EXPECT_FALSE(row->set_name_outline(false));  // never had one: nothing to remove, nothing added
  EXPECT_EQ(name_->get_component<engine::ui::outline>(), nullptr);

  EXPECT_TRUE(row->set_name_outline(true));
  EXPECT_TRUE(row->set_name_outline(true));
  ASSERT_EQ(name_->game_obj().get_components<engine::ui::outline>().size(), 1u);
  auto* effect = name_->get_component<engine::ui::outline>();
  EXPECT_TRUE(effect->enabled());

  EXPECT_TRUE(row->set_name_outline(false));
  EXPECT_FALSE(effect->enabled());
  EXPECT_EQ(name_->get_component<engine::ui::outline>(), effect);  // kept, only disabled
  EXPECT_TRUE(row->set_name_outline(true));
  EXPECT_TRUE(effect->enabled());
  EXPECT_EQ(value_->get_component<engine::ui::outline>(), nullptr);  // the other text untouched

  EXPECT_FALSE(row->set_outline(nullptr, true));
  tw_test::expect_error unwired("stat.stat_item_minmax: ");  // a row without its references
  ns_stat::stat_item_minmax* bare = engine::game_object::create("bare")->add_component<ns_stat::stat_item_minmax>();
  EXPECT_FALSE(bare->set_value_outline(true));
  bare->set_value_color(engine::color::black());  // nothing to colour: no effect
}

TEST_F(stat_item_test, colours_reach_their_texts_and_reset_keeps_what_was_written) {
  ns_stat::stat_item_minmax* row = make_minmax();
  name_->set_text("ATK");
  value_->set_text("1.5a");
  row->set_name_color(engine::color{1.0f, 0.0f, 0.0f, 1.0f});
  row->set_value_color(engine::color{0.0f, 1.0f, 0.0f, 0.5f});
  EXPECT_EQ(name_->get_color(), (engine::color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(value_->get_color(), (engine::color{0.0f, 1.0f, 0.0f, 0.5f}));
  EXPECT_TRUE(row->reset());
  EXPECT_EQ(name_->get_text(), "ATK");
  EXPECT_EQ(value_->get_text(), "1.5a");
  EXPECT_EQ(row->get_game_obj(), &row->game_obj());

  // Rows without their references.
  tw_test::expect_error unwired_diff("stat.stat_item_diff: ");
  tw_test::expect_error unwired_row("stat.stat_item: ");
  auto* diff_obj = engine::game_object::create("stat_item_diff");
  auto* diff = diff_obj->add_component<ns_stat::stat_item_diff>();
  auto* txt_diff = make_text("txt_diff", diff_obj);
  diff->set_references(nullptr, nullptr, nullptr, txt_diff);
  txt_diff->set_text("+10");
  EXPECT_TRUE(diff->reset());
  EXPECT_EQ(txt_diff->get_text(), "+10");
  EXPECT_EQ(diff->get_game_obj(), diff_obj);
  EXPECT_TRUE(engine::game_object::create("stat_item")->add_component<ns_stat::stat_item>()->reset());
}

}  // namespace
