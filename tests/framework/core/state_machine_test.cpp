/*
 * Drives a state machine through its helper and checks the order of the enter, execute and exit
 * calls. The fixture registers five logging states, A to E, under types 0 to 4, and each call
 * appends a line to the owner's log. A line holds the helper's current and previous type as read
 * during the call, so the expected strings also fix when those types change. The states reach the
 * helper through the owner's pointer, which has to be set before the first change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/framework/core/state_helper.h"

namespace {

struct owner;
using helper = state_helper<owner*>;

struct owner {
  std::vector<std::string> log;
  // Not owned; the fixture's unique_ptr holds the helper.
  helper* brain = nullptr;
};

// Logs its calls with the helper's current and previous type as seen during the call.
class logging_state : public state<owner*> {
 public:
  explicit logging_state(std::string name) : name_(std::move(name)) {}
  // The log line comes before the hook, so a state's own entry precedes whatever the hook causes.
  void enter(owner* s) override { note(s, "enter"); if (on_enter) on_enter(s); }
  void execute(owner* s, float) override { note(s, "execute"); }
  void exit(owner* s) override {
    note(s, "exit");
    if (on_exit) on_exit(s);
  }
  // Counted, not just flagged, so that a second dispose of the same state would show.
  void dispose() override { ++disposed; }
  std::function<void(owner*)> on_enter;
  std::function<void(owner*)> on_exit;
  int disposed = 0;

 private:
  // B.enter(1,-1) reads as: B was entered while the current type was 1 and there was no previous
  // one.
  void note(owner* s, const char* what) {
    s->log.push_back(name_ + "." + what + "(" + std::to_string(s->brain->current_type()) + "," +
                     std::to_string(s->brain->prev_type()) + ")");
  }
  std::string name_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    brain = std::make_unique<helper>(&o);
    o.brain = brain.get();
    for (int i = 0; i < 5; ++i) {
      states.push_back(std::make_shared<logging_state>(std::string(1, static_cast<char>('A' + i))));
      ASSERT_TRUE(brain->add_state(i, states.back()));
    }
  }
  // Declared before brain and so destroyed after it, because the helper is built with its address.
  owner o;
  std::unique_ptr<helper> brain;
  std::vector<std::shared_ptr<logging_state>> states;
};

TEST_F(StateMachineTest, ChangesSeeTheNewTypeAndRecordThePrevious) {
  ASSERT_TRUE(brain->change_state(1, -1));
  EXPECT_EQ(o.log, std::vector<std::string>{"B.enter(1,-1)"});
  // The check value 0 differs from the current type 1 and the change still goes through, while the
  // next test has a check of 3 refused against current type 4.
  ASSERT_TRUE(brain->change_state(2, 0));
  ASSERT_TRUE(brain->change_state(3));
  EXPECT_EQ(o.log, (std::vector<std::string>{"B.enter(1,-1)", "B.exit(2,1)", "C.enter(2,1)", "C.exit(3,2)",
                                             "D.enter(3,2)"}));
  EXPECT_EQ(brain->current_type(), 3);
  EXPECT_EQ(brain->prev_type(), 2);
}

TEST_F(StateMachineTest, RefusedChangesCallNothing) {
  ASSERT_TRUE(brain->change_state(4));
  o.log.clear();
  const struct {
    int type;
    // With type 4 current, the rows are: the current type again, a check that does not match, a
    // negative type and an unregistered type.
    int check;
  } refused[] = {{4, -1}, {2, 3}, {-1, -1}, {9, -1}};
  for (const auto& c : refused) EXPECT_FALSE(brain->change_state(c.type, c.check)) << c.type << "," << c.check;
  EXPECT_TRUE(o.log.empty());
  EXPECT_EQ(brain->current_type(), 4);
  EXPECT_TRUE(brain->change_state(2, 4));
  // States[2] is refused because it is already current, the next one because it was not
  // registered.
  EXPECT_FALSE(brain->change_state_using_state(states[2]));
  EXPECT_FALSE(brain->change_state_using_state(std::make_shared<logging_state>("X")));
  EXPECT_TRUE(brain->change_state_using_state(states[0]));
  EXPECT_EQ(brain->current_type(), 0);
}

TEST_F(StateMachineTest, RegistrationRules) {
  EXPECT_FALSE(brain->add_state(-1, states[0]));
  EXPECT_FALSE(brain->add_state(7, nullptr));
  EXPECT_FALSE(brain->add_state(2, std::make_shared<logging_state>("X")));  // first one stands
  // One state may stand under two types; the lookup by state then gives the type it was first
  // registered with.
  EXPECT_TRUE(brain->add_state(8, states[1]));
  EXPECT_EQ(brain->get_state_type(states[1]), 1);  // registered first
  EXPECT_EQ(brain->get_state_type(nullptr), -1);
  EXPECT_EQ(brain->get_state(9), nullptr);
}

TEST_F(StateMachineTest, ReentrantChangeRunsToTheEndFirst) {
  states[1]->on_enter = [](owner* s) { s->brain->change_state(2); };
  ASSERT_TRUE(brain->change_state(1));
  EXPECT_EQ(o.log, (std::vector<std::string>{"B.enter(1,-1)", "B.exit(2,1)", "C.enter(2,1)"}));
  EXPECT_EQ(brain->current_state(), states[2]);
}

// A change asked for from an exit or an enter waits for the running one: every state entered is
// exited once, in order, and the last request wins.
TEST_F(StateMachineTest, ChangesAskedForDuringAChangeFollowItInOrder) {
  ASSERT_TRUE(brain->change_state(0));
  states[0]->on_exit = [](owner* s) { EXPECT_TRUE(s->brain->change_state(3)); };
  states[1]->on_enter = [](owner* s) { EXPECT_TRUE(s->brain->change_state(2)); };
  o.log.clear();
  ASSERT_TRUE(brain->change_state(1));
  // The type answers the latest request from the moment it is asked for.
  EXPECT_EQ(o.log, (std::vector<std::string>{"A.exit(1,0)", "B.enter(3,0)", "B.exit(2,1)", "D.enter(2,1)",
                                             "D.exit(2,3)", "C.enter(2,3)"}));
  EXPECT_EQ(brain->current_state(), states[2]);
  EXPECT_EQ(brain->current_type(), 2);
}

// Disposing the machine from inside a change stops the change; what was waiting never runs.
TEST_F(StateMachineTest, ADisposeDuringAChangeDropsWhatWaits) {
  ASSERT_TRUE(brain->change_state(0));
  states[1]->on_enter = [](owner* s) {
    s->brain->change_state(2);
    s->brain->dispose();
  };
  o.log.clear();
  // The outer change still answers true, although the machine is disposed by the time it returns.
  ASSERT_TRUE(brain->change_state(1));
  EXPECT_EQ(o.log, (std::vector<std::string>{"A.exit(1,0)", "B.enter(1,0)"}));
  EXPECT_EQ(brain->current_state(), nullptr);
}

TEST_F(StateMachineTest, StepsGlobalThenCurrentAndStopsAfterDispose) {
  brain->change_state(0);
  brain->state_machine()->set_global_state(states[4]);
  o.log.clear();
  EXPECT_TRUE(brain->update(0.1f));
  EXPECT_EQ(o.log, (std::vector<std::string>{"E.execute(0,-1)", "A.execute(0,-1)"}));

  brain->dispose();
  // E is both registered and the global state, yet it is disposed only once.
  for (const auto& s : states) EXPECT_EQ(s->disposed, 1);
  EXPECT_EQ(brain->current_type(), 0);  // kept, no exit called
  o.log.clear();
  EXPECT_FALSE(brain->update(0.1f));
  EXPECT_FALSE(brain->change_state(1));
  EXPECT_FALSE(brain->dispose_items());
  EXPECT_TRUE(o.log.empty());
}

// No helper is attached to this owner. That is fine only because no logging state runs here.
TEST(StateMachineBareTest, NoStateIsASafeRefusal) {
  owner o;
  state_machine<owner*> m(&o);
  EXPECT_FALSE(m.change_state(nullptr));
  m.revert_to_prev_state();  // no previous state: nothing
  EXPECT_EQ(m.current_state(), nullptr);
}

}  // namespace
