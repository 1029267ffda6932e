#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the program's own sources,
# with the compile commands of the build directory given (default: build).
# Skipped with a note where clang-tidy is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if ! command -v run-clang-tidy >/dev/null || ! command -v clang-tidy >/dev/null; then
  echo "clang-tidy is not installed; skipping the clang-tidy checks" >&2
  exit 0
fi
# Each module source once (the checked builds compile the same files again),
# tests, benchmarks and generated files left out.
mkdir -p "$build/tidy"
python3 - "$PWD" "$build" <<'PY'
import json, os, re, sys
source, build = sys.argv[1], os.path.abspath(sys.argv[2])
own = re.compile(re.escape(source) + r'/(actions|app|cli|common|completion|editor|highlighter|language|resources)/.*\.cpp$')
seen, kept = set(), []
for entry in json.load(open(f'{build}/compile_commands.json')):
    f = os.path.join(entry['directory'], entry['file'])
    if own.match(f) and not f.startswith(build + '/') and f not in seen:
        seen.add(f)
        kept.append(entry)
json.dump(kept, open(f'{build}/tidy/compile_commands.json', 'w'), indent=1)
print(f'clang-tidy: {len(kept)} files', file=sys.stderr)
PY
if ! run-clang-tidy -quiet -p "$build/tidy" -j "$(nproc)" > "$build/tidy/clang-tidy.log" 2>&1; then
  grep -E -A3 'warning:|error:' "$build/tidy/clang-tidy.log" >&2 || cat "$build/tidy/clang-tidy.log" >&2
  exit 1
fi
echo "clang-tidy: no findings"
