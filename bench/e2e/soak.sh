#!/usr/bin/env bash
# A soak run of one vorn window on a private display: a seeded random mix of real X events (keys,
# typed text, accelerators, clicks, drags, the wheel, the popup and window menus opened and
# closed, frame switches, new and ended sessions, resizes by border drags and by the shell's
# request, pastes of large clipboard text) and output bursts (text, Japanese in each encoding,
# random bytes, escape storms), with a mark the shell must answer within 10 s every minute.
# It prints the actions done, the marks answered, and vorn's resident memory, threads and open
# descriptors at the start, their peak and at the end (back to one session in the standard
# frame), with the zombies among its children; it ends non-zero on a crash (1) or a hang or an
# unanswered mark (2). The action log is kept (build/soak/actions-SEED.log, or $VORN_SOAK_DIR)
# so that a failure can be replayed with the same seed.
# Run by hand: bench/e2e/soak.sh [MINUTES [SEED [path/to/vorn.exe]]]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
minutes=${1:-15}
seed=${2:-1}
exe=${3:-$top/build/wine/vorn.exe}
keep=${VORN_SOAK_DIR:-$top/build/soak}
mkdir -p "$keep"
VORN_SOURCE_DIR=$top
# shellcheck source=../../tests/e2e/lib.sh
. "$top/tests/e2e/lib.sh"
e2e_setup
E2E_EXE=$exe
e2e_start_vorn -g 80x24 -accelKey_popupSysMenu F9 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt soak-prompt

status=0
python3 "$top/bench/e2e/soak.py" "$minutes" "$seed" "$E2E_DIR" "$E2E_VORN" || status=$?
if ! kill -0 "$E2E_VORN" 2>/dev/null; then
  vorn_status=0
  wait "$E2E_VORN" || vorn_status=$?
  E2E_VORN=""
  # 128 + N: ended by signal N.
  echo "vorn ended with status $vorn_status" | tee -a "$E2E_DIR/actions.log"
fi
cp "$E2E_DIR/actions.log" "$keep/actions-$seed.log"
echo "action log: $keep/actions-$seed.log"
exit "$status"
