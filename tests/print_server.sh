#!/usr/bin/env bash
# A print server of the tests' own: `print_server.sh start|stop FOLDER`.
#
# start runs a CUPS scheduler with its own configuration, spool, state, logs and socket in
# FOLDER, never the machine's (/etc/cups, /run/cups). Its one queue, "lukana-pdf", is its
# default printer: a PDF printer whose filters honour the job's pages, copies and order, and
# whose device keeps each job's document as out/job-N.pdf beside what the job asked of it
# (out/job-N.job: its title, copies and options). The clients reach it with CUPS_SERVER=FOLDER/cups.sock.
# Run by root, the scheduler runs its filters as the lp user; one it cannot reach FOLDER as gets
# the server in a private folder under /tmp, FOLDER/cups.sock being a link to its socket.
# stop ends that scheduler and waits for it, and no other process whatever its pid file names,
# and removes a private folder under /tmp, nothing else whatever its home file names; stopping a
# server not running is no error.
set -euo pipefail
action="${1:-}"
dir="${2:-}"
if [ -z "$dir" ] || { [ "$action" != start ] && [ "$action" != stop ]; }; then
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
fi
if [ "$action" = stop ] && [ ! -d "$dir" ]; then
  exit 0
fi
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"

# The private folders of servers that FOLDER's filters could not reach: only these are removed.
private_prefix=/tmp/lukana-print-server.

# Whether process PID is the scheduler started here: a cupsd whose command line names this
# server's configuration. After a crash or a reboot the pid file may name any other process,
# one that reads the configuration (less .../cupsd.conf) too.
own_scheduler() {
  local pid="$1" home="$2" args exe
  [[ "$pid" =~ ^[0-9]+$ ]] && [ -n "$home" ] || return 1
  exe="$(readlink "/proc/$pid/exe" 2>/dev/null)" || return 1
  # A scheduler whose program was updated since it started reads as ".../cupsd (deleted)".
  exe="${exe% (deleted)}"
  [ "${exe##*/}" = cupsd ] || return 1
  args="$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline")" || return 1
  grep -qxF -- "$home/conf/cupsd.conf" <<<"$args"
}

# Removes HOME where it is a private folder of this script's making, never what else a damaged or
# altered home file names.
remove_private_home() {
  local home="$1" name
  [ -n "$home" ] && [ "$home" != "$dir" ] || return 0
  name="${home#"$private_prefix"}"
  # mktemp's six letters and digits after the prefix, and no further folder.
  if [ "$name" = "$home" ] || [[ ! "$name" =~ ^[A-Za-z0-9]{6}$ ]]; then
    echo "print server: $home is no folder of a print server; left as it is" >&2
    return 0
  fi
  rm -rf "$home"
}

stop() {
  local pid home
  pid="$(cat "$dir/cupsd.pid" 2>/dev/null || true)"
  home="$(cat "$dir/home" 2>/dev/null || true)"
  if own_scheduler "$pid" "$home" && kill "$pid" 2>/dev/null; then
    # Until it has ended; one ended but not yet reaped has no command line left.
    for _ in $(seq 100); do
      own_scheduler "$pid" "$home" || break
      sleep 0.05
    done
  fi
  rm -f "$dir/cupsd.pid"
  remove_private_home "$home"
  rm -f "$dir/home"
}

if [ "$action" = stop ]; then
  stop
  exit 0
fi

cupsd=/usr/sbin/cupsd
if [ ! -x "$cupsd" ] || [ ! -x /usr/lib/cups/filter/pdftopdf ]; then
  echo "print server: cupsd or the pdftopdf filter is missing (scripts/setup installs them)" >&2
  exit 1
fi
stop # a server left over from an earlier run

# Where the server lives: FOLDER itself, unless the filters, run as lp by a root scheduler,
# could not reach it there.
home="$dir"
if [ "$(id -u)" -eq 0 ] && ! setpriv --reuid=lp --regid=lp --clear-groups test -x "$dir"; then
  home="$(mktemp -d "${private_prefix}XXXXXX")"
  chmod 755 "$home"
