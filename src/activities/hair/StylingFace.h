// The child's face in the salon: eyes and mouth that react to what is done to the hair. The eyes
// blink now and then; a tap on the hair or the face makes the child giggle (happy eyes, a laugh);
// a styling beginning makes a "wow" mouth; a finished style a big happy face for a while. Each
// reaction lasts its time and the face then smiles again, the latest reaction winning.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick::hair {

class StylingFace : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "StylingFace";
    static void Describe(TypeBuilder<StylingFace>& t);

    ObjectRef _Eyes, _Mouth;  // each with a SpriteRenderer
    std::string _EyesOpen, _EyesClosed, _EyesHappy;
    std::string _MouthSmile, _MouthWow, _MouthLaugh;

    static constexpr float kGiggleTime = 1.2f, kWowTime = 1, kDelightTime = 2.5f;
    static constexpr float kBlinkTime = 0.15f, kBlinkEveryMin = 2.5f, kBlinkEveryMax = 4.5f;

    void Start() override;

    void Giggle();
    void Wow();
    void Delight();
    // What the face shows now.
    const std::string& EyesShown() const;
    const std::string& MouthShown() const;

  private:
    Sequence<> Blink();
    Sequence<> Hold(unsigned reaction, float seconds);
    void Show(const std::string& eyes, const std::string& mouth, float seconds);
    void Set(const ObjectRef& part, const std::string& picture);

    unsigned reaction_ = 0;  // the latest reaction; an older one's end changes nothing
    bool reacting_ = false;
};

}  // namespace lullwick::hair
