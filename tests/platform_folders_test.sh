#!/usr/bin/env bash
# The platform's folders include one another one way only: a folder never includes one that
# includes it back, however far round. Prints the loop and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src/platform"
pairs=$(grep -rHo '#include "platform/[a-z_]*/' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./([a-z_]+)/[^:]*:#include "platform/([a-z_]+)/$|\1 \2|' | awk '$1 != $2' | sort -u)
if ! order=$(printf '%s\n' "$pairs" | tsort 2>&1 >/dev/null) || [ -n "$order" ]; then
  echo "the platform's folders include one another in a loop:"
  printf '%s\n' "$order"
  exit 1
fi
echo "$(printf '%s\n' "$pairs" | grep -c .) includes between folders, all one way"
