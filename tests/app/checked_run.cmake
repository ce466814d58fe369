# What the window drivers share, included with
# include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake).
#
# checked_run(WHAT COMMAND...): runs COMMAND, which must exit 0 and write nothing to standard
# error; a failure names WHAT and shows all the program said.
function(checked_run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what} exited with ${rc}:\n${out}\n${err}")
    endif()
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "${what} wrote to standard error:\n${err}")
    endif()
endfunction()

# store_text(OUT KEY...): the store's KEY lines ("KEY VALUE\n" each) read by STORE_READ into OUT.
function(store_text out)
    execute_process(COMMAND ${STORE_READ} ${WORK}/progress.db ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the store could not be read back (${rc}): ${err}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# fresh_window_folder(): WORK emptied, the window drawn offscreen and the sound sent nowhere.
macro(fresh_window_folder)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    set(ENV{SDL_VIDEODRIVER} offscreen)
    set(ENV{SDL_AUDIODRIVER} dummy)
endmacro()

# tutorial_steps(OUT): the tutorial's analytics numbers ("flurryTutorial") in the order sent.
function(tutorial_steps out)
    file(STRINGS ${WORK}/analytics.jsonl events REGEX "\"flurryTutorial\"")
    set(steps "")
    foreach(event IN LISTS events)
        if(event MATCHES "\"value\": ([0-9]+)")
            list(APPEND steps ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${out} "${steps}" PARENT_SCOPE)
endfunction()
