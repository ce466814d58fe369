# The window's match HUD at 4:3, 16:9, 21:9 and 8:3, and narrower than 4:3 (letterboxed), in small
# windows of those shapes (the layout goes by shape alone); then a
# window resized while the match runs, where a display can resize (Xvfb; the offscreen driver
# keeps its first surface).
file(REMOVE_RECURSE ${WORK})
foreach(size 640x480 640x360 840x360 800x300 300x500)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            ${FASTBREAK} --size ${size} --frame-time 0.05 --seed 2 --data-dir ${WORK}/${size} --script ${SCRIPT}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the HUD at ${size}:\n${out}\n${err}")
    endif()
endforeach()
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
    message(STATUS "no xvfb-run: the resize while playing is not tried")
    return()
endif()
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
        ${FASTBREAK} --size 400x240 --frame-time 0.05 --seed 2 --data-dir ${WORK}/resized --script ${RESIZE_SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the HUD in a resized window:\n${out}\n${err}")
endif()
