/*
 * Holds the one compiled copy of both templates for the six types that the headers declare extern;
 * a type missing here could fail to link.
 */
#include "core/data/Variable.h"

template class VariableReference<bool>;
template class VariableReference<int>;
template class VariableReference<float>;
template class VariableReference<std::string>;
template class VariableReference<Engine::Vector3>;
template class VariableReference<Engine::Color>;

template class Variable<bool>;
template class Variable<int>;
template class Variable<float>;
template class Variable<std::string>;
template class Variable<Engine::Vector3>;
template class Variable<Engine::Color>;
