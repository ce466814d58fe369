# Bad input from outside stops the program with its reason on the terminal, never a quiet exit 0.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/folder-store ${WORK}/folder-store/progress.db ${WORK}/script-folder)
file(WRITE ${WORK}/a-file "not a folder\n")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)

# refused(EXPECTED_STDERR_REGEX ARGS...)
function(refused expected)
    execute_process(COMMAND ${FASTBREAK} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "${expected}")
        message(FATAL_ERROR "fastbreak ${ARGN}: exit ${rc}, wanted a failure saying '${expected}':\n${out}\n${err}")
    endif()
    # The reason (what follows the last ": ") once: again from the log only makes it harder to read.
    string(REGEX REPLACE ".*: " "" reason "${expected}")
    string(REGEX MATCHALL "${reason}" said "${err}")
    list(LENGTH said times)
    if(NOT times EQUAL 1)
        message(FATAL_ERROR "fastbreak ${ARGN}: said '${reason}' ${times} times:\n${err}")
    endif()
endfunction()

refused("--seconds needs a number of seconds from 0 to 86400, not 'nan'" --headless --seconds nan --data-dir ${WORK}/d)
refused("--seconds needs a number of seconds from 0 to 86400, not 'inf'" --headless --seconds inf --data-dir ${WORK}/d)
refused("--at needs a number of seconds from 0 to 86400, not 'nan'" --screenshot ${WORK}/x.png --at nan)
refused("cannot use ${WORK}/a-file as the data folder: ${WORK}/a-file is a file, not a folder"
    --headless --seconds 0 --data-dir ${WORK}/a-file)
refused("cannot use ${WORK}/a-file/deeper as the data folder: ${WORK}/a-file is a file, not a folder"
    --headless --seconds 0 --data-dir ${WORK}/a-file/deeper)
refused("cannot open the saved progress ${WORK}/folder-store/progress.db: it is a folder, not a file"
    --headless --seconds 0 --data-dir ${WORK}/folder-store)
refused("script ${WORK}/script-folder is a folder, not a file" --script ${WORK}/script-folder --data-dir ${WORK}/d)

# A condition's numbers and names are checked as the script loads, not waited on until it times out.
foreach(case "wider spriteLine nan|the width must be a number from 0 to 10000, not \"nan\""
        "user_count shots 1e99|the count must be a whole number from 0 to 100000, not \"1e99\""
        "user_count dunks 3|\"dunks\" is none of shots, passes, points"
        "quarter inf|the quarter must be a whole number from 1 to 99, not \"inf\""
        "court_state Plaing 5|\"Plaing\" is none of Opening, JumpBall"
        "lit_stars levelButton 1.5|the stars must be a whole number from 0 to 10000, not \"1.5\""
        "scene 9 5|the scene must be a whole number from 0 to 8, not \"9\""
        "scene 01|the scene must be a whole number from 0 to 8, not \"01\""
        "scene main|the scene must be a whole number from 0 to 8, not \"main\""
        "tip 51 2|the tip must be a whole number from 0 to 50, not \"51\""
        "tip -1|the tip must be a whole number from 0 to 50, not \"-1\"")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 condition)
    list(GET case 1 reason)
    file(WRITE ${WORK}/condition.script "wait 0.1\nwait_until ${condition}\n")
    refused("condition.script:2: wait_until ${condition}: condition \"[a-z_]+\": ${reason}"
        --script ${WORK}/condition.script --data-dir ${WORK}/d)
endforeach()
