/*
 * Gives each shared value type a class name of its own, with all behaviour inherited from Variable
 * or VariableReference.
 */
#pragma once

#include <memory>
#include <string>

#include "core/data/Variable.h"
#include "engine/base/AnimationCurve.h"
#include "engine/scene/SceneObject.h"

// The variables that content can name: each only fixes the type of its value.

class BoolVariable : public Variable<bool> {};
class IntVariable : public Variable<int> {};
class FloatVariable : public Variable<float> {};
class StringVariable : public Variable<std::string> {};
class Vector3Variable : public Variable<Engine::Vector3> {};
class ColorVariable : public Variable<Engine::Color> {};
// Variable.h has no extern declaration for a Ref, so this instantiation is made in whichever
// source file uses it.
class GameObjectVariable : public Variable<Engine::Ref<Engine::SceneObject>> {};

class BoolVariableReference : public VariableReference<bool> {};
class IntVariableReference : public VariableReference<int> {};
class FloatVariableReference : public VariableReference<float> {};
class StringVariableReference : public VariableReference<std::string> {};
class Vector3VariableReference : public VariableReference<Engine::Vector3> {};
class ColorVariableReference : public VariableReference<Engine::Color> {};
class GameObjectVariableReference : public VariableReference<Engine::Ref<Engine::SceneObject>> {};
// Curves and assets come only in the reference form, without an authored initial value: the
// pointer is null until SetValue stores one.
class AnimationCurveVariableReference : public VariableReference<std::shared_ptr<Engine::AnimationCurve>> {};
class ScriptableObjectVariableReference : public VariableReference<std::shared_ptr<Engine::Asset>> {};
