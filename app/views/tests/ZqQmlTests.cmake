# Qt Quick tests of the views: one QtQuickTest executable per view module (and one more for a module's tests
# against the scripted peer), each handing its tst_*.qml files the real composition root. See
# app/views/tests/README.md.

set(ZQ_QML_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "The view test harness")
set(ZQ_VIEWS_DIR ${CMAKE_CURRENT_LIST_DIR}/.. CACHE INTERNAL "The view documents")

# The folders that may hold the tests of `module` in `layout`: the desktop's tests sit in the tests folder
# itself, the mobile and hardware layouts' in its subfolders mobile/ and hardware/.
function(zq_qml_test_folders module layout out)
    set(folders ${ZQ_VIEWS_DIR}/modules/${module}/tests ${ZQ_QML_TESTS_DIR}/${module})
    if(NOT layout STREQUAL "desktop")
        list(TRANSFORM folders APPEND /${layout})
    endif()
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

# zq_add_qml_test(<name> MODULE <Module> [SCRIPTED_PEER [START_HELD]] [LAYOUT desktop|mobile|hardware]
#                 [FILES tst_a.qml ...])
# Builds <name> from the module's tests (modules/<Module>/tests or app/views/tests/<Module>, with LAYOUT
# mobile or hardware their subfolder of that name, run with that layout's view bundles): FILES names
# them, by default every tst_*.qml there except the scripted peer's tst_peer_*.qml (with SCRIPTED_PEER: only
# those). The executable connects its views to the simulated device, or with SCRIPTED_PEER to the simulated
# device behind a scripted peer ("scriptedPeer" in QML). It runs under CTest with the label "app", offscreen,
# without a platform theme (so the editor's own file dialog is the one the tests drive), with the software scene graph and the tests' own home folders; screenshots go to <build dir>/screenshots.
# With START_HELD the device does not answer the start's connection attempt until the test calls
# scriptedPeer.releaseStart().
function(zq_add_qml_test name)
    if(NOT ZQ_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(A "SCRIPTED_PEER;START_HELD" "MODULE;LAYOUT" "FILES" ${ARGN})
    if(NOT A_MODULE)
        message(FATAL_ERROR "zq_add_qml_test(${name}): MODULE is required")
    endif()
    if(NOT A_LAYOUT)
        set(A_LAYOUT desktop)
    endif()
    # The numbers of LayoutInfo::LayoutType.
    set(layout_numbers desktop 0 mobile 1 hardware 2)
    list(FIND layout_numbers ${A_LAYOUT} layout_at)
    if(layout_at LESS 0 OR A_LAYOUT MATCHES "^[0-9]")
        message(FATAL_ERROR "zq_add_qml_test(${name}): unknown LAYOUT ${A_LAYOUT}")
    endif()
    math(EXPR layout_at "${layout_at} + 1")
    list(GET layout_numbers ${layout_at} layout_number)
    zq_qml_test_folders(${A_MODULE} ${A_LAYOUT} folders)
    set(sources)
    if(A_FILES)
        foreach(file ${A_FILES})
            set(found)
            foreach(folder ${folders})
                if(NOT found AND EXISTS ${folder}/${file})
                    set(found ${folder}/${file})
                endif()
            endforeach()
            if(NOT found)
                message(FATAL_ERROR "zq_add_qml_test(${name}): no ${file} in ${folders}")
            endif()
            list(APPEND sources ${found})
        endforeach()
    else()
        foreach(folder ${folders})
            file(GLOB found CONFIGURE_DEPENDS ${folder}/tst_*.qml)
            foreach(file ${found})
                get_filename_component(base ${file} NAME)
                string(REGEX MATCH "^tst_peer_" peer ${base})
                if((A_SCRIPTED_PEER AND peer) OR (NOT A_SCRIPTED_PEER AND NOT peer))
                    list(APPEND sources ${file})
                endif()
            endforeach()
        endforeach()
    endif()
    if(NOT sources)
        message(FATAL_ERROR "zq_add_qml_test(${name}): no tests for ${A_MODULE}")
    endif()

    # Each executable reads its own folder of tests, so that a module's two executables share none.
    set(input ${CMAKE_CURRENT_BINARY_DIR}/qml-tests/${name})
    set(copies)
    foreach(file ${sources})
        get_filename_component(base ${file} NAME)
        add_custom_command(OUTPUT ${input}/${base}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${input}/${base}
            DEPENDS ${file}
            VERBATIM)
        list(APPEND copies ${input}/${base})
    endforeach()

    set(peer 0)
    if(A_SCRIPTED_PEER)
        set(peer 1)
    endif()
    set(start_held 0)
    if(A_START_HELD)
        if(NOT A_SCRIPTED_PEER)
            message(FATAL_ERROR "zq_add_qml_test(${name}): START_HELD needs SCRIPTED_PEER")
        endif()
        set(start_held 1)
    endif()
    add_executable(${name} ${ZQ_QML_TESTS_DIR}/harness/ViewTestMain.cpp
        ${ZQ_QML_TESTS_DIR}/harness/qml/view_tests.qrc ${copies})
    set_target_properties(${name} PROPERTIES AUTORCC ON)
    target_compile_definitions(${name} PRIVATE ZQ_QML_TEST_NAME=${name} ZQ_QML_TEST_SCRIPTED_PEER=${peer}
        ZQ_QML_TEST_START_HELD=${start_held} ZQ_QML_TEST_LAYOUT=${layout_number} QUICK_TEST_SOURCE_DIR="${input}")
    target_link_libraries(${name} PRIVATE zq_qml_test_harness)
    target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
    add_dependencies(${name} zq_views)

    # Each executable has a data folder of its own: the simulated device's store and the log files live
    # there, and executables that run side by side must not share them.
    set(home ${CMAKE_BINARY_DIR}/test-home)
    add_test(NAME ${name} COMMAND ${name} -input ${input})
    # A module's executable runs all of its test files one after another: the largest take some eight
    # minutes under the address sanitizer on a loaded machine, so the bound leaves room above that.
    set_tests_properties(${name} PROPERTIES
        LABELS app
        TIMEOUT 1200
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;XDG_DATA_HOME=${home}/data/${name};XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache")
endfunction()

# Test files that run in an executable of their own, <Module>_<test>_qml_peer_tests (or _qml_tests), named
# <Module>/<file>: the longest, which would hold their module's executable for minutes, and which open the
# editor's whole window on a store no other file has changed.
set(ZQ_QML_TESTS_APART MainLayouts/tst_peer_panelsInWindow.qml MainLayouts/tst_peer_firstFrame.qml)
# Files of ZQ_QML_TESTS_APART whose executable holds the start's connection for the test (START_HELD): they
# see the window of an editor still connecting at its first start.
set(ZQ_QML_TESTS_START_HELD MainLayouts/tst_peer_firstFrame.qml)

# Adds the executables of every module that has tests: <Module>_qml_tests for its tst_*.qml and
# <Module>_qml_peer_tests for its tst_peer_*.qml, and for the tests in its mobile/ and hardware/ subfolders
# <Module>_<layout>_qml_tests and <Module>_<layout>_qml_peer_tests; each file of ZQ_QML_TESTS_APART has its
# own.
function(zq_add_discovered_qml_tests)
    file(GLOB module_dirs LIST_DIRECTORIES true ${ZQ_VIEWS_DIR}/modules/* ${ZQ_QML_TESTS_DIR}/*)
    set(modules)
    foreach(dir ${module_dirs})
        if(IS_DIRECTORY ${dir})
            get_filename_component(module ${dir} NAME)
            if(NOT module STREQUAL "harness")
                list(APPEND modules ${module})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES modules)
    list(SORT modules)
    foreach(module ${modules})
        foreach(layout desktop mobile hardware)
            zq_qml_test_folders(${module} ${layout} folders)
            set(plain)
            set(peer)
            foreach(folder ${folders})
                file(GLOB found CONFIGURE_DEPENDS ${folder}/tst_*.qml)
                foreach(file ${found})
                    get_filename_component(base ${file} NAME)
                    if(layout STREQUAL "desktop" AND "${module}/${base}" IN_LIST ZQ_QML_TESTS_APART)
                        string(REGEX REPLACE "^tst_(peer_)?(.*)\\.qml$" "\\2" apart ${base})
                        set(held)
                        if("${module}/${base}" IN_LIST ZQ_QML_TESTS_START_HELD)
                            set(held START_HELD)
                        endif()
                        if(base MATCHES "^tst_peer_")
                            zq_add_qml_test(${module}_${apart}_qml_peer_tests MODULE ${module} SCRIPTED_PEER
                                            ${held} FILES ${base})
                        else()
                            zq_add_qml_test(${module}_${apart}_qml_tests MODULE ${module} FILES ${base})
                        endif()
                    elseif(base MATCHES "^tst_peer_")
                        list(APPEND peer ${base})
                    else()
                        list(APPEND plain ${base})
                    endif()
                endforeach()
            endforeach()
            set(prefix ${module})
            if(NOT layout STREQUAL "desktop")
                set(prefix ${module}_${layout})
            endif()
            if(plain)
                zq_add_qml_test(${prefix}_qml_tests MODULE ${module} LAYOUT ${layout} FILES ${plain})
            endif()
            if(peer)
                zq_add_qml_test(${prefix}_qml_peer_tests MODULE ${module} LAYOUT ${layout} SCRIPTED_PEER FILES ${peer})
            endif()
        endforeach()
    endforeach()
endfunction()
