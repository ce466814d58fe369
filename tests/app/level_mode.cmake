# Level mode in the window on a fresh data folder, through SDL's event queue: level 1 chosen on
# the map and played through its quest, the team carousel and kit selection (backed out of once,
# to the quest, and entered again), the match played at the keys by the input bot and won, its
# stars on the quest view and the map; then the program started again, and the map still shows
# them with level 2 open.
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
fresh_window_folder()
# The calendar is set, so that the restart falls on the same day and opens no new day's bonus.
set(run ${FASTBREAK} --data-dir ${WORK} --size 320x200 --frame-time 0.1 --clock 2025-03-14T10:00:00)
checked_run("the level match" ${run} --seed 3 --autoplay --skill 90 --script ${SOURCE}/level_first_run.script)
checked_run("the start after the level" ${run} --script ${SOURCE}/level_second_run.script)
