#pragma once

#include <QtGlobal>

#if defined(MARLO_CORE_LIBRARY)
#define MARLO_CORE_EXPORT Q_DECL_EXPORT
#else
#define MARLO_CORE_EXPORT Q_DECL_IMPORT
#endif

// The library's exported marker class; it carries nothing.
class MARLO_CORE_EXPORT Marlocore {
public:
    Marlocore() = default;
};
