# vorlix_add_test(<name> LABEL <subsystem> SOURCES <files...> [LIBS <targets...>]
#                 [ENV <VAR=value...>] [TIMEOUT <seconds>])
#
# One QTest executable registered with CTest. Every test gets a private home,
# cache, config and temporary folder under the build tree, so tests never touch
# the real user's files and can run in parallel without sharing per-user state
# (settings, page cache, single-instance keys). Scanners are looked for only
# on SANE's "test" backend, never on the machine's real devices or network.
# Widgets run on the offscreen
# platform; Qt WebEngine gets the flags it needs without a display, as root.
function(vorlix_add_test NAME)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_LABEL)
    message(FATAL_ERROR "vorlix_add_test(${NAME}): LABEL is required")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_executable(${NAME} ${T_SOURCES})
  set_target_properties(${NAME} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  target_link_libraries(${NAME} PRIVATE Qt5::Test ${T_LIBS})
  target_compile_definitions(${NAME} PRIVATE
    VORLIX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VORLIX_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")

  set(home ${CMAKE_BINARY_DIR}/test-homes/${NAME})
  file(MAKE_DIRECTORY ${home}/.config ${home}/.cache ${home}/.local/share ${home}/tmp)
  file(WRITE ${home}/sane/dll.conf "test\n")
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES
    LABELS ${T_LABEL}
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;XDG_DATA_HOME=${home}/.local/share;TMPDIR=${home}/tmp;SANE_CONFIG_DIR=${home}/sane;QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;QTWEBENGINE_DISABLE_SANDBOX=1;QT_QUICK_BACKEND=software;LC_ALL=C.UTF-8;${T_ENV}")
endfunction()
