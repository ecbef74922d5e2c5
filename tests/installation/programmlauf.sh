# Shared by the installation tests (sourced): starts a program command offscreen with the
# config home $KONFIG, checks which program file runs, and ends it with SIGTERM once its
# handler is in place, which closes it like its "OK" button (that saves). Needs fehler() and $T.
# Usage: starten_und_beenden <command> <expected program file>
faengt_sigterm() {
  maske=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null | cut -c13-16)
  [ -n "$maske" ] && [ $((0x$maske & 0x4000)) -ne 0 ]
}
starten_und_beenden() {
  XDG_CONFIG_HOME="$KONFIG" QT_QPA_PLATFORM=offscreen "$1" >"$T/ausgabe" 2>&1 &
  PID=$!
  i=0
  while [ $i -lt 200 ] && kill -0 $PID 2>/dev/null && ! faengt_sigterm $PID; do
    sleep 0.1; i=$((i + 1))
  done
  lief=$(readlink /proc/$PID/exe || true)
  [ "$lief" = "$2" ] || { kill -KILL $PID 2>/dev/null; fehler "$1 startete \"$lief\" statt \"$2\": $(cat "$T/ausgabe")"; }
  kill -TERM $PID
  i=0
  while [ $i -lt 200 ] && kill -0 $PID 2>/dev/null; do
    sleep 0.1; i=$((i + 1))
  done
  kill -0 $PID 2>/dev/null && { kill -KILL $PID; fehler "das Programm endete nicht auf SIGTERM"; }
  wait $PID || fehler "das Programm endete mit Fehler: $(cat "$T/ausgabe")"
}
