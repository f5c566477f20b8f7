#!/usr/bin/env python3
"""Stamps a new activity that builds and plays: one tool step on the activity kit.

  tools/new-activity.py NAME        e.g. tools/new-activity.py Garden

NAME is the scene's and the tile's name (Garden); its folder is the same in lower case (garden).
It writes src/activities/<folder>/ (its manifest activity.json, a manager on the kit, Register.h
and .cpp, and a scene generator make-<folder>.py) and tests/activities/<folder>/ (a test on
GameWorld and an e2e script from the selection screen to the coin rain and back), adds the
activity's hint line to tools/audio/voices.tsv and speaks it (tools/make-sounds.sh --new, when
espeak-ng and sox are there), and writes the scene, the selection screen and the build list
(tools/scenes/generate.py). Nothing else is touched. Then configure and build again: CMake finds
the folder. docs/game.md ("Adding an activity") says what to write next.

The step, a row of the kit's step chain with its hint (game/controls/StepChain.h, Hints.h):
the tool (the duck) slides in from the left, a hand points at it and a voice says
what to do; each time the child brings it onto the baby, a star pair flies from the baby and a
voice cheers; the third time the tool slides out and the coin rain starts.
"""
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools/scenes"))
import activities  # noqa: E402

MANAGER_H = '''// {{Name}}: one tool step on the activity kit's step chain. The tool slides in, a hand points
// at it and a voice says what to do; each time the child brings it onto the target, a star pair
// flies from the target; after `_Needed` times the tool slides out and the coin rain starts.
// A second tool is one more row of the chain (and one more hint), with its own operations.
#pragma once

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "game/controls/Hints.h"
#include "game/controls/StepChain.h"

namespace lullwick::{{folder}} {

class {{Name}}Manager : public Behaviour, public SceneService<{{Name}}Manager> {
  public:
    static constexpr std::string_view kTypeName = "{{Name}}Manager";
    static void Describe(TypeBuilder<{{Name}}Manager>& t);

    ObjectRef _Tool;    // carried by the child (it has a Drag)
    ObjectRef _Target;  // where the tool is brought (a {{Name}}Target on its trigger box)
    ObjectRef _Hint;    // the pointing hand over the waiting tool
    float _ToolInX = -5, _ToolOutX = -11;  // where the tool slides to and away to
    int _Needed = 3;    // how many times the tool must reach the target

    void Awake() override;
    void Start() override;

    // The step's way in and out: the chain calls them.
    void MoveInTool();
    void ShowHint();
    void MoveOutTool();
    // The tool reached the target: counts once per arrival while its step runs.
    void ToolReached();
    void FinishLevel();

    int Done() const { return done_; }
    const StepChain& Steps() const { return steps_; }

  private:
    Hints hints_;
    StepChain steps_;
    int done_ = 0;
};

// On the target's trigger box: tells the manager when the tool arrives.
class {{Name}}Target : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "{{Name}}Target";
    static void Describe(TypeBuilder<{{Name}}Target>& t);

    void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace lullwick::{{folder}}
'''

