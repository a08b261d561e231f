# Gathers the sources and headers below the given folders.
function(collect_sources result)
    set(patterns)
    foreach(folder ${ARGN})
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# add_floor(<name> FOLDERS <folder>... ABOVE <floor>...)
#
# One library from folders of src/. It may include its own folders and those of the floors that it stands above;
# any other include fails the build.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" "FOLDERS;ABOVE" ${ARGN})
    collect_sources(files ${FLOOR_FOLDERS})
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

    set(allowed ${FLOOR_FOLDERS})
    foreach(below ${FLOOR_ABOVE})
        get_target_property(folders ${below} ALLOWED_FOLDERS)
        list(APPEND allowed ${folders})
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}_checked.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${FLOOR_FOLDERS}" "-DALLOWED=${allowed}" -DSTAMP=${checked} -P ${script}
        DEPENDS ${files} ${script}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} STATIC ${files} ${checked})
    target_link_libraries(${name} PUBLIC ${FLOOR_ABOVE})
    set_target_properties(${name} PROPERTIES ALLOWED_FOLDERS "${allowed}")
endfunction()
