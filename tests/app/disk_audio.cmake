# The program's menu music reaches the sound device: the disk driver writes what it plays.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} disk)
set(ENV{SDL_DISKAUDIOFILE} ${WORK}/audio.raw)
# Seeded, the run steps a sixtieth of a second a frame at no more than real speed: the menu and its
# music come on the same frame however busy the machine, and the run lasts at least 1.5 s for the
# device to write.
execute_process(COMMAND ${FASTBREAK} --seconds 1.5 --seed 1 --data-dir ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fastbreak exited with ${rc}")
endif()
file(SIZE ${WORK}/audio.raw size)
if(size LESS 20000)
    message(FATAL_ERROR "the sound device got only ${size} bytes")
endif()
# The device writes silence while the game starts up and after the scene goes; the music lies
# somewhere between.
file(READ ${WORK}/audio.raw bytes HEX)
if(NOT bytes MATCHES "[1-9a-f]")
    message(FATAL_ERROR "the sound device got only silence")
endif()
