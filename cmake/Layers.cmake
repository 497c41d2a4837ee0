# add_layer(<name> FOLDERS <folder>... [USES <target>...] [PRIVATE <target>...])
#
# A static library of all sources in the folders. Its include path holds links to those folders alone, so including
# a header of a layer that is not among USES fails to compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    set(sources)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    list(FILTER sources EXCLUDE REGEX "(/|_)main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATE})
endfunction()
