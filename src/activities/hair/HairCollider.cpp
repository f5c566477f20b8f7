/*
 * Turns a tool tip's contacts with hair strips into a styling and its rewards. OnTriggerEnter
 * sends a strip to Style or Cut by the tip's name. The first strip puts up the new picture and
 * tells the manager, each strip is then switched off and counted, and the last one swaps the
 * pictures and has the manager send the tool home. The counters belong to the tip, but
 * HairStyleManager::Styling also reads _CallFirstTime to find the tool at work.
 */
#include "activities/hair/HairCollider.h"

#include <array>
#include <string>

#include "activities/hair/HairStyleManager.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/GeneralScript.h"
#include "game/base/SceneService.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::hair {

namespace {

struct Role {
    std::string_view tip;
    std::string_view sound;
};
// By index - 1: the comb, the dryer, the roller, the scissors.
constexpr std::array<Role, HairCollider::kTools> kRoles{{
    {"CombTrigger", "hair straight"},
    {"DryerTrigger", "hair dryer"},
    {"RollerTrigger", "hair roller"},
    {"ScissorTrigger", "scissor-cut"},
}};

GameObject& Named(const Engine& engine, std::string_view name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference("no object named '" + std::string(name) + "'");
    return *o;
}

bool ValidIndex(int index, std::string_view what) {
    if (index >= 1 && index <= HairCollider::kTools) return true;
    Log::Warning("HairCollider.{}: no tool {} (1 comb, 2 dryer, 3 roller, 4 scissors); nothing changes",
                 what, index);
    return false;
}

}  // namespace

void HairCollider::Describe(TypeBuilder<HairCollider>& t) {
    using C = HairCollider;
    t.Field("_CountHairTrigger", &C::_CountHairTrigger)
        .Field("_CountLoop", &C::_CountLoop)
        .Field("_CurrentHair", &C::_CurrentHair)
        .Field("_CallFirstTime", &C::_CallFirstTime)
        .Field("_GivenCoin", &C::_GivenCoin)
        .Op("SetCurrentSprt", &C::SetCurrentSprt)
        .Op("DisableBtn", &C::DisableBtn)
        .Op("ResetHair", &C::ResetHair)
        .Op("GiveCoin", &C::GiveCoin);
}

int HairCollider::Index() const {
    for (size_t i = 0; i < kRoles.size(); ++i) {
        if (Object().Name() == kRoles[i].tip) return static_cast<int>(i) + 1;
    }
    return 0;
}

HairStyleManager& HairCollider::Manager() const {
    return RequireCurrent<HairStyleManager>(GetEngine());
}

void HairCollider::OnTriggerEnter(Collider2D& other) {
    GeneralScript::CatchAll([&] {
        GameObject& strip = other.Object();
        if (!strip.CompareTag("T2")) return;
        // A tip whose name is not in kRoles gets 0 here and its contacts do nothing.
        const int index = Index();
        if (index == 4)
            Cut(strip);
        else if (index != 0)
            Style(strip, index);
    });
}

// With its box left on, a strip passed over twice would bring the count to 331 while others were
// still unstyled. NearestStripLeft also takes an enabled box to mean a strip still to do.
// DestroyDrag switches box and mask on again for the next styling.
void HairCollider::StyleStrip(GameObject& strip) {
    // The new style shows there, the old hair goes, and the strip counts only once.
    BoxOf(strip).SetEnabled(false);
    strip.Require<SpriteMask>().SetEnabled(false);
}

void HairCollider::Style(GameObject& strip, int index) {
    if (_CallFirstTime) {
        // Cleared before StylingBegan, because the WatchStrips it starts loops only while
        // Styling() finds a tip with this flag false.
        _CallFirstTime = false;
        SetCurrentSprt(index);
        Manager().StylingBegan(index);
    }
    StyleStrip(strip);
    Manager().StripStyled();
    if (++_CountHairTrigger == kStrips) {
        Log::Info("Hair complete");
        ResetHair();
        _CallFirstTime = true;
        HairStyleManager& manager = Manager();
        if (index == 1)
            manager.MoveBack_Comb();
        else if (index == 2)
            manager.MoveBack_HairDryer();
        else
            manager.MoveBack_Roller();
        _CountHairTrigger = 0;
    }
    GiveCoin(strip.Ref());
    // GiveCoin has just raised the count, or zeroed it at 40, so a tip's first styling plays the
    // sound at strips 20, 60, 100 and so on. Its 331 strips leave 11 over, so the next styling
    // plays it first at strip 9.
    if (_GivenCoin == kSoundAt) PlayNamedSound(GetEngine(), kRoles[index - 1].sound);
}

