# Where the app is installed under the prefix. It has the same layout as the build folder.
set(APP_DIR lib/merrimix)
set(CMAKE_INSTALL_RPATH $ORIGIN/lib $ORIGIN/../lib)
# The build folder finds its libraries the same way. Were it given its own absolute path instead, CMake
# would pad that with empty entries to make room for these at install, and the loader reads an empty
# entry as the folder that the program was started from.
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

# The C++ files under the current folder, without its tests.
function(merrimix_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER sources EXCLUDE REGEX "^tests/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# merrimix_room(NAME USES rooms... PRIVATE libraries...)
# A room is one shared library, so that the hub and every game module share a single copy of it.
# It may leave no symbol undefined: a call into a room that it does not use fails to link.
function(merrimix_room name)
    cmake_parse_arguments(ROOM "" "" "USES;PRIVATE" ${ARGN})
    merrimix_sources(sources)
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME merrimix-${name})
    target_link_libraries(${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_PRIVATE})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/(tests|tools)/[^/]+$")
        install(TARGETS ${name} DESTINATION ${APP_DIR}/lib)
    endif()
endfunction()

# merrimix_tests(NAME FOLDER libraries...) builds NAME_tests from the C++ files in FOLDER.
function(merrimix_tests name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# merrimix_digest(TARGET [INSTALLED_FOLDER]) writes the SHA-256 digest of a module beside it as
# NAME.so.digest, when it is built and, after any change that installing makes to it, when installed.
# The loader refuses a module that does not match it.
function(merrimix_digest target)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Digest.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:${target}> -P ${script} VERBATIM)
    if(ARGC GREATER 1)
        install(CODE "set(MODULE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ARGV1}/$<TARGET_FILE_NAME:${target}>\")
                      include(\"${script}\")")
    endif()
endfunction()

# merrimix_unloadable(TARGET): a module that the hub can close again. The compiler would make what a
# header defines once for every library, as a string's or a shared pointer's statics, a unique symbol,
# and the system's loader never closes a library that holds one. Each of those that a room defines is
# still the room's: the loader looks there first.
function(merrimix_unloadable target)
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
endfunction()

# merrimix_game(Name [FIXTURE]) builds the current folder as modules/Name.so, with its assets. A fixture is
# a game that only the tests play: it is not installed.
function(merrimix_game name)
    merrimix_sources(sources)
    add_library(${name} MODULE ${sources})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules)
    target_link_libraries(${name} PRIVATE screens flow sound art $<TARGET_NAME_IF_EXISTS:play>)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    merrimix_unloadable(${name})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    if(ARGV1 STREQUAL "FIXTURE")
        merrimix_digest(${name})
        install(CODE "file(REMOVE_RECURSE \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${APP_DIR}/assets/${folder})")
    else()
        install(TARGETS ${name} DESTINATION ${APP_DIR}/modules)
        merrimix_digest(${name} ${APP_DIR}/modules)
    endif()

    merrimix_assets(${folder})
    add_dependencies(${name} ${folder}_assets)
endfunction()
