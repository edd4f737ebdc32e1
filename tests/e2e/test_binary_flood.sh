#!/usr/bin/env bash
# A binary file shown at the shell's prompt does not take the shell hostage: after `cat` of random
# bytes and of a run of ENQ bytes (each of which asks for an answer), a reset and a typed command
# get through, and the command runs within seconds. The answers the shell finds in its input stay
# a few hundred bytes; were every query answered, the shell would read hundreds of kilobytes of
# them, one key at a time, long after the output ended.
# E2E_FLOOD_MB sets the amount of random data (8 MB unless given).
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup

# The same bytes on every run, so that a failure can be repeated.
python3 - "$E2E_DIR" "${E2E_FLOOD_MB:-8}" <<'EOF'
import random, sys
out, megabytes = sys.argv[1], int(sys.argv[2])
r = random.Random(18)
with open(out + "/random", "wb") as f:
    for _ in range(megabytes):
        f.write(r.randbytes(1 << 20))
with open(out + "/enq", "wb") as f:
    f.write(b"\x05" * 100000)
EOF

e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt flood-prompt

start=$SECONDS
e2e_type_line "cat $E2E_DIR/random $E2E_DIR/enq; touch $E2E_DIR/shown"
e2e_wait_for 600 test -e "$E2E_DIR/shown" || e2e_fail "the output did not end within 10 minutes"
echo "output shown in $((SECONDS - start)) s"

e2e_type_line "printf '\\033c'"
e2e_type_line "touch $E2E_DIR/typed"
typed=$(date +%s.%N)
# Answering every query would keep the shell busy for many minutes; a working bound frees it at
# once. The wait is generous for a loaded machine: the time is reported, not judged.
e2e_wait_for 60 test -e "$E2E_DIR/typed" || e2e_fail "the typed command did not run within 60 s"
done=$(date +%s.%N)
e2e_shot flood-after >/dev/null
awk -v a="$typed" -v b="$done" 'BEGIN { printf "the typed command ran %.1f s after it was typed\n", b - a }'
