#pragma once
// Fonts the interface names that this system may not have, mapped once at
// start-up to fonts the program ships or the system has, so no text falls back
// to an unrelated face.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace font_substitutes {

// Named family -> families to use instead, first present wins.
const std::vector<std::pair<QString, QStringList>>& table();

// Registers the table with the toolkit; call after the program's fonts are loaded.
void install();

}  // namespace font_substitutes
