# The quick-play loop in the window on a fresh data folder, driven through SDL's event queue:
# a first start takes the day's bonus and quits; the second plays a whole 4 x 60 s match by
# whole_match.script, faster than real time, through the game-over card and the rewards back to
# team selection. Each time the program has gone, its store is read back: a point of stamina
# spent, the result's coins and gems paid, the lifetime counters grown.
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
fresh_window_folder()
set(keys desktop_host_coins desktop_host_gems HeartCount Achieve_Win Achieve_Score Achieve_Pass
    Achieve_GetCoinCount Achieve_GetGemCount IsFinishTutorial)

function(run script what)
    # The calendar is set, so that both runs fall on the same day whenever the test runs.
    checked_run("${what}" ${FASTBREAK} --data-dir ${WORK} --size 400x240 --frame-time 0.08 --seed 3
        --clock 2025-03-14T10:00:00 --script ${script})
endfunction()

# Reads the keys into variables PREFIX_KEY.
function(read_store prefix)
    store_text(out ${keys})
    string(REPLACE "\n" ";" lines "${out}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z_0-9]+) (-?[0-9]+)$")
            set(${prefix}_${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
        endif()
    endforeach()
    message(STATUS "${prefix}: ${out}")
endfunction()

function(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(FATAL_ERROR "${what}: ${actual}, not ${expected}")
    endif()
endfunction()

run(${BEFORE_SCRIPT} "the first start")
read_store(before)
expect("stamina before the match" "${before_HeartCount}" 10)
expect("tutorial finished" "${before_IsFinishTutorial}" 1)

run(${SCRIPT} "the scripted match")
read_store(after)
math(EXPR coins "${after_desktop_host_coins} - ${before_desktop_host_coins}")
math(EXPR gems "${after_desktop_host_gems} - ${before_desktop_host_gems}")
math(EXPR won "${after_Achieve_Win} - ${before_Achieve_Win}")
math(EXPR got "${after_Achieve_GetCoinCount} - ${before_Achieve_GetCoinCount}")
math(EXPR gotGems "${after_Achieve_GetGemCount} - ${before_Achieve_GetGemCount}")
math(EXPR scored "${after_Achieve_Score} - ${before_Achieve_Score}")
math(EXPR passed "${after_Achieve_Pass} - ${before_Achieve_Pass}")
math(EXPR stamina "${before_HeartCount} - ${after_HeartCount}")
message(STATUS "the match: ${coins} coins, ${gems} gems, ${won} won, ${scored} points, ${passed} passes, "
    "${stamina} stamina spent")
expect("stamina spent on the match" ${stamina} 1)
if(NOT (won EQUAL 0 OR won EQUAL 1))
    message(FATAL_ERROR "one match added ${won} wins")
endif()
math(EXPR gemsDue "1 + ${won}")
expect("gems paid (2 for a win, 1 for a loss)" ${gems} ${gemsDue})
expect("gems counted as got" ${gotGems} ${gems})
expect("coins counted as got" ${got} ${coins})
math(EXPR least "100 + 100 * ${won}")
if(coins LESS least)
    message(FATAL_ERROR "the match paid ${coins} coins, less than its result's ${least}")
endif()
# The script makes at least three passes (it waits for them); its shots need not go in.
if(scored LESS 0 OR passed LESS 3)
    message(FATAL_ERROR "the counters did not take the match: ${scored} points, ${passed} passes")
endif()
