#!/usr/bin/env bash
# A committed table is what its node generator writes from its pinned packages: runs `generate.js --check` in
# tools/TOOL, installing the packages first when PACKAGE is missing.
# Exit 77 (skipped) only when no node is installed; scripts/install-deps.sh installs it.
#   npm_generator_check.sh REPOSITORY_ROOT TOOL PACKAGE
set -euo pipefail
root="$1"
tool="$root/tools/$2"
if ! command -v node >/dev/null 2>&1; then
  echo "node is not installed (scripts/install-deps.sh installs it): tools/$2 is not checked"
  exit 77
fi
if [ ! -d "$tool/node_modules/$3" ]; then
  echo "installing the generator's packages: npm ci in $tool"
  npm ci --prefix "$tool" --no-audit --no-fund --ignore-scripts --loglevel=error
fi
exec node "$tool/generate.js" --check
