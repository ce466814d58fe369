# The terminal hears only what its person must act on: a headless series writes nothing to
# standard error, and its log holds no warning or error (headless runs leave the art out on
# purpose). --verbose echoes the log.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
checked_run("a headless series" ${FASTBREAK} --headless --simulate --matches 20 --jobs 2 --seed 4 --data-dir ${WORK})
file(STRINGS ${WORK}/fastbreak.log faults REGEX "^\\[(warning|error)\\]")
if(NOT faults STREQUAL "")
    message(FATAL_ERROR "the headless log has faults:\n${faults}")
endif()
execute_process(COMMAND ${FASTBREAK} --headless --simulate --seed 4 --verbose --data-dir ${WORK}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT err MATCHES "\\[info\\] jump ball tipped")
    message(FATAL_ERROR "--verbose did not echo the log:\n${err}")
endif()
