#pragma once

#include <QtGlobal>

#if defined(MARLO_WIDGETS_LIBRARY)
#define MARLO_WIDGETS_EXPORT Q_DECL_EXPORT
#else
#define MARLO_WIDGETS_EXPORT Q_DECL_IMPORT
#endif

// The library's exported marker class; it carries nothing.
class MARLO_WIDGETS_EXPORT Marlo_widgets {
public:
    Marlo_widgets() = default;
};
