# --screenshot writes one frame of the window as a PNG and exits.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${FASTBREAK} --screenshot ${WORK}/frame.png --at 0.5 --size 400x240 --data-dir ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fastbreak --screenshot exited with ${rc}:\n${out}\n${err}")
endif()
file(READ ${WORK}/frame.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "frame.png is not a PNG")
endif()
# The same through a drawn match the computer plays on both sides.
execute_process(COMMAND ${FASTBREAK} --watch --screenshot ${WORK}/match.png --at 3 --size 400x240 --data-dir ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fastbreak --watch --screenshot exited with ${rc}:\n${out}\n${err}")
endif()
file(READ ${WORK}/match.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "match.png is not a PNG")
endif()
