# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One helper registers every test, so that all suites build and run the same way.
#
#   lupora_add_test(<name> SOURCES <files...> LIBS <targets...> [DISPLAY offscreen|x11] [GTEST])
#
# DISPLAY offscreen (the default) runs a widget test without a screen; DISPLAY x11 needs the
# X display that scripts/with-desktop.sh provides and is labelled "x11". GTEST links GoogleTest's
# main for code without widgets; otherwise the sources are a Qt Test suite with its own main.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)

function(lupora_add_test name)
  cmake_parse_arguments(ARG "GTEST" "DISPLAY" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_DISPLAY)
    set(ARG_DISPLAY offscreen)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_GTEST)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  else()
    target_link_libraries(${name} PRIVATE Qt6::Test)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(env "LUPORA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  if(ARG_DISPLAY STREQUAL "offscreen")
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  else()
    list(APPEND env "QT_QPA_PLATFORM=xcb")
    set_tests_properties(${name} PROPERTIES LABELS x11 RESOURCE_LOCK x11display)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# Runs an already registered test executable once more on the X display with extra environment,
# for example under another Qt scale factor; with OWN_DISPLAY, on a private desktop of its own
# (whose server takes XVFB_ARGS, for example "-extension MIT-SHM"); ARGS go to the test:
#   lupora_add_x11_variant(<test> <suffix> [ENV <VAR=value>...] [OWN_DISPLAY]
#                          [XVFB_ARGS <options>] [ARGS <arguments>...])
function(lupora_add_x11_variant test suffix)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "XVFB_ARGS" "ENV;ARGS" ${ARGN})
  set(name ${test}_${suffix})
  set(env "LUPORA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" "QT_QPA_PLATFORM=xcb" ${ARG_ENV})
  if(ARG_OWN_DISPLAY)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-desktop.sh
                                  $<TARGET_FILE:${test}> ${ARG_ARGS})
    list(APPEND env "LUPORA_XVFB_ARGS=${ARG_XVFB_ARGS}")
  else()
    add_test(NAME ${name} COMMAND ${test} ${ARG_ARGS})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS x11
                       RESOURCE_LOCK x11display TIMEOUT 300)
endfunction()
