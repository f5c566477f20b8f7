// The buttons of the colouring tools: a tool (a crayon, the fill bucket, the stamps...), its
// contents (the colours and their extra shades, stamps, stickers, patterns) and the line
// thicknesses, with their "selected" looks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick {
class AudioSource;
class Image;
}  // namespace lullwick

namespace lullwick::coloring::logic {

// What a tool does on the page. Scene files give the number.
enum class ToolFeature { Line = 0, Fill = 1, Stamp = 2, Hand = 3, Megic = 4, Sticker = 5 };

// Moves the object "BtnClick" to `where`, plays its particles and the sound "click2": the
// sparkle and click every pick gives.
void ClickEffect(Engine& engine, const GameObject& where);
// Plays the audio source of the object of that name; a missing one is logged and skipped.
void PlaySoundObject(Engine& engine, std::string_view name);
// Moves the particles of the object of that name to `where` and plays them.
void PlayParticlesAt(Engine& engine, std::string_view name, Vec3 where);
// The "RunScale" flag of the object's animator, if it has one.
void SetRunScale(GameObject& object, bool value);

class Tool : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Tool";
    static void Describe(TypeBuilder<Tool>& t);

    ToolFeature feature = ToolFeature::Fill;
    bool useAsCursor = false;
    bool useAsToolContent = false;
    bool enableContentsShadow = true;
    // The line tools: drips (the paint brush), round ends (a tap leaves a dot), the content's
    // picture repeated along the line (the pattern pens) or this material.
    bool createPaintLines = false;
    bool roundedEdges = true;
    bool repeatedTexture = false;
    Material drawMaterial;
    float lineThicknessFactor = 1;
    LineTextureMode lineTextureMode = LineTextureMode::Stretch;
    int selectedContentIndex = 0;
    float cursorRotation = 50;
    std::vector<ObjectRef> contents;
    std::string audioClip;  // the one-shot of a fill, stamp, sticker or magic step

    void EnableSelection();
    void DisableSelection();
};

class ToolContent : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ToolContent";
    static void Describe(TypeBuilder<ToolContent>& t);

    // Its first colour is the content's colour.
    std::vector<Color> gradientColor{Color::White()};
    std::string sprite;
    bool applyColor = true;
    ObjectRef _NewColorGrid;  // a panel of extra shades that slides in, if any
    ObjectRef _MyColorGrid;   // "GridBg" when unset
    std::vector<ObjectRef> _NewColor;
    bool _IsChangeColor = false;
    ComponentRef<AudioSource> _ColorSound;  // says the colour's name
    bool _isPlaySound = true;
    bool _isNotMultiColor = true;

    Color ContentColor() const {
        return gradientColor.empty() ? Color::White() : gradientColor.front();
    }
    void EnableSelection();
    void DisableSelection();
    // A second after a pick: the button pulses and later picks say their names.
    void ActiveToolColoSound();
};

class ThicknessSize : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ThicknessSize";
    static void Describe(TypeBuilder<ThicknessSize>& t);

    float value = 0.025f;

    void EnableSelection();
    void DisableSelection();
};

// The panel of line thicknesses, slid in and out by its buttons.
class ThicknessHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ThicknessHandler";
    static void Describe(TypeBuilder<ThicknessHandler>& t);

    static constexpr float kShownX = 202, kHiddenX = 661, kSlideTime = 0.7f;

    void ShowThicknessGrid();
    void HideThicknessGrid();
};

}  // namespace lullwick::coloring::logic
