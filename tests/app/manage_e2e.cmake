# Team management and the shop in the window on a fresh data folder, through SDL's event queue:
# a coin pack, team cards, an upgrade, the coach's training, a ball bought, equipped and seen in
# the next match; the program killed; a second start that finds every change kept.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(run ${FASTBREAK} --data-dir ${WORK} --size 800x480 --frame-time 0.05 --seed 7 --clock 2026-03-10T10:00:00)
# The script saves a picture when it has done everything; that is when the program is killed.
file(READ ${SOURCE}/manage_first_run.script first)
string(REPLACE "MARKER" "${WORK}/done.png" first "${first}")
file(WRITE ${WORK}/first.script "${first}")
string(REPLACE ";" " " line "${run}")
execute_process(COMMAND sh -c "${line} --script ${WORK}/first.script 2>${WORK}/first.err & pid=$!
    for i in $(seq 600); do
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
execute_process(COMMAND timeout 60 ${run} --script ${SOURCE}/manage_second_run.script
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the second run exited with ${rc}:\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "the second run wrote to standard error:\n${err}")
endif()
