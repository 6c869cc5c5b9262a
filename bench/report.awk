# Turns the figures of one benchmark run ("key value" lines) into the
# Markdown table of ./bench, each figure beside its goal. A figure that the
# run did not give is shown as a dash.
function has(key) { return key in v }
function fig(key, fmt) { return has(key) ? sprintf(fmt, v[key]) : "–" }
function verdict(ok) { return ok ? "yes" : "**no**" }
function row(what, figure, against, goal, met) {
  printf "| %s | %s | %s | %s | %s |\n", what, figure, against, goal, met
}
# A read of ours in ns: its speed-up over both peers (their time / ours), its goal and whether it is met.
function read_row(what, key,   ns, s, g) {
  if (!has(key)) { row(what, "–", "", "< 15 ns; speed-up over strptime ≥ 1.5", "–"); return }
  ns = v[key]; s = v["reader_PeerStrptime"]; g = v["reader_PeerGetTime"]
  row(what, sprintf("%.1f ns", ns),
      sprintf("speed-up over strptime %.2f, over get_time %.1f", s / ns, g / ns),
      "< 15 ns; speed-up over strptime ≥ 1.5", verdict(ns < 15 && s / ns >= 1.5))
}
function ms(key) { return fig(key, "%.2f ms") }
function mib(key) { return has(key) ? sprintf("%.1f MiB", v[key] / 1048576) : "–" }
# "yes" when neither count of moment `after` exceeds that of moment `before`.
function no_growth(before, after) {
  if (!has(after "_gdi") || !has(before "_gdi")) return "–"
  return verdict(v[after "_gdi"] <= v[before "_gdi"] && v[after "_user"] <= v[before "_user"])
}
function counts(prefix) {
  return fig(prefix "_gdi", "%d") " GDI, " fig(prefix "_user", "%d") " USER"
}

{ v[$1] = $2; text[$1] = $0; sub(/^[^ ]+ /, "", text[$1]) }

