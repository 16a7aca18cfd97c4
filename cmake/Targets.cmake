# Sets `variable` to the .cpp files below `folder` whose paths do not match the EXCLUDE pattern.
function(velquo_sources variable folder)
    cmake_parse_arguments(arg "" EXCLUDE "" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER found EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

add_library(velquo-precompiled OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_precompile_headers(velquo-precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
target_link_libraries(velquo-precompiled PRIVATE Qt6::Core Qt6::Gui)

# Compiles `target` with the shared precompiled header.
function(velquo_precompile target)
    target_precompile_headers(${target} REUSE_FROM velquo-precompiled)
endfunction()
