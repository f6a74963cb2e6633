#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Slices of one size and format that a shader reads as one texture. Its Pixels are the slices one above
/// the other, the first at the bottom.
class TextureArray : public Texture {
public:
    /// All zero. Throws for a size or a count below 1.
    TextureArray(Vector2Int sliceSize, int sliceCount, TextureFormat format, Sampling sampling = {});

    /// Of one slice.
    Vector2Int Size() const override { return sliceSize; }

    /// Converts the format. Throws for pixels of another size, or a slice that is not there.
    void SetSlice(int index, const Bitmap& slice);

private:
    Vector2Int sliceSize;
};

}  // namespace Engine
