# Installed layout:
#   bin/vorlix-ocr                -> ../lib/vorlix-ocr/vorlix-ocr (symbolic link)
#   lib/vorlix-ocr/vorlix-ocr        the program; its "help" folder sits beside it
#   lib/vorlix-ocr/help           -> ../../share/vorlix-ocr/help
#   <libdir>/libvorlixengine.so.*    the OCR engine and its recogniser module
#   bin/<command-line tools>
# Installed programs find the project's shared libraries through a relative
# RPATH, so an install into any prefix runs without a build folder.
include(GNUInstallDirs)

set(VORLIX_APP_INSTALL_DIR lib/vorlix-ocr)
set(VORLIX_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vorlix-ocr)

# vorlix_install_program(<target> DESTINATION <dir relative to the prefix>)
function(vorlix_install_program target)
  cmake_parse_arguments(I "" "DESTINATION" "" ${ARGN})
  file(RELATIVE_PATH to_libdir /prefix/${I_DESTINATION} /prefix/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
  install(TARGETS ${target} RUNTIME DESTINATION ${I_DESTINATION})
endfunction()

# vorlix_install_symlink(<link path relative to the prefix> <target as written in the link>)
function(vorlix_install_symlink link target)
  get_filename_component(dir ${link} DIRECTORY)
  install(CODE "
    set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(MAKE_DIRECTORY \"\${prefix}/${dir}\")
    file(REMOVE \"\${prefix}/${link}\")
    file(CREATE_LINK \"${target}\" \"\${prefix}/${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${prefix}/${link} -> ${target}\")")
endfunction()
