# The two window runs of a "through a kill" test, included by its driver after it has set `run`
# (the program and the arguments both runs share), WORK (a fresh data folder) and SOURCE (this
# folder). kill_and_restart(FIRST SECOND): FIRST is a script of this folder that saves a picture
# at MARKER when it has done everything; the program is killed then, as a phone kills an app in
# the background, and must have written nothing to standard error. SECOND then starts the
# program again on the same folder and must end cleanly and quietly. A run still going after four
# minutes is stopped as hung: the limit is for a sanitized build on a loaded two-core machine.
function(kill_and_restart first_script second_script)
    file(READ ${SOURCE}/${first_script} first)
    string(REPLACE "MARKER" "${WORK}/done.png" first "${first}")
    file(WRITE ${WORK}/first.script "${first}")
    string(REPLACE ";" " " line "${run}")
    execute_process(COMMAND sh -c "${line} --script ${WORK}/first.script 2>${WORK}/first.err & pid=$!
        for i in $(seq 2400); do
            [ -f ${WORK}/done.png ] && { sleep 0.2; kill -9 $pid; wait $pid; exit $?; }
            kill -0 $pid 2>/dev/null || { wait $pid; exit $?; }
            sleep 0.1
        done
        kill -9 $pid; exit 124"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(READ ${WORK}/first.err err)
    if(NOT EXISTS ${WORK}/done.png OR NOT rc EQUAL 137)
        message(FATAL_ERROR "the first run did not get through its script (${rc}):\n${out}\n${err}")
    endif()
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "the first run wrote to standard error:\n${err}")
    endif()
    checked_run("the second run" timeout 240 ${run} --script ${SOURCE}/${second_script})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
fresh_window_folder()
