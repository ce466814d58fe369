# The training match in the window, through SDL's event queue, by tutorial_training.script, on a
# first run (the store empty) whose host still holds a balance from before. Read back afterwards:
# the analytics steps 1 to 8 each once and in order, the balances emptied by the welcome and then
# paid the training rewards, and nothing of the unfinished tutorial saved.
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
fresh_window_folder()

execute_process(COMMAND ${STORE_WRITE} ${WORK}/progress.db desktop_host_coins=5000 desktop_host_gems=7
    RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the store could not be seeded (${rc}): ${err}")
endif()

checked_run("the training match" ${FASTBREAK} --data-dir ${WORK} --size 800x480 --frame-time 0.05 --seed 3
    --script ${SCRIPT})

tutorial_steps(steps)
if(NOT "${steps}" STREQUAL "1;2;3;4;5;6;7;8")
    message(FATAL_ERROR "the tutorial's analytics steps were ${steps}, not 1 to 8 once each")
endif()

store_text(out desktop_host_coins desktop_host_gems IsFinishTutorial)
message(STATUS "after the training match: ${out}")
# From 0 (the welcome took the seeded 5000 and 7 back): 300 for the result, 50 + 50 for the
# steal and block bonuses, 1000 for the tutorial's quick play; one gem.
if(NOT out MATCHES "desktop_host_coins 1400\n" OR NOT out MATCHES "desktop_host_gems 1\n")
    message(FATAL_ERROR "the balances after the training match are not 1400 coins and 1 gem:\n${out}")
endif()
if(NOT out MATCHES "IsFinishTutorial 0\n")
    message(FATAL_ERROR "the training match finished the tutorial:\n${out}")
endif()
