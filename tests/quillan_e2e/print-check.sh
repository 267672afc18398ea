#!/usr/bin/env bash
# print-check.sh QUILLAN_E2E_EXE
# Runs Quillan's print test under Wine and reads the printed job back from
# the PDF printer of scripts/cups-bench: the PDF must hold the log's text.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
exe=$1
: "${BENCH_PDF_DIR:?run inside scripts/cups-bench}"
mark=$(mktemp "${BENCH_DIR:-/tmp}/print-mark.XXXXXX")
sleep 1   # the file times of the mark and the PDF must differ

"$here/scripts/wine-run" "$exe" --gtest_filter='QuillanPrint.*' || exit 1

# The folder is shared with other benches' PDF servers: only a file of one of
# this server's jobs is ours.
own_pdf() {
  local id
  for id in $(lpstat -W all -o 2>/dev/null | sed -n 's/^[^ ]*-\([0-9][0-9]*\) .*/\1/p'); do
    find "$BENCH_PDF_DIR" -maxdepth 1 -newer "$mark" \( -name "*-job_$id.pdf" -o -name "job_$id-*.pdf" \) 2>/dev/null
  done | head -1
}
pdf=
for _ in $(seq 1 300); do
  pdf=$(own_pdf)
  # The queue is empty once the job has gone to the PDF writer, which may
  # still be finishing the file: it is read once it is a whole PDF with its
  # pages.
  if [ -n "$pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ] &&
     [ "$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')" -ge 1 ] 2>/dev/null; then break; fi
  pdf=
  sleep 0.2
done
rm -f "$mark"
if [ -z "$pdf" ]; then
  echo "print-check: no PDF of the printed log appeared in $BENCH_PDF_DIR" >&2
  lpstat -o >&2
  exit 1
fi
echo "print-check: reading $pdf"
text=$(pdftotext -layout "$pdf" - 2>/dev/null)
pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')
rm -f "$pdf"
status=0
# (pdftotext reads the hyphen of "PROBE-A" back as a soft hyphen: not compared)
for want in "Getting product identification:" "port COM3" "test 0 mode 0 data 00000000"; do
  if ! grep -qF "$want" <<<"$text"; then
    echo "print-check: the printed log lacks \"$want\"" >&2
    status=1
  fi
done
if [ "${pages:-0}" -lt 1 ]; then
  echo "print-check: the PDF has no page" >&2
  status=1
fi
[ $status -eq 0 ] && echo "print-check: $pages page(s), the log's text is in the PDF"
[ $status -eq 0 ] || { echo "--- PDF text ---" >&2; echo "$text" >&2; }
exit $status