MANAGER_CPP = '''#include "activities/{{folder}}/{{Name}}Manager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Tween.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::{{folder}} {

void {{Name}}Manager::Describe(TypeBuilder<{{Name}}Manager>& t) {
    using M = {{Name}}Manager;
    t.Field("_Tool", &M::_Tool)
        .Field("_Target", &M::_Target)
        .Field("_Hint", &M::_Hint)
        .Field("_ToolInX", &M::_ToolInX)
        .Field("_ToolOutX", &M::_ToolOutX)
        .Field("_Needed", &M::_Needed)
        .Op("MoveInTool", &M::MoveInTool)
        .Op("ShowHint", &M::ShowHint)
        .Op("MoveOutTool", &M::MoveOutTool)
        .Op("ToolReached", &M::ToolReached)
        .Op("FinishLevel", &M::FinishLevel);
}

void {{Name}}Manager::Awake() {
    MakeCurrent(*this);
    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) { PlayNamedSound(GetEngine(), line); });
    // The hand over the waiting tool, with its line (the sound object "ToolHint").
    const size_t hand = hints_.Add({.object = _Hint, .voice = "ToolHint"});
    steps_.Attach(*this, &hints_);
    steps_.Add({.tool = "Tool", .begin = "MoveInTool", .after = 0.5f, .hint = hand,
                .end = [this] { MoveOutTool(); }});
    steps_.Then([this] { Invoke(&{{Name}}Manager::FinishLevel, 1.5f); });
}

void {{Name}}Manager::Start() {
    ShowBannerAfterTime(*this);
    steps_.Start();
}

void {{Name}}Manager::MoveInTool() {
    GetEngine().Tweens().MoveTo(*_Tool, TweenParams::X(_ToolInX, 1));
    Invoke(&{{Name}}Manager::ShowHint, 1);
}

void {{Name}}Manager::ShowHint() {
    if (done_ == 0) hints_.Show(0);  // unless the child was quicker than the hint
}

void {{Name}}Manager::MoveOutTool() {
    // The step is done: the tool can no longer be carried and slides away.
    if (auto* drag = _Tool->GetComponent<Drag>()) drag->SetEnabled(false);
    GetEngine().Tweens().MoveTo(*_Tool, TweenParams::X(_ToolOutX, 1));
}

void {{Name}}Manager::ToolReached() {
    GeneralScript::CatchAll([&] {
        if (steps_.Over()) return;
        ++done_;
        hints_.Progress();
        hints_.Hide();
        StarPair(GetEngine(), _Target);
        PlayNamedSound(GetEngine(), "goodJob" + std::to_string((done_ - 1) % 5 + 1));
        if (done_ == _Needed) steps_.Finish("Tool");
    });
}

void {{Name}}Manager::FinishLevel() { EndLevel(GetEngine()); }

void {{Name}}Target::Describe(TypeBuilder<{{Name}}Target>&) {}

void {{Name}}Target::OnTriggerEnter(Collider2D& other) {
    {{Name}}Manager* manager = {{Name}}Manager::Current(GetEngine());
    if (manager != nullptr && manager->_Tool.Get() == &other.Object()) manager->ToolReached();
}

}  // namespace lullwick::{{folder}}
'''

REGISTER_H = '''#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::{{folder}} {

// Registers this folder's behaviour types, so that scene files can name them.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::{{folder}}
'''

REGISTER_CPP = '''#include "activities/{{folder}}/Register.h"

#include "activities/{{folder}}/{{Name}}Manager.h"
#include "engine/content/Operations.h"

namespace lullwick::{{folder}} {

void RegisterTypes(TypeRegistry& r) {
    r.Register<{{Name}}Manager>();
    r.Register<{{Name}}Target>();
}

}  // namespace lullwick::{{folder}}
'''

GENERATOR = '''#!/usr/bin/env python3
"""Writes content/scenes/{{Name}}.json: the activity template's parts (the camera, the backdrop,
the kit, the common sounds and the laughs) and one tool step: the tool waiting off screen on the
left, the baby it is brought to, the hand that points at the tool, and {{Name}}Manager. Run it
through python3 tools/scenes/generate.py make-{{folder}}."""
from scenelib import hint, obj, sprite, use, write

TOOL_START, TOOL_IN = (-11, -1), -5
TARGET = (1.5, -0.5)


def sounds():
    voice = [obj("ToolHint", None, [{"type": "AudioSource", "clip": "{{clip}}.ogg"}])]
    return obj("Sounds", None, [], [
        obj("Hello", None, [{"type": "AudioSource", "clip": "yay.ogg", "playOnAwake": True}]),
        *voice, use("CommonSounds"), use("BabyLaughs")])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#ffe7f0"}]),
        use("Backdrop", components=[{"type": "SpriteRenderer", "sprite": "menu-bg.png"}]),
        use("ActivityKit"),
        sounds(),
        obj("Baby", TARGET, [
            sprite("baby.png", 1),
            {"type": "CircleCollider2D", "radius": 1.1, "isTrigger": True},
            {"type": "{{Name}}Target"},
            {"type": "EventTrigger", "onPointerDown": [{"target": "ActivityKit", "call": "SoundHalper.PlayBabyLaugh"}]}],
            scale=1.2),
        obj("Tool", TOOL_START, [
            sprite("duck.png", 5), {"type": "CircleCollider2D", "radius": 0.9}, {"type": "Drag"},
            {"type": "EventTrigger", "onPointerDown": [
                {"target": "ActivityKit", "call": "SoundHalper.PlaySoundOnce", "arg": "ClickSound1"}]}]),
        hint("Hint", (TOOL_IN + 0.6, 0.2)),
        obj("{{Name}}", None, [{"type": "{{Name}}Manager", "_Tool": "Tool", "_Target": "Baby", "_Hint": "Hint",
                               "_ToolInX": TOOL_IN, "_ToolOutX": TOOL_START[0], "_Needed": 3}]),
    ]}


def main():
    write("scenes/{{Name}}.json", scene())
'''