fi
echo "$home" >"$dir/home"
# A socket's path has room for 107 bytes.
if [ ${#home} -gt 90 ]; then
  remove_private_home "$home"
  home="$(mktemp -d "${private_prefix}XXXXXX")"
  chmod 755 "$home"
  echo "$home" >"$dir/home"
fi

rm -rf "${home:?}/conf" "${home:?}/bin" "${home:?}/spool" "${home:?}/cache" "${home:?}/log" "$dir/out"
mkdir -p "$home/conf/ppd" "$home/bin/backend" "$home/spool/tmp" "$home/cache" "$home/log" \
  "$dir/out"
for part in filter daemon; do
  ln -s "/usr/lib/cups/$part" "$home/bin/$part"
done

# The device: each job's document and what it asked for, kept under the job's number. Owned by
# the one running the server and its own alone, a root scheduler runs it as root.
cat >"$home/bin/backend/keep" <<'EOF'
#!/bin/sh
# keep:/FOLDER - job-N.pdf holds the document; job-N.job, written once it is whole, the job's
# title and the copies and options asked for.
if [ $# -eq 0 ]; then
  echo 'direct keep "Unknown" "Keeps each job in a folder"'
  exit 0
fi
folder="${DEVICE_URI#keep:}"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$folder/job-$1.pdf" || exit 1
printf 'title=%s\ncopies=%s\noptions=%s\n' "$3" "$4" "$5" >"$folder/.job-$1" || exit 1
mv "$folder/.job-$1" "$folder/job-$1.job"
EOF
chmod 700 "$home/bin/backend/keep"

cat >"$home/conf/ppd/lukana-pdf.ppd" <<'EOF'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LUKANA.PPD"
*Manufacturer: "Lukana"
*Product: "(Test PDF printer)"
*ModelName: "Test PDF printer"
*ShortNickName: "Test PDF printer"
*NickName: "Test PDF printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*cupsManualCopies: True
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize B5/JIS B5: "<</PageSize[516 729]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion B5/JIS B5: "<</PageSize[516 729]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea B5/JIS B5: "0 0 516 729"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension B5/JIS B5: "516 729"
EOF

cat >"$home/conf/printers.conf" <<EOF
<DefaultPrinter lukana-pdf>
Info Test PDF printer
MakeModel Test PDF printer
DeviceURI keep:$dir/out
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
EOF

cat >"$home/conf/cups-files.conf" <<EOF
ServerRoot $home/conf
ServerBin $home/bin
DataDir /usr/share/cups
RequestRoot $home/spool
TempDir $home/spool/tmp
CacheDir $home/cache
StateDir $home/cache
ErrorLog $home/log/error_log
AccessLog $home/log/access_log
PageLog $home/log/page_log
Printcap $home/cache/printcap
User lp
Group lp
SystemGroup root
EOF
[ "$(id -u)" -eq 0 ] || sed -i '/^User\|^Group\|^SystemGroup/d' "$home/conf/cups-files.conf"

cat >"$home/conf/cupsd.conf" <<EOF
Listen $home/cups.sock
Browsing No
DefaultShared No
LogLevel warn
MaxLogSize 0
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
if [ "$home" != "$dir" ]; then
  ln -sfn "$home/cups.sock" "$dir/cups.sock"
  ln -sfn "$home/log" "$dir/log"
fi
# A root scheduler's filters write the document's pages into the output folder's device.
[ "$(id -u)" -eq 0 ] && chmod 755 "$dir/out"

"$cupsd" -f -c "$home/conf/cupsd.conf" -s "$home/conf/cups-files.conf" </dev/null \
  >"$home/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"
for _ in $(seq 200); do
  if CUPS_SERVER="$home/cups.sock" lpstat -r 2>/dev/null | grep -q "is running"; then
    exit 0
  fi
  if ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
echo "print server: it did not start; its log:" >&2
cat "$home/log/cupsd.out" "$home/log/error_log" >&2 2>/dev/null || true
stop
exit 1
