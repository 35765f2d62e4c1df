# Build settings of the stream-download section: the outside sites it tells
# apart and the hosts it talks to. The defaults point at no real host.
set(REKORA_DL_SHORT_VIDEO_DOMAIN "shortvideo.example" CACHE STRING "Domain of the short-video site")
set(REKORA_DL_SEARCH_DOMAIN "videosearch.example" CACHE STRING "Domain of the video search site")
set(REKORA_DL_PHOTO_DOMAIN "photoshare.example" CACHE STRING "Domain of the photo-sharing site")
set(REKORA_DL_FEEDBACK_HOST "feedback.rekora.example" CACHE STRING
    "Host of the feedback service the download failure report is posted to")
set(REKORA_DL_INSTALLER_HOST "https://download.rekora.example" CACHE STRING
    "Scheme and host of the download server of the sibling video downloader's installer")
set(REKORA_DL_EXAMPLE_URL "https://www.videosite.example/watch?v=a1b2c3" CACHE STRING
    "Example address of a video page that the download page shows under an invalid one")
foreach(var REKORA_DL_SHORT_VIDEO_DOMAIN REKORA_DL_SEARCH_DOMAIN REKORA_DL_PHOTO_DOMAIN
        REKORA_DL_FEEDBACK_HOST REKORA_DL_EXAMPLE_URL REKORA_DL_INSTALLER_HOST)
    string(REPLACE "\\" "\\\\" escaped "${${var}}")
    string(REPLACE "\"" "\\\"" escaped "${escaped}")
    set(${var}_ESCAPED "${escaped}")
endforeach()
set(downloader_gen ${CMAKE_CURRENT_BINARY_DIR}/downloader_generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/downloader_settings.h.in ${downloader_gen}/downloader_settings.h @ONLY)
target_include_directories(rekora_app PUBLIC ${downloader_gen})

# The program is built against the download engine (our stand-in on Linux).
target_link_libraries(rekora_app PUBLIC marlomobileutil_x86_64)