TEST = '''#include <gtest/gtest.h>

#include "activities/{{folder}}/{{Name}}Manager.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using {{folder}}::{{Name}}Manager;

// The real scene, loaded as the game loads it, with the tool in.
struct {{Name}}Scene {
    {{Name}}Scene() {
        w.Load("{{Name}}");
        w.E().Advance(2);
        m = {{Name}}Manager::Current(w.E());
    }
    // Carries the tool onto the baby and lets go.
    void Bring() {
        Vec3 from = w.Find("Tool").Position(), to = w.Find("Baby").Position();
        w.Down(from);
        w.E().Frame();
        for (int i = 1; i <= 20; ++i) {
            w.Move(from + (to - from) * (i / 20.0f));
            w.E().Frame();
        }
        w.Up(to);
        w.E().Advance(0.5);
    }
    GameWorld w;
    {{Name}}Manager* m = nullptr;
};

TEST({{Name}}, TheHintAndItsLineComeWithTheToolAndGoWithTheFirstSuccess) {
    {{Name}}Scene s;
    ASSERT_NE(s.m, nullptr);
    EXPECT_NEAR(s.w.Find("Tool").Position().x, s.m->_ToolInX, 1e-3f);
    EXPECT_TRUE(s.m->_Hint->ActiveSelf());
    EXPECT_EQ(s.w.log.Count("SoundObj name: ToolHint"), 1u);
    s.Bring();
    EXPECT_EQ(s.m->Done(), 1);
    EXPECT_FALSE(s.m->_Hint->ActiveSelf());
}

TEST({{Name}}, EachArrivalPaysAStarPairAndTheLastEndsTheLevel) {
    {{Name}}Scene s;
    for (int i = 1; i <= s.m->_Needed; ++i) {
        s.Bring();
        EXPECT_EQ(s.m->Done(), i);
    }
    s.w.E().Advance(3);
    EXPECT_GT(s.w.Settings().GetInt("TotalCoin"), 100) << "the star pairs' coins";
    EXPECT_TRUE(s.w.Find("LevelComplete").ActiveInHierarchy()) << "the coin rain";
    // Gone with its Drag off: one more try counts nothing.
    EXPECT_NEAR(s.w.Find("Tool").Position().x, s.m->_ToolOutX, 1e-3f);
    EXPECT_TRUE(s.m->Steps().Over());
    s.m->ToolReached();
    EXPECT_EQ(s.m->Done(), s.m->_Needed);
}

}  // namespace
}  // namespace lullwick::test
'''

SCRIPT = '''# {{Name}} from its tile: the tool three times onto the baby, the coin rain and back.
wait 0.5
{{page}}tap {{Name}}
until active TapToContinue 10
tap LoadingScreen
until scene {{Name}} 5
until active Hint 3
expect log "SoundObj name: ToolHint"
drag Tool to Baby 1
wait 0.8
drag Tool to Baby 1
wait 0.8
drag Tool to Baby 1
until active Coin 4
wait 1.5
tap all Coin
until active Counter 3
wait 6
tap Next
until scene SelectionScene 3
expect pref TotalCoin > 100
'''


