# The junior knock-out's first match in the window on a fresh data folder, through SDL's event
# queue, then the bracket read back from the store: the user's pair decided and every other pair
# played out as well.
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
fresh_window_folder()
checked_run("the junior's first match" ${FASTBREAK} --data-dir ${WORK} --size 400x240 --frame-time 0.08 --seed 3
    --autoplay --skill 95 --script ${SOURCE}/league_first_match.script)
