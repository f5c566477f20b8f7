/*
 * Gives the tool, content and thickness buttons their picked and unpicked looks and sounds, and
 * registers their fields and operations by name. Picks of tools and contents go through
 * ClickEffect, which finds shared scene objects by name and moves and plays them. A content pick
 * also swaps the visible shades, then finishes later through a delayed call that starts the
 * button's pulse. The _IsParentToolClick flag in the shared colouring state links the classes: a
 * tool click in UIEvents lowers it, the delayed call raises it, and a content reads it to decide
 * whether to play its colour sound.
 */
#include "activities/coloring/logic/Tools.h"

#include "activities/coloring/logic/ColoringState.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"

namespace lullwick::coloring::logic {

// Both effects are looked up on every call and shared by all buttons, so a new click moves the
// same sparkle to the new place instead of making another.
void ClickEffect(Engine& engine, const GameObject& where) {
    PlayParticlesAt(engine, "BtnClick", where.Position());
    PlaySoundObject(engine, "click2");
}

void PlaySoundObject(Engine& engine, std::string_view name) {
    GameObject* o = engine.Find(name);
    AudioSource* source = o ? o->GetComponent<AudioSource>() : nullptr;
    // A missing object and an object without an AudioSource end here alike, with the same log
    // line.
    if (source == nullptr) {
        Log::Info("Sound Not Found: {}", name);
        return;
    }
    source->Play();
}

void PlayParticlesAt(Engine& engine, std::string_view name, Vec3 where) {
    GameObject* o = engine.Find(name);
    ParticleSystem* particles = o ? o->GetComponent<ParticleSystem>() : nullptr;
    if (particles == nullptr) {
        Log::Info("Particles Not Found: {}", name);
        return;
    }
    // Moved only once the particle system is known to exist, and before Play, so the burst starts
    // at the new place.
    o->SetPosition(where);
    particles->Play();
}

void SetRunScale(GameObject& object, bool value) {
    if (auto* animator = object.GetComponent<Animator>()) animator->SetBool("RunScale", value);
}

// The two enum fields carry tables of name and value pairs; a value added to ToolFeature or
// LineTextureMode needs its own pair here to have a name. The two Names callbacks report the sound
// and picture the tool uses, leaving out empty names.
void Tool::Describe(TypeBuilder<Tool>& t) {
    t.Field("feature", &Tool::feature,
            {{"Line", ToolFeature::Line},
             {"Fill", ToolFeature::Fill},
             {"Stamp", ToolFeature::Stamp},
             {"Hand", ToolFeature::Hand},
             {"Megic", ToolFeature::Megic},
             {"Sticker", ToolFeature::Sticker}})
        .Field("useAsCursor", &Tool::useAsCursor)
        .Field("useAsToolContent", &Tool::useAsToolContent)
        .Field("enableContentsShadow", &Tool::enableContentsShadow)
        .Field("createPaintLines", &Tool::createPaintLines)
        .Field("roundedEdges", &Tool::roundedEdges)
        .Field("repeatedTexture", &Tool::repeatedTexture)
        .Field("drawMaterial", &Tool::drawMaterial)
        .Field("lineThicknessFactor", &Tool::lineThicknessFactor)
        .Field("lineTextureMode", &Tool::lineTextureMode,
               {{"Stretch", LineTextureMode::Stretch}, {"Tile", LineTextureMode::Tile}})
        .Field("selectedContentIndex", &Tool::selectedContentIndex)
        .Field("cursorRotation", &Tool::cursorRotation)
        .Field("contents", &Tool::contents)
        .Field("audioClip", &Tool::audioClip)
        .Names("audio",
               [](const Tool& tool, std::vector<std::string>& out) {
                   if (!tool.audioClip.empty()) out.push_back(tool.audioClip);
               })
        .Names("art", [](const Tool& tool, std::vector<std::string>& out) {
            if (!tool.drawMaterial.mainTexture.empty()) out.push_back(tool.drawMaterial.mainTexture);
        });
}

void Tool::EnableSelection() {
    ClickEffect(GetEngine(), Object());
}

void Tool::DisableSelection() {
    SetRunScale(Object(), false);
}

void ToolContent::Describe(TypeBuilder<ToolContent>& t) {
    t.Field("gradientColor", &ToolContent::gradientColor)
        .Field("sprite", &ToolContent::sprite)
        .Names("art",
               [](const ToolContent& c, std::vector<std::string>& out) {
                   if (!c.sprite.empty()) out.push_back(c.sprite);
               })
        .Field("applyColor", &ToolContent::applyColor)
        .Field("_NewColorGrid", &ToolContent::_NewColorGrid)
        .Field("_MyColorGrid", &ToolContent::_MyColorGrid)
        .Field("_NewColor", &ToolContent::_NewColor)
        .Field("_IsChangeColor", &ToolContent::_IsChangeColor)
        .Field("_ColorSound", &ToolContent::_ColorSound)
        .Field("_isPlaySound", &ToolContent::_isPlaySound)
        .Field("_isNotMultiColor", &ToolContent::_isNotMultiColor)
        .Op("ActiveToolColoSound", &ToolContent::ActiveToolColoSound);
}

void ToolContent::EnableSelection() {
    Engine& engine = GetEngine();
    if (_IsChangeColor) {
        // The panel found by name is kept in the field, so later picks can reuse it without
        // another search.
        if (!_MyColorGrid) {
            if (GameObject* grid = engine.Find("GridBg")) _MyColorGrid = grid->Ref();
        }
        if (GameObject* grid = _MyColorGrid.Get()) {
            // Every child is hidden before this content's shades are shown; the other way round,
            // shades that are children of the panel would be switched off again.
            for (GameObject* child : grid->Children()) child->SetActive(false);
        }
        for (auto& shown : _NewColor) {
            if (GameObject* o = shown.Get()) o->SetActive(true);
        }
    }
    ClickEffect(engine, Object());
    // Read before the delayed call below can raise the flag. In the first second after a tool
    // click it is still false, so a content enabled then stays silent; later picks play their
    // sound if _isPlaySound is set.
    if (Coloring(engine)._IsParentToolClick) {
        Log::Info("Object name: {}", Object().SiblingIndex() % 14);
        if (_isPlaySound) {
            if (AudioSource* sound = _ColorSound.Get()) sound->Play();
        }
    }
    Invoke(&ToolContent::ActiveToolColoSound, 1);
}

void ToolContent::DisableSelection() {
    SetRunScale(Object(), false);
}

void ToolContent::ActiveToolColoSound() {
    SetRunScale(Object(), true);
    // Stays raised for further content picks until a tool click lowers it again.
    Coloring(GetEngine())._IsParentToolClick = true;
}

void ThicknessSize::Describe(TypeBuilder<ThicknessSize>& t) {
    t.Field("value", &ThicknessSize::value);
}

// Selected means half transparent, unselected fully opaque. Only the alpha is written, so the
// image keeps whatever colour it was given.
void ThicknessSize::EnableSelection() {
    if (auto* image = Object().GetComponent<Image>()) image->color.a = 0.5f;
}

void ThicknessSize::DisableSelection() {
    if (auto* image = Object().GetComponent<Image>()) image->color.a = 1;
}

void ThicknessHandler::Describe(TypeBuilder<ThicknessHandler>& t) {
    t.Op("ShowThicknessGrid", &ThicknessHandler::ShowThicknessGrid)
        .Op("HideThicknessGrid", &ThicknessHandler::HideThicknessGrid);
}

// OutBack runs a little past the target and settles back, so the panel briefly overshoots kShownX.
// The x is local, measured from the panel's parent.
void ThicknessHandler::ShowThicknessGrid() {
    GetEngine().Tweens().MoveTo(Object(),
                                TweenParams::X(kShownX, kSlideTime, Ease::OutBack).InLocalSpace());
}

void ThicknessHandler::HideThicknessGrid() {
    GetEngine().Tweens().MoveTo(Object(),
                                TweenParams::X(kHiddenX, kSlideTime, Ease::OutBack).InLocalSpace());
}

}  // namespace lullwick::coloring::logic
