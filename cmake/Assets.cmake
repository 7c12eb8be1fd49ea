set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
find_path(NODE_MODULES @iconify-json/noto/icons.json PATHS ${PROJECT_SOURCE_DIR}/node_modules
          ${PROJECT_SOURCE_DIR}/../node_modules NO_DEFAULT_PATH REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

configure_file(${NODE_MODULES}/@fontsource/fredoka/files/fredoka-latin-600-normal.woff
               ${ASSETS_DIR}/fonts/fredoka.woff COPYONLY)

# merrimix_assets(NAME) makes the target NAME_assets, which builds the current folder's library/,
# sounds/ and music/ into assets/NAME.
function(merrimix_assets name)
    set(from ${CMAKE_CURRENT_SOURCE_DIR})
    set(shared ${PROJECT_SOURCE_DIR}/art)
    set(to ${ASSETS_DIR}/${name})

    file(GLOB library CONFIGURE_DEPENDS ${from}/library/* ${shared}/library/*.svg)
    add_custom_command(OUTPUT ${to}/drawings.pack
        COMMAND press ${from}/library ${shared}/library ${NODE_MODULES}/@iconify-json/noto/icons.json ${to}
        DEPENDS press ${library}
        COMMENT "Pressing the drawings of ${name}")
    set(outputs ${to}/drawings.pack)

    file(GLOB recipes CONFIGURE_DEPENDS ${from}/sounds/* ${from}/music/*)
    if(recipes)
        file(GLOB sound_tool CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sound/*.py ${shared}/sounds/*)
        add_custom_command(OUTPUT sounds.stamp
            COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/sound/build_sounds.py ${from} ${to}
            COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
            DEPENDS ${recipes} ${sound_tool}
            COMMENT "Making the sounds of ${name}")
        list(APPEND outputs sounds.stamp)
    endif()

    add_custom_target(${name}_assets ALL DEPENDS ${outputs})
    if(NOT name STREQUAL "art")
        add_dependencies(${name}_assets art_assets)
    endif()
endfunction()
