#pragma once

#include "presentation/widgets/LazyTransform.h"

/// An on-screen finger for screen recordings: it trails the pointer through a follower, and shrinks a little
/// while the pointer is held down. Its image belongs on an overlay canvas, where world units are pixels.
class VideoRecordingFingerController : public Engine::Component {
public:
    static void Describe(Engine::Type<VideoRecordingFingerController>& type);

private:
    void OnFrame() override;

    Engine::Ref<LazyTransform> lazyTransform;
    float mouseDownScale = 0.9f;
};
