#include "engine/render/Mesh.h"

#include "engine/content/Type.h"

namespace Engine {

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("readable", &Mesh::isReadable);
}

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

void Mesh::SetData(MeshData value) {
    value.Validate();
    data = std::move(value);
    bounds = data.CalculateBounds();
    ++version;
}

}  // namespace Engine
