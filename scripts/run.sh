#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the launcher.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
exec "${CORVALEN_BUILD_DIR:-$here/build}/bin/corvalen"
