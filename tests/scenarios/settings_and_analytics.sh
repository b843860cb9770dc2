# The settings pause the game until their close animation has played; the
# sound switch is stored; the loaded level is reported with the number shown.
source "$(dirname "$0")/common.bash"

sim "$WORK/d" "wait 1
click settings.open
wait 0.5
dump $WORK/open.json
click settings.sound
click settings.close
wait 1
dump $WORK/closed.json" >/dev/null || fail "sim failed"

visible() { json "$1" "[e['visible'] for e in d['ui'] if e['name'] == '$2']"; }
expect "$(json "$WORK/open.json" "d['timeScale']")" "0.0" "open settings pause the game"
expect "$(visible "$WORK/open.json" settings.sound)" "[True]" "the sound switch is shown"
expect "$(visible "$WORK/open.json" settings.open)" "[False]" "the settings button hides while they are open"
expect "$(json "$WORK/closed.json" "d['timeScale']")" "1.0" "closing resumes the game"
expect "$(visible "$WORK/closed.json" settings.sound)" "[False]" "closed settings are hidden"
expect "$(visible "$WORK/closed.json" settings.open)" "[True]" "the settings button is back"

"$SLICEMINT" prefs --data "$WORK/d" > "$WORK/prefs.json"
expect "$(json "$WORK/prefs.json" "d['SoundsEnabled']")" "0" "the sound switch is stored"

first_level=$(python3 -c "
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e['service'] == 'main' and e['event'].startswith('level_'):
        print(e['event'], e['level']); break" "$WORK/d/analytics.jsonl")
expect "$first_level" "level_started 1" "the loaded level is reported as shown"
echo "settings and analytics: ok"
