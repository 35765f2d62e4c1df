#pragma once
// The percentage both installer downloads show.

#include <QtGlobal>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT UpgradeProgress {
public:
    // received × 100 ÷ total, held to 5..100 and truncated; an unknown total
    // (negative) or nothing of nothing gives 5.
    static int percent(qint64 received, qint64 total);
};
