# Build helpers shared by every library area: warnings, sanitizers, libraries and tests.

set(ZQ_WARNINGS -Wall -Wextra -Wformat=2 -Werror=format-security -Wno-unused-parameter)

macro(zq_apply_sanitizers)
    if(ZQ_SANITIZE)
        add_compile_options(-fsanitize=${ZQ_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
        add_link_options(-fsanitize=${ZQ_SANITIZE})
    endif()
endmacro()

# zq_add_library(<name> [INTERFACE] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [INCLUDE_DIRS ...])
# INCLUDE_DIRS are public; by default the SDK's lib/ and source/ roots are public include roots, so that
# headers are included by area: "dsp4-utility/QuarneDebug.h", "Shared/Signal.h".
function(zq_add_library name)
    cmake_parse_arguments(A "INTERFACE" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDE_DIRS" ${ARGN})
    if(A_INTERFACE)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${ZQ_SDK_INCLUDE_ROOTS} ${A_INCLUDE_DIRS})
        target_link_libraries(${name} INTERFACE ${A_PUBLIC_LIBS})
        target_compile_features(${name} INTERFACE cxx_std_17)
        return()
    endif()
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${ZQ_SDK_INCLUDE_ROOTS} ${A_INCLUDE_DIRS})
    target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
    target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
    target_compile_features(${name} PUBLIC cxx_std_17)
endfunction()

# zq_add_test(<name> SOURCES ... [LIBS ...] [THREADED])
# One GoogleTest executable per area. Every test carries the label "sdk" or "app"; THREADED marks the
# tests that start threads, which the ThreadSanitizer tree builds and runs.
function(zq_add_test name)
    if(NOT ZQ_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(A "THREADED;APP" "" "SOURCES;LIBS" ${ARGN})
    # In every test executable a fatal failure inside a helper ends the test (cmake/FatalFailureEndsTheTest.cpp).
    if(NOT TARGET zq_fatal_failure_ends_the_test)
        add_library(zq_fatal_failure_ends_the_test OBJECT ${PROJECT_SOURCE_DIR}/cmake/FatalFailureEndsTheTest.cpp)
        target_link_libraries(zq_fatal_failure_ends_the_test PRIVATE GTest::gtest)
        target_compile_options(zq_fatal_failure_ends_the_test PRIVATE ${ZQ_WARNINGS})
    endif()
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} zq_fatal_failure_ends_the_test GTest::gmock GTest::gtest
        GTest::gtest_main Threads::Threads)
    target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
    # One label per test (discovered tests flatten label lists): ctest -L takes a regular expression, so
    # "-L sdk" and "-L threads" both select "sdk_threads".
    set(label sdk)
    if(A_APP)
        set(label app)
    endif()
    if(A_THREADED)
        string(APPEND label _threads)
        set_property(GLOBAL APPEND PROPERTY ZQ_THREADED_TESTS ${name})
    endif()
    # Every test runs offscreen and never writes into the user's own data or settings: the application's
    # log files, crash-report database and settings land under the build tree. The variables are set by
    # running the test through env (ctest's ENVIRONMENT property takes only one variable through
    # gtest_discover_tests).
    set(home ${CMAKE_BINARY_DIR}/test-home)
    # Each test process gets a data folder of its own (cmake/own-data-home.sh).
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
        "env;QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;sh;${PROJECT_SOURCE_DIR}/cmake/own-data-home.sh;${home}/data")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES LABELS ${label})
endfunction()

# Aggregate targets so that a tree builds only what it runs: "threaded_tests" for the ThreadSanitizer tree.
function(zq_finish_test_groups)
    if(NOT ZQ_BUILD_TESTS)
        return()
    endif()
    get_property(threaded GLOBAL PROPERTY ZQ_THREADED_TESTS)
    add_custom_target(threaded_tests)
    if(threaded)
        add_dependencies(threaded_tests ${threaded})
    endif()
endfunction()

# zq_add_benchmark(<name> SOURCES ... [LIBS ...]): a Google Benchmark executable in bench/. Benchmarks
# are built with the main tree and run by hand; they measure our code beside a plain use of the library
# underneath on the same input and report the ratio.
function(zq_add_benchmark name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
endfunction()
