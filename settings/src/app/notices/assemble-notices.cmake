# SPDX-License-Identifier: GPL-3.0-or-later
# Script mode: writes OUTPUT, the program's third-party notices, from the files in PARTS
# under one title. Line ends become LF; the program turns them into CR LF for display.
set(title "Vantoli for Windows: third-party notices")
string(LENGTH "${title}" title_length)
string(REPEAT "=" ${title_length} underline)
set(text "${title}\n${underline}\n")
foreach(part IN LISTS PARTS)
    file(READ "${part}" part_text)
    string(REPLACE "\r\n" "\n" part_text "${part_text}")
    string(REGEX REPLACE "\n+$" "" part_text "${part_text}")
    string(APPEND text "\n\n${part_text}\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
