# With no display at all (no DISPLAY, no WAYLAND_DISPLAY, no video driver asked for) the program
# plays the headless demo match and says why; a script or a screenshot, which need a window, stop
# with the reason instead of reporting success.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{SDL_VIDEODRIVER})
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${FASTBREAK} --data-dir ${WORK} --seed 2 --quarter 60
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Final: " OR NOT err MATCHES "no display .*headless demo match")
    message(FATAL_ERROR "no demo match without a display (${rc}):\n${out}\n${err}")
endif()
file(WRITE ${WORK}/quit.script "quit\n")
foreach(run "--script;${WORK}/quit.script;to run the script in" "--screenshot;${WORK}/shot.png;to take the screenshot in")
    list(GET run 0 option)
    list(GET run 1 value)
    list(GET run 2 says)
    execute_process(COMMAND ${FASTBREAK} --data-dir ${WORK} ${option} ${value}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
    if(rc EQUAL 0 OR NOT err MATCHES "no display .*${says}" OR out MATCHES "Final: ")
        message(FATAL_ERROR "${option} without a display exited ${rc}:\n${out}\n${err}")
    endif()
endforeach()