void HairCollider::Cut(GameObject& strip) {
    if (_CallFirstTime) {
        _CallFirstTime = false;
        SetCurrentSprt(4);
        PlayNamedSound(GetEngine(), "scissor-cut");
        Manager().StylingBegan(4);
    }
    StyleStrip(strip);
    Manager().StripStyled();
    ++_CountLoop;
    // 331 cuts drop 82 tufts and leave 3 over, which ResetHair clears, so each styling starts its
    // tufts from zero.
    if (++_CurrentHair == kCutsPerTuft) {
        _CurrentHair = 0;
        DropTuft(strip);
    }
    if (_CountLoop == kStrips) {
        Log::Info("Scissor complete");
        Manager().MoveBack_Scissor();
        _CountHairTrigger = 0;
        _CountLoop = 0;
        _CallFirstTime = true;
        ResetHair();
        StopSoundIfPresent(GetEngine(), "scissor-cut");
    }
    GiveCoin(strip.Ref());
}

void HairCollider::DropTuft(const GameObject& strip) {
    Engine& engine = GetEngine();
    GameObject& copy = engine.Instantiate(Object().RequireChild(0));
    copy.SetPosition(strip.Position());
    copy.AddComponent<Rigidbody2D>();
    // Only the copy's renderer is switched on, so the tip's own child can stay hidden as the
    // pattern for later tufts.
    copy.Require<SpriteRenderer>().SetEnabled(true);
    engine.Destroy(copy, kTuftLife);
}

void HairCollider::SetCurrentSprt(int index) {
    if (!ValidIndex(index, "SetCurrentSprt")) return;
    HairStyleManager& manager = Manager();
    // All four pictures are required even for index 1, and the check comes before "NewHair" is
    // touched or the other tools are switched off.
    if (manager._HairSprt.size() < kTools) {
        Log::Warning("HairCollider.SetCurrentSprt: {} new hair pictures, {} wanted; nothing changes",
                     manager._HairSprt.size(), kTools);
        return;
    }
    SpriteRenderer& hair = Named(GetEngine(), "NewHair").Require<SpriteRenderer>();
    hair.SetEnabled(true);
    hair.SetSprite(manager._HairSprt[static_cast<size_t>(index - 1)]);
    DisableBtn(index);
}

void HairCollider::DisableBtn(int index) {
    if (!ValidIndex(index, "DisableBtn")) return;
    HairStyleManager& manager = Manager();
    // The tool in use is passed over without being looked up. A missing one throws midway, with
    // the tools before it already off. DestroyDrag turns the boxes and full colour back on.
    for (int other = 1; other <= kTools; ++other) {
        if (other == index) continue;
        GameObject* tool = manager.Tool(other);
        if (tool == nullptr) throw MissingReference("the hair-styling manager has no tool " + std::to_string(other));
        BoxOf(*tool).SetEnabled(false);
        manager.ShowUsable(*tool, false);
    }
}

void HairCollider::ResetHair() {
    SpriteRenderer& fresh = Named(GetEngine(), "NewHair").Require<SpriteRenderer>();
    SpriteRenderer& hair = Named(GetEngine(), "OldHair").Require<SpriteRenderer>();
    // The finished style becomes the hair; "NewHair" keeps the hair it replaced.
    std::string made = fresh.sprite;
    // The new picture was copied first, since this line overwrites it: with A as old hair and B as
    // new, "OldHair" ends with B and "NewHair" with A, hidden until the next styling.
    fresh.SetSprite(hair.sprite);
    hair.SetSprite(made);
    fresh.SetEnabled(false);
    _CurrentHair = 0;
}

void HairCollider::GiveCoin(ObjectRef _pos) {
    // The count is not cleared between stylings, so strips left over from one go towards the next
    // pair.
    if (++_GivenCoin != kStripsPerPair) return;
    StarPair(GetEngine(), _pos);
    _GivenCoin = 0;
}

}  // namespace lullwick::hair
