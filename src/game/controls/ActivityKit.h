// What every activity's manager does with the kit, written once: the star pair a child earns,
// the end of the level, the banner, a named sound, the trigger boxes of a tag.
//
// Without its kit (a test scene, a scene file that lost its ActivityKit) a helper logs one
// line naming the scene and what is missing and does nothing else: no throw that would stop
// the rest of the child's move, and no silent skip that would hide the broken scene.
#pragma once

#include <string_view>

#include "engine/object/Handle.h"
#include "game/base/SoundHalper.h"

namespace lullwick {

class Behaviour;
class Collider2D;
class Engine;
class GameObject;

// Which flies first. Most activities pay the coin then the star; the mother's meal pays the
// star first; the colouring book pays a star and a rain coin (which brings its own star and
// counts towards the level's coin rain).
enum class StarOrder { SimpleThenSkill, SkillThenSimple, SkillThenRainCoin };

// A star pair from `where`: the coin to the coin bar and the star to the skill bar, in `order`.
// False (logged) when the scene has no CoinHandler.
bool StarPair(const Engine& engine, const ObjectRef& where,
              StarOrder order = StarOrder::SimpleThenSkill);

// The level is done: the level-complete pop-up opens and the coin rain starts. False (logged)
// when the scene has no PopUpHandler.
bool EndLevel(const Engine& engine);

// Every activity asks for the banner a second after its scene starts, not at once, so the
// scene's first frame and its opening voice line come first. The wait belongs to `manager`:
// it ends with the manager's scene.
void ShowBannerAfterTime(Behaviour& manager, float seconds = 1);

// The object's trigger box (any 2D collider), or a MissingReference naming the object.
Collider2D& BoxOf(const GameObject& object);
// Switches the trigger boxes of every active object tagged `tag` on or off.
void SetBoxesWithTag(const Engine& engine, std::string_view tag, bool on = true);

}  // namespace lullwick
