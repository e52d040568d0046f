# Writes BuildIndex.h with the source revision the build comes from; run on
# every build, it rewrites the header only when the revision changed.
execute_process(COMMAND git rev-parse HEAD
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE revision
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status
  ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT revision MATCHES "^[0-9a-f]+$")
  # Sources outside a git checkout (e.g. a release tarball).
  set(revision "0000000000000000000000000000000000000000")
endif()
set(content "#pragma once\n#define VORLIX_BUILD_INDEX \"${revision}\"\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
  file(WRITE ${OUTPUT} "${content}")
endif()
