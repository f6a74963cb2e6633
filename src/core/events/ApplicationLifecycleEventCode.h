#pragma once

/// Raised by the ApplicationLifecycleEventNotifier.
enum class ApplicationLifecycleEventCode {
    OnApplicationFocus,  ///< [bool: it has the focus]
    OnApplicationPause,  ///< [bool: it is paused]
    OnApplicationQuit,
};
