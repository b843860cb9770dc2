# A saved game is never bought over: the buttons wait until the saved
# upgrades and coins are back, a quit in the middle of a merge keeps the
# coin it was paid for, and money and its totals are stored together.
source "$(dirname "$0")/common.bash"

# The stored progress that a purchase could overwrite: the line of coins and
# every purchase count (keys ending in "unit"), as sorted JSON.
progress() {
  "$SLICEMINT" prefs --data "$1" |
    python3 -c 'import json,sys; d=json.load(sys.stdin); print(json.dumps({k: v for k, v in d.items() if k.endswith("unit")}, sort_keys=True))'
}
pref() { "$SLICEMINT" prefs --data "$1" | python3 -c "import json,sys; print(json.load(sys.stdin).get('$2'))"; }

# A played game to come back to: many pipes, upgrades and expansions (a
# tenth of an hour already has two expansions; the sanitized build plays that).
hours=${SAVED_GAME_HOURS:-0.3}
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then hours=${SAVED_GAME_HOURS:-0.1}; fi
"$SLICEMINT" sim --data "$WORK/d" --seed 7 --bot greedy --hours "$hours" >/dev/null
[ "$(pref "$WORK/d" ExpandPlatformunit)" != "None" ] || fail "the bot's game has no expansion to lose"
# Money enough for any purchase, so only the wait can stop one.
sim "$WORK/d" $'wait 1\nkey a\nwait 0.1\nquit' --dev >/dev/null
before=$(progress "$WORK/d")

# 0.2 s after start the saved coins are not back yet: the add-coin button
# waits, so the click finds it hidden and nothing is stored over the game.
if sim "$WORK/d" $'wait 0.2\nclick upgrade.AddCoin.buy\nquit' 2>"$WORK/err" >/dev/null; then
  fail "a purchase went through before the saved game was back"
fi
grep -q 'upgrade.AddCoin.buy' "$WORK/err" || fail "the failed click names the button: $(cat "$WORK/err")"
expect "$(progress "$WORK/d")" "$before" "the saved line and purchase counts after an early click"

# The greedy bot's first decision comes at a quarter of a second: it waits too.
"$SLICEMINT" sim --data "$WORK/d" --seed 7 --bot greedy --hours 0.0002 >/dev/null
after=$(progress "$WORK/d")
python3 - "$before" "$after" <<'PY' || fail "the bot's first moments changed the saved game: $after"
import json, sys
before, after = json.loads(sys.argv[1]), json.loads(sys.argv[2])
for key in ("Speedunit", "AddCoinunit", "ExpandPlatformunit"):
    assert after.get(key, 0) >= before.get(key, 0), key
line = lambda d: [d.get("added items %dunit" % i, 0) for i in range(150)]
assert sum(v > 0 for v in line(after)) >= sum(v > 0 for v in line(before)) - 2, "line"
PY

# A merge bought and quit in its first second: the merged coin comes back
# and the charge stays paid for it.
merge=$'wait 1\nkey a\nwait 0.2\nclick upgrade.AddCoin.buy\nclick upgrade.AddCoin.buy\nclick upgrade.AddCoin.buy\nwait 0.1\nclick merge.buy\nwait 0.3\nquit'
sim "$WORK/m" "$merge" --dev >/dev/null
sim "$WORK/m" $'wait 1\ndump '"$WORK"$'/m.json\nquit' >/dev/null
expect "$(json "$WORK/m.json" 'd["grid"]["pipes"]')" "[{'level': 1, 'type': 'Normal'}]" "the merged coin after a quit mid-merge"
expect "$(json "$WORK/m.json" 'd["merge"]["step"]')" "1" "the merge bought"

# A money change and its totals land in one flush: a kill right after the
# million of the developer key leaves them agreeing.
sim "$WORK/t" $'wait 1\nkey a\ncrash' --dev >/dev/null
"$SLICEMINT" prefs --data "$WORK/t" | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["TotalEarn"] - d.get("TotalSpend", 0) == d["diamondprice"], d' || fail "money and its totals disagree after a kill"
echo "saved progress holds: ok"
