#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the built program where no X display can be used: it must say what is missing and how
# to start it, and end with status 1 (not abort); --help and --version answer all the same.
#   no_display.sh <path to lupora>
set -uo pipefail

lupora=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expect_refusal() { # <what> <text the message must hold> <env assignments...>
  local what=$1 text=$2
  shift 2
  local out status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$config" "$@" \
    timeout 20 "$lupora" 2>&1)
  status=$?
  [[ $status -eq 1 ]] || fail "$what: exit status $status, not 1: $out"
  [[ "$out" == *"$text"* ]] || fail "$what: the message does not mention $text: $out"
  [[ "$out" == *"DISPLAY=:0 lupora"* ]] || fail "$what: the message does not say how to start: $out"
}

expect_answer() { # <argument> <text the answer must hold>
  local out status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$config" \
    timeout 20 "$lupora" "$1" 2>&1)
  status=$?
  [[ $status -eq 0 ]] || fail "$1: exit status $status, not 0: $out"
  [[ "$out" == *"$2"* ]] || fail "$1: the output does not hold \"$2\": $out"
}

expect_refusal "DISPLAY unset" "DISPLAY is not set"
expect_refusal "dead display" '"127.0.0.1:97"' DISPLAY=127.0.0.1:97
expect_answer --help "Usage: $lupora [options] [FILE...]"
expect_answer --version "Lupora 1."
[[ -z "$(ls -A "$config")" ]] || fail "settings were written without a display"
echo "PASS"
