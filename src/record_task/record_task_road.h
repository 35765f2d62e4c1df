#pragma once
// What the scheduled recording's dialog and runner call beyond the recording
// road: the screen page's region frame, hiding every window of the
// application, and ending the program. One narrow seam, so a test can stand
// in for it; main thread only.

class record_task_road {
public:
    virtual ~record_task_road() = default;

    // The application core unless a test put another one in its place.
    static record_task_road* current();
    // nullptr goes back to the application core; the caller keeps ownership.
    static void set_current(record_task_road* road);

    // The screen page's region frame.
    virtual bool desktop_dotted_is_visible() = 0;
    virtual void set_desktop_dotted_visible(bool visible) = 0;
    // The main window, the webcam window and the library window (its playback stops), then every top level.
    virtual void hide_app_windows() = 0;
    // Ends the program with that status once what it started has been ended.
    virtual void exit_program(int status) = 0;
};
