# Addresses of the update service handed over by the main window (CMake cache
# variables); the defaults point at no real host.
set(REKORA_UPDATE_HOST "https://update.rekora.example" CACHE STRING
    "Scheme and host of the update service (version document)")
set(REKORA_DOWNLOAD_HOST "https://download.rekora.example" CACHE STRING
    "Scheme and host of the installer downloads")
foreach(var REKORA_UPDATE_HOST REKORA_DOWNLOAD_HOST)
    string(REPLACE "\\" "\\\\" escaped "${${var}}")
    string(REPLACE "\"" "\\\"" escaped "${escaped}")
    set(${var}_ESCAPED "${escaped}")
endforeach()
set(main_frame_gen ${CMAKE_CURRENT_BINARY_DIR}/main_frame_generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/update_endpoints.h.in ${main_frame_gen}/update_endpoints.h @ONLY)
target_include_directories(rekora_app PUBLIC ${main_frame_gen})

# The window holds its generated form by value, so whoever includes its header
# (the tests) needs the generated form headers too.
target_include_directories(rekora_app PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/rekora_app_autogen/include)