END {
  objects_note = ""
  if (has("objects_substitute"))
    objects_note = "Wine has no GetGuiResources: GDI = used entries of the process's " \
                   "GDI handle table, USER = the process's windows"
  row("Measure", "Figure", "Compared with", "Goal", "Met")
  print "|---|---|---|---|---|"
  row("Peer: strptime \"%Y/%m/%d\" on \"2017/01/01\"", fig("reader_PeerStrptime", "%.1f ns"),
      "", "", "")
  row("Peer: std::get_time, classic locale, on \"2017/01/01\"",
      fig("reader_PeerGetTime", "%.1f ns"), "", "", "")
  read_row("TryTextToDateTime \"2017/01/01\", yyyy/MM/dd", "reader_ReaderYearFirst")
  read_row("TryTextToDateTime \"2017/01/01\", dd/MM/yyyy (refused)", "reader_ReaderDayFirst")
  read_row("TryTextToDateTime \"2017/01/01 10:30 PM\", yyyy/MM/dd",
           "reader_ReaderDateTimeWithMark")
  read_row("CheckDateFormat, yyyy/MM/dd (Information)", "reader_CheckYearFirst")
  read_row("CheckDateFormat, dd/MM/yyyy (Error)", "reader_CheckDayFirst")

  row("ReloadRegionalSettings, real locale zh-TW (median)", fig("load_us", "%.1f µs"),
      fig("load_calls", "%d") " national-language calls per reload: " \
      (has("load_calls_by_function") ? text["load_calls_by_function"] : "–"), "< 200 µs",
      has("load_us") ? verdict(v["load_us"] < 200) : "–")
  row("Start-up until visible with focus (median)", ms("startup_app_ms"),
      "themed window with a button " ms("startup_themed_ms") ", median ratio " \
      fig("startup_themed_ratio", "%.3f") "; without the button " \
      ms("startup_themed_empty_ms") ", ratio " fig("startup_themed_empty_ratio", "%.3f") \
      "; bare window " ms("startup_minimal_ms") ", ratio " \
      fig("startup_minimal_ratio", "%.3f"), "ratio to the themed ≤ 1.05",
      has("startup_themed_ratio") ? verdict(v["startup_themed_ratio"] <= 1.05) : "–")
  row("Peak working set (median)", mib("peak_app_bytes"),
      "themed window with a button " mib("peak_themed_bytes") ", ratio " \
      fig("peak_themed_ratio", "%.3f") "; without the button " mib("peak_themed_empty_bytes") \
      ", ratio " fig("peak_themed_empty_ratio", "%.3f") "; bare window " \
      mib("peak_minimal_bytes") ", ratio " fig("peak_minimal_ratio", "%.3f"),
      "ratio to the themed ≤ 1.05",
      has("peak_themed_ratio") ? verdict(v["peak_themed_ratio"] <= 1.05) : "–")
  row("Press: click until the dialog is shown (median)", ms("press_ms"),
      fig("press_count", "%d") " presses, each answered by the " \
      (has("press_dialog") ? text["press_dialog"] : "–") " dialog", "< 20 ms",
      has("press_ms") ? verdict(v["press_ms"] < 20) : "–")
  row("DateFormatCheck.exe", has("exe_bytes") ? sprintf("%d bytes", v["exe_bytes"]) : "–",
      "minimal window " fig("minimal_bytes", "%d") " bytes; imports " \
      (has("exe_imports") ? text["exe_imports"] : "–"),
      "≤ 256 KiB", has("exe_bytes") ? verdict(v["exe_bytes"] <= 262144) : "–")
  row("dfcheck.exe start to exit (median)", ms("dfcheck_start_ms"),
      "minimal console program " ms("minimal_console_start_ms") ", median ratio " \
      fig("dfcheck_start_ratio", "%.3f"), "ratio ≤ 1.10",
      has("dfcheck_start_ratio") ? verdict(v["dfcheck_start_ratio"] <= 1.10) : "–")
  row("dfcheck.exe", has("dfcheck_bytes") ? sprintf("%d bytes", v["dfcheck_bytes"]) : "–",
      "minimal console " fig("minimal_console_bytes", "%d") " bytes; imports " \
      (has("dfcheck_imports") ? text["dfcheck_imports"] : "–"),
      "≤ 288 KiB", has("dfcheck_bytes") ? verdict(v["dfcheck_bytes"] <= 294912) : "–")
  for (action = 1; action <= 2; action++) {
    name = action == 1 ? "fix" : "undo"
    row("dfcheck --" name ", its check in a new process included (median)",
        ms("dfcheck_" name "_ms"), "the same writes and broadcast alone " \
        ms("minimal_" name "_ms") ", median ratio " fig("dfcheck_" name "_ratio", "%.3f"),
        "ratio ≤ 2", has("dfcheck_" name "_ratio") ? verdict(v["dfcheck_" name "_ratio"] <= 2) : "–")
  }
  row("dfcheck --fix with a window that never answers (median, slowest)",
      ms("fix_hung_ms") ", " ms("fix_hung_max_ms"),
      "without it " ms("fix_ms") "; the broadcast's bound " ms("fix_bound_ms"),
      "slowest ≤ bound + 10%",
      has("fix_hung_max_ms") ? verdict(v["fix_hung_max_ms"] <= 1.1 * v["fix_bound_ms"]) : "–")
  row("GUI objects at start", counts("objects_start"), objects_note, "", "")
  for (n = 1; has("objects_press" n "_gdi"); n *= 10)
    row("GUI objects after press " n, counts("objects_press" n), "", "", "")
  row("GUI objects after all presses", counts("objects_pressed"),
      fig("press_count", "%d") " presses, each dialog dismissed",
      "no growth from press " n / 10 " on", no_growth("objects_press" n / 10, "objects_pressed"))
  row("GUI objects after reloads", counts("objects_reloaded"),
      fig("reload_count", "%d") " WM_SETTINGCHANGE broadcasts, median " \
      ms("reload_broadcast_ms") " each", "no growth", no_growth("objects_pressed", "objects_reloaded"))
}
