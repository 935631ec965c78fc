#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Pictures named on the command line, as a file manager's "Open With" passes them: each becomes
# a history entry in the order given, a relative name taken from the folder the program starts
# in, and the last one is on show at 100 %.
#   command_line_files.sh <path to lupora>
source "$(dirname "$0")/session.sh"
export XDG_CACHE_HOME="$work/cache"
mkdir -p "$work/pictures"
convert -size 200x100 xc:'#cc3333' "$work/pictures/one.png"
convert -size 300x200 xc:'#33cc33' "$work/pictures/two.webp"

cd "$work/pictures"
start "$work/pictures/one.png" two.webp
xdotool windowactivate --sync "$main"
shows "File: \"$work/pictures/two.webp\""
shows "Zoom Percent: 100%"
quit

grep -q '^Count=2$' "$ini" || fail "two entries were not stored: $(cat "$ini")"
grep -q "^Item0=$work/pictures/one.png," "$ini" || fail "the first file is not the first entry"
grep -q "^Item1=$work/pictures/two.webp," "$ini" || fail "the second file is not the second entry"
grep -q '^lblHistoryItemIndex_Caption=1$' "$ini" || fail "the last file was not the one selected"
echo "command line files: ok"
