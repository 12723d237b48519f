/*
 * Checks what loading a rig by model name yields: the sample's animations, events and bones, or a
 * default rig when the name has no usable file. Malformed texts go first to parse, which returns
 * null with a message, and then through the resource store to load, which falls back to the
 * default and keeps the error for last_error. The last two tests put a rig on an object in an app
 * and drive its animation state and its skeleton.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/rig/rig_animation.h"
#include "engine/rig/rig_data.h"
#include "engine/rig/rig_skeleton.h"

namespace {

using engine::rig_data;

class RigDataTest : public ::testing::Test {
 protected:
  // Load keeps one copy per model, so a rig or text left by one test could be found by the next.
  // The malformed cases all reuse the name "broken" with different texts and depend on this reset.
  void SetUp() override {
    rig_data::clear_cache();
    engine::resources::reset();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(RigDataTest, SampleFileGivesAnimationsSortedEventsAndChainedBones) {
  auto d = rig_data::load("sample_hero");
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->is_default());
  const auto* attack = d->find_animation("attack");
  ASSERT_TRUE(attack);
  EXPECT_FLOAT_EQ(attack->length, 0.9f);
  const auto* skill = d->find_animation("skill");
  ASSERT_EQ(skill->events.size(), 2u);
  EXPECT_FLOAT_EQ(skill->events[0].time, 0.5f);
  EXPECT_EQ(skill->events[0].int_value, 1);  // the key's own value over the definition's
  EXPECT_EQ(skill->events[1].int_value, 0);
  EXPECT_EQ(skill->events[0].data->name, "skill");
  EXPECT_EQ(d->find_animation("move")->events[0].int_value, 3);  // the definition's value
  engine::rig_skeleton sk(d);
  const auto* hit = sk.find_bone("hit");
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->position.y, 0.9f);  // body 0.8 + hit 0.1
  EXPECT_EQ(sk.find_bone(""), nullptr);
  EXPECT_EQ(sk.find_bone("bullet2"), nullptr);
  EXPECT_EQ(rig_data::load("sample_hero").get(), d.get());  // one copy per model
}

TEST_F(RigDataTest, ModelWithoutFileOrWithAnUnsafeNameGetsTheDefaultRig) {
  // A missing file, a path that climbs upwards and an empty name are treated alike, and the
  // default rig still reports the name it was asked for.
  for (const char* model : {"no_such_model", "../etc/passwd", ""}) {
    SCOPED_TRACE(model);
    auto d = rig_data::load(model);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->is_default());
    EXPECT_EQ(d->name(), model);
    EXPECT_TRUE(d->find_animation("idle"));
    EXPECT_FALSE(d->find_animation("appear"));  // a unit without art never waits for an entrance
    ASSERT_TRUE(d->find_animation("attack"));
    EXPECT_FLOAT_EQ(d->find_animation("attack")->events.at(0).time, 0.3f);
    EXPECT_GE(d->find_bone("hit"), 0);
  }
}

// The fragment must occur somewhere in the error, which leaves the rest of the wording free to
// change.
struct bad_file {
  const char* text;
  const char* message_part;
};

class RigDataMalformedTest : public RigDataTest, public ::testing::WithParamInterface<bad_file> {};

TEST_P(RigDataMalformedTest, ReportsTheModelAndTheKeyAndFallsBackToTheDefault) {
  std::string error;
  EXPECT_EQ(rig_data::parse("broken", GetParam().text, &error), nullptr);
  EXPECT_NE(error.find("rig/broken"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().message_part), std::string::npos) << error;
  // The key is "rig/" plus the model name; under it, load meets the same text that parse has just
  // refused.
  ASSERT_TRUE(engine::resources::add_text("rig/broken", GetParam().text));
  auto d = rig_data::load("broken");
  EXPECT_TRUE(d->is_default());
  EXPECT_NE(rig_data::last_error().find("rig/broken"), std::string::npos);
}

// Two cases turn on range and order: the event at time 2 lies past the animation's length of 1,
// and bone "b" names a parent listed only after it. The last case, a number as an attachment,
// expects just the key in the message.
INSTANTIATE_TEST_SUITE_P(
    Files, RigDataMalformedTest,
    ::testing::Values(bad_file{"[1, 2", "not a JSON object"},
                      bad_file{R"({"animations": {"a": {"length": -1}}})", "animation \"a\""},
                      bad_file{R"({"animations": {"a": {"length": 1, "events": [{"name": "x"}]}}})", "\"x\" is not defined"},
                      bad_file{R"({"events": {"x": {}}, "animations": {"a": {"length": 1, "events": [{"name": "x", "time": 2}]}}})",
                               "outside the animation"},
                      bad_file{R"({"bones": [{"name": "b", "parent": "later"}, {"name": "later"}]})", "earlier bone"},
                      bad_file{R"({"skins": {"s": {"nowhere": "a"}}})", "unknown slot"},
                      bad_file{R"({"slots": [{"name": "s", "attachment": 5}]})", "rig/broken"}));

// A frame of 1/60 s spans about 1.7e28 passes of 1e-30 s, so raising the event pass by pass would
// never end. The test wants at least one call and a bounded number of them.
TEST_F(RigDataTest, ALoopFarShorterThanAFrameDoesNotHang) {
  ASSERT_TRUE(engine::resources::add_text("rig/blink", R"({"events": {"e": {}}, "animations": {"a": {"length": 1e-30, "events": [{"name": "e"}]}}})"));
  engine::app a;
  auto* rig = engine::game_object::create("m")->add_component<engine::rig_animation>("blink");
  a.step();
  int heard = 0;
  rig->state()->add_event_listener([&](const engine::rig_track_entry&, const engine::rig_event&) { ++heard; });
  ASSERT_TRUE(rig->state()->set_animation(0, "a", true));
  a.step();
  EXPECT_GT(heard, 0);
  EXPECT_LE(heard, 4097);
}

TEST_F(RigDataTest, SkeletonFlipsBonesAndSwapsAttachmentsBySlotAndSkin) {
  engine::app a;
  auto* obj = engine::game_object::create("model");
  obj->transform().set_position({10, 2, 0});
  obj->transform().set_local_scale({2, 2, 1});
  auto* rig = obj->add_component<engine::rig_animation>("sample_hero");
  EXPECT_TRUE(obj->get_component<engine::mesh_renderer>());  // a rig is drawn by a mesh
  auto& sk = *rig->skeleton();
  // The bone sits 0.4 right of and 1.0 above the model's origin. At (10, 2) with scale 2 that
  // gives 10 + 0.8 and 2 + 2; mirrored, x becomes 10 - 0.8 = 9.2.
  const auto& bullet = *sk.find_bone("bullet1");
  EXPECT_NEAR(rig->bone_world_position(bullet).x, 10.8f, 1e-5f);
  EXPECT_NEAR(rig->bone_world_position(bullet).y, 4.0f, 1e-5f);
  sk.set_scale_x(-1.0f);
  EXPECT_NEAR(rig->bone_world_position(bullet).x, 9.2f, 1e-5f);

  EXPECT_EQ(sk.attachment("weapon"), "sword");
  // An empty name is a valid choice that clears the slot, while an attachment or slot the rig
  // lacks is refused with false.
  EXPECT_TRUE(sk.set_attachment("weapon", ""));
  EXPECT_EQ(sk.attachment("weapon"), "");
  EXPECT_FALSE(sk.set_attachment("weapon", "spoon"));
  EXPECT_FALSE(sk.set_attachment("cape", "sword"));
  // Changing the skin also fills the slot that was emptied above.
  EXPECT_TRUE(sk.set_skin("berserker"));
  EXPECT_EQ(sk.attachment("weapon"), "axe");
  EXPECT_EQ(sk.attachment("armor"), "armor_1");
  EXPECT_FALSE(sk.set_skin("gold"));
  EXPECT_EQ(sk.skin(), "berserker");
  EXPECT_TRUE(sk.set_skin("default"));
  EXPECT_EQ(sk.attachment("weapon"), "sword");
}

}  // namespace
