# Sourced by build.sh and run.sh: the options a new build folder is made with,
# one a line.
# Ninja keeps both cores busy across targets, and clang compiles the program in
# half the time GCC takes (both in scripts/packages.txt); a folder made before
# keeps what it was made with.
new_build_folder_options() {
  [ -f "$1/CMakeCache.txt" ] && return 0
  command -v ninja >/dev/null && echo "-GNinja"
  command -v clang++ >/dev/null && echo "-DCMAKE_CXX_COMPILER=clang++"
  return 0
}
