# Addresses the program opens in the user's browser or mail program. They are
# settings of the build; the defaults point at no real host.
set(REKORA_WEB_HOST "https://www.rekora.example" CACHE STRING
    "Scheme and host of the maker's web site (help and contact pages)")
set(REKORA_SUPPORT_MAIL "support@rekora.example" CACHE STRING "Support mail address")
foreach(var REKORA_WEB_HOST REKORA_SUPPORT_MAIL)
    string(REPLACE "\\" "\\\\" escaped "${${var}}")
    string(REPLACE "\"" "\\\"" escaped "${escaped}")
    set(${var}_ESCAPED "${escaped}")
endforeach()
set(custom_wgt_gen ${CMAKE_CURRENT_BINARY_DIR}/custom_wgt_generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/endpoint_settings.h.in
    ${custom_wgt_gen}/endpoint_settings.h @ONLY)
target_include_directories(rekora_app PUBLIC ${custom_wgt_gen})

# Floating windows: cut to their marks (XShape) and given an input-only window
# with the drawing layer's cursor (XRender).
# Shapes go over Qt's own connection, so they reach the server in order with
# the window's creation and mapping.
find_package(Qt5 REQUIRED COMPONENTS X11Extras)
pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb-shape)
target_link_libraries(rekora_app PUBLIC Qt5::X11Extras PkgConfig::XCB_SHAPE X11::Xrender)
