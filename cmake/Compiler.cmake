# The language level, warnings and sanitizers of every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Programs and libraries share one precompiled header, so they must agree on -fPIC, which Qt asks for.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without a time stamp in it, ccache can reuse the precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(VELQUO_WERROR)
    add_compile_options(-Werror)
endif()

if(VELQUO_SANITIZERS)
    add_compile_options(-fsanitize=${VELQUO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELQUO_SANITIZERS})
endif()

if(VELQUO_SANITIZERS MATCHES "thread")
    # Any program may start a process. Libraries get the object too, and programs take the first.
    add_library(velquo-tsan-clone OBJECT ${CMAKE_CURRENT_LIST_DIR}/TsanClone.cpp)
    link_libraries(velquo-tsan-clone)
endif()

if(VELQUO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
