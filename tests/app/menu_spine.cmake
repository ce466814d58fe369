# The menus in the window on a fresh data folder, through SDL's event queue: start-up, test
# purchases, a change of scene and back; the program killed; a second start with the same
# balances, a point of stamina spent on a match and won back on the calendar, and the exit dialog
# ending the program.
include(${SOURCE}/kill_and_restart.cmake)
# The calendar is set, so that both runs fall on the same day whenever the test runs.
set(run ${FASTBREAK} --data-dir ${WORK} --size 400x240 --frame-time 0.05 --clock 2025-03-14T10:00:00)
kill_and_restart(menu_first_run.script menu_second_run.script)
