# --quarter 120 and a quick match started from the menus on a fresh data folder: the match's clock
# starts at two minutes (window_quarter_menus.script).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${FASTBREAK} --quarter 120 --size 320x200 --frame-time 0.05 --data-dir ${WORK}
        --script ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the scripted run exited with ${rc}:\n${out}\n${err}")
endif()
