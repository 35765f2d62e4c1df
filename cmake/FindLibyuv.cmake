# libyuv ships no CMake config file.
find_path(LIBYUV_INCLUDE_DIR libyuv.h)
find_library(LIBYUV_LIBRARY yuv)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Libyuv DEFAULT_MSG LIBYUV_LIBRARY LIBYUV_INCLUDE_DIR)
if(Libyuv_FOUND AND NOT TARGET Libyuv::yuv)
    add_library(Libyuv::yuv UNKNOWN IMPORTED)
    set_target_properties(Libyuv::yuv PROPERTIES
        IMPORTED_LOCATION ${LIBYUV_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${LIBYUV_INCLUDE_DIR})
endif()
mark_as_advanced(LIBYUV_INCLUDE_DIR LIBYUV_LIBRARY)
