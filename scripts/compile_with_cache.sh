#!/usr/bin/env bash
# The compiler launcher: ccache runs the compile, and beside each precompiled
# header it makes this writes the checksum that ccache hashes in the header's
# place (pch_external_checksum).  The header's own bytes name the build folder
# it was made in, so that no unit of another clone's build would hit; the
# checksum is made of what the header was made from (the compile's options
# without the folders, and every file its dependency list names), the same in
# every clone.  The header itself is each build folder's own: its bytes name
# the file it was made from by its full path, which the compile that makes it
# passes through -Xclang, a path ccache hashes as it is, so that no build
# takes a header made in another folder, which fails every unit once that
# folder is gone.
#
#   compile_with_cache.sh SOURCE_ROOT COMPILER ARGUMENTS...
set -euo pipefail
root=$1
shift
build=$PWD

output='' depfile='' previous='' makes_header=false
for argument in "$@"; do
  case $previous in
    -o) output=$argument ;;
    -MF) depfile=$argument ;;
  esac
  [ "$argument" = -emit-pch ] && makes_header=true
  previous=$argument
done
ccache "$@"

if ! $makes_header || [ -z "$output" ] || [ ! -f "$depfile" ]; then
  exit 0
fi
{
  for argument in "$@"; do
    argument=${argument//"$build"/}
    printf '%s\n' "${argument//"$root"/}"
  done
  # The dependency list: "target: file file \" lines; each file's bytes count.
  sed -e 's/^[^:]*://' -e 's/\\$//' "$depfile" | tr -s ' ' '\n' | grep -v '^$' |
    while read -r file; do sha256sum <"$file"; done
} | sha256sum >"$output.sum.tmp"
mv "$output.sum.tmp" "$output.sum"