def fill(text, values):
    for k, v in values.items():
        text = text.replace("{{" + k + "}}", v)
    return text


def main(argv):
    if len(argv) != 1 or not re.fullmatch(r"[A-Z][A-Za-z0-9]*", argv[0]):
        print("usage: tools/new-activity.py NAME (a capitalised name of letters and digits: Garden)", file=sys.stderr)
        return 2
    name = argv[0]
    folder = name.lower()
    src, tests = ROOT / "src/activities" / folder, ROOT / "tests/activities" / folder
    manifests = activities.load()
    taken = [f"{p.relative_to(ROOT)} exists" for p in (src, tests) if p.exists()]
    if name in activities.build_list(manifests) or (ROOT / f"content/scenes/{name}.json").exists():
        taken.append(f"a scene named {name} exists")
    if any(t["name"] == name for t in activities.tiles(manifests)):
        taken.append(f"a tile named {name} exists")
    if taken:
        print(f"new-activity: {'; '.join(taken)}", file=sys.stderr)
        return 1
    build, order = activities.next_free(manifests)
    tile_index = len(activities.tiles(manifests))  # the new tile comes last
    page = tile_index // 8
    clip = f"{folder} bring the duck"
    values = {"Name": name, "folder": folder, "clip": clip,
              "page": "".join(f"tap Next{p}\n" for p in range(1, page + 1))}

    src.mkdir(parents=True)
    tests.mkdir(parents=True)
    (src / f"{name}Manager.h").write_text(fill(MANAGER_H, values))
    (src / f"{name}Manager.cpp").write_text(fill(MANAGER_CPP, values))
    (src / "Register.h").write_text(fill(REGISTER_H, values))
    (src / "Register.cpp").write_text(fill(REGISTER_CPP, values))
    (src / f"make-{folder}.py").write_text(fill(GENERATOR, values))
    manifest = {
        "about": f"{name}: one tool step (the duck onto the baby, three times).",
        "scenes": [name], "build": [build],
        "tiles": [{"name": name, "scene": name, "picture": "duck.png", "label": name, "order": order}],
        "scripts": [{"name": folder, "about": f"{name} from its tile: the tool step, the coin rain and back.",
                     "script": f"{folder}.txt", "args": ["--scene", "SelectionScene"],
                     "expect": "Loaded scene 'SelectionScene'", "window": True}],
    }
    (src / "activity.json").write_text(json.dumps(manifest, indent=2) + "\n")
    (tests / f"{name}Test.cpp").write_text(fill(TEST, values))
    (tests / f"{folder}.txt").write_text(fill(SCRIPT, values))

    voices = ROOT / "tools/audio/voices.tsv"
    text = voices.read_text()
    voices.write_text(text + ("" if text.endswith("\n") else "\n") + f"{clip}\tBring the duck to the baby!\n")
    if shutil.which("espeak-ng") and shutil.which("sox"):
        subprocess.run(["bash", str(ROOT / "tools/make-sounds.sh"), "--new"], check=True)
    else:
        print("new-activity: no espeak-ng or sox here: tools/install-deps.sh --art, then "
              "tools/make-sounds.sh --new speaks the hint line", file=sys.stderr)
    subprocess.run([sys.executable, str(ROOT / "tools/scenes/generate.py"), f"make-{folder}", "make-selection",
                    "make-build-list"], check=True)
    print(f"""
{name} is in src/activities/{folder}/ and tests/activities/{folder}/: scene {name} at build index {build},
its tile the last of the selection screen (page {page + 1}). Configure and build again (CMake finds the folder),
then run its test and script: ctest --preset debug -R '{name}|e2e.{folder}'. Next: your own art
(tools/art/, then content/LICENSES.md), voice lines (tools/audio/voices.tsv, tools/make-sounds.sh --new)
and the real step in {name}Manager; docs/game.md, "Adding an activity".""")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
