/*
 * Hands the engine's own scene, animation, physics, navigation, layout, control, text, audio and
 * drawing types to the registry that the caller passes in. Each type travels as a template
 * argument, so its name must be declared by one of the headers included here before it can join a
 * list. Nothing is kept in this code: the result is whatever the registry holds afterwards. A
 * game's types come by another way, through GameDefinition::registerTypes, which takes the same
 * kind of registry.
 */
#include "engine/application/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleGraphic.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Font.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"
#include "engine/text/SpriteSet.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Carousel.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform, RectTransform, ParentConstraint>();
    types.Add<Animator, AnimatorController, LineRenderer, ParticleGraphic, ParticleSystem>();
    types.Add<Collider, BoxCollider, SphereCollider, CapsuleCollider>();
    types.Add<Rigidbody, Joint, FixedJoint, HingeJoint, CharacterJoint>();
    types.Add<NavMeshSurface, NavMeshAgent>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    types.Add<LayoutElement, ContentSizeFitter>();
    types.Add<Selectable, Button, Toggle, Slider, Scrollbar, ScrollView, Carousel>();
    types.Add<Font, SpriteSet, TextGraphic, Text, RichText, InputField>();
    // The five audio classes each have a static Describe that takes the Type of that class. There
    // AudioClip, AudioMixer, AudioMixerGroup and AudioSource name their content fields, while
    // AudioListener sets only its execution order.
    types.Add<AudioClip, AudioListener, AudioMixer, AudioMixerGroup, AudioSource>();
    types.Add<Canvas, CanvasGroup, CanvasScaler, Graphic, GraphicRaycaster, Image, Mask, RectMask>();
    types.Add<Texture, Sprite, Material, Mesh, Camera, Light, Renderer, MeshRenderer, MeshOutline>();
}

}  // namespace Engine
