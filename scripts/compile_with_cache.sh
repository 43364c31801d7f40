#!/usr/bin/env bash
# The compiler launcher: ccache runs the compile, and beside each precompiled
# header it makes this writes the checksum that ccache hashes in the header's
# place (pch_external_checksum).  The header's own bytes name the build folder
# it was made in, so that no unit of another clone's build would hit; the
# checksum is made of what the header was made from (the compile's options
# without the folders, and every file its dependency list names), the same in
# every clone.  The compile that makes a header names the file it makes it
# from relative to the build folder (ccache leaves a path given through
# -Xclang as it is), so that another clone's build hits it too.
#
#   compile_with_cache.sh SOURCE_ROOT COMPILER ARGUMENTS...
set -euo pipefail
root=$1
shift
build=$PWD

arguments=() output='' depfile='' previous='' makes_header=false
for argument in "$@"; do
  case $previous in
    -o) output=$argument ;;
    -MF) depfile=$argument ;;
  esac
  [ "$argument" = -emit-pch ] && makes_header=true
  previous=$argument
done
for argument in "$@"; do
  if $makes_header && [[ $argument == "$build"/* ]]; then
    argument=${argument#"$build"/}
  fi
  arguments+=("$argument")
done
ccache "${arguments[@]}"

# A header's bytes name the file it was made from by its full path; one the
# cache made in another folder, since deleted, fails every unit that takes
# it.  Such a header is made again here, and the cache keeps this one.
if $makes_header && [ -n "$output" ]; then
  made=$output
  [[ $made == /* ]] || made=$build/$made
  if ! LC_ALL=C grep -qaF -- "${made%.pch}" "$made"; then
    CCACHE_RECACHE=1 ccache "${arguments[@]}"
  fi
fi

if ! $makes_header || [ -z "$output" ] || [ ! -f "$depfile" ]; then
  exit 0
fi
{
  for argument in "${arguments[@]}"; do
    argument=${argument//"$build"/}
    printf '%s\n' "${argument//"$root"/}"
  done
  # The dependency list: "target: file file \" lines; each file's bytes count.
  sed -e 's/^[^:]*://' -e 's/\\$//' "$depfile" | tr -s ' ' '\n' | grep -v '^$' |
    while read -r file; do sha256sum <"$file"; done
} | sha256sum >"$output.sum.tmp"
mv "$output.sum.tmp" "$output.sum"
