#!/usr/bin/env bash
# Fails when a C++ source differs from what the repository's .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    echo "not formatted: $file (run clang-format -i $file)" >&2
    status=1
  fi
done < <(git ls-files -z '*.cpp' '*.h')
exit $status
