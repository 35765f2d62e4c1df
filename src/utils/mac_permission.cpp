/*
 * Answers the four permission checks with a constant yes; the request functions change nothing and
 * only write a log line, so callers may use them in any order.
 */
#include "mac_permission.h"

#include <glog/logging.h>

bool isScreenRecordingAuthorized() { return true; }

void requestScreenRecordingAuthorized() {
    LOG(INFO) << "screen recording needs no permission on X11; nothing to open";
}

void requestScreenMsgbox() {
    LOG(INFO) << "screen recording needs no permission on X11; no request made";
}

bool isMicrophoneAuthorization() { return true; }

void requestMicrophoneAuthorization() {
    LOG(INFO) << "the microphone needs no permission here; nothing to open";
}

bool isCameraAuthorization() { return true; }

void requestCameraAuthorization() {
    LOG(INFO) << "the camera needs no permission here; nothing to open";
}

bool isAccessibilityAuthorization() { return true; }

void requestAccessibilityAuthorization() {
    // The value comes from the check above, and a bool streams as a number, so the line ends in 1
    // - 1.
    const bool trusted = isAccessibilityAuthorization();
    LOG(INFO) << "Accessibility Enabled : " << trusted << " - " << trusted;
}
