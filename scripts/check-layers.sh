#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a source file includes a header of a folder its layer may not use: one above its
# own, or an implementation of the platform outside the few places that pick one. Only quoted
# includes that name a file of the tree count; tests/, bench/ and fuzz/ may include anything.
#   check-layers.sh [SRC_DIR]    checks SRC_DIR (the repository's src/ by default)
#   check-layers.sh --self-test  checks small trees with one include each, good and bad
set -euo pipefail

# The layers, top first. A folder may include the headers of its own folder and of the rows
# below its own, never of its own row or of one above: two folders on one row cannot include
# each other, so every row lists folders that are independent of one another. `color` holds the
# colour copy formats, sampling and favourites; the colour type itself sits in `pixels`, which
# every layer shows. The view sources stand above the window's state, whose kinds of source
# they serve. `files` writes a file whole or not at all, for every layer that saves one.
layers=(
  "app"
  "dialogs"
  "view"
  "window controls"
  "history pictures color magnifier"
  "graphics settings codecs"
  "platform files"
  "pixels"
)

# The folders beside the layers: what each may include, and which folders may include it.
# The X11, portal and fake desktops implement the platform's interfaces; only the loader picks one
# (and tells the program which toolkit platform its windows need).
#   folder          | may include                                         | may be included by
beside=(
  "platform/x11     | platform pixels                                     | platform/loader"
  "platform/portal  | platform pixels                                     | platform/loader"
  "platform/fake    | platform pixels                                     | platform/loader"
  "platform/loader  | platform platform/x11 platform/portal platform/fake | app"
)

declare -A row_of=() may_include=() included_by=()
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do
    row_of[$folder]=$i
  done
done
for line in "${beside[@]}"; do
  IFS='|' read -r folder uses users <<<"$line"
  folder=$(xargs <<<"$folder")
  may_include[$folder]=" $(xargs <<<"$uses") "
  included_by[$folder]=" $(xargs <<<"$users") "
done

known() { [[ -v row_of[$1] || -v may_include[$1] ]]; }

# Whether a file of folder $1 may include a header of folder $2.
allowed() {
  local from=$1 to=$2
  [[ $from == "$to" ]] && return 0
  if [[ -v may_include[$from] ]]; then
    [[ ${may_include[$from]} == *" $to "* ]]
  elif [[ -v included_by[$to] ]]; then
    [[ ${included_by[$to]} == *" $from "* ]]
  else
    ((row_of[$to] > row_of[$from]))
  fi
}

# Prints every include of the tree under $1 that breaks the table; fails when there is one.
check_tree() {
  local src=$1 failed=0 file folder number header to
  while IFS= read -r file; do
    folder=$(dirname "${file#"$src"/}")
    if ! known "$folder"; then
      echo "${file}: the folder $folder is not in the layer table of $0"
      failed=1
      continue
    fi
    while IFS=: read -r number header; do
      [[ -f $src/$header ]] || continue
      to=$(dirname "$header")
      if ! known "$to" || ! allowed "$folder" "$to"; then
        echo "${file}:${number}: $folder may not include $header"
        failed=1
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
      sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
  done < <(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
  return $failed
}

# One tree per case: a file that includes one header, and whether the check must pass.
self_test() {
  local cases=(
    # including file           header                 expected
    "graphics/Stretch.cpp      pixels/Row.h           pass" # a row below
    "graphics/Stretch.cpp      graphics/Rect.h        pass" # its own folder
    "app/main.cpp              platform/loader/Pick.h pass" # the program picks a desktop
    "platform/loader/Pick.cpp  platform/x11/Screen.h  pass"
    "pixels/Row.cpp            graphics/Stretch.h     fail" # a row above
    "dialogs/Keys.cpp          app/KeyPreview.h       fail"
    "graphics/Stretch.cpp      settings/Ini.h         fail" # its own row, another folder
    "codecs/Gif.cpp            graphics/Stretch.h     fail"
    "graphics/Capture.cpp      platform/x11/Screen.h  fail" # an implementation, not an interface
    "app/main.cpp              platform/x11/Screen.h  fail"
    "platform/x11/Screen.cpp   platform/fake/Fake.h   fail"
    "platform/portal/Cast.cpp  platform/x11/Screen.h  fail" # two implementations apart
    "graphics/Capture.cpp      platform/portal/Cast.h fail"
    "platform/loader/Pick.cpp  platform/portal/Cast.h pass"
    "platform/Reader.cpp       platform/fake/Fake.h   fail"
    "gadgets/Thing.cpp         pixels/Row.h           fail" # a folder missing from the table
  )
  local root failures=0 file header expected got
  root=$(mktemp -d)
  trap 'rm -rf "$root"' RETURN
  for case in "${cases[@]}"; do
    read -r file header expected _ <<<"$case"
    rm -rf "${root:?}/src"
    mkdir -p "$root/src/$(dirname "$file")" "$root/src/$(dirname "$header")"
    touch "$root/src/$header"
    printf '#include "%s"\n' "$header" >"$root/src/$file"
    got=pass
    check_tree "$root/src" >/dev/null || got=fail
    if [[ $got != "$expected" ]]; then
      echo "self-test: $file including $header should $expected, did $got"
      failures=1
    fi
  done
  return $failures
}

if [[ ${1:-} == --self-test ]]; then
  self_test && echo "check-layers self-test passed"
else
  src=${1:-$(dirname "$0")/../src}
  check_tree "$(cd "$src" && pwd)" && echo "Layers kept: no include points up"
fi
