#include "presentation/widgets/VideoRecordingFingerController.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"

using namespace Engine;

void VideoRecordingFingerController::Describe(Type<VideoRecordingFingerController>& type) {
    type.Field("lazyTransform", &VideoRecordingFingerController::lazyTransform);
    type.Field("mouseDownScale", &VideoRecordingFingerController::mouseDownScale);
}

void VideoRecordingFingerController::OnFrame() {
    // Without a finger to move there is nothing to show; failing on every frame would only fill the log.
    if (!lazyTransform) {
        return;
    }
    lazyTransform->SetPosition(Vector3(Input::PointerPosition(), 0));
    // A tap can press and release within one frame, and so ends at full size.
    if (Input::WasPointerPressed()) {
        lazyTransform->SetLocalScale(Vector3(mouseDownScale));
    }
    if (Input::WasPointerReleased()) {
        lazyTransform->SetLocalScale(Vector3(1));
    }
}
