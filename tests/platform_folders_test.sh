#!/usr/bin/env bash
# The platform's folders include one another only as docs/architecture.md draws them:
#   text <- windows <- system; windows <- controls <- dates, grid; text, windows <- printing <- script
# A folder may include those to its left, however far. Every include of every source is read,
# whatever its spelling ("platform/windows/window.h", "../windows/window.h", <...>), and taken
# to the file the compiler would find. Prints each include the drawing does not allow and fails
# then; so too for a folder the drawing does not name, or an include it cannot read. Then shows
# that the check refuses such includes, each in a small tree of its own.
set -euo pipefail

# What each folder may include, besides itself.
declare -A allowed=(
  [text]=""
  [windows]="text"
  [system]="windows text"
  [controls]="windows text"
  [dates]="controls windows text"
  [grid]="controls windows text"
  [printing]="text windows"
  [script]="printing text windows"
)

# The folder of the platform folder $2 that the path $1 lies in; nothing outside it.
folder_of() {
  case "$1" in
  "$2"/*/*)
    local rest="${1#"$2"/}"
    echo "${rest%%/*}"
    ;;
  esac
}

# Checks the platform of the source tree $1.
check_tree() {
  local src="$1" platform="$1/platform" failures=0 arrows=0
  local file beside from line line_no where path quoted target to
  fail() {
    echo "$1"
    failures=$((failures + 1))
  }
  while IFS= read -r -d '' file; do
    from="$(folder_of "$file" "$platform")"
    [ -n "$from" ] || continue
    if [ -z "${allowed[$from]+set}" ]; then
      fail "${file#"$src"/}: the folder $from/ is not on the architecture page"
      continue
    fi
    beside="$(dirname "$file")"
    line_no=0
    while IFS= read -r line || [ -n "$line" ]; do
      line_no=$((line_no + 1))
      [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include ]] || continue
      where="${file#"$src"/}:$line_no"
      if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        path="${BASH_REMATCH[1]}"
        quoted=true
      elif [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
        path="${BASH_REMATCH[1]}"
        quoted=false
      else
        fail "$where: an include this check cannot read: $line"
        continue
      fi
      # As the compiler looks: beside the including file (quotes only), then under src/.
      if $quoted && [ -e "$beside/$path" ]; then
        target="$(realpath -m "$beside/$path")"
      elif [ -e "$src/$path" ]; then
        target="$(realpath -m "$src/$path")"
      elif $quoted && [ -n "$(folder_of "$(realpath -m "$beside/$path")" "$platform")" ]; then
        # Found nowhere, yet pointing into the platform: still an arrow.
        target="$(realpath -m "$beside/$path")"
      else
        target="$(realpath -m "$src/$path")"
      fi
      to="$(folder_of "$target" "$platform")"
      if [ -z "$to" ] || [ "$to" = "$from" ]; then continue; fi
      arrows=$((arrows + 1))
      if [[ " ${allowed[$from]} " != *" $to "* ]]; then
        fail "$where: $from/ includes $to/ ($path), which the architecture page does not draw"
      fi
    done <"$file"
  done < <(find "$platform" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
  if [ "$failures" -gt 0 ]; then
    echo "$failures includes against the architecture page"
    return 1
  fi
  echo "$arrows includes between folders, all as the architecture page draws them"
}

check_tree "$(cd "$(dirname "$0")/../src" && pwd)"

# The check itself: each include below, alone in a tree, is refused, and named where it is.
fixture="$(mktemp -d)"
trap 'rm -rf "$fixture"' EXIT
missed=0
while IFS='|' read -r file include; do
  rm -rf "${fixture:?}/platform"
  mkdir -p "$fixture/platform"/{text,windows,system,controls,grid,printing}
  touch "$fixture/platform/windows/window.h" "$fixture/platform/system/clock.h" \
    "$fixture/platform/grid/grid.h" "$fixture/platform/text/fonts.h"
  mkdir -p "$(dirname "$fixture/platform/$file")"
  printf '%s\n' "$include" >"$fixture/platform/$file"
  if out="$(check_tree "$fixture")"; then
    echo "not refused: $include in $file"
    missed=$((missed + 1))
  elif [[ "$out" != *"platform/$file:1"* && "$out" != *"platform/$file: "* ]]; then
    echo "refused, but not for $include in $file: $out"
    missed=$((missed + 1))
  fi
done <<'CASES'
text/fonts.cpp|#include "../windows/window.h"
text/fonts.cpp|#include "platform/windows/window.h"
text/fonts.cpp|  #  include <platform/windows/window.h>
text/fonts.cpp|#include "./../../platform/windows/./window.h"
text/fonts.h|#include "platform/system/clock.h"
text/fonts.cpp|#include "../windows/not_there.h"
windows/window.cpp|#include "../system/clock.h"
controls/text_box.cpp|#include "platform/system/clock.h"
controls/text_box.cpp|#include "../grid/grid.h"
printing/printer.cpp|#include "../grid/grid.h"
text/fonts.cpp|#include LUKANA_HEADER
shelf/shelf.cpp|#include "platform/text/fonts.h"
CASES
if [ "$missed" -gt 0 ]; then
  echo "the check let $missed wrong includes through"
  exit 1
fi
echo "the check refuses every wrong include of its own test"
