# Writes one demo game build from the template and zips it.
#   cmake -DTEMPLATE=DIR -DSTAGE=DIR -DZIP=FILE -DGAME_BUNDLE=... -DGAME_NAME=... -DGAME_COLOR=...
#         -DGAME_VERSION=... [-DBROTLI=/path/to/brotli] -P MakeDemoGame.cmake
# With BROTLI the framework, data and code files are stored compressed as ".br" and the page
# names them so.
foreach(required TEMPLATE STAGE ZIP GAME_BUNDLE GAME_NAME GAME_COLOR GAME_VERSION)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "MakeDemoGame.cmake: ${required} is not set")
  endif()
endforeach()

set(COMPRESSED "")
if(BROTLI)
  set(COMPRESSED ".br")
endif()

file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/Build")
file(COPY "${TEMPLATE}/TemplateData" DESTINATION "${STAGE}")
foreach(shared demogame.loader.js demogame.framework.js demogame.wasm)
  file(COPY "${TEMPLATE}/Build/${shared}" DESTINATION "${STAGE}/Build")
endforeach()
configure_file("${TEMPLATE}/index.html.in" "${STAGE}/index.html" @ONLY)
configure_file("${TEMPLATE}/Build/demogame.data.in" "${STAGE}/Build/demogame.data" @ONLY)

if(BROTLI)
  foreach(file demogame.data demogame.framework.js demogame.wasm)
    execute_process(COMMAND "${BROTLI}" -f -o "${file}.br" "${file}"
                    WORKING_DIRECTORY "${STAGE}/Build" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "brotli failed on ${file}: ${result}")
    endif()
    file(REMOVE "${STAGE}/Build/${file}")
  endforeach()
endif()

get_filename_component(zip_folder "${ZIP}" DIRECTORY)
file(MAKE_DIRECTORY "${zip_folder}")
file(REMOVE "${ZIP}")
# A fixed time stamp, so that the same inputs give the same archive.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip --mtime=2024-01-01
                        index.html Build TemplateData
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Zipping ${GAME_BUNDLE} failed: ${result}")
endif()
