#!/usr/bin/env bash
# The run command builds the program with its own flags whatever configured its folder before:
# a folder set up by hand as a test build, then configured by the test command's program build
# (warnings as errors, the benchmarks), keeps none of either once scripts/build-program
# configures it for the run command, in its cache or its compile commands; and the test
# command's build keeps its own. Configures only: a cmake standing in skips the builds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/cmake" <<STANDIN
#!/usr/bin/env bash
[ "\${1:-}" = --build ] && exit 0
exec "$(command -v cmake)" "\$@"
STANDIN
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH" LUKANA_BUILD_DIR="$work/build"
unset CXXFLAGS

failures=0
# Each expected cache value "NAME=VALUE" after the configure named first.
expect() {
  local step="$1" setting value
  shift
  for setting in "$@"; do
    value="$(grep -m1 "^${setting%%=*}:" "$work/build/CMakeCache.txt" | cut -d= -f2-)"
    if [ "$value" != "${setting#*=}" ]; then
      echo "$step: ${setting%%=*} is \"$value\", not \"${setting#*=}\""
      failures=$((failures + 1))
    fi
  done
}
# How many lines of the compile commands hold the text $1.
commands_with() { grep -c -e "$1" "$work/build/compile_commands.json" || true; }

"$here/scripts/build" -DCMAKE_BUILD_TYPE=Debug -DLUKANA_BUILD_TESTS=OFF -DLUKANA_PCH=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS="-Werror -pipe" -DCMAKE_CXX_FLAGS_RELEASE="-O0 -g"

"$here/scripts/build-program" -DLUKANA_BUILD_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
expect "the test command's program build" CMAKE_BUILD_TYPE=Release CMAKE_CXX_FLAGS= \
  "CMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG" LUKANA_PCH=OFF CMAKE_UNITY_BUILD=OFF \
  CMAKE_COMPILE_WARNING_AS_ERROR=ON LUKANA_BUILD_BENCH=ON LUKANA_BUILD_TESTS=OFF
for text in -Werror "$here/bench/"; do
  if [ "$(commands_with "$text")" -eq 0 ]; then
    echo "the test command's program build: no line of its compile commands holds $text"
    failures=$((failures + 1))
  fi
done

"$here/scripts/build-program"
expect "the run command's build after it" CMAKE_BUILD_TYPE=Release CMAKE_CXX_FLAGS= \
  "CMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG" LUKANA_PCH=OFF CMAKE_UNITY_BUILD=OFF \
  CMAKE_COMPILE_WARNING_AS_ERROR=OFF LUKANA_BUILD_BENCH=OFF LUKANA_BUILD_TESTS=OFF
for text in -Werror "$here/bench/" "$here/tests/" -O0; do
  count="$(commands_with "$text")"
  if [ "$count" -gt 0 ]; then
    echo "the run command's build after it: $count lines of its compile commands hold $text"
    failures=$((failures + 1))
  fi
done
if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "the run command's build keeps its own flags after the test command's"
