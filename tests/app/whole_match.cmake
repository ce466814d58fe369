# A whole 4 x 60 s match in the window on a fresh data folder, driven through SDL's event queue
# by whole_match.script, faster than real time; then the progress it saved.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${FASTBREAK} --data-dir ${WORK} --size 400x240 --frame-time 0.08 --seed 3
        --script ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the scripted match exited with ${rc}:\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "the match wrote to standard error:\n${err}")
endif()
# SQLite keeps the keys as text: a saved progress names them.
file(STRINGS ${WORK}/progress.db saved REGEX "IsFinishTutorial|TeamLevel7")
if(saved STREQUAL "")
    message(FATAL_ERROR "the match saved no progress")
endif()
