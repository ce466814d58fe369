# Team management and the shop in the window on a fresh data folder, through SDL's event queue:
# a coin pack, team cards, an upgrade, the coach's training, a ball bought, equipped and seen in
# the next match; the program killed; a second start that finds every change kept.
include(${SOURCE}/kill_and_restart.cmake)
set(run ${FASTBREAK} --data-dir ${WORK} --size 800x480 --frame-time 0.05 --seed 7 --clock 2026-03-10T10:00:00)
kill_and_restart(manage_first_run.script manage_second_run.script)
