# The junior knock-out's first match in the window on a fresh data folder, through SDL's event
# queue, then the bracket read back from the store: the user's pair decided and every other pair
# played out as well.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${FASTBREAK} --data-dir ${WORK} --size 400x240 --frame-time 0.08 --seed 3 --autoplay
        --skill 95 --script ${SOURCE}/league_first_match.script
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the junior's first match did not get through its script (${rc}):\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "the junior's first match wrote to standard error:\n${err}")
endif()
