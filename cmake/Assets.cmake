# Turns the sources under assets/ into what the game loads, one rule a file. A file whose name begins with "_" is
# only ever included by others, and everything in its folder and below is made again when it changes.

set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_output ${PROJECT_BINARY_DIR}/assets)
set(asset_names "")

function(scrapway_assets folder ending tool made_ending)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${asset_source} ${asset_source}/${folder}/*.${ending})
    set(includes ${sources})
    list(FILTER includes INCLUDE REGEX "/_[^/]*$")
    list(FILTER sources EXCLUDE REGEX "/_[^/]*$")
    set(script ${PROJECT_SOURCE_DIR}/tools/assets/${tool})

    foreach(source IN LISTS sources)
        cmake_path(REPLACE_EXTENSION source ${made_ending} OUTPUT_VARIABLE name)
        # Ambience is long, so it is streamed like the music.
        string(REGEX REPLACE "^(sounds/ambience/.*)wav$" "\\1ogg" name ${name})
        set(needs ${asset_source}/${source} ${script})
        foreach(include IN LISTS includes)
            cmake_path(GET include PARENT_PATH scope)
            cmake_path(IS_PREFIX scope ${source} applies)
            if(applies)
                list(APPEND needs ${asset_source}/${include})
            endif()
        endforeach()
        # A picture may also be a copy of another at a different size.
        file(STRINGS ${asset_source}/${source} copied REGEX "include href=\"([^\"]*/)?[a-z][^/\"]*\"" LIMIT_COUNT 1)
        if(copied MATCHES "href=\"(([^\"]*/)?[a-z][^/\"]*)\"")
            cmake_path(REPLACE_FILENAME source ${CMAKE_MATCH_1} OUTPUT_VARIABLE model)
            list(APPEND needs ${asset_source}/${model})
        endif()
        set(names ${name})
        if(made_ending STREQUAL png)
            list(APPEND names half-${name})
        endif()
        list(TRANSFORM names PREPEND ${asset_output}/ OUTPUT_VARIABLE outputs)
        add_custom_command(OUTPUT ${outputs} DEPENDS ${needs} COMMENT "Making ${name}" VERBATIM
                           COMMAND ${script} ${asset_source}/${source} ${outputs})
        list(APPEND asset_names ${names})
    endforeach()
    set(asset_names ${asset_names} PARENT_SCOPE)
endfunction()

scrapway_assets(art svg picture png)
scrapway_assets(sounds sox sound wav)
scrapway_assets(music abc music ogg)

foreach(face Regular Bold)
    find_file(FONT_${face} Play-${face}.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
    configure_file(${FONT_${face}} ${asset_output}/fonts/Play-${face}.ttf COPYONLY)
    list(APPEND asset_names fonts/Play-${face}.ttf)
endforeach()

# The game checks this list at its launch, and takes the names of its pictures and sounds from it.
list(JOIN asset_names "\n" manifest)
file(CONFIGURE OUTPUT ${asset_output}/manifest.txt CONTENT "${manifest}\n")

list(TRANSFORM asset_names PREPEND ${asset_output}/ OUTPUT_VARIABLE asset_files)
add_custom_target(assets ALL DEPENDS ${asset_files})
