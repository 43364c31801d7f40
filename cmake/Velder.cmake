# Shared build settings for our own targets.
#
# Logic and forms live side by side in each subsystem folder and are told apart
# by file name: a file ending in _form, _dialog, _window, _widget or _gui is a
# form and goes into the widgets library; everything else is logic, which links
# Qt Core only so that it can never reach for a widget.

set(VELDER_GUI_FILE_PATTERN "(_form|_dialog|_window|_widget|_gui)\\.(cpp|h)$")

# Files compiled together in one unit: Qt's and our headers are then parsed
# once a batch instead of once a file, and the inline functions they use are
# compiled once a batch, which is most of the compile time.  Each folder's
# files are batched on their own, so only a name that two files of one folder
# define for themselves can clash (scripts/check_unity_names.py, a test of its
# own, finds any such pair).  1 compiles every file alone.
set(VELDER_UNITY_BATCH_SIZE 32 CACHE STRING "Source files of one folder compiled together in one unit")

# The batches are files of ours rather than CMake's unity build: each includes
# its files by a path relative to itself, so that the batches of any clone's
# build are the same bytes and ccache finds them without running the
# preprocessor (the run command's test builds the program in a clone).  A file
# marked SKIP_UNITY_BUILD_INCLUSION compiles alone.
function(velder_unity_batches target)
  if(VELDER_UNITY_BATCH_SIZE LESS_EQUAL 1)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch_dir ${binary_dir}/${target}_batches)
  set(batches)
  foreach(file ${sources})
    get_source_file_property(alone ${file} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(file MATCHES "\\.cpp$" AND NOT alone)
      get_filename_component(folder ${file} DIRECTORY)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
      string(MAKE_C_IDENTIFIER "${folder}" key)
      if(NOT DEFINED count_${key})
        set(count_${key} 0)
      endif()
      math(EXPR batch "${count_${key}} / ${VELDER_UNITY_BATCH_SIZE}")
      math(EXPR count_${key} "${count_${key}} + 1")
      file(RELATIVE_PATH included ${batch_dir} ${file})
      string(APPEND lines_${key}_${batch} "#include \"${included}\"\n")
      list(APPEND batches ${key}_${batch})
      set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES batches)
  foreach(batch ${batches})
    # Written only when its files change, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${batch_dir}/${batch}.cxx CONTENT "${lines_${batch}}" @ONLY)
    target_sources(${target} PRIVATE ${batch_dir}/${batch}.cxx)
  endforeach()
  # A type of a file's anonymous namespace used by a class of that file is
  # fine, but GCC warns once the file is included by the batch's unit.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Headers nearly every unit parses, compiled once a library instead: Qt's, the
# standard library's and GoogleTest's, never the project's own, so that a file
# still includes every header of ours it uses (the layer check reads them).
# The logic library's list holds Qt Core only, as its files may.
option(VELDER_PRECOMPILED_HEADERS "Precompile the Qt, standard and GoogleTest headers" ON)
set(VELDER_LOGIC_HEADERS <QString> <QStringList> <QList> <QHash> <QByteArray> <QVariant>
  <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QLocale>
  <optional> <functional> <memory> <array> <vector> <map> <algorithm> <utility>)
set(VELDER_FORM_HEADERS ${VELDER_LOGIC_HEADERS} <QWidget> <QDialog> <QPushButton> <QLabel>
  <QLineEdit> <QComboBox> <QCheckBox> <QVBoxLayout> <QHBoxLayout> <QFormLayout> <QGridLayout>
  <QTabWidget> <QGroupBox> <QPlainTextEdit> <QMenu> <QTableView> <QProgressBar> <QDateEdit>)
set(VELDER_TEST_HEADERS ${VELDER_FORM_HEADERS} <gtest/gtest.h> <QTest> <QApplication>
  <QTemporaryDir> <QTimer>)

# Clang takes the precompiled header through the driver's -include, which
# finds the header's .pch beside it, rather than through -Xclang options:
# ccache then sees the header and writes its path relative to the checkout.
# The header is made without the times of the files it was made from, so that
# a header ccache gives back to another clone's build (the run command's test)
# is taken though that clone wrote its copy of them later; the launcher names
# the header relative to the build folder (scripts/compile_with_cache.sh).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
  set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -Xclang -fno-pch-timestamp
    -Xclang -include -Xclang <PCH_HEADER> -x c++-header)
endif()

# target_precompile_headers, or nothing when the option is off.
#   velder_precompiled_headers(<target> [WITH_MOC_UNIT] <target_precompile_headers arguments>)
function(velder_precompiled_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 pch "WITH_MOC_UNIT" "" "")
  if(VELDER_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} ${pch_UNPARSED_ARGUMENTS})
    # Without it ccache cannot cache a unit that includes a precompiled header.
    if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
    # The moc's unit of the target goes without where it is (nearly) empty:
    # loading the header alone takes seconds.  The forms' library's holds the
    # moc code of every form, which parses Qt Widgets: with the header
    # (WITH_MOC_UNIT), in a third of the time.
    if(NOT pch_WITH_MOC_UNIT)
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
endfunction()

function(velder_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12's optimiser takes an engaged std::optional's value for one that may
  # be unset (its bug 105593 and kin), so Release builds would stop on it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
  endif()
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

# Every target's moc runs through cmake/moc_own_includes.sh, which leaves out
# the include folders outside the project (see there): call once, after the
# last target was added.
function(velder_moc_with_own_includes)
  get_target_property(qt_moc Qt6::moc LOCATION)
  set(wrapper ${PROJECT_BINARY_DIR}/moc_own_includes.sh)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc_own_includes.sh.in ${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
  endwhile()
endfunction()
