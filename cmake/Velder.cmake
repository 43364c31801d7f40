# Shared build settings for our own targets.
#
# Logic and forms live side by side in each subsystem folder and are told apart
# by file name: a file ending in _form, _dialog, _window, _widget or _gui is a
# form and goes into the widgets library; everything else is logic, which links
# Qt Core only so that it can never reach for a widget.

set(VELDER_GUI_FILE_PATTERN "(_form|_dialog|_window|_widget|_gui)\\.(cpp|h)$")

function(velder_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Collects the sources of the given folders (recursively) and splits them into
# logic and gui lists.
function(velder_collect_sources out_logic out_gui)
  set(logic)
  set(gui)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${folder}/*.cpp ${folder}/*.h)
    foreach(file ${found})
      if(file MATCHES "${VELDER_GUI_FILE_PATTERN}")
        list(APPEND gui ${file})
      else()
        list(APPEND logic ${file})
      endif()
    endforeach()
  endforeach()
  set(${out_logic} ${logic} PARENT_SCOPE)
  set(${out_gui} ${gui} PARENT_SCOPE)
endfunction()
