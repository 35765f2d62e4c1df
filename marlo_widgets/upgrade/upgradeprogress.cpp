/*
 * Turns byte counts into a bounded percentage; floating point lets a zero total through without
 * trapping.
 */
#include "upgradeprogress.h"

#include <cmath>

int UpgradeProgress::percent(qint64 received, qint64 total) {
    const double quotient = double(received) * 100.0 / double(total);
    if (std::isnan(quotient) || quotient < 5.0)
        return 5;
    return quotient > 100.0 ? 100 : int(quotient);
}
