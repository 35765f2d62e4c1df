#pragma once
// Starting at login, as an XDG autostart entry for the running program in the
// user's configuration folder.

void addToLoginItems();
void deleteAppFromLoginItem();
