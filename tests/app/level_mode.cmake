# Level mode in the window on a fresh data folder, through SDL's event queue: level 1 chosen on
# the map and played through its quest, the team carousel and kit selection (backed out of once,
# to the quest, and entered again), the match played at the keys by the input bot and won, its
# stars on the quest view and the map; then the program started again, and the map still shows
# them with level 2 open.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(run ${FASTBREAK} --data-dir ${WORK} --size 320x200 --frame-time 0.1)
execute_process(COMMAND ${run} --seed 3 --autoplay --skill 90 --script ${SOURCE}/level_first_run.script
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the level match did not get through its script (${rc}):\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "the level match wrote to standard error:\n${err}")
endif()
execute_process(COMMAND ${run} --script ${SOURCE}/level_second_run.script
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the start after the level did not get through its script (${rc}):\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "the start after the level wrote to standard error:\n${err}")
endif()
