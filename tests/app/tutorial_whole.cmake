# The whole first-run tutorial in the window, from an empty data folder, through SDL's event
# queue: the training match (tutorial_training.script) and then the tour of the menus
# (tutorial_tour.script) in one program, up to the closing dialog's OK; then a restart
# (tutorial_restart.script) that finds the main menu unlocked and the progress kept. The store is
# read just before that OK and after the program has gone: the OK paid exactly 1000 coins and
# saved the finished tutorial, the first package's two cards of row 0 and team 7 back to none.
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
fresh_window_folder()
# Ten frames a second: the training match's fine steps are the training test's (twenty a second);
# here the whole way through costs half the frames. The calendar is set, so that the restart falls
# on the same day as the first run whenever the test runs.
set(run ${FASTBREAK} --data-dir ${WORK} --size 400x240 --frame-time 0.1 --seed 3 --clock 2025-03-14T10:00:00)

file(READ ${SOURCE}/tutorial_training.script training)
file(READ ${SOURCE}/tutorial_tour.script tour)
string(REPLACE "BEFORE_OK" "${WORK}/before-ok.png" tour "${tour}")
string(REPLACE "CARD_DIALOG" "${WORK}/card-dialog.png" tour "${tour}")
string(REPLACE "STORE_READ" "${WORK}/before-ok.read" tour "${tour}")
file(WRITE ${WORK}/whole.script "${training}\n${tour}")

function(value text key out)
    if(NOT text MATCHES "${key} (-?[0-9]+)")
        message(FATAL_ERROR "no ${key} in the store:\n${text}")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The first run: the store is read once the closing dialog is up, before its OK, which the script
# holds back until the read is done. A run still going after four minutes is stopped as hung.
string(REPLACE ";" " " line "${run}")
execute_process(COMMAND sh -c "${line} --script ${WORK}/whole.script 2>${WORK}/first.err & pid=$!
    for i in $(seq 4800); do
        if [ -f ${WORK}/before-ok.png ]; then
            ${STORE_READ} ${WORK}/progress.db desktop_host_coins IsFinishTutorial >${WORK}/before.txt
            touch ${WORK}/before-ok.read
            wait $pid; exit $?
        fi
        kill -0 $pid 2>/dev/null || { wait $pid; exit $?; }
        sleep 0.05
    done
    kill -9 $pid; exit 124"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out)
file(READ ${WORK}/first.err err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the tutorial's run exited with ${rc}:\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "the tutorial's run wrote to standard error:\n${err}")
endif()

tutorial_steps(steps)
# Event 12 twice: the card step runs again, with the career step, after team management.
if(NOT "${steps}" STREQUAL "1;2;3;4;5;6;7;8;9;10;11;12;13;14;12;15")
    message(FATAL_ERROR "the tutorial's analytics steps were ${steps}")
endif()

file(READ ${WORK}/before.txt before)
value("${before}" desktop_host_coins coins_before)
value("${before}" IsFinishTutorial finished_before)
if(NOT finished_before EQUAL 0)
    message(FATAL_ERROR "the tutorial was saved as finished before the closing OK:\n${before}")
endif()
set(keys desktop_host_coins IsFinishTutorial CardsCount0 CardsCount7)
store_text(after ${keys})
message(STATUS "before the closing OK: ${before}after the first run: ${after}")
value("${after}" desktop_host_coins coins_after)
math(EXPR paid "${coins_after} - ${coins_before}")
if(NOT paid EQUAL 1000)
    message(FATAL_ERROR "the closing OK paid ${paid} coins, not 1000")
endif()
foreach(expected "IsFinishTutorial 1" "CardsCount0 2" "CardsCount7 0")
    if(NOT after MATCHES "${expected}\n")
        message(FATAL_ERROR "after the first run the store does not hold ${expected}:\n${after}")
    endif()
endforeach()

# The restart: its script expects the coins kept plus today's bonus, taken then (day 0: 200).
math(EXPR coins_then "${coins_after} + 200")
file(READ ${SOURCE}/tutorial_restart.script restart)
string(REPLACE "COINS" "${coins_then}" restart "${restart}")
file(WRITE ${WORK}/restart.script "${restart}")
checked_run("the restart" ${run} --script ${WORK}/restart.script)
tutorial_steps(steps)
list(LENGTH steps count)
if(NOT count EQUAL 16)
    message(FATAL_ERROR "the restart sent tutorial events again")
endif()
