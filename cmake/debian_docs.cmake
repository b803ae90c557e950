# Writes the two documents a Debian package must carry, from the project's own: changelog.gz
# from CHANGELOG.md, in the form of a Debian changelog, and copyright from LICENSE, in
# Debian's machine-readable format. The build runs it as
#
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DPACKAGE=... -DMAINTAINER=... -P debian_docs.cmake

# The lines of a file, empty ones included; a semicolon stays part of its line.
function(read_lines file result)
  file(READ ${file} text)
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# ---- changelog.gz -----------------------------------------------------------------------------
# Each "## VERSION (YYYY-MM-DD)" of CHANGELOG.md begins an entry; its "- " items and their
# indented continuation lines are the entry's changes. The rest of the file is for readers.

function(entry_trailer day result)
  # Noon, so that the day is the same in every time zone that reads it.
  execute_process(COMMAND date -u -R -d "${day} 12:00" OUTPUT_VARIABLE date
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${result} "\n -- ${MAINTAINER}  ${date}\n" PARENT_SCOPE)
endfunction()

read_lines(${SOURCE_DIR}/CHANGELOG.md lines)
set(changelog "")
set(trailer "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    string(APPEND changelog "${trailer}")
    if(trailer)
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
    entry_trailer(${CMAKE_MATCH_2} trailer)
  elseif(trailer AND line MATCHES "^- (.*)$")
    string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
  elseif(trailer AND line MATCHES "^  (.*)$")
    string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(NOT trailer)
  message(FATAL_ERROR "CHANGELOG.md has no entry of the form '## VERSION (YYYY-MM-DD)'")
endif()
string(APPEND changelog "${trailer}")
file(WRITE ${OUTPUT_DIR}/changelog "${changelog}")
# -n leaves the name and time out, so that the same changelog always gives the same bytes.
execute_process(COMMAND gzip -9nf ${OUTPUT_DIR}/changelog COMMAND_ERROR_IS_FATAL ANY)

# ---- copyright --------------------------------------------------------------------------------
# The holder from LICENSE's "Copyright (c) ..." line, and the licence's text after it as the
# text of the Expat licence (the name Debian gives the MIT licence): each line indented by a
# blank, an empty line as " .".

read_lines(${SOURCE_DIR}/LICENSE lines)
set(holder "")
set(text "")
foreach(line IN LISTS lines)
  if(NOT holder)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
      set(holder "${CMAKE_MATCH_1}")
    endif()
  elseif(line STREQUAL "")
    if(text)
      string(APPEND text " .\n")
    endif()
  else()
    string(APPEND text " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "( \\.\n)+$" "" text "${text}")
if(NOT holder OR NOT text)
  message(FATAL_ERROR "LICENSE has no 'Copyright (c) ...' line followed by its text")
endif()
file(WRITE ${OUTPUT_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PACKAGE}
Upstream-Contact: ${MAINTAINER}

Files: *
Copyright: ${holder}
License: Expat

License: Expat
${text}")
