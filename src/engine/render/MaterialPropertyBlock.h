#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/object/Ref.h"

namespace Engine {

class Texture;

/// Shader values by PropertyId. A colour and a vector are the same four numbers, and a float is the first.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(int id, Vector4 value);
    /// Keeps the texture alive. None takes the entry out.
    void SetTexture(int id, Ref<Texture> value);

    std::optional<float> FindFloat(int id) const;
    std::optional<Color> FindColor(int id) const;
    std::optional<Vector4> FindVector(int id) const;
    Ref<Texture> FindTexture(int id) const;

    bool IsEmpty() const { return numbers.empty() && textures.empty(); }
    void Clear() { *this = {}; }

private:
    std::vector<std::pair<int, Vector4>> numbers;
    std::vector<std::pair<int, std::shared_ptr<Texture>>> textures;
};

}  // namespace Engine
