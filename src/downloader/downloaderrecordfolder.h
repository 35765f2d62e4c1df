#pragma once
// The record folder, which is also the download storage folder.

// Asks for a folder starting at the record folder; a chosen one becomes the
// record folder, is saved and prepared for downloads. False when cancelled.
bool chooseRecordFolder();
