#!/usr/bin/env bash
# On a 12 x 12 platform at 540 x 960, every coin at the front of a pipe
# carries its face label, at least 10 pixels high, inside the play area
# between the top bar and the buttons. Usage: coin_labels.sh SLICEMINT SCENARIOS_DIR
source "$(dirname "$0")/common.bash"

probe=$("$SLICEMINT" shot --data "$WORK/probe" --out "$WORK/probe.png" 2>&1 || true)
if [[ $probe == *"no SDL renderer"* ]]; then
  echo "coin_labels: 0 passed, 0 failed, 1 skipped"
  exit 0
fi

{ cat "$HERE/coin_labels.sm"; echo "dump $WORK/state.json"; } >"$WORK/script.sm"
"$SLICEMINT" shot --dev --data "$WORK/data" --script "$WORK/script.sm" --size 540x960 \
  --labels "$WORK/labels.json" --out "$WORK/shot.png"

python3 - "$WORK/state.json" "$WORK/labels.json" <<'PY'
import collections, json, sys
state, labels = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
faces = ["1¢", "5¢", "20¢", "$1", "$5", "$20", "$100", "$500", "$2K", "$5K", "$50K", "$200K", "$1M", "$5M"]
assert state["grid"]["step"] == 12, f"platform {state['grid']['step']}, expected 12"
pipes = collections.Counter(p["level"] for p in state["grid"]["pipes"] if p["type"] == "Normal")
assert sum(pipes.values()) >= 20 and len(pipes) >= 2, f"too few pipes to tell: {dict(pipes)}"
# Labels inside the play area: below the top bar, above the buttons.
drawn = collections.Counter(l["text"] for l in labels if 0.15 * 960 < l["y"] < 0.80 * 960)
small = [l for l in labels if l["text"] in faces and l["size"] < 10]
assert not small, f"coin labels under 10 px: {small[:3]}"
for level, count in pipes.items():
    assert drawn[faces[level]] >= count, f"{count} pipes of {faces[level]}, {drawn[faces[level]]} labels drawn"
print(f"{sum(pipes.values())} front coins, all labelled: {dict(drawn)}")
PY
echo "coin_labels: 1 passed, 0 failed"
