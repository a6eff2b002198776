# add_layer(<name> <folder> [ON <layers below>...] [USING <libraries>...] [WITHOUT <regex>])
#
# Makes one library of every source file in <folder>. Its headers are published through a link of
# their own, so code can include only the layers that it names under ON: a wrong dependency does not
# compile. The libraries under USING stay private to the layer.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "WITHOUT" "ON;USING")
    set(source_folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_folder}/*.cpp)
    if(layer_WITHOUT)
        list(FILTER sources EXCLUDE REGEX "${layer_WITHOUT}")
    endif()

    set(include_root ${PROJECT_BINARY_DIR}/layers/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${source_folder} ${include_root}/${folder} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE ${layer_USING})
endfunction()
