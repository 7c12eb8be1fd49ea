# What is fixed when the app is built. The README describes each setting.
set(MERRIMIX_FLAVOUR android CACHE STRING "The store that the app is built for: android, amz or ios")
option(MERRIMIX_GAME_LINKS_OFF "The games hide their outgoing links" ON)
option(MERRIMIX_IOS_PLAIN_VIEW "Every iOS device gets the 800 by 480 view" ON)
foreach(flavour ANDROID AMZ IOS)
    set(MERRIMIX_ANALYTICS_${flavour} "" CACHE STRING "The analytics property; empty records nothing")
endforeach()
set(MERRIMIX_LINKS "" CACHE STRING "The link addresses, as a list of NAME=ADDRESS")

if(NOT MERRIMIX_FLAVOUR MATCHES "^(android|amz|ios)$")
    message(FATAL_ERROR "MERRIMIX_FLAVOUR must be android, amz or ios")
endif()

set(link_rows "")
foreach(link IN LISTS MERRIMIX_LINKS)
    if(NOT link MATCHES "^([A-Za-z.]+)=(https?://[^\" ]+)$")
        message(FATAL_ERROR "MERRIMIX_LINKS: '${link}' is not a name, '=' and an http or https address")
    endif()
    string(APPEND link_rows "{\"${CMAKE_MATCH_1}\", R\"(${CMAKE_MATCH_2})\"}, ")
endforeach()

# Only app/ uses this target, so a changed setting rebuilds one file.
configure_file(${CMAKE_CURRENT_LIST_DIR}/built_settings.h.in ${CMAKE_BINARY_DIR}/generated/built_settings.h @ONLY)
add_library(built_settings INTERFACE)
target_include_directories(built_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
