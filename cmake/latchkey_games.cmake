# The games register themselves. Each game's folder holds a game.cmake that calls
# latchkey_game() once; latchkey_add_games() finds those folders, builds each one's library and
# reads its registration, and latchkey_write_game_list() writes the list a program is linked
# with as a source in the build folder. The list is explicit code, not registration by static
# initialisers, which the linker would drop from a static library nobody references.

set(LATCHKEY_GAME_LIST_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/game_list.cpp.in)

# latchkey_game(ID CLASS <type> HEADER <file> LIBRARY <target>
#               [DATA <folder>] [MENU_BUTTON <clip> MENU_FRAME <label>])
# ID is the module's name and the --game value. HEADER is under the game's folder; DATA, the
# folder its art and settings.json are read from, is under the source tree and defaults to the
# game's folder. A game with a menu button is opened from the menu by that button, which the
# menu's art places, and shown on that frame of the menu; without one it plays only alone.
function(latchkey_game id)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CLASS;HEADER;LIBRARY;DATA;MENU_BUTTON;MENU_FRAME" "")
  set(where "${CMAKE_CURRENT_LIST_FILE}")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${where}: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT id MATCHES "^[A-Z][A-Z0-9]*$")
    message(FATAL_ERROR "${where}: game id \"${id}\" is not capital letters and digits")
  endif()
  foreach(required CLASS HEADER LIBRARY)
    if(NOT arg_${required})
      message(FATAL_ERROR "${where}: game ${id} names no ${required}")
    endif()
  endforeach()
  if(NOT TARGET ${arg_LIBRARY})
    message(FATAL_ERROR "${where}: game ${id}'s library ${arg_LIBRARY} is not a target")
  endif()
  if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/${arg_HEADER})
    message(FATAL_ERROR "${where}: game ${id}'s header ${arg_HEADER} does not exist")
  endif()
  if(NOT arg_MENU_BUTTON STREQUAL "" AND arg_MENU_FRAME STREQUAL "")
    message(FATAL_ERROR "${where}: game ${id} has a menu button but no MENU_FRAME")
  endif()
  if(NOT arg_DATA)
    file(RELATIVE_PATH arg_DATA ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
  endif()
  file(RELATIVE_PATH header ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR}/${arg_HEADER})

  get_property(known GLOBAL PROPERTY LATCHKEY_GAMES)
  if(id IN_LIST known)
    get_property(first GLOBAL PROPERTY LATCHKEY_GAME_${id}_FILE)
    message(FATAL_ERROR "${where}: game ${id} is registered already, by ${first}")
  endif()
  foreach(other ${known})
    get_property(button GLOBAL PROPERTY LATCHKEY_GAME_${other}_MENU_BUTTON)
    if(arg_MENU_BUTTON AND arg_MENU_BUTTON STREQUAL button)
      message(FATAL_ERROR "${where}: menu button ${button} belongs to game ${other} already")
    endif()
  endforeach()

  set_property(GLOBAL APPEND PROPERTY LATCHKEY_GAMES ${id})
  set_property(GLOBAL PROPERTY LATCHKEY_GAME_${id}_FILE ${where})
  set_property(GLOBAL PROPERTY LATCHKEY_GAME_${id}_KIND ${LATCHKEY_GAME_KIND})
  foreach(field CLASS LIBRARY DATA MENU_BUTTON MENU_FRAME)
    set_property(GLOBAL PROPERTY LATCHKEY_GAME_${id}_${field} "${arg_${field}}")
  endforeach()
  set_property(GLOBAL PROPERTY LATCHKEY_GAME_${id}_HEADER ${header})
endfunction()

# latchkey_add_games(<kind> <folder>): every folder directly under <folder> that holds a
# game.cmake is a game of that kind ("shipped" or "test"), in the order of the folders' names.
function(latchkey_add_games kind folder)
  file(GLOB registrations CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*/game.cmake)
  list(SORT registrations)
  set(LATCHKEY_GAME_KIND ${kind})
  foreach(registration ${registrations})
    get_filename_component(game_dir ${registration} DIRECTORY)
    if(EXISTS ${game_dir}/CMakeLists.txt)
      add_subdirectory(${game_dir})
    endif()
    include(${registration})
  endforeach()
endfunction()

# One registered property (LIBRARY, DATA) of each game of the given kinds, in registration order.
function(latchkey_games_property out property)
  latchkey_game_ids(ids ${ARGN})
  set(values "")
  foreach(id ${ids})
    get_property(value GLOBAL PROPERTY LATCHKEY_GAME_${id}_${property})
    list(APPEND values ${value})
  endforeach()
  set(${out} ${values} PARENT_SCOPE)
endfunction()

# The libraries of the games of the given kinds, in registration order.
function(latchkey_game_libraries out)
  latchkey_games_property(values LIBRARY ${ARGN})
  set(${out} ${values} PARENT_SCOPE)
endfunction()

# The ids of the games of the given kinds, in registration order.
function(latchkey_game_ids out)
  get_property(games GLOBAL PROPERTY LATCHKEY_GAMES)
  set(ids "")
  foreach(id ${games})
    get_property(kind GLOBAL PROPERTY LATCHKEY_GAME_${id}_KIND)
    if(kind IN_LIST ARGN)
      list(APPEND ids ${id})
    endif()
  endforeach()
  set(${out} ${ids} PARENT_SCOPE)
endfunction()

# The data folders of the games of the given kinds, under the source tree.
function(latchkey_game_data_folders out)
  latchkey_games_property(values DATA ${ARGN})
  set(${out} ${values} PARENT_SCOPE)
endfunction()

# latchkey_write_game_list(<target> <function> <kinds>...): a static library <target> whose one
# generated source defines <function>(), the registered games of those kinds, and links their
# libraries.
function(latchkey_write_game_list target function)
  latchkey_game_ids(ids ${ARGN})
  set(LATCHKEY_GAME_INCLUDES "")
  set(LATCHKEY_GAME_ROWS "")
  foreach(id ${ids})
    foreach(field CLASS HEADER DATA MENU_BUTTON MENU_FRAME FILE)
      get_property(${field} GLOBAL PROPERTY LATCHKEY_GAME_${id}_${field})
    endforeach()
    file(RELATIVE_PATH FILE ${CMAKE_SOURCE_DIR} ${FILE})
    string(APPEND LATCHKEY_GAME_INCLUDES "#include \"${HEADER}\"\n")
    string(APPEND LATCHKEY_GAME_ROWS "      // ${FILE}\n"
      "      {\"${id}\", \"${DATA}\", \"${MENU_BUTTON}\", \"${MENU_FRAME}\",\n"
      "       &engine::gameModuleFactory<${CLASS}>},\n")
  endforeach()
  set(LATCHKEY_GAME_LIST_FUNCTION ${function})
  set(source ${CMAKE_BINARY_DIR}/generated/games/${function}.cpp)
  configure_file(${LATCHKEY_GAME_LIST_TEMPLATE} ${source} @ONLY)
  latchkey_game_libraries(libraries ${ARGN})
  add_library(${target} STATIC ${source})
  target_link_libraries(${target} PUBLIC latchkey_engine ${libraries})
endfunction()
