#!/usr/bin/env bash
# Writes the manual page spinvane-cli(1) from the built tool's own help, so that the page names
# every command, option and exit status the tool has.
# Usage: cli_manual.sh PROGRAM VERSION OUTPUT
set -euo pipefail
program=$1 version=$2 output=$3

# Text as roff shows it: backslashes, leading dots and minus signs escaped.
escaped() {
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^[.']/\\\\\\&&/"
}

# The help as it stands, at the page's own indent: the help's lines are at most 72 columns, so
# that the page stays within 80.
verbatim() {
  echo '.PP'
  echo '.nf'
  escaped
  echo '.fi'
}

help=$("$program" --help)
commands=$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p' <<<"$help")
if [ -z "$commands" ]; then
  echo "cli_manual.sh: no commands in the help of $program" >&2
  exit 1
fi

{
  echo ".TH SPINVANE\\-CLI 1 \"\" \"Spinvane $version\" \"User Commands\""
  echo '.SH NAME'
  echo 'spinvane\-cli \- the Spinvane editor'"'"'s projects, pictures and fan transfer for scripts'
  echo '.SH SYNOPSIS'
  for command in $commands; do
    echo '.B spinvane\-cli'
    echo '.RB [ \-q ]'
    "$program" "$command" --help | sed -n '1s/^Usage: spinvane-cli //p' | escaped
    echo '.br'
  done
  echo '.B spinvane\-cli'
  echo '.RI [ COMMAND ]'
  echo '.B \-\-help'
  echo '.br'
  echo '.B spinvane\-cli \-\-version'
  echo '.SH DESCRIPTION'
  echo '.B spinvane\-cli'
  echo 'reads, checks, builds and exports the projects (.Bin) of a rotating LED display fan and'
  echo 'sends them to the fan, as the editor'
  echo '.BR spinvane (1)'
  echo 'does. Its help:'
  verbatim <<<"$help"
  echo '.SH OPTIONS'
  echo '.TP'
  echo '.BR \-q ", " \-\-quiet'
  echo 'Before the command or among its arguments: leave out the progress of a send and the notes'
  echo 'of a build or an export; errors are still said.'
  echo '.TP'
  echo '.BR \-\-help ", " \-h'
  echo 'The help of the tool, or of the command it follows.'
  echo '.TP'
  echo '.B \-\-version'
  echo 'The version of the tool.'
  echo '.SH COMMANDS'
  for command in $commands; do
    echo ".SS $command"
    "$program" "$command" --help | verbatim
  done
  echo '.SH SIGNALS'
  echo 'SIGINT, SIGTERM or SIGHUP during an export or a build takes the run back: the folder or the'
  echo 'project file is left as it was before, with no hidden file.'
  echo 'The tool then ends by that signal.'
  echo '.SH FILES'
  echo '.TP'
  echo '\fIDIR\fR/screen\fINN\fR.png, \fIDIR\fR/screen\fINN\fR\-strip.png'
  echo 'The pictures export writes.'
  echo '.TP'
  echo '\fIDIR\fR/.screen\fINN\fR.png.previous'
  echo 'The previous content of a picture while an export writes it, and of a project file while a'
  echo 'build writes it (\fI.OUT.Bin.previous\fR), removed at the end of the run.'
  echo 'A run killed outright (SIGKILL, a power cut) can leave them; the next run into that folder'
  echo 'removes them.'
  echo '.TP'
  echo '.I ~/.config/Spinvane/Spinvane.ini'
  echo 'The editor'"'"'s settings'
  echo '.RI ( $XDG_CONFIG_HOME/Spinvane/Spinvane.ini ,'
  echo 'or beside the program): not read by the tool, whose results never depend on them.'
  echo '.TP'
  echo '.I ~/.local/state/spinvane/recovery/'
  echo 'The editor'"'"'s recovery copies of unsaved work'
  echo '.RI ( $XDG_STATE_HOME/spinvane/recovery/ );'
  echo 'see'
  echo '.BR spinvane (1).'
  echo '.SH ENVIRONMENT'
  echo '.TP'
  echo '.B SPINVANE_FAN=simulator'
  echo 'send talks to a fan simulated in software instead of the USB fan.'
  echo '.TP'
  echo '.BI SPINVANE_FAN_VENDOR= xxxx'
  echo 'send takes only a fan of that USB vendor id (hexadecimal, as'
  echo '.BR lsusb (8)'
  echo 'shows it).'
  echo '.SH "SEE ALSO"'
  echo '.BR spinvane (1)'
} >"$output"
