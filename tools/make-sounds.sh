#!/usr/bin/env bash
# Makes the game's sounds in content/audio: the voice lines of tools/audio/voices.tsv spoken
# by espeak-ng in a bright voice, trimmed and encoded to OGG by sox; twenty giggles; and the
# sound effects, synthesised by sox. The OGG files are committed, so building and playing
# need neither tool; run this only to change the sounds. With --new it speaks only the voice
# lines that have no clip yet (a new activity's), and leaves every other file as it is.
# Needs: espeak-ng, sox with OGG support (tools/install-deps.sh --art installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/audio"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
voice=(-v en-us+f3 -p 80 -s 170)
# Leading and trailing silence off, loudness evened out, mono 44.1 kHz.
finish() { sox "$1" -r 44100 -c 1 "$2" silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse norm -2; }

only_new=0
[[ ${1:-} == --new ]] && only_new=1
count=0
while IFS=$'\t' read -r name sentence; do
  [[ -z "${name:-}" || "$name" == \#* ]] && continue
  [[ $only_new -eq 1 && -f "$out/$name.ogg" ]] && continue
  espeak-ng "${voice[@]}" -w "$work/v.wav" "$sentence"
  finish "$work/v.wav" "$out/$name.ogg"
  count=$((count + 1))
done < "$root/tools/audio/voices.tsv"
if [[ $only_new -eq 1 ]]; then
  echo "wrote $count new voice lines to $out"
  exit 0
fi

# Giggles: short syllables at rising and falling pitch, each a little different.
giggles=("hee hee hee" "ha ha ha" "hi hi hi hi" "he he" "ha ha ha ha" "hee hee" "hoo hoo hee"
         "ah ha ha" "teehee" "ha hee ha")
for i in $(seq 1 20); do
  text="${giggles[$(( (i - 1) % ${#giggles[@]} ))]}"
  espeak-ng -v en-us+f4 -p $((70 + (i * 7) % 30)) -s $((190 + (i * 13) % 60)) -w "$work/l.wav" "$text"
  finish "$work/l.wav" "$out/laugh$i.ogg"
  count=$((count + 1))
done

fx() { local name=$1; shift; sox -n -r 44100 -c 1 "$work/$name.wav" "$@"; }
# coin: two bright notes
fx c1 synth 0.06 sine 1319 fade q 0.002 0.06 0.01
fx c2 synth 0.28 sine 1976 fade q 0.002 0.28 0.25
sox "$work/c1.wav" "$work/c2.wav" "$out/coin.ogg" gain -3
# tick: one count of a counter
fx tick synth 0.05 sine 2637 fade q 0.001 0.05 0.045 gain -6
sox "$work/tick.wav" "$out/tick.ogg"
# pop: a quick rising blip
fx pop synth 0.09 sine 300:1400 fade q 0.002 0.09 0.06
sox "$work/pop.wav" "$out/pop.ogg" gain -2
# thump: a stamp pressed on paper, a low soft knock
fx thump synth 0.14 sine 160:70 fade q 0.002 0.14 0.12
sox "$work/thump.wav" "$out/thump.ogg" lowpass 900 gain -3
# click: a soft tap for buttons
fx click synth 0.03 triangle 900 fade q 0.001 0.03 0.025
sox "$work/click.wav" "$out/click.ogg" gain -4
# splash: filtered noise that dies away
fx splash synth 0.7 brownnoise fade q 0.01 0.7 0.6 highpass 300 lowpass 3500
sox "$work/splash.wav" "$out/splash.ogg" norm -3
# water: a loop of running water
fx water synth 3 pinknoise highpass 800 lowpass 6000 tremolo 7 10
sox "$work/water.wav" "$out/water.ogg" norm -10
# spray: the hiss of a pump spray, a puff of bright noise that fades
fx spray synth 0.55 whitenoise highpass 2500 lowpass 9000 fade q 0.02 0.55 0.35
sox "$work/spray.wav" "$out/spray.ogg" norm -8
# sparkle: a run of high bells
for n in 2093 2637 3136 4186; do fx "s$n" synth 0.09 sine "$n" fade q 0.002 0.09 0.08; done
sox "$work/s2093.wav" "$work/s2637.wav" "$work/s3136.wav" "$work/s4186.wav" "$out/sparkle.ogg" gain -8 reverb 40 norm -4
# drop: a coin landing
fx drop synth 0.12 sine 1568:784 fade q 0.001 0.12 0.1
sox "$work/drop.wav" "$out/drop.ogg" gain -4
# whoosh: air moving past
fx whoosh synth 0.45 pinknoise sinc 400-2500 fade q 0.15 0.45 0.3
sox "$work/whoosh.wav" "$out/whoosh.ogg" norm -6
# clapping: a dozen claps, not quite evenly spaced
claps=()
for i in $(seq 1 12); do
  fx "clap$i" synth 0.04 whitenoise sinc 800-4000 fade q 0.001 0.04 0.035 pad 0 "0.$((8 + i % 5))"
  claps+=("$work/clap$i.wav")
done
sox "${claps[@]}" "$out/clapping.ogg" gain -8 reverb 30 norm -3
# fanfare: a small rising tune for a finished activity
for n in 523 659 784 1047; do fx "f$n" synth 0.16 pluck "$n" fade q 0.005 0.16 0.05; done
fx f1047l synth 0.6 pluck 1047 fade q 0.005 0.6 0.5
sox "$work/f523.wav" "$work/f659.wav" "$work/f784.wav" "$work/f1047l.wav" "$out/fanfare.ogg" norm -3
# music: a gentle tune of plucked notes over a soft bass, eight seconds that loop cleanly
note() { fx "$1" synth "$2" pluck "$3" fade q 0.005 "$2" 0.1 gain "${4:-0}"; }
melody=(523 659 784 659 698 880 784 659 587 698 880 698 659 523 587 523)
parts=()
for i in "${!melody[@]}"; do note "m$i" 0.5 "${melody[$i]}" -6; parts+=("$work/m$i.wav"); done
sox "${parts[@]}" "$work/tune.wav"
bass=(131 175 196 131)
parts=()
for i in "${!bass[@]}"; do note "b$i" 2 "${bass[$i]}" -10; parts+=("$work/b$i.wav"); done
sox "${parts[@]}" "$work/bass.wav"
sox -m "$work/tune.wav" "$work/bass.wav" "$out/music.ogg" norm -8
count=$((count + 12))
# squeak: the rubber duck
fx squeak synth 0.18 sine 1800:2600 sine 900:1300 fade q 0.01 0.18 0.08
sox "$work/squeak.wav" "$out/squeak.ogg" norm -4
# bubbles: a handful of little pops at rising pitch
parts=()
for i in 1 2 3 4 5; do fx "bb$i" synth 0.05 sine $((500 + i * 230)):$((1400 + i * 260)) fade q 0.002 0.05 0.03 pad 0 0.03; parts+=("$work/bb$i.wav"); done
sox "${parts[@]}" "$out/bubbles.ogg" norm -5
# rub: soft scrubbing, noise swept up and down
fx rub synth 0.8 brownnoise sinc 900-3000 tremolo 9 80 fade q 0.05 0.8 0.2
sox "$work/rub.wav" "$out/rub.ogg" norm -9
# wipe: a squeaky finger on a misty mirror
fx wipe synth 0.22 sine 2400:3400 tremolo 40 60 fade q 0.02 0.22 0.1
sox "$work/wipe.wav" "$out/wipe.ogg" norm -10
# paper crumple: a page of the colouring book screwed up and thrown away, crackling bursts
fx crumple synth 0.55 whitenoise highpass 1200 lowpass 7000 tremolo 23 90 fade q 0.01 0.55 0.25
sox "$work/crumple.wav" "$out/paper crumple.ogg" norm -6
count=$((count + 4))
# click1 to click6: a clothes-rustle and a bright click, each a little different
for i in 1 2 3 4 5 6; do
  fx "cr$i" synth 0.12 pinknoise sinc $((1500 + i * 300))-$((5000 + i * 400)) fade q 0.005 0.12 0.09
  fx "ck$i" synth 0.05 sine $((700 + i * 140)):$((1400 + i * 180)) fade q 0.002 0.05 0.04
  sox -m "$work/cr$i.wav" "$work/ck$i.wav" "$out/click$i.ogg" norm -6
done
count=$((count + 6))
# lampOn and lampOff: a switch clicking, up then down
fx lon1 synth 0.03 square 1200 fade q 0.001 0.03 0.02
fx lon2 synth 0.06 sine 1760 fade q 0.002 0.06 0.05 pad 0.02
sox "$work/lon1.wav" "$work/lon2.wav" "$out/lampOn.ogg" gain -8 norm -6
fx loff1 synth 0.03 square 900 fade q 0.001 0.03 0.02
fx loff2 synth 0.08 sine 660:440 fade q 0.002 0.08 0.07 pad 0.02
sox "$work/loff1.wav" "$work/loff2.wav" "$out/lampOff.ogg" gain -8 norm -6
# lullaby: a slow rocking tune in three, soft bells over a low hum, twelve seconds that loop
melody=(392 330 392 440 392 330 349 294 349 392 349 294 330 262 330 349 330 262 294 247 294 262 262 262)
parts=()
for i in "${!melody[@]}"; do fx "l$i" synth 0.5 pluck "${melody[$i]}" fade q 0.01 0.5 0.3 gain -8; parts+=("$work/l$i.wav"); done
sox "${parts[@]}" "$work/lul.wav"
fx lhum synth 12 sine 131 sine 196 tremolo 0.5 40 fade q 0.5 12 0.5 gain -22
sox -m "$work/lul.wav" "$work/lhum.wav" "$out/lullaby.ogg" reverb 50 norm -10
count=$((count + 3))
# WrongItemSnd: a soft "uh-uh", two low hums falling
fx uh1 synth 0.16 sine 330:300 fade q 0.02 0.16 0.06 pad 0 0.07
fx uh2 synth 0.22 sine 260:220 fade q 0.02 0.22 0.12
sox "$work/uh1.wav" "$work/uh2.wav" "$out/WrongItemSnd.ogg" norm -6
# eating: a munch, three soft crunches of filtered noise
parts=()
for i in 1 2 3; do fx "mu$i" synth 0.14 brownnoise sinc 200-$((1400 + i * 200)) fade q 0.01 0.14 0.1 pad 0 0.1; parts+=("$work/mu$i.wav"); done
sox "${parts[@]}" "$out/eating.ogg" norm -5
count=$((count + 2))
# gurgle2: a gargle, bubbling low noise that wobbles fast
fx gurgle synth 2.2 brownnoise lowpass 700 tremolo 14 90 tremolo 3 50 fade q 0.1 2.2 0.5
sox "$work/gurgle.wav" "$out/gurgle2.ogg" norm -6
# spoon: a little clink of a spoon on a bowl, two bright bell notes with a short ring
fx sp1 synth 0.05 sine 2794 sine 4186 fade q 0.001 0.05 0.04 gain -4
fx sp2 synth 0.32 sine 3136 fade q 0.001 0.32 0.3
sox "$work/sp1.wav" "$work/sp2.wav" "$out/spoon.ogg" gain -6 reverb 20 norm -6
count=$((count + 1))
# The gift shelf: each present's own sound, the jingle that starts a show and the paper
# torn off a box.
# quack: the duck, a nasal buzz that falls
fx quack synth 0.22 sawtooth 620:420 sawtooth 310:210 lowpass 1800 tremolo 28 60 fade q 0.01 0.22 0.08
sox "$work/quack.wav" "$out/quack.ogg" norm -5
# rocket: a rising roar
fx rocket synth 1.0 brownnoise sine 120:900 gain -8 highpass 150 fade q 0.1 1.0 0.3
sox "$work/rocket.wav" "$out/rocket.ogg" norm -6
# boing: a spring, a wobbling sweep down and up
fx boing synth 0.5 sine 180:620 tremolo 14 70 fade q 0.005 0.5 0.3
sox "$work/boing.wav" "$out/boing.ogg" norm -5
# drum: three thumps of a toy drum
parts=()
for i in 1 2 3; do fx "dr$i" synth 0.16 sine $((150 - i * 10)):60 fade q 0.001 0.16 0.14 pad 0 0.06; parts+=("$work/dr$i.wav"); done
sox "${parts[@]}" "$out/drum.ogg" norm -4
# robot: beep boop, two square notes
fx rb1 synth 0.14 square 880 fade q 0.005 0.14 0.02 pad 0 0.05
fx rb2 synth 0.2 square 523 fade q 0.005 0.2 0.05
sox "$work/rb1.wav" "$work/rb2.wav" "$out/robot.ogg" lowpass 3000 norm -8
# jingle: little bells shaken
parts=()
bells=(2637 3136 2349 3520 2794 3136)
for i in "${!bells[@]}"; do fx "jb$i" synth 0.08 sine "${bells[$i]}" fade q 0.001 0.08 0.07; parts+=("$work/jb$i.wav"); done
sox "${parts[@]}" "$out/jingle.ogg" reverb 40 norm -6
# unwrap: paper torn off a box, a quick crackling sweep
fx unwrap synth 0.45 whitenoise highpass 1500 lowpass 8000 tremolo 31 85 fade q 0.01 0.45 0.2
sox "$work/unwrap.wav" "$out/unwrap.ogg" norm -6
count=$((count + 7))
# chime1 to chime14: the room's cheerful choice sounds, a rising two- or three-note chime each,
# every one on its own notes
scale=(523 587 659 784 880 1047 1175 1319 1568 1760)
for i in $(seq 1 14); do
  a=${scale[$(( (i * 3) % 7 ))]}; b=${scale[$(( (i * 3) % 7 + 2 ))]}; c=${scale[$(( (i * 3) % 7 + 3 ))]}
  fx "ch${i}a" synth 0.09 pluck "$a" fade q 0.003 0.09 0.05
  fx "ch${i}b" synth 0.09 pluck "$b" fade q 0.003 0.09 0.05
  fx "ch${i}c" synth 0.35 pluck "$c" sine "$c" fade q 0.003 0.35 0.3
  if (( i % 2 )); then
    sox "$work/ch${i}a.wav" "$work/ch${i}b.wav" "$work/ch${i}c.wav" "$out/chime$i.ogg" gain -4 reverb 25 norm -5
  else
    sox "$work/ch${i}a.wav" "$work/ch${i}c.wav" "$out/chime$i.ogg" gain -4 reverb 25 norm -5
  fi
done
count=$((count + 14))
# hair straight: a comb drawn through hair, a quick run of tiny ticks in soft noise
fx hs1 synth 0.45 pinknoise sinc 2500-9000 tremolo 38 95 fade q 0.03 0.45 0.2
sox "$work/hs1.wav" "$out/hair straight.ogg" norm -6
# hair dryer: the warm whirr of a dryer, swelling in and dying away
fx hd1 synth 1.3 pinknoise sinc 250-2600 fade q 0.25 1.3 0.4
fx hd2 synth 1.3 sine 190 sine 380 tremolo 25 20 fade q 0.25 1.3 0.4 gain -14
sox -m "$work/hd1.wav" "$work/hd2.wav" "$out/hair dryer.ogg" norm -6
# hair roller: a curl winding up, a wobbling rise that ends in a pluck
fx hr1 synth 0.45 sine 380:1150 tremolo 14 50 fade q 0.02 0.45 0.1
fx hr2 synth 0.25 pluck 1175 fade q 0.005 0.25 0.2
sox "$work/hr1.wav" "$work/hr2.wav" "$out/hair roller.ogg" norm -5
# scissor-cut: snip, snip, a loop of two bright metal clicks
fx sc1 synth 0.035 whitenoise highpass 3000 fade q 0.001 0.035 0.03
fx sc2 synth 0.06 sine 3800 sine 5200 fade q 0.001 0.06 0.055 gain -6
sox -m "$work/sc1.wav" "$work/sc2.wav" "$work/snip.wav"
sox "$work/snip.wav" "$work/snip1.wav" pad 0 0.16
sox "$work/snip.wav" "$work/snip2.wav" pad 0 0.3
sox "$work/snip1.wav" "$work/snip2.wav" "$out/scissor-cut.ogg" norm -6
count=$((count + 4))
# vacuum_loop: the vacuum's hum, a low motor with a soft hiss, two seconds that loop cleanly
fx vhum synth 2 sawtooth 110 sine 220 tremolo 25 20 lowpass 1400 gain -12
fx vhiss synth 2 pinknoise highpass 900 lowpass 5000 gain -20
sox -m "$work/vhum.wav" "$work/vhiss.wav" "$out/vacuum_loop.ogg" norm -10
count=$((count + 1))
echo "wrote $count sounds to $out"
