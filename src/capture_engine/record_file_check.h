#pragma once
// Whether a stopped recording reads: it opens, has a picture or a sound
// track, and its end reads and decodes up to the length the file claims. A
// file cut short (a full disk, a write that never landed) opens but fails the
// last test. The stop-and-save step asks it before it files the recording.

#include <QString>

class record_file_check {
public:
    // True when the file reads; otherwise false and, when asked, why.
    static bool reads(const QString& path, QString* reason = nullptr);

    // Seconds before its end from which the file is read and decoded.
    static constexpr double tail_seconds = 3.0;
    // How much earlier than claimed the file may end and still count as whole.
    static constexpr double end_tolerance_seconds = 0.5;
};
