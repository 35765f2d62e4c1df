#pragma once
// Permission checks and the privacy-pane openers. On X11 nothing guards screen,
// microphone, camera or input access per program, so every check answers granted
// and the openers only log.

bool isScreenRecordingAuthorized();
void requestScreenRecordingAuthorized();
void requestScreenMsgbox();
bool isMicrophoneAuthorization();
void requestMicrophoneAuthorization();
bool isCameraAuthorization();
void requestCameraAuthorization();
bool isAccessibilityAuthorization();
void requestAccessibilityAuthorization();
