# The settings panel's volume slider sets the master volume: the mixer gets
# it in decibels, every sound after it reaches the mix scaled by it, and it
# is stored, so the next run starts at the same volume.
source "$(dirname "$0")/common.bash"

audio() { json "$1" "d['audio']$2"; }
slider() { json "$1" "[e['value'] for e in d['ui'] if e['name'] == 'settings.volume']"; }
close() { python3 -c "import sys; a, b = float(sys.argv[1]), float(sys.argv[2]); sys.exit(abs(a - b) > 1e-3)" "$1" "$2" \
  || fail "$3: expected about $2, got $1"; }

sim "$WORK/d" "wait 1
dump $WORK/fresh.json
click settings.open
wait 0.5
dump $WORK/open.json
click settings.volume
wait 0.1
click settings.close
wait 1
dump $WORK/half.json" >/dev/null || fail "sim failed"
expect "$(audio "$WORK/fresh.json" "['masterVolume']")" "0.0" "a fresh device plays at 0 dB"
expect "$(slider "$WORK/open.json")" "[1.0]" "the slider shows full volume"
# A click at the slider's middle is half volume: -6.02 dB.
close "$(audio "$WORK/half.json" "['masterVolume']")" -6.0206 "the mixer's master volume"
close "$(audio "$WORK/half.json" "['gain']")" 0.5 "the factor on the mix"
# Closing the panel clicks: its sound reaches the mix at half its volume.
expect "$(audio "$WORK/half.json" "['recent'][-1]['clip']")" "click" "the close sound"
close "$(audio "$WORK/half.json" "['recent'][-1]['volume']")" 0.64 "the click's own volume"
close "$(audio "$WORK/half.json" "['recent'][-1]['output']")" 0.32 "the click as mixed"
"$SLICEMINT" prefs --data "$WORK/d" >"$WORK/prefs.json"
expect "$(json "$WORK/prefs.json" "d['master_volume']")" "0.5" "the volume is stored"

# Next run: the stored volume is in force from the start and on the slider.
# A press a quarter along the slider (its rect spans x 590..740 of the
# 1080 x 1920 frame at y 1080) sets a quarter.
sim "$WORK/d" "wait 1
dump $WORK/again.json
click settings.open
wait 0.5
dump $WORK/reopened.json
press 0.581019 0.5625
release
wait 0.1
click settings.close
wait 1
dump $WORK/quarter.json" >/dev/null || fail "second sim failed"
close "$(audio "$WORK/again.json" "['masterVolume']")" -6.0206 "the stored volume after a restart"
expect "$(slider "$WORK/reopened.json")" "[0.5]" "the slider shows the stored volume"
close "$(audio "$WORK/quarter.json" "['masterVolume']")" -12.0412 "a quarter of the volume"
close "$(audio "$WORK/quarter.json" "['recent'][-1]['output']")" 0.16 "the click at a quarter"
echo "master volume: ok"
