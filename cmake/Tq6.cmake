# Helpers shared by the project's CMake files.

# Makes the target's own folder of src/ visible, and nothing else of src/, to the target and to what
# links it: build/include/<target>/ holds a link named after the folder, so includes stay rooted at
# src/ ("frame/X.h") and a target sees exactly the folders of the targets it links.
function(tq6_expose target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(IS_SYMLINK ${link})
        file(REMOVE ${link})
    endif()
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# Compiles each public header of a target alone in a one-line translation unit that sees only what
# the target gives the targets that link it, so that a header that does not include what it uses, or
# that uses what the target links privately, fails to build.
function(tq6_check_headers target)
    file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(units)
    foreach(header IN LISTS headers)
        string(MAKE_C_IDENTIFIER ${header} name)
        set(unit ${CMAKE_CURRENT_BINARY_DIR}/header_check/${name}.cpp)
        file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
        list(APPEND units ${unit})
    endforeach()
    if(units)
        add_library(${target}_headers OBJECT ${units})
        target_link_libraries(${target}_headers PRIVATE ${target})
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL INTERFACE_LIBRARY)
            target_compile_definitions(${target}_headers PRIVATE
                $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
        endif()
    endif()
endfunction()

# A static library of one source folder.
function(tq6_library target)
    add_library(${target} STATIC ${ARGN})
    tq6_expose(${target})
    tq6_check_headers(${target})
endfunction()

# A header-only library of one source folder: the declarations that cross between two layers.
function(tq6_interface target)
    add_library(${target} INTERFACE)
    tq6_expose(${target})
    tq6_check_headers(${target})
endfunction()

# Every target defined under DIRECTORY and its subdirectories.
function(tq6_targets_under directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        tq6_targets_under(${subdirectory} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Writes build/include-manifest.txt for scripts/check-includes: for each target that compiles
# something, its include directories as the compiler gets them, and its sources.
function(tq6_write_include_manifest)
    tq6_targets_under(${PROJECT_SOURCE_DIR} targets)
    set(content)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(directory ${target} SOURCE_DIR)
        string(APPEND content
            "target\t${target}\t$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\t>\n")
        foreach(source IN LISTS sources)
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${directory})
            string(APPEND content "source\t${target}\t${source}\n")
        endforeach()
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/include-manifest.txt CONTENT "${content}")
endfunction()
