#pragma once
// Messages for the numbers a failed download carries: libcurl-style result
// codes, the download engine's own codes and HTTP statuses.

#include <QString>

// "UNKNOWN" for a number without a message.
QString getNetworkErrorCodeMessage(int code);
