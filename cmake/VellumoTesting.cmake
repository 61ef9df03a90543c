find_package(GTest REQUIRED)

# Every test starts with the store and notice hosts pointing at a closed loopback
# port, so no test can reach an outside host; a test that needs a store starts its
# own on loopback and sets these variables itself.
set(VELLUMO_TEST_ENVIRONMENT
    "VELLUMO_STORE_HOST=http://127.0.0.1:1"
    "VELLUMO_NOTICE_HOST=http://127.0.0.1:1"
    "QT_QPA_PLATFORM=offscreen")

# vellumo_add_gtest(<target> SOURCES ... LIBRARIES ...)
function(vellumo_add_gtest target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${VELLUMO_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()

# vellumo_add_fuzzer(<target> SOURCES ... LIBRARIES ... [CORPUS dir] [DICT file])
# Fuzz targets run for a bounded time as part of the test suite.
set(VELLUMO_FUZZ_SECONDS 30 CACHE STRING "Seconds each fuzz target runs in the test suite")
function(vellumo_add_fuzzer target)
    cmake_parse_arguments(ARG "" "CORPUS;DICT" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    # New inputs go into a corpus folder of the build; the checked-in seeds are only read.
    set(work_corpus ${CMAKE_CURRENT_BINARY_DIR}/${target}-corpus)
    file(MAKE_DIRECTORY ${work_corpus})
    set(dictionary "")
    if(ARG_DICT)
        set(dictionary -dict=${ARG_DICT})
    endif()
    add_test(NAME ${target}
             COMMAND ${target} -max_total_time=${VELLUMO_FUZZ_SECONDS} -rss_limit_mb=2048
                     ${dictionary} ${work_corpus} ${ARG_CORPUS})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${VELLUMO_TEST_ENVIRONMENT}"
                         TIMEOUT 600)
endfunction()

# vellumo_add_qtest(<target> SOURCES ... LIBRARIES ... [ENVIRONMENT var=value ...])
# A Qt Test program of one or more test objects (VELLUMO_QTEST); it runs on the offscreen platform unless ENVIRONMENT says otherwise.
function(vellumo_add_qtest target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(${target} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
                   ${PROJECT_SOURCE_DIR}/tests/support/browser_recorder.h)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
                         ENVIRONMENT "${VELLUMO_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}" TIMEOUT 600)
endfunction()

# The tests that look at the screen share one display of their own with a window manager
# (tests/screen/screen-session), started and stopped as the CTest fixture "screen_session".
# They run one at a time, since windows of two tests on one desktop would cover each other.
set(VELLUMO_SCREEN_SESSION ${PROJECT_SOURCE_DIR}/tests/screen/screen-session)
set(VELLUMO_SCREEN_SESSION_DIR ${PROJECT_BINARY_DIR}/screen-session)

# vellumo_add_screen_test(<target> [ENVIRONMENT var=value ...])
# Registers an existing executable as a test on the screen session's display; it exits 77
# (skipped) when the session could not be started.
function(vellumo_add_screen_test target)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
    add_test(NAME ${target}
             COMMAND ${VELLUMO_SCREEN_SESSION} run ${VELLUMO_SCREEN_SESSION_DIR}
                     $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES
        FIXTURES_REQUIRED screen_session RESOURCE_LOCK screen_session SKIP_RETURN_CODE 77
        TIMEOUT 600 ENVIRONMENT "${VELLUMO_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}")
endfunction()
