/*
 * Runs collider contacts through whole engine frames and compares the callbacks heard, then checks
 * the overlap geometry on its own. Each object the fixture makes carries a collider and a journal
 * component that writes to the fixture's one shared log. A test moves, disables or destroys
 * objects, steps frames and reads the log, clearing it between phases. The log is compared in
 * order, so the order in which a test makes its objects matters to what it expects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"

namespace lullwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals "<self>:<event>:<other>" and runs an optional reaction to a beginning.
class Touches : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Touches";
    explicit Touches(std::vector<std::string>* out) : out_(out) {}
    std::function<void(Collider2D&)> onEnter;
    void OnTriggerEnter(Collider2D& o) override {
        // The note comes before the reaction, so a beginning stays in the log even when the
        // reaction switches the other object off.
        Note("enter", o);
        if (onEnter) onEnter(o);
    }
    void OnTriggerStay(Collider2D& o) override { Note("stay", o); }
    void OnTriggerExit(Collider2D& o) override { Note("exit", o); }
    void OnCollisionEnter(Collider2D& o) override { Note("hit", o); }

  private:
    // Names are read when the callback runs, so a rename before the step shows in the log, and a
    // leaving object must still have its name.
    void Note(const char* what, Collider2D& o) {
        out_->push_back(Object().Name() + ":" + what + ":" + o.Object().Name());
    }
    std::vector<std::string>* out_;
};

class Contacts : public ::testing::Test {
  protected:
    // The default makes a 2D box; naming BoxCollider makes a 3D one at the same place, with z 0.
    template <class C = BoxCollider2D>
    C& Make(const char* name, Vec2 at, bool trigger) {
        GameObject& o = engine.CreateObject(name);
        o.SetPosition({at.x, at.y, 0});
        auto& c = o.AddComponent<C>();
        c.isTrigger = trigger;
        o.AddComponent<Touches>(&log);
        return c;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame();
    }
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(Contacts, ATriggerEntersStaysAndExitsAndBothSidesHear) {
    auto& soap = Make("Soap", {0, 0}, true);
    Make("Baby", {5, 0}, false);
    Step();
    EXPECT_THAT(log, IsEmpty());
    soap.Object().SetPosition({4.5f, 0, 0});
    // The first frame gives the two enters and the second the two stays; a beginning brings no
    // stay in its own frame.
    Step(2);
    soap.Object().SetPosition({-5, 0, 0});
    Step();
    EXPECT_THAT(log, ElementsAre("Soap:enter:Baby", "Baby:enter:Soap", "Soap:stay:Baby",
                                 "Baby:stay:Soap", "Soap:exit:Baby", "Baby:exit:Soap"));
}

TEST_F(Contacts, SolidsHearOnlyTheirMeetingAnd3DMeetsOnly3D) {
    Make("Wall", {0, 0}, false);
    Make("Ball", {0.5f, 0}, false);
    Make<BoxCollider>("Crate", {0, 0}, true);
    Step(3);
    EXPECT_THAT(log, ElementsAre("Wall:hit:Ball", "Ball:hit:Wall"));
    log.clear();
    Make<BoxCollider>("Shelf", {0.5f, 0.5f}, false);
    Step();
    EXPECT_THAT(log, ElementsAre("Crate:enter:Shelf", "Shelf:enter:Crate"));
}

TEST_F(Contacts, DisablingEndsAContactAndEnablingBeginsItAnew) {
    auto& sponge = Make("Sponge", {0, 0}, true);
    Make("Foam", {0.5f, 0}, true);
    Step();
    log.clear();
    // Only the collider goes off; its object stays active, so Sponge's own journal still hears the
    // exit.
    sponge.SetEnabled(false);
    Step();
    EXPECT_THAT(log, ElementsAre("Sponge:exit:Foam", "Foam:exit:Sponge"));
    log.clear();
    sponge.SetEnabled(true);
    Step();
    EXPECT_THAT(log, ElementsAre("Sponge:enter:Foam", "Foam:enter:Sponge"));
}

TEST_F(Contacts, TheOtherSideHearsADeactivatedOrDestroyedOneLeave) {
    auto& duck = Make("Duck", {0, 0}, true);
    Make("Water", {0.5f, 0}, false);
    auto& germ = Make("Germ", {0, 0.5f}, true);
    Step();
    log.clear();
    // Here the whole object goes off, so Duck hears nothing and only its two neighbours note the
    // exit. All three overlapped each other, which leaves Water and Germ to go on with a stay,
    // after the exits.
    duck.Object().SetActive(false);
    Step();
    EXPECT_THAT(log, ElementsAre("Water:exit:Duck", "Germ:exit:Duck", "Water:stay:Germ",
                                 "Germ:stay:Water"));
    log.clear();
    engine.Destroy(germ.Object());
    Step();  // the contact ends as the germ goes, naming it
    EXPECT_THAT(log, ElementsAre("Water:exit:Germ"));
    EXPECT_EQ(engine.Physics().ContactCount(), 0u);
}

// A copy of a live object is a collider of its own, with contacts of its own.
TEST_F(Contacts, ACopiedColliderJoinsTheWorldAfresh) {
    auto& tub = Make("Tub", {0, 0}, true);
    Make("Duck", {0.5f, 0}, false);
    Step();
    log.clear();
    GameObject& copy = engine.Instantiate(tub.Object());
    copy.SetName("Tub2");
    copy.SetPosition({1.2f, 0, 0});  // on the duck, clear of the first tub
    Step();
    EXPECT_THAT(
        log, ElementsAre("Duck:enter:Tub2", "Tub2:enter:Duck", "Tub:stay:Duck", "Duck:stay:Tub"));
    engine.Destroy(tub.Object());
    // Cleared after the Destroy call, so the exit expected below has to come from the next frame.
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("Duck:exit:Tub", "Duck:stay:Tub2", "Tub2:stay:Duck"));
}

// A callback that switches off a collider makes the rest of that step's news about it stale.
TEST_F(Contacts, NewsOfAStepWhoseObjectAnEarlierCallbackDisabledIsDropped) {
    auto& soap = Make("Soap", {0, 0}, true);
    auto& spot = Make("Spot", {0.2f, 0}, false);
    Make("Other", {-0.2f, 0}, false);
    soap.Object().GetComponent<Touches>()->onEnter = [&](Collider2D& other) {
        if (&other == &spot) spot.Object().SetActive(false);
    };
    Step();
    // Spot and Other overlap as well, being 0.4 apart, yet neither notes a hit: Spot was off
    // before that news came round, and its own enter is dropped too.
    EXPECT_THAT(log, ElementsAre("Soap:enter:Spot", "Soap:enter:Other", "Other:enter:Soap"));
    log.clear();
    Step();  // the soap heard the beginning, so it hears the end
    EXPECT_THAT(log, ElementsAre("Soap:exit:Spot", "Soap:stay:Other", "Other:stay:Soap"));
}

TEST(Overlap, ShapesMeetAsTheyLook) {
    auto box = [](float x, float y, float w, float h) {
        Collider2D::Shape s;
        s.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        s.min = {x, y}, s.max = {x + w, y + h}, s.center = {x + w / 2, y + h / 2};
        return s;
    };
    auto circle = [](float x, float y, float r) {
        Collider2D::Shape s;
        s.center = {x, y}, s.radius = r, s.min = {x - r, y - r}, s.max = {x + r, y + r};
        return s;
    };
    Collider2D::Shape u;  // a U, open at the top, 3 wide
    u.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    u.min = {0, 0}, u.max = {3, 3};
    EXPECT_TRUE(Collider2D::Overlap(box(0, 0, 1, 1), box(0.5f, 0.5f, 1, 1)));
    EXPECT_FALSE(Collider2D::Overlap(box(0, 0, 1, 1), box(1.5f, 0, 1, 1)));
    EXPECT_TRUE(Collider2D::Overlap(box(0, 0, 4, 4), box(1, 1, 1, 1)));  // one holds the other
    // The box lies within the U's bounds, so only the real outline can tell that they miss each
    // other.
    EXPECT_FALSE(Collider2D::Overlap(u, box(1.2f, 1.5f, 0.6f, 1)));      // in the notch
    EXPECT_TRUE(Collider2D::Overlap(u, box(1.2f, 0.5f, 0.6f, 1)));
    // The radii add up to 1.6: centres 1.5 apart meet, centres 1.7 apart do not.
    EXPECT_TRUE(Collider2D::Overlap(circle(0, 0, 1), circle(1.5f, 0, 0.6f)));
    EXPECT_FALSE(Collider2D::Overlap(circle(0, 0, 1), circle(1.7f, 0, 0.6f)));
    // The centre is in the notch, 0.5 from either arm, so a radius of 0.6 reaches them and 0.4
    // does not.
    EXPECT_TRUE(Collider2D::Overlap(circle(1.5f, 2.5f, 0.6f), u));  // touches an arm's edge
    EXPECT_FALSE(Collider2D::Overlap(circle(1.5f, 2.5f, 0.4f), u));
    EXPECT_FALSE(Collider2D::Overlap(box(0, 0, 0, 0), box(-1, -1, 2, 2)));  // scale 0: nothing
}

}  // namespace
}  // namespace lullwick::test
