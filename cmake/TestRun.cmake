# The test run's folder (see tests/CMakeLists.txt), emptied before the first test
# and removed after the last:
#   cmake -DFOLDER=<folder> -DSTEP=prepare|clean -P TestRun.cmake
if(NOT FOLDER MATCHES "/(velder-tests-[0-9a-f]+|test-run)$")
  message(FATAL_ERROR "Not a test run's folder: ${FOLDER}")
endif()
file(REMOVE_RECURSE "${FOLDER}")
if(STEP STREQUAL "prepare")
  file(MAKE_DIRECTORY "${FOLDER}/tmp")
elseif(NOT STEP STREQUAL "clean")
  message(FATAL_ERROR "STEP is prepare or clean, not ${STEP}")
endif()
